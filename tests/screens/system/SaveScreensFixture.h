// The save, load and feedback screens on the program's start-up, with the desktop object store
// and a game service the test answers for, and recording stand-ins for the boxes, the title and
// the loading screen, which these screens open by path.
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleSaver.h"
#include "engine/Engine.h"
#include "engine/FileIO.h"
#include "engine/Json.h"
#include "foundation/kit/GameHooks.h"
#include "foundation/shell/DesktopPlatform.h"
#include "foundation/shell/FeedbackService.h"
#include "foundation/shell/GameServiceBridge.h"
#include "foundation/shell/ResManager.h"
#include "foundation/ui/UIMessageBox.h"
#include "foundation/ui/UIMessageBoxManager.h"
#include "foundation/ui/UITools.h"
#include "tests/screens/ScreenFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

// A panel that only records how it was opened.
class RecordingPanel : public UIBase {
 public:
  // `type` holds the panel's selfType, which lets one class stand in for several screens and still
  // tell their openings apart.
  struct Opening {
    std::string type;
    UIArgs args;
  };
  static std::vector<Opening>& Openings() {
    // One list shared by all recording panels. It outlives a test within the same process, so
    // SetUp has to clear it.
    static std::vector<Opening> openings;
    return openings;
  }
  // Events and Refresh do nothing, so the bare prefabs registered in SetUp need no widgets.
  void Events() override {}
  void Refresh() override {}
  void OnDisplay(const UIArgs& obj) override { Openings().push_back({selfType, obj}); }
};

// The game service: records what was sent and answers, in a later frame, as the test says.
class ScriptedGameService : public GameServiceBridge {
 public:
  struct Answer {
    std::string method;
    std::string text;
  };
  void Call(const std::string& method, const std::vector<BridgeArg>& args) override {
    if (method != "Save" && method != "Load") return;
    // Only a Save with a single byte argument is recorded; a Save in another form still uses up an
    // answer.
    if (method == "Save" && args.size() == 1)
      if (auto* bytes = std::get_if<BridgeBytes>(&args[0])) sent.push_back(bytes->bytes);
    std::deque<Answer>& answers = method == "Save" ? saveAnswers : loadAnswers;
    // With no answer queued the service stays silent, which leaves the caller waiting.
    if (answers.empty()) return;
    Answer answer = answers.front();
    answers.pop_front();
    // Posted to the object named "CallBack" and not called directly, so a test must run at least
    // one frame before it looks for the effect.
    engine::Engine::Get().scene().PostMessage("CallBack", answer.method, answer.text);
  }
  std::vector<std::string> sent;
  std::deque<Answer> saveAnswers;
  std::deque<Answer> loadAnswers;
};

// Receives tips that come through the GameHooks hook. A tips box opened by its path is recorded in
// RecordingPanel::Openings() instead, so tests have two places to look.
class RecordingTipsBox : public TipsBoxOpener {
 public:
  bool OpenTipsBox(const std::string& text) override {
    shown.push_back(text);
    return true;
  }
  std::vector<std::string> shown;
};

class SaveScreensFixture : public ScreenFixture {
 protected:
  void SetUp() override {
    // Cleared before start-up, so that settings in the tester's environment cannot move the store
    // away from the folder that StoreObject expects.
    for (const char* name : {"WARBANNER_OSS_ENDPOINT", "WARBANNER_OSS_BUCKET", "WARBANNER_OSS_FOLDER"}) unsetenv(name);
    ScreenFixture::SetUp();
    RecordingPanel::Openings().clear();
    for (const char* type : {"TipsBoxUI", "AskBoxUI", "LoadingUI", "BeginGameUI"}) {
      // Opening by path needs both parts: the class registered under the type name and a prefab at
      // Prefab/UI/<type>.
      UIManager::RegisterUIClass<RecordingPanel>(type);
      assets->Add(std::string("Prefab/UI/") + type, R"({"name": ")" + std::string(type) + R"(", "rect": {}})");
    }
    engine::Engine& running = engine::Engine::Get();
    // Objects in the store are named after the device, so a fixed id gives names such as
    // "dev7_save".
    running.deviceId = "dev7";
    auto bridge = std::make_unique<ScriptedGameService>();
    // Ownership moves to the bridge on the next line; this pointer lets tests queue answers and is
    // good while that bridge stays installed.
    service = bridge.get();
    GameServiceBridge::Install(std::move(bridge));
    platform.InitObjectStore();
    platform.InitGameService();
    // The hooks point at members of this fixture, so they may be used only while the test object
    // lives.
    GameHooks::Current().gameLayerSaver = &battleSaver;
    GameHooks::Current().tipsBox = &tipsBox;
  }

