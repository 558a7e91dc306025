// The unit view's strategies tab.
#include "screens/battle/SkillViewUI.h"

#include <string>

#include "screens/battle/InfoSkillItemUI.h"

void SkillViewUI::AutoGetComponents() {
  skillSr = AcquireComponent<engine::ScrollRect>("skillSr_sr");
  skill = AcquireGameObject("skillSr_sr/Viewport/skill_obj");
  typeRoot = AcquireGameObject("typeRoot_obj");
  for (size_t i = 0; i < types.size(); ++i) {
    const std::string toggle = "typeRoot_obj/type" + std::to_string(i + 1) + "_tog";
    types[i] = AcquireComponent<engine::Toggle>(toggle);
    typeTxts[i] = AcquireComponent<engine::Text>(toggle + "/type" + std::to_string(i + 1) + "Txt_txt");
  }
}

void SkillViewUI::Init() {
  if (poolMade_) return;
  poolMade_ = true;
  itemPool.Init(kInfoSkillItemUIPath, skill.Get(), kPooledRows);
}

void SkillViewUI::OnDisplay(const UIArgs&) {
  if (engine::ScrollRect* list = skillSr.Get()) list->SetVerticalNormalizedPosition(1);
}
