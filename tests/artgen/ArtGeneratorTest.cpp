// The generator on a small content fixture: repeatable output, every path the game loads, the
// audio controller template, and pictures that tell facings and poses apart.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include "engine/AssetSource.h"
#include "engine/FileIO.h"
#include "engine/Json.h"
#include "tools/artgen/ArtGenerator.h"
#include "tools/artgen/ContactSheet.h"
#include "tools/artgen/IconArt.h"
#include "tools/artgen/MapPicture.h"

namespace fs = std::filesystem;
using artgen::GenerateOptions;
using artgen::GenerateResult;

namespace {
// Runs the art generator on fixture content in scratch folders and examines the files it leaves.
// The GeneratedSet tests share one output, made before the first of them starts and read through
// Resolve and Picture, so none of them may change it. The other tests call the recipe builder, the
// map reader or the icon painter directly, or make a run of their own to see how it ends. The
// fixture folder comes from the ARTGEN_FIXTURES macro, which the build must define as a path.
const fs::path kFixtures = ARTGEN_FIXTURES;

// Returns a path at which nothing exists: leftovers are deleted and the folder is not created
// again. Tests of failing runs depend on this, since they take an existing folder as proof that
// something was written. The process id keeps test processes running side by side apart; within
// one process each name must be used by one test at a time.
fs::path ScratchDir(const std::string& name) {
  fs::path dir = fs::temp_directory_path() / ("artgen_test_" + std::to_string(getpid())) / name;
  fs::remove_all(dir);
  return dir;
}

// Removes a scratch folder, and the run's folder once it is empty.
void Cleanup(const fs::path& dir) {
  // With an error code the calls report failure without throwing. The second call is expected to
  // fail while a sibling folder remains, because fs::remove does not delete a folder that still
  // has content.
  std::error_code error;
  fs::remove_all(dir, error);
  fs::remove(dir.parent_path(), error);
}

// Gives the runs the same options except for folders, contact sheet and thread count. Errors come
// back in the result and are not checked here, so each caller must look at Ok() itself.
GenerateResult GenerateInto(const fs::path& out, const fs::path& content, const fs::path& sheet = {}, int threads = 0) {
  GenerateOptions options;
  options.threads = threads;
  options.outputDir = out;
  options.contentDir = content;
  options.contactSheet = sheet;
  options.placeholderDefaults = false;  // the fixture names what it needs; keeps each run short
  return artgen::Generate(options);
}

// Holds one generator run for the whole suite. GoogleTest builds a new fixture object for each
// test, so the folders and the result live in static pointers, made once in SetUpTestSuite and
// freed in TearDownTestSuite.
class GeneratedSet : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    first_ = new fs::path(ScratchDir("first"));
    // Just a free path at this point; the test that compares two runs fills it.
    second_ = new fs::path(ScratchDir("second"));
    // A failed run is not reported here. It shows in the first assertion of the comparison test,
    // and as missing files in the others.
    results_[0] = new GenerateResult(GenerateInto(*first_, kFixtures / "content"));
  }
  static void TearDownTestSuite() {
    std::error_code error;
    fs::remove_all(*first_, error);
    fs::remove_all(*second_, error);
    // The contact sheet lies beside the two run folders, not inside them. It has to go first, or
    // the parent folder would not be empty and could not be removed.
    fs::remove(first_->parent_path() / "sheet.png", error);
    fs::remove(first_->parent_path(), error);  // only when the other tests left it empty
    delete first_;
    delete second_;
    delete results_[0];
  }
  static fs::path* first_;
  static fs::path* second_;
  static GenerateResult* results_[1];

  std::optional<fs::path> Resolve(const std::string& path) {
    // A function static is built on the first call, which comes from a running test and so after
    // SetUpTestSuite has set first_ and filled the folder.
    static engine::FolderAssetSource source(*first_);  // indexed once per run
    return source.FileOf(path);
  }
  // Loads a generated picture by the path the game would use. ASSERT macros need a function
  // returning void, so a missing or unreadable file is recorded with ADD_FAILURE and a 1 x 1
  // canvas is returned. The test then goes on and can report further bad files.
  artgen::Canvas Picture(const std::string& path) {
    auto file = Resolve(path);
    if (!file) {
      ADD_FAILURE() << path << " is missing";
      return artgen::Canvas(1, 1);
    }
    auto canvas = artgen::LoadPng(*file);
    if (!canvas) {
      ADD_FAILURE() << path << " is not a readable PNG";
      return artgen::Canvas(1, 1);
    }
    return *canvas;
  }
};
fs::path* GeneratedSet::first_ = nullptr;
fs::path* GeneratedSet::second_ = nullptr;
GenerateResult* GeneratedSet::results_[1] = {nullptr};

