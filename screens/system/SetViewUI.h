// The settings view, a tab of the title screen and of the battle and preparation menus: music and
// sound switches, the HP-bar position, camera easing, the fixed dialogue position, terrain
// numbers, game speed, and the way to the feedback screen. Every change is stored and applied at
// once; showing the view only reads the stored settings.
#pragma once
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/ui/UIBase.h"

class SetViewUI : public UIViewBase {
 public:
  engine::Ref<engine::Text> setTitle;
  engine::Ref<engine::Toggle> music;
  engine::Ref<engine::Text> musicTxt;
  engine::Ref<engine::Toggle> sfx;
  engine::Ref<engine::Text> sfxTxt;
  engine::Ref<engine::Button> hp;
  engine::Ref<engine::Text> hpTxt;
  engine::Ref<engine::Text> hpDirTxt;
  engine::Ref<engine::Toggle> cam;
  engine::Ref<engine::Text> camTxt;
  engine::Ref<engine::Toggle> dialog;
  engine::Ref<engine::Text> dialogTxt;
  engine::Ref<engine::Toggle> tileNum;
  engine::Ref<engine::Text> tileNumTxt;
  engine::Ref<engine::Toggle> speed;
  engine::Ref<engine::Text> speedTxt;
  engine::Ref<engine::Button> feedback;
  engine::Ref<engine::Text> feedbackTxt;

  void AutoGetComponents() override;
  // The labels.
  void Init() override;
  void Events() override;
  // Sets the widgets from the stored settings without running any handler.
  void OnDisplay(const UIArgs& obj) override;
  void Refresh() override {}

  void MusicOnValueChanged(bool isOn);
  void SfxOnValueChanged(bool isOn);
  void SetHp();
  void CamOnValueChanged(bool isOn);
  void DialogOnValueChanged(bool isOn);
  void TileNumOnValueChanged(bool isOn);
  void SpeedOnValueChanged(bool isOn);
  void Feedback();

 private:
  void ShowHpCaption(int showHpType);
};
