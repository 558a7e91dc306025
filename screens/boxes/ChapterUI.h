// The chapter card: the chapter's number and name, until its close button is pressed.
#pragma once
#include "drama/DramaPanels.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/boxes/QueuedBoxUI.h"

class ChapterUI : public QueuedBoxUI, public ChapterCard {
 public:
  engine::Ref<engine::Button> close;
  engine::Ref<engine::Text> num;
  engine::Ref<engine::Text> info;

  void OnInit() override {}
  void AutoGetComponents() override;
  void Events() override;
  void Refresh() override {}
  void OnRelease() override {}
  // [chapter number (int), chapter name (string)].
  void OnDisplay(const UIArgs& obj) override;
  void Close() override;
};
