// The victory rewards pop-up: the money and the items a won battle yields, one row per item. The
// battle-win step fills it and finishes when it closes.
#pragma once
#include <memory>
#include <vector>

#include "drama/DramaPanelInterfaces.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/ui/UIBase.h"
#include "foundation/ui/UIItemPool.h"

class WinRewardUI : public UIBase, public BattleRewardsPanel {
 public:
  engine::Ref<engine::Button> close;
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Text> moneyTitle;
  engine::Ref<engine::Text> moneyNum;
  engine::Ref<engine::Text> itemTitle;
  engine::Ref<engine::GameObject> itemRoot;
  engine::Ref<engine::Button> close2;
  // Made once; each opening reuses its rows.
  std::unique_ptr<UIItemPool> itemPool;

  void AutoGetComponents() override;
  // The row pool (10 rows in advance) and the fixed titles.
  void OnInit() override;
  void Events() override;
  void Refresh() override {}
  void OnRelease() override {}

  void SetMoney(int money) override;
  // One row per entry in list order; an entry whose item no table has is left out and logged.
  void SetItemWithPlace(const std::vector<WinRewardData>& datas) override;
};
