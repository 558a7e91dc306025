// The level-up tests of weapons, armours and generals.
#include "battle/rules/LevelUpRules.h"

#include "foundation/data/InfoComponent.h"

namespace LevelUpRules {

bool IsGearLevelUpDue(bool, int, int, bool) { return false; }

bool IsArmorLevelUpDue(const InfoComponent&, int) { return false; }

bool IsWeaponLevelUpDue(const InfoComponent&, int) { return false; }

int UnitLevelUpsDue(int, int, int, int, int) { return 0; }

int UnitLevelUpsDue(const InfoComponent&, int, int) { return 0; }

}  // namespace LevelUpRules
