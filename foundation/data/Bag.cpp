// Inventory rules and the "Store" record.
#include "foundation/data/Bag.h"

#include <algorithm>

#include "engine/Log.h"
#include "foundation/data/CodeTables.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/SaveChecks.h"
#include "foundation/data/StatRules.h"

void Bag::InitData() {
  // A new game starts from the starting contents only, whatever an earlier game in this run left.
  weaponUnits.clear();
  armorUnits.clear();
  assistUnits.clear();
  sundriesUnits.clear();
  money = kStartMoney;
  ambition = kStartAmbition;

  // The base tables must be loaded by now, since the starting items are looked up by number. A
  // missing weapon, armor or assist row 0 is passed over silently, while a missing consumable is
  // logged.
  DataCache& data = DataCache::GetInstance();
  if (const EquipmentData* w = data.WeaponWithNum(0)) AddWeapon(std::make_shared<EquipmentUnit>(w));
  if (const EquipmentData* a = data.ArmorWithNum(0)) AddArmor(std::make_shared<EquipmentUnit>(a));
  if (const EquipmentData* s = data.AssistWithNum(0)) AddAssist(std::make_shared<EquipmentUnit>(s));
  if (const EquipmentData* c = data.SundryWithNum(kStartSundry))
    AddSundry(c, 3);
  else
    engine::Log::Error("Bag: the starting consumable 0 is missing");

  // The bonus looks at the three collection sets together: 20 + 18 + 12 = 50 entries earn it, 49
  // do not. A negative price marks a treasure, and one unit of each treasure row is then added,
  // weapons and armors at level 3.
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
  BagContents contents;
  SaveReader reader(json, "Store");
  if (!reader.Read(contents)) {
    // The reader gathers its faults, so one failed load logs the whole list of them.
    for (const std::string& fault : reader.Faults()) engine::Log::Error(fault);
    return std::nullopt;
  }
  return contents;
}

void Bag::Replace(BagContents contents) {
  // The purge has to come first because the Add methods append to the lists. Going through them
  // also records loaded treasures in the collection, which a plain assignment of the lists would
  // skip.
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
  // Both checks come before Replace, which empties the bag at once and has no way back.
  if (auto problem = SaveChecks::StoreProblem(*contents)) {
    engine::Log::Error("Store: " + *problem);
    return false;
  }
  Replace(std::move(*contents));
  return true;
}

engine::Json Bag::DictionaryValue() const {
  // The initializer is positional and must follow the member order of BagContents. The three
  // equipment lists share one type, so swapping two of them would still compile and save items
  // under the wrong key.
  return SaveWriter::Write(
      BagContents{EquipmentUnit::NextNum(), money, ambition, sundriesUnits, weaponUnits, armorUnits, assistUnits});
}

void Bag::AddWeapon(EquipmentUnitPtr eu) {
  if (!eu) return;
  // Must precede the push: after the move eu is null and could not be dereferenced.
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
  // Ordinary goods have a price of 0 or more and leave the collection alone.
  if (eu.equipment && eu.equipment->price < 0) DataCache::GetInstance().SaveGem(*eu.equipment);
}

void Bag::AddSundry(const EquipmentData* s, int sum) {
  if (!s) return;
  // Stacks are matched by item number, so one number keeps a single stack however often it is
  // added.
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
      // The erase invalidates the iterator, which is harmless as the method returns right after
      // it. An emptied stack is removed rather than kept at 0.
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
  // Weapons, armors and assists are searched in that order, and the first unit with the number is
  // returned.
  for (const auto* list : {&weaponUnits, &armorUnits, &assistUnits})
    for (const auto& eu : *list)
      if (eu->num == num) return eu;
  return nullptr;
}

// The sum is formed in 64 bits before Saturate brings it back to an int: 2,000,000,000 +
// 500,000,000 would already overflow 32 bits.
void Bag::AddMoney(std::int64_t m) { money = StatRules::Saturate(static_cast<std::int64_t>(money) + m); }

void Bag::SubMoney(std::int64_t m) { money = StatRules::Saturate(static_cast<std::int64_t>(money) - m); }

bool Bag::Pay(int price, int num) {
  // A treasure's negative price is refused here; its cost would be negative and buying it would
  // raise the money.
  if (price <= 0 || num < 1) return false;
  // Widened before multiplying: 50,000 pieces at 50,000 cost 2,500,000,000, more than an int
  // holds.
  std::int64_t cost = static_cast<std::int64_t>(price) * num;
  if (money < cost) return false;
  SubMoney(cost);
  return true;
}

bool Bag::BuyEquipment(const EquipmentData* equipment, int num, void (Bag::*add)(EquipmentUnitPtr)) {
  // Payment covers the whole order or nothing, and is taken before the first unit is made. `add`
  // selects the list that receives the units.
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
  // Compares pointers, not contents: two units of the same weapon are different items, and only
  // the one passed in is removed.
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
  // A weapon priced 1200 at level 3 brings 3600.
  AddMoney(static_cast<std::int64_t>(eu->equipment->price) * eu->level);
  // Null here means a completed sale without a fruit, the same result as a refused sale, so
  // callers cannot tell the two apart by the return value.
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
  // Chest pieces give the Command fruit, other armor the Agile fruit.
  bool chest = eu->equipment->type == ATChest || eu->equipment->type == ATSPChest;
  return AddFairyFruitWithType(chest ? FairyFruitTypeCommand : FairyFruitTypeAgile);
}

void Bag::SellAssist(const EquipmentUnitPtr& entry) {
  EquipmentUnitPtr eu = entry;
  if (!eu || !eu->equipment || !Remove(assistUnits, eu)) return;
  // Unlike weapons and armors, the level does not multiply the price.
  AddMoney(eu->equipment->price);
}

void Bag::SellSundryUnit(const SundryUnitPtr& entry, int sum) {
  SundryUnitPtr su = entry;
  auto it = std::find(sundriesUnits.begin(), sundriesUnits.end(), su);
  if (it == sundriesUnits.end() || sum < 1) return;
  // Asking to sell 10 from a stack of 4 sells 4, so the stack cannot go negative and no money is
  // paid for missing pieces.
  sum = std::min(sum, su->sum);
  AddMoney(static_cast<std::int64_t>(sum) * su->sundry->price);
  su->SubBy(sum);
  if (su->sum <= 0) sundriesUnits.erase(it);
}

int Bag::FairyFruitNum(int type) {
  // The item numbers do not follow the order of the enumeration (Agile is 1 but gives 14), so they
  // cannot be computed from the type.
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
  // An unknown type is only warned about; the call goes on and hands out item 16.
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
  // Leaves money and ambition at 0, not at the starting amounts, and does not touch the equipment
  // number counter; Replace and InitData set their own values.
  weaponUnits.clear();
  armorUnits.clear();
  assistUnits.clear();
  sundriesUnits.clear();
  money = 0;
  ambition = 0;
}
