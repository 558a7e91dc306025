// The settings and difficulty views' small rules.
#include "screens/system/SettingsRules.h"

#include "engine/Settings.h"

// Keeps HP-bar types within kShowHpAtUnit to kShowHpHidden and turns types and difficulty levels
// into text and toggle numbers.
int ShowHpType(const engine::Settings& settings) {
  int stored = settings.GetInt("show_hp_type", kShowHpAtUnit);
  return stored >= kShowHpAtUnit && stored <= kShowHpHidden ? stored : kShowHpAtUnit;
}

int NextShowHpType(int showHpType) { return showHpType >= kShowHpHidden ? kShowHpAtUnit : showHpType + 1; }

int ShowHpCaptionText(int showHpType) { return 315 + showHpType; }

// Levels start at -1: level -1 gives toggle 0, level 0 toggle 1, and level -2 gives -1, no toggle.
int ToggleOfDifficulty(int difficultLevel) {
  int index = difficultLevel + 1;
  return index >= 0 && index < kDifficultyToggleCount ? index : -1;
}
