// The outcome of one battle action for one unit: the changes the action queue applies once the
// strike or strategy has played.
#pragma once
#include <vector>

#include "foundation/data/RecordCodes.h"

class Unit;
struct MagicData;

struct UnitAction {
  Unit* unit = nullptr;                      // the unit the record is about; the rules never read it
  const MagicData* magic = nullptr;          // the strategy, on the caster's record of one
  int mpDelta = 0;                           // negative = loss
  int hpDelta = 0;                           // negative = damage
  int damage = 0;                            // a common attack's raw damage; the second strike starts from it
  std::vector<CharStateChange> stateChange;  // applied in order
  int armorExpDelta = 0;
  bool isBlock = false;  // the attack was blocked or the strategy missed
  int expDelta = 0;
  int weaponExpDelta = 0;
  int subMagicNum = -1;  // the strategy a random-strategy cast drew, -1 when none
  bool isCrit = false;   // the attacker's record of a critical common attack
  bool isParry = false;  // the attacker's record when a second strike follows
};
