// The unit instructions on the game's own map (the demo's first battle, sortie 0, 1, 2), where the
// battle's lists, free tiles and decision parts decide what a step leaves behind.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/AIComponent.h"
#include "battle/AnimationComponent.h"
#include "drama/interpreter/DramaMessageControl.h"
#include "drama/script/InstructType.h"
#include "tests/battle/SetUpScripts.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

// Players 0 (3, 10), 1 (2, 9), 2 (1, 10); enemies 14 (7, 10), 20 (12, 7) and the helper 19
// (13, 8); 24 hidden at (16, 4); the friend 12 (6, 13).
class BattleUnitGameMap : public BattleSceneFixture {
 protected:
  // The wait before Map() is read gives the battle time to set itself up. The checks pin down what
  // the tests build on: a map exists and 24 is the only hidden unit. A failed ASSERT here also
  // keeps the test body from running with a null map.
  void SetUp() override {
    BattleSceneFixture::SetUp();
    ASSERT_TRUE(StartBattle(0, {0, 1, 2}));
    RunSeconds(1.1f);
    map = Map();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(HeroNums(map->hiddenUnits), (std::vector<int>{24}));
    dmc = engine::CreateGameObject("drama")->AddComponent<DramaMessageControl>();
    dmc->dramaType = kDramaTypeS;
  }
  static DramasData Record(int code) {
    DramasData record;
    record.instructType = code;
    return record;
  }
  // Names the unit in both ways the instructions read it: as a type 1 selector holding UnitID, and
  // as unitID with BFIndex -1, which stands for the record's own general. One helper therefore
  // serves hide and exit as well as display and revive.
  static DramasData ByHero(int code, int hero) {
    DramasData record = Record(code);
    record.dataType = 1;
    record.data = {{"UnitID", hero}};
    record.unitID = hero;
    record.BFIndex = -1;
    return record;
  }
  // Builds the record and plays each of its steps to its end, up to `seconds` each.
  std::vector<ActionUnionPtr> Play(const DramasData& record, float seconds = 3) {
    // The control keeps the steps of earlier records, so the ones this record adds are those past
    // the old size. That lets a test call Play more than once.
    size_t before = dmc->actions.size();
    dmc->LoadInstructWithDictionary(record);
    std::vector<ActionUnionPtr> steps(dmc->actions.begin() + static_cast<long>(before), dmc->actions.end());
    for (const auto& step : steps) {
      if (step->action) step->action();
      // Counts 60 frames to the second, so the default limit is 180 frames, and stops early once
      // the step is done. Running out of frames is not reported here; a caller who cares checks
      // isDone.
      for (int frame = 0; frame < static_cast<int>(seconds * 60) && !step->isDone; ++frame) RunFrames(1);
    }
    return steps;
  }
  Unit* Hero(int num) const { return map->UnitByID(num); }
  // Counts instead of searching, so a unit listed twice shows up as 2.
  static int Count(const UnitList& list, const Unit* unit) {
    return static_cast<int>(std::count(list.begin(), list.end(), unit));
  }

  GameLayer* map = nullptr;
  DramaMessageControl* dmc = nullptr;
};

TEST_F(BattleUnitGameMap, HidingAHiddenUnitListsItOnceAndHidingAShownOneTakesItOffItsSide) {
  Unit* hidden = Hero(24);
  Unit* shown = Hero(14);
  // 24 is already in the hidden list and 14 is still among the enemies. Both must end up listed
  // exactly once, so hiding 24 again must not append it a second time.
  for (int hero : {24, 14}) {
    auto steps = Play(ByHero(kInstructTypeBattleHideUnit, hero));
    ASSERT_EQ(steps.size(), 1u) << hero;
    EXPECT_TRUE(steps[0]->isDone) << hero;
  }
  EXPECT_EQ(Count(map->hiddenUnits, hidden), 1);
  EXPECT_EQ(Count(map->hiddenUnits, shown), 1);
  EXPECT_EQ(Count(map->enemyUnits, shown), 0);
  EXPECT_TRUE(shown->isHidden);
  EXPECT_FALSE(shown->gameObject()->activeSelf());
}

TEST_F(BattleUnitGameMap, DisplayUnitBringsTheHiddenUnitOntoItsSide) {
  Unit* hidden = Hero(24);
  auto steps = Play(ByHero(kInstructTypeBattleDisplayUnit, 24));
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_TRUE(steps[0]->isDone);
  EXPECT_EQ(Count(map->enemyUnits, hidden), 1);
  EXPECT_EQ(Count(map->hiddenUnits, hidden), 0);
  EXPECT_FALSE(hidden->isHidden);
  EXPECT_TRUE(hidden->gameObject()->activeSelf());
  EXPECT_EQ(hidden->MyTileCoord(), engine::Vec2(16, 4));
}

