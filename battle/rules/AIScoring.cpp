// The computer player's attack and strategy scores.
#include "battle/rules/AIScoring.h"

#include <cmath>

namespace AIScoring {

namespace {

// Turns facts gathered by the caller into integer scores for one attack or one strategy effect,
// and tells whether a score is worth keeping. Nothing here looks at the battle, draws random
// numbers or keeps state, so equal input gives an equal score. CommonAttackGoal does not lower a
// strategist's score itself; the caller has to pass the result through StrategistAttackGoal.
constexpr int kKillScore = 78;
constexpr int kGeneralKillScore = 94;

// A maximum of 0 or less would divide by nothing; such a unit counts as untouched.
float RatioOver(float value, int maximum) { return maximum > 0 ? value / static_cast<float>(maximum) : 0.0f; }

// Picks the score of the band the effect's size falls in.
int Band(float size, int small, int middle, int large) {
  // Widening decides the edges: 0.1f is slightly above the double 0.1 and lands in the middle
  // band, 0.3f likewise in the large one.
  const double c = size;
  if (c < 0.1) return small;
  if (c < 0.3) return middle;
  return large;
}

// A unit with 0 MP out of 0 also passes.
bool MPAtMostFifth(int mp, int maxMP) { return static_cast<float>(maxMP) * 0.2f >= static_cast<float>(mp); }

}  // namespace

int CommonAttackGoal(const AttackGoalInput& input) {
  const int damage = input.damage < 2 ? 1 : input.damage;
  const int left = input.targetHP - damage;
  const bool kill = left <= 0;
  // Returns before the bonuses below, so a strategist's score is 0, 78 or 94 here.
  if (!input.attackerIsOfficer && input.attackerMP >= 6 && !input.attackerChasesLiveTarget) {
    if (!kill) return 0;
    return input.targetIsGeneral ? kGeneralKillScore : kKillScore;
  }
  int score = 0;
  // The 0.41 test favours nearly beaten targets: 5 damage on 45 of 100 HP is under a tenth, but
  // leaves 40, below 41, and scores 14.
  if (kill) {
    score = kKillScore;
  } else if (RatioOver(static_cast<float>(damage), input.targetMaxHP) >= 0.1f ||
             static_cast<double>(input.targetMaxHP) * 0.41 > static_cast<double>(left)) {
    score = 14;
  } else if (input.attackerIsPositive) {
    score = 8;
  }
  if (input.targetInChaos) score += 8;
  if (input.targetIsGeneral) score += input.attackerIsFriend && input.targetIsFirstEnemy ? 8 : 4;
  return score;
}

// 14 becomes 4, while 0 becomes 1 and so passes IsAttackGoalRecorded.
int StrategistAttackGoal(int goal) { return goal <= 10 ? 1 : goal - 10; }

int MagicGoal(const MagicCasterFacts& caster, const MagicTargetFacts& target, const MagicFacts& magic, int delta,
              float hitFraction) {
  // The shift by 4 enlarges damage and shrinks healing: at 100 maximum HP, -16 gives 0.20 and +16
  // gives 0.12.
  const float c = std::fabs(RatioOver(static_cast<float>(delta - 4), target.maxHP));
  const int kill = !magic.targetsFriend && target.currentHP + delta <= 0 ? kKillScore : 0;
  switch (magic.aiType) {
    case 1: return kill + Band(c, 1, 10, 30);
    case 2: return target.isStopped ? kill : kill + Band(c, 11, 20, 40);
    case 3: return target.isPoisoned ? kill : kill + Band(c, 9, 18, 38);
    case 4:
      if (caster.currentHP >= caster.maxHP) return kill;
      return kill + Band(c, 6, 15, 35) + (caster.isWeak ? 10 : 0);
    case 6: return MPAtMostFifth(caster.currentMP, caster.maxMP) && magic.consume < target.currentMP ? 20 : kill;
    case 7: return !target.isOfficer && !target.isSilenced && hitFraction >= 0.6f ? 22 : kill;
    case 8: return !target.inChaos && hitFraction >= 0.35f ? 30 : kill;
    // The first matching state decides, and its fixed score replaces the kill score.
    case 10:
      if (target.inChaos) return 40;
      if (target.isSilenced && !target.isOfficer) return 35;
      if (target.isStopped) return target.isPlayer ? 30 : 5;
      if (target.isPoisoned || target.isSilenced) return 5;
      return kill;
    case 12: return target.isEndedAndIdle ? 4 : kill;
    case 13: {
      if (target.isWeak) return 50;
      // Willpower 120 and valueC 20 need at least 32 missing HP.
      const int needed =
          static_cast<int>(static_cast<float>(caster.willpower) * 0.1f + static_cast<float>(magic.valueC));
      return target.maxHP - target.currentHP >= needed ? 3 : kill;
    }
    case 14: return target.isWeak ? 55 : kill;
    case 15: return target.isWeak ? 60 : kill;
    case 17:
      if (target.isOfficer && !target.hasReduceHPToMPItem) return kill;
      return MPAtMostFifth(target.currentMP, target.maxMP) ? 12 : kill;
    default: return kill;
  }
}

bool IsAttackGoalRecorded(int goal) { return goal >= 1; }

bool IsMagicGoalRecorded(int goal) { return goal > 0; }

}  // namespace AIScoring
