// Stat, experience and status-counter rules of a general.
#include "foundation/data/StatRules.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace StatRules {

// Each bound belongs to the upper grade: 49 gives 1, 50 gives 2, 89 gives 3 and 90 gives 4.
int FeatureGrade(int feature) {
  if (feature < 50) return 1;
  if (feature < 70) return 2;
  if (feature < 90) return 3;
  return 4;
}

// Growth moves at most one step from the class base. With base 2, grade 1 gives 1, grades 2 and 3
// give 2, and grade 4 gives 3. From base 3 up nothing is raised, since that would need grade 5.
int StatGrowth(int classBase, int feature) {
  int grade = FeatureGrade(feature);
  if (grade >= classBase + 2) return classBase + 1;
  if (grade < classBase) return classBase - 1;
  return classBase;
}

// Levels and additions may come from scripts and saves at the ends of the int range; the rule
// saturates there instead of overflowing.
int LevelledStat(int classBase, int feature, int level, int addition) {
  // Base 2, feature 75, level 10 and addition 5 give 2 × 9 + 37 + 5 = 60. Both factors are widened
  // before the subtraction and the product, so neither can overflow int.
  return Saturate(static_cast<long long>(StatGrowth(classBase, feature)) * (static_cast<long long>(level) - 1) +
                  feature / 2 + addition);
}

int MaxPointsFactor(int level, int classLevel) {
  return Saturate(static_cast<long long>(level) + 2LL * classLevel - 3);
}

int DifficultyScaled(int value, bool isPlayer, int difficultLevel) {
  if (isPlayer || difficultLevel == 2) return value;
  // Any level other than -1 and 2 takes the 0.9 branch.
  float factor = difficultLevel == -1 ? 0.8f : 0.9f;
  return static_cast<int>(factor * static_cast<float>(value));
}

int BuffedStat(int stat, int ownBuff, int buffAll) {
  // Raises are tested first, so one positive counter wins over a negative other: stat 53 becomes
  // 63. Lowering it to 37 takes two negative counters; one negative beside a zero leaves 53.
  if (ownBuff > 0 || buffAll > 0) return Saturate(static_cast<long long>(stat * 1.2));
  if (ownBuff < 0 && buffAll < 0) return static_cast<int>(stat * 0.7);
  return stat;
}

int BuffedMove(int move, int buffMove) {
  if (buffMove > 0) return Saturate(static_cast<long long>(move) + 2);
  // Clamping to 2 before subtracting turns a move of 1 into 0 and keeps the subtraction from
  // overflowing.
  if (buffMove < 0) return std::max(move, 2) - 2;
  return move;
}

