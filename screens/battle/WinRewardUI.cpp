// The victory rewards pop-up.
#include "screens/battle/WinRewardUI.h"

#include <string>

#include "engine/Log.h"
#include "foundation/data/DataCache.h"
#include "foundation/ui/UITools.h"
#include "screens/battle/WinRewardItemUI.h"
#include "screens/battle/WinRewardRules.h"

namespace {

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* shown = label.Get()) shown->text = text;
}

}  // namespace

void WinRewardUI::AutoGetComponents() {
  close = AcquireComponent<engine::Button>("close_btn");
  title = AcquireComponent<engine::Text>("Image/title_txt");
  moneyTitle = AcquireComponent<engine::Text>("Image/moneyTitle_txt");
  moneyNum = AcquireComponent<engine::Text>("Image/moneyNum_txt");
  itemTitle = AcquireComponent<engine::Text>("Image/itemTitle_txt");
  itemRoot = AcquireGameObject("Image/itemRoot_obj");
  close2 = AcquireComponent<engine::Button>("Close2_btn");
}

void WinRewardUI::OnInit() {
  if (!itemPool) {
    itemPool = std::make_unique<UIItemPool>();
    itemPool->Init(kWinRewardItemUIPath, itemRoot.Get(), 10);
  }
  SetLabel(title, UITools::GetText(163));
  SetLabel(moneyTitle, UITools::GetText(164));
  SetLabel(itemTitle, UITools::GetText(165));
}

void WinRewardUI::Events() {
  ButtonOnClickEvent(close.Get(), [this] { Close(); });
  ButtonOnClickEvent(close2.Get(), [this] { Close(); });
}

void WinRewardUI::SetMoney(int money) { SetLabel(moneyNum, std::to_string(money)); }

void WinRewardUI::SetItemWithPlace(const std::vector<WinRewardData>& datas) {
  const DataCache& data = DataCache::GetInstance();
  UIArgs rows;
  for (const WinRewardData& entry : datas) {
    if (!RewardItem(data, entry)) {
      engine::Log::Warning("WinRewardUI: no item " + std::to_string(entry.num) + " of kind " +
                           std::to_string(entry.itemType) + "; its row is left out");
      continue;
    }
    rows.emplace_back(&entry);
  }
  if (itemPool) itemPool->SetData(rows);
}
