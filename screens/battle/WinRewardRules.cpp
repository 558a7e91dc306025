// The reward rows' rules.
#include "screens/battle/WinRewardRules.h"

#include "foundation/data/DataCache.h"
#include "foundation/data/EquipmentData.h"
#include "foundation/data/EquipmentUnit.h"

const EquipmentData* RewardItem(const DataCache& data, const WinRewardData& entry) {
  switch (entry.itemType) {
    case 3: return data.AssistWithNum(entry.num);
    case 2: return data.ArmorWithNum(entry.num);
    case 1: return data.WeaponWithNum(entry.num);
    default: return data.SundryWithNum(entry.num);
  }
}

bool ShowsRewardLevel(int itemType) { return itemType == 1 || itemType == 2; }

int RewardDetailExperience(const EquipmentData& item, int level) {
  return EquipmentUnit::IsMaxLevel(&item, level) ? 999 : 0;
}
