// What a consumable does to a unit, worked out before it is shown; the battle applies it when the
// item's display step plays.
#pragma once

struct EffectAction {
  int hpDelta = 0;
  int mpDelta = 0;
  int expDelta = 0;
  bool isCureState = false;
  bool isTeamLvUp = false;
  bool isLevelUp = false;
};
