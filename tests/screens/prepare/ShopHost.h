// A host panel for the money shop and the inventory, built as the preparation menu hosts them:
// the views' own templates included at the children named after their classes, the components
// attached there when the host is created and driven in the hosts' order; one tab shown at a time.
#pragma once
#include "engine/Object.h"
#include "foundation/kit/ILRBehaviour.h"
#include "foundation/ui/UIBase.h"
#include "foundation/ui/UIManager.h"
#include "screens/prepare/BagViewUI.h"
#include "screens/prepare/ReadyShopViewUI.h"
#include "tests/battle/support/BattleProgram.h"

inline constexpr const char* kShopHostUIPath = "Prefab/UI/ShopHostUI";

class ShopHostUI : public UIBase {
 public:
  engine::Ref<ReadyShopViewUI> readyShopViewUI;
  engine::Ref<BagViewUI> bagViewUI;
  // The tab shown at the next opening: 0 the shop, 1 the inventory.
  static inline int tab = 0;

  void AutoGetComponents() override {
    auto& behaviours = ILRBehaviourManager::Instance();
    readyShopViewUI = behaviours.AddComponent<ReadyShopViewUI>(AcquireGameObject("ReadyShopViewUI"));
    bagViewUI = behaviours.AddComponent<BagViewUI>(AcquireGameObject("BagViewUI"));
    for (UIViewBase* view : Views()) view->AutoGetComponents();
  }
  void OnInit() override {
    for (UIViewBase* view : Views()) view->Init();
  }
  void Events() override {
    for (UIViewBase* view : Views()) view->Events();
  }
  void OnDisplay(const UIArgs&) override {
    std::vector<UIViewBase*> views = Views();
    for (size_t i = 0; i < views.size(); ++i) {
      if (static_cast<int>(i) != tab) {
        views[i]->Close();
        continue;
      }
      views[i]->Display({});
      views[i]->Refresh();
    }
  }
  // Every view, shown or not.
  void Refresh() override {
    for (UIViewBase* view : Views()) view->Refresh();
  }

  static void AddTemplate(BattleTestAssets& assets) {
    assets.Add(kShopHostUIPath, R"({
      "name": "ShopHostUI",
      "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      "children": [{"include": "Prefab/UI/Views/ReadyShopViewUI"}, {"include": "Prefab/UI/Views/BagViewUI"}]
    })");
    UIManager::RegisterUIClass<ShopHostUI>("ShopHostUI");
  }

 private:
  std::vector<UIViewBase*> Views() {
    std::vector<UIViewBase*> views;
    if (readyShopViewUI) views.push_back(readyShopViewUI.Get());
    if (bagViewUI) views.push_back(bagViewUI.Get());
    return views;
  }
};
