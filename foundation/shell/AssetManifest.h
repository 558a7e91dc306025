// The manifest of the asset archives: each archive's complete dependency list (direct and
// indirect) in a fixed order. Stored as the JSON entry "AssetBundleManifest" of the manifest
// archive: {"archives": {"image/ui/shop": ["image/ui", ...], ...}}.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class AssetManifest {
 public:
  // Nothing, with a logged error, for text that is not a manifest.
  static std::optional<AssetManifest> Parse(std::string_view text);
  std::string ToText() const;

  const std::vector<std::string>& GetAllDependencies(const std::string& archiveName) const;
  void SetDependencies(const std::string& archiveName, std::vector<std::string> dependencies);
  const std::map<std::string, std::vector<std::string>>& Archives() const { return archives_; }

 private:
  std::map<std::string, std::vector<std::string>> archives_;
};