// Counts the pixels that clearly differ. The differences of the four channel bytes are added up
// and must exceed 24: three channels off by 8 give 24 and do not count, off by 9 they give 27 and
// do. Canvases of different size count as differing in all pixels of the first one.
int DifferentPixels(const artgen::Canvas& a, const artgen::Canvas& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return a.Width() * a.Height();
  int count = 0;
  for (size_t i = 0; i < a.Bytes().size(); i += 4) {
    int d = 0;
    for (int k = 0; k < 4; ++k) d += std::abs(a.Bytes()[i + k] - b.Bytes()[i + k]);
    if (d > 24) ++count;
  }
  return count;
}
}  // namespace

TEST_F(GeneratedSet, TwoRunsWriteIdenticalFiles) {
  // The text after << is evaluated only when the assertion fails, so front() is reached just for a
  // failed run. That in turn relies on a failed run having at least one error.
  ASSERT_TRUE(results_[0]->Ok()) << results_[0]->errors.front();
  // The second run works on one thread, in another order, and also draws the contact sheet.
  GenerateResult second = GenerateInto(*second_, kFixtures / "content", first_->parent_path() / "sheet.png", 1);
  ASSERT_TRUE(second.Ok()) << second.errors.front();
  // Compares the lists in order too, so the order in which threads finish must not show in the
  // result.
  ASSERT_EQ(results_[0]->written, second.written);
  // Without a lower bound, two runs that wrote next to nothing would also agree and pass.
  ASSERT_GT(results_[0]->written.size(), 500u);
  for (const auto& file : results_[0]->written) {
    auto a = engine::ReadFile(*first_ / file);
    auto b = engine::ReadFile(*second_ / file);
    ASSERT_TRUE(a && b) << file;
    // The comparison is done inside ASSERT_TRUE because ASSERT_EQ would print the whole content of
    // both files on a mismatch.
    ASSERT_TRUE(*a == *b) << file << " differs between two runs";
  }
  EXPECT_TRUE(fs::is_regular_file(first_->parent_path() / "sheet.png"));
}

