// Where the engine reads asset bytes from (templates, images, sounds): a path in lower case
// without extension. A folder serves now; the game's resource service plugs in behind the same
// interface.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>

namespace engine {

std::string LowerCase(std::string text);
// "Prefab/UI/BeginGameUI.json" → "prefab/ui/begingameui"; backslashes become slashes.
std::string AssetKey(const std::string& path);

class AssetSource {
 public:
  virtual ~AssetSource() = default;
  // The bytes of the asset at `path` (any case, with or without extension), or nothing.
  virtual std::optional<std::string> Read(const std::string& path) = 0;
  // The file behind the asset, when there is one (decoders that want a path use it).
  virtual std::optional<std::filesystem::path> FileOf(const std::string& path) = 0;
};

// A folder of built assets, indexed once by lower-cased path without extension.
class FolderAssetSource : public AssetSource {
 public:
  explicit FolderAssetSource(std::filesystem::path root);
  std::optional<std::string> Read(const std::string& path) override;
  std::optional<std::filesystem::path> FileOf(const std::string& path) override;
  const std::filesystem::path& Root() const { return root_; }
  // Forgets the index (after the folder changed).
  void Rescan() { indexed_ = false; }

 private:
  void BuildIndex();
  // Indexes the open folder (and closes it); `prefix` is its path below the root, ending in '/'.
  void IndexFolder(int folder, const std::string& prefix);
  std::filesystem::path root_;
  bool indexed_ = false;
  // Asset key → the file's path below the root.
  std::unordered_map<std::string, std::string> index_;
};

}  // namespace engine
