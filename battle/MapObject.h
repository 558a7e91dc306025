// A map object a script put on the battle map (fire, boat, gate, poison), with the terrain it gives
// its tile. Saved with the battle and replayed on a rebuild.
#pragma once
#include "engine/Math.h"

enum BattleObjectType {
  BattleObjectTypeFire = 0,
  BattleObjectTypeBoat = 1,
  BattleObjectTypeFireBoat = 2,
  BattleObjectTypeGate = 3,
  BattleObjectTypePoison = 4,
};

struct MapObject {
  int objectType = BattleObjectTypeFire;
  engine::Vec2 coord;
  int gateIndex = 0;
  int tileType = -1;  // none: the tile keeps its terrain
};
