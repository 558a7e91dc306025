// The dialogue instruction's step.
#include "drama/instructions/DialogueInstructions.h"

#include "drama/interpreter/DramaMessageControl.h"

void AddDialogWithUnitID(DramaMessageControl& dmc, int unitID, const std::string& message) {}
