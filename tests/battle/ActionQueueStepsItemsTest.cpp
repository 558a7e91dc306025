// The automatic healing item after a hit and the steps that show a unit's states at its turn start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/data/Bag.h"
#include "foundation/data/DataCache.h"
#include "tests/battle/ActionQueueStepsFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

constexpr int kAutoEatAssist = 35;  // the demo's assist item with the automatic healing effect

// The bag is a single instance shared by the tests, so it is emptied before each one; stock left
// by another test would change which items are eaten.
class HealingItemTest : public ActionQueueStepsTest {
 protected:
  void SetUp() override {
    ActionQueueStepsTest::SetUp();
    bean = DataCache::GetInstance().SundryWithNum(0);
    ASSERT_NE(bean, nullptr);
    EmptyBag();
  }
  void EmptyBag() {
    // Each successful use takes one away, and the loop ends when a use fails.
    while (Bag::GetInstance().UseSundry(bean->num)) {
    }
  }
  // A failed assertion here leaves only this helper, not the test that called it.
  void GiveAutoEat(Unit& unit) {
    unit.info->EquipAssist(std::make_shared<EquipmentUnit>(DataCache::GetInstance().AssistWithNum(kAutoEatAssist)));
    ASSERT_TRUE(unit.IsHasEquipmentWithEffect(EEAutoEatBean));
  }
  int Beans() const { return Bag::GetInstance().SundryNum(bean); }

  const EquipmentData* bean = nullptr;
};

// The hit itself is not played: the record only tells the builder what happened. A survivor
// therefore ends at 100 plus the item's value, not at 50 plus it. The maximum of 2000 leaves room
// for the heal to show in full.
TEST_F(HealingItemTest, TheItemIsEatenOnlyAfterAHitTheUnitSurvives) {
  struct Case {
    const char* what;
    int owner;
    bool autoEat;
    int chaos;
    int hpDelta;
    int beans;
    bool eaten;
  };
  // From 100 HP, a change of -50 is survived, -100 lands exactly on 0 and -200 goes below. Every
  // player row but the first breaks one condition; the computer unit eats with an empty bag.
  const Case cases[] = {
      {"a survived hit", OwnerPlayer, true, 0, -50, 1, true},
      {"a fatal hit", OwnerPlayer, true, 0, -200, 1, false},
      {"a hit to exactly 0", OwnerPlayer, true, 0, -100, 1, false},
      {"a confused unit", OwnerPlayer, true, 2, -50, 1, false},
      {"no item with the effect", OwnerPlayer, false, 0, -50, 1, false},
      {"an empty bag", OwnerPlayer, true, 0, -50, 0, false},
      {"a heal is no hit", OwnerPlayer, true, 0, 20, 1, false},
      {"a computer unit needs no stock", OwnerEnemy, true, 0, -50, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Units, bag and queue are reset for each row, as they all outlive the loop body.
    ClearUnits();
    EmptyBag();
    queue->Clear();
    Unit* unit = Place(kFootHero, 4, 4, c.owner);
    SetHp(*unit, 100, 2000);
    unit->info->charState.chaos = c.chaos;
    if (c.autoEat) GiveAutoEat(*unit);
    if (c.beans > 0) Bag::GetInstance().AddSundry(bean, c.beans);
    queue->AddAutoEatBeanStateProcessWithUnitDic(RecordOf(*unit, c.hpDelta));
    std::vector<std::string> expected;
    if (c.eaten) expected = {"AQ Self Use Sundry", "AQ State Display"};
    EXPECT_EQ(Steps(), expected);
    EXPECT_EQ(Beans(), c.beans);  // nothing leaves the bag while the steps are built
    // These rows built no steps, so there is nothing to play.
    if (!c.eaten) continue;
    ASSERT_GT(Play(), 0);
    EXPECT_EQ(unit->info->currentHP(), 100 + bean->valueEffect);
    EXPECT_EQ(Beans(), 0);
  }
}

// HP runs 20, 5, then 0 after the second blow, while the item's steps were built from the first
// hit, which the unit survives. The step must look at the HP again when it plays, and leave both
// the unit and the ten items as they are.
TEST_F(HealingItemTest, AUnitFelledAfterTheBuildIsNotRevived) {
  SetHp(*player, 20, 2000);
  GiveAutoEat(*player);
  Bag::GetInstance().AddSundry(bean, 10);
  auto firstHit = RecordOf(*player, -15);
  queue->AddStateDisplayAnimWithUnitDic(firstHit, 1);
  // Two later blows, built before any is shown, fell the unit before the item plays.
  queue->AddStateDisplayAnimWithUnitDic(RecordOf(*player, -10), 1);
  queue->AddStateDisplayAnimWithUnitDic(RecordOf(*player, -10), 1);
  queue->AddAutoEatBeanStateProcessWithUnitDic(firstHit);
  // Three state displays and the two steps of the item.
  ASSERT_EQ(Steps().size(), 5u);
  ASSERT_GT(Play(), 0);
  EXPECT_EQ(player->info->currentHP(), 0);
  EXPECT_EQ(Beans(), 10);
}

// Both builds see the one item in the bag, since building takes nothing out, so both add their two
// steps. The second use finds the bag empty when it plays: HP rises once, not twice.
TEST_F(HealingItemTest, TheSecondItemIsSkippedWhenTheBagRanDry) {
  SetHp(*player, 100, 2000);
  GiveAutoEat(*player);
  Bag::GetInstance().AddSundry(bean, 1);
  queue->AddAutoEatBeanStateProcessWithUnitDic(RecordOf(*player, -10));
  queue->AddAutoEatBeanStateProcessWithUnitDic(RecordOf(*player, -10));
  ASSERT_EQ(Steps().size(), 4u);
  ASSERT_GT(Play(), 0);
  EXPECT_EQ(player->info->currentHP(), 100 + bean->valueEffect);
  EXPECT_EQ(Beans(), 0);
}

// ---- Turn-start status ----------------------------------------------------------------------------

TEST_F(ActionQueueStepsTest, TurnStartStatusShowsEachChangeInOrder) {
  // Each changed entry of buffs adds one state change step, and a cure adds one more: the last row
  // has a cure and two entries, so three. The camera is centred once before them, but not when
  // only the last entry changed.
  struct Case {
    const char* what;
    bool recover;
    std::vector<int> buffs;
    std::vector<std::string> steps;
  };
  const Case cases[] = {
      {"nothing changed", false, {0, 0, 0, 0, 0, 0, 0}, {}},
      {"only willpower", false, {0, 0, 0, 0, 0, 0, 1}, {"AQ State Change"}},
      {"a cure and two ended buffs",
       true,
       {0, -1, 0, 1, 0, 0, 0},
       {"AQ Center Camera", "AQ State Change", "AQ State Change", "AQ State Change"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    queue->Clear();
    queue->AddStateProcPreTurnWithUnit(*player, c.recover, c.buffs);
    EXPECT_EQ(Steps(), c.steps);
    // A row without steps is not played, as the frame count is expected to be above 0.
    if (!c.steps.empty()) EXPECT_GT(Play(), 0);
  }
}

}  // namespace

#endif
