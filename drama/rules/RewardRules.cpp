// The victory rewards' arithmetic.
#include "drama/rules/RewardRules.h"

// Averages the levels over a 64-bit sum and drops the fraction: 10, 11 and 13 give 11.
int RewardReferenceLevel(const std::vector<int>& sortieLevels) {
  if (sortieLevels.empty()) return 0;
  long long sum = 0;
  for (int level : sortieLevels) sum += level;
  return static_cast<int>(static_cast<float>(sum) / static_cast<float>(sortieLevels.size()));
}
