// A row of the unit view's strategy list.
#include "screens/battle/InfoSkillItemUI.h"

#include "foundation/ui/UIManager.h"
#include "foundation/ui/UITools.h"
#include "screens/battle/InfoRules.h"
#include "screens/battle/SkillInfoUI.h"

void InfoSkillItemUI::AutoGetComponents() {
  icon = AcquireComponent<engine::Image>("icon_img");
  skillName = AcquireComponent<engine::Text>("skillName_txt");
  mp = AcquireComponent<engine::Text>("mp_txt");
  show = AcquireComponent<engine::Button>("show_btn");
}

void InfoSkillItemUI::Events() {
  ButtonOnClickEvent(show.Get(), [this] { ShowOnClick(); });
}

void InfoSkillItemUI::SetData(const UIArg& data) {
  if (const MagicData* magic = data.GetRecord<MagicData>()) SetData(*magic);
}

void InfoSkillItemUI::SetData(const MagicData& magic) {
  // Keeps the address of the record, not a copy, so the record must outlive the row: ShowOnClick
  // hands the same pointer to the detail card.
  magicData = &magic;
  UITools::SetIcon(icon.Get(), MagicIconPath(magic));
  if (skillName.Get()) skillName->text = UITools::GetText(magic.name);
  if (mp.Get()) mp->text = MagicCostText(magic);
}

void InfoSkillItemUI::ShowOnClick() {
  // A tap before the first SetData finds no record and opens nothing.
  if (!magicData) return;
  UIManager::Instance().OpenPopUI(kSkillInfoUIPath, {UIArg(magicData)});
}