TEST_F(GeneratedSet, EveryPathFamilyTheGameLoadsResolves) {
  const char* paths[] = {
      // Unit frame lists: every tag up to its highest number, default and table-made sets.
      "Image/UnitAnim/Unit1/ATK-1",
      "Image/UnitAnim/Unit1/ATK-12",
      "Image/UnitAnim/Unit1/MOV-11",
      "Image/UnitAnim/Unit1/SPC-5",
      "Image/UnitAnim/Unit3/MOV-7",
      "Image/UnitAnim/Unit20/ATK-12",
      "Image/UnitAnim/Unit21/MOV-11",
      "Image/UnitAnim/Unit22/SPC-5",
      "Image/UnitAnim/Unit90/MOV-1",
      "Image/UnitAnim/Unit92/ATK-12",
      "Image/UnitAnim/Unit140/SPC-5",
      // Story figures, both halves, highest frame; heads, items, strategies (the game also asks in lower case).
      "Image/RDrama/PMapObj/PMapObj1/1",
      "Image/RDrama/PMapObj/PMapObj2/20",
      "Image/RDrama/PMapObj/PMapObj51/20",
      "Image/RDrama/PMapObj/PMapObj52/3",
      "Image/RDrama/PMapObj/PMapObj3/20",
      "Image/RDrama/PMapObj/PMapObj4/20",
      "Image/Others/Head/Head0",
      "Image/Others/Head/Head60",
      "Image/Others/Head/head61",
      "Image/Others/Head/Head3",
      "Image/Others/Item/Item0",
      "Image/Others/Item/Item130",
      "Image/Others/Item/item130",
      "Image/Others/Item/Itemwu",
      "Image/Others/Magic/Magic0",
      "Image/Others/Magic/Magic170",
      "Image/Others/HitEffArea/HitArea0",
      "Image/Others/HitEffArea/HitArea15",
      "Image/Others/HitEffArea/EffArea0",
      "Image/Others/HitEffArea/EffArea4",
      // Marks: bar fills, task marks, fire, boats, burning boats, poison; gates; the unit masks.
      "Image/Mark/Mark0",
      "Image/Mark/Mark2",
      "Image/Mark/Mark3",
      "Image/Mark/Mark5",
      "Image/Mark/Mark6",
      "Image/Mark/Mark22",
      "Image/Mark/Mark25",
      "Image/Mark/Mark26",
      "Image/Mark/Mark27",
      "Image/Mark/Mark28",
      "Image/Mark/Mark33",
      "Image/Mark/Mark65",
      "Image/Mark/Mark66",
      "Image/Mark/Mark69",
      "Image/Mark/Mark70",
      "Image/Tiles/Gate/Gate0",
      "Image/Tiles/Gate/Gate12",
      "Mask",
      "Mask1",
      // Effects: the tables' frame lists (one value k means 1..k), state icons and call animations.
      "Image/Meff/Meff/Meff45-1",
      "Image/Meff/Meff/Meff45-12",
      "Image/Meff/Meff/Meff46-2",
      "Image/Meff/Meff/Meff46-9",
      "Image/Meff/Meff/Seff13",
      "Image/Meff/Meff/Seff14",
      "Image/Meff/Meff/Seff15",
      "Image/Meff/Meff/Seff16",
      "Image/Meff/Meff/Seff17",
      "Image/Meff/Meff/Seff30",
      "Image/Meff/Meff/Seff31-10",
      "Image/Meff/Mcall/Mcall2/Mcall2-1",
      "Image/Meff/Mcall/Mcall33/Mcall33-1",
      "Image/Meff/Mcall/Mcall9/Mcall9-1",
      "Image/Meff/Mcall/Mcall13/Mcall13-1",
      // Weather icons, the map picture, story backgrounds, the UI skin, the audio controller.
      "Image/UI/Sunny",
      "Image/UI/Cloudy",
      "Image/UI/Rain",
      "Image/UI/Storm",
      "Image/UI/Snow",
      "Image/Tiles/Map/Map7",
      "Image/RDrama/PMapBig/Harbor",
      "Image/RDrama/PMapBig/Camp",
      "Image/UI/Skin/Panel",
      "Image/UI/Skin/Button",
      "Image/UI/Skin/SliderHandle",
      "Image/UI/Skin/ToggleOn",
      "prefab/audiocontroller",
  };
  // EXPECT lets the loop go on, so one run lists each missing path. The paths carry no file
  // extension and mix upper and lower case, while the tests further down find the files on disk
  // under lower-case names; the lookup has to bridge both.
  for (const char* path : paths) EXPECT_TRUE(Resolve(path)) << path;
  // Lists the game loads "until a frame is missing" must stop where the data says.
  EXPECT_FALSE(Resolve("Image/Meff/Meff/Meff46-3"));
  // List 45 ends at frame 12, so 13 must be missing. List 46 has just the frames 2, 5 and 9, as
  // the recipe test below confirms, which makes its frame 3 a gap and not an end.
  EXPECT_FALSE(Resolve("Image/Meff/Meff/Meff45-13"));
  EXPECT_FALSE(Resolve("Image/Meff/Mcall/Mcall33/Mcall33-9"));
}

TEST_F(GeneratedSet, PicturesHaveTheSizesTheGameUses) {
  // The map's size follows from its tiles: 4 by 3 tiles of 48 pixels give a picture of 192 x 144.
  struct Case {
    const char* path;
    int width, height;
  } cases[] = {
      {"Image/UnitAnim/Unit1/ATK-12", 96, 96},  {"Image/Mark/Mark28", 96, 96},
      {"Image/Tiles/Map/Map7", 4 * 48, 3 * 48}, {"Image/Tiles/Terrain/Terrain0", 48, 48},
      {"Image/Others/Head/Head60", 128, 128},   {"Mask", 96, 96},
  };
  for (const auto& c : cases) {
    auto picture = Picture(c.path);
    EXPECT_EQ(picture.Width(), c.width) << c.path;
    EXPECT_EQ(picture.Height(), c.height) << c.path;
  }
}

