// The drama engine's loads and plays on the built demo content, each compared with a plain
// reference measured in the same run. BM_DramaScriptsLoad: every built script with its table through
// the data hub's loaders (deciphered from memory by the program's cipher, so no file reads are
// timed), against raw OpenSSL deciphering plus a plain JSON parse of the same bytes.
// The content is found in WARBANNER_ASSETS_DIR, else ../app/resources next to this program.
#include <benchmark/benchmark.h>

#include <openssl/evp.h>
#include "bench/RawReference.h"
#include "bench/Samples.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "drama/script/DramaScriptReader.h"
#include "engine/AssetSource.h"
#include "engine/Log.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/GameReset.h"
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
