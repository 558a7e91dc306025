// The content build: every fixed data path resolves and deciphers to its source, two builds
// give the same bytes, and broken content writes nothing.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/AssetSource.h"
#include "engine/FileIO.h"
#include "foundation/shell/CryptoHelper.h"
#include "foundation/shell/DataKey.h"
#include "tests/tools/ContentTestSupport.h"
#include "tools/warbanner-data/ContentBuild.h"
#include "tools/warbanner-data/ContentChecks.h"

namespace {

namespace fs = std::filesystem;
using engine::Json;

// Wraps the game's encryption as the function that BuildContent takes. It uses the same DataKey()
// as the decryption in these tests, so a built file can be read back, and because the cipher is a
// parameter, the last test can pass one that fails.
datatool::Encipher DataKeyCipher() {
  return [](std::string_view plain) { return CryptoHelper::AesEncrypt(plain, DataKey()); };
}

// Takes a snapshot of a folder as relative path to content. Relative paths with forward slashes
// let two trees in different places compare equal. Directories are not recorded, so an empty one
// makes no difference.
std::map<std::string, std::string> FilesUnder(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file())
      files[fs::relative(entry.path(), root).generic_string()] = *engine::ReadFile(entry.path());
  }
  return files;
}

// Merges into the target, which may already exist, as a TempFolder does. Tests that alter content
// work on such a copy and leave the demo tree untouched.
void CopyTree(const fs::path& from, const fs::path& to) {
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

// Builds the demo content once and shares the result, since the build is the same for each test
// here. The tests must treat the folder and the report as read-only; a change made by one would
// show up in the others.
class DemoBuild : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    out_ = new TempFolder();
    // Needs the folder from the line above, as the build writes into it.
    report_ =
        new datatool::BuildReport(datatool::BuildContent(contenttest::DemoContent(), out_->Path(), DataKeyCipher()));
  }
  static void TearDownTestSuite() {
    delete report_;
    delete out_;
  }
  static TempFolder* out_;
  static datatool::BuildReport* report_;
};
TempFolder* DemoBuild::out_ = nullptr;
datatool::BuildReport* DemoBuild::report_ = nullptr;

TEST_F(DemoBuild, SucceedsAndWritesEverySource) {
  ASSERT_TRUE(report_->Ok());
  // The output folder starts empty, so no file can count as unchanged and the number written
  // equals the number of sources.
  EXPECT_EQ(report_->written, static_cast<int>(contenttest::ReadDemo().sources.size()));
}

TEST_F(DemoBuild, EveryFixedDataPathDeciphersToItsSource) {
  ASSERT_TRUE(report_->Ok());
  datatool::ContentSet demo = contenttest::ReadDemo();
  // On the left the path as the game asks for it, on the right the source in the content tree. The
  // two layouts differ: maps move to Data/Map, for example, and language files to Data. With the
  // loops below, which add 9 drama paths and 9 constant tables, these 19 make 37.
  std::vector<std::pair<std::string, std::string>> paths = {{"Data/ConfigData", "data/ConfigData.json"},
                                                            {"Data/MagicData", "data/MagicData.json"},
                                                            {"Data/SundryData", "data/SundryData.json"},
                                                            {"Data/WeaponData", "data/WeaponData.json"},
                                                            {"Data/ArmorData", "data/ArmorData.json"},
                                                            {"Data/AssistData", "data/AssistData.json"},
                                                            {"Data/HeroData", "data/HeroData.json"},
                                                            {"Data/ShopData", "data/ShopData.json"},
                                                            {"Data/TeamData", "data/TeamData.json"},
                                                            {"Data/TerrainMagicsData", "data/TerrainMagicsData.json"},
                                                            {"Data/TerrainData", "data/TerrainData.json"},
                                                            {"Data/McallMusicData", "data/McallMusicData.json"},
                                                            {"Data/MeffMusicData", "data/MeffMusicData.json"},
                                                            {"Data/SeffMusicData", "data/SeffMusicData.json"},
                                                            {"Data/Language_zh", "lang/Language_zh.json"},
                                                            {"Data/Language_zhtw", "lang/Language_zhtw.json"},
                                                            {"Data/Map/Map1", "maps/Map1.json"},
                                                            {"Data/Map/Map2", "maps/Map2.json"},
                                                            {"Data/Map/Map3", "maps/Map3.json"}};
  for (const char* n : {"0", "1", "2"}) {
    paths.push_back({std::string("Data/Dramas/SDrama") + n, std::string("dramas/SDrama") + n + ".json"});
    for (const char* language : {"zh", "zhtw"})
      paths.push_back({std::string("Data/DramasLanguage/SL") + n + "_" + language,
                       std::string("dramas/lang/SL") + n + "_" + language + ".json"});
  }
  for (const char* code : {"MagicTypeCode", "EquipEffectCode", "TeamTypeCode", "TileType", "MarkType", "WeaponType",
                           "ArmorType", "MagicEffectCode", "MarkEffectType"}) {
    paths.push_back({std::string("Data/Constant") + code, std::string("data/Constant") + code + ".json"});
  }
  // Reads through an asset source and not from disk directly, so the lookup of mixed-case paths
  // without an extension is tested as well.
  engine::FolderAssetSource built(out_->Path());
  for (const auto& [gamePath, source] : paths) {
    auto cipher = built.Read(gamePath);
    ASSERT_TRUE(cipher) << gamePath;
    // AES works in blocks of 16 bytes, so an enciphered file has a whole number of them.
    EXPECT_EQ(cipher->size() % 16, 0u) << gamePath;
    auto plain = CryptoHelper::AesDecrypt(*cipher, DataKey());
    ASSERT_TRUE(plain) << gamePath;
    auto document = engine::ParseJson(*plain);
    ASSERT_TRUE(document) << gamePath;
    // Compares parsed documents and not text, so a build that changes white space still passes
    // while a changed value does not.
    EXPECT_EQ(*document, *demo.Find(source)) << gamePath;
  }
}

