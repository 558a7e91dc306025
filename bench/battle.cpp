// Movement flood, path search and attack move range on a large battle map: a 128 × 128 map (mostly
// plain, 10 % forest, 5 % impassable, fixed seed) with 100 player and 100 enemy units, an enemy unit
// moving in the enemy's turn. Each case times the rules and a plain reference over a flat cost array
// in the same iterations and reports their ratio, so the figure holds on a noisy machine.
#include <benchmark/benchmark.h>

#include <chrono>
#include <climits>
#include <queue>
#include <random>
#include <vector>

#include "battle/rules/BattleGrid.h"
#include "battle/rules/BattleUnits.h"
#include "battle/rules/MoveRules.h"
#include "battle/rules/RangeRules.h"
#include "foundation/data/CodeTables.h"

namespace {

using Clock = std::chrono::steady_clock;
// Tiles are numbered row by row as y * kSize + x, so tile 1398 is x 118, y 10. The references
// depend on this numbering when they step between neighbours.
constexpr int kSize = 128;

// One position shared by every case. The rules read the grid, units and mover, while the
// references see just flatCost and tile numbers, so start and mover.coord must name the same tile.
struct BenchBattle {
  BattleGrid grid;
  BattleUnits units;
  MoveCosts costs{{1, 2, 255, 255}};  // plain, forest, -, impassable
  std::vector<int> flatCost;          // per tile, for the references
  Mover mover;
  MoveScratch scratch;
  int start = 0;
  int farGoal = 0;
  int walledGoal = 0;

  // Terrain, player units and enemy units draw from one generator in that order. An extra or
  // missing draw shifts everything after it and changes the position being measured.
  BenchBattle() {
    std::mt19937 random(20260101);
    std::uniform_int_distribution<int> percent(0, 99), coord(0, kSize - 1);
    std::vector<int> types(kSize * kSize);
    for (int& type : types) {
      int r = percent(random);
      // Of the values 0 to 99, 0–4 give impassable, 5–14 forest and the other 85 plain.
      type = r < 5 ? 3 : r < 15 ? 1 : 0;
    }
    // The walled goal: an open tile ringed by impassable ones, near the far corner.
    int wx = kSize - 10, wy = 10;
    // Must run before the grid, the flat costs and the units are made, since all three take their
    // terrain from types. The centre is forced to plain, whatever was drawn there.
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) types[(wy + dy) * kSize + wx + dx] = dx || dy ? 3 : 0;
    grid = MakeBattleGrid(kSize, kSize, 48, 48, types);
    walledGoal = wy * kSize + wx;
    std::vector<bool> taken(types.size(), false);
    // Reserved because the centre is open terrain and a unit could otherwise be placed on it.
    taken[walledGoal] = true;
    auto place = [&](std::vector<UnitEntry>& list, int owner, int count) {
      // Ids carry on from the units already placed, so players get 0–99 and enemies 100–199.
      int id = static_cast<int>(units.playerUnits.size() + units.enemyUnits.size());
      while (count > 0) {
        int x = coord(random), y = coord(random), tile = y * kSize + x;
        // A rejected draw leaves count as it is, so the loop runs until the full number stands on
        // distinct passable tiles.
        if (taken[tile] || types[tile] == 3) continue;
        taken[tile] = true;
        list.push_back(UnitEntry{id++, {static_cast<float>(x), static_cast<float>(y)}, owner});
        --count;
      }
    };
    units.playerUnits.reserve(100);
    units.enemyUnits.reserve(100);
    place(units.playerUnits, OwnerPlayer, 100);
    place(units.enemyUnits, OwnerEnemy, 100);
    flatCost.resize(types.size());
    // Terrain only: units do not appear in the flat costs, so the references walk through occupied
    // tiles.
    for (size_t i = 0; i < types.size(); ++i) flatCost[i] = costs.Of(types[i]);
    // The mover: the enemy unit nearest the map's centre; the far goal a free tile near the opposite corner.
    const UnitEntry* best = &units.enemyUnits.front();
    // Distance in steps from tile (64, 64). The strict comparison below keeps the earlier unit on
    // a tie.
    auto centreDistance = [](const UnitEntry& u) { return std::abs(u.coord.x - 64) + std::abs(u.coord.y - 64); };
    for (const UnitEntry& unit : units.enemyUnits)
      if (centreDistance(unit) < centreDistance(*best)) best = &unit;
    mover.coord = best->coord;
    mover.owner = OwnerEnemy;
    mover.costs = costs;
    start = static_cast<int>(best->coord.y) * kSize + static_cast<int>(best->coord.x);
    // Starts at (125, 125), tile 16125, and counts down: leftwards along the row, then on to the
    // end of the row above.
    farGoal = (kSize - 3) * kSize + (kSize - 3);
    while (taken[farGoal] || types[farGoal] == 3) --farGoal;
  }
};

