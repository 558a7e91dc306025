// The free-tile searches: the spiral's order and its end on full maps, the terrain test, and the
// depth-first search's order around taken tiles.
#include <gtest/gtest.h>

#include <vector>

#include "battle/rules/FreeTiles.h"
#include "tests/battle/BattleRulesFixture.h"

namespace {

using engine::Vec2;

// A grid with units standing on the given tiles; the lists must stay put while occupancy reads them.
struct Crowd {
  BattleGrid grid;
  BattleUnits units;
  UnitOccupancy occupancy;

  Crowd(BattleGrid g, const std::vector<Vec2>& taken) : grid(std::move(g)) {
    for (Vec2 coord : taken)
      units.enemyUnits.push_back(UnitAt(static_cast<int>(units.enemyUnits.size()), coord.x, coord.y, OwnerEnemy));
    occupancy.Rebuild(grid, units);
  }
};

std::vector<Vec2> EveryTile(int width, int height) {
  std::vector<Vec2> coords;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) coords.push_back({static_cast<float>(x), static_cast<float>(y)});
  return coords;
}

// Takes the origin and then each tile of the expected order in turn: every time the search must
// answer with the next tile of the order.
void ExpectSpiralOrder(int width, int height, Vec2 origin, const std::vector<Vec2>& order) {
  std::vector<Vec2> taken{origin};
  for (Vec2 expected : order) {
    Crowd crowd(OpenGrid(width, height), taken);
    EXPECT_EQ(GetFreeCoordFor(crowd.grid, crowd.occupancy, TestCosts(), origin), expected)
        << "after " << taken.size() << " taken tiles";
    taken.push_back(expected);
  }
}

TEST(FreeCoordSpiral, FreeOriginIsTheAnswer) {
  Crowd crowd(OpenGrid(3, 3), {});
  EXPECT_EQ(GetFreeCoordFor(crowd.grid, crowd.occupancy, TestCosts(), {1, 2}), Vec2(1, 2));
}

TEST(FreeCoordSpiral, WalksOutUpLeftDownRightFromTheCentre) {
  ExpectSpiralOrder(5, 5, {2, 2}, {{2, 3}, {1, 3}, {1, 2}, {1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}, {3, 4}, {2, 4}});
}

TEST(FreeCoordSpiral, SkipsStepsOffTheMapFromTheCorner) {
  // (-1, 1), (-1, 0), (-1, -1), (0, -1), (1, -1) and the others off the map are passed over.
  ExpectSpiralOrder(5, 5, {0, 0}, {{0, 1}, {1, 0}, {1, 1}, {1, 2}, {0, 2}, {2, 0}, {2, 1}, {2, 2}, {2, 3}});
}

TEST(FreeCoordSpiral, TakenTopEdgeTileGoesRightPastTheMissingRowAbove) {
  Crowd crowd(OpenGrid(5, 5), {{2, 0}, {2, 1}, {1, 1}, {1, 0}});
  EXPECT_EQ(GetFreeCoordFor(crowd.grid, crowd.occupancy, TestCosts(), {2, 0}), Vec2(3, 0));
}

TEST(FreeCoordSpiral, NeverPicksATileTheUnitCannotEnter) {
  // Row 0 first: the origin (1, 1) is impassable, and so is (1, 2), the spiral's first tile.
  Crowd crowd(GridFromRows({"...", ".#.", ".#."}), {});
  EXPECT_EQ(GetFreeCoordFor(crowd.grid, crowd.occupancy, TestCosts(), {1, 1}), Vec2(0, 2));
  // Costly but passable terrain is fine.
  Crowd forest(GridFromRows({"h#"}), {{1, 0}});
  EXPECT_EQ(GetFreeCoordFor(forest.grid, forest.occupancy, TestCosts(), {1, 0}), Vec2(0, 0));
}

TEST(FreeCoordSpiral, NoAnswerOnFullMapsOrOffTheMap) {
  struct Case {
    int width, height;
    Vec2 origin;
  };
  for (Case c :
       {Case{1, 1, {0, 0}}, Case{1, 40, {0, 0}}, Case{1, 40, {0, 39}}, Case{40, 1, {17, 0}}, Case{6, 4, {2, 1}}}) {
    Crowd crowd(OpenGrid(c.width, c.height), EveryTile(c.width, c.height));
    EXPECT_EQ(GetFreeCoordFor(crowd.grid, crowd.occupancy, TestCosts(), c.origin), kNoFreeCoord)
        << c.width << " x " << c.height;
  }
  Crowd empty(OpenGrid(4, 4), {});
  EXPECT_EQ(GetFreeCoordFor(empty.grid, empty.occupancy, TestCosts(), {-1, -1}), kNoFreeCoord);
  EXPECT_EQ(GetFreeCoordFor(empty.grid, empty.occupancy, TestCosts(), {4, 0}), kNoFreeCoord);
}

TEST(FreeCoordSpiral, ReachesTheLastFreeTileOfALongMap) {
  // Only the far end is free: the walk must not stop before it has visited every tile.
  std::vector<Vec2> taken = EveryTile(1, 40);
  taken.pop_back();
  Crowd tall(OpenGrid(1, 40), taken);
  EXPECT_EQ(GetFreeCoordFor(tall.grid, tall.occupancy, TestCosts(), {0, 0}), Vec2(0, 39));
  taken = EveryTile(40, 1);
  taken.erase(taken.begin());
  Crowd wide(OpenGrid(40, 1), taken);
  EXPECT_EQ(GetFreeCoordFor(wide.grid, wide.occupancy, TestCosts(), {39, 0}), Vec2(0, 0));
}

TEST(EmptyCoordSearch, EmptyOriginIsTheAnswer) {
  Crowd crowd(OpenGrid(3, 3), {{0, 0}});
  EXPECT_EQ(EmptyCoordFoundFrom(crowd.grid, crowd.occupancy, {1, 1}), Vec2(1, 1));
}

TEST(EmptyCoordSearch, GoesDeepFromTheCornerBeforeTryingItsOtherNeighbours) {
  // From the corner (4, 5) the first tile around on the map is (4, 4), taken; around it the corner
  // comes first and is skipped, then (4, 3) is empty, although (3, 5) beside the corner is too.
  Crowd crowd(OpenGrid(5, 6), {{4, 5}, {4, 4}});
  EXPECT_EQ(EmptyCoordFoundFrom(crowd.grid, crowd.occupancy, {4, 5}), Vec2(4, 3));
}

TEST(EmptyCoordSearch, IgnoresTerrain) {
  Crowd crowd(GridFromRows({"##", "##"}), {{0, 0}});
  EXPECT_EQ(EmptyCoordFoundFrom(crowd.grid, crowd.occupancy, {0, 0}), Vec2(0, 1));
}

TEST(EmptyCoordSearch, NoAnswerOnFullMaps) {
  for (int size : {1, 2, 40}) {
    Crowd crowd(OpenGrid(size, size), EveryTile(size, size));
    EXPECT_EQ(EmptyCoordFoundFrom(crowd.grid, crowd.occupancy, {0, 0}), kNoFreeCoord) << size;
  }
}

}  // namespace
