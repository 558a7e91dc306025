// The level-up tests of weapons, armours and generals, over plain numbers and over a general.
#include "battle/rules/LevelUpRules.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/data/DataCache.h"
#include "foundation/data/GameReset.h"
#include "foundation/data/InfoComponent.h"
#include "tests/fixtures/DemoContent.h"

namespace {

using namespace LevelUpRules;

// One row of the gear table: exp is what the item holds, delta what it is about to gain, and due
// the expected answer.
struct GearCase {
  const char* name;
  bool present;
  int exp;
  int delta;
  bool isMaxLevel;
  bool due;
};

class GearLevelUpTest : public testing::TestWithParam<GearCase> {};

TEST_P(GearLevelUpTest, Due) {
  const GearCase& c = GetParam();
  EXPECT_EQ(IsGearLevelUpDue(c.present, c.exp, c.delta, c.isMaxLevel), c.due);
}

// An item is due once exp + delta reaches 100: 97 + 3 is enough, 97 + 2 = 99 is not. An item at
// its cap or not carried is not due whatever the sum. The last row adds 1 to the largest int,
// where a plain int sum would overflow, and still expects true. The names become test names, so
// they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, GearLevelUpTest,
                         testing::Values(GearCase{"Reaches100", true, 97, 3, false, true},
                                         GearCase{"Short", true, 97, 2, false, false},
                                         GearCase{"AtItsCap", true, 97, 3, true, false},
                                         GearCase{"NotCarried", false, 97, 3, false, false},
                                         GearCase{"NoOverflow", true, 2147483647, 1, false, true}),
                         [](const testing::TestParamInfo<GearCase>& info) { return std::string(info.param.name); });

struct LevelCase {
  const char* name;
  int currentExp;
  int delta;
  int maxExp;
  int level;
  int levels;
};

class UnitLevelUpTest : public testing::TestWithParam<LevelCase> {};

TEST_P(UnitLevelUpTest, WholeLevelsGained) {
  const LevelCase& c = GetParam();
  // 50 is the highest level a unit can reach in these cases.
  EXPECT_EQ(UnitLevelUpsDue(c.currentExp, c.delta, c.maxExp, c.level, 50), c.levels);
}

// The result is the number of whole maxExp in currentExp + delta: 150 + 60 = 210 gives 2 levels,
// 90 + 32 = 122 gives 1. At level 50 nothing is gained, and a maxExp of 0 gives 0 rather than a
// division by zero.
INSTANTIATE_TEST_SUITE_P(Cases, UnitLevelUpTest,
                         testing::Values(LevelCase{"One", 90, 10, 100, 10, 1}, LevelCase{"Short", 90, 9, 100, 10, 0},
                                         LevelCase{"Two", 150, 60, 100, 10, 2},
                                         LevelCase{"BelowTheTop", 90, 32, 100, 49, 1},
                                         LevelCase{"AtTheTop", 90, 32, 100, 50, 0},
                                         LevelCase{"NoMaximum", 90, 32, 0, 10, 0}),
                         [](const testing::TestParamInfo<LevelCase>& info) { return std::string(info.param.name); });

TEST(LevelUpOfAGeneral, ReadsTheCarriedItemsAndTheRecord) {
  // DataCache is shared by the whole process, so the test resets it before and after to keep the
  // demo content out of other tests.
  ResetGameForTests();
  DataCache::BuildNextWith(DemoContentText);
  DataCache::GetInstance().AddBaseDatas();
  ASSERT_NE(DataCache::GetInstance().HeroWithNum(3), nullptr);
  auto info = std::make_unique<InfoComponent>(*DataCache::GetInstance().HeroWithNum(3));
  ASSERT_NE(info->armor, nullptr);
  ASSERT_NE(info->weapon, nullptr);
  // Armour at its cap is never due, so the checks below need one that can still rise.
  ASSERT_FALSE(info->armor->IsMaxLevel());
  info->armor->exp = 95;
  info->weapon->exp = 99;
  // A second strike counts its armour gain twice.
  EXPECT_FALSE(IsArmorLevelUpDue(*info, 3));
  // 95 + 3 = 98 falls short of 100, while 95 + 6 = 101 reaches it.
  EXPECT_TRUE(IsArmorLevelUpDue(*info, 2 * 3));
  EXPECT_TRUE(IsWeaponLevelUpDue(*info, 1));
  EXPECT_FALSE(IsWeaponLevelUpDue(*info, 0));
  // Without a weapon even a gain of 100 must answer false and not read through the empty pointer.
  info->weapon.reset();
  EXPECT_FALSE(IsWeaponLevelUpDue(*info, 100));
  info->currentExp = 70;
  info->level = 5;
  // 70 + 32 = 102 fills the general's own maximum once; that maximum comes from the record, not
  // from this test.
  EXPECT_EQ(UnitLevelUpsDue(*info, 32, 50), 1);
  // The general goes before the reset, so it does not outlive the data it was built from.
  info.reset();
  ResetGameForTests();
}

}  // namespace