// Built on the first call and kept for all cases, so a case must not leave changes in it that
// another would notice.
BenchBattle& Battle() {
  static BenchBattle battle;
  return battle;
}

template <typename Visit>
void ForEachNeighbour(int tile, Visit&& visit) {
  // The column tests stop a step from wrapping round: without them tile 127, the end of row 0,
  // would have tile 128 in row 1 as its right neighbour.
  int x = tile % kSize, y = tile / kSize;
  if (y + 1 < kSize) visit(tile + kSize);
  if (x + 1 < kSize) visit(tile + 1);
  if (y > 0) visit(tile - kSize);
  if (x > 0) visit(tile - 1);
}

// The plain flood: Dijkstra over the flat costs, each step paying the tile entered, up to range.
int PlainFlood(const std::vector<int>& cost, int start, int range, bool unitCost) {
  std::vector<int> dist(cost.size(), INT_MAX);
  using Entry = std::pair<int, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  dist[start] = 0;
  open.push({0, start});
  int settled = 0;
  while (!open.empty()) {
    auto [d, tile] = open.top();
    open.pop();
    // A tile improved after it was queued stays in the heap with its old cost. If it was pushed at
    // 5 and then at 3, the 3 settles it and the 5 is dropped here, so settled counts it once.
    if (d != dist[tile]) continue;
    ++settled;
    ForEachNeighbour(tile, [&](int next) {
      if (cost[next] == 255) return;
      // With unitCost a forest tile costs 1 like plain, but impassable tiles have already been
      // turned away above.
      int nd = d + (unitCost ? 1 : cost[next]);
      // The range is inclusive: from cost 11 with range 12, a plain tile (12) is entered and a
      // forest tile (13) is not.
      if (nd > range || nd >= dist[next]) return;
      dist[next] = nd;
      open.push({nd, next});
    });
  }
  return settled;
}

// The plain path: binary-heap Dijkstra to the goal with parents, then the path built back.
size_t PlainPath(const std::vector<int>& cost, int start, int goal) {
  std::vector<int> dist(cost.size(), INT_MAX), parent(cost.size(), -1);
  using Entry = std::pair<int, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  dist[start] = 0;
  open.push({0, start});
  while (!open.empty()) {
    auto [d, tile] = open.top();
    open.pop();
    if (d != dist[tile]) continue;
    // Tested when the goal is popped, not when it is first reached, because only then is its cost
    // final.
    if (tile == goal) {
      std::vector<int> path;
      // The start keeps parent -1, which ends the walk back. Both ends are counted, so a path of 5
      // steps gives 6.
      for (int t = goal; t >= 0; t = parent[t]) path.push_back(t);
      return path.size();
    }
    ForEachNeighbour(tile, [&](int next) {
      if (cost[next] == 255) return;
      int nd = d + cost[next];
      if (nd >= dist[next]) return;
      dist[next] = nd;
      parent[next] = tile;
      open.push({nd, next});
    });
  }
  // Reached only after every tile connected to the start has been settled, which makes an
  // unreachable goal the costly case.
  return 0;
}

double Seconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

// Takes times summed over all iterations: 0.002 s over 100 iterations is reported as 20 µs. A
// ratio above 1 means the rules are slower than the reference.
void ReportRatio(benchmark::State& state, double rules, double reference) {
  double n = static_cast<double>(state.iterations());
  state.counters["rules_us"] = rules / n * 1e6;
  state.counters["reference_us"] = reference / n * 1e6;
  state.counters["ratio"] = reference > 0 ? rules / reference : 0;
}

