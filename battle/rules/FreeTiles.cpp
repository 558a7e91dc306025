// The spiral and the depth-first search for a free tile.
#include "battle/rules/FreeTiles.h"

#include <vector>

namespace {

// The spiral's leg directions, in turn: up, left, down, right.
constexpr int kLegDx[4] = {0, -1, 0, 1};
constexpr int kLegDy[4] = {1, 0, -1, 0};

engine::Vec2 CoordOf(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

}  // namespace

engine::Vec2 GetFreeCoordFor(const BattleGrid& grid, const UnitOccupancy& occupancy, const MoveCosts& unitCosts,
                             engine::Vec2 coord) {
  // The terrain test needs the origin's tile, so an origin off the map has no answer.
  const TileData* origin = GetTileData(grid, coord);
  if (!origin) return kNoFreeCoord;
  auto isFree = [&](int x, int y) {
    int tile = y * grid.width + x;
    return !occupancy.AnyUnit(tile) && unitCosts.Of(grid.tiles[tile].tileType) != MoveCosts::kImpassable;
  };
  int x = static_cast<int>(origin->position.x), y = static_cast<int>(origin->position.y);
  if (isFree(x, y)) return origin->position;

  // left counts the map's tiles not yet visited, the origin included; the spiral never comes back
  // to a tile, so once it is 1 every other tile has been tried.
  int left = grid.TileCount();
  if (left < 2) return kNoFreeCoord;
  int direction = 0;
  for (int legLength = 1;; ++legLength) {
    for (int leg = 0; leg < 2; ++leg, direction = (direction + 1) % 4) {
      for (int step = 0; step < legLength; ++step) {
        x += kLegDx[direction];
        y += kLegDy[direction];
        if (!grid.Contains(x, y)) continue;
        --left;
        if (isFree(x, y)) return CoordOf(x, y);
      }
    }
    if (left < 2) return kNoFreeCoord;
  }
}

engine::Vec2 EmptyCoordFoundFrom(const BattleGrid& grid, const UnitOccupancy& occupancy, engine::Vec2 origin) {
  const TileData* start = GetTileData(grid, origin);
  // No unit stands off the map.
  if (!start || !occupancy.AnyUnit(grid.IndexOf(*start))) return origin;

  // Depth first with an explicit stack: a crowded big map would nest one call per tile.
  struct Frame {
    std::vector<engine::Vec2> around;
    size_t next = 0;
  };
  std::vector<bool> entered(static_cast<size_t>(grid.TileCount()), false);
  entered[grid.IndexOf(*start)] = true;
  std::vector<Frame> stack;
  stack.push_back({GetTilesAroundWithTile(grid, start->position)});
  while (!stack.empty()) {
    Frame& frame = stack.back();
    if (frame.next == frame.around.size()) {
      stack.pop_back();
      continue;
    }
    engine::Vec2 coord = frame.around[frame.next++];
    int tile = grid.IndexOf(*GetTileData(grid, coord));
    if (entered[tile]) continue;
    entered[tile] = true;
    if (!occupancy.AnyUnit(tile)) return coord;
    stack.push_back({GetTilesAroundWithTile(grid, coord)});
  }
  return kNoFreeCoord;
}
