// Battle-script outcome instructions: the victory conditions, the defeat and the victory with its rewards.
#include "drama/instructions/BattleOutcomeInstructions.h"

#include "drama/interpreter/DramaMessageControl.h"

bool LoadBattleOutcomeInstruct(DramaMessageControl& dmc, const DramasData& dramasData) {
  (void)dmc;
  (void)dramasData;
  return false;
}
