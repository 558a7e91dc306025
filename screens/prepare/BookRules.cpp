// The encyclopedia's list and collection rules.
#include "screens/prepare/BookRules.h"

#include <algorithm>

namespace {

// Picks treasures out of the item tables and looks up their state, working on its arguments alone.
// TreasureList collects row pointers through AddTreasures, while IsTreasureObtained chooses a set
// by itemType and searches it with Holds. The pointers lead into the vectors passed in, so those
// must outlive the list and must not reallocate.
void AddTreasures(const std::vector<EquipmentData>& table, std::vector<const EquipmentData*>& list) {
  for (const EquipmentData& row : table)
    if (row.price < 0) list.push_back(&row);
}

bool Holds(const std::vector<int>& set, int num) { return std::find(set.begin(), set.end(), num) != set.end(); }

}  // namespace

std::vector<const EquipmentData*> TreasureList(const std::vector<EquipmentData>& weapons,
                                               const std::vector<EquipmentData>& armour,
                                               const std::vector<EquipmentData>& assists) {
  std::vector<const EquipmentData*> list;
  AddTreasures(weapons, list);
  AddTreasures(armour, list);
  AddTreasures(assists, list);
  return list;
}

std::optional<bool> IsTreasureObtained(const EquipmentData& item, const TreasureCollection& collection) {
  switch (item.itemType) {
    case kTypeWeapon: return Holds(collection.weapons, item.num);
    case kTypeArmor: return Holds(collection.armour, item.num);
    case kTypeAssist: return Holds(collection.assists, item.num);
    // Another kind is neither obtained nor missing; the empty answer lets callers leave the icon's
    // tint alone.
    default: return std::nullopt;
  }
}

std::optional<int> CodeTextKey(const std::map<int, int>& table, int code) {
  auto found = table.find(code);
  if (found == table.end()) return std::nullopt;
  return found->second;
}
