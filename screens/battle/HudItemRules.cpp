// The battle HUD items' rules.
#include "screens/battle/HudItemRules.h"

namespace HudItemRules {

namespace {
constexpr float kBarReferenceSize = 160;
constexpr int kAiTypeFirstText = 250;
constexpr int kAiTypeCount = 7;
}  // namespace

float BarShare(int current, int maximum) {
  if (maximum <= 0) return 0;
  // Both sides become float before the division; in whole numbers 30 / 40 would give 0 instead of
  // 0.75. The share isn't clamped, so a current value above the maximum gives more than 1.
  return static_cast<float>(current) / static_cast<float>(maximum);
}

float ExpShare(int current, int toNext, bool atLevelCap) {
  if (toNext <= 0) return atLevelCap ? 1.f : 0.f;
  return BarShare(current, toNext);
}

StateCounts CountStates(const CharState& state) {
  StateCounts counts;
  for (int bad : {state.chaos, state.poison, state.silent, state.stop})
    if (bad > 0) ++counts.lowered;
  // Each buff counts once whatever its size, and buffAll is one entry, not one per stat. With
  // poison 2, buffAll 1 and buffMove -1 the result is 1 raised and 2 lowered.
  for (int buff : {state.buffAll, state.buffAttack, state.buffWillpower, state.buffDefend, state.buffErupt,
                   state.buffMorale, state.buffMove}) {
    if (buff < 0) ++counts.lowered;
    if (buff > 0) ++counts.raised;
  }
  return counts;
}

BonusTone ToneOf(int bonusPercent) {
  if (bonusPercent > 100) return BonusTone::Raised;
  if (bonusPercent < 100) return BonusTone::Lowered;
  return BonusTone::Plain;
}

engine::Color ColourOf(BonusTone tone) {
  switch (tone) {
    case BonusTone::Raised: return {0, 1, 0, 1};
    case BonusTone::Lowered: return {1, 0, 0, 1};
    case BonusTone::Plain: break;
  }
  return {1, 1, 1, 1};
}

float BarGroupScale(float orthographicSize) {
  // A smaller camera size gives a larger scale: size 80 gives 2, size 320 gives 0.5.
  return orthographicSize > 0 ? kBarReferenceSize / orthographicSize : 1.f;
}

// Behaviours 0 to 6 map to texts 250 to 256.
int AiTypeTextNumber(int aiType) { return aiType >= 0 && aiType < kAiTypeCount ? kAiTypeFirstText + aiType : -1; }

}  // namespace HudItemRules