// Compares each of the 30 terrain types with each later one, 435 pairs in all. A pair must differ
// in more than 300 pixels; a 48 x 48 tile has 2304, so a few changed specks are not enough.
TEST_F(GeneratedSet, EveryTerrainTileLooksDifferent) {
  std::vector<artgen::Canvas> tiles;
  for (int type = 0; type < 30; ++type) tiles.push_back(Picture("Image/Tiles/Terrain/Terrain" + std::to_string(type)));
  for (size_t i = 0; i < tiles.size(); ++i)
    for (size_t j = i + 1; j < tiles.size(); ++j)
      EXPECT_GT(DifferentPixels(tiles[i], tiles[j]), 300) << "tile " << i << " vs " << j;
}

TEST_F(GeneratedSet, ArrowsPointTheWayTheirNamesSay) {
  // Near its top edge an arrow is only its base, so the base's side gives the way it points.
  auto baseSide = [](const artgen::Canvas& arrow) {
    // Averages the x of the solid pixels in row 7 and takes away half the width. In an arrow 64
    // wide with solid pixels from 40 to 50, the average 45 gives 45 - 32 = 13: the base is on the
    // right, so the arrow points left.
    int sum = 0, count = 0;
    // Four bytes per pixel, with alpha last: (row * width + x) * 4 + 3.
    for (int x = 0; x < arrow.Width(); ++x)
      if (arrow.Bytes()[(7 * arrow.Width() + x) * 4 + 3] > 128) sum += x, ++count;
    // A row without solid pixels gives 0, which fails both strict comparisons below and also
    // avoids dividing by zero.
    return count ? sum / count - arrow.Width() / 2 : 0;
  };
  EXPECT_GT(baseSide(Picture("Image/UI/Skin/ArrowLeft")), 0);
  EXPECT_LT(baseSide(Picture("Image/UI/Skin/ArrowRight")), 0);
}

TEST_F(GeneratedSet, FramesTellFacingsPosesAndSidesApart) {
  // Within one set every facing and pose of the lists is its own picture.
  const char* frames[] = {"MOV-7", "MOV-8", "MOV-9", "MOV-1", "MOV-3", "MOV-5", "MOV-10", "ATK-1", "ATK-2",
                          "ATK-3", "ATK-4", "ATK-5", "ATK-9", "SPC-1", "SPC-2", "SPC-3",  "SPC-4", "SPC-5"};
  // The 18 frames make 153 pairs in each set. MOV-2 is not in the list; its difference from MOV-1
  // is checked by itself after the loop.
  for (int set : {1, 49, 64}) {  // a foot soldier, a beast, a cart
    std::vector<artgen::Canvas> pictures;
    for (const char* f : frames) pictures.push_back(Picture("Image/UnitAnim/Unit" + std::to_string(set) + "/" + f));
    for (size_t i = 0; i < pictures.size(); ++i)
      for (size_t j = i + 1; j < pictures.size(); ++j)
        EXPECT_GT(DifferentPixels(pictures[i], pictures[j]), 40)
            << "set " << set << ": " << frames[i] << " vs " << frames[j];
  }
  // Walk frames alternate; the three colourings of a troop set differ.
  EXPECT_GT(DifferentPixels(Picture("Image/UnitAnim/Unit1/MOV-1"), Picture("Image/UnitAnim/Unit1/MOV-2")), 40);
  // Sets 1, 2 and 3 are the three colourings, compared as neighbours. The bound of 200 pixels is
  // five times that for two poses, so a recoloured detail alone would not pass.
  EXPECT_GT(DifferentPixels(Picture("Image/UnitAnim/Unit1/MOV-7"), Picture("Image/UnitAnim/Unit2/MOV-7")), 200);
  EXPECT_GT(DifferentPixels(Picture("Image/UnitAnim/Unit2/MOV-7"), Picture("Image/UnitAnim/Unit3/MOV-7")), 200);
  // Story figures: every pose of a set differs, and the two halves face different ways.
  for (int set : {1, 2}) {
    // Poses are numbered from 1, hence the i + 1 in the message. More than 3 differing pixels are
    // enough here, far fewer than for the unit frames, so two poses may differ in a very small
    // detail.
    std::vector<artgen::Canvas> poses;
    for (int i = 1; i <= 20; ++i)
      poses.push_back(Picture("Image/RDrama/PMapObj/PMapObj" + std::to_string(set) + "/" + std::to_string(i)));
    for (size_t i = 0; i < poses.size(); ++i)
      for (size_t j = i + 1; j < poses.size(); ++j)
        EXPECT_GT(DifferentPixels(poses[i], poses[j]), 3) << "figure set " << set << ": " << i + 1 << " vs " << j + 1;
  }
  EXPECT_GT(DifferentPixels(Picture("Image/RDrama/PMapObj/PMapObj1/1"), Picture("Image/RDrama/PMapObj/PMapObj2/1")),
            40);
}

