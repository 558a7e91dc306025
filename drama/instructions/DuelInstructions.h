// Duel instructions: the duel overlay, its fighters, their speech and their blows.
#pragma once
#include "foundation/data/DramaRecords.h"

class DramaMessageControl;

// Builds the steps of the record when its code is one of this family's; false, building nothing,
// for other codes.
bool LoadDuelInstruct(DramaMessageControl& dmc, const DramasData& dramasData);
