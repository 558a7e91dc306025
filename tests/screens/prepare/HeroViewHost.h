// A stand-in preparation menu for the hero view's tests, until the real menu is built: registered
// under the menu's own class name and path, it attaches the hero view to its child "ReadyViewUI"
// (the view's real template included there) and drives it as the menu does: created with the
// panel, Init with its initialisation, Events with its event binding, Close then Display at each
// opening (the hero tab first), Refresh with the panel's.
#pragma once
#include "engine/Object.h"
#include "foundation/kit/ILRBehaviour.h"
#include "foundation/ui/UIManager.h"
#include "screens/prepare/FightReadyUI.h"
#include "screens/prepare/ReadyViewUI.h"
#include "tests/battle/support/BattleProgram.h"

class HeroViewHostUI : public FightReadyUI {
 public:
  void AutoGetComponents() override {
    readyViewUI = ILRBehaviourManager::Instance().AddComponent<ReadyViewUI>(AcquireGameObject("ReadyViewUI"));
    if (readyViewUI) readyViewUI->AutoGetComponents();
  }
  void Events() override {
    if (readyViewUI) readyViewUI->Events();
  }
  void OnInit() override {
    if (readyViewUI) readyViewUI->Init();
  }
  void OnDisplay(const UIArgs&) override {
    if (!readyViewUI) return;
    readyViewUI->Close();
    readyViewUI->Display({});
  }
  void Refresh() override {
    if (readyViewUI) readyViewUI->Refresh();
  }
  void OnRelease() override {
    if (readyViewUI) readyViewUI->Release();
  }

  static void AddTemplate(BattleTestAssets& assets) {
    assets.Add(kFightReadyUIPath, R"({
      "name": "FightReadyUI",
      "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      "children": [{"include": "Prefab/UI/Views/ReadyViewUI", "rect": {"anchoredPosition": [0, -40]}}]
    })");
    UIManager::RegisterUIClass<HeroViewHostUI>("FightReadyUI");
  }
};
