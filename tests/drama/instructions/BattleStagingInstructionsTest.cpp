// The battle-script staging instructions on a recording map: weather, turn limit, gestures and their
// delays, map objects, the highlights' timing and task targets, camera, effects and walks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleEnums.h"
#include "drama/instructions/BattleStagingInstructions.h"
#include "drama/script/InstructType.h"
#include "engine/Log.h"
#include "tests/drama/FakeBattleMap.h"
#include "tests/drama/instructions/InstructionFixture.h"

namespace {

// Runs the instructions against a map that writes down its calls as text. Build loads a record and
// returns its steps without running them, and Start runs one, so a test can tell what happens at
// load from what happens when the step's turn comes.
class BattleStagingInstructions : public InstructionFixture {
 protected:
  void SetUp() override {
    InstructionFixture::SetUp();
    dmc->dramaType = kDramaTypeS;
    // The scope refers to the map member, so it is released before that map is overwritten and
    // made again afterwards.
    scoped.reset();
    map = FakeBattleMap{};
    scoped = std::make_unique<ScopedFakeBattleMap>(map);
  }
  void TearDown() override {
    scoped.reset();
    InstructionFixture::TearDown();
  }
  // Returns the map's id for the unit, which differs from the hero number: in the commands
  // expected below, hero 1 appears as 2 and hero 3 as 4. The animator object is added because
  // gesture steps take it as their target.
  MapUnitId Add(int hero, int owner, int x, int y) {
    MapUnitId id = map.AddUnit(hero, owner, x, y);
    map.Find(id)->animator = engine::CreateGameObject("animator " + std::to_string(hero));
    return id;
  }
  // Adding a half rounds to the nearest frame, so a product that lands just under a whole number
  // does not lose one. 0.65 seconds is 39 frames.
  static void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }
  // Whether a red tile shows: painted and the marks' object shown.
  bool MarksVisible() const { return map.marksShown && !map.paintedTiles.empty(); }

  FakeBattleMap map;
  std::unique_ptr<ScopedFakeBattleMap> scoped;
};

TEST_F(BattleStagingInstructions, TheTurnLimitFollowsTheSymbol) {
  struct Case {
    int symbol, value, limit;
  };
  // Starting from 30, dividing by 4 gives 7 because the fraction is dropped, and dividing by 0
  // leaves 30. The "less" symbol is no arithmetic and simply sets the value, and a negative limit
  // is kept as it is.
  const Case cases[] = {
      {kLogicalSymbolTypePlus, 5, 35},  {kLogicalSymbolTypeMinus, 5, 25},  {kLogicalSymbolTypeMuti, 2, 60},
      {kLogicalSymbolTypeDivide, 4, 7}, {kLogicalSymbolTypeEqual, 12, 12}, {kLogicalSymbolTypeDivide, 0, 30},
      {kLogicalSymbolTypeLess, -3, -3},
  };
  for (const Case& c : cases) {
    map.maxTurns = 30;
    DramasData record = Record(kInstructTypeSetMaxTurns);
    record.maxTurns = c.value;
    record.symbolType = c.symbol;
    auto steps = Build(record);
    ASSERT_EQ(steps.size(), 1u);
    // The step counts as done before it starts, since it takes no time, yet its effect must still
    // wait for the start.
    EXPECT_TRUE(steps[0]->isDone);
    EXPECT_EQ(map.maxTurns, 30) << "nothing before the step runs";
    Start(steps[0]);
    EXPECT_EQ(map.maxTurns, c.limit) << c.symbol << " " << c.value;
  }
}

TEST_F(BattleStagingInstructions, WeatherAndVisionActWhenTheirStepsRun) {
  DramasData weather = Record(kInstructTypeSetWeather);
  weather.weather = 3;
  auto steps = Build(weather);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0]->dspt, "AddSetWeatherWithType WeatherTypeRainstorm");
  Start(steps[0]);
  EXPECT_EQ(map.weather, 3);
  DramasData vision = Record(kInstructTypeBattleChangeVision);
  vision.coordX = 7;
  vision.coordY = 2;
  auto look = Build(vision);
  ASSERT_EQ(look.size(), 1u);
  EXPECT_TRUE(look[0]->isDone);
  Start(look[0]);
  // The last word records that the camera call asked for the blink on the tile.
  EXPECT_EQ(map.commands.back(), "CenterAt 7 2 blink");
}

