// One row of the unit view's strategy list; its button opens the strategy's detail card.
#pragma once
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/data/TableRecords.h"
#include "foundation/ui/UIBase.h"

inline constexpr const char* kInfoSkillItemUIPath = "Prefab/UI/InfoSkillItemUI";

class InfoSkillItemUI : public UIBaseItem {
 public:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> skillName;
  engine::Ref<engine::Text> mp;
  engine::Ref<engine::Button> show;
  const MagicData* magicData = nullptr;

  void AutoGetComponents() override;
  void Events() override;
  void Refresh() override {}
  // Takes a MagicData record; anything else is ignored.
  void SetData(const UIArg& data) override;
  void SetData(const MagicData& magic);
  void ShowOnClick();
};
