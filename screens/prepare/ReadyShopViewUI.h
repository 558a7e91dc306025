// The money shop, a tab of the preparation menu: the current shop's goods of one kind beside the
// player's sellable items of that kind, with the money. The goods of each kind are read once per
// view life; the sellable items and the money at every refresh.
#pragma once
#include <optional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/data/EquipmentData.h"
#include "foundation/data/EquipmentUnit.h"
#include "foundation/data/SundryUnit.h"
#include "foundation/ui/UIBase.h"
#include "foundation/ui/UIItemPool.h"
#include "screens/prepare/EquipRules.h"

class ReadyShopViewUI : public UIViewBase {
 public:
  static constexpr int kPooledRows = 10;
  // The group node the kind toggles sit under.
  static constexpr const char* kKindsNode = "kinds";

  engine::Ref<engine::Text> shopTitle;
  engine::Ref<engine::Text> money;
  engine::Ref<engine::Toggle> weapon;
  engine::Ref<engine::Text> weaponTxt;
  engine::Ref<engine::Toggle> armor;
  engine::Ref<engine::Text> armorTxt;
  engine::Ref<engine::Toggle> assist;
  engine::Ref<engine::Text> assistTxt;
  engine::Ref<engine::Toggle> item;
  engine::Ref<engine::Text> itemTxt;
  engine::Ref<engine::Text> shopName;
  engine::Ref<engine::ScrollRect> shopScrollView;
  engine::Ref<engine::GameObject> shop;
  engine::Ref<engine::Text> bagTitle;
  engine::Ref<engine::ScrollRect> bagScrollView;
  engine::Ref<engine::GameObject> bag;
  std::optional<std::vector<const EquipmentData*>> shopWeapons;
  std::optional<std::vector<const EquipmentData*>> shopArmors;
  std::optional<std::vector<const EquipmentData*>> shopAssists;
  std::optional<std::vector<const EquipmentData*>> shopSundries;
  kItemType currentItemType = kTypeSundry;
  std::optional<UIItemPool> shopItemPool;
  std::optional<UIItemPool> bagItemPool;

  void AutoGetComponents() override;
  void Init() override;
  void Events() override;
  // Always opens on weapons.
  void OnDisplay(const UIArgs& obj) override;
  void Refresh() override;
  void ShowSubView(kItemType type, bool value);

 private:
  // The stock of the kind, built from the current shop the first time it is asked for.
  const std::vector<const EquipmentData*>& Stock(kItemType type);
  // What the rows of the sellable list point at, kept until the next refresh.
  std::vector<EquipmentUnitPtr> sellablePieces;
  std::vector<SundryUnitPtr> sellableStacks;
};
