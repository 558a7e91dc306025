// A host panel for the encyclopedia, built as the preparation and battle information menus host
// it: the view's own template included at the child "BookViewUI", the view component attached
// there when the host is created and driven in the hosts' order (Init when the host is built,
// Events with its event binding, Display then Refresh at each showing, Refresh with the host's).
#pragma once
#include "engine/Object.h"
#include "foundation/kit/ILRBehaviour.h"
#include "foundation/ui/UIBase.h"
#include "foundation/ui/UIManager.h"
#include "screens/prepare/BookViewUI.h"
#include "tests/battle/support/BattleProgram.h"

inline constexpr const char* kBookHostUIPath = "Prefab/UI/BookHostUI";

class BookHostUI : public UIBase {
 public:
  engine::Ref<BookViewUI> bookViewUI;

  void AutoGetComponents() override {
    bookViewUI = ILRBehaviourManager::Instance().AddComponent<BookViewUI>(AcquireGameObject("BookViewUI"));
    if (bookViewUI) bookViewUI->AutoGetComponents();
  }
  void OnInit() override {
    if (bookViewUI) bookViewUI->Init();
  }
  void Events() override {
    if (bookViewUI) bookViewUI->Events();
  }
  void OnDisplay(const UIArgs&) override {
    if (!bookViewUI) return;
    bookViewUI->Display({});
    bookViewUI->Refresh();
  }
  void Refresh() override {
    if (bookViewUI) bookViewUI->Refresh();
  }

  static void AddTemplate(BattleTestAssets& assets) {
    assets.Add(kBookHostUIPath, R"({
      "name": "BookHostUI",
      "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      "children": [{"include": "Prefab/UI/Views/BookViewUI"}]
    })");
    UIManager::RegisterUIClass<BookHostUI>("BookHostUI");
  }
};
