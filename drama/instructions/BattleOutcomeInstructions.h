// Battle-script outcome instructions: the victory conditions, the defeat and the victory with its rewards.
#pragma once
#include <string>
#include <vector>

#include "foundation/data/DramaRecords.h"

class DramaMessageControl;

// Builds the steps of the record when its code is one of this family's; false, building nothing,
// for other codes.
bool LoadBattleOutcomeInstruct(DramaMessageControl& dmc, const DramasData& dramasData);

// Shows the conditions and makes them the battle's; ends when the pop-up closes.
void AddDisplayBattleConditionWithWin(DramaMessageControl& dmc, const std::string& winMsg, const std::string& loseMsg);
// Ends the game with the defeat screen.
void AddBattleLose(DramaMessageControl& dmc);
// Pays money + 1000, grants the reward items and shows them; ends when the pop-up closes.
void AddBattleWinWithMoney(DramaMessageControl& dmc, int money, const std::vector<ItemDicData>& itemDic);
