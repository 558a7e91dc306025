// Which number a battle step shows over a unit's HP bar, and in which colour.
#pragma once
#include <optional>

#include "engine/Math.h"

namespace DamageColors {
inline constexpr engine::Color kRed{1, 0, 0, 1};
inline constexpr engine::Color kGreen{0, 1, 0, 1};
inline constexpr engine::Color kBlue{0, 0, 1, 1};
inline constexpr engine::Color kWhite{1, 1, 1, 1};
inline constexpr engine::Color kYellow{1, 0.92156863f, 0.015686275f, 1};
inline constexpr engine::Color kOrange{1, 0.5f, 0, 1};
inline constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
}  // namespace DamageColors

struct DamageNumber {
  int value = 0;
  engine::Color colour;
};

// The changes a state display can show, as its step copied them.
struct ShownChanges {
  int hpDelta = 0;
  int mpDelta = 0;
  int expDelta = 0;
  int weaponExpDelta = 0;
  int armorExpDelta = 0;
};

namespace DamageNumbers {
// A strategy's effect on a target: nothing without a change; a pure MP change in blue; else the HP
// change, red for a loss, green for a gain.
std::optional<DamageNumber> ForStrategyEffect(int hpDelta, int mpDelta);
// A defence: always a number; a pure MP change in blue; else the HP change, red, green, or a white 0.
DamageNumber ForDefence(int hpDelta, int mpDelta);
// A state display by its showDamage mode: 2 shows a gain (HP green, else MP blue); 1 the first
// change of HP, MP, experience, weapon and armour experience; any other mode nothing.
std::optional<DamageNumber> ForStateDisplay(int showDamage, const ShownChanges& changes);
}  // namespace DamageNumbers
