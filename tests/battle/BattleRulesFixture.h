// Small maps written as text for the movement and range tests: one character per tile, row 0 first.
// '.' plain (cost 1), 'f' cost 2, 'h' cost 3, '#' impassable.
#pragma once
#include <string>
#include <vector>

#include "battle/rules/BattleGrid.h"
#include "battle/rules/BattleUnits.h"
#include "battle/rules/MoveRules.h"

// The list is indexed by tile type, so its order must match the codes TileTypeOf returns: 'h'
// gives 2 and costs[2] is 3.
inline const MoveCosts& TestCosts() {
  static const MoveCosts costs{{1, 2, 3, 255}};
  return costs;
}

// An unlisted character, a typing slip included, reads as plain ground and raises no error.
inline int TileTypeOf(char c) {
  switch (c) {
    case 'f': return 1;
    case 'h': return 2;
    case '#': return 3;
    default: return 0;
  }
}

// The width comes from the first row alone, so there must be at least one row and all must be
// equally long. In a map three wide, column 1 of row 2 is entry 7 of the types.
inline BattleGrid GridFromRows(const std::vector<std::string>& rows) {
  std::vector<int> types;
  for (const std::string& row : rows)
    for (char c : row) types.push_back(TileTypeOf(c));
  return MakeBattleGrid(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()), 48, 48, types);
}

inline BattleGrid OpenGrid(int width, int height) {
  return MakeBattleGrid(width, height, 48, 48, std::vector<int>(static_cast<size_t>(width) * height, 0));
}

inline UnitEntry UnitAt(int id, float x, float y, int owner) { return UnitEntry{id, {x, y}, owner}; }

inline Mover MoverFor(const UnitEntry& unit) {
  Mover mover;
  mover.coord = unit.coord;
  mover.owner = unit.owner;
  mover.costs = TestCosts();
  return mover;
}

inline std::vector<engine::Vec2> Coords(const std::vector<TileData*>& tiles) {
  std::vector<engine::Vec2> coords;
  for (const TileData* tile : tiles) coords.push_back(tile->position);
  return coords;
}

// The lookup is dereferenced unchecked, so x and y must lie on the grid.
inline TileData& At(BattleGrid& grid, int x, int y) {
  return *GetTileData(grid, {static_cast<float>(x), static_cast<float>(y)});
}
