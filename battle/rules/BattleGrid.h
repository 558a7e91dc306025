// The battle map's tiles and grid geometry: tile coordinates and world positions, tile look-up and
// the neighbour lists, as plain functions over the grid. Row 0 is the top row; world y grows upwards.
#pragma once
#include <cstdint>
#include <vector>

#include "battle/rules/TileData.h"
#include "engine/Math.h"

struct BattleGrid {
  int width = 0;  // W, in tiles
  int height = 0;
  int tileWidth = 0;  // in world units
  int tileHeight = 0;
  std::vector<TileData> tiles;  // row by row from row 0: index y × W + x

  // Tiles whose movement marks (parentTile, selectedForMovement, isZOC) or action parent may be set,
  // so a whole-map clear resets only those. Every search records what it marks.
  std::vector<int> movementMarked;
  std::vector<int> actionMarked;
  std::vector<uint8_t> markedFlags;  // per tile: bit 0 in movementMarked, bit 1 in actionMarked

  BattleGrid() = default;
  // Copies relink the parent pointers into the copy's own tiles.
  BattleGrid(const BattleGrid& other);
  BattleGrid& operator=(const BattleGrid& other);
  BattleGrid(BattleGrid&&) = default;
  BattleGrid& operator=(BattleGrid&&) = default;

  int TileCount() const { return width * height; }
  bool Contains(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }
  int IndexOf(const TileData& tile) const { return static_cast<int>(&tile - tiles.data()); }

  // Records a tile whose movement marks are about to be set, or whose action parent is.
  void NoteMovementMark(int index);
  void NoteActionMark(int index);
};

// W × H tiles of the given types (row by row), each with its coordinate and world position.
BattleGrid MakeBattleGrid(int width, int height, int tileWidth, int tileHeight, const std::vector<int>& tileTypes);

// Two coordinates are the same when their squared distance is below 1e-10.
bool IsSameCoord(engine::Vec2 a, engine::Vec2 b);

// Calls visit(neighbour index) for the on-map neighbours of a tile index, in the order up, right,
// down, left (the searches' visiting order).
template <typename Visit>
void ForEachNeighbour(const BattleGrid& grid, int tile, Visit&& visit) {
  int w = grid.width, x = tile % w, y = tile / w;
  if (y + 1 < grid.height) visit(tile + w);
  if (x + 1 < w) visit(tile + 1);
  if (y > 0) visit(tile - w);
  if (x > 0) visit(tile - 1);
}

// The world position of a tile's centre: (x × tw + tw / 2, (H − y) × th − th / 2), truncated.
engine::Vec2 PositionForTileCoord(const BattleGrid& grid, engine::Vec2 coord);
// The tile coordinate under a world position, floored, so positions left of or above the map give
// negative coordinates rather than tile 0.
engine::Vec2 TileCoordForPosition(const BattleGrid& grid, engine::Vec2 position);
// The tile at the floored coordinate, or null off the map.
TileData* GetTileData(BattleGrid& grid, engine::Vec2 coord);
const TileData* GetTileData(const BattleGrid& grid, engine::Vec2 coord);

// Neighbours on the map only: up (x, y+1), right, down, left.
std::vector<engine::Vec2> GetTilesNextToTile(const BattleGrid& grid, engine::Vec2 coord);
// The straight tiles two steps away: up, right, down, left.
std::vector<engine::Vec2> GetTilesSpaceNextWithTile(const BattleGrid& grid, engine::Vec2 coord);
// The four neighbours, then (x+1, y+1), (x+1, y−1), (x−1, y+1), (x−1, y−1).
std::vector<engine::Vec2> GetTilesAroundWithTile(const BattleGrid& grid, engine::Vec2 coord);

// Every tile's parentTile none, selectedForMovement and isZOC false.
void UnPaintMovementTile(BattleGrid& grid);
// Every tile's parentActionTile none.
void ClearActionParents(BattleGrid& grid);
// Selects a tile for the movement range; false, changing nothing, when it already is.
bool PaintMovementTile(BattleGrid& grid, TileData& tile);
