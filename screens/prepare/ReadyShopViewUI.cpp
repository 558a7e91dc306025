// The money shop view.
#include "screens/prepare/ReadyShopViewUI.h"

#include <string>

#include "engine/Log.h"
#include "foundation/data/Bag.h"
#include "foundation/data/DataCache.h"
#include "foundation/ui/UITools.h"
#include "screens/prepare/BagItemUI.h"
#include "screens/prepare/ShopItemUI.h"
#include "screens/prepare/ShopRules.h"

namespace {

// Puts the current shop's goods of one kind beside the player's sellable items of the same kind. A
// kind toggle calls ShowSubView, which stores currentItemType and calls Refresh; Refresh then
// fills both row pools from that one field. AutoGetComponents has to come before Init, which uses
// the found nodes as parents for the pools, and Init before the first display, because Refresh
// skips a pool that does not exist yet.
constexpr int kShopTitleText = 115;
constexpr int kShopNameText = 107;
constexpr int kBagTitleText = 120;
constexpr int kWeaponText = 116;
constexpr int kArmorText = 117;
constexpr int kAssistText = 118;
constexpr int kItemText = 119;

void Show(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* shown = label.Get()) shown->text = text;
}

std::string Kinds(const char* path) { return std::string(ReadyShopViewUI::kKindsNode) + "/" + path; }

}  // namespace

void ReadyShopViewUI::AutoGetComponents() {
  shopTitle = AcquireComponent<engine::Text>("shopTitle_txt");
  money = AcquireComponent<engine::Text>("money_txt");
  weapon = AcquireComponent<engine::Toggle>(Kinds("weapon_Toggle"));
  weaponTxt = AcquireComponent<engine::Text>(Kinds("weapon_Toggle/weaponTxt_txt"));
  armor = AcquireComponent<engine::Toggle>(Kinds("armor_Toggle"));
  armorTxt = AcquireComponent<engine::Text>(Kinds("armor_Toggle/armorTxt_txt"));
  assist = AcquireComponent<engine::Toggle>(Kinds("assist_Toggle"));
  assistTxt = AcquireComponent<engine::Text>(Kinds("assist_Toggle/assistTxt_txt"));
  item = AcquireComponent<engine::Toggle>(Kinds("item_Toggle"));
  itemTxt = AcquireComponent<engine::Text>(Kinds("item_Toggle/itemTxt_txt"));
  shopName = AcquireComponent<engine::Text>("shopName_txt");
  shopScrollView = AcquireComponent<engine::ScrollRect>("shopScrollView_sr");
  shop = AcquireGameObject("shopScrollView_sr/Viewport/shop_obj");
  bagTitle = AcquireComponent<engine::Text>("bagTitle_txt");
  bagScrollView = AcquireComponent<engine::ScrollRect>("bagScrollView_sr");
  bag = AcquireGameObject("bagScrollView_sr/Viewport/bag_obj");
}

void ReadyShopViewUI::Init() {
  // emplace() returns the new pool, so Init runs on it at once; a later Init of the view finds the
  // pool set and keeps its rows.
  if (!shopItemPool) shopItemPool.emplace().Init(kShopItemUIPath, shop.Get(), kPooledRows);
  if (!bagItemPool) bagItemPool.emplace().Init(kBagItemUIPath, bag.Get(), kPooledRows);
  Show(shopTitle, UITools::GetText(kShopTitleText));
  Show(shopName, UITools::GetText(kShopNameText));
  Show(bagTitle, UITools::GetText(kBagTitleText));
  Show(weaponTxt, UITools::GetText(kWeaponText));
  Show(armorTxt, UITools::GetText(kArmorText));
  Show(assistTxt, UITools::GetText(kAssistText));
  Show(itemTxt, UITools::GetText(kItemText));
}

void ReadyShopViewUI::Events() {
  ToggleOnValueChangedEvent(weapon.Get(), [this](bool on) { ShowSubView(kTypeWeapon, on); });
  ToggleOnValueChangedEvent(armor.Get(), [this](bool on) { ShowSubView(kTypeArmor, on); });
  ToggleOnValueChangedEvent(assist.Get(), [this](bool on) { ShowSubView(kTypeAssist, on); });
  ToggleOnValueChangedEvent(item.Get(), [this](bool on) { ShowSubView(kTypeSundry, on); });
}

