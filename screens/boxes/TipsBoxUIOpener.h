// The lower layers' way to the tip box: it opens "Prefab/UI/TipsBoxUI" as a pop-up with the text.
#pragma once
#include <string>

#include "foundation/shell/FeedbackService.h"

inline constexpr const char* kTipsBoxUIPath = "Prefab/UI/TipsBoxUI";

class TipsBoxUIOpener : public TipsBoxOpener {
 public:
  bool OpenTipsBox(const std::string& text) override;
};
