// The settings and difficulty views' small rules: how a stored HP-bar position reads, which one
// the HP button steps to, its caption, and which difficulty toggle stands for which level.
#pragma once

namespace engine {
class Settings;
}

// HP-bar positions as stored in "show_hp_type": at the unit, raised, hidden.
inline constexpr int kShowHpAtUnit = 0;
inline constexpr int kShowHpRaised = 1;
inline constexpr int kShowHpHidden = 2;

// The stored position (0 when absent). Stored settings are outside input: a value outside 0..2
// reads as 0, so the caption and the HP bars always agree on a real position.
int ShowHpType(const engine::Settings& settings);
// The HP button's step: 0 → 1 → 2 → 0.
int NextShowHpType(int showHpType);
// The caption text of a position: 315 at the unit, 316 raised, 317 hidden.
int ShowHpCaptionText(int showHpType);

// The difficulty view's toggles in order: easy, normal, hard, very hard.
inline constexpr int kDifficultyToggleCount = 4;
// The toggle of a level (-1 easy … 2 very hard), or -1 for a level no toggle stands for.
int ToggleOfDifficulty(int difficultLevel);
