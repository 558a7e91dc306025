// The built-asset folder's index: lower-case paths without extension, any case on either side,
// nothing outside the folder.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/AssetSource.h"
#include "tests/fixtures/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The stream is a temporary that closes at the end of the statement, so the bytes are on disk
// before the next line reads them. No newline is added, which lets the tests compare contents
// exactly.
void WriteText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// Each test gets its own pair of folders, since gtest builds a new fixture per test. The tree
// mixes cases, a file without an extension, a dot in a folder name and two kinds of link.
class FolderAssetSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteText(built / "prefab/ui/begingameui.json", "title");
    WriteText(built / "data/herodata", "heroes");
    WriteText(built / "Sound/SE1.WAV", "sound");
    WriteText(built / "image/meff/meff/meff1-2.png", "frame");
    // The dot belongs to the folder, so cutting the path at its first dot would lose this file.
    WriteText(built / "image/v1.2/icon.png", "dotted folder");
    WriteText(outside / "secret.txt", "secret");
    // The folder link leads out of the tree and must stay unread, while the file link on the next
    // line stays inside and must work.
    fs::create_directory_symlink(outside.Path(), built / "linked");
    fs::create_symlink(built / "data/herodata", built / "data/heroalias");
  }
  TempFolder built;
  TempFolder outside;
};

TEST_F(FolderAssetSourceTest, LooksUpByLowerCasePathWithoutExtension) {
  engine::FolderAssetSource source(built.Path());
  // Each spelling must reach the same bytes. "data/herodata.json" finds a file that has no
  // extension on disk, so the extension asked for need not match the real one.
  const std::pair<const char*, const char*> found[] = {
      {"Prefab/UI/BeginGameUI", "title"},
      {"prefab/ui/begingameui.json", "title"},
      {"PREFAB\\UI\\BEGINGAMEUI", "title"},
      {"/prefab/ui/begingameui", "title"},
      {"Data/HeroData", "heroes"},
      {"data/herodata.json", "heroes"},
      {"sound/se1", "sound"},  // a file named in capitals on disk
      {"Image/Meff/Meff/Meff1-2", "frame"},
      {"image/v1.2/icon", "dotted folder"},
      {"data/heroalias", "heroes"},  // a link to a file inside reads as that file
  };
  for (const auto& [path, bytes] : found) {
    EXPECT_EQ(source.Read(path), std::optional<std::string>(bytes)) << path;
  }
  EXPECT_EQ(source.FileOf("Data/HeroData"), built.Path() / "data/herodata");
}

TEST_F(FolderAssetSourceTest, FindsNothingOutsideTheFolder) {
  // The root is a subfolder here, so data/herodata does exist on disk, but above the root.
  // "prefab/ui/begingameui" misses because paths start below the root, and "ui" because it names a
  // folder.
  engine::FolderAssetSource source(built.Path() / "prefab");
  for (const char* path : {"data/herodata", "../data/herodata", "ui/../../data/herodata", "prefab/ui/begingameui", "",
                           "ui", "ui/begingameui/x"}) {
    EXPECT_FALSE(source.Read(path)) << path;
  }
  // Shows that the misses above come from the paths and not from an empty index.
  EXPECT_EQ(source.Read("ui/begingameui"), "title");

  engine::FolderAssetSource whole(built.Path());
  for (const char* path : {"linked/secret", "linked/secret.txt", "../", "secret"}) {
    EXPECT_FALSE(whole.Read(path)) << path;  // a folder link is not followed
  }
}

TEST_F(FolderAssetSourceTest, RootInAnyFormAndRescan) {
  engine::FolderAssetSource trailing(built.Path().string() + "/");
  EXPECT_EQ(trailing.Read("data/herodata"), "heroes");

  // A root that does not exist must give an empty source, not an exception.
  engine::FolderAssetSource missing(built.Path() / "absent");
  EXPECT_FALSE(missing.Read("data/herodata"));

  engine::FolderAssetSource source(built.Path());
  EXPECT_FALSE(source.Read("data/later"));
  WriteText(built / "data/later.json", "added");
  // The file is on disk by now, but the index dates from before it was written, so a caller that
  // adds files has to call Rescan.
  EXPECT_FALSE(source.Read("data/later"));  // indexed once
  source.Rescan();
  EXPECT_EQ(source.Read("data/later"), "added");
}

}  // namespace
