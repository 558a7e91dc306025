// The story HUD: event and place names, the loyalty bar, and the story menu's buttons (load, save,
// preparation, sortie), which the stage and the drama show and hide.
#pragma once
#include "drama/DramaPanels.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/ui/UIBase.h"

class DramaLayerUI : public UIBase, public StoryHud {
 public:
  static constexpr const char* kPath = kDramaLayerUIPath;
  static constexpr float kLoyalBarSeconds = 0.5f;

  engine::Ref<engine::Text> eventName;
  engine::Ref<engine::Text> placeName;
  engine::Ref<engine::Slider> loyal;
  engine::Ref<engine::GameObject> ui;
  engine::Ref<engine::Button> load;
  engine::Ref<engine::Text> loadTxt;
  engine::Ref<engine::Button> save;
  engine::Ref<engine::Text> saveTxt;
  engine::Ref<engine::Button> ready;
  engine::Ref<engine::Text> readyTxt;
  engine::Ref<engine::Button> fight;
  engine::Ref<engine::Text> fightTxt;
  bool isSkipDrama = false;
  bool isInitLoyal = false;

  void AutoGetComponents() override;
  void OnInit() override;
  void Events() override;
  void Refresh() override;
  void OnRelease() override {}
  void OnBack() override;
  void OnHide() override;

  void DisplayUI() override;
  void HideUI() override;
  void DisplayLoyalBarDeltaAnimWith(int value) override;
  void SetLoyalValueBar(int value);

  void LoadOnClick();
  void SaveOnClick();
  void ReadyOnClick();
  void FightOnClick();
};
