// The battle start card: the battle's place name and one tip, shown while the battle scene starts.
// The battle hides it with every other panel when its HUD opens.
#pragma once
#include <array>

#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "foundation/ui/UIBase.h"

class BattleStartUI : public UIBase {
 public:
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Text> tips;
  // The tips' text numbers, one of which each card shows.
  std::array<int, 15> tip = {900, 901, 902, 903, 904, 905, 906, 907, 908, 909, 910, 911, 912, 913, 914};

  void AutoGetComponents() override;
  void OnInit() override {}
  void Events() override {}
  // The place name of the battle being built, and a tip drawn at random.
  void OnDisplay(const UIArgs& obj) override;
  void Refresh() override {}
  void OnRelease() override {}
};
