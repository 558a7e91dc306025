// Builder of the dialogue instruction: the dialogue box for a speaker, placed high or low by
// where the speaker stands.
#pragma once
#include <string>

class DramaMessageControl;

void AddDialogWithUnitID(DramaMessageControl& dmc, int unitID, const std::string& message);
