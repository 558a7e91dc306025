// The unit view's equipment tab.
#include "screens/battle/EquipViewUI.h"

#include <string>

#include "battle/BattleEnums.h"
#include "foundation/data/DataCache.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/UITools.h"
#include "screens/battle/InfoRules.h"
#include "screens/prepare/EquipInfoUI.h"

namespace {

// Fills three equipment slots from one unit and opens a detail card for the slot that is tapped.
// SetData stores the unit and hands each slot's widgets to FillSlot, which writes either the piece
// or the empty look. The button handlers read the unit again through the stored reference, so a
// card shows what the unit holds at the time of the tap. AutoGetComponents has to run first,
// because Events and SetData work on the references it sets.
void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* shown = label.Get()) shown->text = text;
}

}  // namespace

void EquipViewUI::AutoGetComponents() {
  weaponIcon = AcquireComponent<engine::Image>("weapon/weaponIcon_img");
  weaponName = AcquireComponent<engine::Text>("weapon/weaponName_txt");
  weaponLv = AcquireComponent<engine::Text>("weapon/weaponLv_txt");
  weaponDes = AcquireComponent<engine::Text>("weapon/weaponDes_txt");
  weaponexp = AcquireComponent<engine::Slider>("weapon/weaponexp_Slider");
  weaponexpNum = AcquireComponent<engine::Text>("weapon/weaponexp_Slider/weaponexpNum_txt");
  weaponShow = AcquireComponent<engine::Button>("weapon/weaponShow_btn");
  armorIcon = AcquireComponent<engine::Image>("armor/armorIcon_img");
  armorName = AcquireComponent<engine::Text>("armor/armorName_txt");
  armorLv = AcquireComponent<engine::Text>("armor/armorLv_txt");
  armorDes = AcquireComponent<engine::Text>("armor/armorDes_txt");
  armorexp = AcquireComponent<engine::Slider>("armor/armorexp_Slider");
  armorexpNum = AcquireComponent<engine::Text>("armor/armorexp_Slider/armorexpNum_txt");
  armorShow = AcquireComponent<engine::Button>("armor/armorShow_btn");
  assistIcon = AcquireComponent<engine::Image>("assist/assistIcon_img");
  assistName = AcquireComponent<engine::Text>("assist/assistName_txt");
  assistLv = AcquireComponent<engine::Text>("assist/assistLv_txt");
  assistDes = AcquireComponent<engine::Text>("assist/assistDes_txt");
  assistShow = AcquireComponent<engine::Button>("assist/assistShow_btn");
}

void EquipViewUI::Events() {
  ButtonOnClickEvent(weaponShow.Get(), [this] { WeaponShow(); });
  ButtonOnClickEvent(armorShow.Get(), [this] { ArmorShow(); });
  ButtonOnClickEvent(assistShow.Get(), [this] { AssistShow(); });
}

// The unit is stored before the check, so after a null unit, or one without info, the buttons find
// nothing to open while the labels keep their last text.
void EquipViewUI::SetData(Unit* unit) {
  hero = unit;
  InfoComponent* info = unit ? unit->info.get() : nullptr;
  if (!info) return;
  const bool own = unit->owner == OwnerPlayer;
  FillSlot({&weaponIcon, &weaponName, &weaponLv, &weaponDes, &weaponexp, &weaponexpNum}, info->weapon.get(),
           kTypeWeapon, own);
  FillSlot({&armorIcon, &armorName, &armorLv, &armorDes, &armorexp, &armorexpNum}, info->armor.get(), kTypeArmor, own);
  // The assist slot has no experience widgets, hence the two nulls; with no bar in FillSlot, the
  // false for showExp is not looked at.
  FillSlot({&assistIcon, &assistName, &assistLv, &assistDes, nullptr, nullptr}, info->assist.get(), kTypeAssist, false);
}

void EquipViewUI::FillSlot(const Slot& slot, const EquipmentUnit* item, int kind, bool showExp) {
  // Null both for a slot without a slider and for a slider that was not found. Later uses of exp
  // and expNum sit behind this pointer, which is why the assist slot may pass null for them.
  engine::GameObject* bar = slot.exp && slot.exp->Get() ? (*slot.exp)->gameObject() : nullptr;
  if (!item || !item->equipment) {
    SetLabel(*slot.name, UITools::GetText(38));
    SetLabel(*slot.des, UITools::GetText(38));
    SetLabel(*slot.lv, "");
    if (bar) bar->SetActive(false);
    UITools::SetIcon(slot.icon->Get(), kNoItemIconPath);
    return;
  }
  const EquipmentData& data = *item->equipment;
  SetLabel(*slot.name, UITools::GetText(data.name));
  SetLabel(*slot.lv, EquipLevelText(*item));
  if (bar) {
    // The bar is switched in both directions, since the same tab may show a player's unit after
    // another side's unit.
    bar->SetActive(showExp);
    if (showExp) {
      (*slot.exp)->SetValueWithoutNotify(BarFill(item->exp, item->maxExp));
      // With exp 30 and maxExp 100 the label reads "30/100".
      SetLabel(*slot.expNum, std::to_string(item->exp) + "/" + std::to_string(item->maxExp));
    }
  }
  UITools::SetIcon(slot.icon->Get(), ItemIconPath(data));
  SetLabel(*slot.des,
           EquipDescription(*item, kind, DataCache::GetInstance().StringByEquipmentEffectType(data.numEffect)));
}

// The flag chooses the experience sent to the card: weapon and armour go through DetailExperience,
// the assist item sends its stored exp. An empty slot opens nothing.
void EquipViewUI::OpenDetails(const EquipmentUnitPtr& item, bool maxLevelAsFull) {
  if (!item || !item->equipment) return;
  const int experience = maxLevelAsFull ? DetailExperience(*item) : item->exp;
  UIManager::Instance().OpenPopUI(kEquipInfoUIPath, {UIArg(item->equipment), UIArg(experience), UIArg(item->level)});
}

void EquipViewUI::WeaponShow() {
  if (Unit* unit = hero.Get(); unit && unit->info) OpenDetails(unit->info->weapon, true);
}

void EquipViewUI::ArmorShow() {
  if (Unit* unit = hero.Get(); unit && unit->info) OpenDetails(unit->info->armor, true);
}

void EquipViewUI::AssistShow() {
  if (Unit* unit = hero.Get(); unit && unit->info) OpenDetails(unit->info->assist, false);
}