  static std::filesystem::path Persistent() { return engine::Engine::Get().folders().persistent; }
  static std::filesystem::path StoreObject(const std::string& name) {
    // An empty name gives the folder itself, which is how uploads are listed; "dev7" gives
    // objectstore/support/qox/dev7 under the persistent folder.
    return Persistent() / "objectstore/support/qox" / name;
  }
  static void WriteSlot(int slot, const engine::Json& save) {
    // Saves go through ResManager in both directions, so tests see slots as the game's own file
    // code writes and reads them.
    ASSERT_TRUE(
        ResManager::Instance()->SaveFile(Persistent().string(), "SaveData" + std::to_string(slot), engine::Dump(save)));
  }
  static std::optional<engine::Json> ReadSlot(int slot) {
    auto text = ResManager::Instance()->LoadFile(Persistent().string(), "SaveData" + std::to_string(slot));
    // Empty for a slot that cannot be loaded and also for text that is not JSON, so a false result
    // does not tell the two apart.
    if (!text) return std::nullopt;
    return engine::ParseJson(*text);
  }
  // A save as the bundle and the rows read it: a story save, or a battle save at `turns`.
  static engine::Json SaveObject(int slot, std::optional<int> turns = std::nullopt) {
    engine::Json save = {{"Units", engine::Json::array()},
                         {"VarData", "x"},
                         {"Store", engine::Json::object()},
                         {"Level", 7},
                         {"EventName", "Event" + std::to_string(slot)},
                         {"PlaceName", "Place" + std::to_string(slot)},
                         {"Time", "12/29 21:30"},
                         {"FileName", "SaveData" + std::to_string(slot)}};
    // Without `turns` the key is left out entirely and not set to null.
    if (turns) save["GameLayerDic"] = {{"Turns", *turns}};
    return save;
  }

  // The messages on screen, then those queued behind them.
  static std::vector<std::string> Messages() {
    UIMessageBoxManager* manager = Manager().uiMessageBoxManager.Get();
    std::vector<std::string> messages;
    // Boxes not in use are passed over, as they are not on screen.
    for (auto& box : manager->uiMessageBoxes)
      if (box && box->IsInUse() && box->info) messages.push_back(box->info->text);
    // The queue goes last, so back() is the newest queued message, or the last box in use when the
    // queue is empty.
    messages.insert(messages.end(), manager->infos.begin(), manager->infos.end());
    return messages;
  }
  // Returns copies in the order of opening, so a result stays usable after Openings() is cleared.
  static std::vector<RecordingPanel::Opening> OpeningsOf(const std::string& type) {
    std::vector<RecordingPanel::Opening> found;
    for (auto& opening : RecordingPanel::Openings())
      if (opening.type == type) found.push_back(opening);
    return found;
  }
  static std::string Text(int key) { return UITools::GetText(key); }
  static std::string Text(int key, const std::vector<std::string>& args) { return UITools::GetText(key, args); }

  // Null until SetUp has installed the service.
  ScriptedGameService* service = nullptr;
  DesktopPlatform platform;
  BattleSaver battleSaver;
  RecordingTipsBox tipsBox;
};

#endif
