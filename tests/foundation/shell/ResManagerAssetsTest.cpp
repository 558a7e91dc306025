// The asset side of the resource service: archives, the manifest, the built-in store and the
// cache rules.
#include <gtest/gtest.h>

#include "engine/FileIO.h"
#include "engine/Log.h"
#include "foundation/data/GameReset.h"
#include "foundation/shell/AssetArchive.h"
#include "foundation/shell/AssetBundleConfig.h"
#include "foundation/shell/ResManager.h"
#include "foundation/shell/ResManagerAssetSource.h"
#include "foundation/shell/TextAsset.h"
#include "tests/fixtures/TempFolder.h"

namespace {

// Checks where ResManager finds an asset, what it keeps open or cached, and what it lets go. Each
// test writes zip archives and loose files into a temporary folder and then calls Service(), which
// makes the manager on first use and registers the FakeSprite loader. FakeSprite keeps the stored
// bytes and the pivot's JSON text unchanged, so the bytes alone show which source answered. Most
// tests give each source different bytes and read them back through SpriteBytes.
struct FakeSprite {
  std::string bytes;
  std::string pivot;
};

using Entries = std::vector<std::pair<std::string, std::string>>;

// The full name an asset has inside an archive: path prefix, key and extension. Keys are given in
// lower case, the form that requests such as "Image/UI/Icon" are reduced to.
std::string Entry(const std::string& key, const char* extension = ".png") {
  return std::string(AssetBundleConfig::ASSETPATH) + key + extension;
}

class ResManagerAssets : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameForTests();
    folders_.persistent = temp_ / "persistent";
    folders_.builtin = temp_ / "builtin";
    std::filesystem::create_directories(folders_.persistent);
    std::filesystem::create_directories(folders_.builtin);
  }
  void TearDown() override { ResetGameForTests(); }

  // Files must be in place before the service is made: the built-in store indexes once.
  ResManager& Service() {
    // Made once and then kept, so later calls see the same cache and open archives. Resetting res_
    // makes the next call build a new manager with the loader registered again.
    if (!res_) {
      res_.emplace(folders_);
      // "sprite" is the kind this loader answers for; an entry whose meta names another kind is
      // not decoded by it.
      res_->RegisterLoader<FakeSprite>("sprite", [](const AssetBytes& stored) {
        return std::make_shared<FakeSprite>(
            FakeSprite{stored.bytes, engine::Dump(engine::Member(stored.meta, "pivot"))});
      });
    }
    return *res_;
  }
  // Where an archive shipped with the game lies. ArchiveFileName may return nothing and is
  // dereferenced unchecked, so tests must pass names it accepts.
  std::filesystem::path Packaged(const std::string& archive) const {
    return folders_.builtin / "AssetBundle" / *AssetBundleConfig::ArchiveFileName(archive);
  }
  // The same file name under the persistent folder, where an archive overrides the packaged one.
  std::filesystem::path Downloaded(const std::string& archive) const {
    return folders_.persistent / "AssetBundle" / *AssetBundleConfig::ArchiveFileName(archive);
  }
  void Archive(const std::filesystem::path& file, const Entries& entries) {
    ASSERT_TRUE(WriteZipArchive(file, entries));
  }
  // The manifest is itself an archive, with a single JSON entry that maps an archive name to the
  // list of archives it depends on.
  void Manifest(const std::filesystem::path& folderFile, const std::string& json) {
    Archive(folderFile, {{AssetBundleConfig::MANIFEST_ENTRY, json}});
  }
  void Builtin(const std::string& relative, const std::string& bytes) {
    ASSERT_TRUE(engine::WriteFileAtomic(folders_.builtin / relative, bytes));
  }
  std::string SpriteBytes(const std::string& url) {
    auto sprite = Service().Load<FakeSprite>(url);
    return sprite ? sprite->bytes : "<none>";
  }

  // Declared before res_ and so destroyed after it: the manager and its open archives are gone
  // before the folder is.
  TempFolder temp_;
  engine::Folders folders_;
  std::optional<ResManager> res_;
};

}  // namespace

