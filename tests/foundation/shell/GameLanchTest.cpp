// The launcher: stored display settings, the first scene and the start-up order.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/GameReset.h"
#include "foundation/kit/GameHooks.h"
#include "foundation/shell/DataKey.h"
#include "foundation/shell/FirstScene.h"
#include "foundation/shell/GameLanch.h"
#include "foundation/shell/LaunchServices.h"

namespace {

// One stored key and the settings that should result. An empty stored value means the key is
// absent.
struct DisplayCase {
  const char* key;
  std::optional<int> stored;
  DisplaySettings expected;
};

TEST(DisplaySettingsTest, OnlyOneSwitchesOnAndTheSpeedIsOneOrTwo) {
  // Starts from the default settings and applies one change, so each row states only what differs
  // from the defaults.
  auto with = [](auto change) {
    DisplaySettings d;
    change(d);
    return d;
  };
  // A switch is on only for exactly 1, so a stored 2 turns cam off just as 0 does. For speed only
  // 2 has an effect; 0, -1 and 3 all fall back to the default.
  const DisplayCase cases[] = {
      {"cam", 1, {}},
      {"cam", 0, with([](DisplaySettings& d) { d.camLerp = false; })},
      {"cam", 2, with([](DisplaySettings& d) { d.camLerp = false; })},
      {"dialog", 1, with([](DisplaySettings& d) { d.fixDialog = true; })},
      {"dialog", 2, {}},
      {"tile_num", 0, with([](DisplaySettings& d) { d.tileNum = false; })},
      {"tile_num", -1, with([](DisplaySettings& d) { d.tileNum = false; })},
      {"speed", std::nullopt, {}},
      {"speed", 2, with([](DisplaySettings& d) { d.speed = 2; })},
      {"speed", 0, {}},
      {"speed", -1, {}},
      {"speed", 3, {}},
  };
  for (const DisplayCase& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + (c.stored ? std::to_string(*c.stored) : "absent"));
    // New settings for each row, so no key from an earlier row remains.
    engine::Settings settings;
    if (c.stored) settings.SetInt(c.key, *c.stored);
    DisplaySettings read = ReadDisplaySettings(settings);
    // All four fields are compared, so a key that altered a setting other than its own would fail
    // here.
    EXPECT_EQ(read.camLerp, c.expected.camLerp);
    EXPECT_EQ(read.fixDialog, c.expected.fixDialog);
    EXPECT_EQ(read.tileNum, c.expected.tileNum);
    EXPECT_EQ(read.speed, c.expected.speed);
  }
}

// Every service call and every data text read, in one list, in the order they happened.
struct Recorder : LaunchAudio, LaunchPlatform, PanelOpener {
  std::vector<std::string> calls;
  // Kept apart from the call list so that a test can check which object the music was attached to.
  engine::Transform* musicParent = nullptr;
  void InitAudioController() override { calls.push_back("InitAudioController"); }
  void SetStartMusicVolum() override { calls.push_back("SetStartMusicVolum"); }
  void SetMusicParent(engine::Transform* parent) override {
    musicParent = parent;
    calls.push_back("SetMusicParent");
  }
  void InitObjectStore() override { calls.push_back("InitObjectStore"); }
  void InitGameService() override { calls.push_back("InitGameService"); }
  void OpenUI(const std::string& path) override { calls.push_back("OpenUI " + path); }
  // Texts that read as missing (as the resource service answers for a text it cannot decipher).
  std::vector<std::string> missing;
  // The returned loader points back at this recorder, so the recorder must exist for as long as
  // tables are read through it. It looks at missing on each read, which lets a test change that
  // list after the loader has been installed.
  DataCache::TextLoader Loader() {
    return [this](const std::string& url, const std::string& format) -> std::optional<std::string> {
      // Recorded before the missing check, so a read that yields nothing still appears in the
      // list.
      calls.push_back("read " + url);
      if (std::find(missing.begin(), missing.end(), url) != missing.end()) return std::nullopt;
      // The smallest content of the right shape: an object for a language table and a list for any
      // other table. The rfind at position zero tests for a prefix.
      return url.rfind("Data/Language_", 0) == 0 ? "{}" : "[]";
    };
  }
};

class LauncherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameForTests();
    // Sets the source for the next DataCache build, so it has to come before the frame in which
    // the launcher builds the tables.
    DataCache::BuildNextWith(recorder.Loader());
  }
  void TearDown() override { ResetGameForTests(); }
  // Tells whether a call happened at all; its position in the list is not considered.
  bool Called(const std::string& call) const {
    return std::find(recorder.calls.begin(), recorder.calls.end(), call) != recorder.calls.end();
  }
  // The scene with every launch service in the hooks.
  void BuildWithAllServices() {
    // One recorder serves all three hooks, which is what puts audio, platform and panel calls into
    // a single ordered list. The hooks keep plain pointers, so the recorder has to outlive the
    // frames that are run.
    GameHooks& hooks = GameHooks::Current();
    hooks.audio = &recorder;
    hooks.platform = &recorder;
    hooks.panels = &recorder;
    BuildFirstScene();
  }
  Recorder recorder;
};

TEST_F(LauncherTest, FirstSceneHoldsTheNamedObjectsWithTheOverlaysLowered) {
  BuildWithAllServices();
  engine::Scene& scene = engine::CurrentScene();
  for (const char* name : {"Main Camera", "Canvas", "Canvas/DisplayArea", "UICamera", "CallBack", "GameLanch"}) {
    ASSERT_NE(scene.Find(name), nullptr) << name;
    EXPECT_TRUE(scene.Find(name)->activeSelf()) << name;
  }
  for (const char* overlay :
       {"Canvas/DisplayArea/LockTouch", "Canvas/DisplayArea/LockTouch2", "Canvas/DisplayArea/Loading"}) {
    // Find must return lowered objects too, so this separates an inactive overlay from one that
    // was never created.
    ASSERT_NE(scene.Find(overlay), nullptr) << overlay;
    EXPECT_FALSE(scene.Find(overlay)->activeSelf()) << overlay;
  }
  EXPECT_NE(scene.Find("GameLanch")->GetComponent<GameLanch>(), nullptr);
  // The world and the UI each have their camera; the world's is the one the engine draws through.
  ASSERT_NE(scene.Find("Main Camera")->GetComponent<engine::Camera>(), nullptr);
  // Checks identity and not mere presence, because the scene has two cameras and the UI camera
  // must not become the main one.
  EXPECT_EQ(engine::MainCamera(), scene.Find("Main Camera")->GetComponent<engine::Camera>());
  EXPECT_NE(scene.Find("UICamera")->GetComponent<engine::Camera>(), nullptr);
  EXPECT_TRUE(recorder.calls.empty());  // nothing starts before the first frame
}

TEST_F(LauncherTest, StartUpRunsInItsFixedOrderOnTheFirstFrame) {
  // Every value here leads away from its default, so the checks after the frame can tell that the
  // stored settings were applied. They must be in place before the first frame runs.
  engine::Engine::Get().settings().SetInt("speed", 2);
  engine::Engine::Get().settings().SetInt("cam", 0);
  engine::Engine::Get().settings().SetInt("dialog", 1);
  engine::Engine::Get().settings().SetInt("tile_num", 3);
  // Starts at another value so that the change to 60 can be seen.
  engine::Engine::Get().targetFrameRate = 30;
  BuildWithAllServices();
  engine::LogCapture log;
  engine::Engine::Get().RunFrame();

  // Audio comes first, then the data tables, then the object store and game service, and the
  // opening panel last. The panel is therefore opened only when the tables have been read.
  std::vector<std::string> expected = {"InitAudioController", "SetStartMusicVolum", "SetMusicParent"};
  // The hub's construction, then its base tables in their step order.
  for (const char* file : {"Data/Language_zhtw",
                           "Data/ConfigData",
                           "Data/MagicData",
                           "Data/SundryData",
                           "Data/WeaponData",
                           "Data/ArmorData",
                           "Data/AssistData",
                           "Data/HeroData",
                           "Data/ShopData",
                           "Data/TeamData",
                           "Data/TerrainMagicsData",
                           "Data/TerrainData",
                           "Data/McallMusicData",
                           "Data/MeffMusicData",
                           "Data/SeffMusicData",
                           "Data/ConstantMagicTypeCode",
                           "Data/ConstantEquipEffectCode",
                           "Data/ConstantTeamTypeCode",
                           "Data/ConstantTileType",
                           "Data/ConstantMarkType",
                           "Data/ConstantWeaponType",
                           "Data/ConstantArmorType",
                           "Data/ConstantMagicEffectCode",
                           "Data/ConstantMarkEffectType"})
    expected.push_back(std::string("read ") + file);
  for (const char* call : {"InitObjectStore", "InitGameService", "OpenUI Prefab/UI/BeginGameUI"})
    expected.push_back(call);
  // Comparing the whole list catches a missing or repeated call as well as a changed order.
  EXPECT_EQ(recorder.calls, expected);

  EXPECT_EQ(recorder.musicParent, &engine::CurrentScene().Find("Main Camera")->transform());
  EXPECT_EQ(engine::Engine::Get().targetFrameRate, 60);
  EXPECT_FALSE(engine::Log::IsEnabled());
  EXPECT_FLOAT_EQ(engine::Engine::Get().time().timeScale, 2.0f);
  // The stored 0 for cam and 3 for tile_num both read as off, and the 1 for dialog as on.
  EXPECT_FALSE(GameLanch::camLerp);
  EXPECT_TRUE(GameLanch::fixDialog);
  EXPECT_FALSE(GameLanch::tileNum);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.All();

  engine::Engine::Get().RunFrames(3);
  EXPECT_EQ(recorder.calls.size(), expected.size());  // start-up runs once
}

