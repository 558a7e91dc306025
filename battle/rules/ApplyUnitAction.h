// Applies one battle record to a general's roster record when its display step plays: HP and MP,
// states, experience and the weak flag.
#pragma once

#include "battle/rules/UnitAction.h"

class InfoComponent;

// What applying a record did, for the caller's display and removal of the fallen.
struct AppliedAction {
  int hpChange = 0;  // after clamping to [0, maximum]
  int mpChange = 0;
  bool fell = false;  // alive before, 0 HP after
};

// In order: HP and MP change, clamped to [0, maximum] (HP without the bar's animation; the caller
// redraws the bar); each state change of the record in list order; experience (at maxLevel or above
// the record's experience is cleared first); weapon and armour experience when the general carries
// them; isWeak when HP / maximum HP is at most 0.2 (a maximum of 0 or less counts as ratio 0).
AppliedAction ApplyUnitAction(const UnitAction& record, InfoComponent& info, int maxLevel);
