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
    ++reads[engine::AssetKey(path)];
    auto it = files_.find(engine::AssetKey(path));
    if (it == files_.end()) return std::nullopt;
    return it->second;
  }
  std::optional<std::filesystem::path> FileOf(const std::string&) override { return std::nullopt; }

  std::map<std::string, int> reads;  // by asset key

  // The first bytes of a PNG file of the given size: enough for a sprite's size headless.
  static std::string PngHeader(int width, int height) {
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (int value : {width, height})
      for (int shift : {24, 16, 8, 0}) bytes += static_cast<char>((value >> shift) & 0xFF);
    return bytes + std::string(17, '\0');
  }

 private:
  std::map<std::string, std::string> files_;
};
