// The title screen: new game after a difficulty choice, the load screen, the settings view and the
// switch between the two Chinese text tables.
#pragma once
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/ui/UIBase.h"

class BeginGameUI : public UIBase {
 public:
  static constexpr const char* kPath = "Prefab/UI/BeginGameUI";
  static constexpr const char* kVersionText = "ver.1.12";
  // DataCache::difficultLevel of each choice.
  static constexpr int kEasy = -1, kNormal = 0, kHard = 1, kVeryHard = 2;

  engine::Ref<engine::GameObject> game;
  engine::Ref<engine::Button> begin;
  engine::Ref<engine::Text> beginTxt;
  engine::Ref<engine::Button> load;
  engine::Ref<engine::Text> loadTxt;
  engine::Ref<engine::Button> set;
  engine::Ref<engine::Text> setTxt;
  engine::Ref<engine::GameObject> difficulty;
  engine::Ref<engine::Button> easy;
  engine::Ref<engine::Text> easyTxt;
  engine::Ref<engine::Button> normal;
  engine::Ref<engine::Text> normalTxt;
  engine::Ref<engine::Button> hard;
  engine::Ref<engine::Text> hardTxt;
  engine::Ref<engine::Button> veryHard;
  engine::Ref<engine::Text> veryHardTxt;
  engine::Ref<engine::Button> back;
  engine::Ref<engine::Toggle> zh;
  engine::Ref<engine::Toggle> zhtw;
  engine::Ref<engine::GameObject> setobj;
  engine::Ref<engine::Button> setClose;
  engine::Ref<engine::Text> ver;
  // The settings view; none while its class is not in the game.
  engine::Ref<UIViewBase> setViewUI;

  void AutoGetComponents() override;
  void OnInit() override;
  void Events() override;
  void OnDisplay(const UIArgs& obj) override;
  void Refresh() override;
  void OnRelease() override;

  void BeginOnClick();
  void LoadOnClick();
  void EasyOnClick() { Begin(kEasy); }
  void NormalOnClick() { Begin(kNormal); }
  void HardOnClick() { Begin(kHard); }
  void VeryHardOnClick() { Begin(kVeryHard); }
  void BackOnClick();
  void OpenSet();
  void CloseSet();
  void SelectZH(bool isOn);
  void SelectZHTW(bool isOn);
  // A new game at that difficulty. The scene switch releases this panel: nothing of it is touched
  // afterwards.
  void Begin(int difficultLevel);

 private:
  void Select(int language, bool isOn);
};
