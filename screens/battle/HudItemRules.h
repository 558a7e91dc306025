// The numbers the battle HUD's items show that need arithmetic, as plain functions over plain
// values: bar shares, state counts, bonus tones, the HP bar's placement and scale.
#pragma once
#include "engine/Math.h"
#include "foundation/data/CharState.h"

namespace HudItemRules {

// current ÷ maximum; 0 when the maximum is 0 or less (a bar never reads NaN).
float BarShare(int current, int maximum);
// The experience bar: current ÷ experience to the next level; full at the level cap when there is
// no next level to measure against.
float ExpShare(int current, int toNext, bool atLevelCap);

struct StateCounts {
  int raised = 0;
  int lowered = 0;
};
// Lowered: one for each bad state (chaos, poison, silent, stop) and each buff below 0; raised: one
// for each buff above 0. The buffs are all, attack, willpower, defend, erupt, morale and move.
StateCounts CountStates(const CharState& state);

enum class BonusTone { Plain, Raised, Lowered };
// A terrain bonus in percent: above 100 raised, below lowered.
BonusTone ToneOf(int bonusPercent);
// Green, white or red for the tone.
engine::Color ColourOf(BonusTone tone);

// How far a raised bar sits above the unit's origin, in canvas units.
constexpr float kRaisedBarHeight = 103;
// The bar group's scale at a camera size, so the bar keeps its size relative to the map; 1 for a
// size of 0 or less.
float BarGroupScale(float orthographicSize);

// The text number naming a computer behaviour (250 onward); -1 for a behaviour without one.
int AiTypeTextNumber(int aiType);

}  // namespace HudItemRules
