// The movement searches. The flood caches the chain cost of settled tiles (their parents never
// change once settled); the path search keeps its open list as first-in-first-out buckets by F, which
// pop in the order of the ordered list with first-come ties. Every tile it opens has F = G + 1 and G
// rises by at most the largest step cost, so a ring of buckets a little wider than that cost holds
// them all. Since it pops in rising G, an open tile is never improved later, so nothing is moved.
#include "battle/rules/MoveRules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Starts a search without clearing the mark arrays: a mark counts only while it equals stamp_, so
// raising the stamp unsets them all at once. g is not reset, so a value in it may be read only for
// a tile written during the current search.
void MoveScratch::Begin(const BattleGrid& grid) {
  size_t n = grid.tiles.size();
  // A different tile count needs new arrays. They are filled with 0 and the stamp restarts at 0,
  // so the increment below makes it 1 and no tile reads as marked.
  if (closed_.size() != n) {
    closed_.assign(n, 0);
    open_.assign(n, 0);
    listed_.assign(n, 0);
    g.assign(n, 0);
    stamp_ = 0;
  }
  // When the 32-bit stamp wraps to 0, marks left by long past searches could match again, so the
  // arrays are cleared and counting restarts at 1.
  if (++stamp_ == 0) {
    std::fill(closed_.begin(), closed_.end(), 0);
    std::fill(open_.begin(), open_.end(), 0);
    std::fill(listed_.begin(), listed_.end(), 0);
    stamp_ = 1;
  }
  queue.clear();
  // A path search that returned at its goal leaves tiles in the buckets, so they are emptied here.
  // bucketHeads is indexed alongside and must stay as long as buckets.
  for (size_t i = 0; i < buckets.size(); ++i) buckets[i].clear(), bucketHeads[i] = 0;
}

