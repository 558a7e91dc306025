// The read-only detail card of one item: name, icon, level and experience, kind, price,
// ability, special effect, usable troop types and description.
#pragma once
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/data/EquipmentData.h"
#include "foundation/ui/UIBase.h"

inline constexpr const char* kEquipInfoUIPath = "Prefab/UI/EquipInfoUI";

class EquipInfoUI : public UIBase {
 public:
  // The experience a caller passes for an item at its highest level.
  static constexpr int kMaxLevelExp = 999;

  engine::Ref<engine::Button> close;
  engine::Ref<engine::Text> eqName;
  engine::Ref<engine::Text> eqLv;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Slider> exp;
  engine::Ref<engine::Text> expTxt;
  engine::Ref<engine::Text> zhonglei;
  engine::Ref<engine::Text> jiage;
  engine::Ref<engine::Text> nengli;
  engine::Ref<engine::Text> teshu;
  engine::Ref<engine::Text> bingzhong;
  engine::Ref<engine::Text> des;

  void AutoGetComponents() override;
  void Events() override;
  void OnInit() override {}
  // [EquipmentData, experience (999 at the highest level), level].
  void OnDisplay(const UIArgs& obj) override;
  void Refresh() override {}
  void OnRelease() override {}
};
