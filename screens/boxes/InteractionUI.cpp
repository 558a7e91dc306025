// The choice box.
#include "screens/boxes/InteractionUI.h"

#include <string>

#include "foundation/ui/UITools.h"
#include "screens/boxes/BoxArgs.h"

namespace {

// Labels the answers of a choice and decides whether the third one is offered. The title is set in
// OnInit, the answers at each OnDisplay, and SetLabel skips a label that was not found.
constexpr int kChooseTitleText = 148;

void SetLabel(engine::Text* label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace

void InteractionUI::AutoGetComponents() {
  title = AcquireComponent<engine::Text>("title_txt");
  select1 = AcquireComponent<engine::Button>("select/select1_btn");
  select2 = AcquireComponent<engine::Button>("select/select2_btn");
  select3 = AcquireComponent<engine::Button>("select/select3_btn");
  select1Txt = AcquireComponent<engine::Text>("select/select1_btn/select1Txt_txt");
  select2Txt = AcquireComponent<engine::Text>("select/select2_btn/select2Txt_txt");
  select3Txt = AcquireComponent<engine::Text>("select/select3_btn/select3Txt_txt");
}

void InteractionUI::OnInit() { SetLabel(title.Get(), UITools::GetText(kChooseTitleText)); }

void InteractionUI::OnDisplay(const UIArgs& obj) {
  SetLabel(select1Txt.Get(), BoxArgAt(obj, 0).Get<std::string>());
  SetLabel(select2Txt.Get(), BoxArgAt(obj, 1).Get<std::string>());
  const UIArg& third = BoxArgAt(obj, 2);
  // The type test comes first, so the string reads after it run only on a string.
  bool hasThird = third.Is<std::string>() && !third.Get<std::string>().empty() && third.Get<std::string>() != "-1";
  if (hasThird) SetLabel(select3Txt.Get(), third.Get<std::string>());
  // Set both ways at each opening, so a button hidden for a two-answer choice returns for a
  // three-answer one.
  if (engine::Button* button = select3.Get()) button->gameObject()->SetActive(hasThird);
}
