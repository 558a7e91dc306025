// The victory conditions pop-up: the battle's victory and defeat conditions, opened by the
// condition step of a battle script, which waits until the player closes it.
#pragma once
#include <string>

#include "drama/DramaPanelInterfaces.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/ui/UIBase.h"

class WinMessageUI : public UIBase, public BattleConditionsPanel {
 public:
  engine::Ref<engine::Button> close;
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Text> winTitle;
  engine::Ref<engine::Text> win;
  engine::Ref<engine::Text> loseTitle;
  engine::Ref<engine::Text> lose;
  engine::Ref<engine::Button> close2;

  void AutoGetComponents() override;
  // Both close buttons and the fixed labels.
  void OnInit() override;
  void Events() override {}
  void Refresh() override {}
  void OnRelease() override {}

  // The texts as they are.
  void DisplayWithWinMsg(const std::string& winmsg, const std::string& losemsg) override;
};
