// The movement flood, the path searches and the nearest-enemy search on small hand-worked maps.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "battle/rules/MoveRules.h"
#include "tests/battle/BattleRulesFixture.h"

namespace {

using engine::Vec2;
using Path = std::vector<Vec2>;

// Holds a grid, the unit lists and the scratch space for one hand-worked map, and the tests below
// run the movement rules on it. Floods and searches leave their parents, scores and marks on the
// grid's tiles, where the tests read them afterwards through Tile. Some tests depend on that
// order: a flood runs first, its tiles are painted, and only then is the player's path searched.
// The expected lists are exact, including order and repeats, so a change in neighbour order shows
// up as a failure.
struct MoveCase {
  BattleGrid grid;
  BattleUnits units;
  MoveScratch scratch;

  // A copy apart from the listed entry, so it stays valid when Add makes a list reallocate.
  // Changing the listed entry does not change it.
  UnitEntry self;

  // The lists are members and exist before the body runs, so the mover can be added to its own
  // side here. A test adds only the other units.
  MoveCase(BattleGrid g, const UnitEntry& mover) : grid(std::move(g)), self(mover) { Add(mover); }
  // An owner that is neither player nor friend goes to the enemy list.
  void Add(const UnitEntry& unit) {
    auto& list = unit.owner == OwnerPlayer   ? units.playerUnits
                 : unit.owner == OwnerFriend ? units.friendUnits
                                             : units.enemyUnits;
    list.push_back(unit);
  }
  const UnitEntry& Self() const { return self; }
  FloodResult Flood(int range, Mover mover) {
    return MoveRules::ComputerPossibleMovementWithRange(grid, units, mover, range, scratch);
  }
  FloodResult Flood(int range) { return Flood(range, MoverFor(Self())); }
  TileData& Tile(int x, int y) { return At(grid, x, y); }
};

// Keyed by whole coordinates, the map's size is the number of distinct tiles and each value tells
// how often the flood listed that tile.
std::map<std::pair<int, int>, int> CountEntries(const std::vector<TileData*>& tiles) {
  std::map<std::pair<int, int>, int> counts;
  for (const TileData* tile : tiles) ++counts[{static_cast<int>(tile->position.x), static_cast<int>(tile->position.y)}];
  return counts;
}

TEST(MovementFlood, OpenGroundListsFarTilesOffTheLinesTwice) {
  MoveCase game(OpenGrid(9, 9), UnitAt(1, 4, 4, OwnerPlayer));
  FloodResult flood = game.Flood(3);
  // The diamond of three steps has 1 + 4 + 8 + 12 = 25 tiles, and 8 of the outer 12 are listed
  // twice: 25 + 8 = 33.
  ASSERT_EQ(flood.tiles.size(), 33u);
  Path first(13);
  std::transform(flood.tiles.begin(), flood.tiles.begin() + 13, first.begin(), [](TileData* t) { return t->position; });
  // Start, then the 4 tiles one step away, then the 8 at two steps. Neighbours come in the order y
  // + 1, x + 1, y - 1, x - 1.
  EXPECT_EQ(
      first,
      (Path{{4, 4}, {4, 5}, {5, 4}, {4, 3}, {3, 4}, {4, 6}, {5, 5}, {3, 5}, {6, 4}, {5, 3}, {4, 2}, {3, 3}, {2, 4}}));
  auto counts = CountEntries(flood.tiles);
  EXPECT_EQ(counts.size(), 25u);
  for (auto [coord, count] : counts) {
    int dx = std::abs(coord.first - 4), dy = std::abs(coord.second - 4);
    EXPECT_LE(dx + dy, 3);
    // A tile three steps away and off the lines has two neighbours at two steps, and each of them
    // lists it. On a line, as at (4, 7), there is just one such neighbour.
    EXPECT_EQ(count, dx + dy == 3 && dx != 0 && dy != 0 ? 2 : 1) << coord.first << "," << coord.second;
  }
  EXPECT_EQ(flood.movable, flood.tiles);  // only the mover stands in the range
  // A far tile keeps the parent of its last visit: (5, 6) is met from (4, 6) and then from (5, 5).
  EXPECT_EQ(game.Tile(5, 6).parentTile, &game.Tile(5, 5));
  EXPECT_EQ(game.Tile(4, 4).parentTile, nullptr);
}

TEST(MovementFlood, StartCostsItsOwnTerrainAndIsNeverTested) {
  BattleGrid costly = OpenGrid(9, 9);
  costly.tiles[4 * 9 + 4].tileType = 2;  // cost 3 under the unit
  MoveCase game(costly, UnitAt(1, 4, 4, OwnerPlayer));
  auto counts = CountEntries(game.Flood(4).tiles);
  // The start already spends 3 of the 4 points. The first step brings the sum to 4 and still
  // settles, and the second, at 5, is listed but leads no further: 1 + 4 + 8 = 13.
  EXPECT_EQ(counts.size(), 13u);  // two steps
  for (auto [coord, count] : counts) EXPECT_LE(std::abs(coord.first - 4) + std::abs(coord.second - 4), 2);

  BattleGrid wall = OpenGrid(9, 9);
  wall.tiles[4 * 9 + 4].tileType = 3;  // the unit stands on impassable ground
  MoveCase walled(wall, UnitAt(1, 4, 4, OwnerPlayer));
  // The start's own terrain does not stop it from listing its neighbours, but it leaves no points
  // for them to go on.
  EXPECT_EQ(Coords(walled.Flood(5).tiles), (Path{{4, 4}, {4, 5}, {5, 4}, {4, 3}, {3, 4}}));
}

// A neighbour that costs more than the points left is still listed and given a parent, but nothing
// is reached through it, so (2, 0) is missing.
TEST(MovementFlood, DearTileNextToTheStartIsListedUnsettled) {
  MoveCase game(GridFromRows({".f."}), UnitAt(1, 0, 0, OwnerPlayer));
  FloodResult flood = game.Flood(2);
  EXPECT_EQ(Coords(flood.tiles), (Path{{0, 0}, {1, 0}}));
  EXPECT_EQ(game.Tile(1, 0).parentTile, &game.Tile(0, 0));
}

TEST(MovementFlood, ZoneOfControlIsEnteredButNotLeft) {
  // Enemy two tiles right of the unit; the lower row leads round it.
  MoveCase game(OpenGrid(4, 2), UnitAt(1, 0, 0, OwnerPlayer));
  game.Add(UnitAt(2, 2, 0, OwnerEnemy));
  FloodResult flood = game.Flood(5);
  // (1, 0) is listed from the start without being settled, so (1, 1) lists it again. (2, 1) is in
  // the zone too and is not left, which keeps (3, 1) out. The enemy's own tile is not listed.
  EXPECT_EQ(Coords(flood.tiles), (Path{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 1}, {1, 0}}));
  EXPECT_TRUE(game.Tile(1, 0).isZOC);
  EXPECT_TRUE(game.Tile(2, 1).isZOC);
  // (1, 1) touches the enemy only at a corner, and a zone covers just the four straight
  // neighbours.
  EXPECT_FALSE(game.Tile(1, 1).isZOC);
  EXPECT_EQ(game.Tile(1, 0).parentTile, &game.Tile(1, 1));  // re-parented by the second visit