TEST_F(GeneratedSet, AudioControllerNamesEverySoundWithItsCategory) {
  auto bytes = engine::ReadFile(*first_ / "prefab/audiocontroller.json");
  ASSERT_TRUE(bytes);
  auto root = engine::ParseJson(*bytes);
  ASSERT_TRUE(root && root->is_object());
  EXPECT_EQ(engine::ReadText(*root, "name"), "AudioController");
  ASSERT_EQ(engine::ReadText((*root)["components"][0], "type"), "AudioController");
  std::map<std::string, engine::Json> items;
  for (const auto& child : (*root)["children"]) {
    // Each child must carry exactly one component, so taking component 0 on the next line gives
    // the whole sound item.
    ASSERT_EQ(child["components"].size(), 1u);
    items[engine::ReadText(child, "name")] = child["components"][0];
  }
  std::vector<std::string> effects;
  // Unit, step, object and screen sounds the game plays by number, then the tables' and scripts' ones.
  for (int n : {0,  2,  5,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 22, 23, 24,
                25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 39, 40, 41, 42, 77})
    effects.push_back("Se" + std::to_string(n));
  for (int n : {0, 52, 53, 54, 55, 56, 88}) effects.push_back("Se_m_" + std::to_string(n));
  engine::FolderAssetSource source(*first_);
  // An ASSERT inside a lambda leaves just the lambda. A sound that is missing or broken therefore
  // ends its own check, and the names after it are still looked at.
  auto check = [&](const std::string& name, const std::string& category) {
    auto it = items.find(name);
    ASSERT_NE(it, items.end()) << name;
    const auto& item = it->second;
    EXPECT_EQ(engine::ReadText(item, "type"), "SoundItem") << name;
    EXPECT_EQ(engine::ReadText(item, "category"), category) << name;
    float volume = engine::ReadFloat(item, "volume");
    EXPECT_TRUE(volume > 0 && volume <= 1) << name;
    // Looping is tied to the category: music must loop and effects must not.
    EXPECT_EQ(engine::ReadBool(item, "loop"), category == "Music") << name;
    auto clip = source.Read(engine::ReadText(item, "clip"));
    ASSERT_TRUE(clip) << name << ": clip " << engine::ReadText(item, "clip") << " missing";
    // 44 bytes are the plain WAV header, so more than 2000 bytes of sound must follow. Being an
    // ASSERT, it also guarantees that the fixed offsets read below lie inside the file.
    ASSERT_GT(clip->size(), 44u + 2000u) << name;
    EXPECT_EQ(clip->substr(0, 4), "RIFF") << name;
    EXPECT_EQ(clip->substr(8, 8), "WAVEfmt ") << name;
    // Byte 22 is the low byte of the channel count in that header.
    EXPECT_EQ(static_cast<unsigned char>((*clip)[22]), 1) << name << ": mono";
  };
  for (const auto& name : effects) check(name, "SFX");
  for (const char* name : {"title", "AudioTrack-21", "AudioTrack-99"}) check(name, "Music");

  // Every item sounds different, and music loops run from their end into their start without a click.
  std::set<std::string> clips;
  // Goes through every item of the template, including those not named in the lists above.
  for (const auto& [name, item] : items) {
    auto clip = source.Read(engine::ReadText(item, "clip"));
    ASSERT_TRUE(clip) << name;
    // The header is cut off, so the sound data alone decides. insert() reports false in .second
    // when the same bytes are already in the set.
    EXPECT_TRUE(clips.insert(clip->substr(44)).second) << name << " sounds the same as another item";
    if (engine::ReadText(item, "category") != "Music") continue;
    auto sample = [&](size_t i) {
      // Joins two bytes, low byte first, into a signed 16-bit sample: 0x34 and 0x12 give 0x1234.
      // The low byte must be made unsigned first; a negative char such as 0xF0 would be widened
      // with ones and overwrite the high byte.
      return static_cast<int16_t>(static_cast<unsigned char>((*clip)[44 + 2 * i]) | ((*clip)[45 + 2 * i] << 8));
    };
    size_t count = (clip->size() - 44) / 2;
    // The last sample is followed by the first when the music loops, so the step between them must
    // stay below 2000, out of a peak of 32767.
    EXPECT_LT(std::abs(sample(count - 1) - sample(0)), 2000) << name;
  }
}

