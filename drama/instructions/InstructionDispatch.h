// The three instruction families' dispatchers: each builds steps for the codes it knows and
// leaves the others alone. DramaMessageControl::LoadInstructWithDictionary calls them in turn.
#pragma once
#include "foundation/data/DramaRecords.h"

class DramaMessageControl;

// Story-scene instructions (the stage's figures, heads, backgrounds, menus).
void loadRInstructWithDictionary(DramaMessageControl& dmc, const DramasData& dramasData);
// Battle-script instructions (units, staging, outcome, duels).
void loadSInstructWithDictionary(DramaMessageControl& dmc, const DramasData& dramasData);
// Instructions that mean the same in both kinds of script.
void loadUnivisalDramaWithObject(DramaMessageControl& dmc, const DramasData& dramasData);