TEST_F(ResManagerAssets, LetterCaseVariantsShareOneEntryAndOneArchive) {
  Archive(Packaged("image/ui"), {{Entry("image/ui/icon"), "icon"}, {Entry("image/ui/frame"), "frame"}});
  auto first = Service().Load<FakeSprite>("Image/UI/Icon");
  ASSERT_TRUE(first);
  // With the file deleted, whatever loads from here on must come from the cache or from the
  // archive already open.
  std::filesystem::remove(Packaged("image/ui"));
  // Compares pointers: another spelling must return the very same object, not a second decoded
  // copy.
  EXPECT_EQ(Service().Load<FakeSprite>("image/ui/ICON"), first);
  // The frame was not loaded before, so the cache cannot supply it.
  EXPECT_EQ(SpriteBytes("image/UI/frame"), "frame") << "the archive stayed open";
  EXPECT_EQ(Service().GetAllAssetBundle().count("image/ui"), 1u);
}

// All three sources hold the same asset with different bytes, so the answer names the winner.
TEST_F(ResManagerAssets, DownloadedArchiveBeatsThePackagedOne) {
  Archive(Packaged("image/mark"), {{Entry("image/mark/mark1"), "packaged"}});
  Archive(Downloaded("image/mark"), {{Entry("image/mark/mark1"), "downloaded"}});
  Builtin("image/mark/mark1.png", "built-in");
  EXPECT_EQ(SpriteBytes("Image/Mark/Mark1"), "downloaded");
}

