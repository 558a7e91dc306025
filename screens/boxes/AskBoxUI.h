// The ask box: one text, OK and cancel; each button runs its action, when there is one, before
// the box closes.
#pragma once
#include <functional>

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/boxes/QueuedBoxUI.h"

class AskBoxUI : public QueuedBoxUI {
 public:
  engine::Ref<engine::Text> info;
  engine::Ref<engine::Button> define;
  engine::Ref<engine::Text> defineTxt;
  engine::Ref<engine::Button> cancel;
  engine::Ref<engine::Text> cancelTxt;
  std::function<void()> defineAction;
  std::function<void()> cancelAction;

  void AutoGetComponents() override;
  void OnInit() override;
  void Events() override;
  void Refresh() override {}
  void OnRelease() override {}
  // [text (string), OK action, cancel action]; an argument that is no callback gives no action.
  void OnDisplay(const UIArgs& obj) override;
  void DefineOnClick();
  void CancelOnClick();

 private:
  void RunThenClose(std::function<void()> action);
};
