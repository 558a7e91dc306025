// A unit's save record and its decision record: written and read back into a new unit the same,
// and the decision target each way of setting a decision type keeps or replaces.
#include <gtest/gtest.h>

#include "tests/battle/SaveFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

// The unit's copy from its record, on the same map, as the rebuild makes it.
Unit* CopyFromRecord(GameLayer& map, const Unit& unit, const engine::Json& record) {
  // The copy is built on the original's roster record, so both units share one info.
  Unit* copy = map.CreateUnitObject(unit.info);
  // This check does not stop the function, hence the null test on the next line. Callers check the
  // returned pointer again.
  EXPECT_NE(copy, nullptr);
  if (copy) copy->SetData(unit.info, record);
  return copy;
}

// The unit is changed away from its starting values, recorded and taken off the map, and then a
// copy is filled from the record. The comparison of both records covers every saved key, and the
// checks after it look at the live fields.
TEST_F(BattleSaveTest, AUnitRecordReadsBackIntoTheSameUnit) {
  GameLayer& map = NewBattle(0);
  Unit* helper = nullptr;
  // The loop does not stop at the first match, so with several helpers the last one is used.
  for (Unit* unit : map.enemyUnits)
    if (unit->isEnemyHelper) helper = unit;
  ASSERT_NE(helper, nullptr) << "the demo battle has an enemy helper";
  ASSERT_NE(helper->AI, nullptr);
  ASSERT_NE(helper->mySprite, nullptr);
  // The target 0 is a real hero number here and does not mean "no target", which is
  // kTestUnitIDTypeNone.
  helper->AI->ChangeAIToType(kAITypeAttackUnit, {0, 0, 0});
  helper->logicalState = LogicalStateEnd;
  helper->info->charState.chaos = 1;
  // A negative value shows that a weakened attack keeps its sign in the record.
  helper->info->charState.buffAttack = -2;
  helper->info->SetCurrentHP(5);
  helper->info->currentMP = 3;
  helper->mySprite->currentDir = SDramaObjectDirectionTagNorth;
  // The tile is noted while the unit still stands on it, as it is removed before the copy is made.
  const engine::Vec2 tile = helper->MyTileCoord();
  const engine::Json record = helper->DictionaryValue();
  EXPECT_EQ(record["UnitID"], helper->info->hero.num);
  EXPECT_EQ(record["Owner"], OwnerEnemy);
  EXPECT_EQ(record["IsActed"], true);
  // The attack type is written as the number 3, and the target keeps all three keys even though
  // this type uses only the unit.
  EXPECT_EQ(record["AIType"], engine::Json::parse(R"({"Type":3,"Target":{"UnitID":0,"CoordX":0,"CoordY":0}})"));
  EXPECT_EQ(record["Direction"], "Up");
  EXPECT_EQ(record["IsEnemyHelper"], true);
  EXPECT_EQ(record["IsHidden"], false);

  // The unit leaves its tile, so its copy can stand there.
  const int fights = helper->info->fightNum;
  map.RemoveUnit(helper);
  Unit* copy = CopyFromRecord(map, *helper, record);
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy->mySprite, nullptr);
  EXPECT_EQ(engine::Dump(copy->DictionaryValue()), engine::Dump(record));
  EXPECT_EQ(copy->owner, OwnerEnemy);
  EXPECT_EQ(copy->logicalState, LogicalStateEnd);
  EXPECT_TRUE(copy->isEnemyHelper);
  EXPECT_EQ(copy->MyTileCoord(), tile);
  EXPECT_EQ(copy->mySprite->currentDir, SDramaObjectDirectionTagNorth);
  EXPECT_EQ(copy->info->currentHP(), 5);
  EXPECT_EQ(copy->info->currentMP, 3);
  EXPECT_EQ(copy->info->charState.chaos, 1);
  EXPECT_EQ(copy->info->fightNum, fights) << "a loaded unit counts no new battle";
  // Filling the copy moves the record's link from the removed unit to the new one.
  EXPECT_EQ(copy->info->unit.Get(), copy);
  ASSERT_NE(copy->AI, nullptr);
  EXPECT_EQ(copy->AI->aiType, kAITypeAttackUnit);
  EXPECT_EQ(copy->AI->targetUnitID, 0);
  // The record holds only the target's number, so the pointer has to be looked up again on the map
  // while the copy is filled.
  EXPECT_EQ(copy->AI->targetUnit, map.UnitByID(0));
}

// Each facing has its own word in the record, and both directions of the translation are tested.
// The unit has no AI, so the key must be left out and the copy must not gain one.
TEST_F(BattleSaveTest, AUnitRecordKeepsFacingAndNoDecisionPart) {
  GameLayer& map = NewBattle(0);
  Unit* player = map.playerUnits.at(1);
  ASSERT_EQ(player->AI, nullptr);
  ASSERT_NE(player->mySprite, nullptr);
  const std::vector<std::pair<SDramaObjectDirectionTag, std::string>> facings = {
      {SDramaObjectDirectionTagEast, "Right"},
      {SDramaObjectDirectionTagWest, "Left"},
      {SDramaObjectDirectionTagSouth, "Down"},
      {SDramaObjectDirectionTagNorth, "Up"},
  };
  // One removal before the loop is enough: the unit's object is still used for writing records,
  // while its tile is free for the copies.
  map.RemoveUnit(player);
  for (const auto& [facing, word] : facings) {
    SCOPED_TRACE(word);
    player->mySprite->currentDir = facing;
    const engine::Json record = player->DictionaryValue();
    EXPECT_EQ(record["Direction"], word);
    EXPECT_FALSE(record.contains("AIType"));
    Unit* copy = CopyFromRecord(map, *player, record);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->mySprite, nullptr);
    EXPECT_EQ(copy->mySprite->currentDir, facing);
    EXPECT_EQ(copy->AI, nullptr);
    EXPECT_EQ(copy->logicalState, LogicalStateReady);
    // The copy is destroyed before the next round builds another one from the same unit for the
    // same tile.
    engine::Destroy(copy->gameObject());
  }
}

