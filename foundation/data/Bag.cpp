// Inventory rules and the "Store" record.
#include "foundation/data/Bag.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/Log.h"
#include "foundation/data/CodeTables.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/SaveChecks.h"
#include "foundation/data/StatRules.h"

std::unique_ptr<Bag> Bag::instance;

namespace {

bool ParseInt(const std::string& text, int& value) {
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && ptr == end && !text.empty();
}

// Equipment records of one list, in document order; nothing when any record is unusable.
std::optional<std::vector<EquipmentUnitPtr>> ReadEquipmentList(const engine::Json& store, const char* key) {
  std::vector<EquipmentUnitPtr> units;
  const engine::Json& list = engine::Member(store, key);
  if (list.is_null()) return units;
  if (!list.is_object()) {
    engine::Log::Error(std::string("Store: \"") + key + "\" is not an object");
    return std::nullopt;
  }
  for (auto& [name, record] : list.items()) {
    auto unit = std::make_shared<EquipmentUnit>(record);
    if (!unit->equipment) {
      engine::Log::Error("Store: unusable equipment record " + name);
      return std::nullopt;
    }
    // The writer names the table by the list, so a record of another kind would come back as a
    // different item.
    if (!unit->IsOfType(key)) {
      engine::Log::Error(std::string("Store: record ") + name + " under \"" + key + "\" is of Type \"" +
                         engine::ReadText(record, "Type") + "\"");
      return std::nullopt;
    }
    units.push_back(std::move(unit));
  }
  return units;
}

engine::Json WriteEquipmentList(const std::vector<EquipmentUnitPtr>& units, const std::string& type) {
  engine::Json list = engine::Json::object();
  for (size_t i = 0; i < units.size(); ++i) {
    engine::Json record = units[i]->DictionaryValue();
    record["Type"] = type;
    list[type + std::to_string(i)] = std::move(record);
  }
  return list;
}

}  // namespace

Bag& Bag::GetInstance() {
  if (!instance) instance = std::make_unique<Bag>();
  return *instance;
}

void Bag::ResetInstance() { instance.reset(); }

void Bag::InitData() {
  // A new game starts from the starting contents only, whatever an earlier game in this run left.
  weaponUnits.clear();
  armorUnits.clear();
  assistUnits.clear();
  sundriesUnits.clear();
  money = kStartMoney;
  ambition = kStartAmbition;

  DataCache& data = DataCache::GetInstance();
  if (const EquipmentData* w = data.WeaponWithNum(0)) AddWeapon(std::make_shared<EquipmentUnit>(w));
  if (const EquipmentData* a = data.ArmorWithNum(0)) AddArmor(std::make_shared<EquipmentUnit>(a));
  if (const EquipmentData* s = data.AssistWithNum(0)) AddAssist(std::make_shared<EquipmentUnit>(s));
  if (const EquipmentData* c = data.SundryWithNum(kStartSundry))
    AddSundry(c, 3);
  else
    engine::Log::Error("Bag: the starting consumable 0 is missing");

  size_t entries = data.weaponGemIds.size() + data.armorGemIds.size() + data.assistGemIds.size();
  if (entries < kCollectionBonusEntries) return;
  for (const EquipmentData& row : data.weaponDic)
    if (row.price < 0) {
      auto eu = std::make_shared<EquipmentUnit>(&row);
      eu->level = 3;
      AddWeapon(eu);
    }
  for (const EquipmentData& row : data.armorDic)
    if (row.price < 0) {
      auto eu = std::make_shared<EquipmentUnit>(&row);
      eu->level = 3;
      AddArmor(eu);
    }
  for (const EquipmentData& row : data.assistDic)
    if (row.price < 0) AddAssist(std::make_shared<EquipmentUnit>(&row));
}

std::optional<BagContents> Bag::ReadStore(const engine::Json& json) {
  if (!json.is_object()) {
    engine::Log::Error("Store: not an object");
    return std::nullopt;
  }
  BagContents contents;
  contents.nextEquipNum = engine::ReadInt(json, "NextEquipNum");
  contents.money = engine::ReadInt(json, "Money");
  contents.ambition = engine::ReadInt(json, "Ambition");

  const engine::Json& sundries = engine::Member(json, "Sundry");
  if (!sundries.is_null() && !sundries.is_object()) {
    engine::Log::Error("Store: \"Sundry\" is not an object");
    return std::nullopt;
  }
  if (sundries.is_object()) {
    for (auto& [key, count] : sundries.items()) {
      int num = 0;
      const EquipmentData* row = ParseInt(key, num) ? DataCache::GetInstance().SundryWithNum(num) : nullptr;
      if (!row) {
        engine::Log::Error("Store: unknown consumable " + key);
        return std::nullopt;
      }
      contents.sundries.push_back(std::make_shared<SundryUnit>(row, engine::ToInt(count)));
    }
  }
  auto weapons = ReadEquipmentList(json, "Weapon");
  auto armors = ReadEquipmentList(json, "Armor");
  auto assists = ReadEquipmentList(json, "Assist");
  if (!weapons || !armors || !assists) return std::nullopt;
  contents.weapons = std::move(*weapons);
  contents.armors = std::move(*armors);
  contents.assists = std::move(*assists);
  return contents;
}

