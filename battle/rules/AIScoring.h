// The computer player's scores of one attack and of one strategy's effect on one unit, as plain
// rules over the facts the caller gathers; plus whether a score is kept as a goal.
#pragma once

namespace AIScoring {

// What the attack score reads about the attacker and the target.
struct AttackGoalInput {
  int damage = 0;  // the attack's damage estimate; below 2 it counts as 1
  int targetHP = 0;
  int targetMaxHP = 0;
  bool targetIsGeneral = false;
  bool targetInChaos = false;
  bool targetIsFirstEnemy = false;  // the first unit of the map's enemy list
  bool attackerIsOfficer = false;
  int attackerMP = 0;
  bool attackerIsFriend = false;          // belongs to the friend side
  bool attackerIsPositive = false;        // decision type PositiveAttack
  bool attackerChasesLiveTarget = false;  // decision type AttackUnit with its target on the map
};

// Score of attacking one target: a strategist (non-officer with 6 MP or more) not chasing a live
// target values only kills.
int CommonAttackGoal(const AttackGoalInput& input);

// A strategist's attack goal after scoring: small goals fall to 1, larger ones lose 10, so its
// strategies come first.
int StrategistAttackGoal(int goal);

// The unit a strategy's effect lands on.
struct MagicTargetFacts {
  int currentHP = 0;
  int maxHP = 0;
  int currentMP = 0;
  int maxMP = 0;
  bool isWeak = false;
  bool isOfficer = false;
  bool isPlayer = false;  // belongs to the player side
  bool inChaos = false;
  bool isStopped = false;
  bool isPoisoned = false;
  bool isSilenced = false;
  bool hasReduceHPToMPItem = false;
  bool isEndedAndIdle = false;  // ended this turn and has no decision part or defends
};

// The caster.
struct MagicCasterFacts {
  int currentHP = 0;
  int maxHP = 0;
  int currentMP = 0;
  int maxMP = 0;
  bool isWeak = false;
  int willpower = 0;
};

// The strategy's values the score reads.
struct MagicFacts {
  int aiType = 0;  // the strategy's scoring kind
  bool targetsFriend = false;
  int consume = 0;
  int valueC = 0;
};

// Score of one strategy's effect on one affected unit. delta is the change of the target's HP
// (negative for damage, 0 when blocked or missed); hitFraction the hit chance, 0 to 1.
int MagicGoal(const MagicCasterFacts& caster, const MagicTargetFacts& target, const MagicFacts& magic, int delta,
              float hitFraction);

// An attack goal is kept from 1 up.
bool IsAttackGoalRecorded(int goal);

// A strategy goal is kept only above 0, so a unit never walks to cast for nothing.
bool IsMagicGoalRecorded(int goal);

}  // namespace AIScoring
