// The resource service seen by the engine's loaders (templates, images, sounds): the same lookup
// as ResManager::Load, handing over the stored bytes.
#pragma once
#include "engine/AssetSource.h"
#include "foundation/shell/ResManager.h"

class ResManagerAssetSource : public engine::AssetSource {
 public:
  explicit ResManagerAssetSource(ResManager& res) : res_(res) {}
  std::optional<std::string> Read(const std::string& path) override { return res_.LoadBytes(path); }
  // Only assets served by the built-in store have a file; archive entries have none.
  std::optional<std::filesystem::path> FileOf(const std::string& path) override { return res_.BuiltinFileOf(path); }

 private:
  ResManager& res_;
};