void Bag::Replace(BagContents contents) {
  PurgeSharedShore();
  EquipmentUnit::SetNextNumWithValue(contents.nextEquipNum);
  money = contents.money;
  ambition = contents.ambition;
  sundriesUnits = std::move(contents.sundries);
  for (auto& eu : contents.weapons) AddWeapon(std::move(eu));
  for (auto& eu : contents.armors) AddArmor(std::move(eu));
  for (auto& eu : contents.assists) AddAssist(std::move(eu));
}

bool Bag::SetData(const engine::Json& json) {
  auto contents = ReadStore(json);
  if (!contents) return false;
  if (auto problem = SaveChecks::StoreProblem(*contents)) {
    engine::Log::Error("Store: " + *problem);
    return false;
  }
  Replace(std::move(*contents));
  return true;
}

engine::Json Bag::DictionaryValue() const {
  engine::Json json = engine::Json::object();
  json["NextEquipNum"] = EquipmentUnit::NextNum();
  json["Money"] = money;
  json["Ambition"] = ambition;
  engine::Json sundries = engine::Json::object();
  for (const auto& su : sundriesUnits) sundries[std::to_string(su->sundry->num)] = su->sum;
  json["Sundry"] = std::move(sundries);
  json["Weapon"] = WriteEquipmentList(weaponUnits, "Weapon");
  json["Armor"] = WriteEquipmentList(armorUnits, "Armor");
  json["Assist"] = WriteEquipmentList(assistUnits, "Assist");
  return json;
}

void Bag::AddWeapon(EquipmentUnitPtr eu) {
  if (!eu) return;
  AddBookInfo(*eu);
  weaponUnits.push_back(std::move(eu));
}

void Bag::AddArmor(EquipmentUnitPtr eu) {
  if (!eu) return;
  AddBookInfo(*eu);
  armorUnits.push_back(std::move(eu));
}

void Bag::AddAssist(EquipmentUnitPtr eu) {
  if (!eu) return;
  AddBookInfo(*eu);
  assistUnits.push_back(std::move(eu));
}

void Bag::AddBookInfo(const EquipmentUnit& eu) {
  if (eu.equipment && eu.equipment->price < 0) DataCache::GetInstance().SaveGem(*eu.equipment);
}

void Bag::AddSundry(const EquipmentData* s, int sum) {
  if (!s) return;
  for (auto& su : sundriesUnits)
    if (su->sundry->num == s->num) {
      su->AddBy(sum);
      return;
    }
  sundriesUnits.push_back(std::make_shared<SundryUnit>(s, sum));
}

bool Bag::UseSundry(int num) {
  for (auto it = sundriesUnits.begin(); it != sundriesUnits.end(); ++it)
    if ((*it)->sundry->num == num) {
      (*it)->SubBy(1);
      if ((*it)->sum <= 0) sundriesUnits.erase(it);
      return true;
    }
  return false;
}

int Bag::SundryNum(const EquipmentData* s) const {
  if (!s) return 0;
  for (const auto& su : sundriesUnits)
    if (su->sundry->num == s->num) return su->sum;
  return 0;
}

EquipmentUnitPtr Bag::EquipmentUnitWithNum(int num) const {
  for (const auto* list : {&weaponUnits, &armorUnits, &assistUnits})
    for (const auto& eu : *list)
      if (eu->num == num) return eu;
  return nullptr;
}

void Bag::AddMoney(std::int64_t m) { money = StatRules::Saturate(static_cast<std::int64_t>(money) + m); }

void Bag::SubMoney(std::int64_t m) { money = StatRules::Saturate(static_cast<std::int64_t>(money) - m); }

bool Bag::Pay(int price, int num) {
  if (price <= 0 || num < 1) return false;
  std::int64_t cost = static_cast<std::int64_t>(price) * num;
  if (money < cost) return false;
  SubMoney(cost);
  return true;
}

bool Bag::BuyEquipment(const EquipmentData* equipment, int num, void (Bag::*add)(EquipmentUnitPtr)) {
  if (!equipment || !Pay(equipment->price, num)) return false;
  for (int i = 0; i < num; ++i) (this->*add)(std::make_shared<EquipmentUnit>(equipment));
  return true;
}

