// The computer player's attack and strategy scores, worked by hand.
#include "battle/rules/AIScoring.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using AIScoring::AttackGoalInput;
using AIScoring::MagicCasterFacts;
using AIScoring::MagicFacts;
using AIScoring::MagicTargetFacts;

// The base input of the attack cases: an officer with 20 MP, with the other flags at their
// defaults. The helpers below take an input by value and return the changed copy, so they can be
// nested, as in General(Officer(60, 50, 100)).
AttackGoalInput Officer(int damage, int hp, int maxHP) {
  AttackGoalInput input;
  input.damage = damage;
  input.targetHP = hp;
  input.targetMaxHP = maxHP;
  input.attackerIsOfficer = true;
  input.attackerMP = 20;
  return input;
}

// Builds on Officer and overrides the two fields that differ. MP comes first in the arguments, as
// the cases turn on it: 6 MP and 5 MP score differently.
AttackGoalInput Strategist(int mp, int damage, int hp, int maxHP) {
  AttackGoalInput input = Officer(damage, hp, maxHP);
  input.attackerIsOfficer = false;
  input.attackerMP = mp;
  return input;
}

AttackGoalInput General(AttackGoalInput input) {
  input.targetIsGeneral = true;
  return input;
}

AttackGoalInput Positive(AttackGoalInput input) {
  input.attackerIsPositive = true;
  return input;
}

AttackGoalInput InChaos(AttackGoalInput input) {
  input.targetInChaos = true;
  return input;
}

// Sets both flags together. They lift a kill on a general from 82 to 86, while a kill on a
// non-general stays at 78.
AttackGoalInput FriendOnFirstEnemy(AttackGoalInput input) {
  input.attackerIsFriend = true;
  input.targetIsFirstEnemy = true;
  return input;
}

// The name becomes part of the test's name, so it must be unique in its table and hold only
// letters, digits and underscores.
struct AttackCase {
  std::string name;
  AttackGoalInput input;
  int score;
};

class AIScoringAttackTest : public testing::TestWithParam<AttackCase> {};

TEST_P(AIScoringAttackTest, ScoresTheAttack) {
  EXPECT_EQ(AIScoring::CommonAttackGoal(GetParam().input), GetParam().score);
}

// Rows come in pairs around a limit. Damage 10 of 100 scores 14, while 9 scores 8 for a positive
// attacker and 0 for a passive one. No damage counts as 1, so 41 HP leaves 40 and scores 14, but
// 42 leaves 41 and scores 0. A strategist with 6 MP scores only for a kill in these rows, and one
// with 5 MP scores by damage as an officer does. A target with no maximum HP must give 0.
INSTANTIATE_TEST_SUITE_P(
    AIScoring, AIScoringAttackTest,
    testing::Values(AttackCase{"OfficerKillsNonGeneral", Officer(60, 50, 100), 78},
                    AttackCase{"OfficerKillsGeneral", General(Officer(60, 50, 100)), 82},
                    AttackCase{"FriendKillsFirstEnemyGeneral", FriendOnFirstEnemy(General(Officer(60, 50, 100))), 86},
                    AttackCase{"FriendOnFirstEnemyNonGeneral", FriendOnFirstEnemy(Officer(60, 50, 100)), 78},
                    AttackCase{"TenthOfMaximum", Officer(10, 100, 100), 14},
                    AttackCase{"BelowTenthPositive", Positive(Officer(9, 100, 100)), 8},
                    AttackCase{"BelowTenthPassive", Officer(9, 100, 100), 0},
                    AttackCase{"NoDamageCountsOneLeavesLow", Officer(0, 41, 100), 14},
                    AttackCase{"NoDamageCountsOneLeavesEnough", Officer(0, 42, 100), 0},
                    AttackCase{"ZeroCaseTargetInChaos", InChaos(Officer(0, 42, 100)), 8},
                    AttackCase{"StrategistKillsGeneral", General(Strategist(6, 60, 50, 100)), 94},
                    AttackCase{"StrategistKillsNonGeneral", Strategist(6, 60, 50, 100), 78},
                    AttackCase{"StrategistNoKill", Strategist(6, 40, 50, 100), 0},
                    AttackCase{"StrategistNoKillTargetInChaos", InChaos(Strategist(6, 40, 50, 100)), 0},
                    AttackCase{"FiveMPScoresByDamage", Strategist(5, 10, 100, 100), 14},
                    AttackCase{"TargetWithoutMaximum", Officer(10, 100, 0), 0}),
    [](const testing::TestParamInfo<AttackCase>& info) { return info.param.name; });

