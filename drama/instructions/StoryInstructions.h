// Story-scene instructions: the stage's figures, heads, backgrounds, sortie limits and menus.
#pragma once
#include "foundation/data/DramaRecords.h"

class DramaMessageControl;

// Builds the steps of the record when its code is one of this family's; false, building nothing,
// for other codes.
bool LoadStoryInstruct(DramaMessageControl& dmc, const DramasData& dramasData);
