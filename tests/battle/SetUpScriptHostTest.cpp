// The default script host of a battle without the drama engine: the opening story's top-level set-up
// records, and trigger scans that end at once.
#include <gtest/gtest.h>

#include "battle/BattleScriptHost.h"
#include "engine/Log.h"
#include "tests/battle/SetUpScripts.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

class SetUpScriptHostTest : public ScriptedBattleTest {
 protected:
  BattleScriptHost& Host() { return BattleScriptHost::Current(); }
};

TEST_F(SetUpScriptHostTest, OnlyTopLevelRecordsOfTheStoryRun) {
  ScriptBuilder script = FirstBattle();
  UseScript(kScript, script);
  // A unit set-up nested in another record belongs to the drama engine's steps, not the opening.
  engine::Json nested = {{"InstructType", 48}};
  nested["UnitDataDic"] = PlacementDic({{.unitNum = 11, .x = 9, .y = 9}});
  engine::Json outer = {{"InstructType", 5}};
  outer["SubDrama1"] = engine::Json::array({nested});
  engine::Json text = *engine::ParseJson(script.Text());
  text["Story"][0]["Dramas"].push_back(outer);
  texts["Data/Dramas/SDrama" + std::to_string(kScript)] = engine::Dump(text);
  NewGame(kScript, {1});
  Data().unitsExit = {4, 5};
  ASSERT_TRUE(BuildBattle());
  EXPECT_TRUE(Data().unitsExit.empty());
  EXPECT_EQ(Host().DmcStoryState(), kDMCStateWait);
  RunSeconds(1.1f);
  EXPECT_EQ(Map()->UnitByID(11), nullptr);
  EXPECT_EQ(HeroNums(Map()->enemyUnits), (std::vector<int>{5, 6, 7}));
  EXPECT_EQ(Host().DmcStoryState(), kDMCStateEnd);
}

TEST_F(SetUpScriptHostTest, AStoppedOpeningHasEnded) {
  UseScript(kScript, FirstBattle());
  ASSERT_TRUE(StartBattle(kScript, {1}));
  Host().StopDrama();
  EXPECT_EQ(Host().DmcStoryState(), kDMCStateEnd);
  Host().ExcuteDrama();
  EXPECT_TRUE(Map()->enemyUnits.empty());
}

TEST_F(SetUpScriptHostTest, NoOpeningHasEndedWhileNoBattleStands) {
  EXPECT_EQ(Host().DmcStoryState(), kDMCStateWait);
  UseScript(kScript, FirstBattle());
  ASSERT_TRUE(StartBattle(kScript, {1}));
  RunSeconds(1.1f);
  EXPECT_EQ(Host().DmcStoryState(), kDMCStateEnd);
  GameScene::Instance()->Close();
  EXPECT_EQ(Host().DmcStoryState(), kDMCStateWait);
}

TEST_F(SetUpScriptHostTest, AScanEndsAtOnceAndFinishesTheActingUnit) {
  UseScript(kScript, FirstBattle());
  ASSERT_TRUE(StartBattle(kScript, {1}));
  RunSeconds(1.1f);
  GameLayer* map = Map();
  Unit* acting = map->UnitByID(5);
  map->unitATK = acting;
  map->isLogicalTesting = true;
  EXPECT_FALSE(Host().BeginTestCondition(TestType::UnitEnd, 0));
  EXPECT_FALSE(map->isLogicalTesting);
  EXPECT_EQ(map->unitATK.Get(), nullptr);
  EXPECT_EQ(acting->logicalState, LogicalStateEnd);
  // Without an acting unit the scan only clears the flag.
  map->isLogicalTesting = true;
  EXPECT_FALSE(Host().BeginTestCondition(TestType::BeginTurn, 0));
  EXPECT_FALSE(map->isLogicalTesting);
}

TEST_F(SetUpScriptHostTest, AClosingMapIsNotScanned) {
  UseScript(kScript, FirstBattle());
  ASSERT_TRUE(StartBattle(kScript, {1}));
  RunSeconds(1.1f);
  GameLayer* map = Map();
  map->isClosing = true;
  map->isLogicalTesting = true;
  map->unitATK = map->UnitByID(5);
  EXPECT_FALSE(Host().BeginTestCondition(TestType::UnitEnd, 0));
  EXPECT_TRUE(map->isLogicalTesting);
  EXPECT_NE(map->unitATK.Get(), nullptr);
}

TEST_F(SetUpScriptHostTest, AScanInAFriendlyTurnWithoutFriendsEndsThatTurn) {
  ASSERT_TRUE(StartBattle(0, {0, 1, 2}));
  RunSeconds(1.1f);
  GameLayer* map = Map();
  map->playerTurn = OwnerFriend;
  EXPECT_FALSE(Host().BeginTestCondition(TestType::UnitEnd, 0));
  EXPECT_EQ(map->playerTurn, OwnerFriend);  // a friend is left to act
  map->RemoveUnit(map->UnitByID(12));
  EXPECT_FALSE(Host().BeginTestCondition(TestType::UnitEnd, 0));
  EXPECT_EQ(map->playerTurn, OwnerEnemy);
}

TEST_F(SetUpScriptHostTest, TheOpeningsDramaOverStartsTheFirstTurn) {
  ASSERT_TRUE(StartBattle(0, {0, 1, 2}));
  RunSeconds(1.1f);
  // The drama-over step found the opening ended, so the player's first turn began.
  EXPECT_EQ(Map()->turns, 1);
  EXPECT_EQ(Map()->playerTurn, OwnerPlayer);
  EXPECT_EQ(Map()->touchLocks, 0);  // the drama-begin's lock was freed
}

}  // namespace

#endif
