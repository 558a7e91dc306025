// A fresh battle built through the program's scene: the map from the script's global record, the
// player's slots from the sortie list, the computer units of the opening story with their levels,
// and the scripts and placements that cannot be built.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/BattleScriptHost.h"
#include "battle/GameCamera.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "foundation/ui/UIMessageBox.h"
#include "tests/battle/BattleSceneFixture.h"
#include "tests/battle/SetUpScripts.h"
#include "tests/fixtures/DemoContent.h"
#include "tests/fixtures/PanelErrors.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

// Writes a battle script under one script number or uses the demo's own, builds a battle from it
// and compares the map with the script. Building alone gives the map and the player's units; the
// opening story adds the computer units about a second later, so checks on them first run the
// clock for 1.1 seconds. A test that needs other levels calls NewGame, changes the hero records
// and only then calls BuildBattle, since the sortie's levels feed the computer units' levels. The
// hero records are shared through Data(), so a change made to one is what the placement later
// sees.
class SetUpTest : public ScriptedBattleTest {
 protected:
  // The sortie heroes at the given levels, in order.
  static void SetSortieLevels(const std::vector<int>& levels) {
    auto& sortie = Data().battlePlayerUnits;
    // The count must match the list after repeats are dropped, not the numbers given to NewGame. A
    // failed assertion here leaves only this helper; the calling test runs on with the levels
    // unchanged.
    ASSERT_EQ(sortie.size(), levels.size());
    for (size_t i = 0; i < levels.size(); ++i) sortie[i]->LevelUpToLevel(levels[i]);
  }
  // A refused battle: false, nothing of it left, logged and told; nothing starts a second later.
  void ExpectRefused(const ScriptBuilder& script) {
    UseScript(kScript, script);
    // The capture has to stand before StartBattle, because the refusal is logged during the build.
    engine::LogCapture log;
    EXPECT_FALSE(StartBattle(kScript, {1}));
    EXPECT_EQ(Map(), nullptr);
    EXPECT_EQ(GameScene::Instance()->gameDramaLayer, nullptr);
    EXPECT_EQ(GameScene::Instance()->transform().childCount(), 0);
    EXPECT_TRUE(log.Contains("cannot be built")) << log.All();
    RunFrames(2);
    // Comparing the whole list means exactly one box may be in use: a second message, or the same
    // one shown twice, fails too.
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{Data().LanguageText(4910)});
    // 1.5 seconds is well past the one-second start delay, so a start left pending by the refused
    // battle would show here.
    RunSeconds(1.5f);
    EXPECT_EQ(Map(), nullptr);
    // A battle that builds still does after a refused one.
    UseScript(kScript, FirstBattle());
    // The good script replaces the bad one under the same number, so this also shows that neither
    // the refusal nor the earlier script text sticks.
    EXPECT_TRUE(StartBattle(kScript, {1}));
  }
  static std::vector<std::string> ShownMessages() {
    std::vector<std::string> texts;
    // Boxes that exist but are not in use are passed over, and one without a text component is
    // skipped rather than dereferenced.
    for (UIMessageBox* box : engine::CurrentScene().FindObjectsOfType<UIMessageBox>())
      if (box->IsInUse() && box->info) texts.push_back(box->info->text);
    return texts;
  }
};

