// Grid geometry and the whole-map clears of the search marks.
#include "battle/rules/BattleGrid.h"

#include <cmath>

namespace {

// Builds the tile array, converts between tile and world coordinates, lists neighbours and resets
// search marks. The neighbour lists pass each candidate through GetTileData, which is the bounds
// check. Marks live on the tiles, while index lists and a flag byte per tile record which tiles
// carry them, so a clear visits only those. Whoever sets a mark must therefore note it too, or it
// survives the next clear; PaintMovementTile does both.
constexpr int kStraight[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
constexpr int kDiagonal[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
constexpr uint8_t kMovementBit = 1;
constexpr uint8_t kActionBit = 2;

void AddIfOnMap(const BattleGrid& grid, std::vector<engine::Vec2>& list, engine::Vec2 coord) {
  if (GetTileData(grid, coord)) list.push_back(coord);
}

// Keeps the offset and swaps the array: a link to tile 7 of the source becomes a link to tile 7 of
// the copy. The link must be null or point into the source's tiles.
TileData* Relinked(const BattleGrid& from, TileData* link, std::vector<TileData>& to) {
  return link ? to.data() + (link - from.tiles.data()) : nullptr;
}

}  // namespace

BattleGrid::BattleGrid(const BattleGrid& other) { *this = other; }

BattleGrid& BattleGrid::operator=(const BattleGrid& other) {
  if (this == &other) return *this;
  width = other.width;
  height = other.height;
  tileWidth = other.tileWidth;
  tileHeight = other.tileHeight;
  // The tiles must be copied before relinking, since this may move the array that the new links
  // point into. Until the loop has run, the copied parents still point into the other grid.
  tiles = other.tiles;
  for (TileData& tile : tiles) {
    tile.parentTile = Relinked(other, tile.parentTile, tiles);
    tile.parentActionTile = Relinked(other, tile.parentActionTile, tiles);
  }
  movementMarked = other.movementMarked;
  actionMarked = other.actionMarked;
  markedFlags = other.markedFlags;
  return *this;
}

void BattleGrid::NoteMovementMark(int index) {
  // A grid whose tiles were not filled by MakeBattleGrid gets its flags at its first mark.
  if (markedFlags.size() != tiles.size()) markedFlags.assign(tiles.size(), 0);
  // The bit keeps an index from entering the list twice, however often a search marks the tile.
  if (markedFlags[index] & kMovementBit) return;
  markedFlags[index] |= kMovementBit;
  movementMarked.push_back(index);
}

void BattleGrid::NoteActionMark(int index) {
  if (markedFlags.size() != tiles.size()) markedFlags.assign(tiles.size(), 0);
  if (markedFlags[index] & kActionBit) return;
  markedFlags[index] |= kActionBit;
  actionMarked.push_back(index);
}

BattleGrid MakeBattleGrid(int width, int height, int tileWidth, int tileHeight, const std::vector<int>& tileTypes) {
  BattleGrid grid;
  grid.width = width;
  grid.height = height;
  grid.tileWidth = tileWidth;
  grid.tileHeight = tileHeight;
  // The cast makes the product size_t arithmetic rather than int.
  grid.tiles.resize(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      TileData& tile = grid.tiles[static_cast<size_t>(y) * width + x];
      size_t index = static_cast<size_t>(y) * width + x;
      engine::Vec2 coord(static_cast<float>(x), static_cast<float>(y));
      // A type list that is too short leaves the remaining tiles at -1; surplus entries are
      // ignored.
      tile.SetData(coord, index < tileTypes.size() ? tileTypes[index] : -1);
      // This reads the grid's height and tile sizes, so they have to be set before the loop.
      tile.worldPos = PositionForTileCoord(grid, coord);
    }
  }
  grid.markedFlags.assign(grid.tiles.size(), 0);
  return grid;
}

bool IsSameCoord(engine::Vec2 a, engine::Vec2 b) {
  float dx = a.x - b.x, dy = a.y - b.y;
  // The limit is on the square, so the points may lie just under 0.00001 apart.
  return dx * dx + dy * dy < 1e-10f;
}

engine::Vec2 PositionForTileCoord(const BattleGrid& grid, engine::Vec2 coord) {
  int tw = grid.tileWidth, th = grid.tileHeight;
  // The halves are integer divisions, so a 25 wide tile has its centre at 12. With 48 by 48 tiles
  // and height 10, tile (2, 0) lies at (120, 456).
  return {std::trunc(coord.x * tw + tw / 2), std::trunc((grid.height - coord.y) * th - th / 2)};
}

engine::Vec2 TileCoordForPosition(const BattleGrid& grid, engine::Vec2 position) {
  float tw = static_cast<float>(grid.tileWidth), th = static_cast<float>(grid.tileHeight);
  // Undoes the y flip: with the same grid, (120, 456) gives 2.5 and 0.5, floored to tile (2, 0).
  // World y 0 gives row 10, which is already off the map.
  return {std::floor(position.x / tw), std::floor((grid.height * th - position.y) / th)};
}

const TileData* GetTileData(const BattleGrid& grid, engine::Vec2 coord) {
  float x = std::floor(coord.x), y = std::floor(coord.y);
  // Written as a negated range test so that a NaN coordinate also fails it, before the casts
  // below.
  if (!(x >= 0 && y >= 0 && x < grid.width && y < grid.height)) return nullptr;
  return &grid.tiles[static_cast<size_t>(y) * grid.width + static_cast<size_t>(x)];
}

TileData* GetTileData(BattleGrid& grid, engine::Vec2 coord) {
  // Casting const away is valid because the grid passed in is not const.
  return const_cast<TileData*>(GetTileData(static_cast<const BattleGrid&>(grid), coord));
}

std::vector<engine::Vec2> GetTilesNextToTile(const BattleGrid& grid, engine::Vec2 coord) {
  std::vector<engine::Vec2> list;
  for (const auto& step : kStraight) AddIfOnMap(grid, list, {coord.x + step[0], coord.y + step[1]});
  return list;
}

std::vector<engine::Vec2> GetTilesSpaceNextWithTile(const BattleGrid& grid, engine::Vec2 coord) {
  std::vector<engine::Vec2> list;
  for (const auto& step : kStraight) AddIfOnMap(grid, list, {coord.x + 2 * step[0], coord.y + 2 * step[1]});
  return list;
}

// On a larger map, corner (0, 0) yields (0, 1), (1, 0) and then (1, 1).
std::vector<engine::Vec2> GetTilesAroundWithTile(const BattleGrid& grid, engine::Vec2 coord) {
  std::vector<engine::Vec2> list = GetTilesNextToTile(grid, coord);
  for (const auto& step : kDiagonal) AddIfOnMap(grid, list, {coord.x + step[0], coord.y + step[1]});
  return list;
}

void UnPaintMovementTile(BattleGrid& grid) {
  for (int index : grid.movementMarked) {
    TileData& tile = grid.tiles[index];
    tile.parentTile = nullptr;
    tile.selectedForMovement = false;
    tile.isZOC = false;
    // Only the movement bit is dropped, because the tile may still be listed in actionMarked.
    grid.markedFlags[index] &= static_cast<uint8_t>(~kMovementBit);
  }
  grid.movementMarked.clear();
}

void ClearActionParents(BattleGrid& grid) {
  for (int index : grid.actionMarked) {
    grid.tiles[index].parentActionTile = nullptr;
    grid.markedFlags[index] &= static_cast<uint8_t>(~kActionBit);
  }
  grid.actionMarked.clear();
}

bool PaintMovementTile(BattleGrid& grid, TileData& tile) {
  if (tile.selectedForMovement) return false;
  // The tile must be an element of this grid's array, since IndexOf works by address difference.
  grid.NoteMovementMark(grid.IndexOf(tile));
  tile.selectedForMovement = true;
  return true;
}