TEST_F(BattleStagingInstructions, ASwerveWaitsForItsDelaysAndTurnsTowardsTheSecondUnit) {
  MapUnitId first = Add(1, OwnerPlayer, 5, 5);
  Add(2, OwnerPlayer, 3, 5);
  DramasData record = Record(kInstructTypeBattleSwerve);
  record.unitID1 = 1;
  record.unitID2 = 2;
  record.direction = SDramaObjectDirectionTagNorth;
  record.isPredelay = true;
  record.isLastdelay = true;
  auto steps = Build(record);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0]->target.Get(), map.Find(first)->animator);
  map.Find(MapUnitOfHero(2))->unit.tile = {5, 0};  // the facing was read at load
  Start(steps[0]);
  RunSeconds(0.65f);
  // The first delay is 0.7 seconds, so the turn has not happened at 0.65 but has at 0.75. In the
  // command, 2 is the unit and 1 is west, as the second unit stood two tiles to the left when the
  // record was loaded.
  EXPECT_EQ(map.Count("SwerveTo 2 1"), 0);
  RunSeconds(0.1f);
  EXPECT_EQ(map.Count("SwerveTo 2 1"), 1);
  RunSeconds(0.6f);
  EXPECT_FALSE(steps[0]->isDone);
  RunSeconds(0.1f);
  EXPECT_TRUE(steps[0]->isDone) << "both delays take 1.4 s";

  record.unitID2 = 40;  // not on the map: the record's facing
  record.isPredelay = record.isLastdelay = false;
  auto plain = Build(record);
  ASSERT_EQ(plain.size(), 1u);
  Start(plain[0]);
  RunFrames(2);
  // With no second unit to look at, the step uses the record's north, written as 3, and without
  // delays two frames are enough.
  EXPECT_EQ(map.Count("SwerveTo 2 3"), 1);
  EXPECT_TRUE(plain[0]->isDone);
}

TEST_F(BattleStagingInstructions, GesturesOfAUnitOffTheMapAddNothing) {
  // A hidden unit counts as off the map for gestures and walks, so these records build no step at
  // all, unlike the unit highlight, which accepts hidden units.
  map.Find(Add(1, OwnerPlayer, 5, 5))->isHidden = true;
  DramasData swerve = Record(kInstructTypeBattleSwerve);
  swerve.unitID1 = 1;
  DramasData action = Record(kInstructTypeBattleAction);
  action.unitID = 1;
  DramasData move = Record(kInstructTypeBattleMove);
  move.BFIndex = -1;
  move.unitID = 1;
  for (const DramasData& record : {swerve, action, move}) EXPECT_TRUE(Build(record).empty()) << record.instructType;
}

TEST_F(BattleStagingInstructions, AnActionIsPreparedAtLoadAndPlaysOnlyWhenItsStepStarts) {
  Add(1, OwnerPlayer, 5, 5);
  DramasData record = Record(kInstructTypeBattleAction);
  record.unitID = 1;
  record.sActionType = 8;
  record.isPredelay = true;
  auto steps = Build(record);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0]->dspt, "Battle Action 1   SDramaActionTagAttack");
  // The gesture is requested from the map once, while the record is loaded. The two idle seconds
  // after it show that it does not play by itself.
  EXPECT_EQ(map.Count("AnimOfActionWithTag 2 8"), 1);
  RunSeconds(2);
  EXPECT_FALSE(steps[0]->isDone);
  Start(steps[0]);
  // The delay and the gesture add up to 1.2 seconds, so the checks at 1.1 and 1.25 lie on either
  // side of the end.
  RunSeconds(1.1f);
  EXPECT_FALSE(steps[0]->isDone) << "0.7 s of delay and 0.5 s of gesture";
  RunSeconds(0.15f);
  EXPECT_TRUE(steps[0]->isDone);
}

TEST_F(BattleStagingInstructions, AnObjectStepEndsWithTheMapsSequence) {
  DramasData record = Record(kInstructTypeBattleAddObject);
  record.objectType = 1;
  record.tileType = 4;
  record.coordX = 3;
  record.coordY = 4;
  record.gateIndex = 2;
  record.isPlaySound = true;
  ActionUnionPtr step = BuildAndStart(record);
  ASSERT_NE(step, nullptr);
  // The figures are object type, tile type, x, y and gate index in that order, and "sound" appears
  // because the record asks for it.
  EXPECT_EQ(map.commands, std::vector<std::string>{"AnimOfAddObjectWithType 1 4 3 4 2 sound"});
  EXPECT_FALSE(step->isDone);
  RunSeconds(0.55f);
  EXPECT_TRUE(step->isDone);
}