TEST_F(DemoBuild, IsDeterministicAndAnUnchangedRebuildRewritesNothing) {
  ASSERT_TRUE(report_->Ok());
  TempFolder second;
  ASSERT_TRUE(datatool::BuildContent(contenttest::DemoContent(), second.Path(), DataKeyCipher()).Ok());
  // Compares the enciphered bytes, so the cipher has to be repeatable too: a random initialisation
  // vector for each build would make this fail.
  EXPECT_EQ(FilesUnder(second.Path()), FilesUnder(out_->Path()));

  // The second build into the same folder finds its files already in place, so the count moves
  // from written to unchanged.
  auto again = datatool::BuildContent(contenttest::DemoContent(), second.Path(), DataKeyCipher());
  EXPECT_TRUE(again.Ok());
  EXPECT_EQ(again.written, 0);
  EXPECT_EQ(again.unchanged, report_->written);
}

TEST(ContentBuild, BrokenContentWritesNothingAndKeepsOtherFiles) {
  TempFolder content, out;
  CopyTree(contenttest::DemoContent(), content.Path());
  Json heroes = *engine::ParseJson(*engine::ReadFile(content.Path() / "data/HeroData.json"));
  // Points the first hero at a class that does not exist: the JSON still parses, and the fault
  // lies in the link between two tables.
  heroes[0]["numTeam"] = 999;
  ASSERT_TRUE(engine::WriteFileAtomic(content.Path() / "data/HeroData.json", heroes.dump()));
  // A file that does not come from the content tree, put there to show that a refused build leaves
  // the output folder as it was.
  ASSERT_TRUE(engine::WriteFileAtomic(out.Path() / "image/ui/sunny.png", "picture"));

  auto report = datatool::BuildContent(content.Path(), out.Path(), DataKeyCipher());
  EXPECT_FALSE(report.Ok());
  ASSERT_FALSE(report.faults.empty());
  EXPECT_EQ(report.written, 0);
  // Comparing the whole folder checks both halves at once: the picture is still there with its
  // content, and nothing was added, not even from sources that have no fault.
  EXPECT_EQ(FilesUnder(out.Path()), (std::map<std::string, std::string>{{"image/ui/sunny.png", "picture"}}));
}

