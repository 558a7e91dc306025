// The flow instructions' steps.
#include "drama/instructions/FlowInstructions.h"

#include "drama/interpreter/DramaMessageControl.h"

void AddWaitTime(DramaMessageControl& dmc, float waitTime) {}

void AddDramaBegin(DramaMessageControl& dmc) {}

void AddDramaOver(DramaMessageControl& dmc) {}

void AddSetDramaJumpWithIndex(DramaMessageControl& dmc, int index, bool isRDramaIndex) {}

void AddSetMoneyDramaAmbitionWithType(DramaMessageControl& dmc, int type, int value, kLogicalSymbolType symbol) {}

void AddStartGuiding(DramaMessageControl& dmc) {}
