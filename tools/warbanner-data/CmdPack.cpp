// warbanner-data pack: groups the assets of a built resource folder into asset archives, with
// the manifest of their dependencies, by the same naming rules the game reads them with.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/AssetSource.h"
#include "engine/FileIO.h"
#include "engine/Json.h"
#include "foundation/shell/AssetArchive.h"
#include "foundation/shell/AssetBundleConfig.h"
#include "foundation/shell/AssetManifest.h"
#include "tools/warbanner-data/Commands.h"

namespace datatool {
namespace {

namespace fs = std::filesystem;

// Walks a built resource folder, assigns each file to an archive by its asset key, works out which
// archives need which others, and writes the archives followed by the manifest. CmdPack does this
// in passes that build on each other: the complete key-to-archive table must exist before template
// texts can be resolved to dependencies. Naming problems are found before anything is written,
// while a read or write failure later on can leave some archives already in the output folder.
struct PackedAsset {
  std::string key;    // lower-cased path without extension
  std::string entry;  // entry name inside the archive
  fs::path file;
  std::string kind;
};

// An empty kind does not keep a file out: it is still packed, only without a kind in the archive's
// meta entry.
std::string KindOf(const std::string& extension) {
  if (extension == ".png") return "sprite";
  if (extension == ".wav" || extension == ".ogg") return "sound";
  if (extension == ".json") return "template";
  return "";
}

// Every text value of a JSON document, where templates name the sprites and templates they use.
void CollectTexts(const engine::Json& value, std::vector<std::string>& texts) {
  if (value.is_string()) {
    texts.push_back(value.get<std::string>());
  } else if (value.is_structured()) {
    for (const auto& item : value) CollectTexts(item, texts);
  }
}

// Expects a lower-cased path with forward slashes, as CmdPack passes it; "Data/x.json" would not
// match.
bool Skipped(const std::string& relative) {
  // Data texts are read by their own path and override rule, never from archives; an earlier
  // pack output inside the folder is not packed again.
  return relative.rfind("data/", 0) == 0 || relative.rfind("assetbundle/", 0) == 0;
}

}  // namespace

int CmdPack(const CommandArgs& args) {
  if (args.positional.size() != 1 || args.output.empty()) {
    std::fputs("usage: warbanner-data pack FOLDER --out FOLDER\n", stderr);
    return 2;
  }
  const fs::path input = args.positional[0];
  const fs::path output = args.output;
  std::error_code error;
  if (!fs::is_directory(input, error)) {
    std::fprintf(stderr, "pack: %s is not a folder\n", input.string().c_str());
    return 1;
  }
  // The output folder may not exist yet, which weakly_canonical accepts and canonical would not.
  const fs::path outputFull = fs::weakly_canonical(output, error);

  std::map<std::string, std::vector<PackedAsset>> archives;  // archive name → its assets
  std::map<std::string, std::string> archiveOfKey;
  int failures = 0;
  std::vector<fs::path> files;
  for (auto it = fs::recursive_directory_iterator(input, error); !error && it != fs::recursive_directory_iterator();
       it.increment(error)) {
    if (it->is_directory(error) && fs::weakly_canonical(it->path(), error) == outputFull) {
      it.disable_recursion_pending();
      continue;
    }
    if (it->is_regular_file(error)) files.push_back(it->path());
  }
  // Directory iteration has no set order; sorting fixes the order of entries in each archive and
  // which of two clashing files gets reported.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    std::string relative = engine::LowerCase(fs::relative(file, input, error).generic_string());
    if (Skipped(relative)) continue;
    PackedAsset asset;
    asset.key = engine::AssetKey(relative);
    std::string extension = engine::LowerCase(file.extension().string());
    asset.entry = std::string(AssetBundleConfig::ASSETPATH) + asset.key + extension;
    asset.file = file;
    asset.kind = KindOf(extension);
    std::string archive = AssetBundleConfig::GetSetDirectoryName(asset.key);
    if (!AssetBundleConfig::ArchiveFileName(archive) || !IsSafeEntryName(asset.entry)) {
      std::fprintf(stderr, "pack: %s cannot be stored in an archive (dots or odd characters in its folders)\n",
                   relative.c_str());
      ++failures;
      continue;
    }
    // Keys carry no extension, so "ui/a.png" and "ui/a.json" clash here although their entry names
    // differ.
    if (!archiveOfKey.emplace(asset.key, archive).second) {
      std::fprintf(stderr, "pack: %s has the same asset path as another file\n", relative.c_str());
      ++failures;
      continue;
    }
    archives[archive].push_back(std::move(asset));
  }
  // Problems are counted rather than ending the loop, so one run lists them all.
  if (failures > 0) return 1;

