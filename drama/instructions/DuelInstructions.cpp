// Duel instructions: the duel overlay, its fighters, their speech and their blows.
#include "drama/instructions/DuelInstructions.h"

#include "drama/interpreter/DramaMessageControl.h"

bool LoadDuelInstruct(DramaMessageControl& dmc, const DramasData& dramasData) {
  (void)dmc;
  (void)dramasData;
  return false;
}
