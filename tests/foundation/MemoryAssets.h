// Test fixture: assets held in memory by asset key, installed as the engine's asset source.
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/AssetSource.h"
#include "engine/Engine.h"

class MemoryAssets : public engine::AssetSource {
 public:
  // Installs a fresh store on the current engine and returns it.
  static MemoryAssets& Install() {
    auto assets = std::make_unique<MemoryAssets>();
    MemoryAssets& ref = *assets;
    engine::Engine::Get().SetAssets(std::move(assets));
    return ref;
  }
  void Add(const std::string& path, std::string bytes) { files_[engine::AssetKey(path)] = std::move(bytes); }
  std::optional<std::string> Read(const std::string& path) override {
    auto it = files_.find(engine::AssetKey(path));
    if (it == files_.end()) return std::nullopt;
    return it->second;
  }
  std::optional<std::filesystem::path> FileOf(const std::string&) override { return std::nullopt; }

 private:
  std::map<std::string, std::string> files_;
};
