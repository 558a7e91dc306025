// The dialogue box: one speaker's portrait, name and line, shown in pages of three lines; a tap
// anywhere turns the page, and the tap past the last page closes the box.
#pragma once
#include <deque>
#include <string>

#include "drama/DramaPanels.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/boxes/QueuedBoxUI.h"

class DialogUI : public QueuedBoxUI, public DialogBox {
 public:
  engine::Ref<engine::GameObject> back;
  engine::Ref<engine::Image> head;
  engine::Ref<engine::Text> info;
  engine::Ref<engine::Button> next;
  engine::Ref<engine::Text> nameTxt;
  engine::Ref<engine::Button> close;
  // The pages not yet shown.
  std::deque<std::string> infos;

  void OnInit() override {}
  void AutoGetComponents() override;
  void Events() override;
  void Refresh() override {}
  void OnRelease() override {}
  // [hero number (int), text (string), low (bool)].
  void OnDisplay(const UIArgs& obj) override;
  // The next page, or the close after the last one.
  void Next();

 private:
  void ShowSpeaker(int heroNum);
  void PlaceBox(bool low);
};
