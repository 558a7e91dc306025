// The party and reward steps.
#include "drama/instructions/RewardInstructions.h"

#include "drama/interpreter/DramaMessageControl.h"

void AddHeroToPlayerWithID(DramaMessageControl& dmc, int ID, bool isExit, int levelUp) {}

void AddGetItemWithType(DramaMessageControl& dmc, int type, int itemID, int unitID) {}

void AddSetEquipmentWithDic(DramaMessageControl& dmc, const std::vector<DataDicData>& dic) {}