TEST_F(SetUpTest, FreshBattleBuildsTheMapAndThePlayersSlots) {
  engine::LogCapture log;
  // No UseScript call comes first, so script 0 is the demo's own and the values below are those of
  // its records.
  ASSERT_TRUE(StartBattle(0, {0, 1, 2}));
  GameLayer* map = Map();
  ASSERT_NE(map, nullptr);

  EXPECT_EQ(engine::MainCamera()->orthographicSize, 350);
  ASSERT_NE(map->cam, nullptr);
  EXPECT_TRUE(map->cam->enabled());
  EXPECT_EQ(Data().placeName, "柳溪营");
  EXPECT_TRUE(log.Contains("Create Map OK")) << log.All();
  EXPECT_EQ(map->maxTurns, 20);
  // No turn is counted yet: the first one begins only after the opening has ended, and the clock
  // has not run.
  EXPECT_EQ(map->turns, 0);
  EXPECT_EQ(map->mapIndex, 1);
  ASSERT_NE(map->weather, nullptr);
  EXPECT_EQ(map->weather->weatherTag, 0);

  // Map 1 is 20 × 15 tiles of 48 pixels; each tile's type is its cell's.
  ASSERT_EQ(map->grid.width, 20);
  ASSERT_EQ(map->grid.height, 15);
  ASSERT_EQ(map->grid.tiles.size(), 300u);
  // Tiles lie row by row, so column 3 of row 2 is index 2 * 20 + 3 = 43. An assertion stops at the
  // first wrong tile instead of reporting up to 300.
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 20; ++x) ASSERT_EQ(map->grid.tiles[y * 20 + x].tileType, map->tileMap->GetTileID(x, y));
  // Taps reach the whole map.
  ASSERT_NE(map->background, nullptr);
  auto* collider = map->background->gameObject()->GetComponent<engine::BoxCollider2D>();
  ASSERT_NE(collider, nullptr);
  engine::Rect bounds = collider->Bounds();
  EXPECT_FLOAT_EQ(bounds.x, 0);
  EXPECT_FLOAT_EQ(bounds.y, 0);
  // 20 tiles * 48 pixels = 960 and 15 * 48 = 720, with the corner at the origin.
  EXPECT_FLOAT_EQ(bounds.width, 960);
  EXPECT_FLOAT_EQ(bounds.height, 720);
  EXPECT_EQ(map->background->gameObject()->layer(), engine::NameToLayer("Game"));

  // Three chosen generals fill the first three slots; the fourth stays empty.
  EXPECT_EQ(HeroNums(map->playerUnits), (std::vector<int>{0, 1, 2}));
  Unit* lead = map->playerUnits[0];
  EXPECT_EQ(lead->gameObject()->name(), "unit - " + Data().LanguageText(Data().UnitInfoWithNum(0)->hero.name));
  EXPECT_EQ(lead->gameObject()->parent(), map->gameObject());
  EXPECT_TRUE(map->enemyUnits.empty());  // the opening story places them when the battle starts
  ASSERT_NE(map->actionQueue, nullptr);
  EXPECT_EQ(map->actionQueue->gameObject()->name(), "actionQueue");
  EXPECT_EQ(map->actionQueue->gameObject()->parent(), map->gameObject());
  EXPECT_NE(map->markAnimation, nullptr);
  ASSERT_NE(map->cursor, nullptr);
  EXPECT_EQ(map->cursor->gameObject()->name(), "cursor");
  EXPECT_EQ(map->battleObjectTs->gameObject()->name(), "battleObject");
  // The weather effects hang on the main camera, not on the map, unlike the units and the action
  // queue.
  for (engine::GameObject* effect : {map->rainHeavy, map->rainLight, map->snowLight}) {
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->parent(), engine::MainCamera()->gameObject());
  }
  EXPECT_EQ(map->rainHeavy->name(), "rain_heavy");
  EXPECT_EQ(GameScene::Instance()->gameDramaLayerObject->name(), "gameDramaLayer");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.All();
}

