// A row of the battle HUD's item list.
#include "screens/battle/ItemItemUI.h"
#include "screens/battle/InfoRules.h"

#include <algorithm>
#include <string>

#include "battle/BattleHud.h"
#include "battle/GameLayer.h"
#include "battle/Unit.h"
#include "foundation/data/Bag.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/SundryUnit.h"
#include "foundation/ui/UITools.h"

namespace {

// The row's stack may have been used up since the list was filled.
bool IsInBag(const SundryUnit* stack) {
  const auto& stacks = Bag::GetInstance().sundriesUnits;
  return std::any_of(stacks.begin(), stacks.end(), [stack](const SundryUnitPtr& held) { return held.get() == stack; });
}

}  // namespace

void ItemItemUI::AutoGetComponents() {
  icon = AcquireComponent<engine::Image>("icon_image");
  nameTxt = AcquireComponent<engine::Text>("nameTxt_txt");
  numTxt = AcquireComponent<engine::Text>("numTxt_txt");
  infoTxt = AcquireComponent<engine::Text>("infoTxt_txt");
  use = AcquireComponent<engine::Button>("use_btn");
}

void ItemItemUI::Events() {
  ButtonOnClickEvent(use, [this] { UseOnClick(); });
}

// The pool makes rows at no size of their own; a row is as large as its button, so a row or
// column of rows lays out without help.
void ItemItemUI::OnInit() {
  if (use) transform().rect.sizeDelta = use->transform().rect.sizeDelta;
}

void ItemItemUI::SetData(const UIArg& data) {
  if (SundryUnit* stack = data.GetRecord<SundryUnit>()) SetData(*stack);
}

void ItemItemUI::SetData(SundryUnit& stack) {
  sundryUnit = &stack;
  const EquipmentData* item = stack.sundry;
  if (!item) return;
  if (icon) UITools::SetIcon(icon, ItemIconPath(*item));
  if (nameTxt) nameTxt->text = UITools::GetText(item->name);
  if (numTxt) numTxt->text = UITools::GetText(5, {std::to_string(stack.sum)});
  if (infoTxt) {
    const auto& effects = DataCache::GetInstance().constantEquipEffectCode;
    auto found = effects.find(item->numEffect);
    infoTxt->text = found == effects.end() ? std::string() : UITools::GetText(found->second);
  }
}

void ItemItemUI::UseOnClick() {
  GameLayer* map = Unit::gameLayer();
  Unit* acting = map ? map->unitATK.Get() : nullptr;
  if (!acting || !sundryUnit || !IsInBag(sundryUnit)) return;
  acting->DoSubActionSundryWith(*sundryUnit);
  BattleHud& hud = BattleHud::Current();
  hud.HideSubMenu();
  hud.HideInfoMenu();
}
