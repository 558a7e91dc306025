// The pure stat, experience and counter rules against worked-out case tables.
#include <gtest/gtest.h>

#include <limits>

#include "engine/Random.h"
#include "foundation/data/StatRules.h"

using namespace StatRules;

// The inputs stand on both sides of each boundary: 49 is still grade 1, 50 opens grade 2, 70 opens
// grade 3 and 90 opens grade 4. A negative feature lands in grade 1 too.
TEST(StatRulesTest, GradeAndGrowthTables) {
  const int features[] = {-5, 49, 50, 69, 70, 89, 90};
  const int grades[] = {1, 1, 2, 2, 3, 3, 4};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(FeatureGrade(features[i]), grades[i]) << features[i];

  // growth[t][g - 1], with a feature of each grade.
  const int growth[5][4] = {{0, 1, 1, 1}, {1, 1, 2, 2}, {1, 2, 2, 3}, {2, 2, 3, 3}, {3, 3, 3, 4}};
  // One feature from inside each grade band, so index g - 1 picks both the feature and the table
  // column. StatGrowth takes the raw feature and not the grade.
  const int featureOfGrade[] = {10, 60, 80, 95};
  for (int t = 0; t <= 4; ++t)
    for (int g = 1; g <= 4; ++g)
      EXPECT_EQ(StatGrowth(t, featureOfGrade[g - 1]), growth[t][g - 1]) << "t " << t << " g " << g;
}

TEST(StatRulesTest, LevelledStatTruncatesHalfFeatureTowardZero) {
  // The expected 55 agrees with 75 / 2 = 37 plus a growth of 2 (row 2, grade 3) for each of the
  // nine levels above the first.
  EXPECT_EQ(LevelledStat(2, 75, 10, 0), 55);
  // At level 1 no growth is added, so only the half feature is left: -5 / 2 is -2 in C++ integer
  // division, where rounding down would give -3.
  EXPECT_EQ(LevelledStat(0, -5, 1, 0), -2);
  EXPECT_EQ(MaxPointsFactor(1, 1), 0);
  EXPECT_EQ(MaxPointsFactor(10, 2), 11);
}

TEST(StatRulesTest, DifficultyFactorIsSinglePrecision) {
  struct Case {
    int difficulty;
    bool player;
    int expect10, expect100, expect55;
  };
  // A non-player gets about 0.8 of the value at difficulty -1, 0.9 at 0 and 1, and all of it at 2;
  // the player rows stay unscaled. Fractions are cut, so 55 gives 49 and not 50. Float matters for
  // the 9: 10 * 0.9f rounds to exactly 9 in single precision, while the same float widened to
  // double gives 8.9999998, which truncates to 8.
  const Case cases[] = {{-1, false, 8, 80, 44},  {0, false, 9, 90, 49},  {1, false, 9, 90, 49},
                        {2, false, 10, 100, 55}, {0, true, 10, 100, 55}, {-1, true, 10, 100, 55}};
  for (const Case& c : cases) {
    EXPECT_EQ(DifficultyScaled(10, c.player, c.difficulty), c.expect10) << c.difficulty;
    EXPECT_EQ(DifficultyScaled(100, c.player, c.difficulty), c.expect100) << c.difficulty;
    EXPECT_EQ(DifficultyScaled(55, c.player, c.difficulty), c.expect55) << c.difficulty;
  }
}

TEST(StatRulesTest, BuffedStatTable) {
  struct Case {
    int own, all, expect;
  };
  // One raised counter is enough for 108, a fifth more than 90, and in {1, -2} it wins over the
  // lowered one. A single lowered counter changes nothing; the drop to 62 needs both below zero.
  const Case cases[] = {{0, 0, 90}, {1, 0, 108}, {0, 1, 108}, {-2, 0, 90}, {0, -2, 90}, {-2, -2, 62}, {1, -2, 108}};
  for (const Case& c : cases) EXPECT_EQ(BuffedStat(90, c.own, c.all), c.expect) << c.own << "," << c.all;
  // Unlike the stat above, movement adds the counter itself: 5 with 2 gives 7, and 1 with -1 gives
  // 0.
  EXPECT_EQ(BuffedMove(1, -1), 0);
  EXPECT_EQ(BuffedMove(5, 2), 7);
  EXPECT_EQ(BuffedMove(5, 0), 5);
}

