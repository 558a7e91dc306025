// Range shapes, their targets and orders, the reach questions and the HP preview.
#include <gtest/gtest.h>

#include <set>

#include "battle/rules/RangeRules.h"
#include "foundation/data/CodeTables.h"
#include "tests/battle/BattleRulesFixture.h"

namespace {

using engine::Vec2;
using Path = std::vector<Vec2>;

// Sets up an open nine by nine map with unit lists and scratch space, and the tests below ask the
// range rules for tiles, targets and reach on it. A range call splits its shape in two: units of
// the wanted side go to the targets, and the tiles without such a unit stay in the tile list. Most
// expectations therefore fix both the order of the ids and the number of tiles left over. The last
// test needs no map and checks the arithmetic of the HP preview.
struct RangeCase {
  BattleGrid grid = OpenGrid(9, 9);
  BattleUnits units;
  MoveScratch scratch;

  // Add returns a reference into a list, and a ninth unit on one side would reallocate it and
  // leave earlier references dangling. Raise these numbers before adding more.
  RangeCase() {  // entries are held by reference while more are added
    units.playerUnits.reserve(8);
    units.friendUnits.reserve(8);
    units.enemyUnits.reserve(8);
  }
  const UnitEntry& Add(std::vector<UnitEntry>& list, int id, float x, float y, int owner) {
    list.push_back(UnitAt(id, x, y, owner));
    return list.back();
  }
  // The shape is laid around x, y, which need not be the caster's tile. The caster itself decides
  // which side is "us".
  RangeTargets Compute(const UnitEntry& caster, int markType, bool isForUs, int x, int y) {
    return RangeRules::ComputePossibleAttackRangeWithType(grid, units, caster, markType, isForUs, At(grid, x, y),
                                                          scratch);
  }
  std::vector<int> Ids(const std::vector<const UnitEntry*>& list) {
    std::vector<int> ids;
    for (const UnitEntry* unit : list) ids.push_back(unit->id);
    return ids;
  }
};

// The corner count shows how a shape is cut at the map's edge, which the centre alone would hide
// for the small shapes.
struct ShapeCount {
  int markType;
  size_t fromCentre;
  size_t fromCorner;
};

TEST(RangeShapes, TileCountsFromTheCentreAndTheCorner) {
  // Most counts are sums of rings, with 4, 8, 12 and 16 tiles at one to four steps from the
  // centre: MarkTypeArcherS is 8 + 12 = 20, or 3 + 4 = 7 from the corner. MarkTypeSiegeS is 16 +
  // 16 = 32, as the ring at five steps loses its 4 tips outside the map, and 5 + 6 = 11 from the
  // corner.
  const ShapeCount cases[] = {
      {MarkTypeCommon1, 4, 2},   {MarkTypeArcher, 8, 3}, {MarkTypeArcherS, 20, 7}, {MarkTypeArcherSS, 36, 12},
      {MarkTypeCommon2, 12, 5},  {MarkTypeSiege, 16, 5}, {MarkTypeSiegeS, 32, 11}, {MarkTypeCommon3, 24, 9},
      {MarkTypeCommon4, 40, 14}, {MarkTypeAround, 8, 3}, {MarkTypeFireSS, 8, 4},   {MarkTypeArcherL, 4, 2},
      {MarkTypeAll, 81, 81},     {MarkTypeOne, 0, 0},    {MarkTypeSpecial1, 0, 0}, {MarkTypeSpecial2, 0, 0},
  };
  RangeCase game;
  const UnitEntry& caster = game.Add(game.units.playerUnits, 1, 4, 4, OwnerPlayer);
  for (const ShapeCount& c : cases) {
    for (auto [x, y, expected] : {std::tuple{4, 4, c.fromCentre}, std::tuple{0, 0, c.fromCorner}}) {
      RangeTargets targets = game.Compute(caster, c.markType, false, x, y);
      // The caster is the only unit and the search is for foes, so no tile leaves the list and the
      // counts are those of the full shape.
      EXPECT_TRUE(targets.units.empty()) << c.markType;
      EXPECT_EQ(targets.tiles.size(), expected) << "shape " << c.markType << " from " << x << "," << y;
      std::set<const TileData*> distinct(targets.tiles.begin(), targets.tiles.end());
      // Range tiles are listed once each, unlike those of the movement flood, which may repeat.
      EXPECT_EQ(distinct.size(), targets.tiles.size()) << c.markType;
      // The form without a caster gives the same tiles in the same order. This can be compared
      // only because no unit was taken as a target.
      EXPECT_EQ(RangeRules::ComputePossibleAttackRange(game.grid, c.markType, At(game.grid, x, y), game.scratch),
                targets.tiles)
          << c.markType;
    }
  }
}

TEST(RangeShapes, OrdersFollowTheNeighbourOrder) {
  RangeCase game;
  const UnitEntry& caster = game.Add(game.units.playerUnits, 1, 4, 4, OwnerPlayer);
  EXPECT_EQ(Coords(game.Compute(caster, MarkTypeCommon2, false, 4, 4).tiles),
            (Path{{4, 5}, {5, 4}, {4, 3}, {3, 4}, {4, 6}, {5, 5}, {3, 5}, {6, 4}, {5, 3}, {4, 2}, {3, 3}, {2, 4}}));
  EXPECT_EQ(Coords(game.Compute(caster, MarkTypeFireSS, false, 4, 4).tiles),
            (Path{{4, 5}, {5, 4}, {4, 3}, {3, 4}, {4, 6}, {6, 4}, {4, 2}, {2, 4}}));
  // The straight neighbours come first and the diagonal last. From (0, 8) the tiles above and to
  // the left lie outside the map and are skipped.
  EXPECT_EQ(Coords(game.Compute(caster, MarkTypeAround, false, 0, 8).tiles), (Path{{1, 8}, {0, 7}, {1, 7}}));
  // Ring tiles carry their breadth-first parents.
  game.Compute(caster, MarkTypeArcher, false, 4, 4);
  // (5, 5) is listed when (4, 5) is expanded, but (5, 4) meets it again and becomes its parent:
  // the list keeps the first visit, the parent the last.
  EXPECT_EQ(At(game.grid, 5, 5).parentActionTile, &At(game.grid, 5, 4));
  // Two steps give 3, since the origin counts as 1.
  EXPECT_EQ(At(game.grid, 5, 5).GetGScoreForAction(), 3);
}

TEST(RangeTargets, OwnCampPutsTheCasterFirstThenBreadthFirst) {
  RangeCase game;
  const UnitEntry& caster = game.Add(game.units.playerUnits, 1, 4, 4, OwnerPlayer);
  game.Add(game.units.playerUnits, 2, 4, 6, OwnerPlayer);
  game.Add(game.units.friendUnits, 3, 5, 4, OwnerFriend);
  game.Add(game.units.enemyUnits, 4, 3, 4, OwnerEnemy);
  RangeTargets ours = game.Compute(caster, MarkTypeCommon2, true, 4, 4);
  // Unit 3 is one step away and unit 2 two steps, so distance and not the order of adding decides.
  // A friend counts as the player's own camp.
  EXPECT_EQ(game.Ids(ours.units), (std::vector<int>{1, 3, 2}));
  // 12 tiles less the two under units 3 and 2. The enemy's tile stays, because that unit is not
  // wanted here.
  EXPECT_EQ(ours.tiles.size(), 10u);
  EXPECT_NE(std::find(ours.tiles.begin(), ours.tiles.end(), &At(game.grid, 3, 4)), ours.tiles.end());
  RangeTargets theirs = game.Compute(caster, MarkTypeCommon2, false, 4, 4);
  EXPECT_EQ(game.Ids(theirs.units), (std::vector<int>{4}));
  // Looking for foes, only the enemy's tile leaves: 12 - 1 = 11. The tiles of the caster's own
  // side stay in the list.
  EXPECT_EQ(theirs.tiles.size(), 11u);
  // From another tile the caster is met in the ring but listed once, first.
  EXPECT_EQ(game.Ids(game.Compute(caster, MarkTypeCommon1, true, 4, 5).units), (std::vector<int>{1, 2}));
  EXPECT_EQ(game.Ids(game.Compute(caster, MarkTypeAround, true, 4, 4).units), (std::vector<int>{1, 3}));
  // This shape has no tiles, so the caster put in front is the whole answer, and a search for foes
  // finds nobody.
  EXPECT_EQ(game.Ids(game.Compute(caster, MarkTypeOne, true, 4, 4).units), (std::vector<int>{1}));
  EXPECT_TRUE(game.Compute(caster, MarkTypeOne, false, 4, 4).units.empty());
  // From the corner unit 3 is 5 + 4 = 9 steps away and unit 2 is 4 + 6 = 10, so the order holds
  // over the whole map.
  EXPECT_EQ(game.Ids(game.Compute(caster, MarkTypeAll, true, 0, 0).units), (std::vector<int>{1, 3, 2}));
}

TEST(RangeTargets, FireAndLongArcherShapesLookForEnemiesAlways) {
  RangeCase game;
  const UnitEntry& caster = game.Add(game.units.playerUnits, 1, 4, 4, OwnerPlayer);
  game.Add(game.units.playerUnits, 2, 4, 5, OwnerPlayer);
  game.Add(game.units.enemyUnits, 3, 4, 6, OwnerEnemy);
  game.Add(game.units.enemyUnits, 4, 5, 4, OwnerEnemy);
  // Although the own camp is asked for, neither the caster nor unit 2 beside it is listed. The
  // foes come by distance: unit 4 at one step, unit 3 at two.
  EXPECT_EQ(game.Ids(game.Compute(caster, MarkTypeFireSS, true, 4, 4).units), (std::vector<int>{4, 3}));
  // This shape starts at two steps, so the adjacent foe is left out.
  EXPECT_EQ(game.Ids(game.Compute(caster, MarkTypeArcherL, true, 4, 4).units), (std::vector<int>{3}));
}

TEST(RangeTargets, ArcherSkipsAdjacentEnemiesEntirely) {
  RangeCase game;
  const UnitEntry& caster = game.Add(game.units.playerUnits, 1, 4, 4, OwnerPlayer);
  game.Add(game.units.enemyUnits, 2, 5, 4, OwnerEnemy);
  game.Add(game.units.enemyUnits, 3, 6, 4, OwnerEnemy);
  RangeTargets targets = game.Compute(caster, MarkTypeArcher, false, 4, 4);
  // The tile of unit 3 can be reached in two steps only through that of unit 2, so units do not
  // block the spread of a range.
  EXPECT_EQ(game.Ids(targets.units), (std::vector<int>{3}));
  // The ring has 8 tiles, less the one under the target. The adjacent enemy's tile is in neither
  // list, as it was never part of the shape.
  EXPECT_EQ(targets.tiles.size(), 7u);
  EXPECT_EQ(std::find(targets.tiles.begin(), targets.tiles.end(), &At(game.grid, 5, 4)), targets.tiles.end());
}

// The check works on two positions without a grid, so the map's edge plays no part. The numbered
// shapes compare the sum of both distances: (1, 1) counts as two steps and is out of reach for
// MarkTypeCommon1.
TEST(RangeReach, MagicRangeByShapeAndDistance) {
  const Vec2 offsets[] = {{0, 0}, {1, 0}, {1, 1}, {2, 0}, {3, 0}, {4, 0}};
  struct Row {
    int markType;
    std::vector<bool> inRange;
  } rows[] = {
      {MarkTypeCommon1, {false, true, false, false, false, false}},
      {MarkTypeAround, {true, true, true, false, false, false}},
      {MarkTypeArcher, {false, false, false, false, false, false}},
      {MarkTypeFireSS, {false, false, false, false, false, false}},
      {MarkTypeCommon2, {true, true, true, true, false, false}},
      {MarkTypeCommon3, {true, true, true, true, true, false}},
      {MarkTypeCommon4, {true, true, true, true, true, true}},
      {MarkTypeAll, {true, true, true, true, true, true}},
      {MarkTypeOne, {false, false, false, false, false, false}},
  };
  for (const Row& row : rows) {
    for (size_t i = 0; i < std::size(offsets); ++i) {
      Vec2 caster(5, 5);
      EXPECT_EQ(RangeRules::IsInMagicRangeOfUnit(row.markType, caster, caster + offsets[i], false), row.inRange[i])
          << "shape " << row.markType << " offset " << i;
      // The same offsets to the other side, so that a missing absolute value would show.
      EXPECT_EQ(RangeRules::IsInMagicRangeOfUnit(row.markType, caster, caster - offsets[i], false), row.inRange[i]);
    }
  }
  // With the last argument true the same shape reaches a target two tiles away, which the table
  // denies when it is false.
  EXPECT_TRUE(RangeRules::IsInMagicRangeOfUnit(MarkTypeOne, {5, 5}, {7, 5}, true));
}

TEST(RangeReach, AttackReachFromATile) {
  RangeCase game;
  const UnitEntry& archer = game.Add(game.units.playerUnits, 1, 4, 4, OwnerPlayer);
  const UnitEntry& enemy = game.Add(game.units.enemyUnits, 2, 6, 4, OwnerEnemy);
  const UnitEntry& friendUnit = game.Add(game.units.friendUnits, 3, 4, 6, OwnerFriend);
  auto& grid = game.grid;
  EXPECT_TRUE(RangeRules::IsInAttackRangeOfTD(grid, MarkTypeArcher, At(grid, 4, 4), At(grid, 6, 4), game.scratch));
  EXPECT_FALSE(RangeRules::IsInAttackRangeOfTD(grid, MarkTypeArcher, At(grid, 4, 4), At(grid, 5, 4), game.scratch));
  EXPECT_TRUE(
      RangeRules::IsInAttackRangeOfUnit(grid, game.units, archer, MarkTypeArcher, At(grid, 4, 4), enemy, game.scratch));
  // The archer's entry still stands on (4, 4), but the distance is measured from the tile passed
  // in. A unit can thus be asked about tiles it has not moved to yet.
  EXPECT_FALSE(RangeRules::IsInAttackRangeOfUnit(grid, game.units, archer, MarkTypeArcher, At(grid, 5, 4), enemy,
                                                 game.scratch));  // adjacent: too near for an archer
  // The friend stands two steps away, within the ring, so only its side makes this false.
  EXPECT_FALSE(RangeRules::IsInAttackRangeOfUnit(grid, game.units, archer, MarkTypeArcher, At(grid, 4, 4), friendUnit,
                                                 game.scratch));  // not a foe
}

TEST(RangeReach, AttackMoveRangeUnitesTargetsWithoutRepeats) {
  RangeCase game;
  const UnitEntry& caster = game.Add(game.units.playerUnits, 1, 0, 0, OwnerPlayer);
  game.Add(game.units.enemyUnits, 2, 3, 0, OwnerEnemy);
  game.Add(game.units.enemyUnits, 3, 0, 2, OwnerEnemy);
  game.Add(game.units.enemyUnits, 4, 8, 8, OwnerEnemy);
  // (2, 0) is given twice, as a flood may do, and reaches unit 2 each time. The result must still
  // name that unit once.
  std::vector<TileData*> movable{&At(game.grid, 0, 0), &At(game.grid, 2, 0), &At(game.grid, 0, 1),
                                 &At(game.grid, 2, 0)};
  auto found =
      RangeRules::EnemysInCommonAttackMoveRange(game.grid, game.units, caster, MarkTypeCommon1, movable, game.scratch);
  // Unit 2 is struck from (2, 0) and unit 3 from (0, 1). No listed tile is next to (8, 8), so unit
  // 4 stays out.
  EXPECT_EQ(game.Ids(found), (std::vector<int>{2, 3}));
}

TEST(RangeReach, UnitsBesideAndBehindATarget) {
  RangeCase game;
  const UnitEntry& target = game.Add(game.units.enemyUnits, 1, 2, 2, OwnerEnemy);
  game.Add(game.units.enemyUnits, 2, 2, 3, OwnerEnemy);
  game.Add(game.units.enemyUnits, 3, 3, 2, OwnerEnemy);
  game.Add(game.units.playerUnits, 4, 2, 1, OwnerPlayer);
  // Only units on the target's own side count, so the adjacent player unit is left out. The order
  // is y + 1, then x + 1.
  EXPECT_EQ(game.Ids(RangeRules::UnitsBeAttackRelated(game.grid, game.units, target, game.scratch)),
            (std::vector<int>{2, 3}));
  // Striking from (2, 1) pierces to (2, 3), the first line in around order; from (1, 2) to (3, 2).
  std::vector<TileData*> movable{&At(game.grid, 1, 2), &At(game.grid, 2, 1)};
  // Both lines have a unit behind the target, but only one line is used. The target's neighbour
  // order picks it, not the order of the movable tiles, in which (1, 2) comes first.
  EXPECT_EQ(game.Ids(RangeRules::UnitsBeAtackPierce(game.grid, game.units, target, movable, game.scratch)),
            (std::vector<int>{2}));
  movable = {&At(game.grid, 1, 2)};
  EXPECT_EQ(game.Ids(RangeRules::UnitsBeAtackPierce(game.grid, game.units, target, movable, game.scratch)),
            (std::vector<int>{3}));
  movable = {&At(game.grid, 1, 1)};
  // From a corner of the target neither of the units beside it is pierced.
  EXPECT_TRUE(RangeRules::UnitsBeAtackPierce(game.grid, game.units, target, movable, game.scratch).empty());
}

TEST(RangeReach, StrategiesOverTheWholeMapListSides) {
  RangeCase game;
  const UnitEntry& caster = game.Add(game.units.enemyUnits, 1, 0, 0, OwnerEnemy);
  game.Add(game.units.playerUnits, 2, 5, 5, OwnerPlayer);
  game.Add(game.units.friendUnits, 3, 6, 6, OwnerFriend);
  game.Add(game.units.enemyUnits, 4, 7, 7, OwnerEnemy);
  MagicData magic;
  magic.numRangeAttack = MarkTypeAll;
  struct Row {
    int target, numEffect;
    std::vector<int> ids;
  } rows[] = {{MTargetFriend, MEReduceHP, {1, 4}},
              {MTargetEnemy, MEReduceHP, {2, 3}},
              {MTargetUnknown, MESandstorm, {2, 3}},
              {MTargetUnknown, METiger, {1, 4}},
              {MTargetUnknown, MEAddHP, {}}};
  for (const Row& row : rows) {
    magic.target = row.target;
    magic.numEffect = row.numEffect;
    RangeTargets targets = RangeRules::UnitsInMagicAttackRangeWithMagic(game.grid, game.units, caster, magic,
                                                                        At(game.grid, 0, 0), game.scratch);
    EXPECT_EQ(game.Ids(targets.units), row.ids) << row.target << " " << row.numEffect;
    // For the whole map only units are listed, so an empty tile list does not mean that nothing is
    // in range.
    EXPECT_TRUE(targets.tiles.empty());
  }
}

TEST(RangeReach, StrategyAreaEstimateAroundATarget) {
  RangeCase game;
  At(game.grid, 3, 3).tileType = 1;  // strategies of this type fail on forest
  const UnitEntry& target = game.Add(game.units.playerUnits, 1, 2, 2, OwnerPlayer);
  game.Add(game.units.friendUnits, 2, 3, 3, OwnerFriend);
  game.Add(game.units.playerUnits, 3, 2, 1, OwnerPlayer);
  game.Add(game.units.enemyUnits, 4, 1, 2, OwnerEnemy);
  // Indexed by tile type: type 0 lets the strategy work and type 1, set on (3, 3) above, does not.
  MagicTerrain terrain{{true, false}};
  MagicData magic;
  // Each call changes the shared magic, so only the area differs between the checks below.
  auto ids = [&](int effect) {
    magic.numRangeEffect = effect;
    return game.Ids(
        RangeRules::UnitsBeMagicRelatedWithMagic(game.grid, game.units, target, magic, terrain, game.scratch));
  };
  EXPECT_EQ(ids(MarkEffectTypeOne), (std::vector<int>{1}));
  EXPECT_EQ(ids(MarkEffectTypeLine), (std::vector<int>{1}));
  EXPECT_EQ(ids(MarkEffectTypeFive), (std::vector<int>{1, 3}));
  // The friend on forest is listed here, while MarkEffectTypeAll drops it: the terrain is not
  // applied alike to the areas. The enemy at (1, 2) is adjacent too but not on the target's side.
  EXPECT_EQ(ids(MarkEffectTypeAround), (std::vector<int>{1, 3, 2}));
  EXPECT_EQ(ids(MarkEffectTypeAll), (std::vector<int>{1, 1, 3}));  // the target twice; the friend stands on forest
}

TEST(RangePreview, DamageAndHpFraction) {
  // The preview never shows less than 1 damage, so 0 and 1 give the same result.
  EXPECT_EQ(RangeRules::AttackPreviewDamage(0), 1);
  EXPECT_EQ(RangeRules::AttackPreviewDamage(1), 1);
  EXPECT_EQ(RangeRules::AttackPreviewDamage(2), 2);
  // A damage of 0 is raised to 1 first: (10 - 1) / 20 = 0.45.
  EXPECT_FLOAT_EQ(RangeRules::PreviewHpFraction(10, 20, static_cast<float>(RangeRules::AttackPreviewDamage(0))), 0.45f);
  EXPECT_FLOAT_EQ(RangeRules::PreviewHpFraction(10, 20, 2.5f), 0.375f);
  // 5 - 9 would be negative, so the fraction stops at 0.
  EXPECT_FLOAT_EQ(RangeRules::PreviewHpFraction(5, 20, 9), 0);
  // A maximum of 0 gives 0 instead of a division by zero.
  EXPECT_EQ(RangeRules::PreviewHpFraction(10, 0, 3), 0);
}

}  // namespace
