// Battle-script unit instructions: armies, sortie, showing, hiding, moving, reviving and changing units.
#pragma once
#include <optional>
#include <vector>

#include "drama/interpreter/BattleMap.h"
#include "engine/Json.h"
#include "foundation/data/DramaRecords.h"

class DramaMessageControl;

// Builds the steps of the record when its code is one of this family's; false, building nothing,
// for other codes.
bool LoadBattleUnitInstruct(DramaMessageControl& dmc, const DramasData& dramasData);

// The general at a sortie position; none for a position outside the sortie list.
std::optional<int> SortieHero(const std::vector<int>& sortieHeroes, int bfIndex);
// The hero numbers of DataCache::battlePlayerUnits, in sortie order.
std::vector<int> SortieHeroes();
// The record's general: `unitID` for BFIndex -1, else the general at sortie position BFIndex; none
// for a position outside the sortie list.
std::optional<int> SortieNumber(const DramasData& record);

// The units a selector object names: data type 0 the unit at the sortie position "BFIndex", 1 the
// unit of "UnitID" (hidden ones included), 2 the displayed units of `owner` on the rectangle
// "OriginX".."DstX" × "OriginY".."DstY", column by column; any other type, or no object, none.
std::vector<MapUnitId> UnitArrayWithDataType(const DramaBattleMap& map, int dataType, const engine::Json& dataDic,
                                             int owner);
// 513 every displayed unit, 514 the player's then the friends', 515 the enemies, 516 the acting unit,
// 517 none, any other the unit of that hero; none where no unit answers a single number.
std::optional<std::vector<MapUnitId>> GetUnitsByUnitID(const DramaBattleMap& map, int unitID);

void AddSetHeadWithUnit(DramaMessageControl& dmc, int unitID, int num);
void AddChangeAIWithIsZone(DramaMessageControl& dmc, bool isZone, const UnitDicData& unitDic, int type,
                           const TargetDicData& targetDic);
void AddSetAbilityWithID(DramaMessageControl& dmc, int unitID, int attribute, int symbol, int value);
void AddLoadAIUnitsWithUnitsDic(DramaMessageControl& dmc, const std::vector<UnitData>& unitDatas, int owner);
// Places the sortie's units at once, while the record loads; builds no step.
void SetPlayerUnitsWithUnitsDic(DramaMessageControl& dmc, const std::vector<DataDicData>& unitdics);
void AddDisplayUnitWithID(DramaMessageControl& dmc, int unitID);
void AddStateChangeWithDataType(DramaMessageControl& dmc, int dataType, const engine::Json& dataDic, int owner,
                                const std::vector<int>& stateArray, int hpDelta, int mpDelta);
void AddExitUnitWithDataType(DramaMessageControl& dmc, int dataType, const engine::Json& dataDic, int owner,
                             bool isDead);
void AddHideUnitWithDataType(DramaMessageControl& dmc, int dataType, const engine::Json& dataDic, int owner);
void AddResucitateUnitWithID(DramaMessageControl& dmc, int unitID, ConditionTile coord, int dirTag);
void ChangeUnitTeam(DramaMessageControl& dmc, int UnitID, int num);