// The goal drops by ten but stops at 1: 11 and 10 both become 1. The floor matters because a goal
// of 0 is not recorded, while 1 is.
TEST(AIScoringStrategistGoalTest, SmallGoalsFallToOneLargerLoseTen) {
  EXPECT_EQ(AIScoring::StrategistAttackGoal(94), 84);
  EXPECT_EQ(AIScoring::StrategistAttackGoal(78), 68);
  EXPECT_EQ(AIScoring::StrategistAttackGoal(11), 1);
  EXPECT_EQ(AIScoring::StrategistAttackGoal(10), 1);
  EXPECT_FALSE(AIScoring::IsAttackGoalRecorded(0));
  EXPECT_TRUE(AIScoring::IsAttackGoalRecorded(1));
}

// With 6 MP and no kill a strategist scores 0 in the table above; the chase flag brings back the
// score by damage, the same 14 that 10 of 100 gives with 5 MP.
TEST(AIScoringStrategistGoalTest, ChasingALiveTargetScoresByDamage) {
  AttackGoalInput input = Strategist(6, 10, 100, 100);
  input.attackerChasesLiveTarget = true;
  EXPECT_EQ(AIScoring::CommonAttackGoal(input), 14);
}

// An officer with no states set. Tests switch on the states they need on their own copy.
MagicTargetFacts Target(int hp, int maxHP) {
  MagicTargetFacts target;
  target.currentHP = hp;
  target.maxHP = maxHP;
  target.isOfficer = true;
  return target;
}

MagicTargetFacts Weak(MagicTargetFacts target) {
  target.isWeak = true;
  return target;
}

// The caster is at full HP, so a test of healing oneself has to lower it first.
MagicCasterFacts Caster() {
  MagicCasterFacts caster;
  caster.currentHP = 100;
  caster.maxHP = 100;
  caster.currentMP = 50;
  caster.maxMP = 50;
  caster.willpower = 90;
  return caster;
}

// Also the starting point for the stop, confusion and drain tests, which replace only aiType.
MagicFacts Damaging() {
  MagicFacts magic;
  magic.aiType = 1;
  return magic;
}

// The cure test starts from this one too and keeps its friendly target flag.
MagicFacts Healing() {
  MagicFacts magic;
  magic.aiType = 13;
  magic.targetsFriend = true;
  magic.valueC = 20;
  return magic;
}

// delta is the signed HP change: negative for a loss, positive for a heal. recorded is checked
// apart from the score, as it decides whether the choice counts at all.
struct MagicCase {
  std::string name;
  MagicTargetFacts target;
  MagicFacts magic;
  int delta;
  int score;
  bool recorded;
};

class AIScoringMagicTest : public testing::TestWithParam<MagicCase> {};

// The hit chance is fixed at 1 here, so the rows depend on target, strategy and delta alone.
TEST_P(AIScoringMagicTest, ScoresTheEffect) {
  const MagicCase& c = GetParam();
  const int score = AIScoring::MagicGoal(Caster(), c.target, c.magic, c.delta, 1.0f);
  EXPECT_EQ(score, c.score);
  EXPECT_EQ(AIScoring::IsMagicGoalRecorded(score), c.recorded);
}

