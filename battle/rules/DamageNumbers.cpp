// The colour rules of the numbers the battle steps show.
#include "battle/rules/DamageNumbers.h"

namespace {

// The sign alone picks the colour, and the value keeps it, so -30 comes back as a red -30. The
// white 0 is reached only through ForDefence, since the two optional forms leave or branch off
// before a zero HP change gets here.
DamageNumber HpChange(int hpDelta) {
  if (hpDelta < 0) return {hpDelta, DamageColors::kRed};
  if (hpDelta > 0) return {hpDelta, DamageColors::kGreen};
  return {0, DamageColors::kWhite};
}

}  // namespace

std::optional<DamageNumber> DamageNumbers::ForStrategyEffect(int hpDelta, int mpDelta) {
  // Must stand before the next test, which would otherwise turn "no change" into a blue 0.
  if (hpDelta == 0 && mpDelta == 0) return std::nullopt;
  if (hpDelta == 0) return DamageNumber{mpDelta, DamageColors::kBlue};
  // HP wins when both changed: -20 HP with -5 MP shows only the -20.
  return HpChange(hpDelta);
}

DamageNumber DamageNumbers::ForDefence(int hpDelta, int mpDelta) {
  if (hpDelta == 0 && mpDelta != 0) return {mpDelta, DamageColors::kBlue};
  return HpChange(hpDelta);
}

std::optional<DamageNumber> DamageNumbers::ForStateDisplay(int showDamage, const ShownChanges& changes) {
  if (showDamage == 2) {
    // Losses are skipped in this mode, so -10 HP with +5 MP shows the blue 5.
    if (changes.hpDelta > 0) return DamageNumber{changes.hpDelta, DamageColors::kGreen};
    if (changes.mpDelta > 0) return DamageNumber{changes.mpDelta, DamageColors::kBlue};
    return std::nullopt;
  }
  if (showDamage != 1) return std::nullopt;
  if (changes.hpDelta != 0) return HpChange(changes.hpDelta);
  if (changes.mpDelta != 0) return DamageNumber{changes.mpDelta, DamageColors::kBlue};
  if (changes.expDelta != 0) return DamageNumber{changes.expDelta, DamageColors::kYellow};
  if (changes.weaponExpDelta != 0) return DamageNumber{changes.weaponExpDelta, DamageColors::kOrange};
  if (changes.armorExpDelta != 0) return DamageNumber{changes.armorExpDelta, DamageColors::kGrey};
  return std::nullopt;
}
