// The map's side of the scripts on a fresh battle: the trigger-scan gate, a drama taking the map
// over and handing it back (the first turn), and a map in tear-down that must not start turns,
// save or scan.
#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "tests/battle/TurnFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

class TurnScriptTest : public TurnFixture {
 protected:
  // The opening story hands the map back; the first turn goes to the player, or to the friends
  // or the enemy when the story left the player no unit.
  void ExpectFirstTurn(bool players, bool friends, int side) {
    Build(TurnBattle({Computer(5, 7, 10)},
                     friends ? std::vector<Placement>{Computer(9, 6, 13)} : std::vector<Placement>{}, players));
    ASSERT_GE(FramesUntil([&] { return !hud.banners.empty(); }), 0);
    EXPECT_EQ(map->touchLocks, 0);
    EXPECT_EQ(map->playerTurn, side);
    EXPECT_EQ(map->turns, 1);
    ASSERT_EQ(hud.banners.size(), 1u);
    EXPECT_EQ(hud.banners[0].owner, side);
    EXPECT_EQ(hud.banners[0].turns, 1);
    EXPECT_TRUE(saver.savedAtTurns.empty());
  }
};

TEST_F(TurnScriptTest, AScanStartsOnlyAfterTheOpeningDramaAndNeverTwiceAtOnce) {
  Build(TurnBattle({}));
  // Built, its opening story not yet played.
  EXPECT_FALSE(map->TestCondition(TestType::UnitEnd, 2));
  EXPECT_FALSE(map->isLogicalTesting);
  EXPECT_TRUE(host.scans.empty());

  host.storyState = kDMCStateEnd;
  host.startsDrama = true;
  EXPECT_TRUE(map->TestCondition(TestType::UnitEnd, 2));
  EXPECT_TRUE(map->isLogicalTesting);
  ASSERT_EQ(host.scans.size(), 1u);
  EXPECT_EQ(host.scans[0].type, TestType::UnitEnd);
  EXPECT_EQ(host.scans[0].checkIndex, 2);

  EXPECT_FALSE(map->TestCondition(TestType::BeginTurn, 0));
  EXPECT_EQ(host.scans.size(), 1u);

  // A scan that finds no trigger clears the flag itself.
  map->isLogicalTesting = false;
  host.startsDrama = false;
  EXPECT_FALSE(map->TestCondition(TestType::BattleLast, 0));
  EXPECT_FALSE(map->isLogicalTesting);
}

TEST_F(TurnScriptTest, ADramaStillsTheUnitsLocksTouchAndHidesAnOpenHudsMenus) {
  Build(TurnBattle({}));
  map->DramaBegin();
  EXPECT_EQ(map->touchLocks, 1);
  EXPECT_TRUE(OverlayShown());
  EXPECT_EQ(hud.menusHidden, 0);

  hud.open = true;
  map->DramaBegin();
  EXPECT_EQ(map->touchLocks, 2);
  EXPECT_EQ(hud.menusHidden, 1);
}

TEST_F(TurnScriptTest, TheFirstTurnIsThePlayers) { ExpectFirstTurn(true, true, OwnerPlayer); }
TEST_F(TurnScriptTest, WithoutPlayerUnitsTheFirstTurnIsTheFriends) { ExpectFirstTurn(false, true, OwnerFriend); }
TEST_F(TurnScriptTest, WithoutPlayersOrFriendsTheFirstTurnIsTheEnemys) { ExpectFirstTurn(false, false, OwnerEnemy); }

TEST_F(TurnScriptTest, ALaterDramaOrOneDuringTheOpeningStartsNoTurn) {
  Build(TurnBattle({}));
  map->DramaOver();  // the opening story has not ended
  EXPECT_EQ(map->turns, 0);
  EXPECT_TRUE(hud.banners.empty());

  PlayToFirstTurn();
  hud.open = true;
  int menusShown = hud.menusShown;
  map->DramaBegin();
  map->DramaOver();
  EXPECT_EQ(map->turns, 1);
  EXPECT_EQ(hud.banners.size(), 1u);
  EXPECT_EQ(hud.menusShown, menusShown + 1);  // the player's turn: the menus come back
  EXPECT_EQ(map->touchLocks, 0);
}

TEST_F(TurnScriptTest, StartGuidingWithoutAPlayerUnitEndsTheGuideWithoutCentring) {
  Build(TurnBattle({Computer(5, 7, 10)}, {}, false));
  map->isStartGuiding = true;
  engine::LogCapture log;
  ASSERT_GE(FramesUntil([&] { return !hud.banners.empty(); }), 0);
  EXPECT_FALSE(map->isStartGuiding);
  EXPECT_TRUE(log.Contains("setGuildingWithRect"));
  EXPECT_EQ(map->playerTurn, OwnerEnemy);
}

TEST_F(TurnScriptTest, AClosingMapStartsNoTurnWritesNoAutosaveAndScansNothing) {
  Build(TurnBattle({Computer(5, 7, 10)}));
  PlayToFirstTurn();
  hud.bannerBeginsTurn = false;
  size_t scans = host.scans.size();
  int checks = hud.turnOverChecks;
  map->isClosing = true;
  engine::LogCapture log;

  map->playerTurn = OwnerEnemy;
  map->TurnOver();  // would pass to the player and autosave
  EXPECT_EQ(map->playerTurn, OwnerEnemy);
  EXPECT_EQ(hud.banners.size(), 1u);
  EXPECT_TRUE(saver.savedAtTurns.empty());

  map->actionQueue->Clear();
  map->BeginTurn();  // would list the enemy to act behind the second overlay
  EXPECT_TRUE(map->actionQueue->actions.empty());
  EXPECT_TRUE(map->actingUnits.empty());
  EXPECT_FALSE(ComputerTurnOverlayShown());

  // The driver would end a player's turn without units.
  map->playerTurn = OwnerPlayer;
  while (!map->playerUnits.empty()) map->RemoveUnit(map->playerUnits.front());
  RunFrames(3);
  EXPECT_EQ(map->playerTurn, OwnerPlayer);

  EXPECT_FALSE(map->TestCondition(TestType::UnitEnd, 0));
  map->turns = 0;
  map->DramaOver();
  map->FreeAllGameTouch();
  EXPECT_EQ(host.scans.size(), scans);
  EXPECT_EQ(hud.banners.size(), 1u);
  EXPECT_EQ(hud.turnOverChecks, checks);
  EXPECT_FALSE(log.Contains("TurnOver"));
}

TEST_F(TurnScriptTest, ABannerThatEndsAfterTheTearDownBeganBeginsNoTurn) {
  Build(TurnBattle({}));
  PlayToFirstTurn();
  map->TurnOver();
  RunSeconds(0.5f);
  map->isClosing = true;
  size_t scans = host.scans.size();
  engine::LogCapture log;
  RunSeconds(4);
  EXPECT_FALSE(log.Contains("Lock Touch"));
  EXPECT_EQ(host.scans.size(), scans);
  EXPECT_EQ(map->playerTurn, OwnerEnemy);
}

TEST_F(TurnScriptTest, ABannerOfAClosedBattleBeginsNothing) {
  Build(TurnBattle({}));
  PlayToFirstTurn();
  map->TurnOver();
  RunSeconds(0.5f);
  size_t scans = host.scans.size();
  GameScene::Instance()->Close();
  map = nullptr;
  engine::LogCapture log;
  RunSeconds(4);
  EXPECT_FALSE(log.Contains("Lock Touch"));
  EXPECT_EQ(host.scans.size(), scans);
}

}  // namespace

#endif