// For a target with 100 HP the score steps up between a loss of 5 and 6 (1 to 10) and between 25
// and 26 (10 to 30). A miss still scores 1 and is recorded. Healing needs at least 29 missing HP:
// 71 of 100 scores 3, 72 scores 0 and is not recorded. The last row gives a heal a delta of -200
// to check that it is not scored as a kill.
INSTANTIATE_TEST_SUITE_P(
    AIScoring, AIScoringMagicTest,
    testing::Values(MagicCase{"DamageSmall", Target(100, 100), Damaging(), -5, 1, true},
                    MagicCase{"DamageTenth", Target(100, 100), Damaging(), -6, 10, true},
                    MagicCase{"DamageBelowThreeTenths", Target(100, 100), Damaging(), -25, 10, true},
                    MagicCase{"DamageThreeTenths", Target(100, 100), Damaging(), -26, 30, true},
                    MagicCase{"Missed", Target(100, 100), Damaging(), 0, 1, true},
                    MagicCase{"Kill", Target(50, 100), Damaging(), -50, 108, true},
                    MagicCase{"DamageTargetWithoutMaximum", Target(50, 0), Damaging(), -20, 1, true},
                    MagicCase{"HealWeak", Weak(Target(10, 100)), Healing(), 29, 50, true},
                    MagicCase{"HealMissing30", Target(70, 100), Healing(), 29, 3, true},
                    MagicCase{"HealMissing29", Target(71, 100), Healing(), 29, 3, true},
                    MagicCase{"HealMissing28", Target(72, 100), Healing(), 28, 0, false},
                    MagicCase{"HealFullNeverKills", Target(100, 100), Healing(), -200, 0, false}),
    [](const testing::TestParamInfo<MagicCase>& info) { return info.param.name; });

// The same target is scored twice, before and after it is stopped, so the drop from 11 to 0 comes
// from that state alone.
TEST(AIScoringMagicKindsTest, StateStrategiesScoreOnlyUnaffectedTargets) {
  MagicFacts stop = Damaging();
  stop.aiType = 2;
  MagicTargetFacts target = Target(100, 100);
  EXPECT_EQ(AIScoring::MagicGoal(Caster(), target, stop, 0, 1.0f), 11);
  target.isStopped = true;
  EXPECT_EQ(AIScoring::MagicGoal(Caster(), target, stop, 0, 1.0f), 0);
}

// The limit is included: a chance of 0.35 scores, 0.34 does not.
TEST(AIScoringMagicKindsTest, ConfusionNeedsItsHitChance) {
  MagicFacts chaos = Damaging();
  chaos.aiType = 8;
  EXPECT_EQ(AIScoring::MagicGoal(Caster(), Target(100, 100), chaos, 0, 0.35f), 30);
  EXPECT_EQ(AIScoring::MagicGoal(Caster(), Target(100, 100), chaos, 0, 0.34f), 0);
}

// Each step adds to the same target, so the order matters: stopped gives 5, a stopped player unit
// 30, and one that is also in chaos 40.
TEST(AIScoringMagicKindsTest, CureRanksTheWorstState) {
  MagicFacts cure = Healing();
  cure.aiType = 10;
  MagicTargetFacts target = Target(100, 100);
  EXPECT_EQ(AIScoring::MagicGoal(Caster(), target, cure, 0, 1.0f), 0);
  target.isStopped = true;
  EXPECT_EQ(AIScoring::MagicGoal(Caster(), target, cure, 0, 1.0f), 5);
  target.isPlayer = true;
  EXPECT_EQ(AIScoring::MagicGoal(Caster(), target, cure, 0, 1.0f), 30);
  target.inChaos = true;
  EXPECT_EQ(AIScoring::MagicGoal(Caster(), target, cure, 0, 1.0f), 40);
}

// Current HP and the weak flag are separate inputs, so both are set by hand: 15 of 100 is below
// one fifth.
TEST(AIScoringMagicKindsTest, SelfHealOnlyWhenHurt) {
  MagicFacts drain = Damaging();
  drain.aiType = 4;
  MagicCasterFacts caster = Caster();
  EXPECT_EQ(AIScoring::MagicGoal(caster, Target(100, 100), drain, -30, 1.0f), 0);
  caster.currentHP = 15;
  caster.isWeak = true;
  EXPECT_EQ(AIScoring::MagicGoal(caster, Target(100, 100), drain, -30, 1.0f), 45);
}

}  // namespace
