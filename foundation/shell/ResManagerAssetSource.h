// The resource service seen by the engine's loaders (templates, images, sounds): the same lookup
// as ResManager::Load, handing over the stored bytes.
#pragma once
#include "engine/AssetSource.h"
#include "engine/Object.h"
#include "foundation/shell/ResManager.h"

class ResManagerAssetSource : public engine::AssetSource {
 public:
  // Holds a handle: once the service is destroyed, nothing is served.
  explicit ResManagerAssetSource(ResManager* res) : res_(res) {}
  std::optional<std::string> Read(const std::string& path) override {
    ResManager* res = res_.Get();
    return res ? res->LoadBytes(path) : std::nullopt;
  }
  // Only assets served by the built-in store have a file; archive entries have none.
  std::optional<std::filesystem::path> FileOf(const std::string& path) override {
    ResManager* res = res_.Get();
    return res ? res->BuiltinFileOf(path) : std::nullopt;
  }

 private:
  engine::Ref<ResManager> res_;
};
