// Battle-script staging instructions: weather, turn limit, gestures, map objects, highlights, camera and effects.
#pragma once
#include "foundation/data/DramaRecords.h"

class DramaMessageControl;

// Builds the steps of the record when its code is one of this family's; false, building nothing,
// for other codes.
bool LoadBattleStagingInstruct(DramaMessageControl& dmc, const DramasData& dramasData);