TEST_F(ResManagerAssets, DependenciesOpenInManifestOrderEachFromItsOwnFolder) {
  // The listed order is deliberately not alphabetical: sorting would give image/others, image/ui,
  // image/ui/shop, so the check below can tell manifest order from sorted order.
  Manifest(Packaged("AssetBundle"),
           R"({"archives": {"prefab/ui/shop": ["image/ui/shop", "image/others", "image/ui"]}})");
  Archive(Packaged("prefab/ui/shop"), {{Entry("prefab/ui/shop", ".json"), "{}"}});
  Archive(Packaged("image/ui/shop"), {{Entry("image/ui/shop/coin"), "coin"}});
  Archive(Downloaded("image/others"), {{Entry("image/others/star"), "star"}});
  Archive(Packaged("image/ui"), {{Entry("image/ui/icon"), "icon"}});
  engine::LogCapture log;
  EXPECT_EQ(Service().Load<TextAsset>("Prefab/UI/Shop")->text, "{}");
  std::vector<std::string> opened;
  // Each dependency opened is logged behind a prefix of 20 characters; substr(20) leaves the
  // archive name. The requested archive, prefab/ui/shop, does not appear among these lines.
  for (auto& line : log.Lines())
    if (line.text.rfind("==================  ", 0) == 0) opened.push_back(line.text.substr(20));
  EXPECT_EQ(opened, (std::vector<std::string>{"image/ui/shop", "image/others", "image/ui"}));
  for (const char* name : {"image/ui/shop", "image/others", "image/ui", "prefab/ui/shop"})
    EXPECT_TRUE(Service().GetAssetBundleByMap(name)) << name;
  // The one dependency that exists only as a download; the others come from the packaged folder,
  // so the folder is chosen for each archive separately.
  EXPECT_EQ(Service().GetAssetBundleByMap("image/others")->File(), Downloaded("image/others"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.All();
}

TEST_F(ResManagerAssets, MissingArchiveFallsBackToTheBuiltInStoreQuietly) {
  Builtin("image/meff/meff/1.png", "built-in frame");
  engine::LogCapture log;
  EXPECT_EQ(SpriteBytes("Image/Meff/Meff/1"), "built-in frame");
  // An asset without an archive is a normal case, so falling back must not log an error.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.All();
}

TEST_F(ResManagerAssets, PathFoundNowhereIsLoggedAndRetriedEachTime) {
  engine::LogCapture log;
  EXPECT_FALSE(Service().Load<FakeSprite>("Image/UI/Nothing"));
  EXPECT_FALSE(Service().Load<FakeSprite>("Image/UI/Nothing"));
  int nullLines = 0;
  // The service joins the path and "is null!" without a space, and the match is exact. Two lines
  // for two loads show that the failure is not remembered as a silent result.
  for (auto& line : log.Lines()) nullLines += line.text == "image/ui/nothingis null!" ? 1 : 0;
  EXPECT_EQ(nullLines, 2) << log.All();
}

// The cache goes by path and not by type. Once the path holds a TextAsset, asking for a FakeSprite
// gives null instead of decoding again, and the last line shows that the cached text survives the
// mismatch.
TEST_F(ResManagerAssets, CachedUnderOneTypeAskedAsAnotherGivesNone) {
  Archive(Packaged("image/ui"), {{Entry("image/ui/icon"), "icon"}});
  ASSERT_TRUE(Service().Load<TextAsset>("image/ui/icon"));
  EXPECT_FALSE(Service().Load<FakeSprite>("image/ui/icon"));
  EXPECT_TRUE(Service().Load<TextAsset>("image/ui/icon"));
}

TEST_F(ResManagerAssets, EntryOfAnotherKindDoesNotDecode) {
  Archive(Packaged("prefab/ui/panel"),
          {{Entry("prefab/ui/panel", ".json"), "{}"},
           {AssetBundleConfig::META_ENTRY,
            R"({"entries": {"assets/resourcesdev/prefab/ui/panel.json": {"kind": "template"}}})"}});
  // The entry exists and its archive opens, but its kind is "template" while FakeSprite's loader
  // is registered for "sprite".
  EXPECT_FALSE(Service().Load<FakeSprite>("prefab/ui/panel"));
}

TEST_F(ResManagerAssets, MetaEntryReachesTheDecoder) {
  Archive(Packaged("image/ui"),
          {{Entry("image/ui/button"), "b"},
           {AssetBundleConfig::META_ENTRY,
            R"({"entries": {"assets/resourcesdev/image/ui/button.png": {"kind": "sprite", "pivot": [0.5, 0]}}})"}});
  auto sprite = Service().Load<FakeSprite>("image/ui/button");
  ASSERT_TRUE(sprite);
  // The pivot was parsed and dumped again, hence no space after the comma, unlike in the meta
  // text.
  EXPECT_EQ(sprite->pivot, "[0.5,0]");
}

TEST_F(ResManagerAssets, RemoveAssetBundleDropsTheArchiveAndItsCachedPicture) {
  // The entry's name does not match the requested path. It is still found, because the archive is
  // named after this very asset and holds nothing else.
  Archive(Packaged("image/tiles/map/map3"), {{"anything/map3.png", "old map"}});
  EXPECT_EQ(SpriteBytes("Image/Tiles/Map/Map3"), "old map") << "the only asset of its own archive";
  Service().RemoveAssetBundle("Image/Tiles/Map/Map3", true);
  EXPECT_FALSE(Service().GetAssetBundleByMap("image/tiles/map/map3"));
  // The same archive name with new content: had the picture stayed cached or the old archive open,
  // the next load would still give "old map".
  Archive(Packaged("image/tiles/map/map3"), {{"anything/map3.png", "new map"}});
  EXPECT_EQ(SpriteBytes("Image/Tiles/Map/Map3"), "new map");
}

TEST_F(ResManagerAssets, OnlyAssetRuleIsForAnAssetsOwnArchive) {
  // A unit folder holding one frame must not answer for the frames it lacks, or a frame list
  // that stops at the first missing frame would never end.
  Archive(Packaged("image/unitanim/12"), {{Entry("image/unitanim/12/walk_1"), "walk 1"}});
  // This archive also holds a single entry, but it is named after the folder image/unitanim/12 and
  // not after the frame, so walk_1 must not be returned for walk_2.
  EXPECT_EQ(SpriteBytes("Image/UnitAnim/12/walk_1"), "walk 1");
  engine::LogCapture log;
  EXPECT_EQ(SpriteBytes("Image/UnitAnim/12/walk_2"), "<none>");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << "the first miss is quiet (empty entry)";
  // The first miss left an empty entry for the path. The second request goes on to the built-in
  // store, finds nothing there either, and only then is the null line logged.
  EXPECT_EQ(SpriteBytes("Image/UnitAnim/12/walk_2"), "<none>");
  EXPECT_TRUE(log.Contains("image/unitanim/12/walk_2is null!"));
}

TEST_F(ResManagerAssets, SecondRequestForAnAssetMissingFromItsArchiveUsesTheBuiltInStore) {
  Archive(Packaged("image/ui"), {{Entry("image/ui/a"), "a"}, {Entry("image/ui/b"), "b"}});
  Builtin("image/ui/c.png", "built-in c");
  // The archive is open but lacks c, so the first request gives none even though the built-in
  // store has it. Frame lists rely on such a miss to know where to stop.
  EXPECT_EQ(SpriteBytes("image/ui/c"), "<none>");
  EXPECT_EQ(SpriteBytes("image/ui/c"), "built-in c");
  // From the second request on, the result stays the built-in one.
  EXPECT_EQ(SpriteBytes("image/ui/c"), "built-in c");
}

TEST_F(ResManagerAssets, ArchiveModeOffReadsTheBuiltInStoreOnly) {
  Archive(Packaged("image/ui"), {{Entry("image/ui/icon"), "archived"}});
  Builtin("image/ui/icon.png", "built-in");
  // A static flag, which outlives res_. The test does not set it back and leaves that to the reset
  // in TearDown.
  ResManager::isLoadAssetBundle = false;
  EXPECT_EQ(SpriteBytes("Image/UI/Icon"), "built-in");
  // The archive was not merely passed over for this asset; it was not opened at all.
  EXPECT_FALSE(Service().GetAssetBundleByMap("image/ui"));
}

TEST_F(ResManagerAssets, BadDownloadedArchivesAreRefusedForTheBuiltInStore) {
  Builtin("image/mark/mark1.png", "built-in");
  struct Case {
    const char* name;
    std::function<void()> make;
  };
  // Each case overwrites the same downloaded archive. One bad entry or a bad meta entry refuses
  // the whole archive, even when mark1 beside it is fine. The 5000 equal bytes pack into far
  // fewer, so the cap of 4096 set below must apply to the unpacked size.
  const Case cases[] = {
      {"not a zip", [&] { ASSERT_TRUE(engine::WriteFileAtomic(Downloaded("image/mark"), "PK\3\4 garbage")); }},
      {"empty file", [&] { ASSERT_TRUE(engine::WriteFileAtomic(Downloaded("image/mark"), "")); }},
      {"entry escaping its folder",
       [&] {
         Archive(Downloaded("image/mark"), {{Entry("image/mark/mark1"), "x"}, {"../../evil.png", "x"}});
       }},
      {"absolute entry",
       [&] {
         Archive(Downloaded("image/mark"), {{"/etc/evil", "x"}});
       }},
      {"entry over the cap",
       [&] {
         Archive(Downloaded("image/mark"), {{Entry("image/mark/mark1"), std::string(5000, 'x')}});
       }},
      {"meta entry not JSON",
       [&] {
         Archive(Downloaded("image/mark"), {{Entry("image/mark/mark1"), "x"}, {AssetBundleConfig::META_ENTRY, "{"}});
       }},
  };
  for (const Case& c : cases) {
    c.make();
    // A new manager for each case: the old one has already cached the built-in picture and would
    // not look at the new archive.
    res_.reset();
    // Set before the first load, since the archive is checked when it is opened.
    Service().SetArchiveEntryLimit(4096);
    engine::LogCapture log;
    EXPECT_EQ(SpriteBytes("Image/Mark/Mark1"), "built-in") << c.name;
    // Unlike a missing archive, a refused one must leave an error in the log.
    EXPECT_GE(log.Count(engine::LogLevel::Error), 1) << c.name;
    EXPECT_FALSE(Service().GetAssetBundleByMap("image/mark")) << c.name;
  }
}

TEST_F(ResManagerAssets, DamagedEntryIsLoggedAndTheBuiltInStoreServes) {
  const std::string content(3000, 'A');
  Archive(Downloaded("image/mark"), {{Entry("image/mark/mark1"), content}});
  std::string zip = *engine::ReadFile(Downloaded("image/mark"));
  // A zip local header has 30 fixed bytes followed by the entry name; two more bytes step into the
  // packed data. With a name of 40 characters this is offset 72.
  size_t data = 30 + Entry("image/mark/mark1").size() + 2;  // inside the deflated data
  // XOR with a value other than zero always changes the byte. Headers and directory stay intact,
  // so the archive opens and the damage shows only when the entry is read.
  zip[data] = static_cast<char>(zip[data] ^ 0x55);
  ASSERT_TRUE(engine::WriteFileAtomic(Downloaded("image/mark"), zip));
  Builtin("image/mark/mark1.png", "built-in");
  engine::LogCapture log;
  EXPECT_EQ(SpriteBytes("Image/Mark/Mark1"), "built-in");
  EXPECT_TRUE(log.Contains("is damaged")) << log.All();
}

TEST_F(ResManagerAssets, ManifestNamesThatLeaveTheFolderAreNotOpened) {
  // The bad name comes first, so the test also shows that the dependency after it is still opened.
  Manifest(Downloaded("AssetBundle"), R"({"archives": {"prefab/a": ["../../outside", "image/ui"]}})");
  Archive(Packaged("prefab/a"), {{"a.json", "{}"}});
  Archive(Packaged("image/ui"), {{Entry("image/ui/icon"), "icon"}});
  engine::LogCapture log;
  EXPECT_TRUE(Service().Load<TextAsset>("prefab/a"));
  // A name that leads out of the folder is reported in the log as not found, and prefab/a itself
  // still loads.
  EXPECT_TRUE(log.Contains("====Not Find AssestBundle : ../../outside"));
  EXPECT_TRUE(Service().GetAssetBundleByMap("image/ui"));
}

TEST_F(ResManagerAssets, ClearAllResReleasesEverythingButKeepsTheManifest) {
  Manifest(Packaged("AssetBundle"), R"({"archives": {"prefab/a": ["image/ui"]}})");
  Archive(Packaged("prefab/a"), {{"a.json", "{}"}});
  Archive(Packaged("image/ui"), {{Entry("image/ui/icon"), "icon"}});
  ASSERT_TRUE(Service().Load<TextAsset>("prefab/a"));
  Service().ClearAllRes();
  EXPECT_FALSE(Service().GetAssetBundleByMap("image/ui"));
  EXPECT_TRUE(Service().GetAllAssetBundle().empty());
  // With the manifest file gone, the second load can know about image/ui only from what was kept
  // in memory.
  std::filesystem::remove(Packaged("AssetBundle"));
  ASSERT_TRUE(Service().Load<TextAsset>("prefab/a"));
  EXPECT_TRUE(Service().GetAssetBundleByMap("image/ui")) << "dependencies still known";
}

TEST_F(ResManagerAssets, KeptArchivesSurviveRemoveAssetBundle) {
  Archive(Packaged("image/ui"), {{Entry("image/ui/icon"), "icon"}});
  // Passing false puts the archive on the list of those not to be cleared, which the last check
  // reads back.
  Service().LoadAssetAllPath("image/ui", false);
  // Succeeds in removing nothing: for a kept archive the call has no effect.
  Service().RemoveAssetBundle("image/ui", true);
  EXPECT_TRUE(Service().GetAssetBundleByMap("image/ui"));
  EXPECT_EQ(Service().GetNoClearAssetBundle(), std::vector<std::string>{"image/ui"});
}

TEST_F(ResManagerAssets, EngineSourceReadsThroughTheSameLookup) {
  Archive(Packaged("prefab/ui/begingameui"), {{Entry("prefab/ui/begingameui", ".json"), "{\"from\":\"archive\"}"}});
  Builtin("prefab/ui/other.json", "{\"from\":\"built-in\"}");
  ResManagerAssetSource source(&Service());
  EXPECT_EQ(source.Read("Prefab/UI/BeginGameUI"), "{\"from\":\"archive\"}");
  // An asset inside an archive has no file of its own, so there is no path to give.
  EXPECT_FALSE(source.FileOf("Prefab/UI/BeginGameUI"));
  EXPECT_EQ(source.Read("Prefab/UI/Other"), "{\"from\":\"built-in\"}");
  // The returned path is in lower case whatever the spelling of the request.
  EXPECT_EQ(source.FileOf("Prefab/UI/Other"), folders_.builtin / "prefab/ui/other.json");
  EXPECT_FALSE(source.Read("prefab/ui/missing"));
}
