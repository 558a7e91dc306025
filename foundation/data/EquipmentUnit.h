// An owned weapon, armour or assist item: a table row plus its own level, experience and a
// number unique within the game.
#pragma once
#include <memory>
#include <string>

#include "engine/Json.h"
#include "foundation/data/EquipmentData.h"

// The saved record of an owned item; "Type" names the table that "NumEquipment" refers to.
struct EquipmentRecord {
  int num = 0;
  int exp = 0;
  int level = 0;
  int numEquipment = 0;
  std::string type;

  template <class Self, class V>
  static void VisitSaveFields(Self& self, V& v) {
    v("Num", self.num);
    v("Exp", self.exp);
    v("Level", self.level);
    v("NumEquipment", self.numEquipment);
    v("Type", self.type);
  }
};

class EquipmentUnit {
 public:
  static constexpr int kTreasureMaxLevel = 9;
  static constexpr int kShopMaxLevel = 3;

  // A new unit: level 1, no experience, the next unit number.
  explicit EquipmentUnit(const EquipmentData* equipment);
  // From a saved record; "Type" picks the table. An unknown type or number leaves `equipment`
  // null (logged) and the number counter untouched.
  explicit EquipmentUnit(const EquipmentRecord& record);
  // The same from JSON, missing keys read as 0 (the save readers refuse them before).
  explicit EquipmentUnit(const engine::Json& json);

  // The table that a "Type" text names: "Weapon", "Armor" or "Assist"; null otherwise.
  static const EquipmentData* LookUp(const std::string& type, int num);

  void LevelUp();
  void LevelUpTo(int lev);
  bool IsMaxLevel() const { return IsMaxLevel(equipment, level); }
  static bool IsMaxLevel(const EquipmentData* equipment, int level);
  // The level cap of an item by its price sign; 0 means none.
  static int LevelCap(const EquipmentData& equipment);
  int ValueAbility() const;

  static int NextNum() { return nextNum; }
  static void SetNextNumWithValue(int value) { nextNum = value; }

  // The saved record, "Type" as given.
  EquipmentRecord Record(const std::string& type) const;
  // The saved record without "Type" (the enclosing writer adds it).
  engine::Json DictionaryValue() const;
  // Level of an item handed to a general of level `unitLv`.
  static int InitLevelWithUnitLevel(const EquipmentData& equipment, int unitLv, bool add);
  void InitLevelWithUnitLevel(int unitLv, bool add);

  const EquipmentData* equipment = nullptr;  // table row, shared; null only for a bad record
  int level = 1;
  int exp = 0;
  int maxExp = 100;
  int num = 0;

 private:
  static int nextNum;
};

using EquipmentUnitPtr = std::shared_ptr<EquipmentUnit>;
