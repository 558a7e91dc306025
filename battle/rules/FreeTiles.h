// The two searches for a free tile near a given one: where a unit that is revealed, placed or
// walked onto a taken tile ends up. Plain functions over the grid and who stands where.
#pragma once
#include "battle/rules/BattleGrid.h"
#include "battle/rules/BattleUnits.h"
#include "battle/rules/TileData.h"
#include "engine/Math.h"

// What both searches give when no tile qualifies.
inline constexpr engine::Vec2 kNoFreeCoord{-1, -1};

// The coordinate itself when no unit stands there and the unit can enter it (its cost is not 255);
// otherwise the first such tile on a square spiral out from it, legs of 1, 1, 2, 2, 3, 3, ... tiles
// going up (y + 1), left, down, right. kNoFreeCoord for an origin off the map or a map without one.
engine::Vec2 GetFreeCoordFor(const BattleGrid& grid, const UnitOccupancy& occupancy, const MoveCosts& unitCosts,
                             engine::Vec2 coord);

// The origin when no unit stands there; otherwise a depth-first walk through the eight tiles around
// each taken tile (in GetTilesAroundWithTile order), entering each tile once, to the first tile
// without a unit. Terrain does not matter. kNoFreeCoord when every reachable tile is taken.
engine::Vec2 EmptyCoordFoundFrom(const BattleGrid& grid, const UnitOccupancy& occupancy, engine::Vec2 origin);
