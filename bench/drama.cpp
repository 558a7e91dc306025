// The drama engine's loads and plays on the built demo content, each compared with a plain
// reference measured in the same run. BM_DramaScriptsLoad: every built script with its table through
// the data hub's loaders (deciphered from memory by the program's cipher, so no file reads are
// timed), against raw OpenSSL deciphering plus a plain JSON parse of the same bytes.
// BM_DramaLongScriptPlay: a long generated script of instant records (flags, two-record branches,
// money, groups of 0-second waits) played to its DramaOver, against a plain JSON parse of its bytes,
// and how the cost of a frame grows as the step list does.
// The content is found in WARBANNER_ASSETS_DIR, else ../app/resources next to this program.
#include <benchmark/benchmark.h>

#include <openssl/evp.h>
#include "bench/RawReference.h"
#include "bench/Samples.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "drama/interpreter/DramaMessageControl.h"
#include "drama/script/DramaScriptReader.h"
#include "drama/script/InstructType.h"
#include "engine/AssetSource.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "foundation/data/Bag.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/GameReset.h"
#include "foundation/data/RecordCodes.h"
#include "foundation/kit/GameHooks.h"
#include "foundation/shell/CryptoHelper.h"
#include "foundation/shell/DataKey.h"
#include "foundation/shell/ResManager.h"

namespace {

namespace fs = std::filesystem;
using Clock = Samples::Clock;

fs::path ContentFolder() {
  if (const char* dir = std::getenv("WARBANNER_ASSETS_DIR"); dir && *dir) return dir;
  std::error_code error;
  return fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "app" / "resources";
}

engine::Folders BenchFolders() {
  return engine::Folders{fs::temp_directory_path() / "warbanner_bench_drama", ContentFolder()};
}

// One built script: its number and kind, with the enciphered bytes of the script and its table.
struct BuiltScript {
  int number = 0;
  bool isR = false;
  std::string scriptUrl, tableUrl;
  std::string scriptCipher, tableCipher;
};

// Every built script of the demo content, read once.
struct BuiltScripts {
  std::vector<BuiltScript> scripts;
  std::map<std::string, std::string> byUrl;  // every ciphertext above by its data url
  size_t cipherBytes = 0;

  BuiltScripts() {
    static const std::regex name("([rs])drama([0-9]+)");
    engine::FolderAssetSource builtin(ContentFolder());
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(ContentFolder() / "data" / "dramas", error)) {
      std::smatch match;
      const std::string file = entry.path().filename().string();
      if (!std::regex_match(file, match, name)) continue;
      BuiltScript script;
      script.isR = match[1] == "r";
      script.number = std::stoi(match[2]);
      const std::string n = std::to_string(script.number);
      script.scriptUrl = std::string("Data/Dramas/") + (script.isR ? "RDrama" : "SDrama") + n;
      script.tableUrl = std::string("Data/DramasLanguage/") + (script.isR ? "RL" : "SL") + n + "_zh";
      auto cipher = builtin.Read(script.scriptUrl);
      auto table = builtin.Read(script.tableUrl);
      if (!cipher || !table) {
        std::fprintf(stderr, "bench_drama: script %s or its table is missing from %s\n", file.c_str(),
                     ContentFolder().c_str());
        std::exit(1);
      }
      script.scriptCipher = std::move(*cipher);
      script.tableCipher = std::move(*table);
      cipherBytes += script.scriptCipher.size() + script.tableCipher.size();
      byUrl[script.scriptUrl] = script.scriptCipher;
      byUrl[script.tableUrl] = script.tableCipher;
      scripts.push_back(std::move(script));
    }
    if (scripts.empty()) {
      std::fprintf(stderr, "bench_drama: no built drama scripts in %s\n", ContentFolder().c_str());
      std::exit(1);
    }
  }
};

BuiltScripts& Scripts() {
  static BuiltScripts scripts;
  return scripts;
}

// The reference: bare OpenSSL over the in-memory ciphertexts and a plain parse of each.
void RawReference() {
  const std::string key = DataKey();
  EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
  for (const BuiltScript& script : Scripts().scripts) {
    benchmark::DoNotOptimize(RawDecryptAndParse(context, key, script.scriptCipher));
    benchmark::DoNotOptimize(RawDecryptAndParse(context, key, script.tableCipher));
  }
  EVP_CIPHER_CTX_free(context);
}

