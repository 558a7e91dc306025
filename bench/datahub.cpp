// Start-up to the title request on the built demo content, headless: the data hub's construction
// and every base table, split into deciphering, parsing and mapping, and compared with raw
// OpenSSL deciphering plus a plain JSON parse of the same bytes measured in the same run.
// The content is found in WARBANNER_ASSETS_DIR, else ../app/resources next to this program.
#include <benchmark/benchmark.h>

#include <openssl/evp.h>
#include "bench/RawReference.h"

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
#include "foundation/shell/DataKey.h"
#include "foundation/shell/FirstScene.h"
#include "foundation/shell/ResManager.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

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

// Reading and deciphering the same texts through the resource service, optionally parsed.
void DecipherAll(ResManager& res, bool parse) {
  for (const auto& [url, format] : Texts().texts) {
    auto text = res.LoadText(url, format);
    if (parse) benchmark::DoNotOptimize(engine::ParseJson(*text));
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

double Seconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

// The launcher's whole start-up: first scene, first frame, title requested.
void BM_StartUpToTitle(benchmark::State& state) {
  Texts();
  for (auto _ : state) {
    engine::Engine& engine = ResetGameForTests();
    engine.folders() = BenchFolders();
    BuildFirstScene();
    engine.RunFrame();
    benchmark::DoNotOptimize(DataCache::GetInstance().heroDic.size());
  }
  ResetGameForTests();
  state.counters["files"] = static_cast<double>(Texts().texts.size());
}

// Hub, decipher-only, decipher+parse and the raw reference in every iteration, so the shares and
// the ratio hold on a noisy machine.
void BM_DataHubRatioToRaw(benchmark::State& state) {
  Texts();
  ResetGameForTests();
  ResManager res(BenchFolders());
  double hub = 0, decipher = 0, decipherParse = 0, raw = 0;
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
    hub += Seconds(t0, t1);
    decipher += Seconds(t1, t2);
    decipherParse += Seconds(t2, t3);
    raw += Seconds(t3, t4);
  }
  double n = static_cast<double>(state.iterations());
  state.counters["hub_ms"] = hub / n * 1000;
  state.counters["raw_ms"] = raw / n * 1000;
  state.counters["ratio"] = raw > 0 ? hub / raw : 0;
  state.counters["decipher_share"] = hub > 0 ? decipher / hub : 0;
  state.counters["parse_share"] = hub > 0 ? (decipherParse - decipher) / hub : 0;
  state.counters["map_share"] = hub > 0 ? (hub - decipherParse) / hub : 0;
  state.counters["kilobytes"] = static_cast<double>(Texts().cipherBytes) / 1024;
}

}  // namespace

BENCHMARK(BM_StartUpToTitle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DataHubRatioToRaw)->Unit(benchmark::kMillisecond);
