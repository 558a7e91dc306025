// One row of the inventory view: a piece or a stack the player owns, its level or count, and the
// name of the general wearing it; its button shows the item's details.
#pragma once
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/data/EquipmentUnit.h"
#include "foundation/data/SundryUnit.h"
#include "foundation/ui/UIBase.h"

inline constexpr const char* kFightBagItemUIPath = "Prefab/UI/FightBagItemUI";

class FightBagItemUI : public UIBaseItem {
 public:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::GameObject> heroObj;
  engine::Ref<engine::Text> heroTxt;
  engine::Ref<engine::Text> nameTxt;
  engine::Ref<engine::Text> infoTxt;
  engine::Ref<engine::Button> show;
  // Exactly one of the two is set once the row holds something.
  EquipmentUnitPtr equipmentUnit;
  SundryUnitPtr sundryUnit;

  void AutoGetComponents() override;
  void Events() override;
  // A piece (EquipmentUnit) or a stack (SundryUnit), worn or not.
  void SetData(const UIArg& data) override;
  void Refresh() override {}
  void ShowOnClick();
};
