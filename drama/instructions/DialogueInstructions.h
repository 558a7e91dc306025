// Builder of the dialogue instruction: the dialogue box for a speaker, placed high or low by
// where the speaker stands.
#pragma once
#include <string>

class DramaBattleMap;
class DramaMessageControl;

// Whether a battle dialogue box sits low: unless the speaker is on the map within its bottom three
// rows (or there is no map, or no such speaker).
bool DialogGoesLow(const DramaBattleMap* map, int unitID);

void AddDialogWithUnitID(DramaMessageControl& dmc, int unitID, const std::string& message);
