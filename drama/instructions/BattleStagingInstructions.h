// Battle-script staging instructions: weather, turn limit, gestures, map objects, highlights, camera and effects.
#pragma once
#include "drama/interpreter/BattleMap.h"
#include "foundation/data/DramaRecords.h"

class DramaMessageControl;

// Builds the steps of the record when its code is one of this family's; false, building nothing,
// for other codes.
bool LoadBattleStagingInstruct(DramaMessageControl& dmc, const DramasData& dramasData);

void AddSetWeatherWithType(DramaMessageControl& dmc, int weatherType);
void AddSetMaxTurnsWithValue(DramaMessageControl& dmc, int value, int symbol);
void AddBattleSwerveFromUnitID(DramaMessageControl& dmc, int u1ID, int u2ID, int dir, bool isPredelay,
                               bool isLastdelay);
void AddBattleAction(DramaMessageControl& dmc, int actionTag, int unitID, bool isPredelay, bool isLastdelay);
void AddObjectWithType(DramaMessageControl& dmc, int objectType, int tileType, ConditionTile coord, int gateIndex,
                       bool isPlaySound);
void AddHighlightZone(DramaMessageControl& dmc, int x, int y, int x2, int y2);
void AddHighlightUnitID(DramaMessageControl& dmc, int unitID);
void AddBattleChangeVisionTo(DramaMessageControl& dmc, ConditionTile coord);
void AddBattlePlayMagicWith(DramaMessageControl& dmc, int magicNum, ConditionTile coord);
void AddBattleMoveWith(DramaMessageControl& dmc, ConditionTile coord, int dirTag, int unitID);
