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
    // Compared wide: a saturated level from the table must not overflow.
    if (team.type == type && static_cast<long long>(team.level) == static_cast<long long>(level) + 1) return &team;
  return nullptr;
}