  Mover ignoring = MoverFor(game.Self());
  ignoring.ignoreZOC = true;
  flood = game.Flood(5, ignoring);
  // With the zone ignored (1, 0) settles at once and appears once, and (2, 1) can be left for (3,
  // 1) and then (3, 0).
  EXPECT_EQ(Coords(flood.tiles), (Path{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 1}, {3, 1}, {3, 0}}));
  // Ignoring the zone changes only the walking; the marks are still set.
  EXPECT_TRUE(game.Tile(3, 0).isZOC);
}

TEST(MovementFlood, IgnoringMovementCostsOneEverywhereButWallsStay) {
  BattleGrid grid = OpenGrid(9, 9);
  for (TileData& tile : grid.tiles) tile.tileType = 2;  // cost 3 everywhere
  grid.tiles[5 * 9 + 4].tileType = 3;                   // a wall above the unit
  MoveCase game(grid, UnitAt(1, 4, 4, OwnerPlayer));
  // The start costs 3 and a neighbour brings the sum to 6, over the range of 4, so only one step
  // is listed. The wall is not listed at all, unlike a tile that is merely too dear.
  EXPECT_EQ(Coords(game.Flood(4).tiles), (Path{{4, 4}, {5, 4}, {4, 3}, {3, 4}}));
  Mover ignoring = MoverFor(game.Self());
  ignoring.ignoreMovement = true;
  auto counts = CountEntries(game.Flood(4, ignoring).tiles);
  EXPECT_EQ(counts.count({4, 5}), 0u);
  // This count is the map's own and means present or absent, not the number of listings.
  EXPECT_EQ(counts.count({4, 6}), 1u);  // round the wall: four steps, listed unsettled
  EXPECT_EQ(counts.count({4, 7}), 0u);
}

