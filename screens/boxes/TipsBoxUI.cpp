// The tip box.
#include "screens/boxes/TipsBoxUI.h"

#include <string>

#include "foundation/ui/UITools.h"
#include "screens/boxes/BoxArgs.h"

namespace {
// Shows a text until OK is pressed. The press ends one opening through the queued Close, so a
// waiting tip then appears in the same box; only the text changes between openings, not the OK
// label.
constexpr int kOkText = 1;
}

void TipsBoxUI::AutoGetComponents() {
  info = AcquireComponent<engine::Text>("info_txt");
  define = AcquireComponent<engine::Button>("define_btn");
  defineTxt = AcquireComponent<engine::Text>("define_btn/defineTxt_txt");
}

void TipsBoxUI::OnInit() {
  if (engine::Text* label = defineTxt.Get()) label->text = UITools::GetText(kOkText);
}

void TipsBoxUI::Events() {
  ButtonOnClickEvent(define.Get(), [this] { Close(); });
}

void TipsBoxUI::OnDisplay(const UIArgs& obj) {
  if (engine::Text* text = info.Get()) text->text = BoxArgAt(obj, 0).Get<std::string>();
}
