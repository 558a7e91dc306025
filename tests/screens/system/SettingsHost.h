// A host panel for the settings and difficulty views, built the way the title screen and the
// menus host them: the views' own templates included at the host's children, the view components
// attached there when the host is created, and driven in the hosts' order (Init in the host's
// initialisation, Events in its event binding, Display then Refresh at each showing).
#pragma once
#include <string>

#include "engine/Object.h"
#include "foundation/kit/ILRBehaviour.h"
#include "foundation/ui/UIBase.h"
#include "foundation/ui/UIManager.h"
#include "screens/system/DifficultyViewUI.h"
#include "screens/system/SetViewUI.h"
#include "tests/battle/support/BattleProgram.h"

inline constexpr const char* kSettingsHostUIPath = "Prefab/UI/SettingsHostUI";

class SettingsHostUI : public UIBase {
 public:
  engine::Ref<SetViewUI> setViewUI;
  engine::Ref<DifficultyViewUI> difficultyViewUI;

  void AutoGetComponents() override {
    ILRBehaviourManager& behaviours = ILRBehaviourManager::Instance();
    setViewUI = behaviours.AddComponent<SetViewUI>(AcquireGameObject("setobj_obj/SetViewUI"));
    if (setViewUI) setViewUI->AutoGetComponents();
    difficultyViewUI = behaviours.AddComponent<DifficultyViewUI>(AcquireGameObject("DifficultyViewUI"));
    if (difficultyViewUI) difficultyViewUI->AutoGetComponents();
  }
  void OnInit() override {
    if (setViewUI) setViewUI->Init();
    if (difficultyViewUI) difficultyViewUI->Init();
  }
  void Events() override {
    if (setViewUI) setViewUI->Events();
    if (difficultyViewUI) difficultyViewUI->Events();
  }
  void OnDisplay(const UIArgs&) override {
    for (UIViewBase* view :
         {static_cast<UIViewBase*>(setViewUI.Get()), static_cast<UIViewBase*>(difficultyViewUI.Get())})
      if (view) {
        view->Display({});
        view->Refresh();
      }
  }
  void Refresh() override {}

  // The host's template: the settings view at "setobj_obj/SetViewUI" as on the title screen, the
  // difficulty view at "DifficultyViewUI" as in the preparation menu, both through includes
  // and both in the middle (a picture of one hides the other).
  static void AddTemplate(BattleTestAssets& assets) {
    assets.Add(kSettingsHostUIPath, R"({
      "name": "SettingsHostUI",
      "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      "children": [
        {"name": "setobj_obj", "rect": {"sizeDelta": [680, 480], "anchoredPosition": [0, 0]},
         "children": [{"include": "Prefab/UI/Views/SetViewUI"}]},
        {"include": "Prefab/UI/Views/DifficultyViewUI"}
      ]
    })");
    UIManager::RegisterUIClass<SettingsHostUI>("SettingsHostUI");
  }
};
