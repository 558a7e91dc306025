// Story-scene instructions: the stage's figures, heads, backgrounds, sortie limits and menus.
#pragma once
#include <string>
#include <vector>

#include "foundation/data/DramaRecords.h"

class DramaHead;
class DramaLayer;
class DramaMessageControl;
class DramaObject;

// Builds the steps of the record when its code is one of this family's; false, building nothing,
// for other codes.
bool LoadStoryInstruct(DramaMessageControl& dmc, const DramasData& dramasData);

// The portrait number hero 0 takes for a head state: portraits above 3 are the later set, so the
// state picks within that set.
int HeadNumberWithType(int numHead, int type);
// The first of the two figure picture sets a hero uses (facing east and south, then west and north).
int RAnimNumberWithIndex(int index);

// The figure, head and stage builders take what the record fetched from the stage when it was built.
void AddDisplayActionWithObject(DramaMessageControl& dmc, DramaObject& figure, int direction, int coordX, int coordY,
                                int rActionType);
void AddMoveActionWithObject(DramaMessageControl& dmc, DramaObject& figure, int dstCoordX, int dstCoordY,
                             int direction);
void AddActionWithObject(DramaMessageControl& dmc, DramaObject& figure, int rActionType);
void AddChangeBackgroundWithFile(DramaMessageControl& dmc, DramaLayer& stage, const std::string& fileName);
void AddSetHeadStateWithType(DramaMessageControl& dmc, int type);
void AddLevelUpHeroWithUnit(DramaMessageControl& dmc, int unitID, int level);
void AddLevelUpTeamWithUnit(DramaMessageControl& dmc, int unitID, int teamLevel);
void AddLimitPlayerBattleWithUnitsForced(DramaMessageControl& dmc, const std::vector<int>& unitsIDLimited,
                                         const std::vector<int>& unitsIDUnBattle, int maxNum);
void AddSetEventNameWithString(DramaMessageControl& dmc, const std::string& eventName);
void AddSetChapterNameWithNum(DramaMessageControl& dmc, int chapterNum, const std::string& chapterName);
void AddSetUnitRAnimWithUnit(DramaMessageControl& dmc, int unitID, int index);
void AddMapDisplayHeadWithUnitID(DramaMessageControl& dmc, DramaHead& head, int coordX, int coordY);
void AddMapMoveHeadWithUnitID(DramaMessageControl& dmc, DramaHead& head, int coordX, int coordY);
void AddMapHideHeadWithUnitID(DramaMessageControl& dmc, DramaHead& head);
void AddRSceneInitialize(DramaMessageControl& dmc, DramaLayer& stage);
void AddDramaObjectSwerveActionWithObject(DramaMessageControl& dmc, DramaObject& figure, int direction,
                                          int rActionType);
void AddDramaObjectHideActionWithObject(DramaMessageControl& dmc, DramaObject& figure);
void AddRMapClear(DramaMessageControl& dmc, DramaLayer& stage);
void AddDisplayRDramaUI(DramaMessageControl& dmc, DramaLayer& stage);
void AddGameOver(DramaMessageControl& dmc);
void AddEndScene(DramaMessageControl& dmc);
