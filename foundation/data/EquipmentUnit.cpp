// Owned equipment: numbering, level caps by price sign, and the saved record.
#include "foundation/data/EquipmentUnit.h"

#include <algorithm>

#include "engine/Log.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/SaveFields.h"
#include "foundation/data/StatRules.h"

// Links a shared table row to one owned item's own level, experience and number. New items take
// their number from this counter, while items read from a save keep the number in the record and
// leave the counter alone. The sign of the row's price picks the level cap, which the level
// methods share. Arithmetic on outside values is done in long long and saturated back to int.
int EquipmentUnit::nextNum = 0;

// The counter stops at the int limit rather than wrapping into numbers already given out.
EquipmentUnit::EquipmentUnit(const EquipmentData* equipment) : equipment(equipment), num(nextNum) {
  nextNum = StatRules::Saturate(static_cast<long long>(nextNum) + 1);
}

// Number, level and experience are copied before the type is checked, so a rejected record still
// carries them, with a null row.
EquipmentUnit::EquipmentUnit(const EquipmentRecord& record) : level(record.level), exp(record.exp), num(record.num) {
  if (record.type != "Weapon" && record.type != "Armor" && record.type != "Assist") {
    engine::Log::Error("Something wrong when equipmentUnit initing,Info: " + record.type);
    return;
  }
  equipment = LookUp(record.type, record.numEquipment);
  if (!equipment) engine::Log::Error("Unknown " + record.type + " " + std::to_string(record.numEquipment));
}

namespace {

EquipmentRecord ReadAsGiven(const engine::Json& json) {
  EquipmentRecord record;
  SaveReader(json).Read(record);
  return record;
}

}  // namespace

EquipmentUnit::EquipmentUnit(const engine::Json& json) : EquipmentUnit(ReadAsGiven(json)) {}

const EquipmentData* EquipmentUnit::LookUp(const std::string& type, int num) {
  DataCache& data = DataCache::GetInstance();
  if (type == "Weapon") return data.WeaponWithNum(num);
  if (type == "Armor") return data.ArmorWithNum(num);
  if (type == "Assist") return data.AssistWithNum(num);
  return nullptr;
}

// Level and experience come from saves and may stand at the int limits.
void EquipmentUnit::LevelUp() {
  // Experience beyond 100 carries over: 130 becomes 30. No cap is applied here; IsMaxLevel is the
  // separate test.
  level = StatRules::Saturate(static_cast<long long>(level) + 1);
  exp = StatRules::Saturate(static_cast<long long>(exp) - 100);
}

int EquipmentUnit::LevelCap(const EquipmentData& equipment) {
  if (equipment.price < 0) return kTreasureMaxLevel;
  if (equipment.price > 0) return kShopMaxLevel;
  return 0;
}

void EquipmentUnit::LevelUpTo(int lev) {
  int cap = equipment ? LevelCap(*equipment) : 0;
  level = cap > 0 ? std::min(lev, cap) : lev;
  exp = 0;
}

bool EquipmentUnit::IsMaxLevel(const EquipmentData* equipment, int level) {
  if (!equipment) return false;
  int cap = LevelCap(*equipment);
  // The cap > 0 test keeps an item of price 0, which has no cap, from counting as full at level 0
  // and up.
  return cap > 0 && level >= cap;
}

// Level 1 gives the bare table value and later levels add grow: value 20, grow 3, level 4 gives 20
// + 3 * 3 = 29.
int EquipmentUnit::ValueAbility() const {
  if (!equipment) return 0;
  // A saved level is outside input: saturate rather than overflow.
  return StatRules::Saturate(equipment->valueAbility +
                             static_cast<long long>(equipment->grow) * (static_cast<long long>(level) - 1));
}

EquipmentRecord EquipmentUnit::Record(const std::string& type) const {
  // The values follow the field order of EquipmentRecord; the leading ones are all ints, so a swap
  // would still compile.
  return {num, exp, level, equipment ? equipment->num : 0, type};
}

engine::Json EquipmentUnit::DictionaryValue() const {
  engine::Json json = SaveWriter::Write(Record(""));
  json.erase("Type");
  return json;
}

// Worked out wide: unit levels and the configured steps are outside input.
int EquipmentUnit::InitLevelWithUnitLevel(const EquipmentData& equipment, int unitLv, bool add) {
  const DataCache& data = DataCache::GetInstance();
  long long perLevel = data.heroEqLev > 0 ? data.heroEqLev : 1;
  if (equipment.price < 0) return StatRules::Saturate(std::min<long long>(unitLv / perLevel + 1, kTreasureMaxLevel));
  long long r = unitLv;
  // Shop items start again at each tier, so the higher bound is tested first. With bounds 20 and
  // 40 and 10 levels per step, a general of level 25 leaves 5, giving level 1, or 2 with add; a
  // treasure would get 25 / 10 + 1 = 3.
  if (unitLv >= data.eqLev2)
    r -= data.eqLev2;
  else if (unitLv >= data.eqLev1)
    r -= data.eqLev1;
  return StatRules::Saturate(std::min<long long>(r / perLevel + 1 + (add ? 1 : 0), kShopMaxLevel));
}

void EquipmentUnit::InitLevelWithUnitLevel(int unitLv, bool add) {
  if (equipment) level = InitLevelWithUnitLevel(*equipment, unitLv, add);
}
