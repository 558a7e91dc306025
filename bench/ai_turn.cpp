// The computer side's decisions in one turn of a big battle: 22 player-side against 24 enemy units on
// a 40 × 30 map of mixed terrain (seeded). Every enemy unit in list order decides (analysis, occupied-
// tile guard, path searches) and stands where its walk ends; the same turn is played with the game's
// analysis and with the plain one in each iteration. Counters: plain_over_fast (same run); the fast
// decision's mean time per unit and the worst unit's (its quickest over the iterations); the mean
// fast decision over one plain breadth-first flood of the whole map; the analysis' share of each.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "tests/battle/AIAnalysisPlain.h"
#include "tests/battle/AIRandomBattle.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

const random_ai_battle::RandomAIBattle& Position() {
  static const random_ai_battle::RandomAIBattle battle = [] {
    random_ai_battle::RandomAIBattle made = random_ai_battle::MakeRandomAIBattle(20261229, 40, 30, 22, 24);
    // Every enemy unit decides this turn.
    for (const UnitEntry& unit : made.units.enemyUnits) {
      AIUnitFacts& facts = made.facts[unit.id];
      facts.hasAI = true;
      facts.charState.chaos = 0;
    }
    return made;
  }();
  return battle;
}

struct SideTimes {
  double analysis = 0;
  double total = 0;
  std::vector<double> perUnit;  // in list order
};

// One enemy turn of decisions on a fresh copy of the position.
template <typename Analyse, typename Searches>
SideTimes PlaySide(Analyse&& analyse) {
  random_ai_battle::RandomAIBattle battle = Position();
  BattleGrid grid = battle.grid;
  AIBattle view;
  battle.Fill(view, grid);
  Searches searches(view);
  SideTimes times;
  engine::SeededRandom random(5);
  for (UnitEntry& unit : battle.units.enemyUnits) {
    AIUnitFacts& facts = view.facts[unit.id];
    const int keptType = facts.aiType;
    if (facts.charState.stop > 0) facts.aiType = kAITypeDefend;
    auto t0 = Clock::now();
    AIChoice choice = analyse(view, unit, random);
    auto tm = Clock::now();
    times.analysis += Seconds(t0, tm);
    AIAnalysis::AIWalk walk = AIAnalysis::ChooseWalk(view, unit, choice, searches);
    auto t1 = Clock::now();
    benchmark::DoNotOptimize(walk.path);
    facts.aiType = keptType;
    double spent = Seconds(t0, t1);
    times.total += spent;
    times.perUnit.push_back(spent);
    if (walk.path && !walk.path->empty()) {
      unit.coord = walk.path->back()->position;
      facts.mover.coord = unit.coord;
      facts.combatant.x = static_cast<int>(unit.coord.x);
      facts.combatant.y = static_cast<int>(unit.coord.y);
    }
  }
  return times;
}

// A plain breadth-first flood of the whole map from one tile over a flat cost array.
int PlainFlood(const std::vector<int>& cost, int width, int height, int start) {
  std::vector<int> depth(cost.size(), -1);
  std::vector<int> queue{start};
  depth[start] = 0;
  for (size_t i = 0; i < queue.size(); ++i) {
    int tile = queue[i], x = tile % width, y = tile / width;
    const int next[4] = {y + 1 < height ? tile + width : -1, x + 1 < width ? tile + 1 : -1, y > 0 ? tile - width : -1,
                         x > 0 ? tile - 1 : -1};
    for (int n : next) {
      if (n < 0 || depth[n] >= 0 || cost[n] == 255) continue;
      depth[n] = depth[tile] + 1;
      queue.push_back(n);
    }
  }
  return static_cast<int>(queue.size());
}

void BM_EnemyTurnDecisions(benchmark::State& state) {
  const random_ai_battle::RandomAIBattle& position = Position();
  const UnitEntry& first = position.units.enemyUnits.front();
  std::vector<int> cost;
  for (const TileData& tile : position.grid.tiles)
    cost.push_back(position.facts[first.id].mover.costs.Of(tile.tileType));
  const int start = TileIndexOfUnit(position.grid, first);
  double fast = 0, plain = 0, flood = 0, fastAnalysis = 0, plainAnalysis = 0;
  std::vector<double> best;  // each unit's quickest decision over the iterations, so a descheduled
                             // iteration does not count as the unit's cost
  for (auto _ : state) {
    SideTimes a = PlaySide<decltype(&AIAnalysis::AIAnalyse), AIAnalysis::FastPathSearches>(AIAnalysis::AIAnalyse);
    SideTimes b =
        PlaySide<decltype(&AIAnalysisPlain::AIAnalyse), AIAnalysisPlain::PlainPathSearches>(AIAnalysisPlain::AIAnalyse);
    auto t0 = Clock::now();
    benchmark::DoNotOptimize(PlainFlood(cost, position.grid.width, position.grid.height, start));
    auto t1 = Clock::now();
    fastAnalysis += a.analysis;
    plainAnalysis += b.analysis;
    fast += a.total;
    plain += b.total;
    if (best.empty()) best = a.perUnit;
    for (size_t i = 0; i < best.size(); ++i) best[i] = std::min(best[i], a.perUnit[i]);
    flood += Seconds(t0, t1);
  }
  const double iterations = static_cast<double>(state.iterations());
  const int units = static_cast<int>(best.size());
  const double worst = best.empty() ? 0 : *std::max_element(best.begin(), best.end());
  const double perUnit = units ? fast / (iterations * units) : 0;
  state.counters["plain_over_fast"] = fast > 0 ? plain / fast : 0;
  state.counters["ms_per_unit"] = perUnit * 1e3;
  state.counters["ms_per_unit_max"] = worst * 1e3;
  state.counters["over_bfs_flood"] = flood > 0 ? perUnit / (flood / iterations) : 0;
  state.counters["units"] = units;
  state.counters["analysis_share_fast"] = fastAnalysis / fast;
  state.counters["analysis_share_plain"] = plainAnalysis / plain;
}

BENCHMARK(BM_EnemyTurnDecisions)->Unit(benchmark::kMillisecond);

}  // namespace
