// A general's row in the hero view.
#include "screens/prepare/ReadyHeroInfoItemUI.h"

#include <string>

#include "foundation/ui/UIManager.h"
#include "foundation/ui/UITools.h"
#include "screens/prepare/FightReadyUI.h"
#include "screens/prepare/ReadyViewUI.h"

// Shows one general as a tappable row and hands a tap to the hero view. SetData keeps the shared
// record in unit; SelectOnClick passes that record to SetNowHero, whose refresh then lights the
// row's selectMask by comparing records.
void ReadyHeroInfoItemUI::AutoGetComponents() {
  selectMask = AcquireGameObject("selectMask_obj");
  icon = AcquireComponent<engine::Image>("icon_img");
  heroName = AcquireComponent<engine::Text>("heroName_txt");
  select = AcquireComponent<engine::Button>("select_btn");
}

void ReadyHeroInfoItemUI::Events() {
  ButtonOnClickEvent(select.Get(), [this] { SelectOnClick(); });
}

void ReadyHeroInfoItemUI::SetData(const UIArg& data) {
  const auto* record = data.GetRecord<std::shared_ptr<InfoComponent>>();
  unit = record ? *record : nullptr;
  if (!unit) return;
  UITools::SetIcon(icon.Get(), "Image/Others/Head/Head" + std::to_string(unit->hero.numHead));
  if (heroName.Get()) heroName->text = UITools::GetText(unit->hero.name);
}

void ReadyHeroInfoItemUI::SelectOnClick() {
  auto* menu = dynamic_cast<FightReadyUI*>(UIManager::Instance().GetUI(kFightReadyUIPath));
  // Finding the menu is not enough: while it is hidden, a tap must not change its general.
  if (!menu || !menu->gameObject()->activeInHierarchy()) return;
  if (ReadyViewUI* view = menu->readyViewUI.Get(); view && unit) view->SetNowHero(unit);
}
