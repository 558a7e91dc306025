// The program's start-up for the story screens' tests, with recording stand-ins for the panels of
// other screen families that the story screens open by path (load, save, preparation, sortie) and
// for the title's settings view.
#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/kit/AudioEngine.h"
#include "foundation/ui/UITools.h"
#include "tests/screens/ScreenFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

// Every opening of a stand-in panel and every call of the stand-in view, in order.
inline std::vector<std::string>& StandInCalls() {
  static std::vector<std::string> calls;
  return calls;
}

class StoryStandInPanel : public UIBase {
 public:
  void Events() override {}
  void Refresh() override {}
  void OnDisplay(const UIArgs&) override {
    StandInCalls().push_back(selfType + (uiType == UIType::PopUp ? " pop-up" : " normal"));
  }
};

class StandInSetView : public UIViewBase {
 public:
  void Init() override { StandInCalls().push_back("SetViewUI Init"); }
  void AutoGetComponents() override { StandInCalls().push_back("SetViewUI AutoGetComponents"); }
  void Events() override { StandInCalls().push_back("SetViewUI Events"); }
  void OnDisplay(const UIArgs&) override { StandInCalls().push_back("SetViewUI OnDisplay"); }
  void Refresh() override { StandInCalls().push_back("SetViewUI Refresh"); }
  void Release() override { StandInCalls().push_back("SetViewUI Release"); }
};

class StoryScreenFixture : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    StandInCalls().clear();
    for (const char* name : {"LoadUI", "SaveUI", "FightReadyUI", "FightUI"}) {
      UIManager::RegisterUIClass<StoryStandInPanel>(name);
      assets->Add(std::string("Prefab/UI/") + name,
                  std::string(R"({"name": ")") + name + R"(", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]}})");
    }
    UIManager::RegisterUIClass<StandInSetView>("SetViewUI");
  }

  static engine::RecordingAudioBackend& Audio() {
    return dynamic_cast<engine::RecordingAudioBackend&>(engine::Engine::Get().audio());
  }
  // How often the effect `clip` ("Se40") was started.
  static int EffectPlays(const std::string& name) {
    int plays = 0;
    for (const auto& call : Audio().calls)
      if (call.op == "play" && call.clip == engine::AssetKey("Sound/" + name)) ++plays;
    return plays;
  }
  static std::string MusicClip(const std::string& name) { return engine::AssetKey("Music/" + name); }

  // Widgets of a panel by child path; a missing one fails the test at its use.
  template <class T>
  static T& Widget(UIBase& panel, const std::string& path) {
    T* found = panel.AcquireComponent<T>(path);
    if (!found) throw std::runtime_error("no " + path);
    return *found;
  }
  static std::string TextAt(UIBase& panel, const std::string& path) { return Widget<engine::Text>(panel, path).text; }
  static void Tap(UIBase& panel, const std::string& path) { Widget<engine::Button>(panel, path).onClick.Invoke(); }
  static bool Shown(UIBase& panel, const std::string& path) {
    engine::Transform* found = panel.transform().Find(path);
    return found && found->gameObject()->activeInHierarchy();
  }
  static std::vector<std::string> OpenPanels() {
    std::vector<std::string> paths;
    for (UIBase* panel : Manager().History()) paths.push_back(panel->path);
    return paths;
  }
};

#endif
