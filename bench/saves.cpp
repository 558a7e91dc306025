// Save and load of a full game on the demo tables: every hero in the roster, 300 inventory items
// and a battle-sized map part, each compared in the same run with a plain JSON serialisation plus
// AES of the same document written the same atomic way (and AES plus a parse for the load).
#include <benchmark/benchmark.h>

#include "bench/RawReference.h"
#include "bench/Samples.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/data/Bag.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/GameLayerSaver.h"
#include "foundation/data/GameReset.h"
#include "foundation/data/InfoComponent.h"
#include "foundation/kit/GameHooks.h"
#include "foundation/shell/DataKey.h"
#include "foundation/shell/SaveCodec.h"
#include "tests/fixtures/DemoContent.h"

namespace {

namespace fs = std::filesystem;
using Clock = Samples::Clock;

// A battle map of 40 units on a 30 × 30 grid, as large as the game's biggest battles.
class BenchGameLayer : public GameLayerSaver {
 public:
  BenchGameLayer() {
    engine::Json units = engine::Json::array();
    for (int i = 0; i < 40; ++i) {
      engine::Json unit = engine::Json::object();
      unit["Id"] = i;
      unit["X"] = i % 30;
      unit["Y"] = i / 30;
      unit["Owner"] = i % 3;
      unit["State"] = 0;
      unit["HP"] = 300 + i;
      unit["MP"] = 40;
      unit["CharState"] = engine::Json::object();
      unit["Magics"] = engine::Json::array({1, 2, 3, 4, 5});
      units.push_back(unit);
    }
    engine::Json items = engine::Json::array();
    for (int i = 0; i < 60; ++i) items.push_back(engine::Json::object({{"X", i % 30}, {"Y", i / 30}, {"Num", i}}));
    state_ = engine::Json::object({{"Turn", 5}, {"Weather", 1}, {"Units", units}, {"MapItems", items}});
  }
  std::optional<engine::Json> GameLayerDictionary() override { return state_; }

 private:
  engine::Json state_;
};

BenchGameLayer& GameLayer() {
  static BenchGameLayer layer;
  return layer;
}

void SetUpGame() {
  engine::Engine& engine = ResetGameForTests();
  engine::Log::SetEnabled(false);
  engine.folders().persistent = fs::temp_directory_path() / "warbanner_bench_saves";
  fs::create_directories(engine.folders().persistent);
  DataCache::BuildNextWith(DemoContentText);
  DataCache& hub = DataCache::GetInstance();
  hub.AddBaseDatas();
  hub.flushSettings = [] { return true; };
  GameHooks::Current().gameLayerSaver = &GameLayer();
  Bag& bag = Bag::GetInstance();
  bag.InitData();
  hub.AddNewGameDatas();
  hub.SetNextRDrama();
  for (size_t i = 0; bag.weaponUnits.size() + bag.armorUnits.size() + bag.assistUnits.size() < 300; ++i) {
    const auto& weapons = hub.weaponDic.rows();
    const auto& armors = hub.armorDic.rows();
    const auto& assists = hub.assistDic.rows();
    if (i % 3 == 0 && !weapons.empty()) bag.AddWeapon(std::make_shared<EquipmentUnit>(&weapons[i % weapons.size()]));
    if (i % 3 == 1 && !armors.empty()) bag.AddArmor(std::make_shared<EquipmentUnit>(&armors[i % armors.size()]));
    if (i % 3 == 2 && !assists.empty()) bag.AddAssist(std::make_shared<EquipmentUnit>(&assists[i % assists.size()]));
  }
  for (const auto& info : hub.unitInfos) hub.battlePlayerUnits.push_back(info);
}

// The game's battle save against Dump + AES of the same document and an atomic write of it beside
// the game's file, in every iteration: both wait for the disk alike.
void BM_SaveBattleGame(benchmark::State& state) {
  SetUpGame();
  DataCache& hub = DataCache::GetInstance();
  engine::Json document = hub.SaveGameData();
  document["GameLayerDic"] = *GameLayer().GameLayerDictionary();
  const std::string key = DataKey();
  const std::string referenceFile = (engine::Engine::Get().folders().persistent / "ReferenceSave").string();
  Samples game, reference;
  bool ok = true;
  auto saveGame = [&] { ok = hub.SaveBattleGameDatasWithFileName("SaveData11") && ok; };
  auto saveReference = [&] {
    ok = RawAtomicWrite(referenceFile, *SaveCodec::Encode(engine::Dump(document), key)) && ok;
  };
  bool gameFirst = true;
  for (auto _ : state) {
    // The order alternates, so neither write always starts just after the other one's flush.
    auto t0 = Clock::now();
    gameFirst ? saveGame() : saveReference();
    auto t1 = Clock::now();
    gameFirst ? saveReference() : saveGame();
    auto t2 = Clock::now();
    game.Add(gameFirst ? t0 : t1, gameFirst ? t1 : t2);
    reference.Add(gameFirst ? t1 : t0, gameFirst ? t2 : t1);
    gameFirst = !gameFirst;
  }
  if (!ok) state.SkipWithError("a save was not written");
  state.counters["save_ms"] = game.MedianMs();
  state.counters["reference_ms"] = reference.MedianMs();
  state.counters["ratio"] = MedianRatio(game, reference);
  state.counters["heroes"] = static_cast<double>(hub.unitInfos.size());
}

// The game's checked load against deciphering and parsing the same file, in every iteration.
void BM_LoadBattleGame(benchmark::State& state) {
  SetUpGame();
  DataCache& hub = DataCache::GetInstance();
  hub.SaveBattleGameDatasWithFileName("SaveData11");
  std::ifstream in(engine::Engine::Get().folders().persistent / "SaveData11", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  const std::string key = DataKey();
  Samples game, reference;
  bool ok = true;
  for (auto _ : state) {
    auto t0 = Clock::now();
    ok = hub.LoadSaveWithDataFile("SaveData11") && ok;
    auto t1 = Clock::now();
    benchmark::DoNotOptimize(engine::ParseJson(*SaveCodec::Decode(bytes, key)));
    auto t2 = Clock::now();
    game.Add(t0, t1);
    reference.Add(t1, t2);
  }
  if (!ok) state.SkipWithError("the save did not load");
  state.counters["load_ms"] = game.MedianMs();
  state.counters["reference_ms"] = reference.MedianMs();
  state.counters["ratio"] = MedianRatio(game, reference);
  state.counters["kilobytes"] = static_cast<double>(bytes.size()) / 1024;
}

}  // namespace

// Long enough for a few hundred iterations, so the medians settle.
BENCHMARK(BM_SaveBattleGame)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_LoadBattleGame)->Unit(benchmark::kMillisecond)->MinTime(2);
