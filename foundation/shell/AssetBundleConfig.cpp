// Archive naming rules.
#include "foundation/shell/AssetBundleConfig.h"

#include "engine/AssetSource.h"

// Maps asset paths to archive names, and archive names to flat file names. The overload without a
// root tries the roots in order, takes the first match and falls back to the path itself;
// IsUnderRoot makes the same test without the fallback. Only the root is lower-cased here, so
// asset paths must arrive in lower case, while ArchiveFileName converts its own input.
std::string AssetBundleConfig::GetSetDirectoryName(const std::string& assetName, const std::string& root) {
  std::string lowerRoot = engine::LowerCase(root);
  // A plain text prefix test: "image/uiabc/x" matches "image/ui" as well.
  if (assetName.compare(0, lowerRoot.size(), lowerRoot) != 0) return "";
  size_t from = lowerRoot.size() + 1;
  // The path equal to the root (or the root and a slash) belongs to the root's own archive.
  if (from >= assetName.size()) return lowerRoot;
  size_t slash = assetName.find('/', from);
  // With the root "image/ui", "image/ui/shop/x" gives "image/ui/shop".
  if (slash != std::string::npos && slash > 0) return assetName.substr(0, slash);
  return lowerRoot;
}

std::string AssetBundleConfig::GetSetDirectoryName(const std::string& assetName) {
  for (const char* root : SetDirectoryPath) {
    std::string name = GetSetDirectoryName(assetName, root);
    if (!name.empty()) return name;
  }
  return assetName;
}

bool AssetBundleConfig::IsUnderRoot(const std::string& assetName) {
  for (const char* root : SetDirectoryPath)
    if (!GetSetDirectoryName(assetName, root).empty()) return true;
  return false;
}

std::optional<std::string> AssetBundleConfig::ArchiveFileName(const std::string& archiveName) {
  std::string name = engine::LowerCase(archiveName);
  if (name.empty()) return std::nullopt;
  size_t start = 0;
  while (true) {
    size_t slash = name.find('/', start);
    std::string segment = name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (segment.empty()) return std::nullopt;
    for (unsigned char c : segment)
      if (c < 0x20 || c == 0x7F || c == '.' || c == '\\' || c == ':') return std::nullopt;
    if (slash == std::string::npos) break;
    // Dots inside segments are refused above because of this step: "a/b" becomes "a.b", which an
    // archive named "a.b" would otherwise share.
    name[slash] = '.';
    start = slash + 1;
  }
  return name;
}
