// Archive naming: which archive holds an asset, and the file that archive is stored in.
#include "foundation/shell/AssetBundleConfig.h"

#include <gtest/gtest.h>

TEST(AssetBundleConfig, ArchiveNameOfAnAssetPath) {
  const std::pair<const char*, const char*> cases[] = {
      {"image/unitanim/12/walk_3", "image/unitanim/12"},  // a unit frame
      {"image/ui/icon", "image/ui"},                      // a file directly under a root
      {"image/ui/shop/icon", "image/ui/shop"},            // one folder deeper
      {"image/ui/shop/deep/icon", "image/ui/shop"},
      {"image/uiabc/x", "image/uiabc"},                    // a plain prefix match, as the rule is written
      {"image/tiles/map/map7", "image/tiles/map/map7"},    // a map picture: its own archive
      {"prefab/ui/begingameui", "prefab/ui/begingameui"},  // a template path
      {"image/ui", "image/ui"},                            // the root itself
      {"image/ui/", "image/ui"},
      {"image/tiles/title/bg", "image/tiles/title"},
      {"image/rdrama/pmapobj/house/1", "image/rdrama/pmapobj/house"},
  };
  for (auto [path, archive] : cases) EXPECT_EQ(AssetBundleConfig::GetSetDirectoryName(path), archive) << path;
  EXPECT_TRUE(AssetBundleConfig::IsUnderRoot("image/ui"));
  EXPECT_FALSE(AssetBundleConfig::IsUnderRoot("image/tiles/map/map7"));
  EXPECT_EQ(AssetBundleConfig::GetSetDirectoryName("image/ui/icon", "Image/Meff"), "");
}

TEST(AssetBundleConfig, ArchiveFileNamesAreFlatAndSafe) {
  EXPECT_EQ(AssetBundleConfig::ArchiveFileName("image/ui"), "image.ui");
  EXPECT_EQ(AssetBundleConfig::ArchiveFileName("Image/UI/Shop"), "image.ui.shop");
  EXPECT_EQ(AssetBundleConfig::ArchiveFileName("AssetBundle"), "assetbundle");
  for (const char* bad : {"", "..", "../x", "a/../b", "/abs", "a//b", "a/", "a\\b", "a.b", "c:x", "a\nb"})
    EXPECT_FALSE(AssetBundleConfig::ArchiveFileName(bad)) << bad;
}