TEST(ContentBuild, TemplatesAreCopiedAsLowerCasedJsonUnenciphered) {
  TempFolder content, out;
  CopyTree(contenttest::DemoContent(), content.Path());
  Json node = {{"name", "BeginGameUI"}, {"active", true}, {"children", Json::array()}};
  ASSERT_TRUE(engine::WriteFileAtomic(content.Path() / "templates/Prefab/UI/BeginGameUI.json", node.dump(2)));

  ASSERT_TRUE(datatool::BuildContent(content.Path(), out.Path(), DataKeyCipher()).Ok());
  // Opened by its lower-case path on disk and parsed without decryption, which shows both the
  // renaming and that the text is plain. The read through the asset source below then shows that
  // the original spelling still finds it.
  auto copied = engine::ReadFile(out.Path() / "prefab/ui/begingameui.json");
  ASSERT_TRUE(copied);
  EXPECT_EQ(engine::ParseJson(*copied), node);
  engine::FolderAssetSource built(out.Path());
  EXPECT_TRUE(built.Read("Prefab/UI/BeginGameUI.json"));
}

// The game's read of a built data text: deciphered and parsed.
std::optional<Json> BuiltDocument(const fs::path& out, const std::string& gamePath) {
  // An empty result stands for any step that failed: no such file, no decryption or no valid JSON.
  // Callers can therefore compare it directly with the expected document.
  engine::FolderAssetSource built(out);
  auto cipher = built.Read(gamePath);
  if (!cipher) return std::nullopt;
  auto plain = CryptoHelper::AesDecrypt(*cipher, DataKey());
  return plain ? engine::ParseJson(*plain) : std::nullopt;
}

TEST(ContentBuild, StoryScriptsAndTheirTablesBuildEnciphered) {
  TempFolder content, out;
  CopyTree(contenttest::DemoContent(), content.Path());
  // A story script needs less than a battle script: this one has no LastSetting, which the lint
  // demands of an SDrama file, and it still has to build.
  const Json story = Json::parse(R"({"Story": [{"Dramas": [{"InstructType": 7}, {"InstructType": 8}]}]})");
  // The two tables differ on purpose in their keys: "2" is in zhtw alone, and the build must
  // accept that.
  const Json zh = {{"1", "渡口"}}, zhtw = {{"1", "渡口"}, {"2", "舊營"}};
  ASSERT_TRUE(engine::WriteFileAtomic(content.Path() / "dramas/RDrama4.json", story.dump()));
  ASSERT_TRUE(engine::WriteFileAtomic(content.Path() / "dramas/lang/RL4_zh.json", zh.dump()));
  ASSERT_TRUE(engine::WriteFileAtomic(content.Path() / "dramas/lang/RL4_zhtw.json", zhtw.dump()));

  auto report = datatool::BuildContent(content.Path(), out.Path(), DataKeyCipher());
  // The first fault is shown to explain a failure. The emptiness test is needed because a build
  // can also fail through errors, with no faults to index.
  ASSERT_TRUE(report.Ok()) << (report.faults.empty() ? "" : report.faults[0].Text());
  EXPECT_EQ(BuiltDocument(out.Path(), "Data/Dramas/RDrama4"), story);
  EXPECT_EQ(BuiltDocument(out.Path(), "Data/DramasLanguage/RL4_zh"), zh);
  EXPECT_EQ(BuiltDocument(out.Path(), "Data/DramasLanguage/RL4_zhtw"), zhtw);
  // The demo's own battle scripts must still be built beside the added story.
  EXPECT_TRUE(BuiltDocument(out.Path(), "Data/Dramas/SDrama0"));
}

TEST(ContentBuild, ATreeWithoutDramasBuilds) {
  TempFolder content, out;
  CopyTree(contenttest::DemoContent(), content.Path());
  // Takes away scripts and language tables together, since the tables lie in dramas/lang.
  fs::remove_all(content.Path() / "dramas");
  auto report = datatool::BuildContent(content.Path(), out.Path(), DataKeyCipher());
  ASSERT_TRUE(report.Ok()) << (report.faults.empty() ? "" : report.faults[0].Text());
  EXPECT_TRUE(BuiltDocument(out.Path(), "Data/HeroData"));
  // Not even an empty folder may appear for the missing scripts.
  EXPECT_FALSE(fs::exists(out.Path() / "data/dramas"));
}

TEST(ContentBuild, ACipherFailureFailsTheBuild) {
  TempFolder out;
  // The content is the demo's, which builds without faults elsewhere in these tests, so the
  // failure can come only from the cipher. It is reported in errors, while problems in the content
  // itself go to faults.
  auto report = datatool::BuildContent(contenttest::DemoContent(), out.Path(),
                                       [](std::string_view) -> std::optional<std::string> { return std::nullopt; });
  EXPECT_FALSE(report.Ok());
  EXPECT_FALSE(report.errors.empty());
}

}  // namespace
