// One row of the battle HUD's item list; its button starts the item's targeting.
#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/UIBase.h"

class SundryUnit;

class ItemItemUI : public UIBaseItem {
 public:
  static constexpr const char* kTemplatePath = "Prefab/UI/ItemItemUI";

  engine::Image* icon = nullptr;
  engine::Text* nameTxt = nullptr;
  engine::Text* numTxt = nullptr;
  engine::Text* infoTxt = nullptr;
  engine::Button* use = nullptr;
  SundryUnit* sundryUnit = nullptr;

  void AutoGetComponents() override;
  void Events() override;
  void OnInit() override;
  void Refresh() override {}
  // Takes a SundryUnit record; anything else is ignored.
  void SetData(const UIArg& data) override;
  void SetData(SundryUnit& stack);
  // The commanded unit takes up the item and waits for a target; the HUD's lists and unit panel
  // close.
  void UseOnClick();
};
