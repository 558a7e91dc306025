// What the encyclopedia lists and how it reads the collection: treasures are the weapon, armour
// and assist rows priced below 0, and one counts as obtained when its number is in its kind's set.
#pragma once
#include <map>
#include <optional>
#include <vector>

#include "foundation/data/EquipmentData.h"
#include "screens/prepare/EquipRules.h"

// The numbers of the treasures collected so far, one set per kind.
struct TreasureCollection {
  const std::vector<int>& weapons;
  const std::vector<int>& armour;
  const std::vector<int>& assists;
};

// Weapons, then armour, then assist items, each in its table's order; rows priced 0 or more are
// shop goods, not treasures.
std::vector<const EquipmentData*> TreasureList(const std::vector<EquipmentData>& weapons,
                                               const std::vector<EquipmentData>& armour,
                                               const std::vector<EquipmentData>& assists);

// Whether the treasure is in its kind's set; none for a row of any other kind.
std::optional<bool> IsTreasureObtained(const EquipmentData& item, const TreasureCollection& collection);

// The text number a code table gives `code`, or none when the table has no such code.
std::optional<int> CodeTextKey(const std::map<int, int>& table, int code);
