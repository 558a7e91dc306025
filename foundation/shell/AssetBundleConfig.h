// Naming rules of asset archives: which archive holds an asset, the entry names inside an
// archive and the archive's file name. The runtime and the pack command share them.
#pragma once
#include <array>
#include <optional>
#include <string>

class AssetBundleConfig {
 public:
  // Assets under these folders share one archive per folder below the root.
  static constexpr std::array<const char*, 7> SetDirectoryPath = {
      "Image/Mark",     "Image/Meff",   "Image/RDrama/PMapObj", "Image/UI",
      "Image/UnitAnim", "Image/Others", "Image/Tiles/Title"};
  // The manifest archive, and the manifest entry inside it.
  static constexpr const char* ASSETBUNDLE_FILENAM = "AssetBundle";
  static constexpr const char* MANIFEST_ENTRY = "AssetBundleManifest";
  // Prefix of asset entry names inside archives.
  static constexpr const char* ASSETPATH = "assets/resourcesdev/";
  // The per-archive entry that carries what zip does not: asset kinds, sprite pivot and border.
  static constexpr const char* META_ENTRY = "archive.json";

  // The archive of a lower-cased asset path: a root's archive is the root plus the first folder
  // below it ("image/unitanim/12/walk_3" → "image/unitanim/12", "image/ui/icon" → "image/ui");
  // a path under no root is its own archive.
  static std::string GetSetDirectoryName(const std::string& assetName);
  // The same against one root; empty when the path does not start with it.
  static std::string GetSetDirectoryName(const std::string& assetName, const std::string& root);
  // Whether the path lies under one of the roots (so its archive is shared with others).
  static bool IsUnderRoot(const std::string& assetName);

  // The file an archive is stored in, directly in an AssetBundle folder: lower case, no
  // extension, "/" written as "." (the archive "image/ui" and the folder of "image/ui/shop" could
  // not both exist otherwise). Nothing for a name that could not be stored safely: empty, with
  // empty or dotted segments, backslashes or control characters.
  static std::optional<std::string> ArchiveFileName(const std::string& archiveName);
};
