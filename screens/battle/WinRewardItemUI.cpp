// One row of the victory rewards.
#include "screens/battle/WinRewardItemUI.h"

#include "foundation/data/DataCache.h"
#include "foundation/data/EquipmentUnit.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/UITools.h"
#include "screens/battle/InfoRules.h"
#include "screens/battle/WinRewardRules.h"

namespace {
constexpr const char* kItemDetailsPath = "Prefab/UI/EquipInfoUI";
}  // namespace

void WinRewardItemUI::AutoGetComponents() {
  icon = AcquireComponent<engine::Image>("icon_img");
  nameTxt = AcquireComponent<engine::Text>("nameTxt_txt");
  levTxt = AcquireComponent<engine::Text>("levTxt_txt");
  show = AcquireComponent<engine::Button>("show_btn");
}

void WinRewardItemUI::Events() {
  ButtonOnClickEvent(show.Get(), [this] { Show(); });
}

void WinRewardItemUI::SetData(const UIArg& data) {
  const WinRewardData* entry = data.GetRecord<WinRewardData>();
  if (!entry) return;
  level = entry->level;
  equipmentData = RewardItem(DataCache::GetInstance(), *entry);
  std::string levelText;
  if (equipmentData && ShowsRewardLevel(entry->itemType))
    levelText = EquipmentUnit::IsMaxLevel(equipmentData, level) ? UITools::GetText(83)
                                                                : UITools::GetText(4, {std::to_string(level)});
  if (engine::Text* shown = levTxt.Get()) shown->text = levelText;
  // A reused row shows nothing of its earlier item.
  if (engine::Text* shown = nameTxt.Get()) shown->text = equipmentData ? UITools::GetText(equipmentData->name) : "";
  if (!equipmentData) {
    if (engine::Image* shown = icon.Get()) shown->sprite = nullptr;
    return;
  }
  UITools::SetIcon(icon.Get(), ItemIconPath(*equipmentData));
}

void WinRewardItemUI::Show() {
  if (!equipmentData) return;
  UIManager::Instance().OpenPopUI(
      kItemDetailsPath, {UIArg(equipmentData), UIArg(RewardDetailExperience(*equipmentData, level)), UIArg(level)});
}
