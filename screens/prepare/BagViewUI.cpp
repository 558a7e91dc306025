// The inventory view.
#include "screens/prepare/BagViewUI.h"

#include <string>

#include "foundation/data/Bag.h"
#include "foundation/data/DataCache.h"
#include "foundation/ui/UITools.h"
#include "screens/prepare/FightBagItemUI.h"
#include "screens/prepare/ShopRules.h"

namespace {

// Text ids for the title and the filter labels.
constexpr int kBagTitleText = 120;
constexpr int kAllText = 214;
constexpr int kWeaponText = 116;
constexpr int kArmorText = 117;
constexpr int kAssistText = 118;
constexpr int kItemText = 119;

void Show(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* shown = label.Get()) shown->text = text;
}

// The entries are pointers, so the lists are joined without duplicating any unit.
void Append(std::vector<EquipmentUnitPtr>& list, const std::vector<EquipmentUnitPtr>& more) {
  list.insert(list.end(), more.begin(), more.end());
}

}  // namespace

void BagViewUI::AutoGetComponents() {
  bagTitle = AcquireComponent<engine::Text>("bagTitle_txt");
  bagSR = AcquireComponent<engine::ScrollRect>("bagSR_sr");
  content = AcquireGameObject("bagSR_sr/Viewport/Content_obj");
  all = AcquireComponent<engine::Toggle>("tog/all_Toggle");
  allTxt = AcquireComponent<engine::Text>("tog/all_Toggle/allTxt_txt");
  weapon = AcquireComponent<engine::Toggle>("tog/weapon_Toggle");
  weaponTxt = AcquireComponent<engine::Text>("tog/weapon_Toggle/weaponTxt_txt");
  armor = AcquireComponent<engine::Toggle>("tog/armor_Toggle");
  armorTxt = AcquireComponent<engine::Text>("tog/armor_Toggle/armorTxt_txt");
  assist = AcquireComponent<engine::Toggle>("tog/assist_Toggle");
  assistTxt = AcquireComponent<engine::Text>("tog/assist_Toggle/assistTxt_txt");
  item = AcquireComponent<engine::Toggle>("tog/item_Toggle");
  itemTxt = AcquireComponent<engine::Text>("tog/item_Toggle/itemTxt_txt");
}

// The pool is created only once; calling Init again just rewrites the labels. It needs content, so
// AutoGetComponents has to come first.
void BagViewUI::Init() {
  if (!itemPool) itemPool.emplace().Init(kFightBagItemUIPath, content.Get(), kPooledRows);
  Show(bagTitle, UITools::GetText(kBagTitleText));
  Show(allTxt, UITools::GetText(kAllText));
  Show(weaponTxt, UITools::GetText(kWeaponText));
  Show(armorTxt, UITools::GetText(kArmorText));
  Show(assistTxt, UITools::GetText(kAssistText));
  Show(itemTxt, UITools::GetText(kItemText));
}

// Only switching a filter on rebuilds the list. The off event of the filter being left is ignored,
// since the newly chosen one fills the list itself.
void BagViewUI::Events() {
  ToggleOnValueChangedEvent(all.Get(), [this](bool on) {
    if (on) ShowAll();
  });
  ToggleOnValueChangedEvent(weapon.Get(), [this](bool on) {
    if (on) ShowWeapon();
  });
  ToggleOnValueChangedEvent(armor.Get(), [this](bool on) {
    if (on) ShowArmor();
  });
  ToggleOnValueChangedEvent(assist.Get(), [this](bool on) {
    if (on) ShowAssist();
  });
  ToggleOnValueChangedEvent(item.Get(), [this](bool on) {
    if (on) ShowSundries();
  });
}

void BagViewUI::OnDisplay(const UIArgs&) {
  engine::Toggle* first = all.Get();
  // A toggle that is already on would report no change, so the list is built directly; the same
  // path serves when the toggle is missing. Otherwise, say after the weapon filter was left on,
  // switching this one on reaches ShowAll through its handler.
  if (!first || first->isOn())
    ShowAll();
  else
    first->SetIsOn(true);
}

void BagViewUI::ShowAll() {
  const Bag& inventory = Bag::GetInstance();
  // A copy on purpose: the appends below would otherwise add armor and assist pieces to the
  // inventory's own weapon list.
  std::vector<EquipmentUnitPtr> pieces = inventory.weaponUnits;
  Append(pieces, inventory.armorUnits);
  Append(pieces, inventory.assistUnits);
  ShowList({kTypeWeapon, kTypeArmor, kTypeAssist}, std::move(pieces), inventory.sundriesUnits);
}

void BagViewUI::ShowWeapon() { ShowList({kTypeWeapon}, Bag::GetInstance().weaponUnits, {}); }
void BagViewUI::ShowArmor() { ShowList({kTypeArmor}, Bag::GetInstance().armorUnits, {}); }
void BagViewUI::ShowAssist() { ShowList({kTypeAssist}, Bag::GetInstance().assistUnits, {}); }
// Stacks are not worn by generals, so no slots are asked for and the list holds stacks alone.
void BagViewUI::ShowSundries() { ShowList({}, {}, Bag::GetInstance().sundriesUnits); }

void BagViewUI::ShowList(const std::vector<kItemType>& wornSlots, std::vector<EquipmentUnitPtr> pieces,
                         std::vector<SundryUnitPtr> stacks) {
  // Worn pieces come from the player's units, not from the Bag, and go in first so that they head
  // the list. With 2 worn weapons and 3 in the inventory, rows 1 and 2 are the worn ones and the
  // list has 5 rows.
  shownPieces = WornPieces(DataCache::GetInstance().AllPlayerUnits(), wornSlots);
  Append(shownPieces, pieces);
  shownStacks = std::move(stacks);
  UIArgs rows;
  // Each row gets the address of an element inside the member vectors, not of the caller's lists,
  // which end with this call. Both vectors must be complete before this loop, because a later
  // append could move the elements and leave the rows pointing at nothing.
  for (const EquipmentUnitPtr& piece : shownPieces) rows.emplace_back(&piece);
  for (const SundryUnitPtr& stack : shownStacks) rows.emplace_back(&stack);
  if (itemPool) itemPool->SetData(rows);
  // Position 1 is the top, so a newly chosen filter starts at its first row instead of where the
  // previous list was scrolled to.
  if (engine::ScrollRect* list = bagSR.Get()) list->SetVerticalNormalizedPosition(1);
}
