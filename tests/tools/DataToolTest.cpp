// warbanner-data: encrypt and decrypt agree with the openssl command in both directions; pack
// writes archives the resource service finds.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/FileIO.h"
#include "engine/Log.h"
#include "foundation/shell/AssetArchive.h"
#include "foundation/shell/AssetManifest.h"
#include "foundation/shell/ResManager.h"
#include "foundation/shell/TextAsset.h"
#include "tests/fixtures/TempFolder.h"

#ifdef WARBANNER_DATA_TOOL

namespace {

// Sixteen characters, the key length of AES-128. The line below spells the same bytes in
// hexadecimal, the form that openssl's -K option takes, so the two constants must be changed
// together.
const std::string kKey = "tool-test-key-16";
const std::string kKeyHex = "746f6f6c2d746573742d6b65792d3136";

// Relies on a POSIX shell: "command -v" exits with 0 when the program is found. Tests that need
// openssl are skipped, not failed, where it is absent.
bool HasOpenssl() { return std::system("command -v openssl >/dev/null 2>&1") == 0; }

// Zero means that the command ran and succeeded. The line is parsed by the shell, so paths placed
// in it must contain no spaces or shell characters.
int Shell(const std::string& command) { return std::system(command.c_str()); }

std::string Tool() { return std::string(WARBANNER_DATA_TOOL); }

}  // namespace

TEST(DataToolCipher, EncryptOutputDeciphersWithOpenssl) {
  if (!HasOpenssl()) GTEST_SKIP() << "no openssl command";
  TempFolder folder;
  // The name holds one character of three UTF-8 bytes, so the round trip also covers bytes outside
  // ASCII.
  const std::string text = "{\"name\":\"\xe5\x85\xb3\",\"hp\":[1,2,3]}";
  ASSERT_TRUE(engine::WriteFileAtomic(folder / "plain.json", text));
  ASSERT_EQ(Shell(Tool() + " --key " + kKey + " encrypt " + (folder / "plain.json").string() + " --out " +
                  (folder / "cipher").string()),
            0);
  // With a raw key given by -K, openssl uses no salt and removes standard block padding. Success
  // here means that the tool's output has the same plain layout, without a header of its own.
  ASSERT_EQ(Shell("openssl enc -d -aes-128-ecb -K " + kKeyHex + " -in " + (folder / "cipher").string() + " -out " +
                  (folder / "back.json").string()),
            0);
  EXPECT_EQ(engine::ReadFile(folder / "back.json"), text);
}

TEST(DataToolCipher, DecryptPrintsWhatOpensslEnciphered) {
  if (!HasOpenssl()) GTEST_SKIP() << "no openssl command";
  TempFolder folder;
  const std::string text = "line one\nline two\n";
  ASSERT_TRUE(engine::WriteFileAtomic(folder / "plain.txt", text));
  ASSERT_EQ(Shell("openssl enc -e -aes-128-ecb -K " + kKeyHex + " -in " + (folder / "plain.txt").string() + " -out " +
                  (folder / "cipher").string()),
            0);
  // Without --out the tool writes to standard output. The exact comparison below includes the
  // final newline, so nothing may be added or trimmed.
  ASSERT_EQ(Shell(Tool() + " --key " + kKey + " decrypt " + (folder / "cipher").string() + " > " +
                  (folder / "out.txt").string()),
            0);
  EXPECT_EQ(engine::ReadFile(folder / "out.txt"), text);
}

TEST(DataToolCipher, WrongKeyFailsWithoutOutput) {
  TempFolder folder;
  ASSERT_TRUE(engine::WriteFileAtomic(folder / "plain.txt", "secret text"));
  ASSERT_EQ(Shell(Tool() + " --key " + kKey + " encrypt " + (folder / "plain.txt").string() + " --out " +
                  (folder / "cipher").string()),
            0);
  // This key also has 16 characters, so it passes on length and the failure has to come from
  // deciphering. The shell creates out.txt before the tool starts, so the file exists and must
  // stay empty.
  EXPECT_NE(Shell(Tool() + " --key another-key-16by decrypt " + (folder / "cipher").string() + " > " +
                  (folder / "out.txt").string() + " 2>/dev/null"),
            0);
  EXPECT_EQ(engine::ReadFile(folder / "out.txt"), "");
  EXPECT_NE(Shell(Tool() + " --key short encrypt " + (folder / "plain.txt").string() + " 2>/dev/null"), 0);
}