TEST(StatRulesTest, AttackExperienceTable) {
  struct Case {
    int level, target;
    bool magic, kill, effect;
    int expect;
  };
  // Equal levels give a plain 8. A kill makes that 32 (times 4), an effect 12 (times 1.5), and
  // both together 48. A target ten levels lower still yields 1, but an attacker already at the cap
  // passed as the last argument, 99, gets 0 even for a kill.
  const Case cases[] = {
      {10, 10, false, false, false, 8}, {10, 10, true, false, false, 10}, {10, 13, false, false, false, 14},
      {10, 13, true, false, false, 22}, {10, 9, false, false, false, 7},  {10, 9, true, false, false, 10},
      {10, 7, false, false, false, 5},  {10, 7, true, false, false, 9},   {20, 10, false, false, false, 1},
      {20, 10, true, false, false, 5},  {30, 5, true, false, false, 1},   {10, 10, false, true, false, 32},
      {10, 10, false, false, true, 12}, {10, 10, false, true, true, 48},  {99, 99, false, true, false, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ExpAttack(c.level, c.target, c.magic, c.kill, c.effect, 99), c.expect)
        << c.level << " vs " << c.target << " magic " << c.magic << " kill " << c.kill << " effect " << c.effect;
}

// Levels from a damaged save or a script reach the ends of the int range: the experience
// saturates instead of wrapping.
TEST(StatRulesTest, AttackExperienceAtTheIntLimits) {
  const int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  struct Case {
    int level, target;
    bool magic, kill, effect;
    int expect;
  };
  // The level difference itself leaves the int range here, for example 1 - kMin, so it can't be
  // taken in plain int arithmetic. At the low end the result rests on the minimum of 1, which a
  // kill and an effect still raise: 1 * 4 * 1.5 = 6. The call below passes kMax as the cap, so
  // kMax - 1 is still a level that may earn.
  const Case cases[] = {
      {1, kMax, false, false, false, kMax},    {1, kMax, true, true, true, kMax},
      {kMin, kMax, false, false, false, kMax}, {kMin, 1, true, false, false, kMax},
      {1, kMin, true, false, false, 1},        {1, kMin, false, true, true, 6},
      {kMax - 1, kMin, true, false, false, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ExpAttack(c.level, c.target, c.magic, c.kill, c.effect, kMax), c.expect)
        << c.level << " vs " << c.target << " magic " << c.magic << " kill " << c.kill << " effect " << c.effect;
}

TEST(StatRulesTest, WeaponExperienceTable) {
  const ItemExpInput none{};
  const ItemExpInput shop1{true, 100, 1, false};
  const ItemExpInput shop3{true, 100, 3, false};
  const ItemExpInput priceless3{true, 0, 3, false};
  // The second value decides whether the third one matters: with 100 or 0 an item whose third
  // value is 3 earns nothing, while -1 still earns at 9. Zero and negative are therefore different
  // cases.
  const ItemExpInput treasure9{true, -1, 9, false};
  const ItemExpInput effect{true, 100, 1, true};
  // (input, hasTarget, targetHigher, officer, magic, block)
  EXPECT_EQ(WeaponExp(none, true, false, true, false, false), 0);
  EXPECT_EQ(WeaponExp(shop3, true, false, true, false, false), 0);
  EXPECT_EQ(WeaponExp(priceless3, true, false, true, false, false), 0);
  EXPECT_EQ(WeaponExp(treasure9, true, false, true, false, false), 2);
  // Having no target pays the same 3 as a higher target does.
  EXPECT_EQ(WeaponExp(shop1, false, false, true, false, false), 3);
  EXPECT_EQ(WeaponExp(effect, false, false, true, false, false), 3);  // no bonus without a target
  EXPECT_EQ(WeaponExp(shop1, true, true, true, false, false), 3);
  // The same hit on a target that isn't higher pays 2, and a blocked one pays 1.
  EXPECT_EQ(WeaponExp(shop1, true, false, true, false, false), 2);
  EXPECT_EQ(WeaponExp(shop1, true, false, true, false, true), 1);
  // The officer and magic flags must disagree for a weapon to earn: an officer gets nothing for
  // magic, and a non-officer gets nothing for a plain attack.
  EXPECT_EQ(WeaponExp(shop1, true, true, true, true, false), 0);
  EXPECT_EQ(WeaponExp(shop1, true, true, false, true, false), 3);
  EXPECT_EQ(WeaponExp(shop1, true, false, false, true, false), 2);
  EXPECT_EQ(WeaponExp(shop1, true, true, false, false, false), 0);
  // The effect fits a factor of 1.5 with the fraction cut: 3 becomes 4 and, in the next check, 2
  // becomes 3.
  EXPECT_EQ(WeaponExp(effect, true, true, true, false, false), 4);
  EXPECT_EQ(WeaponExp(effect, true, false, true, false, false), 3);
}

TEST(StatRulesTest, ArmorExperienceTable) {
  const ItemExpInput armor{true, 100, 1, false};
  const ItemExpInput effect{true, 100, 1, true};
  // (input, attackerHigher, magic, block)
  EXPECT_EQ(ArmorExp(ItemExpInput{}, true, false, false), 0);
  EXPECT_EQ(ArmorExp(ItemExpInput{true, 100, 3, false}, true, false, false), 0);
  // Blocked magic earns nothing, while a blocked plain attack further down still earns 1.
  EXPECT_EQ(ArmorExp(armor, true, true, true), 0);
  EXPECT_EQ(ArmorExp(armor, true, true, false), 3);
  EXPECT_EQ(ArmorExp(armor, false, true, false), 2);
  EXPECT_EQ(ArmorExp(armor, true, false, true), 1);
  EXPECT_EQ(ArmorExp(armor, true, false, false), 4);
  EXPECT_EQ(ArmorExp(armor, false, false, false), 3);
  // Two bases are needed to tell a factor from a flat bonus: 3 * 1.5 = 4.5 is cut to 4, and 4 *
  // 1.5 is 6.
  EXPECT_EQ(ArmorExp(effect, true, true, false), 4);
  EXPECT_EQ(ArmorExp(effect, true, false, false), 6);
}

TEST(StatRulesTest, ComputeRefusesDivisionByZeroAndComparisons) {
  int result = 7;
  // Symbol 3 divides. On refusal the output argument must keep its old value, which is why it
  // starts at a recognisable 7.
  EXPECT_FALSE(TryCompute(10, 3, 0, result));
  EXPECT_EQ(result, 7);
  for (int symbol = 4; symbol <= 8; ++symbol) EXPECT_FALSE(TryCompute(10, symbol, 2, result));
  // Division truncates toward zero, so -7 / 2 is -3 and not -4.
  EXPECT_EQ(ValueCompute(-7, 3, 2), -3);
  EXPECT_EQ(ValueCompute(41, 3, 2), 20);
  EXPECT_EQ(ValueCompute(2000000000, 2, 2), 2147483647);  // saturates instead of overflowing
  // The lowest int divided by -1 is the one quotient that doesn't fit in an int, so it saturates
  // as well. It is written as -2147483647 - 1 because 2147483648 alone is no int literal.
  EXPECT_EQ(ValueCompute(-2147483647 - 1, 3, -1), 2147483647);
}

namespace {

struct CountdownCase {
  int counter, luck;
  std::vector<int> draws;
  int expectCounter, expectResult, expectDraws;
};

}  // namespace

TEST(StatRulesTest, BuffCountdownTable) {
  // Away from 1 and -1 a counter just moves one step toward zero and takes no draw. At 1 a draw
  // decides: with luck 80 a 9 ends the raise and 10 keeps it, with luck 110 the limit falls to 5,
  // and with luck 120 even 0 keeps it. At -1 and luck 80, draws below 50 end the reduction. The
  // result is -1 for an ended raise, 1 for an ended reduction and 0 otherwise.
  const CountdownCase cases[] = {
      {2, 80, {}, 1, 0, 0},     {-2, 80, {}, -1, 0, 0}, {1, 80, {9}, 0, -1, 1}, {1, 80, {10}, 1, 0, 1},
      {1, 110, {4}, 0, -1, 1},  {1, 110, {5}, 1, 0, 1}, {1, 120, {0}, 1, 0, 1}, {-1, 80, {49}, 0, 1, 1},
      {-1, 80, {50}, -1, 0, 1}, {0, 80, {}, 0, 0, 0},
  };
  for (const CountdownCase& c : cases) {
    engine::ScriptedRandom random;
    for (int d : c.draws) random.PushInt(d);
    CharState state;
    state.buffAttack = c.counter;
    auto result = BuffCountdown(state, c.luck, random);
    EXPECT_EQ(state.buffAttack, c.expectCounter) << c.counter << " luck " << c.luck;
    EXPECT_EQ(result[0], c.expectResult) << c.counter << " luck " << c.luck;
    // The draw count is part of the contract: a needless draw would shift the random numbers of
    // everything that follows.
    EXPECT_EQ(random.Draws(), c.expectDraws) << c.counter << " luck " << c.luck;
  }
}

TEST(StatRulesTest, BuffCountdownDrawsInCounterOrder) {
  // Draw k ends exactly the counter that consumes it: only draws below 10 end a raise.
  CharState state;
  state.buffAttack = state.buffDefend = state.buffErupt = state.buffMorale = state.buffAll = state.buffMove =
      state.buffWillpower = 1;
  engine::ScriptedRandom random;
  // Low and high draws alternate, so swapping two neighbouring counters in the countdown would
  // change the result.
  for (int d : {0, 50, 1, 50, 2, 50, 3}) random.PushInt(d);
  auto result = BuffCountdown(state, 0, random);
  EXPECT_EQ(result, (std::array<int, 7>{-1, 0, -1, 0, -1, 0, -1}));
  EXPECT_EQ(state.buffAttack, 0);
  EXPECT_EQ(state.buffDefend, 1);
  EXPECT_EQ(state.buffErupt, 0);
  EXPECT_EQ(state.buffMorale, 1);
  EXPECT_EQ(state.buffAll, 0);
  EXPECT_EQ(state.buffMove, 1);
  EXPECT_EQ(state.buffWillpower, 0);
}
