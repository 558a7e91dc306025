/*
 * Exercises the engine services that meet the host system: stored settings, atomic file writes,
 * random sources, locale names, data folders and the screen's safe area. Tests that need files
 * work in a TempFolder, and saved settings are confirmed by opening a second Settings on the same
 * path. The write hook and the environment variables are shared by the whole process, so the tests
 * that set them clear them again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/Engine.h"
#include "engine/FileIO.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "tests/fixtures/TempFolder.h"

using namespace engine;

namespace {

TEST(Settings, PersistAcrossReopenOnlyAfterSave) {
  TempFolder folder;
  auto file = folder.Path() / "settings.json";
  {
    Settings settings;
    settings.Open(file);
    settings.SetInt("music", 0);
    settings.SetString("language", "2");
    EXPECT_EQ(settings.GetInt("music", 1), 0);  // visible at once
    // SetInt and SetString change memory only, so there is no file until Save.
    EXPECT_FALSE(std::filesystem::exists(file));
    ASSERT_TRUE(settings.Save());
  }
  Settings reopened;
  reopened.Open(file);
  EXPECT_EQ(reopened.GetInt("music", 1), 0);
  EXPECT_EQ(reopened.GetString("language"), "2");
  EXPECT_TRUE(reopened.HasKey("music"));
  reopened.DeleteKey("music");
  EXPECT_FALSE(reopened.HasKey("music"));
  EXPECT_EQ(reopened.GetInt("music", 1), 1);
  // language holds the text "2"; GetInt gives the default 7 and does not convert it to 2.
  EXPECT_EQ(reopened.GetInt("language", 7), 7);  // a text is not a number
}

TEST(Settings, CrashBetweenWriteAndRenameKeepsTheOldFile) {
  TempFolder folder;
  auto file = folder.Path() / "settings.json";
  Settings settings;
  settings.Open(file);
  settings.SetInt("speed", 1);
  ASSERT_TRUE(settings.Save());
  settings.SetInt("speed", 2);
  // Returning false from the hook stops the write before the rename, so Save fails and the file on
  // disk still says 1.
  SetAtomicWriteHookForTests([](const std::filesystem::path&) { return false; });
  EXPECT_FALSE(settings.Save());
  // Left in place, the hook would make later saves in this process fail as well.
  SetAtomicWriteHookForTests(nullptr);
  Settings reopened;
  reopened.Open(file);
  EXPECT_EQ(reopened.GetInt("speed"), 1);
  for (auto& entry : std::filesystem::directory_iterator(folder.Path()))
    EXPECT_EQ(entry.path().filename(), "settings.json") << "temporary left behind";
}

TEST(Settings, MalformedFileIsReportedAndReplacedByDefaults) {
  TempFolder folder;
  auto file = folder.Path() / "settings.json";
  // The object is never closed, so it cannot parse. Open logs one error and starts empty, and the
  // next Save writes a whole file over it.
  ASSERT_TRUE(WriteFileAtomic(file, "{\"music\": 0,"));
  LogCapture log;
  Settings settings;
  settings.Open(file);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_FALSE(settings.HasKey("music"));
  settings.SetInt("music", 1);
  EXPECT_TRUE(settings.Save());
  Settings reopened;
  reopened.Open(file);
  EXPECT_EQ(reopened.GetInt("music"), 1);
}

TEST(Random, IntegerUpperBoundNeverAppearsAndRealDrawReachesBothEnds) {
  SeededRandom random(42);
  std::set<int> seen;
  for (int i = 0; i < 10000; ++i) {
    int value = random.Range(0, 4);
    ASSERT_GE(value, 0);
    ASSERT_LT(value, 4);
    seen.insert(value);
  }
  EXPECT_EQ(seen.size(), 4u);
  // An empty or reversed range gives back its first argument.
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, 3), 5);
  for (int i = 0; i < 1000; ++i) {
    float v = random.Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
  }
  // Both ends are reachable: scripted values pass through unchanged.
  ScriptedRandom scripted;
  scripted.PushValue(0.0f);
  scripted.PushValue(1.0f);
  scripted.PushInt(100);
  EXPECT_EQ(scripted.Value(), 0.0f);
  EXPECT_EQ(scripted.Value(), 1.0f);
  EXPECT_EQ(scripted.Range(0, 100), 99);  // clamped below the excluded bound
  // Value and Range count together: two values and one integer make 3.
  EXPECT_EQ(scripted.Draws(), 3);
}

// For Chinese the region picks the script. "C" names no language and gives Unknown, while a real
// one outside the list, such as de_DE, gives Other.
TEST(Platform, LocaleNamesMapToLanguages) {
  struct Case {
    const char* locale;
    SystemLanguage expected;
  } cases[] = {
      {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
      {"zh_SG", SystemLanguage::ChineseSimplified},
      {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
      {"zh_HK", SystemLanguage::ChineseTraditional},
      {"en_US.UTF-8", SystemLanguage::English},
      {"ja_JP", SystemLanguage::Japanese},
      {"ko_KR", SystemLanguage::Korean},
      {"C", SystemLanguage::Unknown},
      {"de_DE", SystemLanguage::Other},
  };
  for (auto& c : cases) EXPECT_EQ(LanguageFromLocale(c.locale), c.expected) << c.locale;
}

TEST(Platform, DeviceIdIsCreatedOnceAndKept) {
  TempFolder folder;
  std::string first = LoadOrCreateDeviceId(folder.Path());
  EXPECT_EQ(first.size(), 32u);
  EXPECT_EQ(LoadOrCreateDeviceId(folder.Path()), first);
}

TEST(Platform, FoldersFollowOverridesInOrder) {
  setenv("WARBANNER_DATA_DIR", "/tmp/from-env", 1);
  EXPECT_EQ(Folders::Resolve("/tmp/from-flag", "", "/x/warbanner").persistent, "/tmp/from-flag");
  EXPECT_EQ(Folders::Resolve("", "", "/x/warbanner").persistent, "/tmp/from-env");
  // Cleared first, so the next folder can come only from XDG_DATA_HOME.
  unsetenv("WARBANNER_DATA_DIR");
  setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
  EXPECT_EQ(Folders::Resolve("", "", "/x/warbanner").persistent, "/tmp/xdg/warbanner");
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(Folders::Resolve("", "/assets", "/x/warbanner").builtin, "/assets");
}

}  // namespace

namespace {

// The margin is taken from both sides after clamping to 0..320 on a 1280 wide screen: 40 leaves
// 1280 - 80 = 1200, and 1000 becomes 320 and leaves 640.
TEST(Screen, SafeAreaKeepsTheStoredMarginWithinAQuarterOfTheWidth) {
  struct Case {
    int stored;
    float x, width;
  } cases[] = {{0, 0, 1280}, {40, 40, 1200}, {-5, 0, 1280}, {1000, 320, 640}};
  for (const Case& c : cases) {
    engine::Settings settings;
    settings.SetInt("safe_area_margin", c.stored);
    engine::Screen screen;
    screen.Resize(1280, 800, settings);
    EXPECT_EQ(screen.safeArea, (engine::Rect{c.x, 0, c.width, 800})) << c.stored;
  }
}

}  // namespace

// Files come back byte for byte, whatever their size; a missing one is nothing, a folder reads as
// no bytes.
TEST(FileIO, ReadFileGivesTheBytesAsWritten) {
  TempFolder folder;
  // The explicit length keeps the zero byte; without it the string would end after the a.
  std::string binary("a\0b\r\n\xff", 6);
  std::string large;
  // The pattern repeats every 251 bytes, which lines up with no power-of-two buffer, so a lost or
  // repeated block would show.
  for (int i = 0; i < 100000; ++i) large += static_cast<char>(i * 7 % 251);
  for (const std::string& bytes : {std::string(), binary, large}) {
    ASSERT_TRUE(WriteFileAtomic(folder / "file", bytes));
    std::optional<std::string> read = ReadFile(folder / "file");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, bytes);
  }
  EXPECT_FALSE(ReadFile(folder / "missing").has_value());
  std::filesystem::create_directories(folder / "sub");
  EXPECT_EQ(ReadFile(folder / "sub"), std::optional<std::string>(""));
}
