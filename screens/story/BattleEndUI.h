// The game-over screen at the story's end: one text, and back to the title.
#pragma once
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/ui/UIBase.h"

class BattleEndUI : public UIBase {
 public:
  static constexpr const char* kPath = "Prefab/UI/BattleEndUI";

  engine::Ref<engine::Button> close;
  engine::Ref<engine::Text> info;

  void AutoGetComponents() override;
  void OnInit() override;
  void Events() override;
  void OnDisplay(const UIArgs& obj) override;
  void Refresh() override {}

  // Releases every panel, this one too, then opens the title; nothing of this panel is touched
  // afterwards.
  void CloseOnClick();
};
