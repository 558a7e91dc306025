// A demo battle whose HUD makes the real HP bars under a full-screen container, and helpers to
// build the HUD items from their templates as the HUD does.
#pragma once
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/TemplateLoader.h"
#include "engine/ui/RectLayout.h"
#include "foundation/kit/GameHooks.h"
#include "screens/battle/UnitInfoItemUI.h"
#include "tests/battle/support/RecordingBattleHud.h"
#include "tests/screens/ScreenFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

// The recording HUD, but with real bars, as the screens' HUD makes them.
class BarMakingHud : public RecordingBattleHud {
 public:
  BarMakingHud(BattleHudJournal& journal, engine::Transform* container)
      : RecordingBattleHud(journal), container_(container) {}
  std::shared_ptr<UnitHpBar> CreateUnitInfoItem(Unit& unit) override {
    return UnitInfoItemUI::CreateFor(unit, container_);
  }

 private:
  engine::Transform* container_;
};

class HudItemFixture : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    engine::GameObject* container = engine::CreateGameObject("unitInfo_obj", Manager().rootRect());
    container->transform().isRect = true;
    container->transform().rect.anchorMin = {0, 0};
    container->transform().rect.anchorMax = {1, 1};
    container->transform().rect.sizeDelta = {0, 0};
    unitInfo = container;
    hud = std::make_unique<BarMakingHud>(journal, &container->transform());
    GameHooks::Current().battleHud = hud.get();
  }
  void TearDown() override {
    GameHooks::Current().battleHud = nullptr;
    ScreenFixture::TearDown();
  }

  // The item of class T on a fresh copy of its template under the UI root, initialised.
  template <class T>
  T* Build(const std::string& path) {
    engine::GameObject* root = engine::Engine::Get().templates().Instantiate(path, Manager().rootRect());
    if (!root) return nullptr;
    T* item = root->AddComponent<T>();
    item->Init();
    return item;
  }

  static Unit* FirstOf(const UnitList& units) { return units.empty() ? nullptr : units.front(); }
  // The bar following the unit among the container's children.
  UnitInfoItemUI* BarOf(const Unit& unit) const {
    engine::Transform& container = unitInfo->transform();
    for (int i = 0; i < container.childCount(); ++i)
      if (auto* bar = container.GetChild(i)->gameObject()->GetComponent<UnitInfoItemUI>(); bar && bar->unit == &unit)
        return bar;
    return nullptr;
  }

  BattleHudJournal journal;
  std::unique_ptr<BarMakingHud> hud;
  engine::Ref<engine::GameObject> unitInfo;
};

#endif
