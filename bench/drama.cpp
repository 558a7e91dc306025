// The drama engine's costs. A long generated script of instant records (flags, two-record
// branches, money, groups of 0-second waits) played to its DramaOver, against a plain JSON parse of
// the same script's bytes in the same run; and how the cost of a frame grows as the step list does.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "drama/interpreter/DramaMessageControl.h"
#include "drama/script/InstructType.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "foundation/data/GameReset.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRecords = 10000;

// One record in both forms: as played, and as the script file holds it.
struct GeneratedRecord {
  DramasData record;
  engine::Json json;
};

GeneratedRecord Instant(int instructType) {
  GeneratedRecord made;
  made.record.instructType = instructType;
  made.json = engine::Json::object();
  made.json["InstructType"] = instructType;
  return made;
}

GeneratedRecord FlagSet(int index) {
  GeneratedRecord made = Instant(kInstructTypeVariableSet);
  made.record.variableIndex = index;
  made.record.value = 1;
  made.json["VariableIndex"] = index;
  made.json["Value"] = 1;
  return made;
}

GeneratedRecord Money() {
  GeneratedRecord made = Instant(kInstructTypeSetMoneyDramaAmbition);
  made.record.propertyType = 0;
  made.record.symbolType = kLogicalSymbolTypePlus;
  made.record.value = 1;
  made.json["PropertyType"] = 0;
  made.json["SymbolType"] = static_cast<int>(kLogicalSymbolTypePlus);
  made.json["Value"] = 1;
  return made;
}

GeneratedRecord Sync(int nums) {
  GeneratedRecord made = Instant(kInstructTypeSynchronization);
  made.record.nums = nums;
  made.json["Nums"] = nums;
  return made;
}

GeneratedRecord ZeroWait() {
  GeneratedRecord made = Instant(kInstructTypeWait);
  made.json["Seconds"] = 0;
  return made;
}

// A flag test with empty lists: it passes into a two-record branch (a flag, then DramaOver).
GeneratedRecord Branch(int flag) {
  GeneratedRecord made = Instant(kInstructTypeVariableTest);
  GeneratedRecord set = FlagSet(flag), over = Instant(kInstructTypeDramaOver);
  made.record.subDrama1 = {set.record, over.record};
  made.record.subDrama2 = {over.record};
  made.json["TrueVariables"] = engine::Json::array();
  made.json["FalseVariables"] = engine::Json::array();
  made.json["SubDrama1"] = engine::Json::array({set.json, over.json});
  made.json["SubDrama2"] = engine::Json::array({over.json});
  return made;
}

struct GeneratedScript {
  std::vector<DramasData> records;
  std::string bytes;
};

GeneratedScript Generate() {
  GeneratedScript script;
  engine::Json list = engine::Json::array();
  auto add = [&](GeneratedRecord made) {
    script.records.push_back(std::move(made.record));
    list.push_back(std::move(made.json));
  };
  int flag = 0;
  while (static_cast<int>(script.records.size()) < kRecords - 1) {
    switch (script.records.size() % 4) {
      case 0: add(FlagSet(flag++ % 4000)); break;
      case 1: add(Branch(4000 + flag % 500)); break;
      case 2: add(Money()); break;
      default:
        add(Sync(2));
        add(ZeroWait());
        add(ZeroWait());
        break;
    }
  }
  add(Instant(kInstructTypeDramaOver));
  engine::Json file = engine::Json::object();
  file["Story"] = engine::Json::array({engine::Json{{"Information", "long"}, {"Dramas", list}}});
  script.bytes = file.dump();
  return script;
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_DramaLongScriptPlay(benchmark::State& state) {
  const GeneratedScript script = Generate();
  double playTotal = 0, parseTotal = 0, firstTenth = 0, lastTenth = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ResetGameForTests();
    engine::Log::SetEnabled(false);
    engine::GameObject* object = engine::CreateGameObject("rdrama");
    auto* dmc = object->AddComponent<DramaMessageControl>();
    std::vector<double> frames;
    frames.reserve(kRecords * 2);
    state.ResumeTiming();

    Clock::time_point start = Clock::now();
    dmc->SetData(script.records, nullptr, kDramaTypeR);
    dmc->Excute();
    engine::Engine& engine = engine::Engine::Get();
    while (dmc->dmcState != kDMCStateEnd) {
      Clock::time_point before = Clock::now();
      engine.RunFrame();
      frames.push_back(Seconds(Clock::now() - before));
    }
    playTotal += Seconds(Clock::now() - start);

    Clock::time_point parseStart = Clock::now();
    benchmark::DoNotOptimize(engine::Json::parse(script.bytes));
    parseTotal += Seconds(Clock::now() - parseStart);

    state.PauseTiming();
    std::size_t tenth = frames.size() / 10;
    for (std::size_t i = 0; i < tenth; ++i) {
      firstTenth += frames[i];
      lastTenth += frames[frames.size() - 1 - i];
    }
    state.ResumeTiming();
  }
  state.PauseTiming();
  ResetGameForTests();
  engine::Log::SetEnabled(true);
  state.ResumeTiming();
  state.counters["ratio_to_parse"] = parseTotal > 0 ? playTotal / parseTotal : 0;
  state.counters["growth"] = firstTenth > 0 ? lastTenth / firstTenth : 0;
}
BENCHMARK(BM_DramaLongScriptPlay)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
