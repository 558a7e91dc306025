// The staging instructions on the game's own map (the demo's first battle, sortie 0, 1, 2): facings
// from the units' tiles, a walk onto a taken tile, the highlight's marks, weather and turn limit.
#include <gtest/gtest.h>

#include "battle/AnimationComponent.h"
#include "battle/MarkManager.h"
#include "battle/rules/WeatherRules.h"
#include "drama/interpreter/DramaMessageControl.h"
#include "drama/script/InstructType.h"
#include "tests/battle/SetUpScripts.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

// Players 0 (3, 10), 1 (2, 9), 2 (1, 10); enemies 14 (7, 10), 20 (12, 7) and the helper 19
// (13, 8); the friend 12 (6, 13).
class BattleStagingGameMap : public BattleSceneFixture {
 protected:
  void SetUp() override {
    BattleSceneFixture::SetUp();
    ASSERT_TRUE(StartBattle(0, {0, 1, 2}));
    // Runs past the battle's one-second start, so the tests work on a battle that has already
    // begun.
    RunSeconds(1.1f);
    map = Map();
    ASSERT_NE(map, nullptr);
    // A controller of the test's own, apart from the battle's script. Its steps are started by
    // hand, in Play or in the test itself.
    dmc = engine::CreateGameObject("drama")->AddComponent<DramaMessageControl>();
    dmc->dramaType = kDramaTypeS;
  }
  static DramasData Record(int code) {
    DramasData record;
    record.instructType = code;
    return record;
  }
  // Loads a record, then starts each step it added and runs frames until that step is done or the
  // time is up. Running out of time is not reported, so a caller that cares must check isDone
  // itself. The default 5 seconds allow up to 300 frames per step.
  std::vector<ActionUnionPtr> Play(const DramasData& record, float seconds = 5) {
    size_t before = dmc->actions.size();
    dmc->LoadInstructWithDictionary(record);
    // Takes only the steps appended by this load. The start is worked out from the old count after
    // loading, because growing the list may invalidate iterators taken earlier.
    std::vector<ActionUnionPtr> steps(dmc->actions.begin() + static_cast<long>(before), dmc->actions.end());
    for (const auto& step : steps) {
      if (step->action) step->action();
      for (int frame = 0; frame < static_cast<int>(seconds * 60) && !step->isDone; ++frame) RunFrames(1);
    }
    return steps;
  }
  // Puts the unit on the tile at once by setting its position, with no walk and no wait, so a
  // facing test can arrange its units freely.
  void MoveTo(Unit* unit, engine::Vec2 tile) const {
    engine::Vec2 position = map->PositionForTileCoord(tile);
    unit->transform().SetPosition({position.x, position.y, 0});
  }

  GameLayer* map = nullptr;
  DramaMessageControl* dmc = nullptr;
};

TEST_F(BattleStagingGameMap, ASwerveFacesTheSecondUnitByTheLargerDifference) {
  struct Case {
    engine::Vec2 second;
    SDramaObjectDirectionTag facing;
  };
  // The first unit stands at (5, 5).
  const Case cases[] = {
      {{3, 5}, SDramaObjectDirectionTagWest},   // two to the left on the row
      {{4, 7}, SDramaObjectDirectionTagSouth},  // one left, two down
      {{6, 4}, SDramaObjectDirectionTagEast},   // one right, one up: a tie goes sideways
      {{5, 2}, SDramaObjectDirectionTagNorth},
  };
  Unit* first = map->UnitByID(0);
  Unit* second = map->UnitByID(1);
  MoveTo(first, {5, 5});
  for (const Case& c : cases) {
    MoveTo(second, c.second);
    DramasData record = Record(kInstructTypeBattleSwerve);
    record.unitID1 = 0;
    record.unitID2 = 1;
    // The record carries a facing that is never the expected one: south when north is expected,
    // north otherwise. A step that simply used the record's facing would fail every case.
    record.direction =
        SDramaObjectDirectionTagNorth == c.facing ? SDramaObjectDirectionTagSouth : SDramaObjectDirectionTagNorth;
    auto steps = Play(record);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_TRUE(steps[0]->isDone);
    EXPECT_EQ(first->mySprite->currentDir, c.facing) << c.second.x << "," << c.second.y;
  }
}