TEST(ArtRecipe, TakesTheNumbersTheContentTablesUse) {
  std::vector<std::string> errors;
  artgen::ArtRecipe recipe = artgen::BuildRecipe(kFixtures / "content", true, errors);
  ASSERT_TRUE(errors.empty()) << errors.front();
  using artgen::Side;
  struct Expect {
    int set, troopType;
    Side side;
    int level;
  } sets[] = {{20, 1, Side::Player, 1},  {21, 1, Side::Friend, 1}, {22, 1, Side::Enemy, 1},
              {90, 17, Side::Player, 2}, {92, 17, Side::Enemy, 2}, {140, 1, Side::Hero, 1}};
  for (const auto& e : sets) {
    // Must stay an ASSERT: at() on the next line throws for a set the recipe does not hold.
    ASSERT_TRUE(recipe.unitSets.count(e.set)) << e.set;
    const auto& look = recipe.unitSets.at(e.set);
    EXPECT_EQ(look.troopType, e.troopType) << e.set;
    EXPECT_EQ(look.side, e.side) << e.set;
    EXPECT_EQ(look.level, e.level) << e.set;
  }
  // The exact set is compared, so a frame filled in between 2, 5 and 9 would fail. In the ordered
  // sets below, rbegin() is the highest frame number.
  EXPECT_EQ(recipe.meffFrames.at(46), (std::set<int>{2, 5, 9}));
  EXPECT_EQ(*recipe.meffFrames.at(45).rbegin(), 12);
  EXPECT_TRUE(recipe.seffSingles.count(30));
  EXPECT_EQ(*recipe.seffFrames.at(31).rbegin(), 10);
  EXPECT_TRUE(recipe.mcallFrames.count(33));
  EXPECT_TRUE(recipe.figureBases.count(51) && recipe.figureBases.count(3));
  EXPECT_TRUE(recipe.items.count(130));
  EXPECT_TRUE(recipe.magics.count(170));
  EXPECT_FALSE(recipe.items.count(170)) << "a strategy's icon is not an item icon";
  ASSERT_TRUE(recipe.itemLooks.count(102));
  EXPECT_EQ(recipe.itemLooks.at(102).itemType, 1);
  EXPECT_EQ(recipe.itemLooks.at(102).kind, 4);
  EXPECT_FALSE(recipe.itemLooks.count(130)) << "a row without its item type says nothing of the look";
  for (int n : {52, 53, 54, 55, 56, 88}) EXPECT_TRUE(recipe.magicSounds.count(n)) << n;
  EXPECT_TRUE(recipe.sounds.count(77));
  EXPECT_TRUE(recipe.sounds.count(78)) << "a name inside a JSON text";
  EXPECT_TRUE(recipe.gates.count(12));
  // The music names form a sequence and not a set, hence the search with find where the other
  // checks use count.
  EXPECT_NE(std::find(recipe.music.begin(), recipe.music.end(), "AudioTrack-99"), recipe.music.end());
}

TEST(TiledMap, ReadsBase64ZlibLayersAsTileTypes) {
  std::string error;
  auto grid = artgen::ReadTiledMap(kFixtures / "content/maps/Map7.json", error);
  ASSERT_TRUE(grid) << error;
  EXPECT_EQ(grid->width, 4);
  EXPECT_EQ(grid->height, 3);
  // Twelve types for 4 x 3 tiles. They include 0 and 29, the first and last of the types that the
  // terrain test draws.
  EXPECT_EQ(grid->types, (std::vector<int>{0, 1, 2, 13, 5, 7, 8, 29, 18, 19, 26, 11}));
}

