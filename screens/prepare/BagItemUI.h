// One row of the shop's sellable items: a piece or a stack the player owns, with what it sells for;
// its buttons show the item's details and open the menu's sell box.
#pragma once
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/data/EquipmentUnit.h"
#include "foundation/data/SundryUnit.h"
#include "foundation/ui/UIBase.h"

inline constexpr const char* kBagItemUIPath = "Prefab/UI/BagItemUI";

class BagItemUI : public UIBaseItem {
 public:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> itemName;
  engine::Ref<engine::Text> itemLv;
  engine::Ref<engine::Text> price;
  engine::Ref<engine::Text> num;
  engine::Ref<engine::Text> des;
  engine::Ref<engine::Button> show;
  engine::Ref<engine::Text> showTxt;
  engine::Ref<engine::Button> sell;
  engine::Ref<engine::Text> sellTxt;
  // Exactly one of the two is set once the row holds something; both belong to the inventory.
  EquipmentUnitPtr equipmentUnit;
  SundryUnitPtr sundryUnit;

  void AutoGetComponents() override;
  void Events() override;
  void OnInit() override;
  // A piece (EquipmentUnit) or a stack (SundryUnit) of the inventory.
  void SetData(const UIArg& data) override;
  void Refresh() override {}
  void ShowOnClick();
  void SellOnClick();
};
