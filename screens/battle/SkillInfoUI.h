// The strategy detail card: icon, name and cost, effect, cast range and effect area pictures,
// description.
#pragma once
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/data/TableRecords.h"
#include "foundation/ui/UIBase.h"

inline constexpr const char* kSkillInfoUIPath = "Prefab/UI/SkillInfoUI";

class SkillInfoUI : public UIBase {
 public:
  engine::Ref<engine::Button> close;
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> mp;
  engine::Ref<engine::Text> effe;
  engine::Ref<engine::Text> shifang;
  engine::Ref<engine::Image> shifangImg;
  engine::Ref<engine::Text> zuoyong;
  engine::Ref<engine::Image> zuoyongImg;
  engine::Ref<engine::Text> des;

  void AutoGetComponents() override;
  void Events() override;
  void OnInit() override;
  // [MagicData].
  void OnDisplay(const UIArgs& obj) override;
  void Refresh() override {}
  void OnRelease() override {}
};
