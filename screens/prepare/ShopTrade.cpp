// The rows' calls into the preparation menu and the detail pop-up.
#include "screens/prepare/ShopTrade.h"

#include <string>

#include "engine/Log.h"
#include "foundation/ui/UIManager.h"
#include "screens/prepare/EquipInfoUI.h"
#include "screens/prepare/EquipRules.h"

namespace {

// The trade boxes belong to the preparation menu; without it there is nothing to trade with.
void AskMenu(const char* box, const std::string& what) {
  UIBase* menu = UIManager::Instance().GetUI(kFightReadyUIPath);
  engine::Log::Info(std::string("ShopTrade: ") + box + " for " + what +
                    (menu ? " (the menu has no trade boxes yet)" : " (the preparation menu is not open)"));
}

std::string Describe(const EquipmentData& item) {
  return "item " + std::to_string(item.num) + " of kind " + std::to_string(item.itemType);
}

}  // namespace

namespace ShopTrade {

void ShowBuyBox(const EquipmentData& item) {
  AskMenu(item.itemType == kTypeSundry ? "ShowBuyAskBox" : "ShowBuyAskBox2", Describe(item));
}

void ShowSellBox(const SundryUnitPtr& stack) {
  if (stack && stack->sundry) AskMenu("ShowSellAskBox", Describe(*stack->sundry));
}

void ShowSellBox(const EquipmentUnitPtr& piece) {
  if (piece && piece->equipment) AskMenu("ShowSellAskBox2", Describe(*piece->equipment));
}

void ShowDetail(const EquipmentData& item, int experience, int level) {
  UIManager::Instance().OpenPopUI(kEquipInfoUIPath, {UIArg(&item), UIArg(experience), UIArg(level)});
}

void ShowDetail(const EquipmentUnit& piece) {
  if (!piece.equipment) return;
  ShowDetail(*piece.equipment, piece.IsMaxLevel() ? EquipInfoUI::kMaxLevelExp : piece.exp, piece.level);
}

}  // namespace ShopTrade
