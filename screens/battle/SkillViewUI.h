// The unit view's strategies tab: every strategy of the unit in a scrolling list of rows.
#pragma once
#include <array>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/ui/UIBase.h"
#include "foundation/ui/UIItemPool.h"

class SkillViewUI : public UIViewBase {
 public:
  static constexpr int kPooledRows = 10;

  engine::Ref<engine::ScrollRect> skillSr;
  engine::Ref<engine::GameObject> skill;
  engine::Ref<engine::GameObject> typeRoot;
  // The kind filters are kept for the layout but not used: the list always holds every strategy.
  std::array<engine::Ref<engine::Toggle>, 6> types;
  std::array<engine::Ref<engine::Text>, 6> typeTxts;
  UIItemPool itemPool;

  void AutoGetComponents() override;
  // Makes the row pool once.
  void Init() override;
  void Events() override {}
  // Scrolls the list to the top.
  void OnDisplay(const UIArgs& obj) override;
  void Refresh() override {}

 private:
  bool poolMade_ = false;
};