namespace MoveRules {

namespace {

TileData* StartTile(BattleGrid& grid, const Mover& mover) { return GetTileData(grid, mover.coord); }

// SearchPath only tells kPlayer from the rest: the player's form stays on selected tiles and never
// enters an enemy's. The other forms differ through isIgnoreUnit and the cut their callers apply
// afterwards.
enum class PathForm { kPlayer, kAI, kAIWithRange, kAIIgnoringUnits };

// Ring size for a troop's costs: a power of two above the largest passable step cost.
size_t RingSize(const MoveCosts& costs) {
  int largest = 0;
  for (int cost : costs.byTileType)
    if (cost != MoveCosts::kImpassable) largest = std::max(largest, cost);
  // The size must be strictly above the largest cost: 3 gives 4, but 4 gives 8. Otherwise a new
  // tile could wrap round into the bucket being emptied and pop too early. The power of two lets a
  // mask replace the modulo.
  size_t size = 1;
  while (size <= static_cast<size_t>(largest)) size <<= 1;
  return size;
}

// Uniform-cost search from p1 to p2, returning the tiles from start to goal, both included. It
// writes parentTile and the scores on the grid's tiles and leaves its occupancy index in the
// scratch, where the forms with a range use it for their cut.
std::optional<std::vector<TileData*>> SearchPath(BattleGrid& grid, const BattleUnits& units, const Mover& mover,
                                                 TileData& p1, TileData& p2, PathForm form, bool isIgnoreUnit,
                                                 MoveScratch& scratch) {
  // The player's form goes on instead and yields a path of one tile, as the start is the first
  // tile taken.
  if (form != PathForm::kPlayer && IsSameCoord(p1.position, p2.position)) return std::nullopt;
  scratch.Begin(grid);
  scratch.occupancy.Rebuild(grid, units);
  // Ends the chain walked back from the goal. A parent left by an earlier search would carry the
  // path on past p1.
  p1.parentTile = nullptr;
  const int goal = grid.IndexOf(p2);
  const size_t ring = RingSize(mover.costs);
  // The ring only grows. With a smaller ring than the scratch holds, the mask keeps to the first
  // buckets and the others stay empty.
  if (scratch.buckets.size() < ring) {
    scratch.buckets.resize(ring);
    scratch.bucketHeads.resize(ring, 0);
  }
  const size_t mask = ring - 1;
  // F of every tile opened after p1, less p1's G: the path cost so far.
  const int base = p1.gScore + 1;
  // Counts the open tiles over all buckets. The scan for the next filled bucket below has no other
  // bound, so it may run only while this is above 0.
  size_t pending = 0;
  size_t at = 0;  // the bucket of the lowest open F
  auto push = [&](int tile) {
    scratch.Open(tile);
    // With p1 at G 0, base is 1. A first step of cost 2 has F 3 and lands in bucket 2.
    scratch.buckets[static_cast<size_t>(grid.tiles[tile].FScore() - base) & mask].push_back(tile);
    ++pending;
  };
  // The start is handled outside the buckets because its own F does not follow the G + 1 rule that
  // base relies on.
  bool first = true;
  const int start = grid.IndexOf(p1);
  scratch.Open(start);
  while (first || pending > 0) {
    int current = start;
    if (first) {
      first = false;
    } else {
      // A used-up bucket is cleared before moving on, because the same slot later serves the F one
      // ring size higher.
      while (scratch.bucketHeads[at] == scratch.buckets[at].size()) {
        scratch.buckets[at].clear();
        scratch.bucketHeads[at] = 0;
        at = (at + 1) & mask;
      }
      current = scratch.buckets[at][scratch.bucketHeads[at]++];
      --pending;
    }
    scratch.Close(current);
    TileData& c = grid.tiles[current];
    if (IsSameCoord(c.position, p2.position)) {
      std::vector<TileData*> path;
      // The size test bounds the walk by the map's tile count, whatever the parents hold.
      for (TileData* tile = &c; tile && path.size() < grid.tiles.size(); tile = tile->parentTile) path.push_back(tile);
      std::reverse(path.begin(), path.end());
      return path;
    }
    ForEachNeighbour(grid, current, [&](int next) {
      if (scratch.IsClosed(next)) return;
      TileData& n = grid.tiles[next];
      if (form == PathForm::kPlayer && !n.selectedForMovement) return;
      // An enemy on the goal does not block the AI forms, so a unit can plan a way up to the one
      // it wants to reach. Enemies elsewhere block unless isIgnoreUnit is set.
      if (scratch.occupancy.EnemyOf(next, mover.owner)) {
        bool mayEnter = form == PathForm::kPlayer ? false : (isIgnoreUnit || next == goal);
        if (!mayEnter) return;
      }
      int cost = mover.costs.Of(n.tileType);
      if (cost == MoveCosts::kImpassable) return;
      // The first parent stays. A step's cost depends only on the tile entered, and tiles are
      // taken in rising G, so a later neighbour cannot offer a cheaper way.
      if (scratch.IsOpen(next)) return;
      grid.NoteMovementMark(next);
      n.parentTile = &c;
      n.gScore = cost + c.gScore;
      // A constant estimate makes the order by F the same as the order by G.
      n.hScore = 1;
      push(next);
    });
  }
  return std::nullopt;
}

// The points cut and the trailing-unit cut of the forms with a range.
std::optional<std::vector<TileData*>> CutToRange(std::vector<TileData*> path, const Mover& mover, int range,
                                                 bool dropReachedGoal, const BattleGrid& grid,
                                                 const UnitOccupancy& occupancy) {
  if (path.size() < 2) return std::nullopt;
  int points = range;
  bool reachedEnd = true;
  for (size_t i = 1; i < path.size(); ++i) {
    // Points are tested before a step is paid, so any point left buys a whole step. With range 3
    // and steps of 2, 2 and 2, the points go 3, 1, -1 and the path keeps the start and two steps.
    if (points <= 0) {
      path.resize(i);
      reachedEnd = false;
      break;
    }
    points -= mover.costs.Of(path[i]->tileType);
  }
  // reachedEnd also holds when the last step used up the points, since only an actual cut clears
  // it.
  if (dropReachedGoal && reachedEnd) path.pop_back();
  // A path cut down to its start is returned as it is, without the occupancy test that could
  // remove that last tile.
  if (!dropReachedGoal && path.size() < 2) return path;
  while (!path.empty() && occupancy.AnyUnit(grid.IndexOf(*path.back()))) path.pop_back();
  // If every tile left was occupied this is an empty path, which callers must tell apart from
  // nullopt, the answer for no path.
  return path;
}

}  // namespace

// A tile passes through two stages: it is listed as soon as it can be entered, and settled, so
// that the flood goes on from it, only if its chain cost fits the range and no zone of control
// holds it. Unsettled tiles can be met again from another neighbour, which lists them again and
// replaces their parent.
FloodResult ComputerPossibleMovementWithRange(BattleGrid& grid, const BattleUnits& units, const Mover& mover, int range,
                                              MoveScratch& scratch) {
  FloodResult result;
  UnPaintMovementTile(grid);
  TileData* start = StartTile(grid, mover);
  if (!start) return result;
  scratch.Begin(grid);
  scratch.occupancy.Rebuild(grid, units);
  const UnitOccupancy& occupancy = scratch.occupancy;
  int s = grid.IndexOf(*start);
  grid.NoteMovementMark(s);
  scratch.queue.push_back(s);
  scratch.Close(s);
  result.movable.push_back(start);
  result.tiles.push_back(start);
  if (range < 1 || mover.isStopped) return result;
  const bool ignoreCost = mover.ignoreMovement;
  // The chain cost includes the start's own tile, and a tile is listed before its cost is tested.
  // On cost 1 terrain with range 5 the neighbours have 2, tiles four steps away have 5 and still
  // expand, and tiles five steps away are listed last.
  scratch.g[s] = ignoreCost ? 1 : mover.costs.Of(start->tileType);
  for (size_t i = 0; i < scratch.queue.size(); ++i) {
    int current = scratch.queue[i];
    ForEachNeighbour(grid, current, [&](int next) {
      if (scratch.IsClosed(next)) return;
      UnitOccupancy::FloodView view = occupancy.ViewFor(next, mover.owner);
      if (view.enemy) return;
      TileData& n = grid.tiles[next];
      grid.NoteMovementMark(next);
      // Set before the terrain test, so impassable tiles beside an enemy carry the mark too.
      if (view.nextToEnemy) n.isZOC = true;
      int cost = mover.costs.Of(n.tileType);
      if (cost == MoveCosts::kImpassable) return;
      if (!view.anyUnit) result.movable.push_back(&n);
      result.tiles.push_back(&n);
      n.parentTile = &grid.tiles[current];
      int g = scratch.g[current] + (ignoreCost ? 1 : cost);
      if (g > range) return;
      // The tile is already listed, so the unit may stop in a zone of control but not pass through
      // it.
      if (n.isZOC && !mover.ignoreZOC) return;
      scratch.g[next] = g;
      // The first chain that fits fixes the tile's cost and parent, so the neighbour order shapes
      // the result.
      scratch.Close(next);
      scratch.queue.push_back(next);
    });
  }
  return result;
}

// Relies on selectedForMovement being set beforehand on each tile of the way, the goal included.
// The search only reads it.
std::optional<std::vector<TileData*>> PathFrom(BattleGrid& grid, const BattleUnits& units, const Mover& mover,
                                               TileData& p1, TileData& p2, MoveScratch& scratch) {
  return SearchPath(grid, units, mover, p1, p2, PathForm::kPlayer, false, scratch);
}

std::optional<std::vector<TileData*>> PathAIFrom(BattleGrid& grid, const BattleUnits& units, const Mover& mover,
                                                 TileData& p1, TileData& p2, MoveScratch& scratch) {
  return SearchPath(grid, units, mover, p1, p2, PathForm::kAI, false, scratch);
}

std::optional<std::vector<TileData*>> PathAIFrom(BattleGrid& grid, const BattleUnits& units, const Mover& mover,
                                                 TileData& p1, TileData& p2, int range, MoveScratch& scratch) {
  auto path = SearchPath(grid, units, mover, p1, p2, PathForm::kAIWithRange, false, scratch);
  if (!path) return path;
  // Reads the occupancy SearchPath has just built, so the scratch must not be used for another
  // search in between.
  return CutToRange(std::move(*path), mover, range, false, grid, scratch.occupancy);
}

std::optional<std::vector<TileData*>> PathAIFrom(BattleGrid& grid, const BattleUnits& units, const Mover& mover,
                                                 TileData& p1, TileData& p2, int range, bool isIgnoreUnit,
                                                 MoveScratch& scratch) {
  auto path = SearchPath(grid, units, mover, p1, p2, PathForm::kAIIgnoringUnits, isIgnoreUnit, scratch);
  if (!path) return path;
  return CutToRange(std::move(*path), mover, range, true, grid, scratch.occupancy);
}

// Nearest means fewest steps, not lowest cost. Among enemies equally far away, the first in
// visiting order wins.
const UnitEntry* NearestEnemyUnit(BattleGrid& grid, const BattleUnits& units, const Mover& mover,
                                  MoveScratch& scratch) {
  TileData* start = StartTile(grid, mover);
  if (!start) return nullptr;
  scratch.Begin(grid);
  scratch.occupancy.Rebuild(grid, units);
  start->parentTile = nullptr;
  int s = grid.IndexOf(*start);
  scratch.queue.push_back(s);
  scratch.Close(s);
  const UnitEntry* found = nullptr;
  for (size_t i = 0; i < scratch.queue.size() && !found; ++i) {
    int current = scratch.queue[i];
    ForEachNeighbour(grid, current, [&](int next) {
      // Returning from the callback ends only this neighbour, so the test on found keeps the
      // remaining ones from replacing the first hit.
      if (found || scratch.IsClosed(next)) return;
      // Tested before the terrain, so an enemy on a tile the mover cannot enter is still found.
      if (const UnitEntry* enemy = scratch.occupancy.EnemyOf(next, mover.owner)) {
        found = enemy;
        return;
      }
      TileData& n = grid.tiles[next];
      if (mover.costs.Of(n.tileType) == MoveCosts::kImpassable) return;
      grid.NoteMovementMark(next);
      n.parentTile = &grid.tiles[current];
      scratch.Close(next);
      scratch.queue.push_back(next);
    });
  }
  return found;
}

int ComputeHScoreFromCoord(engine::Vec2 from, engine::Vec2 to) {
  return static_cast<int>(std::fabs(to.x - from.x) + std::fabs(to.y - from.y));
}

}  // namespace MoveRules
