// Troop-class permissions and promotion target.
#include "foundation/data/TeamData.h"

#include <algorithm>

#include "foundation/data/DataCache.h"

bool TeamData::CanWeapon(int code) const {
  return std::find(weaponType.begin(), weaponType.end(), code) != weaponType.end();
}

bool TeamData::CanArmor(int code) const {
  return std::find(armorType.begin(), armorType.end(), code) != armorType.end();
}

const TeamData* TeamData::TeamLevelUpData() const {
  for (const TeamData& team : DataCache::GetInstance().teamList)
    if (team.type == type && team.level == level + 1) return &team;
  return nullptr;
}
