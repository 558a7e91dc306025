// One row of the shop's goods: an item on sale with its price, what it does and how many the
// player holds; its buttons show the item's details and open the menu's buy box.
#pragma once
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/data/EquipmentData.h"
#include "foundation/ui/UIBase.h"

inline constexpr const char* kShopItemUIPath = "Prefab/UI/ShopItemUI";

class ShopItemUI : public UIBaseItem {
 public:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> itemName;
  engine::Ref<engine::Text> itemLv;
  engine::Ref<engine::Text> price;
  engine::Ref<engine::Text> num;
  engine::Ref<engine::Text> des;
  engine::Ref<engine::Button> show;
  engine::Ref<engine::Text> showTxt;
  engine::Ref<engine::Button> buy;
  engine::Ref<engine::Text> buyTxt;
  // A row of the item tables.
  const EquipmentData* equipmentData = nullptr;

  void AutoGetComponents() override;
  void Events() override;
  void OnInit() override;
  void SetData(const UIArg& data) override;
  void Refresh() override {}
  void ShowOnClick();
  void BuyOnClick();
};
