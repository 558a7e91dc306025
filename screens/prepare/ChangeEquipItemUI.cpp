// One row of the equipment change list.
#include "screens/prepare/ChangeEquipItemUI.h"

#include <string>

#include "foundation/data/Bag.h"
#include "foundation/data/DataCache.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/UITools.h"
#include "screens/battle/InfoRules.h"
#include "screens/prepare/ChangeEquipUI.h"
#include "screens/prepare/EquipRules.h"

namespace {

// Shows one inventory piece as a row and hands it to the change panel when tapped. SetData draws
// the piece with a stat line that depends on the panel's current slot; Show finds the matching
// shared pointer in the bag, stores it as the panel's nowSelectEu and refreshes the panel.
// ChangePanel looks the panel up on each use and gives null when the UI at that path is not a
// ChangeEquipUI.
ChangeEquipUI* ChangePanel() { return dynamic_cast<ChangeEquipUI*>(UIManager::Instance().GetUI(kChangeEquipUIPath)); }

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* shown = label.Get()) shown->text = text;
}

}  // namespace

void ChangeEquipItemUI::AutoGetComponents() {
  icon = AcquireComponent<engine::Image>("icon_Image");
  eqName = AcquireComponent<engine::Text>("eqName_txt");
  eqLv = AcquireComponent<engine::Text>("eqLv_txt");
  des = AcquireComponent<engine::Text>("des_txt");
  show = AcquireComponent<engine::Button>("show_btn");
}

void ChangeEquipItemUI::Events() {
  ButtonOnClickEvent(show.Get(), [this] { Show(); });
}

void ChangeEquipItemUI::SetData(const UIArg& data) {
  equipmentUnit = data.GetRecord<EquipmentUnit>();
  if (!equipmentUnit || !equipmentUnit->equipment) return;
  const EquipmentData& item = *equipmentUnit->equipment;
  UITools::SetIcon(icon.Get(), ItemIconPath(item));
  SetLabel(eqName, UITools::GetText(item.name));
  SetLabel(eqLv, equipmentUnit->IsMaxLevel() ? UITools::GetText(83)
                                             : UITools::GetText(4, {std::to_string(equipmentUnit->level)}));

  ChangeEquipUI* panel = ChangePanel();
  // The panel's slot decides the layout; the item's own kind stands in when no panel is found.
  kItemType slot = panel ? panel->currentItemType : static_cast<kItemType>(item.itemType);
  std::string line;
  if (slot == kTypeAssist) {
    // Assist items show no level, so the text set above is blanked again.
    SetLabel(eqLv, "");
    line = CodeText(DataCache::GetInstance().constantEquipEffectCode, item.numEffect, "the effect codes");
  } else if (slot == kTypeWeapon) {
    // The label, text 6 or 7, names the ability that the number after it measures.
    line = UITools::GetText(AbilityIsWillpower(item) ? 6 : 7) + std::to_string(equipmentUnit->ValueAbility());
  } else if (slot == kTypeArmor) {
    line = UITools::GetText(8) + std::to_string(equipmentUnit->ValueAbility());
  }
  SetLabel(des, line);
}

void ChangeEquipItemUI::Show() {
  ChangeEquipUI* panel = ChangePanel();
  if (!panel || !equipmentUnit) return;
  // The row holds a plain pointer; the panel keeps the inventory's own shared piece.
  panel->nowSelectEu = nullptr;
  const Bag& bag = Bag::GetInstance();
  // Matches by address, not by item number, so two pieces of the same item stay distinct. If no
  // list holds the piece, the selection stays null.
  for (const auto* list : {&bag.weaponUnits, &bag.armorUnits, &bag.assistUnits})
    for (const EquipmentUnitPtr& unit : *list)
      if (unit.get() == equipmentUnit) panel->nowSelectEu = unit;
  // Refresh hands the pool a new set of rows, so this row may show another piece afterwards; keep
  // it the last step.
  panel->Refresh();
}