TEST_F(BattleStagingInstructions, AZoneIsPaintedAndListedColumnByColumnAndBlinks) {
  DramasData record = Record(kInstructTypeBattleHighLightZone);
  record.originX = 1;
  record.originY = 1;
  record.dstX = 2;
  record.dstY = 3;
  ActionUnionPtr step = BuildAndStart(record);
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(step->dspt, "AddHighlightZone x 1 y 1 x2 2 y2 3");
  std::vector<bool> seen;
  for (int i = 0; i < 5; ++i) {
    // The first look comes after a quarter of a second and the others half a second apart, at
    // 0.25, 0.75, 1.25, 1.75 and 2.25. Each falls in the middle of a half-second phase, so a frame
    // more or less can't change the result.
    RunSeconds(i == 0 ? 0.25f : 0.5f);
    seen.push_back(MarksVisible());
  }
  EXPECT_EQ(seen, (std::vector<bool>{true, true, false, true, false}));
  std::vector<std::pair<int, int>> listed;
  for (ConditionTile tile : map.taskTargetCoords) listed.push_back({tile.x, tile.y});
  EXPECT_EQ(listed, (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}}));
  EXPECT_EQ(map.commands.front(), "CenterAt 1 1 blink");
  EXPECT_FALSE(step->isDone);
  RunSeconds(0.35f);
  EXPECT_TRUE(step->isDone);
  EXPECT_FALSE(MarksVisible());
  // The tiles are no longer painted, but the object that carries the marks stays shown; left
  // hidden, it would hide whatever is painted next.
  EXPECT_TRUE(map.marksShown);
}

TEST_F(BattleStagingInstructions, AUnitIsHighlightedFromHalfASecondAndListedEachTime) {
  MapUnitId unit = Add(6, OwnerEnemy, 4, 2);
  map.Find(unit)->isHidden = true;  // hidden units may be highlighted too
  DramasData record = Record(kInstructTypeBattleHighLightUnit);
  record.unitID = 6;
  // The same unit is highlighted twice to show that the target list does not drop duplicates: it
  // ends as 6, 6.
  for (int pass = 0; pass < 2; ++pass) {
    ActionUnionPtr step = BuildAndStart(record);
    ASSERT_NE(step, nullptr);
    std::vector<bool> seen;
    for (int i = 0; i < 5; ++i) {
      RunSeconds(i == 0 ? 0.25f : 0.5f);
      seen.push_back(MarksVisible());
    }
    // Unlike a zone, which is red from the start, a unit shows nothing in the first half second.
    // From then on both follow the same rhythm.
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true, false}));
    RunSeconds(0.35f);
    EXPECT_TRUE(step->isDone);
    EXPECT_FALSE(MarksVisible());
  }
  EXPECT_EQ(map.taskTargetUnits, (std::vector<int>{6, 6}));
  EXPECT_EQ(map.Count("CenterAt 4 2 blink"), 2);
  record.unitID = 40;
  EXPECT_TRUE(Build(record).empty());
}

TEST_F(BattleStagingInstructions, MagicBelowAHundredPlaysOnTheMapAndFromAHundredOnTheHud) {
  // 99 and 100 lie on either side of the border. From 100 on, the effect's number is what remains
  // after taking 100 away, so 104 plays effect 4.
  for (auto [magic, command] :
       {std::pair{99, "AnimOfAddMagic Meff99 6 3"}, std::pair{100, "AnimOfAddMagicEffectWith 0"},
        std::pair{104, "AnimOfAddMagicEffectWith 4"}}) {
    // The map is not renewed between cases, so its commands are emptied for the exact comparison
    // below.
    map.commands.clear();
    DramasData record = Record(kInstructTypeBattlePlayMagic);
    record.magicNum = magic;
    record.coordX = 6;
    record.coordY = 3;
    ActionUnionPtr step = BuildAndStart(record);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->dspt, "Play Magic Animation " + std::to_string(magic));
    RunFrames(2);
    // The order counts here: the effect is requested before the camera is centred, for both kinds
    // of magic.
    EXPECT_EQ(map.commands, (std::vector<std::string>{command, "CenterAt 6 3 blink"})) << magic;
    EXPECT_FALSE(step->isDone);
    RunSeconds(0.55f);
    EXPECT_TRUE(step->isDone);
  }
}

TEST_F(BattleStagingInstructions, AMoveEndsWhenTheWalkDoes) {
  Add(3, OwnerPlayer, 1, 1);
  DramasData record = Record(kInstructTypeBattleMove);
  record.BFIndex = -1;
  record.unitID = 3;
  record.coordX = 4;
  record.coordY = 6;
  record.direction = SDramaObjectDirectionTagSouth;
  ActionUnionPtr step = BuildAndStart(record);
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(step->target.Get(), dmc) << "no camera move of the controller's";
  EXPECT_EQ(map.commands, std::vector<std::string>{"AnimOfMoveWithCoord 4 4 6 2"});
  EXPECT_FALSE(step->isDone);
  ASSERT_TRUE(map.moveFin);
  // The map keeps the callback the step handed over, and calling it stands for the end of the
  // walk. The step is done straight away, with no further frame needed.
  map.moveFin();
  EXPECT_TRUE(step->isDone);
}

}  // namespace