void BM_DramaScriptsLoad(benchmark::State& state) {
  Scripts();
  ResetGameForTests();
  engine::Log::SetEnabled(false);
  ResManager res(BenchFolders());
  DramaScriptReader reader;
  GameHooks::Current().dramaParser = &reader;
  // The scripts and their tables from memory; the hub's own start-up texts through the resource service.
  const std::string key = DataKey();
  DataCache hub([&res, &key](const std::string& url, const std::string& format) -> std::optional<std::string> {
    auto found = Scripts().byUrl.find(url);
    if (found == Scripts().byUrl.end()) return res.LoadText(url, format);
    return CryptoHelper::AesDecrypt(found->second, key);
  });
  hub.nowLanguage = DataCache::zh;
  Samples load, raw;
  for (auto _ : state) {
    auto t0 = Clock::now();
    for (const BuiltScript& script : Scripts().scripts) {
      if (script.isR)
        benchmark::DoNotOptimize(hub.LoadRDramaData(script.number));
      else
        benchmark::DoNotOptimize(hub.LoadSDramaData(script.number));
    }
    auto t1 = Clock::now();
    RawReference();
    auto t2 = Clock::now();
    load.Add(t0, t1);
    raw.Add(t1, t2);
  }
  if (!hub.sDdata && !hub.rDdata) state.SkipWithError("no script loaded");
  engine::Log::SetEnabled(true);
  ResetGameForTests();
  state.counters["load_ms"] = load.MedianMs();
  state.counters["raw_ms"] = raw.MedianMs();
  state.counters["ratio"] = MedianRatio(load, raw);
  state.counters["scripts"] = static_cast<double>(Scripts().scripts.size());
  state.counters["cipher_kb"] = static_cast<double>(Scripts().cipherBytes) / 1024.0;
}

}  // namespace

BENCHMARK(BM_DramaScriptsLoad)->Unit(benchmark::kMillisecond)->MinTime(2);

namespace {

using PlayClock = std::chrono::steady_clock;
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

double Seconds(PlayClock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_DramaLongScriptPlay(benchmark::State& state) {
  const GeneratedScript script = Generate();
  double playTotal = 0, parseTotal = 0, firstTenth = 0, lastTenth = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ResetGameForTests();
    engine::Log::SetEnabled(false);
    // The hub and the purse exist before the clock runs; the play only uses them.
    DataCache::BuildNextWith([](const std::string&, const std::string&) { return std::optional<std::string>(); });
    DataCache::GetInstance();
    Bag::GetInstance();
    engine::GameObject* object = engine::CreateGameObject("rdrama");
    auto* dmc = object->AddComponent<DramaMessageControl>();
    std::vector<double> frames;
    frames.reserve(kRecords * 2);
    state.ResumeTiming();

    PlayClock::time_point start = PlayClock::now();
    dmc->SetData(script.records, nullptr, kDramaTypeR);
    dmc->Excute();
    engine::Engine& engine = engine::Engine::Get();
    while (dmc->dmcState != kDMCStateEnd) {
      PlayClock::time_point before = PlayClock::now();
      engine.RunFrame();
      frames.push_back(Seconds(PlayClock::now() - before));
    }
    playTotal += Seconds(PlayClock::now() - start);

    PlayClock::time_point parseStart = PlayClock::now();
    benchmark::DoNotOptimize(engine::Json::parse(script.bytes));
    parseTotal += Seconds(PlayClock::now() - parseStart);

    state.PauseTiming();
    std::size_t tenth = frames.size() / 10;
    for (std::size_t i = 0; i < tenth; ++i) {
      firstTenth += frames[i];
      lastTenth += frames[frames.size() - 1 - i];
    }
    state.ResumeTiming();
  }
  ResetGameForTests();
  engine::Log::SetEnabled(true);
  state.counters["ratio_to_parse"] = parseTotal > 0 ? playTotal / parseTotal : 0;
  state.counters["growth"] = firstTenth > 0 ? lastTenth / firstTenth : 0;
}
BENCHMARK(BM_DramaLongScriptPlay)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
