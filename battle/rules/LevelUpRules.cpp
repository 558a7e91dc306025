// The level-up tests of weapons, armours and generals.
#include "battle/rules/LevelUpRules.h"

#include "foundation/data/InfoComponent.h"

namespace LevelUpRules {

namespace {

bool IsItemLevelUpDue(const EquipmentUnitPtr& item, int expDelta) {
  // The && keeps an empty slot from being dereferenced, which is why present can be passed as a
  // plain true.
  return item && IsGearLevelUpDue(true, item->exp, expDelta, item->IsMaxLevel());
}

}  // namespace

bool IsGearLevelUpDue(bool present, int exp, int expDelta, bool isMaxLevel) {
  // The sum is widened first so that it cannot overflow int. 95 + 5 is due, 95 + 4 is not.
  return present && static_cast<long long>(exp) + expDelta >= 100 && !isMaxLevel;
}

bool IsArmorLevelUpDue(const InfoComponent& info, int armorExpDelta) {
  return IsItemLevelUpDue(info.armor, armorExpDelta);
}

bool IsWeaponLevelUpDue(const InfoComponent& info, int weaponExpDelta) {
  return IsItemLevelUpDue(info.weapon, weaponExpDelta);
}

int UnitLevelUpsDue(int currentExp, int expDelta, int maxExp, int level, int maxLevel) {
  const long long exp = static_cast<long long>(currentExp) + expDelta;
  // The maxExp test also guards the division below against zero.
  if (maxExp <= 0 || exp < maxExp || level >= maxLevel) return 0;
  // Several levels can come from one gain: 90 + 130 against a maxExp of 100 gives 2.
  return static_cast<int>(exp / maxExp);
}

int UnitLevelUpsDue(const InfoComponent& info, int expDelta, int maxLevel) {
  return UnitLevelUpsDue(info.currentExp, expDelta, info.maxExp, info.level, maxLevel);
}

}  // namespace LevelUpRules