void ReadyShopViewUI::OnDisplay(const UIArgs&) {
  if (engine::Toggle* first = weapon.Get()) first->SetIsOn(true);
  // Setting the toggle may raise no callback when it is already on, so the weapons are also loaded
  // directly; if both happen, the lists are merely filled twice.
  ShowSubView(kTypeWeapon, true);
}

void ReadyShopViewUI::ShowSubView(kItemType type, bool value) {
  // Switching kinds also reports the toggle that went off; acting on that would bring the old kind
  // back.
  if (!value) return;
  currentItemType = type;
  Refresh();
  // Both lists go back to the top (1 is the top end) once the new rows are in; a bare Refresh
  // leaves the scroll position alone.
  if (engine::ScrollRect* list = shopScrollView.Get()) list->SetVerticalNormalizedPosition(1);
  if (engine::ScrollRect* list = bagScrollView.Get()) list->SetVerticalNormalizedPosition(1);
}

const std::vector<const EquipmentData*>& ReadyShopViewUI::Stock(kItemType type) {
  const DataCache& data = DataCache::GetInstance();
  const ShopData* current = data.CurrentShop();
  // The member pointers pick a number list of ShopData and the matching DataCache lookup, so the
  // four kinds share one builder. They have to be changed as a pair: armorsEnable goes with
  // ArmorWithNum.
  auto build = [&](std::optional<std::vector<const EquipmentData*>>& stock, std::vector<int> ShopData::*numbers,
                   const EquipmentData* (DataCache::*lookUp)(int) const) -> const std::vector<const EquipmentData*>& {
    // No value means not read yet, while an empty list counts as read, so a missing shop is warned
    // about once per kind and its empty list is reused from then on.
    if (!stock) {
      if (!current) engine::Log::Warning("ReadyShopViewUI: there is no shop to trade with");
      stock = current ? ShopStock(current->*numbers, [&](int num) { return (data.*lookUp)(num); })
                      : std::vector<const EquipmentData*>{};
    }
    return *stock;
  };
  switch (type) {
    case kTypeWeapon: return build(shopWeapons, &ShopData::weaponsEnable, &DataCache::WeaponWithNum);
    case kTypeArmor: return build(shopArmors, &ShopData::armorsEnable, &DataCache::ArmorWithNum);
    case kTypeAssist: return build(shopAssists, &ShopData::assistsEnable, &DataCache::AssistWithNum);
    default: return build(shopSundries, &ShopData::sundriesEnable, &DataCache::SundryWithNum);
  }
}

void ReadyShopViewUI::Refresh() {
  Bag& inventory = Bag::GetInstance();
  Show(money, std::to_string(inventory.money));

  UIArgs goods;
  for (const EquipmentData* offered : Stock(currentItemType)) goods.emplace_back(offered);

  // Both lists are emptied because the switch below fills just one; otherwise the previous kind's
  // items would still be added to the rows.
  sellablePieces.clear();
  sellableStacks.clear();
  UIArgs sellable;
  switch (currentItemType) {
    case kTypeWeapon: sellablePieces = SellablePieces(inventory.weaponUnits); break;
    case kTypeArmor: sellablePieces = SellablePieces(inventory.armorUnits); break;
    case kTypeAssist: sellablePieces = SellablePieces(inventory.assistUnits); break;
    default: sellableStacks = SellableStacks(inventory.sundriesUnits); break;
  }
  // Each row argument is the address of a vector element, so neither vector may change after this
  // point until the next refresh rebuilds the rows.
  for (const EquipmentUnitPtr& piece : sellablePieces) sellable.emplace_back(&piece);
  for (const SundryUnitPtr& stack : sellableStacks) sellable.emplace_back(&stack);

  if (shopItemPool) shopItemPool->SetData(goods);
  if (bagItemPool) bagItemPool->SetData(sellable);
}
