// A row of the battle HUD's strategy list.
#include "screens/battle/SkillItemUI.h"

#include <string>

#include "battle/BattleHud.h"
#include "battle/GameLayer.h"
#include "battle/Unit.h"
#include "foundation/data/DataCache.h"
#include "foundation/ui/UITools.h"

void SkillItemUI::AutoGetComponents() {
  icon = AcquireComponent<engine::Image>("icon_image");
  nameTxt = AcquireComponent<engine::Text>("nameTxt_txt");
  typeTxt = AcquireComponent<engine::Text>("typeTxt_txt");
  mpTxt = AcquireComponent<engine::Text>("mpTxt_txt");
  use = AcquireComponent<engine::Button>("use_btn");
}

void SkillItemUI::Events() {
  ButtonOnClickEvent(use, [this] { CastMagic(); });
}

// The pool makes rows at no size of their own; a row is as large as its button, so a row or
// column of rows lays out without help.
void SkillItemUI::OnInit() {
  if (use) transform().rect.sizeDelta = use->transform().rect.sizeDelta;
}

void SkillItemUI::SetData(const UIArg& data) {
  if (const MagicData* magic = data.GetRecord<MagicData>()) SetData(*magic);
}

void SkillItemUI::SetData(const MagicData& magic) {
  magicData = &magic;
  if (icon) UITools::SetIcon(icon, "Image/Others/Magic/Magic" + std::to_string(magic.numIcon));
  if (nameTxt) nameTxt->text = UITools::GetText(magic.name);
  if (mpTxt) mpTxt->text = UITools::GetText(159, {std::to_string(magic.consume)});
  if (typeTxt) {
    const auto& effects = DataCache::GetInstance().constantMagicEffectCode;
    auto found = effects.find(magic.numEffect);
    typeTxt->text = found == effects.end() ? std::string() : UITools::GetText(found->second);
  }
}

void SkillItemUI::CastMagic() {
  GameLayer* map = Unit::gameLayer();
  Unit* acting = map ? map->unitATK.Get() : nullptr;
  if (!acting || !magicData) return;
  // A refusal has already told the player why; the list stays for another choice.
  if (!acting->DoSubActionMagicWith(*magicData)) return;
  BattleHud& hud = BattleHud::Current();
  hud.HideSubMenu();
  hud.HideInfoMenu();
}
