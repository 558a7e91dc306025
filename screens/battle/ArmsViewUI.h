// The unit view's troop tab: the troop's picture, its stat grades and move, description, usable
// weapon and armour kinds and attack range.
#pragma once
#include "battle/Unit.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/UIBase.h"
#include "screens/battle/InfoStatTexts.h"

class ArmsViewUI : public UIViewBase {
 public:
  engine::Ref<engine::Image> icon;
  InfoStatTexts stats;
  engine::Ref<engine::Text> bingzhongTitle;
  engine::Ref<engine::Text> bingzhong;
  engine::Ref<engine::Text> fanwei;
  engine::Ref<engine::Image> fanweiIcon;
  engine::Ref<engine::Text> type;
  engine::Ref<engine::Text> weapon;
  engine::Ref<engine::Text> arm;

  void AutoGetComponents() override;
  void Init() override;
  void Events() override {}
  void Refresh() override {}
  void Show(const Unit& unit) const;
};
