// The difficulty view.
#include "screens/system/DifficultyViewUI.h"

#include "foundation/data/DataCache.h"
#include "foundation/ui/UITools.h"

namespace {

// Connects four toggles to the difficulty level held in DataCache, which is the only place the
// choice is stored. On display the level is turned into a toggle index and that toggle is marked;
// on a tap the matching handler passes its fixed level through ChooseDifficulty back to DataCache.
// Labels are filled once by Init, and missing widgets are skipped there.
void SetLabel(const engine::Ref<engine::Text>& label, int textKey) {
  if (engine::Text* shown = label.Get()) shown->text = UITools::GetText(textKey);
}

}  // namespace

void DifficultyViewUI::AutoGetComponents() {
  difficultyTitle = AcquireComponent<engine::Text>("difficultyTitle_txt");
  easy = AcquireComponent<engine::Toggle>("easy_Toggle");
  easyTxt = AcquireComponent<engine::Text>("easy_Toggle/easyTxt_txt");
  normal = AcquireComponent<engine::Toggle>("normal_Toggle");
  normalTxt = AcquireComponent<engine::Text>("normal_Toggle/normalTxt_txt");
  hard = AcquireComponent<engine::Toggle>("hard_toggle");
  hardTxt = AcquireComponent<engine::Text>("hard_toggle/hardTxt_txt");
  veryHard = AcquireComponent<engine::Toggle>("veryHard_toggle");
  veryHardTxt = AcquireComponent<engine::Text>("veryHard_toggle/veryHardTxt_txt");
}

void DifficultyViewUI::Init() {
  SetLabel(difficultyTitle, 227);
  SetLabel(easyTxt, 171);
  SetLabel(normalTxt, 198);
  SetLabel(hardTxt, 199);
  SetLabel(veryHardTxt, 200);
}

void DifficultyViewUI::Events() {
  ToggleOnValueChangedEvent(easy.Get(), [this](bool isOn) { EasyOnValueChanged(isOn); });
  ToggleOnValueChangedEvent(normal.Get(), [this](bool isOn) { NormalOnValueChanged(isOn); });
  ToggleOnValueChangedEvent(hard.Get(), [this](bool isOn) { HardOnValueChanged(isOn); });
  ToggleOnValueChangedEvent(veryHard.Get(), [this](bool isOn) { VeryHardOnValueChanged(isOn); });
}

void DifficultyViewUI::OnDisplay(const UIArgs&) {
  // A negative index means the stored level has no toggle here, so the marks stay as they were.
  int index = ToggleOfDifficulty(DataCache::GetInstance().difficultLevel);
  if (index < 0) return;
  // Notifying would run the toggle's handler and write the level back merely because the view was
  // shown.
  if (engine::Toggle* toggle = Toggles()[index]) toggle->SetIsOnWithoutNotify(true);
}

void DifficultyViewUI::ChooseDifficulty(bool isOn, int difficultLevel) {
  if (isOn) DataCache::GetInstance().SetDifficultLevel(difficultLevel);
}

std::array<engine::Toggle*, kDifficultyToggleCount> DifficultyViewUI::Toggles() const {
  // The order is the index order ToggleOfDifficulty must answer in: 0 is easy, 3 is very hard.
  return {easy.Get(), normal.Get(), hard.Get(), veryHard.Get()};
}
