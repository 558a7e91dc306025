// Tile coordinates and world positions, tile look-up off the map, neighbour orders and the tile
// record's chain scores.
#include <gtest/gtest.h>

#include "battle/rules/BattleGrid.h"
#include "tests/battle/BattleRulesFixture.h"

namespace {

using engine::Vec2;

TEST(GridGeometry, TileCentresAndBack) {
  BattleGrid grid = OpenGrid(12, 10);
  // Tiles are 48 units wide and row 0 is at the top, while world y grows upwards. So x = 2 * 48 +
  // 24 = 120, and y counts rows from the bottom: (10 - 1 - 3) * 48 + 24 = 312.
  EXPECT_EQ(PositionForTileCoord(grid, {2, 3}), Vec2(120, 312));
  EXPECT_EQ(TileCoordForPosition(grid, {120, 312}), Vec2(2, 3));
  for (const TileData& tile : grid.tiles) {
    EXPECT_EQ(TileCoordForPosition(grid, tile.worldPos), tile.position);
    // Compares addresses: the look-up must return the grid's own record, not a copy, or writes
    // through it would be lost.
    EXPECT_EQ(GetTileData(grid, tile.position), &tile);
  }
}

TEST(GridGeometry, PositionsOffTheMapFloorToNegativeTiles) {
  BattleGrid grid = OpenGrid(12, 10);
  // x = -24 is half a tile left of the map and must floor to -1; truncation would give column 0.
  // The map is 480 high, so y = 504 is half a tile above row 0.
  EXPECT_EQ(TileCoordForPosition(grid, {-24, 504}), Vec2(-1, -1));
  EXPECT_EQ(GetTileData(grid, TileCoordForPosition(grid, {-24, 504})), nullptr);
  EXPECT_EQ(GetTileData(grid, {-0.5f, 0}), nullptr);
  EXPECT_EQ(GetTileData(grid, {12, 0}), nullptr);
  EXPECT_EQ(GetTileData(grid, {0, 10}), nullptr);
  // Fractions inside the map are floored as well, so (11.5, 9.5) still means the last tile, (11,
  // 9).
  EXPECT_EQ(GetTileData(grid, {11.5f, 9.5f}), &At(grid, 11, 9));
}

TEST(GridGeometry, NeighbourListsInOrderOnTheMapOnly) {
  BattleGrid grid = OpenGrid(5, 5);
  // The order is part of the contract: y + 1, x + 1, y - 1, x - 1, with the diagonals after these
  // four in the list of tiles around. Searches that take the first match depend on it.
  EXPECT_EQ(GetTilesNextToTile(grid, {2, 2}), (std::vector<Vec2>{{2, 3}, {3, 2}, {2, 1}, {1, 2}}));
  EXPECT_EQ(GetTilesSpaceNextWithTile(grid, {2, 2}), (std::vector<Vec2>{{2, 4}, {4, 2}, {2, 0}, {0, 2}}));
  EXPECT_EQ(GetTilesAroundWithTile(grid, {2, 2}),
            (std::vector<Vec2>{{2, 3}, {3, 2}, {2, 1}, {1, 2}, {3, 3}, {3, 1}, {1, 3}, {1, 1}}));
  EXPECT_EQ(GetTilesNextToTile(grid, {0, 0}), (std::vector<Vec2>{{0, 1}, {1, 0}}));
  EXPECT_EQ(GetTilesAroundWithTile(grid, {4, 0}), (std::vector<Vec2>{{4, 1}, {3, 0}, {3, 1}}));
  // (1, 6) and (-1, 4) are off the map and dropped; the two that remain keep their order.
  EXPECT_EQ(GetTilesSpaceNextWithTile(grid, {1, 4}), (std::vector<Vec2>{{3, 4}, {1, 2}}));
  // An origin off the map has only on-map neighbours: (-1, 2) borders (0, 2) alone.
  EXPECT_EQ(GetTilesNextToTile(grid, {-1, 2}), (std::vector<Vec2>{{0, 2}}));
  EXPECT_EQ(GetTilesAroundWithTile(grid, {-1, -1}), (std::vector<Vec2>{{0, 0}}));
}

TEST(GridGeometry, CoordinatesEqualWithinTheTolerance) {
  // Near 4 a float can tell 4.000001 from 4, so an exact comparison would fail here.
  EXPECT_TRUE(IsSameCoord({3, 4}, {3, 4.000001f}));
  EXPECT_FALSE(IsSameCoord({3, 4}, {3, 4.001f}));
}

TEST(TileRecord, SetDataResetsMarksButKeepsScores) {
  BattleGrid grid = OpenGrid(2, 1);
  TileData& tile = At(grid, 0, 0);
  tile.gScore = 7;
  tile.hScore = 2;
  tile.isZOC = tile.isDirty = tile.selectedForMovement = true;
  tile.parentTile = tile.parentActionTile = &At(grid, 1, 0);
  tile.SetData({0, 0}, 3);
  EXPECT_EQ(tile.tileType, 3);
  EXPECT_FALSE(tile.isZOC || tile.isDirty || tile.selectedForMovement);
  EXPECT_EQ(tile.parentTile, nullptr);
  EXPECT_EQ(tile.parentActionTile, nullptr);
  // The scores set above survive SetData: 7 + 2 = 9.
  EXPECT_EQ(tile.FScore(), 9);
}

TEST(TileRecord, ChainScoresCountEveryTileOfTheChain) {
  BattleGrid grid = GridFromRows({"hf."});
  At(grid, 2, 0).parentTile = &At(grid, 1, 0);
  At(grid, 1, 0).parentTile = &At(grid, 0, 0);
  // The sum runs from the tile back along parentTile, with both ends counted: '.' costs 1, 'f' 2
  // and 'h' 3. With the team flag each of these tiles counts 1 instead.
  EXPECT_EQ(At(grid, 2, 0).GetGScoreWithTeam(TestCosts(), false), 1 + 2 + 3);
  EXPECT_EQ(At(grid, 2, 0).GetGScoreWithTeam(TestCosts(), true), 3);
  EXPECT_EQ(At(grid, 0, 0).GetGScoreWithTeam(TestCosts(), false), 3);
  At(grid, 2, 0).parentActionTile = &At(grid, 1, 0);
  // This count follows parentActionTile only. The middle tile has a parentTile but no action
  // parent, so the chain ends there with 2 tiles.
  EXPECT_EQ(At(grid, 2, 0).GetGScoreForAction(), 2);
  EXPECT_EQ(At(grid, 0, 0).GetGScoreForAction(), 1);
}

TEST(TileRecord, GridCopiesLinkParentsToTheirOwnTiles) {
  BattleGrid grid = OpenGrid(3, 1);
  At(grid, 2, 0).parentTile = &At(grid, 1, 0);
  At(grid, 1, 0).parentActionTile = &At(grid, 0, 0);
  BattleGrid copy = grid;
  // Parents are plain pointers into the tile list, so a memberwise copy would still point into the
  // source grid.
  EXPECT_EQ(At(copy, 2, 0).parentTile, &At(copy, 1, 0));
  EXPECT_EQ(At(copy, 1, 0).parentActionTile, &At(copy, 0, 0));
}

}  // namespace
