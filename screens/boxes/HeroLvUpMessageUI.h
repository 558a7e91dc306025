// The timed message box: drama messages, heroes joining and leaving, items gained, and the
// battle's level-up, strategy-name and map messages. It closes itself after its close time of
// unscaled time, or when tapped.
#pragma once
#include "battle/MessageBoxType.h"
#include "drama/DramaPanels.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/boxes/QueuedBoxUI.h"

class HeroLvUpMessageUI : public QueuedBoxUI, public MessageBox {
 public:
  engine::Ref<engine::Button> close;
  engine::Ref<engine::GameObject> back;
  engine::Ref<engine::Text> info;
  engine::Ref<engine::GameObject> mapback;
  engine::Ref<engine::Text> mapinfo;
  engine::Ref<engine::GameObject> dramaback;
  engine::Ref<engine::Text> dramainfo;
  kMessageBoxType type = kMessageBoxTypeMagicName;
  float closeTime = 0;

  void AutoGetComponents() override;
  void OnInit() override {}
  void Events() override;
  void Refresh() override {}
  void OnRelease() override {}
  // [text (string), kind (kMessageBoxType), close time (seconds)].
  void OnDisplay(const UIArgs& obj) override;
  // Counts the close time down in unscaled time while shown.
  void Update() override;
};
