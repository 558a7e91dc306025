// What a unit's turn start changes: the cures of bad states (a dancer's, an item's, luck's), poison
// damage, healing terrain and the per-turn gains of items, as plain rules returning one outcome that
// the unit applies and shows. Single-precision arithmetic, truncated toward zero.
#pragma once
#include <vector>

#include "battle/rules/BattleGrid.h"
#include "battle/rules/BattleUnits.h"
#include "battle/rules/ItemEffects.h"
#include "engine/Random.h"
#include "foundation/data/CharState.h"

class InfoComponent;

// A weapon or armour's experience; absent when the slot is empty.
struct TurnStartGear {
  bool present = false;
  int exp = 0;
  int maxExp = 100;
  bool isMaxLevel = false;
};

// The general's values the turn start reads, taken before anything changes.
struct TurnStartUnit {
  CharState state;
  int luck = 0;
  int currentHP = 0;
  int maxHP = 0;
  int currentMP = 0;
  int maxMP = 0;
  int currentExp = 0;
  int maxExp = 100;
  int level = 1;
  int classType = 0;  // TeamTypeCode
  int owner = OwnerPlayer;
  int tileType = 0;  // TileTypeCode of the unit's tile
  ItemEffects items;
  TurnStartGear weapon;
  TurnStartGear armor;
};

// The per-turn gains; every field 0 when its condition fails.
struct TurnStartGains {
  int hp = 0;  // items and terrain together, at most the missing HP
  int mp = 0;
  int exp = 0;
  int weaponExp = 0;
  int armorExp = 0;

  bool IsNone() const { return hp == 0 && mp == 0 && exp == 0 && weaponExp == 0 && armorExp == 0; }
};

// The states after the luck draws, and whether a cure is to be shown.
struct LuckCure {
  CharState state;
  bool isRecoverState = false;
};

// Everything one unit's turn start changes, in the order it is shown.
struct TurnStartOutcome {
  // Neighbours whose bad states a dancer clears; each gets its own status steps at once.
  std::vector<int> dancerCuredIds;
  CharState state;  // the unit's states after the cures (buff counters untouched)
  bool isRecoverState = false;
  int poisonDelta = 0;  // HP change of the poison, shown on its own when not 0
  TurnStartGains gains;
  bool showGains = false;  // any gain at all
  bool armorLevelUp = false;
  bool weaponLevelUp = false;
  int unitLevelUps = 0;  // levels gained; 0 when no level-up is due
};

namespace TurnStartRules {

// The unit's values from its roster record.
TurnStartUnit TurnStartUnitFrom(const InfoComponent& info, int owner, int tileType);

// Clears stop, chaos, poison and silent; buffs stay.
CharState ClearBadStates(CharState state);

// A draw r in 0..99 for each active state in the order chaos, silent, poison, stop. Chaos wears off
// when max(luck, 50) / 2 - 15 > r, the others when luck / 2 > r.
LuckCure CureStatesByLuck(CharState state, int luck, engine::Random& random);

// The HP change of poison: minus a tenth of the maximum, never the last hit point; 0 without poison.
int PoisonDamage(int poison, int currentHP, int maxHP);

// The HP healing terrain gives: a quarter of the maximum on a city or abatis, a fifth on a gate or
// barrack, 15 % on a village, else 0.
int TerrainRecovery(int tileType, int maxHP);

// The per-turn gains of items and terrain, from the HP before poison. Experience of any kind goes to
// the player's units only.
TurnStartGains PerTurnGains(const TurnStartUnit& unit);

// The units of the dancer's side (player and friend as one) on the eight tiles around it, in
// GetTilesAroundWithTile order, other than the dancer, that have a bad state.
std::vector<int> DancerCureTargets(const BattleGrid& grid, const UnitOccupancy& occupancy, engine::Vec2 coord,
                                   int owner, int dancerId, const std::vector<int>& badStateIds);

// The whole turn start of one unit; dancerCuredIds as given (empty unless the unit is a dancer).
TurnStartOutcome StartTurnOutcome(const TurnStartUnit& unit, const std::vector<int>& dancerCuredIds, int maxLevel,
                                  engine::Random& random);

}  // namespace TurnStartRules