// The record of one player unit is edited to name the tile of another. Being hidden gives no right
// to share a tile: with the standing unit at (5, 8), the copy goes to (5, 7).
TEST_F(BattleSaveTest, ASavedUnitOnAnOccupiedTileMovesBesideItEvenWhenHidden) {
  GameLayer& map = NewBattle(0);
  Unit* standing = map.playerUnits.at(0);
  Unit* other = map.playerUnits.at(1);
  engine::Json record = other->DictionaryValue();
  const engine::Vec2 tile = standing->MyTileCoord();
  // Coordinates are whole numbers in the record, while the tile position is a vector of floats.
  record["CoordX"] = static_cast<int>(tile.x);
  record["CoordY"] = static_cast<int>(tile.y);
  record["IsHidden"] = true;
  map.RemoveUnit(other);
  Unit* copy = CopyFromRecord(map, *other, record);
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->isHidden);
  // The tile above, (x, y - 1), comes first.
  EXPECT_EQ(copy->MyTileCoord(), (engine::Vec2{tile.x, tile.y - 1}));
}

// The type is the input and the rest is what must come out. The flag tells whether the target
// pointer leads to the target's unit or stays null.
struct TargetCase {
  int type;
  int unitID;  // expected targetUnitID
  engine::Vec2 coord;
  bool hasUnit;
};

// Both ways of setting a type replace the coordinate only for the two move types. They differ in
// the unit number: SetData leaves an unused one alone, while ChangeAIToType resets it to
// kTestUnitIDTypeNone.
TEST_F(BattleSaveTest, EachWayOfSettingADecisionTypeKeepsOrReplacesItsTarget) {
  GameLayer& map = NewBattle(0);
  Unit* enemy = map.enemyUnits.at(0);
  ASSERT_NE(enemy->AI, nullptr);
  const int target = map.playerUnits.at(1)->info->hero.num;
  // The old and new coordinates share no value, so each check can tell a kept target from a
  // replaced one.
  const engine::Vec2 before{2, 3}, given{7, 9};
  // Every case starts from unit 5 at (2, 3) with no target pointer set, so nothing carries over
  // from the case before.
  auto fresh = [&] {
    AIComponent ai(*enemy);
    ai.targetUnitID = 5;
    ai.targetCoord = before;
    return ai;
  };
  // A placement's or a save's target: only what the type uses changes.
  const std::vector<TargetCase> placed = {
      {kAITypePassiveAttack, 5, before, false}, {kAITypePositiveAttack, 5, before, false},
      {kAITypeDefend, 5, before, false},        {kAITypeAttackUnit, target, before, true},
      {kAITypeMoveToPos, 5, given, false},      {kAITypeFollowUnit, target, before, true},
      {kAITypeFleeToPos, 5, given, false},
  };
  for (const TargetCase& c : placed) {
    SCOPED_TRACE(c.type);
    AIComponent ai = fresh();
    TargetData data;
    data.unitID = target;
    data.coordX = 7;
    data.coordY = 9;
    // For kAITypeAttackUnit the number 5 becomes the target's and (2, 3) stays. For
    // kAITypeMoveToPos the 5 stays and the coordinate becomes (7, 9).
    ai.SetData(c.type, data);
    EXPECT_EQ(ai.aiType, c.type);
    EXPECT_EQ(ai.targetUnitID, c.unitID);
    EXPECT_EQ(ai.targetCoord, c.coord);
    EXPECT_EQ(ai.targetUnit, c.hasUnit ? map.UnitByID(target) : nullptr);

    // Its record reads back the same.
    AIComponent read = fresh();
    // The reader starts from the same values as the first component, because reading leaves the
    // fields alone that the type does not use.
    read.SetData(ai.DictionaryValue());
    EXPECT_EQ(engine::Dump(read.DictionaryValue()), engine::Dump(ai.DictionaryValue()));
  }
  // A script's change: types without a target unit drop it.
  const std::vector<TargetCase> changed = {
      {kAITypePassiveAttack, kTestUnitIDTypeNone, before, false},
      {kAITypePositiveAttack, kTestUnitIDTypeNone, before, false},
      {kAITypeDefend, kTestUnitIDTypeNone, before, false},
      {kAITypeAttackUnit, target, before, true},
      {kAITypeMoveToPos, kTestUnitIDTypeNone, given, false},
      {kAITypeFollowUnit, target, before, true},
      {kAITypeFleeToPos, kTestUnitIDTypeNone, given, false},
  };
  for (const TargetCase& c : changed) {
    SCOPED_TRACE(c.type);
    AIComponent ai = fresh();
    // The pointer is set to another unit first, so a type that should drop it cannot pass just
    // because it was null from the start.
    ai.targetUnit = enemy;
    // The target's number is passed for every type, yet kAITypeMoveToPos must take only (7, 9)
    // from it and end with no target unit.
    ai.ChangeAIToType(c.type, {target, 7, 9});
    EXPECT_EQ(ai.aiType, c.type);
    EXPECT_EQ(ai.targetUnitID, c.unitID);
    EXPECT_EQ(ai.targetCoord, c.coord);
    EXPECT_EQ(ai.targetUnit, c.hasUnit ? map.UnitByID(target) : nullptr);
  }
}

}  // namespace

#endif
