// The unit view's abilities tab: the six current stats.
#pragma once
#include "foundation/ui/UIBase.h"
#include "screens/battle/InfoStatTexts.h"

class AbilityViewUI : public UIViewBase {
 public:
  InfoStatTexts stats;

  void AutoGetComponents() override;
  void Init() override { stats.SetLabels(); }
  void Events() override {}
  void Refresh() override {}
  void Show(const InfoComponent& info) const { stats.ShowCurrent(info); }
};
