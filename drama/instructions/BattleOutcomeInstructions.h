// Battle-script outcome instructions: the victory conditions, the defeat and the victory with its rewards.
#pragma once
#include "foundation/data/DramaRecords.h"

class DramaMessageControl;

// Builds the steps of the record when its code is one of this family's; false, building nothing,
// for other codes.
bool LoadBattleOutcomeInstruct(DramaMessageControl& dmc, const DramasData& dramasData);
