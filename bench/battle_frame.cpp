// One frame of a busy battle: the fixture's Map3 battle headless, grown to 60 units (20 walking a
// path out and back, 20 ready marking time of which 10 poisoned with their pulse and icons, 20
// acted), with action sequences (strikes, defences, effects, state changes) restarted as they end
// so that about 500 tweens run. Counters: ms_per_frame (mean CPU per frame, the harness's upkeep
// included), ratio_to_empty (over a frame of the started program without a battle, same run) and
// tweens (mean running).
#include <benchmark/benchmark.h>

#include <ctime>
#include <set>
#include <vector>

#include "battle/AnimationComponent.h"
#include "battle/GameLayer.h"
#include "battle/Unit.h"
#include "bench/CrowdedBattle.h"
#include "engine/Engine.h"
#include "foundation/kit/GameHooks.h"
#include "tests/battle/support/AutoPlay.h"
#include "tests/battle/support/FixtureBattles.h"

namespace {

constexpr size_t kUnits = 60;
constexpr size_t kGroup = 20;
constexpr size_t kTweens = 500;
constexpr int kStartsPerFrame = 20;  // so sequences that end at once cannot spin a frame
constexpr int kWalkLength = 3;
constexpr int kEmptyFrames = 600;
constexpr int kSettleFrames = 600;

double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double MeanFrameSeconds(int frames) {
  double from = CpuSeconds();
  engine::Engine::Get().RunFrames(frames);
  return (CpuSeconds() - from) / frames;
}

struct Walker {
  Unit* unit = nullptr;
  engine::Vec2 home, away;
  bool out = false;
  bool due = true;  // starts its next leg at the next upkeep
};

class BusyBattle {
 public:
  bool Build() {
    LayFixtureContent(program_);
    program_.Start();
    GameHooks::Current().battleHud = &hud_;
    emptyFrameSeconds = MeanFrameSeconds(kEmptyFrames);
    map_ = StartFixtureBattle("Map3", 1);
    if (!map_) return false;
    // The first turn begins; then the driver stands still so nobody acts on their own.
    for (int frame = 0; frame < kSettleFrames && !map_->isUpDate; ++frame) engine::Engine::Get().RunFrame();
    map_->isUpDate = false;
    AddEnemiesUntil(*map_, kUnits);
    UnitList units = map_->AllDisplayUnits();
    if (units.size() < kUnits) return false;
    size_t next = 0;
    for (; next < units.size() && walkers_.size() < kGroup; ++next) {
      std::optional<engine::Vec2> away = WalkTarget(*units[next]);
      if (!away) {
        actors_.push_back(units[next]);
        continue;
      }
      taken_.insert(Key(*away));
      walkers_.push_back({units[next], units[next]->MyTileCoord(), *away});
    }
    int poisoned = 0, ready = 0;
    for (; next < units.size(); ++next) actors_.push_back(units[next]);
    for (Unit* unit : actors_) {
      if (ready < static_cast<int>(kGroup)) {
        unit->logicalState = LogicalStateReady;
        if (poisoned++ < static_cast<int>(kGroup / 2)) unit->info->charState.poison = 5;
        unit->mySprite->CheckCharStateDisplay();
        unit->mySprite->SetNormalAnimation();
        ++ready;
      } else {
        unit->logicalState = LogicalStateEnd;
        unit->mySprite->TurnOver();
      }
    }
    magic_ = FirstMagic();
    return walkers_.size() == kGroup;
  }

  // The harness's share of a frame: walks turned round, ended sequences replaced.
  void Upkeep() {
    for (Walker& walker : walkers_) {
      if (!walker.due) continue;
      walker.due = false;
      walker.out = !walker.out;
      Walker* self = &walker;
      // Next frame, not inside the walk's end: a walk that finds no path ends at once.
      walker.unit->mySprite->AnimOfMoveWithCoord(walker.out ? walker.away : walker.home, -1,
                                                 [self] { self->due = true; });
    }
    engine::TweenManager& tweens = engine::Engine::Get().tweens();
    for (int started = 0; started < kStartsPerFrame && tweens.ActiveCount() < kTweens; ++started) {
      Unit* unit = actors_[nextActor_++ % actors_.size()];
      AnimationComponent& anim = *unit->mySprite;
      std::shared_ptr<engine::Sequence> sequence;
      switch (nextKind_++ % 4) {
        case 0: sequence = anim.AnimOfAttackWithIsCrit(nextKind_ % 8 == 1, "Right"); break;
        case 1: sequence = anim.AnimOfDefendWithIsBlock(false, false, "Left"); break;
        case 2:
          sequence = magic_ ? anim.AnimOfMagicMeffAnimWithMagic(*magic_, false)
                            : anim.AnimOfMagicSeffAnimWithStateChange(CharStateChangeChaos);
          break;
        default: sequence = anim.AnimOfMagicSeffAnimWithStateChange(CharStateChangePoison); break;
      }
      if (sequence) sequence->Play();
    }
  }

  void Stop() { program_.Stop(); }
  double emptyFrameSeconds = 0;

 private:
  static int Key(engine::Vec2 coord) { return static_cast<int>(coord.x) * 10000 + static_cast<int>(coord.y); }

  // A free tile the unit can stand on a few steps away in a straight line.
  std::optional<engine::Vec2> WalkTarget(const Unit& unit) {
    engine::Vec2 at = unit.MyTileCoord();
    const engine::Vec2 directions[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    for (engine::Vec2 d : directions) {
      engine::Vec2 coord{at.x + d.x * kWalkLength, at.y + d.y * kWalkLength};
      const TileData* td = map_->GetTileData(coord);
      if (!td || map_->UnitByCoord(coord) || taken_.count(Key(coord)) || !unit.CanWalkOverTile(*td)) continue;
      return coord;
    }
    return std::nullopt;
  }

  static const MagicData* FirstMagic() {
    for (int num = 0; num < 100; ++num)
      if (const MagicData* magic = BattleProgram::Data().MagicWithNum(num)) return magic;
    return nullptr;
  }

  BattleProgram program_;
  AutoPlayHud hud_;
  GameLayer* map_ = nullptr;
  std::vector<Walker> walkers_;
  std::vector<Unit*> actors_;
  std::set<int> taken_;
  const MagicData* magic_ = nullptr;
  size_t nextActor_ = 0;
  int nextKind_ = 0;
};

void BM_BattleFrame(benchmark::State& state) {
  BusyBattle battle;
  if (!battle.Build()) {
    state.SkipWithError("the busy Map3 battle could not be built");
    battle.Stop();
    return;
  }
  engine::Engine& engine = engine::Engine::Get();
  // Warm-up: every walk and sequence under way.
  for (int frame = 0; frame < 120; ++frame) {
    battle.Upkeep();
    engine.RunFrame();
  }
  double cpu = 0, tweens = 0;
  long long frames = 0;
  for (auto _ : state) {
    double from = CpuSeconds();
    battle.Upkeep();
    engine.RunFrame();
    cpu += CpuSeconds() - from;
    tweens += static_cast<double>(engine.tweens().ActiveCount());
    ++frames;
  }
  double perFrame = frames ? cpu / static_cast<double>(frames) : 0;
  state.counters["ms_per_frame"] = perFrame * 1000.0;
  state.counters["ratio_to_empty"] = battle.emptyFrameSeconds > 0 ? perFrame / battle.emptyFrameSeconds : 0;
  state.counters["tweens"] = frames ? tweens / static_cast<double>(frames) : 0;
  battle.Stop();
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMillisecond)->Iterations(1200);

}  // namespace