void FloodCase(benchmark::State& state, int range, bool ignoreMovement) {
  BenchBattle& b = Battle();
  // A copy, so that ignoreMovement does not carry over into the shared mover used by the other
  // cases.
  Mover mover = b.mover;
  mover.ignoreMovement = ignoreMovement;
  double rules = 0, reference = 0;
  size_t listed = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    FloodResult flood = MoveRules::ComputerPossibleMovementWithRange(b.grid, b.units, mover, range, b.scratch);
    benchmark::DoNotOptimize(flood.tiles.data());
    auto t1 = Clock::now();
    benchmark::DoNotOptimize(PlainFlood(b.flatCost, b.start, range, ignoreMovement));
    auto t2 = Clock::now();
    rules += Seconds(t0, t1);
    reference += Seconds(t1, t2);
    listed = flood.tiles.size();
  }
  ReportRatio(state, rules, reference);
  state.counters["listed"] = static_cast<double>(listed);
}

void BM_FloodRange12(benchmark::State& state) { FloodCase(state, 12, false); }
// Opposite corners are 254 steps apart, so at one per tile a range of 300 spans the map with some
// room for detours.
void BM_FloodWholeMap(benchmark::State& state) { FloodCase(state, 300, true); }

void PathCase(benchmark::State& state, int goal) {
  BenchBattle& b = Battle();
  double rules = 0, reference = 0;
  size_t length = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    auto path = MoveRules::PathAIFrom(b.grid, b.units, b.mover, b.grid.tiles[b.start], b.grid.tiles[goal], b.scratch);
    benchmark::DoNotOptimize(path);
    auto t1 = Clock::now();
    benchmark::DoNotOptimize(PlainPath(b.flatCost, b.start, goal));
    auto t2 = Clock::now();
    rules += Seconds(t0, t1);
    reference += Seconds(t1, t2);
    // No path counts as length 0.
    length = path ? path->size() : 0;
  }
  ReportRatio(state, rules, reference);
  state.counters["path_tiles"] = static_cast<double>(length);
}

// Calling Battle() for the argument also builds the position before the timed loop begins.
void BM_PathFarGoal(benchmark::State& state) { PathCase(state, Battle().farGoal); }
void BM_PathUnreachableGoal(benchmark::State& state) { PathCase(state, Battle().walledGoal); }

// The enemies attackable from the range-12 flood, against a plain distance test of every movable
// tile against every enemy.
void BM_MoveRangeEnemies(benchmark::State& state) {
  BenchBattle& b = Battle();
  // Computed once, outside the timing, so that only the search for targets is compared.
  FloodResult flood = MoveRules::ComputerPossibleMovementWithRange(b.grid, b.units, b.mover, 12, b.scratch);
  // The search always finds a unit, as mover.coord was copied from an entry of this list.
  const UnitEntry& caster = *std::find_if(b.units.enemyUnits.begin(), b.units.enemyUnits.end(),
                                          [&](const UnitEntry& u) { return IsSameCoord(u.coord, b.mover.coord); });
  double rules = 0, reference = 0;
  size_t found = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    auto targets =
        RangeRules::EnemysInCommonAttackMoveRange(b.grid, b.units, caster, MarkTypeArcherS, flood.movable, b.scratch);
    benchmark::DoNotOptimize(targets.data());
    auto t1 = Clock::now();
    std::vector<const UnitEntry*> plain;
    // An enemy in reach of several tiles is listed once.
    std::vector<bool> seen(b.units.playerUnits.size(), false);
    for (const TileData* tile : flood.movable) {
      for (size_t i = 0; i < b.units.playerUnits.size(); ++i) {
        const UnitEntry& enemy = b.units.playerUnits[i];
        float d = std::abs(enemy.coord.x - tile->position.x) + std::abs(enemy.coord.y - tile->position.y);
        // Accepts distances 2 and 3: from (10, 10) an enemy at (12, 11) counts, while an adjacent
        // one at (11, 10) does not.
        if (d > 1 && d <= 3 && !seen[i]) {
          seen[i] = true;
          plain.push_back(&enemy);
        }
      }
    }
    benchmark::DoNotOptimize(plain.data());
    auto t2 = Clock::now();
    rules += Seconds(t0, t1);
    reference += Seconds(t1, t2);
    found = targets.size();
  }
  ReportRatio(state, rules, reference);
  state.counters["movable_tiles"] = static_cast<double>(flood.movable.size());
  state.counters["targets"] = static_cast<double>(found);
}

}  // namespace

// The time printed for each case covers rules and reference together; the counters hold the
// separate figures.
BENCHMARK(BM_FloodRange12)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloodWholeMap)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PathFarGoal)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PathUnreachableGoal)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MoveRangeEnemies)->Unit(benchmark::kMicrosecond);
