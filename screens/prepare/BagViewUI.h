// The inventory, a tab of the preparation menu: everything the player owns, filtered by kind,
// the pieces the generals wear first with their wearers' names. The list is rebuilt when the tab
// is shown and when a filter is switched on, not when the menu refreshes.
#pragma once
#include <optional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/data/EquipmentUnit.h"
#include "foundation/data/SundryUnit.h"
#include "foundation/ui/UIBase.h"
#include "foundation/ui/UIItemPool.h"
#include "screens/prepare/EquipRules.h"

class BagViewUI : public UIViewBase {
 public:
  static constexpr int kPooledRows = 10;

  engine::Ref<engine::Text> bagTitle;
  engine::Ref<engine::ScrollRect> bagSR;
  engine::Ref<engine::GameObject> content;
  engine::Ref<engine::Toggle> all;
  engine::Ref<engine::Text> allTxt;
  engine::Ref<engine::Toggle> weapon;
  engine::Ref<engine::Text> weaponTxt;
  engine::Ref<engine::Toggle> armor;
  engine::Ref<engine::Text> armorTxt;
  engine::Ref<engine::Toggle> assist;
  engine::Ref<engine::Text> assistTxt;
  engine::Ref<engine::Toggle> item;
  engine::Ref<engine::Text> itemTxt;
  std::optional<UIItemPool> itemPool;

  void AutoGetComponents() override;
  void Init() override;
  void Events() override;
  // Always opens on the full list.
  void OnDisplay(const UIArgs& obj) override;
  void Refresh() override {}
  void ShowAll();
  void ShowWeapon();
  void ShowArmor();
  void ShowAssist();
  void ShowSundries();

 private:
  // Shows the worn pieces of the slots, then the inventory's pieces, then its stacks.
  void ShowList(const std::vector<kItemType>& wornSlots, std::vector<EquipmentUnitPtr> pieces,
                std::vector<SundryUnitPtr> stacks);
  // What the rows point at, kept until the list is rebuilt.
  std::vector<EquipmentUnitPtr> shownPieces;
  std::vector<SundryUnitPtr> shownStacks;
};
