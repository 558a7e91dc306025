// The level rules of a battle's computer generals: the sortie's reference level, the difficulty
// offset, the general's level and the troop level, over tables of cases worked out by hand.
#include <gtest/gtest.h>

#include <vector>

#include "battle/rules/BattleUnits.h"
#include "battle/rules/UnitLevelRules.h"

namespace {

constexpr int kEasy = -1, kNormal = 0, kHard = 1, kVeryHard = 2;

struct ReferenceCase {
  std::vector<int> levels;
  int difficulty;
  int expected;
};

TEST(SetUpLevelRulesTest, ReferenceLevelTrimsQuartersOrRoundsTheMean) {
  const ReferenceCase cases[] = {
      // Four or more below very hard: the q = n / 4 highest and lowest are left out, then truncated.
      {{30, 14, 12, 10}, kNormal, 13},
      {{20, 18, 10, 9, 1}, kHard, 12},               // 37 / 3 = 12.33
      {{10, 11, 12, 13}, kNormal, 11},               // 23 / 2 = 11.5 truncated
      {{40, 35, 30, 25, 20, 15, 10, 5}, kEasy, 22},  // q = 2: 90 / 4 = 22.5
      {{13, 10, 12, 11}, kNormal, 11},               // sorted first: the order of the sortie does not count
      // Fewer than four, or very hard: the plain mean, halves to the even neighbour.
      {{10, 11}, kNormal, 10},
      {{11, 12}, kNormal, 12},
      {{10, 11, 12, 13}, kVeryHard, 12},
      {{30, 14, 12, 10}, kVeryHard, 16},  // 66 / 4 = 16.5
      {{7}, kHard, 7},
      {{1, 2, 2}, kNormal, 2},  // 1.67
      // No general at all gives 0.
      {{}, kNormal, 0},
  };
  for (const ReferenceCase& c : cases)
    EXPECT_EQ(ReferenceLevel(c.levels, c.difficulty), c.expected)
        << ::testing::PrintToString(c.levels) << " at difficulty " << c.difficulty;
}

TEST(SetUpLevelRulesTest, DifficultyOffsetIsNoneForThePlayersSide) {
  for (int difficulty : {kEasy, kNormal, kHard, kVeryHard, 5})
    EXPECT_EQ(DifficultyLevelOffset(OwnerPlayer, difficulty), 0);
  for (int owner : {OwnerFriend, OwnerEnemy}) {
    EXPECT_EQ(DifficultyLevelOffset(owner, kEasy), -6);
    EXPECT_EQ(DifficultyLevelOffset(owner, kNormal), -3);
    EXPECT_EQ(DifficultyLevelOffset(owner, kHard), -1);
    EXPECT_EQ(DifficultyLevelOffset(owner, kVeryHard), 0);
    EXPECT_EQ(DifficultyLevelOffset(owner, -2), 0);
  }
}

TEST(SetUpLevelRulesTest, GeneralLevelAddsTheBonusesAndStaysAtLeastOne) {
  EXPECT_EQ(ComputerGeneralLevel(13, 2, 0, -3), 12);  // the LevelAdd-2 enemy of a reference-13 sortie
  EXPECT_EQ(ComputerGeneralLevel(13, 2, 4, -3), 16);  // the battle's level bonus counts too
  EXPECT_EQ(ComputerGeneralLevel(3, 0, 0, -3), 1);    // 0 gives 1
  EXPECT_EQ(ComputerGeneralLevel(1, -5, 0, -6), 1);
  EXPECT_EQ(ComputerGeneralLevel(2147483647, 2147483647, 0, 0), 2147483647);
}

TEST(SetUpLevelRulesTest, TroopLevelByLevelAndLimit) {
  struct Case {
    int level, teamLimit, expected;
  };
  const Case cases[] = {
      {24, 2, 1}, {25, 2, 2}, {49, 2, 2}, {50, 2, 3}, {99, 2, 3},  // the configured 25 and 50
      {99, 1, 2}, {30, 1, 2}, {10, 1, 1},                          // TeamLimit 1 caps at 2
      {99, 0, 1}, {1, 0, 1},                                       // TeamLimit 0 at 1
  };
  for (const Case& c : cases)
    EXPECT_EQ(TroopLevel(c.level, 25, 50, c.teamLimit), c.expected) << c.level << " limit " << c.teamLimit;
  EXPECT_EQ(TroopLevel(40, 0, 50, 99), 41);  // a zero divisor counts as 1
}

}  // namespace