TEST_F(BattleStagingGameMap, AWalkOntoATakenTileEndsOnTheFirstFreeTileOfTheSpiral) {
  Unit* walker = map->UnitByID(0);
  engine::Vec2 taken{7, 10};  // enemy 14 stands there
  ASSERT_NE(map->UnitByCoord(taken), nullptr);
  // The map's own search is asked before the walk, while the walker still stands on its starting
  // tile. The next check makes sure that the answer is not the taken tile, or the test would prove
  // nothing.
  engine::Vec2 expected = map->GetFreeCoordFor(walker, taken);
  ASSERT_NE(expected, taken);
  DramasData record = Record(kInstructTypeBattleMove);
  record.BFIndex = -1;
  record.unitID = 0;
  record.coordX = 7;
  record.coordY = 10;
  record.direction = SDramaObjectDirectionTagNorth;
  auto steps = Play(record, 10);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_TRUE(steps[0]->isDone);
  EXPECT_EQ(walker->MyTileCoord(), expected);
  // The record's facing holds at the end of the walk even though the unit stopped on a different
  // tile than the record names.
  EXPECT_EQ(walker->mySprite->currentDir, SDramaObjectDirectionTagNorth);
}

TEST_F(BattleStagingGameMap, AZoneHighlightRecordsItsTilesAndLeavesTheMarksShownAndEmpty) {
  ASSERT_NE(map->markAnimation, nullptr);
  DramasData record = Record(kInstructTypeBattleHighLightZone);
  record.originX = 1;
  record.originY = 1;
  record.dstX = 2;
  record.dstY = 3;
  // The step is started by hand here, because Play would run it to its end and the test has to
  // look at the marks halfway through the blinking.
  size_t before = dmc->actions.size();
  dmc->LoadInstructWithDictionary(record);
  ActionUnionPtr step = dmc->actions.at(before);
  step->action();
  RunSeconds(1.25f);
  // The marks are hidden at 1.25 seconds, shown again at 1.75, and the step is over by 2.75. Their
  // object must be left active at the end, or marks painted later would not show.
  EXPECT_FALSE(map->markAnimation->gameObject()->activeSelf());
  RunSeconds(0.5f);
  EXPECT_TRUE(map->markAnimation->gameObject()->activeSelf());
  RunSeconds(1.0f);
  EXPECT_TRUE(step->isDone);
  EXPECT_TRUE(map->markAnimation->gameObject()->activeSelf());
  // The corners (1, 1) and (2, 3) both belong to the zone, which gives 2 by 3 tiles, listed column
  // by column.
  EXPECT_EQ(map->taskTargetCoords, (std::vector<engine::Vec2>{{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}}));
}

TEST_F(BattleStagingGameMap, WeatherAndTurnLimitReachTheBattle) {
  DramasData weather = Record(kInstructTypeSetWeather);
  weather.weather = WeatherTypeSnow;
  Play(weather);
  EXPECT_EQ(map->weather->weather, WeatherTypeSnow);
  weather.weather = WeatherTypeNone;
  Play(weather);
  EXPECT_EQ(map->weather->weather, WeatherTypeSnow) << "none changes nothing";
  // The limit comes from the demo battle, so the test compares with the value it finds and not
  // with a fixed number.
  int limit = map->maxTurns;
  DramasData turns = Record(kInstructTypeSetMaxTurns);
  turns.maxTurns = 5;
  turns.symbolType = kLogicalSymbolTypeMinus;
  Play(turns);
  EXPECT_EQ(map->maxTurns, limit - 5);
}

}  // namespace

#endif
