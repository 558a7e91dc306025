// The difficulty view of the preparation menu: four exclusive toggles (easy, normal, hard, very
// hard) that change the campaign's difficulty at once. Showing it marks the current level without
// changing anything.
#pragma once
#include <array>

#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/ui/UIBase.h"
#include "screens/system/SettingsRules.h"

class DifficultyViewUI : public UIViewBase {
 public:
  engine::Ref<engine::Text> difficultyTitle;
  engine::Ref<engine::Toggle> easy;
  engine::Ref<engine::Text> easyTxt;
  engine::Ref<engine::Toggle> normal;
  engine::Ref<engine::Text> normalTxt;
  engine::Ref<engine::Toggle> hard;
  engine::Ref<engine::Text> hardTxt;
  engine::Ref<engine::Toggle> veryHard;
  engine::Ref<engine::Text> veryHardTxt;

  void AutoGetComponents() override;
  // The labels.
  void Init() override;
  void Events() override;
  // Switches the current level's toggle on without running its handler.
  void OnDisplay(const UIArgs& obj) override;
  void Refresh() override {}

  void EasyOnValueChanged(bool isOn) { ChooseDifficulty(isOn, -1); }
  void NormalOnValueChanged(bool isOn) { ChooseDifficulty(isOn, 0); }
  void HardOnValueChanged(bool isOn) { ChooseDifficulty(isOn, 1); }
  void VeryHardOnValueChanged(bool isOn) { ChooseDifficulty(isOn, 2); }

 private:
  // A toggle switched off does nothing: the group switches the chosen one on.
  static void ChooseDifficulty(bool isOn, int difficultLevel);
  std::array<engine::Toggle*, kDifficultyToggleCount> Toggles() const;
};
