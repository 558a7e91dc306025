/*
 * Fills one row with a unit's head and name and, when tapped, passes that unit to the unit view of
 * the information menu. SetData stores the unit that SelectOnClick later reads, so a tap does
 * nothing until a unit has been set.
 */
#include "screens/battle/HeroInfoItemUI.h"

#include <string>

#include "foundation/ui/UIManager.h"
#include "foundation/ui/UITools.h"
#include "screens/battle/InfoViewUI.h"

void HeroInfoItemUI::AutoGetComponents() {
  selectMask = AcquireGameObject("selectMask_obj");
  icon = AcquireComponent<engine::Image>("icon_img");
  heroName = AcquireComponent<engine::Text>("heroName_txt");
  select = AcquireComponent<engine::Button>("select_btn");
}

void HeroInfoItemUI::Events() {
  ButtonOnClickEvent(select.Get(), [this] { SelectOnClick(); });
}

void HeroInfoItemUI::SetData(const UIArg& data) {
  if (Unit* shown = data.GetRecord<Unit>()) SetData(shown);
}

void HeroInfoItemUI::SetData(Unit* shown) {
  unit = shown;
  // The unit is already replaced here, so a null clears the row's target while the old head and
  // name stay on screen.
  if (!shown || !shown->info) return;
  UITools::SetIcon(icon.Get(), "Image/Others/Head/Head" + std::to_string(shown->info->hero.numHead));
  if (heroName.Get()) heroName->text = UITools::GetText(shown->info->hero.name);
}

void HeroInfoItemUI::SelectOnClick() {
  UIBase* menu = UIManager::Instance().GetUI(kBattleInfoMenuUIPath);
  // A menu that exists but is hidden counts as closed, so the tap is dropped.
  if (!menu || !menu->gameObject()->activeInHierarchy()) return;
  InfoViewUI* view = menu->AcquireComponent<InfoViewUI>("InfoViewUI");
  if (view && unit.Get()) view->SetNowHero(unit.Get());
}
