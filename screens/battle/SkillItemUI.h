// One row of the battle HUD's strategy list; its button starts the strategy's targeting.
#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/data/TableRecords.h"
#include "foundation/ui/UIBase.h"

class SkillItemUI : public UIBaseItem {
 public:
  static constexpr const char* kTemplatePath = "Prefab/UI/SkillItemUI";

  engine::Image* icon = nullptr;
  engine::Text* nameTxt = nullptr;
  engine::Text* typeTxt = nullptr;
  engine::Text* mpTxt = nullptr;
  engine::Button* use = nullptr;
  const MagicData* magicData = nullptr;

  void AutoGetComponents() override;
  void Events() override;
  void OnInit() override;
  void Refresh() override {}
  // Takes a MagicData record; anything else is ignored.
  void SetData(const UIArg& data) override;
  void SetData(const MagicData& magic);
  // The commanded unit casts the row's strategy; the HUD's lists and unit panel close only when
  // its targeting started.
  void CastMagic();
};
