// Start-up cost of the data texts: decipher and parse every table of a content build of about
// 2 MB through ResManager::LoadText, against raw OpenSSL deciphering plus a plain JSON parse of
// the same bytes, measured in the same run.
#include <benchmark/benchmark.h>

#include <openssl/evp.h>
#include "bench/RawReference.h"

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/FileIO.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "foundation/shell/CryptoHelper.h"
#include "foundation/shell/DataKey.h"
#include "foundation/shell/ResManager.h"

namespace {

namespace fs = std::filesystem;

// A content build shaped like the tables: arrays of records with numbers, lists and Chinese text.
struct ContentBuild {
  fs::path root;
  std::vector<std::string> urls;         // "Data/Table7"
  std::vector<std::string> ciphertexts;  // the same files, in memory
  size_t plainBytes = 0;

  ContentBuild() {
    root = fs::temp_directory_path() / ("warbanner_bench_codecs_" + std::to_string(std::random_device()()));
    std::mt19937 random(12);
    const std::string names[] = {"\xe5\x85\xb3\xe7\xbe\xbd", "\xe5\xbc\xa0\xe9\xa3\x9e", "\xe8\xb5\xb5\xe4\xba\x91",
                                 "\xe8\xaf\xb8\xe8\x91\x9b\xe4\xba\xae"};
    for (int table = 0; plainBytes < (size_t{2} << 20); ++table) {
      engine::Json rows = engine::Json::array();
      for (int id = 0; id < 400; ++id) {
        engine::Json row = engine::Json::object();
        row["ID"] = id;
        row["Name"] = names[random() % 4] + std::to_string(id);
        row["Desc"] = names[random() % 4] + names[random() % 4] + names[random() % 4];
        row["Hp"] = static_cast<int>(random() % 500);
        row["Atk"] = static_cast<int>(random() % 200);
        row["Rate"] = static_cast<double>(random() % 1000) / 10.0;
        row["Skills"] = {static_cast<int>(random() % 90), static_cast<int>(random() % 90),
                         static_cast<int>(random() % 90)};
        rows.push_back(std::move(row));
      }
      std::string plain = rows.dump();
      plainBytes += plain.size();
      std::string url = "Data/Table" + std::to_string(table);
      std::string cipher = *CryptoHelper::AesEncrypt(plain, DataKey());
      engine::WriteFileAtomic(root / "builtin" / (url + ".json"), cipher);
      urls.push_back(url);
      ciphertexts.push_back(std::move(cipher));
    }
  }
  ~ContentBuild() {
    std::error_code error;
    fs::remove_all(root, error);
  }
};

ContentBuild& Content() {
  static ContentBuild content;
  return content;
}

// Every table through the resource service, as start-up reads them.
size_t LoadAllThroughService(ResManager& res) {
  size_t rows = 0;
  for (const std::string& url : Content().urls) {
    auto text = res.LoadText(url, "json");
    auto json = engine::ParseJson(*text);
    rows += json->size();
  }
  return rows;
}

// The reference: the in-memory ciphertexts through bare OpenSSL and a plain parse.
size_t LoadAllRaw() {
  const std::string key = DataKey();
  size_t rows = 0;
  EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
  for (const std::string& cipher : Content().ciphertexts) {
    rows += RawDecryptAndParse(context, key, cipher).size();
  }
  EVP_CIPHER_CTX_free(context);
  return rows;
}

engine::Folders BenchFolders() { return engine::Folders{Content().root / "persistent", Content().root / "builtin"}; }

void BM_DataTextsThroughService(benchmark::State& state) {
  ResManager res(BenchFolders());
  for (auto _ : state) benchmark::DoNotOptimize(LoadAllThroughService(res));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Content().plainBytes));
  state.counters["tables"] = static_cast<double>(Content().urls.size());
}

void BM_DataTextsRawReference(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(LoadAllRaw());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Content().plainBytes));
}

// Both in every iteration, so the ratio holds on a noisy machine.
void BM_DataTextsRatioToRaw(benchmark::State& state) {
  ResManager res(BenchFolders());
  using Clock = std::chrono::steady_clock;
  double service = 0, raw = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    benchmark::DoNotOptimize(LoadAllThroughService(res));
    auto t1 = Clock::now();
    benchmark::DoNotOptimize(LoadAllRaw());
    auto t2 = Clock::now();
    service += std::chrono::duration<double>(t1 - t0).count();
    raw += std::chrono::duration<double>(t2 - t1).count();
  }
  double n = static_cast<double>(state.iterations());
  state.counters["service_ms"] = service / n * 1000;
  state.counters["raw_ms"] = raw / n * 1000;
  state.counters["ratio"] = raw > 0 ? service / raw : 0;
  state.counters["megabytes"] = static_cast<double>(Content().plainBytes) / (1 << 20);
}

}  // namespace

BENCHMARK(BM_DataTextsThroughService)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DataTextsRawReference)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DataTextsRatioToRaw)->Unit(benchmark::kMillisecond);
