// The rows' calls into the preparation menu and the detail pop-up.
#include "screens/prepare/ShopTrade.h"

#include <string>

#include "engine/Log.h"
#include "foundation/ui/UIManager.h"
#include "screens/prepare/EquipInfoUI.h"
#include "screens/prepare/EquipRules.h"

namespace {

// The trade boxes belong to the preparation menu; without it open there is nothing to trade with.
FightReadyUI* Menu(const char* box, const std::string& what) {
  // The cast gives null both when no panel is found and when the panel is of another class, so one
  // test covers both.
  auto* menu = dynamic_cast<FightReadyUI*>(UIManager::Instance().GetUI(kFightReadyUIPath));
  // A menu that exists but is hidden counts as closed, so no trade box is opened on an invisible
  // panel.
  if (menu && !menu->gameObject()->activeInHierarchy()) menu = nullptr;
  if (!menu)
    engine::Log::Info(std::string("ShopTrade: ") + box + " for " + what + " (the preparation menu is not open)");
  return menu;
}

std::string Describe(const EquipmentData& item) {
  return "item " + std::to_string(item.num) + " of kind " + std::to_string(item.itemType);
}

}  // namespace

namespace ShopTrade {

void ShowBuyBox(const EquipmentData& item) {
  // Only sundries reach the box with a quantity; every other kind goes to the single-piece box.
  if (item.itemType == kTypeSundry) {
    if (FightReadyUI* menu = Menu("ShowBuyAskBox", Describe(item))) menu->ShowBuyAskBox(item);
  } else if (FightReadyUI* menu = Menu("ShowBuyAskBox2", Describe(item))) {
    menu->ShowBuyAskBox2(item);
  }
}

void ShowSellBox(const SundryUnitPtr& stack) {
  // Tested before Menu is called, because Describe dereferences the record to build the log text.
  if (!stack || !stack->sundry) return;
  if (FightReadyUI* menu = Menu("ShowSellAskBox", Describe(*stack->sundry))) menu->ShowSellAskBox(stack);
}

void ShowSellBox(const EquipmentUnitPtr& piece) {
  if (!piece || !piece->equipment) return;
  if (FightReadyUI* menu = Menu("ShowSellAskBox2", Describe(*piece->equipment))) menu->ShowSellAskBox2(piece);
}

void ShowDetail(const EquipmentData& item, int experience, int level) {
  // The item travels as a pointer, so callers should pass a lasting table record, not a local
  // copy.
  UIManager::Instance().OpenPopUI(kEquipInfoUIPath, {UIArg(&item), UIArg(experience), UIArg(level)});
}

void ShowDetail(const EquipmentUnit& piece) {
  if (!piece.equipment) return;
  // At the level cap the marker replaces the piece's real experience.
  ShowDetail(*piece.equipment, piece.IsMaxLevel() ? EquipInfoUI::kMaxLevelExp : piece.exp, piece.level);
}

}  // namespace ShopTrade