TEST(TiledMap, RejectsBrokenMapsWithTheReason) {
  fs::path dir = ScratchDir("maps");
  fs::create_directories(dir);
  // Each text breaks one thing, and the reason is a piece of the expected message. Data of one
  // entry does not fill a 2 x 1 map, and a tile id of 1 lies below a first id of 2, which must be
  // reported with its position (0, 0).
  struct Case {
    const char* text;
    const char* reason;
  } cases[] = {
      {"not json", "not a JSON object"},
      {R"({"width":2,"height":1,"tilewidth":48,"tileheight":48,"layers":[]})", "no tile layer"},
      {R"({"width":2,"height":1,"tilewidth":48,"tileheight":48,"layers":[{"type":"tilelayer","data":[1]}]})",
       "width x height"},
      {R"({"width":2,"height":1,"tilewidth":48,"tileheight":48,"layers":[{"type":"tilelayer","encoding":"base64","compression":"zlib","data":"AAAA"}]})",
       "inflate"},
      {R"({"width":2,"height":1,"tilewidth":48,"tileheight":48,"layers":[{"type":"tilelayer","encoding":"base64","data":"**"}]})",
       "base64"},
      {R"({"width":2,"height":1,"tilewidth":48,"tileheight":48,"tilesets":[{"firstgid":2}],"layers":[{"type":"tilelayer","data":[1,2]}]})",
       "(0, 0)"},
      {R"({"width":0,"height":1,"tilewidth":48,"tileheight":48})", "width and height"},
  };
  for (const auto& c : cases) {
    fs::path file = dir / "Bad.json";
    // Each case overwrites the same file, so every message must name Bad.json as well as give its
    // own reason.
    ASSERT_TRUE(engine::WriteFileAtomic(file, c.text));
    std::string error;
    EXPECT_FALSE(artgen::ReadTiledMap(file, error)) << c.text;
    EXPECT_NE(error.find("Bad.json"), std::string::npos) << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
  Cleanup(dir);
}

TEST(ArtGenerator, ABrokenMapFailsTheRunBeforeAnythingIsWritten) {
  fs::path out = ScratchDir("broken");
  GenerateResult result = GenerateInto(out, kFixtures / "badmap");
  ASSERT_FALSE(result.Ok());
  EXPECT_NE(result.errors.front().find("Map1.json"), std::string::npos) << result.errors.front();
  EXPECT_NE(result.errors.front().find("(2, 1)"), std::string::npos) << result.errors.front();
  // ScratchDir did not create this folder, so its existence would mean that the run wrote before
  // it had checked all maps.
  EXPECT_FALSE(fs::exists(out));
  Cleanup(out);
}

// Terrain tiles, the audio template and the title music do not depend on maps, so the run must
// succeed and write them, with no map folder at all. Terrain 29 is the last of the 30 types.
TEST(ArtGenerator, ContentWithoutMapsStillGeneratesEverythingElse) {
  fs::path out = ScratchDir("nomaps");
  GenerateResult result = GenerateInto(out, kFixtures / "no-such-content");
  ASSERT_TRUE(result.Ok()) << result.errors.front();
  EXPECT_FALSE(fs::exists(out / "image/tiles/map"));
  EXPECT_TRUE(fs::is_regular_file(out / "image/tiles/terrain/terrain29.png"));
  EXPECT_TRUE(fs::is_regular_file(out / "prefab/audiocontroller.json"));
  EXPECT_TRUE(fs::is_regular_file(out / "music/title.wav"));
  Cleanup(out);
}

TEST(ArtGenerator, AMissingFontIsAClearError) {
  // Fills the options by hand because GenerateInto has no parameter for a font.
  GenerateOptions options;
  options.outputDir = ScratchDir("nofont");
  options.contentDir = kFixtures / "content";
  options.fontFile = "/nonexistent/font.ttc";
  GenerateResult result = artgen::Generate(options);
  ASSERT_FALSE(result.Ok());
  EXPECT_NE(result.errors.front().find("/nonexistent/font.ttc"), std::string::npos);
  // The font has to be checked before the output folder is made.
  EXPECT_FALSE(fs::exists(options.outputDir));
  Cleanup(options.outputDir);
}

// An icon shows what its item is, whatever its number: a sword numbered 102 is no bow.
TEST(ItemIcons, ShowWhatTheirItemIs) {
  using artgen::ItemLook;
  using artgen::ItemShape;
  // The look decides before the number does: 102 and 121 are both swords, 200 and 203 both armour.
  // With a look of {0, 0} the number still counts, since 2 becomes a scroll and 0 a potion.
  struct Case {
    int number;
    ItemLook look;
    ItemShape shape;
  } cases[] = {
      {102, {1, 0}, ItemShape::Sword},  {121, {1, 1}, ItemShape::Sword},  {103, {1, 2}, ItemShape::Spear},
      {106, {1, 4}, ItemShape::Bow},    {200, {2, 0}, ItemShape::Armour}, {206, {2, 1}, ItemShape::Shield},
      {203, {2, 2}, ItemShape::Armour}, {2, {0, 0}, ItemShape::Scroll},   {0, {0, 0}, ItemShape::Potion},
  };
  for (const Case& c : cases) EXPECT_EQ(artgen::ItemIconShape(c.number, &c.look), c.shape) << c.number;
  // For this look the number chooses between ring and book. Either one is accepted here; the next
  // test needs both to appear, from numbers 300 and 301.
  for (int number : {300, 301, 335}) {
    ItemLook assist{3, 0};
    ItemShape shape = artgen::ItemIconShape(number, &assist);
    EXPECT_TRUE(shape == ItemShape::Ring || shape == ItemShape::Book) << number;
  }
  // With a null look the shape comes from the number alone.
  EXPECT_EQ(artgen::ItemIconShape(7, nullptr), ItemShape::Ring) << "an icon no item names: by its number";
  EXPECT_EQ(artgen::ItemIconShape(12, nullptr), ItemShape::Bow);
}

// A treasure not yet obtained shows as its icon tinted black, so the icon must stand on a clear
// background: the tint then leaves the item's outline, not a black square.
TEST(ItemIcons, StandOnAClearBackgroundSoABlackTintLeavesTheirOutline) {
  using artgen::ItemLook;
  // Drawing an icon needs a font for its number. On a machine where none is found the test fails
  // here and is not skipped.
  std::optional<std::string> font = artgen::FindFont("");
  ASSERT_TRUE(font) << "no font for the icon numbers";
  artgen::TextPainter text(*font);
  ASSERT_TRUE(text.Ok());
  struct Case {
    int number;
    ItemLook look;
  } cases[] = {
      {102, {1, 0}}, {103, {1, 2}}, {106, {1, 4}}, {200, {2, 0}}, {206, {2, 1}},
      {0, {0, 0}},   {2, {0, 0}},   {301, {3, 0}}, {1, {0, 0}},   {300, {3, 0}},
  };
  // Collects the shape of each row for the count at the end, so that no two rows may share one. A
  // new shape needs a row of its own and a higher count.
  std::set<artgen::ItemShape> shapes;
  for (const Case& c : cases) {
    shapes.insert(artgen::ItemIconShape(c.number, &c.look));
    artgen::Canvas icon = artgen::DrawItemIcon(text, c.number, &c.look);
    ASSERT_EQ(icon.Width(), artgen::kIconSize);
    ASSERT_EQ(icon.Height(), artgen::kIconSize);
    const int last = artgen::kIconSize - 1;
    for (auto [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}, {3, 3}, {last - 3, 3}, {3, last - 3}})
      EXPECT_EQ(icon.At(x, y).a, 0) << c.number << " at " << x << ", " << y;
    int opaque = 0, middle = 0;
    for (int y = 0; y < artgen::kIconSize; ++y)
      for (int x = 0; x < artgen::kIconSize; ++x) {
        // Pixels less than half opaque count as background, so soft edges do not add to the item's
        // area.
        if (icon.At(x, y).a < 128) continue;
        ++opaque;
        // The middle is x and y from 21 to 43, a square of 23 x 23 = 529 pixels. More than 24 * 24
        // / 5 = 115 of them must be solid.
        if (std::abs(x - 32) < 12 && std::abs(y - 32) < 12) ++middle;
      }
    const int square = artgen::kIconSize * artgen::kIconSize;
    EXPECT_GT(middle, 24 * 24 / 5) << c.number << ": the item stands in the middle";
    EXPECT_GT(opaque, square / 10) << c.number;
    // Together with the line above, the item must cover between a tenth and six tenths of the
    // icon; for a side of 64 that is more than 409 and fewer than 2457 of 4096 pixels. The
    // multiplication comes first because 6 / 10 alone is 0 in whole numbers.
    EXPECT_LT(opaque, square * 6 / 10) << c.number << ": a black tint would leave a square";
  }
  EXPECT_EQ(shapes.size(), 10u) << "every kind of item shape is checked";
}