static int WithExpEffect(int value, bool hasExpEffect) {
  if (!hasExpEffect) return value;
  float scaled = 1.5f * static_cast<float>(value);
  // Converting an out-of-range float to int is undefined, so the limits are tested first. The
  // bound is 2^31 because float cannot hold 2147483647 exactly.
  if (scaled >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (scaled <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(scaled);
}

// Levels may stand anywhere in the int range (saves, scripts): the differences are worked out wide.
int ExpAttack(int level, int targetLevel, bool isMagic, bool isKill, bool hasExpEffect, int maxLevel) {
  // This comes before the floor of 1 below, so a general at the maximum level gets 0 even for a
  // kill.
  if (level >= maxLevel) return 0;
  long long d = static_cast<long long>(targetLevel) - level;
  long long e;
  // From level 5 against level 8, a plain attack gives 2 × 3 + 8 = 14 and magic 22. Against level
  // 2 they give 5 and 9, as 3 / 2 truncates to 1.
  if (!isMagic)
    e = d > 0 ? 2 * d + 8 : d + 8;
  else
    e = d > 0 ? 4 * d + 10 : 10 - std::llabs(d) / 2;
  // The floor comes before the kill factor, so a kill earns at least 4 however weak the target.
  e = std::max(e, 1LL);
  if (isKill) e *= 4;
  return WithExpEffect(Saturate(e), hasExpEffect);
}

bool ItemEarnsExp(int price, int level) {
  if (price < 0) return level < 10;  // a treasure at its top level 9 still earns, never levels
  return level < 3;
}

int WeaponExp(const ItemExpInput& weapon, bool hasTarget, bool targetHigher, bool isOfficer, bool isMagic,
              bool isBlock) {
  if (!weapon.hasItem || !ItemEarnsExp(weapon.itemPrice, weapon.itemLevel)) return 0;
  // Returned directly, bypassing the 1.5 factor that the results below go through.
  if (!hasTarget) return 3;
  int h = targetHigher ? 3 : 2;
  int result;
  // Officers earn from plain attacks and others from magic; a block matters only in the officer's
  // plain attack. With the effect, 3 becomes 4 and 1 stays 1 through truncation.
  if (!isOfficer)
    result = isMagic ? h : 0;
  else
    result = isMagic ? 0 : (isBlock ? 1 : h);
  return WithExpEffect(result, weapon.hasExpEffect);
}

int ArmorExp(const ItemExpInput& armor, bool attackerHigher, bool isMagic, bool isBlock) {
  if (!armor.hasItem || !ItemEarnsExp(armor.itemPrice, armor.itemLevel)) return 0;
  int result;
  if (isMagic)
    result = isBlock ? 0 : (attackerHigher ? 3 : 2);
  else
    result = isBlock ? 1 : (attackerHigher ? 4 : 3);
  return WithExpEffect(result, armor.hasExpEffect);
}

int Saturate(long long value) {
  return static_cast<int>(
      std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// On false, result is left untouched, so a caller must test the return value before using it.
bool TryCompute(int value1, int symbol, int value2, int& result) {
  switch (symbol) {
    case 0: result = Saturate(static_cast<long long>(value1) + value2); return true;
    case 1: result = Saturate(static_cast<long long>(value1) - value2); return true;
    case 2: result = Saturate(static_cast<long long>(value1) * value2); return true;
    case 3:
      if (value2 == 0) return false;
      // Single precision shows in large operands: 16777217 / 1 gives 16777216. The clamp works in
      // double, which holds both int limits exactly, so INT_MIN / -1 ends at INT_MAX.
      result = Saturate(static_cast<long long>(
          std::clamp<double>(static_cast<float>(value1) / static_cast<float>(value2), -2147483648.0, 2147483647.0)));
      return true;
    default: return false;
  }
}

int ValueCompute(int value1, int symbol, int value2) {
  int result = 0;
  // A 0 here can be a refusal or a true result such as 5 - 5; callers that must tell them apart
  // need TryCompute.
  return TryCompute(value1, symbol, value2, result) ? result : 0;
}

// Counters of 2 or more in size step toward zero without a roll. At 1 or -1 the counter stays
// until a roll ends it, so an effect can outlast its count.
static int CountDown(int& counter, int threshold, engine::Random& random) {
  if (counter >= 2) {
    --counter;
    return 0;
  }
  if (counter <= -2) {
    ++counter;
    return 0;
  }
  if (counter == 1) {
    if (random.Range(0, 100) < 60 - threshold) {
      counter = 0;
      return -1;
    }
    return 0;
  }
  if (counter == -1) {
    if (random.Range(0, 100) < threshold) {
      counter = 0;
      return 1;
    }
    return 0;
  }
  return 0;
}

std::array<int, 7> BuffCountdown(CharState& state, int luck, engine::Random& random) {
  // Luck up to 101 gives 50. Luck 110 gives 55: a raise then ends on a roll below 5, a lowering on
  // one below 55.
  int threshold = std::max(luck / 2, 50);
  // The array order fixes both the index of each result and the order in which counters draw from
  // the generator.
  std::array<int*, 7> counters = {&state.buffAttack, &state.buffDefend, &state.buffErupt,    &state.buffMorale,
                                  &state.buffAll,    &state.buffMove,   &state.buffWillpower};
  std::array<int, 7> result{};
  for (size_t i = 0; i < counters.size(); ++i) result[i] = CountDown(*counters[i], threshold, random);
  return result;
}

}  // namespace StatRules
