// The preparation menu between battles: six tabs (hero view, shop, encyclopedia, inventory,
// settings, difficulty) and the shop's buy and sell boxes.
#pragma once
#include "engine/Object.h"
#include "foundation/ui/UIBase.h"
#include "screens/prepare/ReadyViewUI.h"

inline constexpr const char* kFightReadyUIPath = "Prefab/UI/FightReadyUI";

class FightReadyUI : public UIBase {
 public:
  engine::Ref<ReadyViewUI> readyViewUI;

  void Events() override {}
  void Refresh() override {}
};
