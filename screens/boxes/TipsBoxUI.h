// The tip box: one text and an OK button that closes it.
#pragma once
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/boxes/QueuedBoxUI.h"

class TipsBoxUI : public QueuedBoxUI {
 public:
  engine::Ref<engine::Text> info;
  engine::Ref<engine::Button> define;
  engine::Ref<engine::Text> defineTxt;

  void AutoGetComponents() override;
  void OnInit() override;
  void Events() override;
  void Refresh() override {}
  void OnRelease() override {}
  // [text (string)].
  void OnDisplay(const UIArgs& obj) override;
};
