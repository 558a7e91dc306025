// The unit view's biography tab: the six current stats, the five base stats in text and on a radar
// chart, the fight and exit counts of the player's generals, and the biography.
#pragma once
#include "battle/Unit.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "foundation/kit/RadarMap.h"
#include "foundation/ui/UIBase.h"
#include "screens/battle/InfoStatTexts.h"

class SubInfoViewUI : public UIViewBase {
 public:
  InfoStatTexts stats;
  engine::Ref<RadarMap> wuweitui;
  engine::Ref<engine::Text> wuli;
  engine::Ref<engine::Text> yunqi;
  engine::Ref<engine::Text> tongshuai;
  engine::Ref<engine::Text> zhili;
  engine::Ref<engine::Text> minjie;
  engine::Ref<engine::Text> liezhuanTitle;
  engine::Ref<engine::Text> tuichuTitle;
  engine::Ref<engine::Text> liezhuan;

  void AutoGetComponents() override;
  void Init() override;
  void Events() override {}
  void Refresh() override {}
  void Show(const Unit& unit) const;
};
