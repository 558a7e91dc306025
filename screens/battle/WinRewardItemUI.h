// One row of the victory rewards: the item's icon, name and level; a tap shows its details.
#pragma once
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/data/EquipmentData.h"
#include "foundation/ui/UIBase.h"

inline constexpr const char* kWinRewardItemUIPath = "Prefab/UI/WinRewardItemUI";

class WinRewardItemUI : public UIBaseItem {
 public:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> nameTxt;
  engine::Ref<engine::Text> levTxt;
  engine::Ref<engine::Button> show;
  // The item's table row (the tables live as long as the game); null before the first entry.
  const EquipmentData* equipmentData = nullptr;
  int level = 0;

  void AutoGetComponents() override;
  void Events() override;
  void Refresh() override {}
  // One WinRewardData record; the panel passes only entries whose item exists.
  void SetData(const UIArg& data) override;
  // Opens the item details with [item, 999 when at its highest level else 0, level].
  void Show();
};
