// A host panel for the conditions view and the overview map, built the way the battle
// information menu hosts them: the views' own templates included at children named after their
// classes, the components attached when the host is created, and driven in the hosts' order
// (Init in the host's initialisation, Events in its event binding, Display then Refresh when a
// tab is shown, Refresh of every view when the host refreshes).
#pragma once
#include "engine/Object.h"
#include "foundation/kit/ILRBehaviour.h"
#include "foundation/ui/UIBase.h"
#include "foundation/ui/UIManager.h"
#include "screens/battle/MapViewUI.h"
#include "screens/battle/WinMessageViewUI.h"
#include "tests/battle/support/BattleProgram.h"

inline constexpr const char* kConditionViewsHostPath = "Prefab/UI/ConditionViewsHostUI";

class ConditionViewsHostUI : public UIBase {
 public:
  engine::Ref<WinMessageViewUI> winMessageViewUI;
  engine::Ref<MapViewUI> mapViewUI;

  void AutoGetComponents() override {
    ILRBehaviourManager& behaviours = ILRBehaviourManager::Instance();
    winMessageViewUI = behaviours.AddComponent<WinMessageViewUI>(AcquireGameObject("WinMessageViewUI"));
    if (winMessageViewUI) winMessageViewUI->AutoGetComponents();
    mapViewUI = behaviours.AddComponent<MapViewUI>(AcquireGameObject("MapViewUI"));
    if (mapViewUI) mapViewUI->AutoGetComponents();
  }
  void OnInit() override {
    if (winMessageViewUI) winMessageViewUI->Init();
    if (mapViewUI) mapViewUI->Init();
  }
  void Events() override {
    if (winMessageViewUI) winMessageViewUI->Events();
    if (mapViewUI) mapViewUI->Events();
  }
  void Refresh() override {
    if (winMessageViewUI) winMessageViewUI->Refresh();
    if (mapViewUI) mapViewUI->Refresh();
  }
  // A tab shown as the menu shows it: the other one closed, this one displayed and refreshed.
  void ShowTab(UIViewBase& shown, UIViewBase& other) {
    other.Close();
    shown.Display({});
    shown.Refresh();
  }

  static void AddTemplate(BattleTestAssets& assets) {
    assets.Add(kConditionViewsHostPath, R"({
      "name": "ConditionViewsHostUI",
      "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      "children": [
        {"include": "Prefab/UI/Views/WinMessageViewUI"},
        {"include": "Prefab/UI/Views/MapViewUI"}
      ]
    })");
    UIManager::RegisterUIClass<ConditionViewsHostUI>("ConditionViewsHostUI");
  }
};
