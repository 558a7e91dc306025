// Archive manifest.
#include "foundation/shell/AssetManifest.h"

#include "engine/Json.h"
#include "engine/Log.h"

// Converts between JSON text and a map from archive name to dependency names. Parse fills a local
// manifest and returns it only after every entry has passed, so one malformed list or name rejects
// the whole text. ToText writes the same shape that Parse reads, while lookups and changes go
// straight to the map.
std::optional<AssetManifest> AssetManifest::Parse(std::string_view text) {
  auto json = engine::ParseJson(text);
  const engine::Json* archives = json ? &engine::Member(*json, "archives") : nullptr;
  if (!archives || !archives->is_object()) {
    engine::Log::Error("asset manifest is not readable");
    return std::nullopt;
  }
  AssetManifest manifest;
  for (auto& [name, dependencies] : archives->items()) {
    if (!dependencies.is_array()) {
      engine::Log::Error("asset manifest: the dependencies of " + name + " are not a list");
      return std::nullopt;
    }
    std::vector<std::string> names;
    for (const engine::Json& dependency : dependencies) {
      if (!dependency.is_string()) {
        engine::Log::Error("asset manifest: a dependency of " + name + " is not a name");
        return std::nullopt;
      }
      names.push_back(dependency.get<std::string>());
    }
    manifest.archives_[name] = std::move(names);
  }
  return manifest;
}

std::string AssetManifest::ToText() const {
  engine::Json archives = engine::Json::object();
  for (auto& [name, dependencies] : archives_) archives[name] = dependencies;
  engine::Json root = engine::Json::object();
  root["archives"] = std::move(archives);
  return root.dump(1);
}

// An unknown name gets a shared static empty list, because the returned reference needs an object
// that outlives the call. Callers cannot tell it from an archive without dependencies.
const std::vector<std::string>& AssetManifest::GetAllDependencies(const std::string& archiveName) const {
  static const std::vector<std::string> none;
  auto it = archives_.find(archiveName);
  return it == archives_.end() ? none : it->second;
}

void AssetManifest::SetDependencies(const std::string& archiveName, std::vector<std::string> dependencies) {
  archives_[archiveName] = std::move(dependencies);
}