TEST(MovementFlood, FirstSettlingWinsOverACheaperLaterRoute) {
  // (1, 1) settles from the dear tile above the start (G 5), so (2, 1) is too dear and (3, 1),
  // within reach over the cheap route, is left out.
  MoveCase game(GridFromRows({"..##", "h..."}), UnitAt(1, 0, 0, OwnerPlayer));
  // The queue runs in order of discovery, not of cost. (0, 1) settles at 1 + 3 = 4 and gives (1,
  // 1) a 5, although (1, 0) would give it 3. (2, 1) then comes to 6 and is listed without being
  // settled.
  FloodResult flood = game.Flood(5);
  EXPECT_EQ(Coords(flood.tiles), (Path{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 1}}));
  EXPECT_EQ(game.Tile(1, 1).parentTile, &game.Tile(0, 1));
}

TEST(MovementFlood, OwnSideTilesAreCrossedButNotMovable) {
  MoveCase game(OpenGrid(3, 3), UnitAt(1, 0, 0, OwnerPlayer));
  game.Add(UnitAt(2, 0, 1, OwnerPlayer));
  game.Add(UnitAt(3, 1, 0, OwnerFriend));
  FloodResult flood = game.Flood(2);
  EXPECT_EQ(Coords(flood.tiles), (Path{{0, 0}, {0, 1}, {1, 0}, {0, 2}, {1, 1}, {1, 1}, {2, 0}}));
  // Movable drops the two occupied tiles but keeps the mover's own tile, the order and the
  // repeated (1, 1).
  EXPECT_EQ(Coords(flood.movable), (Path{{0, 0}, {0, 2}, {1, 1}, {1, 1}, {2, 0}}));
}

TEST(MovementFlood, RangeZeroOrStoppedKeepsTheStartAlone) {
  MoveCase game(OpenGrid(3, 3), UnitAt(1, 1, 1, OwnerPlayer));
  // Range zero is a case of its own: here no neighbour is listed, while a start on impassable
  // ground with a range of 5 still lists four.
  EXPECT_EQ(Coords(game.Flood(0).tiles), (Path{{1, 1}}));
  Mover stopped = MoverFor(game.Self());
  stopped.isStopped = true;
  FloodResult flood = game.Flood(5, stopped);
  EXPECT_EQ(Coords(flood.tiles), (Path{{1, 1}}));
  EXPECT_EQ(Coords(flood.movable), (Path{{1, 1}}));
}

TEST(MovementFlood, EachFloodClearsTheMarksOfTheLast) {
  MoveCase game(OpenGrid(5, 1), UnitAt(1, 0, 0, OwnerPlayer));
  game.Add(UnitAt(2, 4, 0, OwnerEnemy));
  game.Flood(4);
  ASSERT_TRUE(game.Tile(3, 0).isZOC);
  // The flood does not paint its tiles itself, so one is painted by hand to show that the next
  // flood clears it.
  PaintMovementTile(game.grid, game.Tile(2, 0));
  // With the enemy gone nothing can set a zone mark again, so any mark found below would be left
  // over from the first flood.
  game.units.enemyUnits.clear();
  game.Flood(1);
  for (const TileData& tile : game.grid.tiles) {
    EXPECT_FALSE(tile.isZOC);
    EXPECT_FALSE(tile.selectedForMovement);
  }
  // The first flood gave this tile a parent and the second does not reach it, so null proves that
  // the whole map was cleared.
  EXPECT_EQ(game.Tile(2, 0).parentTile, nullptr);
  EXPECT_EQ(game.Tile(1, 0).parentTile, &game.Tile(0, 0));
}

TEST(PathSearch, PlayerPathToItsOwnTileIsThatTile) {
  MoveCase game(OpenGrid(3, 3), UnitAt(1, 1, 1, OwnerPlayer));
  auto path =
      MoveRules::PathFrom(game.grid, game.units, MoverFor(game.Self()), game.Tile(1, 1), game.Tile(1, 1), game.scratch);
  ASSERT_TRUE(path);
  EXPECT_EQ(Coords(*path), (Path{{1, 1}}));
  // The AI form gives no value for the same question, so callers cannot treat the two forms alike.
  EXPECT_FALSE(MoveRules::PathAIFrom(game.grid, game.units, MoverFor(game.Self()), game.Tile(1, 1), game.Tile(1, 1),
                                     game.scratch));
}

