// Fixture for the universal instructions: the program's first scene, the demo tables in the data
// hub, a new game, the recording audio backend, and stand-in panels under the drama's panel paths
// that record how they were opened. A test builds steps from records on a controller and starts
// them itself; the engine's manual clock runs what they start.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "drama/DramaPanels.h"
#include "drama/interpreter/DramaMessageControl.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "foundation/data/Bag.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/GameReset.h"
#include "foundation/kit/AudioEngine.h"
#include "foundation/shell/FirstScene.h"
#include "foundation/ui/UIBase.h"
#include "foundation/ui/UIManager.h"
#include "tests/fixtures/DemoContent.h"
#include "tests/foundation/MemoryAssets.h"

// One opening of a stand-in panel: its class name and the arguments it was shown with.
struct PanelOpening {
  std::string panel;
  UIArgs args;
};

inline std::vector<PanelOpening>& PanelOpenings() {
  static std::vector<PanelOpening> openings;
  return openings;
}
inline std::vector<std::string>& StoryHudCalls() {
  static std::vector<std::string> calls;
  return calls;
}
inline int& PanelRefreshes() {
  static int count = 0;
  return count;
}
// With this on, every stand-in closes itself one frame after it was shown.
inline bool& PanelsCloseThemselves() {
  static bool on = false;
  return on;
}

// A record of the given kind with every other field at its default.
inline DramasData InstructionRecord(int instructType) {
  DramasData record;
  record.instructType = instructType;
  return record;
}

class StandInPanel : public UIBase {
 public:
  void Events() override {}
  void Refresh() override { ++PanelRefreshes(); }
  void OnDisplay(const UIArgs& obj) override {
    PanelOpenings().push_back({selfType, obj});
    if (!PanelsCloseThemselves()) return;
    engine::Ref<UIBase> self(this);
    engine::Engine::Get().scheduler().After(
        0,
        [self] {
          if (UIBase* panel = self.Get()) panel->Close();
        },
        gameObject(), true);
  }
};
class StandInDialog : public StandInPanel, public DialogBox {};
class StandInMessage : public StandInPanel, public MessageBox {};
class StandInLoading : public StandInPanel {};
// The choice box: a stand-in that picks answer `autoAnswer` by itself when panels close themselves.
class StandInChoice : public StandInPanel, public ChoiceBox {
 public:
  static int& AutoAnswer() {
    static int answer = 1;
    return answer;
  }
  void OnDisplay(const UIArgs& obj) override {
    PanelOpenings().push_back({selfType, obj});
    if (!PanelsCloseThemselves()) return;
    engine::Ref<UIBase> self(this);
    engine::Engine::Get().scheduler().After(
        0,
        [self] {
          if (UIBase* panel = self.Get())
            if (auto* button =
                    panel->AcquireComponent<engine::Button>("select/select" + std::to_string(AutoAnswer()) + "_btn"))
              button->onClick.Invoke();
        },
        gameObject(), true);
  }
};
class StandInStoryHud : public StandInPanel, public StoryHud {
 public:
  void DisplayUI() override { StoryHudCalls().push_back("DisplayUI"); }
  void HideUI() override { StoryHudCalls().push_back("HideUI"); }
  void DisplayLoyalBarDeltaAnimWith(int ambition) override {
    StoryHudCalls().push_back("DisplayLoyalBarDeltaAnimWith " + std::to_string(ambition));
  }
};

inline const char* kTestAudioController = R"({"name": "AudioController", "components": [{"type": "AudioController",
  "items": [{"name": "Se14", "clip": "Sound/se14", "category": "SFX"},
            {"name": "Se1", "clip": "Sound/se1", "category": "SFX"},
            {"name": "AudioTrack-21", "clip": "Sound/track21", "category": "Music", "loop": true},
            {"name": "bgm3", "clip": "Sound/bgm3", "category": "Music", "loop": true},
            {"name": "rain", "clip": "Sound/rain", "category": "Music", "loop": true}]}]})";

class InstructionFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine& engine = ResetGameForTests();
    PanelOpenings().clear();
    StoryHudCalls().clear();
    PanelsCloseThemselves() = false;
    StandInChoice::AutoAnswer() = 1;
    auto backend = std::make_unique<engine::RecordingAudioBackend>(0.5);
    audio = backend.get();
    engine.SetAudio(std::move(backend));
    assets = &MemoryAssets::Install();
    assets->Add("Prefab/AudioController.json", kTestAudioController);
    UIManager::RegisterUIClass<StandInDialog>("DialogUI");
    UIManager::RegisterUIClass<StandInChoice>("InteractionUI");
    UIManager::RegisterUIClass<StandInMessage>("HeroLvUpMessageUI");
    UIManager::RegisterUIClass<StandInStoryHud>("DramaLayerUI");
    UIManager::RegisterUIClass<StandInLoading>("LoadingUI");
    for (const char* path : {kDialogUIPath, kHeroLvUpMessageUIPath, kDramaLayerUIPath, kLoadingUIPath})
      assets->Add(path, PanelTemplate(path));
    assets->Add(kInteractionUIPath, ChoiceTemplate());
    assets->Add("Prefab/UI/UIMessageBox", R"({"name": "UIMessageBox", "rect": {}, "children": [
      {"name": "MainView", "rect": {}, "children": [{"name": "Info", "rect": {}, "components": [{"type": "Text"}]}]}]})");
    DataCache::BuildNextWith([this](const std::string& url, const std::string& format) {
      if (extraTexts)
        if (auto text = extraTexts(url, format)) return text;
      return DemoContentText(url, format);
    });
    BuildFirstSceneObjects();
    DataCache& data = DataCache::GetInstance();
    data.AddBaseDatas();
    data.SetLanguage(DataCache::zh);
    data.AddNewGameDatas();
    Bag::GetInstance().InitData();
    AudioEngine::GetInstance().InitAudioController();
    dmc = NewController("drama", kDramaTypeR);
  }
  void TearDown() override { ResetGameForTests(); }

  static std::string PanelTemplate(const std::string& path) {
    return R"({"name": ")" + path.substr(path.rfind('/') + 1) + R"(", "rect": {}})";
  }
  static std::string ChoiceTemplate() {
    std::string buttons;
    for (int k = 1; k <= 3; ++k)
      buttons += std::string(k > 1 ? "," : "") + R"({"name": "select)" + std::to_string(k) +
                 R"(_btn", "rect": {}, "components": [{"type": "Image"}, {"type": "Button"}]})";
    return R"({"name": "InteractionUI", "rect": {}, "children": [{"name": "select", "rect": {}, "children": [)" +
           buttons + "]}]}";
  }

  // A controller on an object of its own, as the stage and the battle's drama layer make them.
  static DramaMessageControl* NewController(const std::string& name, kDramaType type) {
    engine::GameObject* object = engine::CreateGameObject(name);
    DramaMessageControl* made = object->AddComponent<DramaMessageControl>();
    made->dramaType = type;
    return made;
  }
  // Builds the record's steps on the controller; the steps it added.
  static std::vector<ActionUnionPtr> Build(DramaMessageControl& on, const DramasData& record) {
    size_t before = on.actions.size();
    on.LoadInstructWithDictionary(record);
    return std::vector<ActionUnionPtr>(on.actions.begin() + static_cast<long>(before), on.actions.end());
  }
  std::vector<ActionUnionPtr> Build(const DramasData& record) { return Build(*dmc, record); }
  // Builds the record and starts its first step; that step.
  ActionUnionPtr BuildAndStart(const DramasData& record) {
    auto steps = Build(record);
    if (steps.empty()) return nullptr;
    Start(steps[0]);
    return steps[0];
  }
  static void Start(const ActionUnionPtr& step) {
    if (step->action) step->action();
  }
  static void RunFrames(int count) { engine::Engine::Get().RunFrames(count); }
  static DataCache& Data() { return DataCache::GetInstance(); }
  static Bag& Purse() { return Bag::GetInstance(); }
  static UIBase* Panel(const char* path) { return UIManager::Instance().GetUI(path); }
  static void ClosePanel(const char* path) {
    if (UIBase* panel = Panel(path)) panel->Close();
  }
  static DramasData Record(int instructType) { return InstructionRecord(instructType); }
  // The name of the controller's latest child drama, "" without one.
  static std::string ChildName(const DramaMessageControl& of) {
    DramaMessageControl* child = of.subDMCs.Get();
    return child ? child->gameObject()->name() : "";
  }

  // Texts the data hub reads before the demo's (set before SetUp runs).
  DataCache::TextLoader extraTexts;
  DramaMessageControl* dmc = nullptr;
  engine::RecordingAudioBackend* audio = nullptr;
  MemoryAssets* assets = nullptr;
};