TEST_F(BattleUnitGameMap, AReviveGoesToTheNearestFreeTileWhileTheCameraLooksAtTheTileAskedFor) {
  Unit* fallen = Hero(14);
  map->RemoveUnit(fallen);
  engine::Vec2 asked{3, 10};  // hero 0 stands there
  // Worked out before the revive plays, so it reflects the same occupied tiles the step will meet.
  engine::Vec2 expected = map->GetFreeCoordFor(fallen, asked);
  // If the tile asked for were free, the later checks could not tell the unit's tile from the
  // camera's.
  ASSERT_NE(expected, asked);
  DramasData record = ByHero(kInstructTypeBattleResuscitate, 14);
  record.coordX = 3;
  record.coordY = 10;
  record.direction = SDramaObjectDirectionTagWest;
  auto steps = Play(record);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_TRUE(steps[0]->isDone);
  EXPECT_EQ(Count(map->enemyUnits, fallen), 1);
  EXPECT_EQ(Count(map->deathUnits, fallen), 0);
  EXPECT_EQ(fallen->MyTileCoord(), expected);
  EXPECT_EQ(fallen->mySprite->currentDir, SDramaObjectDirectionTagWest);
  ASSERT_NE(map->cursor, nullptr);
  // The cursor is compared with the tile asked for, (3, 10), and not with the tile the unit really
  // got.
  engine::Vec2 cursorAt = map->PositionForTileCoord(asked);
  EXPECT_FLOAT_EQ(map->cursor->position().x, cursorAt.x);
  EXPECT_FLOAT_EQ(map->cursor->position().y, cursorAt.y);
  // The same record now finds its unit alive on the map, so the builder adds no step at all.
  EXPECT_TRUE(Play(record).empty()) << "a unit on the map is not revived again";
}

TEST_F(BattleUnitGameMap, AnExitLeavesTheUnitDeadAtNoHpAndListsItsGeneral) {
  Unit* leaving = Hero(20);
  // Emptied first so that the comparison at the end can demand exactly one general.
  Data().unitsExit.clear();
  DramasData record = ByHero(kInstructTypeBattleExit, 20);
  // The dead flag is what the checks on zero HP and the death list depend on.
  record.isDead = true;
  auto steps = Play(record);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_TRUE(steps[0]->isDone);
  EXPECT_EQ(leaving->info->currentHP(), 0);
  EXPECT_EQ(Count(map->deathUnits, leaving), 1);
  EXPECT_EQ(Count(map->enemyUnits, leaving), 0);
  EXPECT_EQ(Data().unitsExit, std::vector<int>{20});
}

TEST_F(BattleUnitGameMap, ChangeAIAimsAtAUnitOrATile) {
  Unit* enemy = Hero(14);
  ASSERT_NE(enemy->AI, nullptr);
  struct Case {
    int type;
    int targetUnit;
    bool tile;
  };
  // Types 3 and 5 aim at a unit, types 4 and 6 at a tile. The target record holds a unit number
  // and then x and y: type 5 gets {2, 9, 4} and must aim at unit 2, while type 4 gets the same
  // values, must ignore the 2 and aim at (9, 4).
  const Case cases[] = {{3, 1, false}, {5, 2, false}, {4, kTestUnitIDTypeNone, true}, {6, kTestUnitIDTypeNone, true}};
  for (const Case& c : cases) {
    DramasData record = Record(kInstructTypeChangeAI);
    record.unitDic = UnitDicData{14};
    record.type = c.type;
    record.targetDic = TargetDicData{c.type == 3 ? 1 : 2, 9, 4};
    Play(record);
    EXPECT_EQ(enemy->AI->aiType, c.type);
    EXPECT_EQ(enemy->AI->targetUnitID, c.targetUnit) << c.type;
    if (c.tile) EXPECT_EQ(enemy->AI->targetCoord, engine::Vec2(9, 4)) << c.type;
  }
  DramasData player = Record(kInstructTypeChangeAI);
  player.isZone = 1;
  // A zone from (0, 0) to (20, 20) for all owners takes in the player units, hero 0 at (3, 10)
  // among them. They have no AI component, so the instruction has to pass over them.
  player.unitDic = UnitDicData{0, 0, 0, 20, 20, OwnerTypeAll};
  player.type = 4;
  player.targetDic = TargetDicData{};
  Play(player);
  EXPECT_EQ(Hero(0)->AI, nullptr) << "player units have no computer player to change";
}

TEST_F(BattleUnitGameMap, SetPlayerBattlePlacesAndHidesTheSortiesUnits) {
  DataDicData placed;
  placed.bfIndex = 1;
  placed.coordX = 5;
  placed.coordY = 5;
  placed.isHidden = true;
  // Copied from the first entry, so y stays 5 and the second unit is expected at (6, 5).
  DataDicData second = placed;
  second.bfIndex = 2;
  second.coordX = 6;
  second.isHidden = false;
  DramasData record = Record(kInstructTypeSetPlayerBattle);
  record.dataDics = {placed, second};
  // The placing is done while the record loads, so there is no step to play and the results can be
  // checked at once. Positions 1 and 2 are heroes 1 and 2 because the sortie is 0, 1, 2.
  EXPECT_TRUE(Play(record).empty());
  Unit* one = Hero(1);
  EXPECT_EQ(Count(map->hiddenUnits, one), 1);
  EXPECT_TRUE(one->isHidden);
  EXPECT_EQ(one->MyTileCoord(), engine::Vec2(5, 5));
  EXPECT_EQ(Hero(2)->MyTileCoord(), engine::Vec2(6, 5));
  EXPECT_EQ(Hero(2)->mySprite->currentDir, SDramaObjectDirectionTagEast);
}

}  // namespace

#endif
