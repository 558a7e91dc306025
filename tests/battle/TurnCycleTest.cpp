// The side cycle: who plays next, the turn counter, the banner and the battle autosave, and a whole
// round through the default banner's timing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "tests/battle/TurnFixture.h"

namespace {

class TurnCycleTest : public TurnFixture {
 protected:
  std::vector<int> SidesAfter(int turnOvers) {
    std::vector<int> sides{map->playerTurn};
    for (int i = 0; i < turnOvers; ++i) {
      map->TurnOver();
      sides.push_back(map->playerTurn);
    }
    return sides;
  }
};

TEST_F(TurnCycleTest, SidesFollowEachOtherWithTheFriendlySideOnlyWhileItHasUnits) {
  hud.bannerBeginsTurn = false;
  AddUnit(OwnerPlayer, 1, 1);
  AddUnit(OwnerEnemy, 5, 5);
  map->turns = 1;
  EXPECT_EQ(SidesAfter(3), (std::vector<int>{OwnerPlayer, OwnerEnemy, OwnerPlayer, OwnerEnemy}));

  Unit* ally = AddUnit(OwnerFriend, 3, 3);
  EXPECT_EQ(SidesAfter(4), (std::vector<int>{OwnerEnemy, OwnerPlayer, OwnerFriend, OwnerEnemy, OwnerPlayer}));

  // The last ally falls during the player's turn: the enemy plays next.
  std::erase(map->friendUnits, ally);
  EXPECT_EQ(SidesAfter(1), (std::vector<int>{OwnerPlayer, OwnerEnemy}));
}

TEST_F(TurnCycleTest, TheBannerShowsTheNewSideAndThePlayersTurnNumber) {
  hud.bannerBeginsTurn = false;
  AddUnit(OwnerFriend, 3, 3);
  map->turns = 1;
  map->isUpDate = true;
  engine::LogCapture log;
  map->TurnOver();
  EXPECT_TRUE(log.Contains("OwnerPlayer TurnOver"));
  EXPECT_FALSE(map->isUpDate);
  map->TurnOver();
  EXPECT_TRUE(log.Contains("OwnerFriend TurnOver"));
  map->TurnOver();
  EXPECT_TRUE(log.Contains("OwnerEnemy TurnOver"));
  ASSERT_EQ(hud.banners.size(), 3u);
  EXPECT_EQ(hud.banners[0].owner, OwnerFriend);
  EXPECT_EQ(hud.banners[0].turns, 1);
  EXPECT_EQ(hud.banners[1].owner, OwnerEnemy);
  EXPECT_EQ(hud.banners[2].owner, OwnerPlayer);
  EXPECT_EQ(hud.banners[2].turns, 2);
  EXPECT_EQ(hud.banners[2].maxTurns, 20);
  EXPECT_EQ(map->turns, 2);
}

TEST_F(TurnCycleTest, TheBattleIsAutosavedAtPlayerTurnsTwoToNineteenOfTwenty) {
  hud.bannerBeginsTurn = false;
  AddUnit(OwnerPlayer, 1, 1);
  map->turns = 1;
  while (map->turns < 22) map->TurnOver();
  std::vector<int> expected;
  for (int turn = 2; turn <= 19; ++turn) expected.push_back(turn);
  EXPECT_EQ(saver.savedAtTurns, expected);
}

TEST_F(TurnCycleTest, AComputerSideWithoutUnitsPlaysItsWaitAndHandsTheTurnBack) {
  AddUnit(OwnerPlayer, 1, 1);
  map->turns = 1;
  map->TurnOver();
  ASSERT_EQ(map->playerTurn, OwnerEnemy);

  // The banner stands 2 s and fades 0.5 s before the enemy's turn starts.
  double bannerAt = engine::GetTime().time;
  ASSERT_GE(FramesUntil([&] { return !map->actionQueue->actions.empty(); }), 0);
  EXPECT_NEAR(engine::GetTime().time - bannerAt, 2.5, 0.05);
  EXPECT_TRUE(ComputerTurnOverlayShown());

  ASSERT_GE(FramesUntil([&] { return map->playerTurn == OwnerPlayer; }), 0);
  EXPECT_EQ(host.ScansOf(TestType::BeginTurn), 0);  // nobody on the enemy side to scan for
  ASSERT_EQ(hud.banners.size(), 2u);
  EXPECT_EQ(hud.banners[1].owner, OwnerPlayer);
  EXPECT_EQ(hud.banners[1].turns, 2);
  EXPECT_EQ(saver.savedAtTurns, (std::vector<int>{2}));
  EXPECT_GE(hud.infoMenusHidden, 1);

  // The player's turn starts after its banner and runs its scan; the driver then stays on.
  ASSERT_GE(FramesUntil([&] { return map->isUpDate; }), 0);
  EXPECT_EQ(host.ScansOf(TestType::BeginTurn), 1);
  EXPECT_FALSE(ComputerTurnOverlayShown());
  EXPECT_FALSE(OverlayShown());
  Frames(300);
  EXPECT_EQ(map->playerTurn, OwnerPlayer);
  EXPECT_EQ(hud.banners.size(), 2u);
}

}  // namespace
