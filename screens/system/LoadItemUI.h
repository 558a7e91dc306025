// One slot of the load screen: what the slot holds, and a tap that loads it and rebuilds its scene.
#pragma once
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/ui/UIBase.h"

class LoadItemUI : public UIBaseItem {
 public:
  static constexpr int kLoadFailedText = 320;

  engine::Ref<engine::Button> load;
  engine::Ref<engine::Text> lv, eventName, placeName, type, time;
  engine::Ref<engine::GameObject> no;
  engine::Ref<engine::Text> noTxt;
  int index = 0;
  bool isR = false;

  void GetComponents() override;
  void Events() override;
  void Refresh() override {}
  // The slot number (an int argument).
  void SetData(const UIArg& data) override;
  // Restores the game from the slot, then clears the scene (this row goes with it) and opens the
  // loading screen; a save that cannot be restored leaves the game as it is, with a message.
  void LoadOnClick();
};
