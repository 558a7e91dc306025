// The defeat screen.
#include "screens/story/BattleLoseUI.h"

#include "foundation/kit/AudioEngine.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/UITools.h"
#include "screens/story/BeginGameUI.h"

void BattleLoseUI::AutoGetComponents() {
  close = AcquireComponent<engine::Button>("close_btn");
  info = AcquireComponent<engine::Text>("info_txt");
}

void BattleLoseUI::OnInit() {
  if (engine::Text* text = info.Get()) text->text = UITools::GetText(211);
}

void BattleLoseUI::Events() {
  ButtonOnClickEvent(close.Get(), [this] { Close1(); });
}

// The battle music goes on until the title plays its own.
void BattleLoseUI::OnDisplay(const UIArgs&) { AudioEngine::GetInstance().PlayEffect("Se40", nullptr, 1); }

void BattleLoseUI::Close1() {
  UIManager& manager = UIManager::Instance();
  // This panel is released here; no panel of the lost battle survives into the title.
  manager.Release();
  manager.OpenUI(BeginGameUI::kPath);
}
