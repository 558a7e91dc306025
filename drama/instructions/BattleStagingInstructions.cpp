// Battle-script staging instructions: weather, turn limit, gestures, map objects, highlights, camera and effects.
#include "drama/instructions/BattleStagingInstructions.h"

#include "drama/interpreter/DramaMessageControl.h"

bool LoadBattleStagingInstruct(DramaMessageControl& dmc, const DramasData& dramasData) {
  (void)dmc;
  (void)dramasData;
  return false;
}
