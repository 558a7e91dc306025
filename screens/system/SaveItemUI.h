// One slot of the save screen: what the slot holds, and a tap that saves the running game there.
#pragma once
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/ui/UIBase.h"

class SaveItemUI : public UIBaseItem {
 public:
  engine::Ref<engine::Button> save;
  engine::Ref<engine::Text> lv, eventName, placeName, type, time;
  engine::Ref<engine::Button> no;
  engine::Ref<engine::Text> noTxt;
  int index = 0;
  bool isR = false;

  void GetComponents() override;
  void Events() override;
  void Refresh() override {}
  // The slot number (an int argument).
  void SetData(const UIArg& data) override;
  // Refuses the autosave slots; otherwise saves the story stage while it is active, else the
  // battle, and closes the save screen.
  void SaveOnClick();
};
