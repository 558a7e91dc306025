// The side cycle on a fresh battle: the first turn after the opening story, who plays next, the
// turn counter, the banner and the battle autosave, and a round through the default banner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "tests/battle/TurnFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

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

TEST_F(TurnCycleTest, TheOpeningStorysEndBringsThePlayersFirstTurnWithoutAnAutosave) {
  Build(TurnBattle({Computer(5, 7, 10)}));
  PlayToFirstTurn();
  ASSERT_EQ(hud.banners.size(), 1u);
  EXPECT_EQ(hud.banners[0].owner, OwnerPlayer);
  EXPECT_EQ(hud.banners[0].turns, 1);
  EXPECT_EQ(hud.banners[0].maxTurns, 20);
  EXPECT_EQ(map->turns, 1);
  EXPECT_TRUE(saver.savedAtTurns.empty());
  EXPECT_EQ(host.ScansOf(TestType::BeginTurn), 1);
  EXPECT_EQ(map->touchLocks, 0);
  EXPECT_FALSE(OverlayShown());
  EXPECT_FALSE(ComputerTurnOverlayShown());
}

TEST_F(TurnCycleTest, SidesFollowEachOtherWithTheFriendlySideOnlyWhileItHasUnits) {
  Build(TurnBattle({Computer(5, 7, 10)}, {Computer(9, 6, 13)}));
  PlayToFirstTurn();
  hud.bannerBeginsTurn = false;
  EXPECT_EQ(SidesAfter(3), (std::vector<int>{OwnerPlayer, OwnerFriend, OwnerEnemy, OwnerPlayer}));

  // The last ally leaves during the player's turn: the enemy plays next, and so on.
  map->HideHiddenUnit(map->friendUnits.front());
  EXPECT_EQ(SidesAfter(3), (std::vector<int>{OwnerPlayer, OwnerEnemy, OwnerPlayer, OwnerEnemy}));
}

TEST_F(TurnCycleTest, TheBannerShowsTheNewSideAndThePlayersTurnNumber) {
  Build(TurnBattle({Computer(5, 7, 10)}, {Computer(9, 6, 13)}));
  PlayToFirstTurn();
  hud.bannerBeginsTurn = false;
  hud.banners.clear();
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
  EXPECT_EQ(map->turns, 2);
}

TEST_F(TurnCycleTest, TheBattleIsAutosavedAtPlayerTurnsTwoToNineteenOfTwenty) {
  Build(TurnBattle({Computer(5, 7, 10)}));
  PlayToFirstTurn();
  hud.bannerBeginsTurn = false;
  while (map->turns < 22) map->TurnOver();
  std::vector<int> expected;
  for (int turn = 2; turn <= 19; ++turn) expected.push_back(turn);
  EXPECT_EQ(saver.savedAtTurns, expected);
}

TEST_F(TurnCycleTest, AComputerSideWithoutUnitsPlaysItsWaitAndHandsTheTurnBack) {
  Build(TurnBattle({}));
  PlayToFirstTurn();
  map->TurnOver();
  ASSERT_EQ(map->playerTurn, OwnerEnemy);

  // The banner stands 2 s and fades 0.5 s before the enemy's turn starts.
  double bannerAt = engine::GetTime().time;
  ASSERT_GE(FramesUntil([&] { return ComputerTurnOverlayShown(); }), 0);
  EXPECT_NEAR(engine::GetTime().time - bannerAt, 2.5, 0.05);

  ASSERT_GE(FramesUntil([&] { return map->playerTurn == OwnerPlayer; }), 0);
  EXPECT_EQ(host.ScansOf(TestType::BeginTurn), 1);  // the first turn's; nobody on the enemy side to scan for
  ASSERT_EQ(hud.banners.size(), 3u);
  EXPECT_EQ(hud.banners[2].owner, OwnerPlayer);
  EXPECT_EQ(hud.banners[2].turns, 2);
  EXPECT_EQ(saver.savedAtTurns, (std::vector<int>{2}));
  EXPECT_GE(hud.infoMenusHidden, 1);

  // The player's second turn starts after its banner and runs its scan; the driver then stays on.
  ASSERT_GE(FramesUntil([&] { return map->isUpDate; }), 0);
  EXPECT_EQ(host.ScansOf(TestType::BeginTurn), 2);
  EXPECT_FALSE(ComputerTurnOverlayShown());
  EXPECT_FALSE(OverlayShown());
  RunSeconds(5);
  EXPECT_EQ(map->playerTurn, OwnerPlayer);
  EXPECT_EQ(hud.banners.size(), 3u);
}

}  // namespace

#endif