TEST(PathSearch, PlayerPathStaysInTheRangeAndMayCrossAZoneOfControl) {
  // The zone tile (1, 1) is opened before the dear tile (0, 2) reaches (1, 2).
  MoveCase game(GridFromRows({"...", "...", "f.."}), UnitAt(1, 0, 0, OwnerPlayer));
  game.Add(UnitAt(2, 2, 1, OwnerEnemy));
  FloodResult flood = game.Flood(4);
  // The player's search enters only tiles marked as selected, so without this painting it would
  // find no path.
  for (TileData* tile : flood.tiles) PaintMovementTile(game.grid, *tile);
  ASSERT_TRUE(game.Tile(1, 1).isZOC);
  auto path =
      MoveRules::PathFrom(game.grid, game.units, MoverFor(game.Self()), game.Tile(0, 0), game.Tile(1, 2), game.scratch);
  ASSERT_TRUE(path);
  // The flood does not leave the zone tile (1, 1) and lists (1, 2) from (0, 2), but the path
  // search passes through the zone. A painted tile's path can thus differ from the flood's
  // parents.
  EXPECT_EQ(Coords(*path), (Path{{0, 0}, {0, 1}, {1, 1}, {1, 2}}));
  // Outside the painted range there is no path.
  game.Tile(2, 2).selectedForMovement = false;
  EXPECT_FALSE(MoveRules::PathFrom(game.grid, game.units, MoverFor(game.Self()), game.Tile(0, 0), game.Tile(2, 2),
                                   game.scratch));
}

TEST(PathSearch, StaleParentOnTheStartIsCleared) {
  MoveCase game(OpenGrid(3, 1), UnitAt(1, 0, 0, OwnerPlayer));
  // The two parents form a ring. If the start kept its parent, following the chain back from the
  // goal would never end.
  game.Tile(0, 0).parentTile = &game.Tile(1, 0);
  game.Tile(1, 0).parentTile = &game.Tile(0, 0);
  auto path = MoveRules::PathAIFrom(game.grid, game.units, MoverFor(game.Self()), game.Tile(0, 0), game.Tile(2, 0),
                                    game.scratch);
  ASSERT_TRUE(path);
  EXPECT_EQ(Coords(*path), (Path{{0, 0}, {1, 0}, {2, 0}}));
}

struct RangeCutCase {
  const char* name;
  std::string row;
  int goalX;
  int range;
  bool fourArgs;
  bool enemyOnGoal;
  // No value means the search failed; an empty path means the goal was found but no tile is left
  // to walk.
  std::optional<Path> expected;
};

