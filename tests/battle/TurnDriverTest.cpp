// The per-frame turn driver on a fresh battle: when it waits, one computer unit at a time, units
// that leave while acting, and when a side's turn ends.
#include <gtest/gtest.h>

#include "tests/battle/TurnFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

class TurnDriverTest : public TurnFixture {
 protected:
  // The side's acting phase, as its turn start leaves it (the driver has not taken a unit yet).
  void ComputerActing(int owner) {
    PlayToFirstTurn();
    hud.bannerBeginsTurn = false;
    BeginTurnOf(owner);
    ASSERT_GE(FramesUntil([&] { return map->isUpDate && map->actionQueue->aqState == kAQStateEnd; }), 0);
  }
  // Ends the acting unit's action as its end-of-action scan does.
  void FinishAction() {
    if (map->unitATK) map->TestCondition(TestType::UnitEnd, 0);
  }
  void Frame() { RunFrames(1); }
};

TEST_F(TurnDriverTest, UnitsActOneAtATimeInListOrder) {
  Build(TurnBattle({Computer(5, 7, 10), Computer(6, 12, 7)}));
  ComputerActing(OwnerEnemy);
  Unit* first = map->enemyUnits[0];
  Unit* second = map->enemyUnits[1];
  ASSERT_EQ(map->actingUnits, (UnitList{first, second}));
  Frame();
  EXPECT_EQ(map->actingUnits, (UnitList{second}));
  map->unitATK = first;  // still acting: the next waits
  RunFrames(5);
  EXPECT_EQ(map->actingUnits, (UnitList{second}));
  FinishAction();
  Frame();
  EXPECT_TRUE(map->actingUnits.empty());
  EXPECT_EQ(map->playerTurn, OwnerEnemy);
  FinishAction();
  Frame();
  EXPECT_EQ(map->playerTurn, OwnerPlayer);
}

TEST_F(TurnDriverTest, TheSideEndsOnlyAfterItsLastUnitHasActed) {
  Build(TurnBattle({Computer(5, 7, 10)}));
  ComputerActing(OwnerEnemy);
  size_t banners = hud.banners.size();
  Frame();  // takes the last unit
  EXPECT_TRUE(map->actingUnits.empty());
  EXPECT_EQ(map->playerTurn, OwnerEnemy);
  EXPECT_EQ(hud.banners.size(), banners);

  FinishAction();
  Frame();
  EXPECT_EQ(map->playerTurn, OwnerPlayer);
  EXPECT_EQ(hud.banners.size(), banners + 1);
  EXPECT_EQ(hud.infoMenusHidden, 1);
  EXPECT_FALSE(map->isUpDate);
}

TEST_F(TurnDriverTest, AUnitThatLeavesWhileActingIsDroppedAndTheNextActs) {
  Build(TurnBattle({Computer(5, 7, 10), Computer(6, 12, 7)}));
  ComputerActing(OwnerEnemy);
  Unit* first = map->enemyUnits[0];
  map->unitATK = first;
  map->actingUnits = {map->enemyUnits[1]};
  map->HideHiddenUnit(first);  // a script hides it while it acts
  Frame();
  EXPECT_TRUE(map->actingUnits.empty());
  EXPECT_NE(map->unitATK.Get(), first);
  EXPECT_EQ(map->playerTurn, OwnerEnemy);
}

TEST_F(TurnDriverTest, NothingMovesWhileAScanRunsOrTheQueuePlays) {
  Build(TurnBattle({Computer(5, 7, 10)}, {Computer(9, 6, 13)}));
  ComputerActing(OwnerFriend);
  map->isLogicalTesting = true;
  RunFrames(3);
  EXPECT_EQ(map->actingUnits.size(), 1u);

  map->isLogicalTesting = false;
  map->actionQueue->AddWaitTime(0.5f);
  map->actionQueue->Excute();
  RunFrames(3);
  EXPECT_EQ(map->actingUnits.size(), 1u);
  EXPECT_GE(FramesUntil([&] { return map->actingUnits.empty(); }), 20);
}

TEST_F(TurnDriverTest, ThePlayersTurnEndsByItselfOnlyWhenNoPlayerUnitIsLeft) {
  Build(TurnBattle({Computer(5, 7, 10)}));
  PlayToFirstTurn();
  hud.bannerBeginsTurn = false;
  RunFrames(5);
  EXPECT_EQ(map->playerTurn, OwnerPlayer);
  EXPECT_EQ(hud.banners.size(), 1u);

  while (!map->playerUnits.empty()) map->RemoveUnit(map->playerUnits.front());
  Frame();
  EXPECT_EQ(map->playerTurn, OwnerEnemy);
  EXPECT_EQ(hud.infoMenusHidden, 1);
  EXPECT_FALSE(map->isUpDate);
}

}  // namespace

#endif
