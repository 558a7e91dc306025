// The ask box.
#include "screens/boxes/AskBoxUI.h"

#include <string>
#include <utility>

#include "foundation/ui/UITools.h"
#include "screens/boxes/BoxArgs.h"

namespace {

constexpr int kOkText = 1;
constexpr int kCancelText = 2;

std::function<void()> ActionOf(const UIArg& arg) {
  return arg.Is<UIArg::Callback>() ? arg.Get<UIArg::Callback>() : nullptr;
}

}  // namespace

void AskBoxUI::AutoGetComponents() {
  info = AcquireComponent<engine::Text>("info_txt");
  define = AcquireComponent<engine::Button>("define_btn");
  defineTxt = AcquireComponent<engine::Text>("define_btn/defineTxt_txt");
  cancel = AcquireComponent<engine::Button>("cancel_btn");
  cancelTxt = AcquireComponent<engine::Text>("cancel_btn/cancelTxt_txt");
}

void AskBoxUI::OnInit() {
  if (engine::Text* label = defineTxt.Get()) label->text = UITools::GetText(kOkText);
  if (engine::Text* label = cancelTxt.Get()) label->text = UITools::GetText(kCancelText);
}

void AskBoxUI::Events() {
  ButtonOnClickEvent(define.Get(), [this] { DefineOnClick(); });
  ButtonOnClickEvent(cancel.Get(), [this] { CancelOnClick(); });
}

void AskBoxUI::OnDisplay(const UIArgs& obj) {
  if (engine::Text* text = info.Get()) text->text = BoxArgAt(obj, 0).Get<std::string>();
  defineAction = ActionOf(BoxArgAt(obj, 1));
  cancelAction = ActionOf(BoxArgAt(obj, 2));
}

void AskBoxUI::DefineOnClick() { RunThenClose(defineAction); }

void AskBoxUI::CancelOnClick() { RunThenClose(cancelAction); }

void AskBoxUI::RunThenClose(std::function<void()> action) {
  // The action may open another question or end the scene, this box with it.
  engine::Ref<AskBoxUI> self(this);
  if (action) action();
  if (self) Close();
}
