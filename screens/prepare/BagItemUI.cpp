// A row of the shop's sellable items.
#include "screens/prepare/BagItemUI.h"

#include <string>

#include "foundation/ui/UITools.h"
#include "screens/battle/InfoRules.h"
#include "screens/prepare/ShopRules.h"
#include "screens/prepare/ShopTrade.h"

namespace {

// Text ids for UITools::GetText; the price and count texts each take one argument.
constexpr int kShowText = 9;
constexpr int kSellText = 10;
constexpr int kSalePriceText = 3;
constexpr int kCountText = 5;

void Show(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* shown = label.Get()) shown->text = text;
}

}  // namespace

void BagItemUI::AutoGetComponents() {
  icon = AcquireComponent<engine::Image>("icon_Image");
  itemName = AcquireComponent<engine::Text>("itemName_txt");
  itemLv = AcquireComponent<engine::Text>("itemLv_txt");
  price = AcquireComponent<engine::Text>("price_txt");
  num = AcquireComponent<engine::Text>("num_txt");
  des = AcquireComponent<engine::Text>("des_txt");
  show = AcquireComponent<engine::Button>("show_btn");
  showTxt = AcquireComponent<engine::Text>("show_btn/showTxt_txt");
  sell = AcquireComponent<engine::Button>("sell_btn");
  sellTxt = AcquireComponent<engine::Text>("sell_btn/sellTxt_txt");
}

// The handlers look at the row's item when clicked, so a row given new data by SetData needs no
// new handlers.
void BagItemUI::Events() {
  ButtonOnClickEvent(show.Get(), [this] { ShowOnClick(); });
  ButtonOnClickEvent(sell.Get(), [this] { SellOnClick(); });
}

void BagItemUI::OnInit() {
  Show(showTxt, UITools::GetText(kShowText));
  Show(sellTxt, UITools::GetText(kSellText));
}

// Tries the data as a stack first, then as a piece. Each branch rewrites price, level, count and
// description, because the row may still show an item of the other kind.
void BagItemUI::SetData(const UIArg& data) {
  const EquipmentData* item = nullptr;
  if (const SundryUnitPtr* stack = data.GetRecord<SundryUnitPtr>(); stack && *stack && (*stack)->sundry) {
    sundryUnit = *stack;
    // The other pointer must be cleared: ShowOnClick tests the piece first and SellOnClick the
    // stack first, so with both set the two buttons would act on different items.
    equipmentUnit = nullptr;
    item = sundryUnit->sundry;
    // This is the price of one item, not of the whole stack; the number owned is shown separately
    // in num.
    Show(price, UITools::GetText(kSalePriceText, {std::to_string(item->price)}));
    Show(itemLv, "");
    Show(num, UITools::GetText(kCountText, {std::to_string(sundryUnit->sum)}));
    Show(des, EffectLine(*item, true));
  } else if (const EquipmentUnitPtr* piece = data.GetRecord<EquipmentUnitPtr>();
             piece && *piece && (*piece)->equipment) {
    equipmentUnit = *piece;
    sundryUnit = nullptr;
    item = equipmentUnit->equipment;
    // A piece's price is worked out from the individual unit, not read straight from its item
    // record as for a stack.
    Show(price, UITools::GetText(kSalePriceText, {std::to_string(PieceSalePrice(*equipmentUnit))}));
    Show(itemLv, EquipLevelText(*equipmentUnit));
    Show(num, UITools::GetText(kCountText, {"1"}));
    // Assist pieces show an effect line in place of an ability value, and the level written just
    // above is blanked again.
    if (item->itemType == kTypeAssist) {
      Show(itemLv, "");
      Show(des, EffectLine(*item, false));
    } else {
      Show(des, AbilityLine(*item, equipmentUnit->ValueAbility()));
    }
  }
  // Data that is neither a valid stack nor a valid piece leaves the row, and the item its buttons
  // act on, as they were.
  if (!item) return;
  UITools::SetIcon(icon.Get(), ItemIconPath(*item));
  Show(itemName, UITools::GetText(item->name));
}

void BagItemUI::ShowOnClick() {
  if (equipmentUnit)
    ShopTrade::ShowDetail(*equipmentUnit);
  else if (sundryUnit && sundryUnit->sundry)
    ShopTrade::ShowDetail(*sundryUnit->sundry, 0, 1);
}

// A row that has never held an item has both pointers null, and the click does nothing.
void BagItemUI::SellOnClick() {
  if (sundryUnit)
    ShopTrade::ShowSellBox(sundryUnit);
  else if (equipmentUnit)
    ShopTrade::ShowSellBox(equipmentUnit);
}
