// Start-up to the title request on the built demo content, headless, and the data hub's
// construction with every base table split into deciphering, parsing and mapping; both compared
// with raw OpenSSL deciphering plus a plain JSON parse of the same bytes measured in the same run.
// The content is found in WARBANNER_ASSETS_DIR, else ../app/resources next to this program.
#include <benchmark/benchmark.h>

#include <openssl/evp.h>
#include "bench/RawReference.h"
#include "bench/Samples.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/AssetSource.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/GameReset.h"
#include "foundation/data/LanguageTable.h"
#include "foundation/shell/DataKey.h"
#include "foundation/shell/FirstScene.h"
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
  return engine::Folders{fs::temp_directory_path() / "warbanner_bench_datahub", ContentFolder()};
}

// The texts a start-up reads, in order, with their enciphered bytes held in memory.
struct StartUpTexts {
  std::vector<std::pair<std::string, std::string>> texts;  // url, format
  std::vector<std::string> ciphertexts;
  size_t cipherBytes = 0;

  StartUpTexts() {
    ResetGameForTests();
    ResManager res(BenchFolders());
    DataCache hub([this, &res](const std::string& url, const std::string& format) {
      texts.emplace_back(url, format);
      return res.LoadText(url, format);
    });
    hub.AddBaseDatas();
    engine::FolderAssetSource builtin(ContentFolder());
    for (const auto& [url, format] : texts) {
      auto cipher = builtin.Read(url);
      if (!cipher) {
        std::fprintf(stderr, "bench_datahub: %s is missing from %s\n", url.c_str(), ContentFolder().c_str());
        std::exit(1);
      }
      cipherBytes += cipher->size();
      ciphertexts.push_back(std::move(*cipher));
    }
  }
};

StartUpTexts& Texts() {
  static StartUpTexts texts;
  return texts;
}

// The whole hub: construction (language and configuration) and AddBaseDatas.
void BuildHub(ResManager& res) {
  DataCache hub([&res](const std::string& url, const std::string& format) { return res.LoadText(url, format); });
  hub.AddBaseDatas();
  benchmark::DoNotOptimize(hub.heroDic.size());
}

// Reading and deciphering the same texts through the resource service, optionally parsed as the
// hub parses them (a language table straight into its texts, every other table into a document).
void DecipherAll(ResManager& res, bool parse) {
  for (const auto& [url, format] : Texts().texts) {
    auto text = res.LoadText(url, format);
    if (parse && url.rfind("Data/Language_", 0) == 0) {
      benchmark::DoNotOptimize(ReadLanguageTable(*text));
    } else if (parse) {
      benchmark::DoNotOptimize(engine::ParseJson(*text));
    }
    benchmark::DoNotOptimize(text);
  }
}

// The reference: bare OpenSSL over the in-memory ciphertexts and a plain parse.
void RawReference() {
  const std::string key = DataKey();
  EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
  for (const std::string& cipher : Texts().ciphertexts) {
    benchmark::DoNotOptimize(RawDecryptAndParse(context, key, cipher));
  }
  EVP_CIPHER_CTX_free(context);
}

// The launcher's whole start-up (a fresh engine, the first scene, the first frame, the title
// requested) and the raw reference in every iteration. The previous game is torn down outside the
// timed part: a start-up has none.
void BM_StartUpToTitle(benchmark::State& state) {
  Texts();
  Samples startUp, raw;
  for (auto _ : state) {
    auto t0 = Clock::now();
    engine::Engine& engine = engine::Engine::Reset();
    engine.folders() = BenchFolders();
    BuildFirstScene();
    engine.RunFrame();
    benchmark::DoNotOptimize(DataCache::GetInstance().heroDic.size());
    auto t1 = Clock::now();
    RawReference();
    auto t2 = Clock::now();
    ResetGameForTests();
    startUp.Add(t0, t1);
    raw.Add(t1, t2);
  }
  state.counters["startup_ms"] = startUp.MedianMs();
  state.counters["raw_ms"] = raw.MedianMs();
  state.counters["ratio"] = MedianRatio(startUp, raw);
  state.counters["files"] = static_cast<double>(Texts().texts.size());
}

// Hub, decipher-only, decipher+parse and the raw reference in every iteration, so the shares and
// the ratio hold on a noisy machine.
void BM_DataHubRatioToRaw(benchmark::State& state) {
  Texts();
  ResetGameForTests();
  ResManager res(BenchFolders());
  Samples hub, decipher, decipherParse, raw;
  for (auto _ : state) {
    auto t0 = Clock::now();
    BuildHub(res);
    auto t1 = Clock::now();
    DecipherAll(res, false);
    auto t2 = Clock::now();
    DecipherAll(res, true);
    auto t3 = Clock::now();
    RawReference();
    auto t4 = Clock::now();
    hub.Add(t0, t1);
    decipher.Add(t1, t2);
    decipherParse.Add(t2, t3);
    raw.Add(t3, t4);
  }
  double hubMs = hub.MedianMs();
  state.counters["hub_ms"] = hubMs;
  state.counters["raw_ms"] = raw.MedianMs();
  state.counters["ratio"] = MedianRatio(hub, raw);
  state.counters["decipher_share"] = MedianRatio(decipher, hub);
  state.counters["parse_share"] = hubMs > 0 ? (decipherParse.MedianMs() - decipher.MedianMs()) / hubMs : 0;
  state.counters["map_share"] = hubMs > 0 ? (hubMs - decipherParse.MedianMs()) / hubMs : 0;
  state.counters["kilobytes"] = static_cast<double>(Texts().cipherBytes) / 1024;
}

}  // namespace

// Long enough for a few hundred iterations, so the medians settle.
BENCHMARK(BM_StartUpToTitle)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_DataHubRatioToRaw)->Unit(benchmark::kMillisecond)->MinTime(2);