TEST_F(LauncherTest, WithoutStoredSettingsTheDefaultsHold) {
  // These statics and the time scale outlive a single scene. Setting each to the opposite of its
  // default proves that start-up writes the defaults, instead of leaving old values in place.
  GameLanch::camLerp = false;
  GameLanch::fixDialog = true;
  GameLanch::tileNum = false;
  engine::Engine::Get().time().timeScale = 2;
  BuildWithAllServices();
  engine::Engine::Get().RunFrame();
  EXPECT_TRUE(GameLanch::camLerp);
  EXPECT_FALSE(GameLanch::fixDialog);
  EXPECT_TRUE(GameLanch::tileNum);
  EXPECT_FLOAT_EQ(engine::Engine::Get().time().timeScale, 1.0f);
}

TEST_F(LauncherTest, StepsWithoutARegisteredServiceAreSkipped) {
  // Built with no hooks set: the tables are still read, and the panel that could not be opened is
  // named in the log without counting as an error.
  BuildFirstScene();
  engine::LogCapture log;
  engine::Engine::Get().RunFrame();
  EXPECT_TRUE(std::find(recorder.calls.begin(), recorder.calls.end(), "read Data/MagicData") != recorder.calls.end());
  EXPECT_TRUE(log.Contains("Prefab/UI/BeginGameUI"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(LauncherTest, UnusableDataKeyStopsStartUpWithOneMessage) {
  // Set before the scene is built, because the key is checked in the first frame ahead of the
  // audio and data steps.
  SetDataKeyOverride("too-short");
  BuildWithAllServices();
  engine::LogCapture log;
  engine::Engine::Get().RunFrame();
  EXPECT_TRUE(recorder.calls.empty());  // no service started, no data text tried
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << log.All();
  EXPECT_TRUE(log.Contains("data key")) << log.All();
  EXPECT_FALSE(log.Contains("too-short"));  // the key itself is never shown
  EXPECT_FALSE(GameLanch::stopReason.empty());
  EXPECT_TRUE(engine::Engine::Get().QuitRequested());  // the window closes too
}

TEST_F(LauncherTest, UnreadableDataTextStopsStartUpNamingTheFile) {
  for (const char* file : {"Data/ConfigData", "Data/HeroData", "Data/ConstantTileType"}) {
    SCOPED_TRACE(file);
    // Called again by hand so that each file starts from a reset game with the loader installed
    // anew.
    SetUp();
    recorder.missing = {file};
    BuildWithAllServices();
    engine::LogCapture log;
    engine::Engine::Get().RunFrame();
    // Data/ConfigData is read before Data/MagicData, so this shows that an unreadable table does
    // not end the reading at once. Start-up stops after it, before the object store is set up.
    EXPECT_TRUE(Called("read Data/MagicData"));
    EXPECT_FALSE(Called("InitObjectStore"));
    EXPECT_FALSE(Called("OpenUI Prefab/UI/BeginGameUI"));
    EXPECT_NE(GameLanch::stopReason.find(file), std::string::npos) << GameLanch::stopReason;
    EXPECT_TRUE(log.Contains(std::string("start-up stopped: data text ") + file)) << log.All();
    // The recorder belongs to the fixture and SetUp does not empty it. Without this, a read from
    // an earlier pass would satisfy the check for the next file.
    recorder.calls.clear();
  }
}

TEST_F(LauncherTest, TableThatIsNotJsonStopsStartUp) {
  recorder.missing = {};
  // Replaces the loader from SetUp. Only the shop table is swapped for text that does not parse,
  // and every other request goes to the recorder.
  DataCache::BuildNextWith([this](const std::string& url, const std::string& format) -> std::optional<std::string> {
    if (url == "Data/ShopData") return std::string("\x13garbage");
    return recorder.Loader()(url, format);
  });
  BuildWithAllServices();
  engine::Engine::Get().RunFrame();
  EXPECT_FALSE(Called("OpenUI Prefab/UI/BeginGameUI"));
  EXPECT_NE(GameLanch::stopReason.find("Data/ShopData"), std::string::npos) << GameLanch::stopReason;
}

TEST_F(LauncherTest, TableNestedTooDeepSaysSo) {
  // The brackets are balanced, so the text is well-formed JSON and only its depth of 300 can be
  // the reason for refusing it.
  const std::string deep = std::string(300, '[') + std::string(300, ']');
  for (const char* file : {"Data/ShopData", "Data/Language_zh"}) {
    SCOPED_TRACE(file);
    ResetGameForTests();
    // Makes start-up choose Data/Language_zh, which would otherwise not be read and so could not
    // fail.
    engine::Engine::Get().systemLanguage = engine::SystemLanguage::ChineseSimplified;
    recorder.calls.clear();
    const std::string wrong = file;
    DataCache::BuildNextWith([this, wrong, deep](const std::string& url, const std::string& format) {
      return url == wrong ? std::optional<std::string>(deep) : recorder.Loader()(url, format);
    });
    BuildWithAllServices();
    engine::LogCapture log;
    engine::Engine::Get().RunFrame();
    EXPECT_NE(GameLanch::stopReason.find(file), std::string::npos) << GameLanch::stopReason;
    EXPECT_TRUE(log.Contains(std::string(file) + " is nested too deep")) << log.All();
  }
}

TEST_F(LauncherTest, TableOfTheWrongShapeStopsStartUpNamingTheFile) {
  // Every text here is valid JSON, so parsing succeeds and the stop has to come from checking the
  // shape.
  const std::pair<const char*, const char*> cases[] = {
      {"Data/HeroData", R"({"num": 0})"},          // an object where rows are expected
      {"Data/TeamData", R"([{"num": 1}, 2])"},     // a row that is no object
      {"Data/ConfigData", R"("EndSDID")"},         // a bare text
      {"Data/ConstantTileType", R"([[0, 700]])"},  // rows as lists
      {"Data/Language_zh", R"(["text"])"},         // a language table that is no object
      {"Data/Language_zhtw", R"(["text"])"},
  };
  for (const auto& [file, text] : cases) {
    SCOPED_TRACE(file);
    ResetGameForTests();
    recorder.calls.clear();
    // The first run picks simplified Chinese only on a simplified-Chinese system.
    engine::Engine::Get().systemLanguage = std::string(file) == "Data/Language_zhtw"
                                               ? engine::SystemLanguage::ChineseTraditional
                                               : engine::SystemLanguage::ChineseSimplified;
    // Copies with ordinary names, because lambdas could not capture structured bindings before
    // C++20. The lambda then holds its own strings and does not depend on the loop variables.
    const std::string wrong = file, content = text;
    DataCache::BuildNextWith([this, wrong, content](const std::string& url, const std::string& format) {
      return url == wrong ? std::optional<std::string>(content) : recorder.Loader()(url, format);
    });
    BuildWithAllServices();
    engine::LogCapture log;
    engine::Engine::Get().RunFrame();
    // The opening panel must stay closed, as the game cannot run on a table whose rows it cannot
    // use.
    EXPECT_FALSE(Called("OpenUI Prefab/UI/BeginGameUI"));
    EXPECT_NE(GameLanch::stopReason.find(file), std::string::npos) << GameLanch::stopReason;
    EXPECT_TRUE(log.Contains(std::string("start-up stopped: data text ") + file)) << log.All();
  }
}

TEST(GameLanchStatics, VersionAndKey) {
  // The same version text is expected in the ver field of an uploaded feedback report.
  EXPECT_STREQ(GameLanch::VER, "ver.1.12");
  EXPECT_EQ(GameLanch::KEY(), DataKey());
}

}  // namespace