TEST(PathSearch, RangeFormsCutToThePoints) {
  // A step is taken as long as points remain, even if it overspends them. In ".hh..." with 4
  // points the first dear tile leaves 1, the second is still entered, and the walk ends there. The
  // start costs nothing here: 4 points give four plain steps.
  const RangeCutCase cases[] = {
      {"enemy six away", ".......", 6, 4, false, true, Path{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
      {"enemy three away", ".......", 3, 4, false, true, Path{{0, 0}, {1, 0}, {2, 0}}},
      {"last step overspends", ".hh...", 5, 4, false, false, Path{{0, 0}, {1, 0}, {2, 0}}},
      {"range zero keeps the start", "....", 3, 0, false, false, Path{{0, 0}}},
      {"free goal in reach, four args", "......", 3, 4, true, false, Path{{0, 0}, {1, 0}, {2, 0}}},
      {"goal adjacent, four args", "....", 1, 4, true, false, Path{}},
      {"unreachable goal", "..#.", 3, 4, false, false, std::nullopt},
  };
  for (const RangeCutCase& c : cases) {
    MoveCase game(GridFromRows({c.row}), UnitAt(1, 0, 0, OwnerPlayer));
    if (c.enemyOnGoal) game.Add(UnitAt(2, static_cast<float>(c.goalX), 0, OwnerEnemy));
    Mover mover = MoverFor(game.Self());
    auto path = c.fourArgs ? MoveRules::PathAIFrom(game.grid, game.units, mover, game.Tile(0, 0), game.Tile(c.goalX, 0),
                                                   c.range, false, game.scratch)
                           : MoveRules::PathAIFrom(game.grid, game.units, mover, game.Tile(0, 0), game.Tile(c.goalX, 0),
                                                   c.range, game.scratch);
    // An assertion ends the whole test at the first mismatch. It also guards the lines below,
    // which read the expected value whenever a path was found.
    ASSERT_EQ(path.has_value(), c.expected.has_value()) << c.name;
    if (path) {
      EXPECT_EQ(Coords(*path), *c.expected) << c.name;
    }
  }
}

TEST(PathSearch, EnemiesBlockUnlessTheyHoldTheGoalOrAreIgnored) {
  MoveCase game(OpenGrid(4, 1), UnitAt(1, 0, 0, OwnerPlayer));
  game.Add(UnitAt(2, 1, 0, OwnerEnemy));
  Mover mover = MoverFor(game.Self());
  // On a map one tile high the enemy cannot be passed, so the search has no value.
  EXPECT_FALSE(MoveRules::PathAIFrom(game.grid, game.units, mover, game.Tile(0, 0), game.Tile(3, 0), game.scratch));
  auto toEnemy = MoveRules::PathAIFrom(game.grid, game.units, mover, game.Tile(0, 0), game.Tile(1, 0), game.scratch);
  ASSERT_TRUE(toEnemy);
  // The form without a range keeps the goal as last tile, even when an enemy stands on it.
  EXPECT_EQ(Coords(*toEnemy), (Path{{0, 0}, {1, 0}}));
  auto through =
      MoveRules::PathAIFrom(game.grid, game.units, mover, game.Tile(0, 0), game.Tile(3, 0), 9, true, game.scratch);
  ASSERT_TRUE(through);
  // Range 9 is more than enough, so the missing (3, 0) is the goal being dropped, not a lack of
  // points.
  EXPECT_EQ(Coords(*through), (Path{{0, 0}, {1, 0}, {2, 0}}));
}

TEST(PathSearch, CheapestPathWithFirstComeTies) {
  // Three routes cost 4: over the dear tile and round it above or below. The goal is first opened
  // from the dear tile, and that parent stays.
  MoveCase game(GridFromRows({"...", ".h.", "..."}), UnitAt(1, 0, 1, OwnerPlayer));
  auto path = MoveRules::PathAIFrom(game.grid, game.units, MoverFor(game.Self()), game.Tile(0, 1), game.Tile(2, 1),
                                    game.scratch);
  ASSERT_TRUE(path);
  EXPECT_EQ(Coords(*path), (Path{{0, 1}, {1, 1}, {2, 1}}));
  // 3 for the dear tile and 1 for the goal. The start's terrain is not counted, while the flood
  // does count it.
  EXPECT_EQ(game.Tile(2, 1).gScore, 4);
  // The estimate is 1 on the goal itself, not 0.
  EXPECT_EQ(game.Tile(2, 1).hScore, 1);
}

TEST(NearestEnemy, TiesGoByNeighbourOrderNotListOrder) {
  MoveCase game(OpenGrid(9, 9), UnitAt(1, 4, 4, OwnerPlayer));
  game.Add(UnitAt(2, 6, 4, OwnerEnemy));
  game.Add(UnitAt(3, 4, 6, OwnerEnemy));
  const UnitEntry* nearest = MoveRules::NearestEnemyUnit(game.grid, game.units, MoverFor(game.Self()), game.scratch);
  ASSERT_NE(nearest, nullptr);
  // Both enemies are two steps away and unit 2 is listed first, but the search goes to y + 1
  // before x + 1 and meets unit 3.
  EXPECT_EQ(nearest->id, 3);
}

TEST(NearestEnemy, FoundOnImpassableTerrainButNotThroughIt) {
  // The enemy stands on impassable ground next to a passable tile, so the search can look at its
  // tile without having to walk on.
  MoveCase game(GridFromRows({"..#", "###"}), UnitAt(1, 0, 0, OwnerEnemy));
  game.Add(UnitAt(2, 2, 0, OwnerPlayer));
  const UnitEntry* nearest = MoveRules::NearestEnemyUnit(game.grid, game.units, MoverFor(game.Self()), game.scratch);
  ASSERT_NE(nearest, nullptr);
  EXPECT_EQ(nearest->id, 2);

  MoveCase walled(GridFromRows({".#.", "###"}), UnitAt(1, 0, 0, OwnerEnemy));
  walled.Add(UnitAt(2, 2, 0, OwnerFriend));
  // Here the impassable tile lies between them, and the answer is null. A friend unit counts as a
  // foe of an enemy mover, so it is the wall and not the side that hides it.
  EXPECT_EQ(MoveRules::NearestEnemyUnit(walled.grid, walled.units, MoverFor(walled.Self()), walled.scratch), nullptr);
}

}  // namespace
