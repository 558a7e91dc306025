// The chapter card.
#include "screens/boxes/ChapterUI.h"

#include <string>

#include "engine/Log.h"
#include "foundation/ui/UITools.h"
#include "screens/boxes/BoxArgs.h"
#include "screens/boxes/BoxRules.h"

// Shows a chapter's number and name until the button ends the opening. AutoGetComponents has to
// run first, since the other methods use the parts it finds.
void ChapterUI::AutoGetComponents() {
  close = AcquireComponent<engine::Button>("close_btn");
  num = AcquireComponent<engine::Text>("num_txt");
  info = AcquireComponent<engine::Text>("info_txt");
}

void ChapterUI::Events() {
  ButtonOnClickEvent(close.Get(), [this] { Close(); });
}

void ChapterUI::OnDisplay(const UIArgs& obj) {
  if (engine::Text* number = num.Get()) number->text = UITools::GetText(ChapterTextNumber(BoxArgAt(obj, 0).Get<int>()));
  if (engine::Text* name = info.Get()) name->text = BoxArgAt(obj, 1).Get<std::string>();
}

void ChapterUI::Close() {
  // This may run a close action that destroys the card, so nothing after it touches a member.
  QueuedBoxUI::Close();
  engine::Log::Info("close");
}
