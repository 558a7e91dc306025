// Builders of the party and reward instructions: a hero joins or leaves, an item is received,
// heroes are equipped.
#pragma once
#include <vector>

#include "foundation/data/DramaRecords.h"

class DramaMessageControl;

// The level a joining hero takes: levelUp plus the mean (truncated) of the 15 highest player levels,
// at least 1; with no player hero, levelUp when above 0, else 1.
int JoiningHeroLevel(std::vector<int> playerLevels, int levelUp);

void AddHeroToPlayerWithID(DramaMessageControl& dmc, int ID, bool isExit, int levelUp);
// A game begun at a later story script: the heroes the scripts before it add to the party and take
// from it, in script order, as their steps would (no messages; the branches of a choice are not
// taken, since nobody chose).
void ReplayPartyChangesBefore(int story);
// itemType: 0 consumable, 1 weapon, 2 armour, 3 assist item.
void AddGetItemWithType(DramaMessageControl& dmc, int type, int itemID, int unitID);
void AddSetEquipmentWithDic(DramaMessageControl& dmc, const std::vector<DataDicData>& dic);
