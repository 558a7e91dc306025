// Applying a battle record to a general: HP and MP within their bounds, states in order,
// experience (restarted at the top level), weapon and armour experience, and the weak flag.
#include "battle/rules/ApplyUnitAction.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/data/DataCache.h"
#include "foundation/data/GameReset.h"
#include "foundation/data/InfoComponent.h"
#include "tests/fixtures/DemoContent.h"

namespace {

// Applies hand-made battle records to one general and checks what changes on it and what the call
// reports back. The fixture rebuilds the game data from the demo content and sets every value the
// tests rely on, so results do not depend on the hero's own numbers. The value and weak-flag tests
// run over tables of cases; the others fill a record with just the fields they need.
constexpr int kMaxLevel = 50;

// A demo general at level 10 with 60 of 100 HP and 20 of 40 MP; it carries a weapon and an armour.
class ApplyUnitActionTest : public testing::Test {
 protected:
  void SetUp() override {
    // Clears data that an earlier test may have left before the cache is built again.
    ResetGameForTests();
    DataCache::BuildNextWith(DemoContentText);
    DataCache::GetInstance().AddBaseDatas();
    ASSERT_NE(DataCache::GetInstance().HeroWithNum(3), nullptr);
    info = std::make_unique<InfoComponent>(*DataCache::GetInstance().HeroWithNum(3));
    info->level = 10;
    info->maxHP = 100;
    info->SetCurrentHP(60);
    info->maxMP = 40;
    info->currentMP = 20;
    info->currentExp = 50;
    info->charState = CharState{};
    ASSERT_NE(info->weapon, nullptr);
    ASSERT_NE(info->armor, nullptr);
    info->weapon->exp = 10;
    info->armor->exp = 20;
  }
  void TearDown() override {
    // The general is released before the game data it was built from is reset.
    info.reset();
    ResetGameForTests();
  }