TEST(DataToolPack, ArchivesAndManifestServeTheWholeFolder) {
  TempFolder folder;
  const auto built = folder / "built";
  // The assertion returns from this lambda only, not from the test, and it compiles here because
  // the lambda returns nothing.
  auto put = [&](const std::string& relative, const std::string& bytes) {
    ASSERT_TRUE(engine::WriteFileAtomic(built / relative, bytes));
  };
  put("image/ui/icon.png", "icon");
  put("image/ui/shop/coin.png", "coin");
  put("image/unitanim/12/walk_1.png", "walk 1");
  put("image/unitanim/12/walk_2.png", "walk 2");
  put("image/tiles/map/map3.png", "map 3");
  put("prefab/ui/base.json", R"({"image": "Image/UI/Icon"})");
  // Refers to another prefab and to an image, in mixed case and without extensions, as the packer
  // has to resolve them to the lower-case files above.
  put("prefab/ui/shop.json", R"({"include": "Prefab/UI/Base", "children": [{"sprite": "Image/UI/Shop/Coin"}]})");
  put("data/herodata.json", "enciphered table");
  const auto out = folder / "persistent/AssetBundle";
  ASSERT_EQ(Shell(Tool() + " pack " + built.string() + " --out " + out.string() + " > /dev/null"), 0);

  // Images are grouped by folder, so both walk frames share image.unitanim.12, while the map
  // picture and the prefabs get an archive per file. Slashes in the name become dots.
  for (const char* file : {"image.ui", "image.ui.shop", "image.unitanim.12", "image.tiles.map.map3", "prefab.ui.base",
                           "prefab.ui.shop", "assetbundle"})
    EXPECT_TRUE(std::filesystem::is_regular_file(out / file)) << file;
  EXPECT_FALSE(std::filesystem::exists(out / "data.herodata")) << "data texts are not archived";

  auto manifestArchive = AssetArchive::Open(out / "assetbundle", "AssetBundle");
  ASSERT_TRUE(manifestArchive);
  auto manifest = AssetManifest::Parse(*manifestArchive->Read("AssetBundleManifest"));
  ASSERT_TRUE(manifest);
  // The shop does not mention image/ui itself; it arrives through the included base prefab.
  // Dependencies are thus followed through other archives and, here, listed in alphabetical order.
  EXPECT_EQ(manifest->GetAllDependencies("prefab/ui/shop"),
            (std::vector<std::string>{"image/ui", "image/ui/shop", "prefab/ui/base"}));
  EXPECT_EQ(manifest->GetAllDependencies("prefab/ui/base"), std::vector<std::string>{"image/ui"});
  EXPECT_TRUE(manifest->GetAllDependencies("image/ui").empty());

  // An empty built-in folder: everything comes from the archives.
  engine::Folders folders{folder / "persistent", folder / "nothing"};
  ResManager res(folders);
  // Created before the first load so that errors logged by the loads below are counted.
  engine::LogCapture log;
  EXPECT_EQ(res.Load<TextAsset>("Image/UnitAnim/12/walk_2")->text, "walk 2");
  EXPECT_EQ(res.Load<TextAsset>("Image/Tiles/Map/Map3")->text, "map 3");
  EXPECT_EQ(res.Load<TextAsset>("Prefab/UI/Shop")->text.substr(0, 11), "{\"include\":");
  // Must come before the coin is loaded: at this point the shop prefab's load is what has opened
  // the archive, whereas loading the coin would open it anyway.
  EXPECT_TRUE(res.GetAssetBundleByMap("image/ui/shop")) << "opened as a dependency";
  EXPECT_EQ(res.Load<TextAsset>("Image/UI/Shop/Coin")->text, "coin");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.All();

  // Packing again gives the same bytes.
  std::string before = *engine::ReadFile(out / "prefab.ui.shop");
  ASSERT_EQ(Shell(Tool() + " pack " + built.string() + " --out " + out.string() + " > /dev/null"), 0);
  EXPECT_EQ(*engine::ReadFile(out / "prefab.ui.shop"), before);
}

#endif
