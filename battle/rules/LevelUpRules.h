// Whether a battle outcome raises a weapon, an armour or the general's level: the tests the level-up
// steps are queued by. Plain integer rules; integer division truncates.
#pragma once

class InfoComponent;

namespace LevelUpRules {

// An item levels up when it is carried, its experience plus the gain reaches 100 and it is not at
// its level cap.
bool IsGearLevelUpDue(bool present, int exp, int expDelta, bool isMaxLevel);
// The general's armour and weapon (a second strike passes twice the armour gain).
bool IsArmorLevelUpDue(const InfoComponent& info, int armorExpDelta);
bool IsWeaponLevelUpDue(const InfoComponent& info, int weaponExpDelta);

// The whole levels gained: (currentExp + expDelta) / maxExp when that reaches maxExp and the level
// is below maxLevel, else 0 (also for a maxExp of 0 or less).
int UnitLevelUpsDue(int currentExp, int expDelta, int maxExp, int level, int maxLevel);
int UnitLevelUpsDue(const InfoComponent& info, int expDelta, int maxLevel);

}  // namespace LevelUpRules
