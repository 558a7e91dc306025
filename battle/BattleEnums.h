// The battle's small enumerations shared by the map, the units and their parts.
#pragma once
#include "battle/rules/BattleUnits.h"     // Owner
#include "foundation/data/RecordCodes.h"  // CharStateChange

enum LogicalState {
  LogicalStateReady = 0,
  LogicalStateMovable = 1,
  LogicalStateAction = 2,
  LogicalStateSubAction = 3,
  LogicalStateChoose = 4,
  LogicalStateEnd = 5,
  LogicalStateATK = 6,
  LogicalStateMove = 7,
};

enum OwnerType {
  OwnerTypePlayer = 0,
  OwnerTypeFriend = 1,
  OwnerTypeEnemy = 2,
  OwnerTypeEnemyHelper = 3,
  OwnerTypePAndF = 4,
  OwnerTypeEAndH = 5,
  OwnerTypeAll = 6,
};

// A unit's facing; the words of scripts and saves are "Right", "Left", "Down", "Up".
enum SDramaObjectDirectionTag {
  SDramaObjectDirectionTagEast = 0,
  SDramaObjectDirectionTagWest = 1,
  SDramaObjectDirectionTagSouth = 2,
  SDramaObjectDirectionTagNorth = 3,
};

// A scripted gesture of a battle unit; no gesture has the value 3. The fixed type lets a script's
// out-of-table number reach the gesture builder, which answers it with the sound alone.
enum SDramaActionTag : int {
  SDramaActionTagNormal = 1,
  SDramaActionTagHandWeapon = 2,
  SDramaActionTagDefend = 4,
  SDramaActionTagBeAttacked = 5,
  SDramaActionTagWeakness = 6,
  SDramaActionTagReadyAttack = 7,
  SDramaActionTagAttack = 8,
  SDramaActionTagTwiceAttack = 9,
  SDramaActionTagRoundSlow = 10,
  SDramaActionTagBreathe = 11,
  SDramaActionTagAswoon = 12,
  SDramaActionTagRoundQuick = 13,
  SDramaActionTagRoundMiddle = 14,
};

// "OwnerPlayer", "OwnerFriend", "OwnerEnemy" (logs).
const char* OwnerName(int owner);
