// The movement flood, the path searches and the nearest-enemy search as plain functions over the
// grid, the unit lists and the moving unit. Results depend on visiting order: neighbours are always
// taken up, right, down, left. The searches write the tiles' movement marks and scores as the
// battle map's tile records expose them; the scratch space is the caller's.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "battle/rules/BattleGrid.h"
#include "battle/rules/BattleUnits.h"
#include "battle/rules/TileData.h"

// The unit that moves, as the searches see it.
struct Mover {
  engine::Vec2 coord;  // its tile
  int owner = OwnerPlayer;
  MoveCosts costs;              // of its troop type
  bool ignoreZOC = false;       // equipment with EEIgnoreZOC
  bool ignoreMovement = false;  // equipment with EEIgnoreMovement: every tile costs 1 in the flood
  bool isStopped = false;       // charState.stop > 0
};

// Working space of the searches, reused across calls so that a search costs what it visits, not
// the map size. One search at a time.
class MoveScratch {
 public:
  void Begin(const BattleGrid& grid);  // a new search: every stamp below reads as unset
  bool IsClosed(int tile) const { return closed_[tile] == stamp_; }
  void Close(int tile) { closed_[tile] = stamp_; }
  bool IsOpen(int tile) const { return open_[tile] == stamp_; }
  void Open(int tile) { open_[tile] = stamp_; }
  bool IsListed(int tile) const { return listed_[tile] == stamp_; }
  void List(int tile) { listed_[tile] = stamp_; }

  std::vector<int> g;  // cached chain cost or depth of settled tiles
  std::vector<int> queue;
  // The path search's open tiles: a ring of first-in-first-out buckets by F.
  std::vector<std::vector<int>> buckets;
  std::vector<size_t> bucketHeads;
  UnitOccupancy occupancy;

 private:
  std::vector<uint32_t> closed_, open_, listed_;
  uint32_t stamp_ = 0;
};

struct FloodResult {
  std::vector<TileData*> tiles;    // the range, with repeats, in visiting order
  std::vector<TileData*> movable;  // tileDatasMovable: the start and the range's tiles no unit stands on
};

namespace MoveRules {

// ComputerPossibleMovementWithRange: clears the movement marks of the whole map, then floods
// breadth-first from the mover's tile. Empty when the mover stands on no tile.
FloodResult ComputerPossibleMovementWithRange(BattleGrid& grid, const BattleUnits& units, const Mover& mover, int range,
                                              MoveScratch& scratch);

// The player's path inside the selected range; the enemy-held tiles are never entered.
std::optional<std::vector<TileData*>> PathFrom(BattleGrid& grid, const BattleUnits& units, const Mover& mover,
                                               TileData& p1, TileData& p2, MoveScratch& scratch);
// Unbounded path; the goal may hold an enemy. None for p1 = p2 or an unreachable goal.
std::optional<std::vector<TileData*>> PathAIFrom(BattleGrid& grid, const BattleUnits& units, const Mover& mover,
                                                 TileData& p1, TileData& p2, MoveScratch& scratch);
// As above, cut to the movement points, then cut back past trailing occupied tiles.
std::optional<std::vector<TileData*>> PathAIFrom(BattleGrid& grid, const BattleUnits& units, const Mover& mover,
                                                 TileData& p1, TileData& p2, int range, MoveScratch& scratch);
// As above, optionally through enemies; a goal within reach is dropped as well.
std::optional<std::vector<TileData*>> PathAIFrom(BattleGrid& grid, const BattleUnits& units, const Mover& mover,
                                                 TileData& p1, TileData& p2, int range, bool isIgnoreUnit,
                                                 MoveScratch& scratch);

// The first enemy met walking breadth-first over passable tiles, or null.
const UnitEntry* NearestEnemyUnit(BattleGrid& grid, const BattleUnits& units, const Mover& mover, MoveScratch& scratch);

// |dx| + |dy|, truncated.
int ComputeHScoreFromCoord(engine::Vec2 from, engine::Vec2 to);

}  // namespace MoveRules