  // Direct dependencies: an asset text naming an asset of another archive.
  std::map<std::string, std::set<std::string>> direct;
  for (auto& [archive, assets] : archives) {
    // Creates an empty set even for an archive that needs nothing, so the manifest loop below
    // lists it too.
    direct[archive];
    for (const PackedAsset& asset : assets) {
      if (asset.kind != "template") continue;
      auto json = engine::ParseJson(engine::ReadFile(asset.file).value_or(""));
      // A template that does not parse adds no dependencies but is still packed.
      if (!json) continue;
      std::vector<std::string> texts;
      CollectTexts(*json, texts);
      for (const std::string& text : texts) {
        // The text goes through AssetKey to take the same form as the table's keys; texts that
        // match no asset are ignored.
        auto found = archiveOfKey.find(engine::AssetKey(text));
        if (found != archiveOfKey.end() && found->second != archive) direct[archive].insert(found->second);
      }
    }
  }
  // The manifest holds the complete list, sorted by name so that packs are reproducible.
  AssetManifest manifest;
  for (auto& [archive, unused] : direct) {
    std::set<std::string> all;
    // Follows dependencies through other archives. If A needs B, B needs C and C needs A, visiting
    // A adds B, then C, and skips A, giving B and C. The insert test ends cycles among the others.
    // Each name is already in direct, so direct[name] adds nothing to the map being looped over.
    std::function<void(const std::string&)> visit = [&](const std::string& name) {
      for (const std::string& dependency : direct[name])
        if (dependency != archive && all.insert(dependency).second) visit(dependency);
    };
    visit(archive);
    manifest.SetDependencies(archive, std::vector<std::string>(all.begin(), all.end()));
  }

  for (auto& [archive, assets] : archives) {
    std::vector<std::pair<std::string, std::string>> entries;
    engine::Json meta = engine::Json::object();
    meta["entries"] = engine::Json::object();
    for (const PackedAsset& asset : assets) {
      auto bytes = engine::ReadFile(asset.file);
      if (!bytes) {
        std::fprintf(stderr, "pack: cannot read %s\n", asset.file.string().c_str());
        return 1;
      }
      entries.emplace_back(asset.entry, std::move(*bytes));
      if (!asset.kind.empty()) meta["entries"][asset.entry] = engine::Json{{"kind", asset.kind}};
    }
    entries.emplace_back(AssetBundleConfig::META_ENTRY, meta.dump(1));
    // ArchiveFileName has a value here, since assets whose archive gave none were turned away in
    // the first pass.
    if (!WriteZipArchive(output / *AssetBundleConfig::ArchiveFileName(archive), entries)) return 1;
  }
  // Written last, so the manifest is replaced only once each asset archive has been written.
  if (!WriteZipArchive(output / *AssetBundleConfig::ArchiveFileName(AssetBundleConfig::ASSETBUNDLE_FILENAM),
                       {{AssetBundleConfig::MANIFEST_ENTRY, manifest.ToText()}})) {
    return 1;
  }
  size_t assetCount = archiveOfKey.size();
  std::printf("packed %zu assets into %zu archives in %s\n", assetCount, archives.size(), output.string().c_str());
  return 0;
}

}  // namespace datatool
