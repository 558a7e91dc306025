// A row of the shop's goods.
#include "screens/prepare/ShopItemUI.h"

#include <string>

#include "foundation/data/Bag.h"
#include "foundation/ui/UITools.h"
#include "screens/battle/InfoRules.h"
#include "screens/prepare/ShopRules.h"
#include "screens/prepare/ShopTrade.h"

namespace {

// Fills one goods row from an item record and passes its two button clicks on to ShopTrade.
// SetData keeps the record's pointer and both click handlers read it, so a row that has not yet
// received a record ignores clicks. OnInit sets the button captions, which do not depend on the
// item. SetData writes each of the other labels on every call, so a row given a new item keeps
// nothing of the last one.
constexpr int kShowText = 9;
constexpr int kBuyText = 123;
constexpr int kLevelText = 4;
constexpr int kPriceText = 96;
constexpr int kHeldText = 170;

void Show(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* shown = label.Get()) shown->text = text;
}

}  // namespace

void ShopItemUI::AutoGetComponents() {
  icon = AcquireComponent<engine::Image>("icon_Image");
  itemName = AcquireComponent<engine::Text>("itemName_txt");
  itemLv = AcquireComponent<engine::Text>("itemLv_txt");
  price = AcquireComponent<engine::Text>("price_txt");
  num = AcquireComponent<engine::Text>("num_txt");
  des = AcquireComponent<engine::Text>("des_txt");
  show = AcquireComponent<engine::Button>("show_btn");
  showTxt = AcquireComponent<engine::Text>("show_btn/showTxt_txt");
  buy = AcquireComponent<engine::Button>("buy_btn");
  buyTxt = AcquireComponent<engine::Text>("buy_btn/buyTxt_txt");
}

void ShopItemUI::Events() {
  ButtonOnClickEvent(show.Get(), [this] { ShowOnClick(); });
  ButtonOnClickEvent(buy.Get(), [this] { BuyOnClick(); });
}

void ShopItemUI::OnInit() {
  Show(showTxt, UITools::GetText(kShowText));
  Show(buyTxt, UITools::GetText(kBuyText));
}

void ShopItemUI::SetData(const UIArg& data) {
  // An argument without an item record leaves the previous item in place and redraws it, which
  // brings the held count up to date.
  if (const EquipmentData* item = data.GetRecord<EquipmentData>()) equipmentData = item;
  if (!equipmentData) return;
  const EquipmentData& item = *equipmentData;
  UITools::SetIcon(icon.Get(), ItemIconPath(item));
  Show(itemName, UITools::GetText(item.name));
  const bool leveled = item.itemType == kTypeWeapon || item.itemType == kTypeArmor;
  // Goods on sale count as level 1. Other kinds get an empty text, which wipes the level of an
  // earlier weapon.
  Show(itemLv, leveled ? UITools::GetText(kLevelText, {"1"}) : "");
  Show(price, UITools::GetText(kPriceText, {std::to_string(item.price)}));
  // Only the sundry case below writes a count, so the label is emptied first for the other kinds.
  Show(num, "");
  switch (item.itemType) {
    case kTypeSundry:
      Show(num, UITools::GetText(kHeldText, {std::to_string(Bag::GetInstance().SundryNum(&item))}));
      Show(des, EffectLine(item, true));
      break;
    case kTypeWeapon:
    case kTypeArmor: Show(des, AbilityLine(item, item.valueAbility)); break;
    default: Show(des, EffectLine(item, false)); break;
  }
}

void ShopItemUI::ShowOnClick() {
  // Experience 0 at level 1 describes a new piece, in line with the level the row shows.
  if (equipmentData) ShopTrade::ShowDetail(*equipmentData, 0, 1);
}

void ShopItemUI::BuyOnClick() {
  if (equipmentData) ShopTrade::ShowBuyBox(*equipmentData);
}
