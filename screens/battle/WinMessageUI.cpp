// The victory conditions pop-up.
#include "screens/battle/WinMessageUI.h"

#include "foundation/ui/UITools.h"

namespace {

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* shown = label.Get()) shown->text = text;
}

}  // namespace

void WinMessageUI::AutoGetComponents() {
  close = AcquireComponent<engine::Button>("Close_btn");
  title = AcquireComponent<engine::Text>("title_txt");
  winTitle = AcquireComponent<engine::Text>("win/winTitle_txt");
  win = AcquireComponent<engine::Text>("win_txt");
  loseTitle = AcquireComponent<engine::Text>("lose/loseTitle_txt");
  lose = AcquireComponent<engine::Text>("lose_txt");
  close2 = AcquireComponent<engine::Button>("Close2_btn");
}

void WinMessageUI::OnInit() {
  ButtonOnClickEvent(close.Get(), [this] { Close(); });
  ButtonOnClickEvent(close2.Get(), [this] { Close(); });
  SetLabel(title, UITools::GetText(15));
  SetLabel(winTitle, UITools::GetText(68));
  SetLabel(loseTitle, UITools::GetText(69));
}

void WinMessageUI::DisplayWithWinMsg(const std::string& winmsg, const std::string& losemsg) {
  SetLabel(win, winmsg);
  SetLabel(lose, losemsg);
}
