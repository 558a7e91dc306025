// Battle-script unit instructions: armies, sortie, showing, hiding, moving, reviving and changing units.
#pragma once
#include "foundation/data/DramaRecords.h"

class DramaMessageControl;

// Builds the steps of the record when its code is one of this family's; false, building nothing,
// for other codes.
bool LoadBattleUnitInstruct(DramaMessageControl& dmc, const DramasData& dramasData);
