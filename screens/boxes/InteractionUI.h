// The choice box: a title and two or three answers. The choice instruction binds the answer
// buttons itself each time it opens the box, so the box binds nothing.
#pragma once
#include "drama/DramaPanels.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/ui/UIBase.h"

class InteractionUI : public UIBase, public ChoiceBox {
 public:
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Button> select1, select2, select3;
  engine::Ref<engine::Text> select1Txt, select2Txt, select3Txt;

  void OnInit() override;
  void AutoGetComponents() override;
  void Events() override {}
  void Refresh() override {}
  void OnRelease() override {}
  // [answer 1, answer 2, answer 3] (strings); a third answer that is absent, "" or "-1" hides
  // the third button.
  void OnDisplay(const UIArgs& obj) override;
};
