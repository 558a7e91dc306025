// The map's side of the scripts: the trigger-scan gate, a drama taking the map over and handing it
// back (the first turn), and a map in tear-down that must not start turns, save or scan.
#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "tests/battle/TurnFixture.h"

namespace {

class TurnScriptTest : public TurnFixture {
 protected:
  void SetUp() override {
    TurnFixture::SetUp();
    hud.bannerBeginsTurn = false;
  }
  void ExpectFirstTurn(bool players, bool friends, int side);
};

TEST_F(TurnScriptTest, AScanStartsOnlyAfterTheOpeningDramaAndNeverTwiceAtOnce) {
  host.storyState = kDMCStateExcute;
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

TEST_F(TurnScriptTest, ADramaStillsTheUnitsLocksTouchAndHidesTheMenus) {
  map->DramaBegin();
  EXPECT_EQ(map->touchLocks, 1);
  EXPECT_TRUE(OverlayShown());
  EXPECT_EQ(hud.menusHidden, 1);

  hud.open = false;
  map->DramaBegin();
  EXPECT_EQ(map->touchLocks, 2);
  EXPECT_EQ(hud.menusHidden, 1);
}

// The opening drama takes the map over and hands it back: the first turn goes to the player, or
// to the friends or the enemy when the drama left the player no unit.
void TurnScriptTest::ExpectFirstTurn(bool players, bool friends, int side) {
  if (players) AddUnit(OwnerPlayer, 2, 2);
  if (friends) AddUnit(OwnerFriend, 4, 4);
  AddUnit(OwnerEnemy, 8, 8);
  map->DramaBegin();
  map->DramaOver();
  EXPECT_EQ(map->touchLocks, 0);
  EXPECT_EQ(map->playerTurn, side);
  EXPECT_EQ(map->turns, 1);
  ASSERT_EQ(hud.banners.size(), 1u);
  EXPECT_EQ(hud.banners[0].owner, side);
  EXPECT_EQ(hud.banners[0].turns, 1);
  EXPECT_TRUE(saver.savedAtTurns.empty());
  EXPECT_EQ(hud.menusShown, side == OwnerPlayer ? 1 : 0);
}

TEST_F(TurnScriptTest, TheFirstTurnIsThePlayers) { ExpectFirstTurn(true, true, OwnerPlayer); }
TEST_F(TurnScriptTest, WithoutPlayerUnitsTheFirstTurnIsTheFriends) { ExpectFirstTurn(false, true, OwnerFriend); }
TEST_F(TurnScriptTest, WithoutPlayersOrFriendsTheFirstTurnIsTheEnemys) { ExpectFirstTurn(false, false, OwnerEnemy); }

TEST_F(TurnScriptTest, ALaterDramaOrOneDuringTheOpeningStartsNoTurn) {
  AddUnit(OwnerPlayer, 2, 2);
  host.storyState = kDMCStateExcute;
  map->DramaOver();
  EXPECT_EQ(map->turns, 0);

  host.storyState = kDMCStateEnd;
  map->turns = 3;
  map->DramaOver();
  EXPECT_EQ(map->turns, 3);
  EXPECT_TRUE(hud.banners.empty());
}

TEST_F(TurnScriptTest, StartGuidingWithoutAPlayerUnitEndsTheGuideWithoutCentring) {
  AddUnit(OwnerEnemy, 8, 8);
  map->turns = 2;
  map->isStartGuiding = true;
  engine::LogCapture log;
  map->DramaOver();
  EXPECT_FALSE(map->isStartGuiding);
  EXPECT_TRUE(log.Contains("setGuildingWithRect"));
  EXPECT_GE(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(TurnScriptTest, AClosingMapStartsNoTurnWritesNoAutosaveAndScansNothing) {
  AddUnit(OwnerEnemy, 8, 8);
  map->turns = 1;
  map->isUpDate = true;
  map->isClosing = true;
  engine::LogCapture log;

  map->playerTurn = OwnerEnemy;
  map->TurnOver();  // would pass to the player and autosave
  EXPECT_EQ(map->playerTurn, OwnerEnemy);
  EXPECT_TRUE(hud.banners.empty());
  EXPECT_TRUE(saver.savedAtTurns.empty());

  map->BeginTurn();
  EXPECT_TRUE(map->actionQueue->actions.empty());
  EXPECT_TRUE(map->actingUnits.empty());

  map->playerTurn = OwnerPlayer;  // no player unit: the driver would end the turn
  Frames(3);
  EXPECT_EQ(map->playerTurn, OwnerPlayer);

  EXPECT_FALSE(map->TestCondition(TestType::UnitEnd, 0));
  map->turns = 0;
  map->DramaOver();
  map->FreeAllGameTouch();
  EXPECT_TRUE(host.scans.empty());
  EXPECT_TRUE(hud.banners.empty());
  EXPECT_EQ(hud.turnOverChecks, 0);
  EXPECT_FALSE(log.Contains("TurnOver"));
}

TEST_F(TurnScriptTest, ABannerThatEndsAfterTheTearDownBeganBeginsNoTurn) {
  hud.bannerBeginsTurn = true;
  AddUnit(OwnerPlayer, 2, 2);
  map->turns = 1;
  map->TurnOver();
  Frames(30);
  map->isClosing = true;
  Frames(200);
  EXPECT_TRUE(map->actionQueue->actions.empty());
  EXPECT_EQ(map->touchLocks, 0);
}

TEST_F(TurnScriptTest, ABannerWhoseMapIsGoneBeginsNothing) {
  hud.bannerBeginsTurn = true;
  AddUnit(OwnerPlayer, 2, 2);
  map->turns = 1;
  map->TurnOver();
  Frames(30);
  engine::Destroy(map->gameObject());
  map = nullptr;
  engine::LogCapture log;
  Frames(200);
  EXPECT_FALSE(log.Contains("Lock Touch"));
}

}  // namespace