  std::unique_ptr<InfoComponent> info;
};

// The deltas go into the record; hp and mp are the values expected afterwards, starting from 60
// and 20.
struct PointsCase {
  const char* name;
  int hpDelta;
  int mpDelta;
  int hp;
  int mp;
  bool fell;
};

class ApplyPointsTest : public ApplyUnitActionTest, public testing::WithParamInterface<PointsCase> {};

TEST_P(ApplyPointsTest, ClampedToZeroAndTheMaximum) {
  const PointsCase& c = GetParam();
  UnitAction record;
  record.hpDelta = c.hpDelta;
  record.mpDelta = c.mpDelta;
  const AppliedAction applied = ApplyUnitAction(record, *info, kMaxLevel);
  EXPECT_EQ(info->currentHP(), c.hp);
  EXPECT_EQ(info->currentMP, c.mp);
  // The reported change is what really happened, not what was asked for: a loss of 70 from 60 HP
  // reports -60, and a heal of 70 reports 40.
  EXPECT_EQ(applied.hpChange, c.hp - 60);
  EXPECT_EQ(applied.mpChange, c.mp - 20);
  EXPECT_EQ(applied.fell, c.fell);
}

// The huge cases sit at the limits of int, where adding the delta to 60 in plain int would
// overflow before any clamping. The lowest int is written as a subtraction because 2147483648 does
// not fit in an int literal.
INSTANTIATE_TEST_SUITE_P(Cases, ApplyPointsTest,
                         testing::Values(PointsCase{"Loss", -12, -5, 48, 15, false},
                                         PointsCase{"Overkill", -70, -30, 0, 0, true},
                                         PointsCase{"ExactKill", -60, 0, 0, 20, true},
                                         PointsCase{"HealCapped", 70, 30, 100, 40, false},
                                         PointsCase{"HugeHeal", 2147483647, 2147483647, 100, 40, false},
                                         PointsCase{"HugeLoss", -2147483647 - 1, -2147483647 - 1, 0, 0, true}),
                         [](const testing::TestParamInfo<PointsCase>& info) { return std::string(info.param.name); });

// Falling means going from above 0 HP to 0, so a further hit on a general at 0 reports nothing
// new.
TEST_F(ApplyUnitActionTest, AGeneralAlreadyDownDoesNotFallAgain) {
  info->SetCurrentHP(0);
  UnitAction record;
  record.hpDelta = -10;
  EXPECT_FALSE(ApplyUnitAction(record, *info, kMaxLevel).fell);
  EXPECT_EQ(info->currentHP(), 0);
}

// Recover clears what is there when its turn comes. In the first list it removes the poison but
// not the chaos that follows; in the second it removes that chaos, and the poison added after it
// stays at 2.
TEST_F(ApplyUnitActionTest, StatesApplyInListOrder) {
  UnitAction record;
  record.stateChange = {CharStateChangePoison, CharStateChangeRecover, CharStateChangeChaos};
  ApplyUnitAction(record, *info, kMaxLevel);
  EXPECT_EQ(info->charState.poison, 0);
  EXPECT_EQ(info->charState.chaos, 2);
  record.stateChange = {CharStateChangeRecover, CharStateChangePoison};
  ApplyUnitAction(record, *info, kMaxLevel);
  EXPECT_EQ(info->charState.poison, 2);
  EXPECT_EQ(info->charState.chaos, 0);
}

TEST_F(ApplyUnitActionTest, ExperienceOfGeneralWeaponAndArmourGrowsWithoutALevel) {
  UnitAction record;
  record.expDelta = 80;
  record.weaponExpDelta = 3;
  record.armorExpDelta = 4;
  ApplyUnitAction(record, *info, kMaxLevel);
  EXPECT_EQ(info->currentExp, 130);  // the level-up step raises the level, not this
  EXPECT_EQ(info->level, 10);
  EXPECT_EQ(info->weapon->exp, 13);
  EXPECT_EQ(info->armor->exp, 24);
}

// The 50 points already held are dropped first, so a gain of 8 leaves 8 and not 58.
TEST_F(ApplyUnitActionTest, AtTheTopLevelTheExperienceRestartsBeforeTheGain) {
  info->level = kMaxLevel;
  UnitAction record;
  record.expDelta = 8;
  ApplyUnitAction(record, *info, kMaxLevel);
  EXPECT_EQ(info->currentExp, 8);
}

// With both slots null, the item gains are skipped while the general's own gain still counts, from
// 50 to 51.
TEST_F(ApplyUnitActionTest, EmptySlotsTakeNoItemExperience) {
  info->weapon.reset();
  info->armor.reset();
  UnitAction record;
  record.weaponExpDelta = 3;
  record.armorExpDelta = 4;
  record.expDelta = 1;
  ApplyUnitAction(record, *info, kMaxLevel);
  EXPECT_EQ(info->currentExp, 51);
}

struct WeakCase {
  const char* name;
  int maxHP;
  int hpAfter;
  bool weak;
};

class ApplyWeakTest : public ApplyUnitActionTest, public testing::WithParamInterface<WeakCase> {};

TEST_P(ApplyWeakTest, WeakAtAFifthOrLess) {
  const WeakCase& c = GetParam();
  info->maxHP = c.maxHP;
  info->SetCurrentHP(c.maxHP > 0 ? c.maxHP : 0);
  // The flag starts at the opposite of the expected value, so the check passes only if the call
  // really writes it, in both directions.
  info->charState.isWeak = !c.weak;
  UnitAction record;
  // The delta is worked out from full HP: to end at 20 of 100 it is -80. A ratio of 20/100 counts
  // as weak, while 21/100 does not.
  record.hpDelta = c.hpAfter - info->currentHP();
  ApplyUnitAction(record, *info, kMaxLevel);
  EXPECT_EQ(info->charState.isWeak, c.weak);
}

INSTANTIATE_TEST_SUITE_P(Cases, ApplyWeakTest,
                         testing::Values(WeakCase{"AtAFifth", 100, 20, true}, WeakCase{"AboveAFifth", 100, 21, false},
                                         WeakCase{"Healed", 100, 100, false}, WeakCase{"Fallen", 100, 0, true},
                                         // No maximum: the ratio counts as 0.
                                         WeakCase{"NoMaximum", 0, 0, true}),
                         [](const testing::TestParamInfo<WeakCase>& info) { return std::string(info.param.name); });

}  // namespace
