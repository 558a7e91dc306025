// The reward rows' rules: which table an entry's item comes from, whether its level is shown, and
// what the item details are told about it.
#pragma once
#include "foundation/data/TableRecords.h"

class DataCache;
struct EquipmentData;

// The entry's item: assist (3), armour (2) or weapon (1) by number, any other kind a consumable;
// null when the table has no such number.
const EquipmentData* RewardItem(const DataCache& data, const WinRewardData& entry);
// Weapons and armour show their level; assist items and consumables none.
bool ShowsRewardLevel(int itemType);
// The experience the item details get: 999, their mark of a maximal item, when the item is at its
// highest level at `level`, else 0.
int RewardDetailExperience(const EquipmentData& item, int level);