TEST_F(SetUpTest, EveryDemoBattleBuildsAndPlacesItsOpening) {
  struct Case {
    int script, mapIndex, weatherTag, maxTurns, level;
    std::vector<int> players, enemies, hidden, friends;
  };
  // The columns follow the struct: the second row is script 1 on map 2 with weather tag 2, 25
  // turns and a battle level of 1, then the hero numbers by list, in placement order.
  const Case cases[] = {
      {0, 1, 0, 20, 0, {0, 1, 2}, {14, 20, 19}, {24}, {12}},
      {1, 2, 2, 25, 1, {0, 1, 2}, {15, 21, 22, 23, 17}, {}, {12}},
      {2, 3, 4, 30, 2, {0, 1, 2}, {15, 23, 21, 18, 25, 13}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    // A fresh capture for each battle keeps one script's errors from being counted against the
    // next.
    engine::LogCapture log;
    // From the second pass on, this also replaces a battle that is still standing.
    ASSERT_TRUE(StartBattle(c.script, {0, 1, 2}));
    RunSeconds(1.1f);
    GameLayer* map = Map();
    EXPECT_EQ(map->mapIndex, c.mapIndex);
    EXPECT_EQ(map->weather->weatherTag, c.weatherTag);
    EXPECT_EQ(map->maxTurns, c.maxTurns);
    EXPECT_EQ(map->globalLevelAdd, c.level);
    EXPECT_EQ(map->grid.width, map->tileMap->m_Width);
    EXPECT_EQ(HeroNums(map->playerUnits), c.players);
    EXPECT_EQ(HeroNums(map->enemyUnits), c.enemies);
    EXPECT_EQ(HeroNums(map->hiddenUnits), c.hidden);
    EXPECT_EQ(HeroNums(map->friendUnits), c.friends);
    EXPECT_FALSE(Data().placeName.empty());
    EXPECT_TRUE(UnexpectedErrors(log).empty()) << log.All();
  }
}

TEST_F(SetUpTest, OpeningStoryPlacesTheComputerUnitsOneSecondLater) {
  ASSERT_TRUE(StartBattle(0, {0, 1, 2}));
  // 0.9 seconds stops just short of the start and the 0.2 below passes it, which pins the delay
  // from both sides.
  RunSeconds(0.9f);
  EXPECT_TRUE(Map()->enemyUnits.empty());
  EXPECT_EQ(BattleScriptHost::Current().DmcStoryState(), kDMCStateWait);
  RunSeconds(0.2f);
  GameLayer* map = Map();
  EXPECT_EQ(HeroNums(map->enemyUnits), (std::vector<int>{14, 20, 19}));
  EXPECT_EQ(HeroNums(map->hiddenUnits), (std::vector<int>{24}));
  // A hidden unit is already built and listed, but in its own list and with its object switched
  // off.
  EXPECT_FALSE(map->hiddenUnits[0]->gameObject()->activeSelf());
  EXPECT_EQ(HeroNums(map->friendUnits), (std::vector<int>{12}));
  EXPECT_EQ(BattleScriptHost::Current().DmcStoryState(), kDMCStateEnd);
}

TEST_F(SetUpTest, HeroZeroKeepsItsLevelAndEquipmentOnAnotherSide) {
  ScriptBuilder script;
  script.Global(1)
      .Players({{.x = 3, .y = 10}})
      .Story(48, {{.unitNum = 0, .x = 7, .y = 10, .levelAdd = 5, .teamLimit = 0}});
  UseScript(kScript, script);
  NewGame(kScript, {1});
  // With the sortie at 30 a computer unit with levelAdd 5 would get 30 + 5 - 3 = 32, so hero 0
  // still being at 4 afterwards shows that the rule passes it by.
  SetSortieLevels({30});
  auto zero = Data().UnitInfoWithNum(0);
  zero->LevelUpToLevel(4);
  // HP is put down to 1 so that the full HP expected at the end can only come from the placement.
  zero->SetCurrentHP(1);
  auto weapon = zero->weapon, armor = zero->armor, assist = zero->assist;
  ASSERT_TRUE(BuildBattle());
  RunSeconds(1.1f);
  EXPECT_EQ(HeroNums(Map()->enemyUnits), (std::vector<int>{0}));
  EXPECT_EQ(zero->level, 4);
  EXPECT_EQ(zero->weapon, weapon);
  EXPECT_EQ(zero->armor, armor);
  EXPECT_EQ(zero->assist, assist);
  ASSERT_NE(zero->team, nullptr);
  // Only level and equipment are kept: the troop still follows the limit, and a teamLimit of 0
  // gives troop level 1.
  EXPECT_EQ(zero->team->level, 1);
  EXPECT_EQ(zero->currentHP(), zero->maxHP);
}

TEST_F(SetUpTest, OtherStoryRecordsAreSkippedWithANote) {
  ScriptBuilder script = FirstBattle();
  script.Story(1);
  UseScript(kScript, script);
  ASSERT_TRUE(StartBattle(kScript, {1, 2, 3}));
  // The capture starts after the build, so it holds just what the opening logs when it runs.
  engine::LogCapture log;
  RunSeconds(1.1f);
  EXPECT_TRUE(log.Contains("kind 1 is skipped")) << log.All();
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.All();
}

TEST_F(SetUpTest, ComputerLevelsFollowTheSortiesReferenceLevel) {
  UseScript(kScript, FirstBattle());
  NewGame(kScript, {1, 2, 3, 4});
  // 13 is the mean of 14 and 12, with the highest and lowest left out; a plain mean of the four
  // would be 16.5.
  SetSortieLevels({30, 14, 12, 10});  // reference level 13
  ASSERT_TRUE(BuildBattle());
  RunSeconds(1.1f);
  EXPECT_EQ(Data().UnitInfoWithNum(5)->level, 12);  // 13 + 2 - 3 at normal
  // Hero 6 has no levelAdd: 13 + 0 - 3 = 10.
  EXPECT_EQ(Data().UnitInfoWithNum(6)->level, 10);
  EXPECT_EQ(Data().UnitInfoWithNum(9)->level, 12);  // a friend alike
  // Full HP and MP.
  for (int hero : {5, 6, 7, 8, 9}) {
    auto info = Data().UnitInfoWithNum(hero);
    EXPECT_EQ(info->currentHP(), info->maxHP) << hero;
    EXPECT_EQ(info->currentMP, info->maxMP) << hero;
  }
}

TEST_F(SetUpTest, BattleLevelAndDifficultyMoveTheComputerLevels) {
  ScriptBuilder script;
  script.Global(1, 0, 20, 5).Players({{.x = 3, .y = 10}}).Story(48, {{.unitNum = 5, .x = 7, .y = 10, .levelAdd = 2}});
  UseScript(kScript, script);
  NewGame(kScript, {1, 2, 3, 4, 10}, /*hard*/ 1);
  // Without 20 and 1 the mean is 37 / 3, cut to 12. The uneven levels keep this apart from the
  // middle value, 10.
  SetSortieLevels({20, 18, 10, 9, 1});  // reference level 12
  ASSERT_TRUE(BuildBattle());
  RunSeconds(1.1f);
  // The terms are battle level, levelAdd, reference level and the difficulty's share, which is -1
  // at hard against -3 at normal.
  EXPECT_EQ(Data().UnitInfoWithNum(5)->level, 18);  // 5 + 2 + 12 - 1
}

TEST_F(SetUpTest, ALevelOfZeroOrLessGivesOne) {
  ScriptBuilder script;
  script.Global(1).Players({{.x = 3, .y = 10}}).Story(48, {{.unitNum = 5, .x = 7, .y = 10, .levelAdd = -40}});
  UseScript(kScript, script);
  NewGame(kScript, {1}, /*easy*/ -1);
  ASSERT_TRUE(BuildBattle());
  // This works after the build because the opening has not placed hero 5 yet. Starting from 30
  // shows that the placement also lowers a level, not merely leaves a low one alone.
  Data().UnitInfoWithNum(5)->LevelUpToLevel(30);
  RunSeconds(1.1f);
  EXPECT_EQ(Data().UnitInfoWithNum(5)->level, 1);
}

TEST_F(SetUpTest, TroopLevelFollowsTheGeneralsLevelUnderItsLimit) {
  struct Case {
    int levelAdd, teamLimit, troopLevel;
  };
  // Sortie at level 30 and normal: the general's level is 27 + levelAdd.
  const Case cases[] = {{-4, 2, 1}, {-2, 2, 2}, {22, 2, 2}, {23, 2, 3}, {72, 2, 3}, {72, 1, 2}, {72, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "levelAdd " << c.levelAdd << " limit " << c.teamLimit);
    ScriptBuilder script;
    script.Global(1)
        .Players({{.x = 3, .y = 10}})
        .Story(48, {{.unitNum = 5, .x = 7, .y = 10, .levelAdd = c.levelAdd, .teamLimit = c.teamLimit}});
    UseScript(kScript, script);
    // A new game in each pass keeps the level and troop of hero 5 from carrying over into the next
    // case.
    NewGame(kScript, {1});
    SetSortieLevels({30});
    ASSERT_TRUE(BuildBattle());
    RunSeconds(1.1f);
    auto info = Data().UnitInfoWithNum(5);
    ASSERT_NE(info->team, nullptr);
    EXPECT_EQ(info->team->level, c.troopLevel);
    EXPECT_EQ(info->currentHP(), info->maxHP);
  }
}

TEST_F(SetUpTest, SortieListHoldsEachGeneralOnceAtItsFirstPosition) {
  UseScript(kScript, FirstBattle());
  // The script has four player slots, so a repeat that was not dropped would show up as a fourth
  // unit.
  ASSERT_TRUE(StartBattle(kScript, {2, 1, 2, 3, 1}));
  EXPECT_EQ(HeroNums(Map()->playerUnits), (std::vector<int>{2, 1, 3}));
  std::vector<int> sortie;
  for (auto& info : Data().battlePlayerUnits) sortie.push_back(info->hero.num);
  EXPECT_EQ(sortie, (std::vector<int>{2, 1, 3}));
}

TEST_F(SetUpTest, PlayerSlotsBeforeTheGlobalRecordStillStandOnTheMap) {
  ScriptBuilder script;
  // The slots are read here before any record has named the map, so their placing must not depend
  // on record order.
  script.Players({{.x = 3, .y = 10, .bfIndex = 0}, {.x = 2, .y = 9, .bfIndex = 1}}).PlaceName(1).Global(2);
  UseScript(kScript, script);
  ASSERT_TRUE(StartBattle(kScript, {1, 2}));
  EXPECT_EQ(Map()->grid.width, 30);
  EXPECT_EQ(HeroNums(Map()->playerUnits), (std::vector<int>{1, 2}));
}

TEST_F(SetUpTest, AScriptWithoutAGlobalRecordBuildsNothing) {
  ScriptBuilder script;
  script.PlaceName(1).Players({{.x = 3, .y = 10}});
  ExpectRefused(script);
}

TEST_F(SetUpTest, AScriptWhoseMapDoesNotLoadBuildsNothing) {
  ScriptBuilder script;
  script.Global(99).Players({{.x = 3, .y = 10}});
  ExpectRefused(script);
}

TEST_F(SetUpTest, BadPlacementsAreSkipped) {
  ScriptBuilder script;
  // Each slot takes the sortie entry at its bfIndex. With one general chosen only index 0 exists,
  // so -1 and 5 lie outside the list on either side.
  script.Global(1)
      .Players({{.x = 1, .y = 1, .bfIndex = -1}, {.x = 3, .y = 10, .bfIndex = 0}, {.x = 2, .y = 9, .bfIndex = 5}})
      .Story(48, {{.unitNum = 999, .x = 7, .y = 10},  // no such hero
                  {.unitNum = 5, .x = 8, .y = 10},
                  {.unitNum = 5, .x = 9, .y = 10},    // the same general again
                  {.unitNum = 1, .x = 10, .y = 10}})  // the player's general, already on the map
      .Story(47, {{.unitNum = 6, .x = 6, .y = 13, .hidden = true}, {.unitNum = 6, .x = 6, .y = 12}});
  UseScript(kScript, script);
  engine::LogCapture log;
  ASSERT_TRUE(StartBattle(kScript, {1}));
  RunSeconds(1.1f);
  GameLayer* map = Map();
  EXPECT_EQ(HeroNums(map->playerUnits), (std::vector<int>{1}));
  EXPECT_EQ(HeroNums(map->enemyUnits), (std::vector<int>{5}));
  EXPECT_EQ(HeroNums(map->hiddenUnits), (std::vector<int>{6}));
  EXPECT_TRUE(map->friendUnits.empty());
  EXPECT_TRUE(log.Contains("hero 999 is not in the roster")) << log.All();
  // One unit object per general on the map.
  int unitObjects = 0;
  // Counting the map's children catches a unit object that was made for a skipped placement but
  // never listed. Hero 1, hero 5 and the hidden hero 6 make three.
  for (int i = 0; i < map->transform().childCount(); ++i)
    unitObjects += map->transform().GetChild(i)->gameObject()->GetComponent<Unit>() != nullptr;
  EXPECT_EQ(unitObjects, 3);
}

TEST_F(SetUpTest, APlayersGeneralOnAnotherSideIsOnlyRaised) {
  ScriptBuilder script;
  script.Global(1)
      .Players({{.x = 3, .y = 10}})
      .Story(47, {{.unitNum = 4, .x = 6, .y = 13, .teamLimit = 0}, {.unitNum = 5, .x = 6, .y = 12, .teamLimit = 0}});
  UseScript(kScript, script);
  NewGame(kScript, {1});
  // 10 + 0 - 3 = 7, far below the level 40 that both friends are given next, so a lowered record
  // is easy to tell from a kept one.
  SetSortieLevels({10});  // the friends' computed level is 7, their troop level 1
  for (int hero : {4, 5}) {
    auto info = Data().UnitInfoWithNum(hero);
    info->LevelUpToLevel(40);
    info->TeamLevelTo(3);
    ASSERT_EQ(info->team->level, 3) << hero;
  }
  auto player = Data().UnitInfoWithNum(4);
  // This flag is the one difference in how the two heroes are prepared, and so the cause of their
  // different results.
  player->isPlayer = true;
  const int playerClass = player->team->num;
  ASSERT_TRUE(BuildBattle());
  RunSeconds(1.1f);
  EXPECT_EQ(player->level, 40);
  EXPECT_EQ(player->team->num, playerClass);
  auto computer = Data().UnitInfoWithNum(5);
  EXPECT_EQ(computer->level, 7);
  EXPECT_EQ(computer->team->level, 1);
}

// The demo's hero table without hero 0.
class SetUpWithoutHeroZeroTest : public SetUpTest {
 protected:
  // The table is changed in the constructor because the test framework runs it before SetUp.
  SetUpWithoutHeroZeroTest() {
    engine::Json heroes = *engine::ParseJson(*DemoContentText("Data/HeroData", "json"));
    heroes.erase(std::remove_if(heroes.begin(), heroes.end(),
                                [](const engine::Json& hero) { return engine::ReadInt(hero, "num") == 0; }),
                 heroes.end());
    texts["Data/HeroData"] = engine::Dump(heroes);
  }
};

TEST_F(SetUpWithoutHeroZeroTest, AnEmptySortieLeavesThePartyEmpty) {
  UseScript(kScript, FirstBattle());
  // These two checks show that the altered table was really taken: hero 0 is gone while the others
  // still load.
  ASSERT_EQ(Data().HeroWithNum(0), nullptr);
  ASSERT_NE(Data().HeroWithNum(1), nullptr);
  engine::LogCapture log;
  ASSERT_TRUE(StartBattle(kScript, {}));
  EXPECT_TRUE(Map()->playerUnits.empty());
  EXPECT_TRUE(log.Contains("no hero 0")) << log.All();
  RunSeconds(1.1f);
  EXPECT_EQ(HeroNums(Map()->enemyUnits), (std::vector<int>{5, 6, 7}));  // reference level 0
  // Hero 5 has levelAdd 2, so 0 + 2 - 3 = -1, which is raised to 1.
  EXPECT_EQ(Data().UnitInfoWithNum(5)->level, 1);
}

TEST_F(SetUpTest, AnEmptySortieTakesHeroZero) {
  UseScript(kScript, FirstBattle());
  ASSERT_TRUE(StartBattle(kScript, {}));
  EXPECT_EQ(HeroNums(Map()->playerUnits), (std::vector<int>{0}));
  // Hero 0 enters the sortie list itself, not just the map, so code that reads the list finds one
  // general.
  ASSERT_EQ(Data().battlePlayerUnits.size(), 1u);
  EXPECT_EQ(Data().battlePlayerUnits[0]->hero.num, 0);
}

TEST_F(SetUpTest, UnitsOfNoSideAreNotMade) {
  UseScript(kScript, FirstBattle());
  ASSERT_TRUE(StartBattle(kScript, {1}));
  GameLayer* map = Map();
  int children = map->transform().childCount();
  engine::LogCapture log;
  // Hero 5 is a valid general not yet on the map, as the clock has not run, so the owner number is
  // the only reason to refuse. Each of the two owners logs one error.
  for (int owner : {3, -1}) map->LoadAIUnitsWithUnitsDic({UnitData{.unitNum = 5}}, owner);
  EXPECT_EQ(map->transform().childCount(), children);
  EXPECT_EQ(map->UnitByID(5), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2) << log.All();
}

}  // namespace

#endif
