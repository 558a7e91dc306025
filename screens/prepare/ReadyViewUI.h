// The hero view, the first tab of the preparation menu: the generals in a list and the sheet of
// the one chosen, with its equipment slots, pages and fruit button.
#pragma once
#include "foundation/ui/UIBase.h"

class ReadyViewUI : public UIViewBase {
 public:
  void Events() override {}
  void Refresh() override {}
};