bool Bag::BuyWeaponWith(const EquipmentData* equipment, int num) {
  return BuyEquipment(equipment, num, &Bag::AddWeapon);
}

bool Bag::BuyArmorWith(const EquipmentData* equipment, int num) { return BuyEquipment(equipment, num, &Bag::AddArmor); }

bool Bag::BuyAssistWith(const EquipmentData* equipment, int num) {
  return BuyEquipment(equipment, num, &Bag::AddAssist);
}

bool Bag::BuySundryWith(const EquipmentData* sundry, int num) {
  if (!sundry || !Pay(sundry->price, num)) return false;
  AddSundry(sundry, num);
  return true;
}

bool Bag::Remove(std::vector<EquipmentUnitPtr>& list, const EquipmentUnitPtr& eu) {
  auto it = std::find(list.begin(), list.end(), eu);
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

// `entry` may be the bag's own list entry, which the removal overwrites or frees: each sale holds
// its own reference to the item before it removes it.
const EquipmentData* Bag::SellWeapon(const EquipmentUnitPtr& entry) {
  EquipmentUnitPtr eu = entry;
  // Only an item really in the bag can be sold; anything else would mint money.
  if (!eu || !eu->equipment || !Remove(weaponUnits, eu)) return nullptr;
  AddMoney(static_cast<std::int64_t>(eu->equipment->price) * eu->level);
  if (eu->level < 3) return nullptr;
  switch (eu->equipment->type) {
    case WTLance:
    case WTSPLance:
    case WTCannon:
    case WTSPCannon: return AddFairyFruitWithType(FairyFruitTypeForce);
    case WTBow:
    case WTSPBow:
    case WTStick:
    case WTSPStick: return AddFairyFruitWithType(FairyFruitTypeLuck);
    case WTFan:
    case WTSPFan:
    case WTDSword:
    case WTSPDSword: return AddFairyFruitWithType(FairyFruitTypeIntelligence);
    default: return AddFairyFruitWithType(FairyFruitTypeExp);
  }
}

const EquipmentData* Bag::SellArmor(const EquipmentUnitPtr& entry) {
  EquipmentUnitPtr eu = entry;
  if (!eu || !eu->equipment || !Remove(armorUnits, eu)) return nullptr;
  AddMoney(static_cast<std::int64_t>(eu->equipment->price) * eu->level);
  if (eu->level < 3) return nullptr;
  bool chest = eu->equipment->type == ATChest || eu->equipment->type == ATSPChest;
  return AddFairyFruitWithType(chest ? FairyFruitTypeCommand : FairyFruitTypeAgile);
}

void Bag::SellAssist(const EquipmentUnitPtr& entry) {
  EquipmentUnitPtr eu = entry;
  if (!eu || !eu->equipment || !Remove(assistUnits, eu)) return;
  AddMoney(eu->equipment->price);
}

void Bag::SellSundryUnit(const SundryUnitPtr& entry, int sum) {
  SundryUnitPtr su = entry;
  auto it = std::find(sundriesUnits.begin(), sundriesUnits.end(), su);
  if (it == sundriesUnits.end() || sum < 1) return;
  sum = std::min(sum, su->sum);
  AddMoney(static_cast<std::int64_t>(sum) * su->sundry->price);
  su->SubBy(sum);
  if (su->sum <= 0) sundriesUnits.erase(it);
}

int Bag::FairyFruitNum(int type) {
  switch (type) {
    case FairyFruitTypeForce: return 11;
    case FairyFruitTypeAgile: return 14;
    case FairyFruitTypeCommand: return 13;
    case FairyFruitTypeIntelligence: return 12;
    case FairyFruitTypeLuck: return 15;
    default: return 16;
  }
}

const EquipmentData* Bag::AddFairyFruitWithType(int type) {
  if (type < FairyFruitTypeForce || type > FairyFruitTypeExp)
    engine::Log::Warning("unkown AddFairyFruitWithType " + std::to_string(type));
  int num = FairyFruitNum(type);
  const EquipmentData* fruit = DataCache::GetInstance().SundryWithNum(num);
  if (!fruit) {
    engine::Log::Error("Bag: fruit consumable " + std::to_string(num) + " is missing");
    return nullptr;
  }
  AddSundry(fruit, 1);
  return fruit;
}

void Bag::PurgeSharedShore() {
  weaponUnits.clear();
  armorUnits.clear();
  assistUnits.clear();
  sundriesUnits.clear();
  money = 0;
  ambition = 0;
}
