// The conditions tab of the battle information menu: the place, the victory and defeat
// conditions, the difficulty and the turn count. It shows what its last Refresh wrote.
#pragma once
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "foundation/ui/UIBase.h"

class WinMessageViewUI : public UIViewBase {
 public:
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Text> winTitle;
  engine::Ref<engine::Text> win;
  engine::Ref<engine::Text> loseTitle;
  engine::Ref<engine::Text> lose;
  engine::Ref<engine::Text> difficulty;

  // The fixed labels.
  void Init() override;
  void AutoGetComponents() override;
  void Events() override {}
  // The place name, the battle's condition texts, the difficulty and the turn count.
  void Refresh() override;
  void Release() override {}
};
