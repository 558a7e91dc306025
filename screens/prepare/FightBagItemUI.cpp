// A row of the inventory view.
#include "screens/prepare/FightBagItemUI.h"

#include <string>

#include "foundation/data/DataCache.h"
#include "foundation/data/InfoComponent.h"
#include "foundation/ui/UITools.h"
#include "screens/battle/InfoRules.h"
#include "screens/prepare/ShopRules.h"
#include "screens/prepare/ShopTrade.h"

namespace {

// Shows one owned thing per row, either a stack of sundries or a single piece of equipment.
// SetData works out which of the two the argument holds, keeps that pointer and clears the other,
// then fills the labels. ShowOnClick later reads the same pointers to open the matching details,
// so the two must stay exclusive.
constexpr int kCountText = 5;

void Show(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* shown = label.Get()) shown->text = text;
}

}  // namespace

void FightBagItemUI::AutoGetComponents() {
  icon = AcquireComponent<engine::Image>("icon_image");
  heroObj = AcquireGameObject("heroObj_obj");
  heroTxt = AcquireComponent<engine::Text>("heroObj_obj/heroTxt_txt");
  nameTxt = AcquireComponent<engine::Text>("nameTxt_txt");
  infoTxt = AcquireComponent<engine::Text>("infoTxt_txt");
  show = AcquireComponent<engine::Button>("show_btn");
}

void FightBagItemUI::Events() {
  ButtonOnClickEvent(show.Get(), [this] { ShowOnClick(); });
}

void FightBagItemUI::SetData(const UIArg& data) {
  const EquipmentData* item = nullptr;
  if (const SundryUnitPtr* stack = data.GetRecord<SundryUnitPtr>(); stack && *stack && (*stack)->sundry) {
    // A row that showed a worn piece before would otherwise keep its wearer's name beside the
    // stack.
    if (heroObj) heroObj->SetActive(false);
    Show(heroTxt, "");
    sundryUnit = *stack;
    equipmentUnit = nullptr;
    item = sundryUnit->sundry;
    Show(infoTxt, UITools::GetText(kCountText, {std::to_string(sundryUnit->sum)}));
  } else if (const EquipmentUnitPtr* piece = data.GetRecord<EquipmentUnitPtr>();
             piece && *piece && (*piece)->equipment) {
    equipmentUnit = *piece;
    sundryUnit = nullptr;
    item = equipmentUnit->equipment;
    // The wearer mark is hidden first and comes back only when a player unit wears the piece with
    // this num.
    if (heroObj) heroObj->SetActive(false);
    if (const InfoComponent* wearer = WearerOf(DataCache::GetInstance().AllPlayerUnits(), equipmentUnit->num)) {
      if (heroObj) heroObj->SetActive(true);
      Show(heroTxt, UITools::GetText(wearer->hero.name));
    }
    if (item->itemType == kTypeAssist)
      Show(infoTxt, "");
    else
      Show(infoTxt, EquipLevelText(*equipmentUnit));
  }
  // An argument that holds neither kind, or one without its record, leaves the row's former
  // content and pointers as they were.
  if (!item) return;
  UITools::SetIcon(icon.Get(), ItemIconPath(*item));
  Show(nameTxt, UITools::GetText(item->name));
}

// A stack has no experience or level of its own, so it passes 0 and 1. A row that was never filled
// does nothing.
void FightBagItemUI::ShowOnClick() {
  if (equipmentUnit)
    ShopTrade::ShowDetail(*equipmentUnit);
  else if (sundryUnit && sundryUnit->sundry)
    ShopTrade::ShowDetail(*sundryUnit->sundry, 0, 1);
}
