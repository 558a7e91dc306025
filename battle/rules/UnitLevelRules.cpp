// The levels a battle gives its computer generals.
#include "battle/rules/UnitLevelRules.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "battle/rules/BattleUnits.h"

namespace {

// Computes computer generals' levels from the player's sortie. ReferenceLevel condenses the sortie
// into one number, which ComputerGeneralLevel combines with the offset from DifficultyLevelOffset;
// TroopLevel derives a troop level from a general's level. Sums run in long long and are clamped
// on return, so extreme inputs cannot wrap.
int ClampToInt(long long value) {
  return static_cast<int>(
      std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

int ReferenceLevel(std::vector<int> levels, int difficultLevel) {
  const int n = static_cast<int>(levels.size());
  if (n == 0) return 0;
  long long sum = 0;
  if (n < 4 || difficultLevel > 1) {
    for (int level : levels) sum += level;
    // The mean as a single float, rounded half to even (the default rounding mode).
    float mean = static_cast<float>(sum) / static_cast<float>(n);
    return ClampToInt(static_cast<long long>(std::nearbyint(mean)));
  }
  std::sort(levels.begin(), levels.end(), std::greater<int>());
  // At least four levels reach this point, so q is 1 or more and the divisor at least 2. Nine
  // levels give q = 2, and indices 2 to 6 are averaged.
  const int q = n / 4;
  for (int i = q; i <= n - q - 1; ++i) sum += levels[i];
  float mean = static_cast<float>(sum) / static_cast<float>(n - 2 * q);
  return ClampToInt(static_cast<long long>(mean));
}

int DifficultyLevelOffset(int owner, int difficultLevel) {
  if (owner == OwnerPlayer) return 0;
  switch (difficultLevel) {
    case -1: return -6;
    case 0: return -3;
    case 1: return -1;
    default: return 0;
  }
}

int ComputerGeneralLevel(int referenceLevel, int levelAdd, int globalLevelAdd, int offset) {
  long long level = static_cast<long long>(globalLevelAdd) + levelAdd + referenceLevel + offset;
  return ClampToInt(std::max<long long>(1, level));
}

int TroopLevel(int level, int teamLev1, int teamLev2, int teamLimit) {
  // Integer division makes the steps: level 23 with teamLev1 10 and teamLev2 50 gives 2 + 1 = 3.
  long long troop = std::min(level, teamLev2) / std::max(teamLev1, 1) + 1LL;
  return ClampToInt(std::min<long long>(troop, static_cast<long long>(teamLimit) + 1));
}
