// One row of the equipment change list: a piece of the inventory the general may wear; a tap
// picks it for comparison.
#pragma once
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/data/EquipmentUnit.h"
#include "foundation/ui/UIBase.h"

inline constexpr const char* kChangeEquipItemUIPath = "Prefab/UI/ChangeEquipItemUI";

class ChangeEquipItemUI : public UIBaseItem {
 public:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> eqName;
  engine::Ref<engine::Text> eqLv;
  engine::Ref<engine::Text> des;
  engine::Ref<engine::Button> show;
  // The piece shown; the inventory owns it.
  EquipmentUnit* equipmentUnit = nullptr;

  void AutoGetComponents() override;
  void Events() override;
  void Refresh() override {}
  // One EquipmentUnit; the slot comes from the change panel.
  void SetData(const UIArg& data) override;
  // Picks the row's piece on the change panel.
  void Show();
};
