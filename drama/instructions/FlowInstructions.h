// Builders of the flow instructions: waits, drama begin and over, jumps, guiding, and the
// money, drama index and ambition setter.
#pragma once
#include "foundation/data/RecordCodes.h"

class DramaMessageControl;

// A waiting step of waitTime seconds in scaled time.
void AddWaitTime(DramaMessageControl& dmc, float waitTime);
void AddDramaBegin(DramaMessageControl& dmc);
void AddDramaOver(DramaMessageControl& dmc);
void AddSetDramaJumpWithIndex(DramaMessageControl& dmc, int index, bool isRDramaIndex);
// The result is computed when the record is loaded.
void AddSetMoneyDramaAmbitionWithType(DramaMessageControl& dmc, int type, int value, kLogicalSymbolType symbol);
void AddStartGuiding(DramaMessageControl& dmc);
