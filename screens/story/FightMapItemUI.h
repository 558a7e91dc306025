// One numbered marker on the sortie screen's deployment map.
#pragma once
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "foundation/ui/UIBase.h"

class FightMapItemUI : public UIBaseItem {
 public:
  engine::Ref<engine::Text> num;

  void AutoGetComponents() override;
  void Events() override {}
  void SetData(const UIArg&) override {}
  void Refresh() override {}
};
