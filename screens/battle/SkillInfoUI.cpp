// The strategy detail card.
#include "screens/battle/SkillInfoUI.h"

#include <string>

#include "engine/Log.h"
#include "foundation/data/DataCache.h"
#include "foundation/ui/UITools.h"
#include "screens/battle/InfoRules.h"

namespace {

// Shows one strategy's details on a card that its close button dismisses. OnInit writes the fixed
// captions, and OnDisplay fills in the rest from the MagicData record passed as first argument.
// AutoGetComponents must come before both, since they write through the references it finds.
void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* shown = label.Get()) shown->text = text;
}

}  // namespace

void SkillInfoUI::AutoGetComponents() {
  close = AcquireComponent<engine::Button>("close_btn");
  title = AcquireComponent<engine::Text>("back/title_txt");
  icon = AcquireComponent<engine::Image>("back/icon_img");
  mp = AcquireComponent<engine::Text>("back/mp_txt");
  effe = AcquireComponent<engine::Text>("back/effe_txt");
  shifang = AcquireComponent<engine::Text>("back/shifang_txt");
  shifangImg = AcquireComponent<engine::Image>("back/shifangImg_img");
  zuoyong = AcquireComponent<engine::Text>("back/zuoyong_txt");
  zuoyongImg = AcquireComponent<engine::Image>("back/zuoyongImg_img");
  des = AcquireComponent<engine::Text>("back/des_txt");
}

void SkillInfoUI::Events() {
  ButtonOnClickEvent(close.Get(), [this] { Close(); });
}

void SkillInfoUI::OnInit() {
  SetLabel(title, UITools::GetText(220));
  SetLabel(shifang, UITools::GetText(161));
  SetLabel(zuoyong, UITools::GetText(162));
}

void SkillInfoUI::OnDisplay(const UIArgs& obj) {
  // An empty argument list gives null, just like an argument that holds no MagicData.
  const MagicData* magic = obj.size() > 0 ? obj[0].GetRecord<MagicData>() : nullptr;
  if (!magic) {
    engine::Log::Warning("SkillInfoUI: opened without a strategy");
    // Returns before any label is written, so the card keeps whatever it showed before.
    return;
  }
  UITools::SetIcon(icon.Get(), MagicIconPath(*magic));
  // The mp label holds both the name and the cost, separated by two spaces.
  SetLabel(mp, UITools::GetText(magic->name) + "  " + MagicCostText(*magic));
  SetLabel(effe, UITools::GetText(160, {MagicEffectName(DataCache::GetInstance().constantMagicEffectCode, *magic)}));
  // The range number picks the picture by file name: numRangeAttack 2 loads HitArea2, and
  // numRangeEffect 2 loads EffArea2. A new range value therefore needs a picture of that number.
  UITools::SetIcon(shifangImg.Get(), "Image/Others/HitEffArea/HitArea" + std::to_string(magic->numRangeAttack));
  UITools::SetIcon(zuoyongImg.Get(), "Image/Others/HitEffArea/EffArea" + std::to_string(magic->numRangeEffect));
  SetLabel(des, UITools::GetText(magic->dspt));
}
