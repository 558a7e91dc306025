// Duel instructions: the duel overlay, its fighters, their speech and their blows.
#pragma once
#include <string>

#include "foundation/data/DramaRecords.h"

class DramaMessageControl;

// Builds the steps of the record when its code is one of this family's; false, building nothing,
// for other codes.
bool LoadDuelInstruct(DramaMessageControl& dmc, const DramasData& dramasData);

// isEnemy names the side a record speaks of: the enemy general's fighter and upper speech box, or
// the player's fighter and lower box. Records of a side need the overlay open and that side bound
// by a start; without them they build no step (logged).

// Opens the overlay, binds each general to the fighter of its owner's side and shows the versus
// card. Refused (logged, no step) unless both units stand on the map and exactly one is an enemy.
void AddArenaStartWithUnitID(DramaMessageControl& dmc, int unitIDEnemy, int unitIDPlayer);
void AddArenaOver(DramaMessageControl& dmc);
void AddArenaDisplayUnitWith(DramaMessageControl& dmc, bool isEnemy, const std::string& msg, int arenaActionTag);
void AddArenaDeadUnitWith(DramaMessageControl& dmc, bool isEnemy);
void AddArenaDialogWith(DramaMessageControl& dmc, bool isEnemy, const std::string& msg);
void AddArenaActionWith(DramaMessageControl& dmc, bool isEnemy, int arenaActionTag);
// isEnemy is the striker's side; the other fighter is struck.
void AddArenaAttack1ActionWith(DramaMessageControl& dmc, bool isEnemy, int arenaAttack1ActionTag, bool isCrit);
void AddArenaAttack2ActionWith(DramaMessageControl& dmc, bool isEnemy, int arenaAttack2ActionTag, bool isBlock);

// The member names of the duel tags as the log writes them; the number for a value outside.
std::string ArenaActionTagName(int tag);
std::string ArenaAttack1ActionTagName(int tag);
std::string ArenaAttack2ActionTagName(int tag);
