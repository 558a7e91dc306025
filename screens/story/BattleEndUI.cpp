// The game-over screen.
#include "screens/story/BattleEndUI.h"

#include "foundation/kit/AudioEngine.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/UITools.h"
#include "screens/story/BeginGameUI.h"

void BattleEndUI::AutoGetComponents() {
  close = AcquireComponent<engine::Button>("close_btn");
  info = AcquireComponent<engine::Text>("info_txt");
}

void BattleEndUI::OnInit() {
  if (engine::Text* text = info.Get()) text->text = UITools::GetText(224);
}

void BattleEndUI::Events() {
  ButtonOnClickEvent(close.Get(), [this] { CloseOnClick(); });
}

void BattleEndUI::OnDisplay(const UIArgs&) { AudioEngine::GetInstance().PlayMusic("AudioTrack-21"); }

void BattleEndUI::CloseOnClick() {
  UIManager& manager = UIManager::Instance();
  // This panel is released here; no panel of the finished game survives into the title.
  manager.Release();
  manager.OpenUI(BeginGameUI::kPath);
}
