// Applies a battle record to a general's roster record: the numbers a display step shows become the
// general's own.
#include "battle/rules/ApplyUnitAction.h"

#include <algorithm>

#include "foundation/data/InfoComponent.h"
#include "foundation/data/StatRules.h"

namespace {

// value + delta within [0, maximum]; a maximum below 0 gives 0.
int AddClamped(int value, int delta, int maximum) {
  const long long sum = static_cast<long long>(value) + delta;
  return static_cast<int>(std::max<long long>(std::min<long long>(sum, maximum), 0));
}

int AddSaturated(int value, int delta) { return StatRules::Saturate(static_cast<long long>(value) + delta); }

}  // namespace

AppliedAction ApplyUnitAction(const UnitAction& record, InfoComponent& info, int maxLevel) {
  AppliedAction applied;
  const int hpBefore = info.currentHP();
  const int mpBefore = info.currentMP;
  // At the top level the experience bar shows full and the record's own count restarts.
  if (info.level >= maxLevel) info.currentExp = 0;

  info.SetCurrentHP(AddClamped(hpBefore, record.hpDelta, info.maxHP));
  info.currentMP = AddClamped(mpBefore, record.mpDelta, info.maxMP);
  for (CharStateChange change : record.stateChange) info.ChangeCharStateWith(change);

  info.currentExp = AddSaturated(info.currentExp, record.expDelta);
  if (info.weapon) info.weapon->exp = AddSaturated(info.weapon->exp, record.weaponExpDelta);
  if (info.armor) info.armor->exp = AddSaturated(info.armor->exp, record.armorExpDelta);

  const float ratio = info.maxHP > 0 ? static_cast<float>(info.currentHP()) / static_cast<float>(info.maxHP) : 0.0f;
  info.charState.isWeak = ratio <= 0.2f;

  applied.hpChange = info.currentHP() - hpBefore;
  applied.mpChange = info.currentMP - mpBefore;
  applied.fell = hpBefore > 0 && info.currentHP() <= 0;
  return applied;
}
