// The inventory: money, ambition, unworn equipment and consumable stacks; buying, selling,
// fruit items, the new-game contents and the "Store" record of a save.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "foundation/data/EquipmentUnit.h"
#include "foundation/data/SaveAdapters.h"
#include "foundation/data/SundryUnit.h"
#include "foundation/kit/Singleton.h"

enum FairyFruitType {
  FairyFruitTypeForce = 0,
  FairyFruitTypeAgile = 1,
  FairyFruitTypeCommand = 2,
  FairyFruitTypeIntelligence = 3,
  FairyFruitTypeLuck = 4,
  FairyFruitTypeExp = 5,
};

// Everything a "Store" record holds, read and checked before it replaces the running inventory.
struct BagContents {
  int nextEquipNum = 0;
  int money = 0;
  int ambition = 0;
  std::vector<SundryUnitPtr> sundries;
  std::vector<EquipmentUnitPtr> weapons;
  std::vector<EquipmentUnitPtr> armors;
  std::vector<EquipmentUnitPtr> assists;

  template <class Self, class V>
  static void VisitSaveFields(Self& self, V& v) {
    v("NextEquipNum", self.nextEquipNum);
    v("Money", self.money);
    v("Ambition", self.ambition);
    v("Sundry", SundryStacks{self.sundries});
    v("Weapon", EquipmentList{self.weapons, "Weapon"});
    v("Armor", EquipmentList{self.armors, "Armor"});
    v("Assist", EquipmentList{self.assists, "Assist"});
  }
};

class Bag : public Singleton<Bag> {
 public:
  static constexpr int kStartMoney = 500;
  static constexpr int kStartAmbition = 50;
  static constexpr int kCollectionBonusEntries = 50;
  // The consumable every new game starts with.
  static constexpr int kStartSundry = 0;

  static Bag& GetInstance() { return Instance(); }

  void InitData();

  // Replaces the inventory with the record; false (inventory untouched) when it is malformed,
  // names an item the tables lack, or holds what no game writes (SaveChecks::StoreProblem).
  bool SetData(const engine::Json& json);
  // Reads a record without touching the inventory; nothing when it is unusable (malformed, an
  // unknown item, a record of another kind than its list).
  static std::optional<BagContents> ReadStore(const engine::Json& json);
  // Purges the inventory and takes over checked contents.
  void Replace(BagContents contents);
  engine::Json DictionaryValue() const;

  void AddWeapon(EquipmentUnitPtr eu);
  void AddArmor(EquipmentUnitPtr eu);
  void AddAssist(EquipmentUnitPtr eu);
  // Records a treasure in the encyclopedia.
  static void AddBookInfo(const EquipmentUnit& eu);

  void AddSundry(const EquipmentData* s, int sum);
  bool UseSundry(int num);
  int SundryNum(const EquipmentData* s) const;
  EquipmentUnitPtr EquipmentUnitWithNum(int num) const;

  void AddMoney(std::int64_t m);
  void SubMoney(std::int64_t m);
  void SetMoney(int m) { money = m; }
  void SetAmbition(int m) { ambition = m; }

  bool BuyWeaponWith(const EquipmentData* equipment, int num);
  bool BuyArmorWith(const EquipmentData* equipment, int num);
  bool BuyAssistWith(const EquipmentData* equipment, int num);
  bool BuySundryWith(const EquipmentData* sundry, int num);

  // Each returns the fruit given for a high-level item, or null.
  const EquipmentData* SellWeapon(const EquipmentUnitPtr& eu);
  const EquipmentData* SellArmor(const EquipmentUnitPtr& eu);
  void SellAssist(const EquipmentUnitPtr& eu);
  void SellSundryUnit(const SundryUnitPtr& su, int sum);

  const EquipmentData* AddFairyFruitWithType(int type);
  // The consumable number of a fruit type; the Exp fruit for a type outside the enumeration.
  static int FairyFruitNum(int type);
  void PurgeSharedShore();

  std::vector<EquipmentUnitPtr> weaponUnits;
  std::vector<EquipmentUnitPtr> armorUnits;
  std::vector<EquipmentUnitPtr> assistUnits;
  std::vector<SundryUnitPtr> sundriesUnits;
  int money = 0;
  int ambition = 0;

 private:
  // Pays for `num` items at `price`; false when the price or the count is not sane or money is short.
  bool Pay(int price, int num);
  bool BuyEquipment(const EquipmentData* equipment, int num, void (Bag::*add)(EquipmentUnitPtr));
  static bool Remove(std::vector<EquipmentUnitPtr>& list, const EquipmentUnitPtr& eu);
};
