// One common attack worked out into records: the units it reaches, the first strike, the second
// strike and the follow-up decisions of the chain (multi-attack, counterattack, second counterattack),
// and the record of an item's use. Plain functions over the grid, the unit lists and the generals.
#pragma once
#include <optional>
#include <vector>

#include "battle/rules/AttackRules.h"
#include "battle/rules/BattleGrid.h"
#include "battle/rules/BattleUnits.h"
#include "battle/rules/MoveRules.h"
#include "battle/rules/RangeRules.h"
#include "battle/rules/UnitAction.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "foundation/data/EffectAction.h"
#include "foundation/data/TableRecords.h"

class InfoComponent;

// One general taking part in a common attack: its stats in force on its tile, and its roster record,
// which the experience rules read. The record is never changed here.
struct AttackFighter {
  Combatant combatant;
  const InfoComponent* info = nullptr;
};

// The records of one common attack: the attacker's and one per target, in the targets' order. The
// records' unit is left for the caller to set.
struct AttackRecords {
  UnitAction attacker;
  std::vector<UnitAction> targets;
};

// A unit the last marking of the attacker's range found, as the multi-attack reads it.
struct MarkedUnit {
  int id = -1;
  int currentHP = 0;
  bool isActive = false;  // displayed and taking part in the battle
};

namespace AttackChain {

// A general standing on (x, y) with the given terrain bonus, for the attack records.
AttackFighter AttackFighterFrom(const InfoComponent& info, int x, int y, int terrainBonus);

// The tiles beyond dest seen from origin: dest + i × step for i = 1..sum, where step is the sign of
// each whole-number difference (diagonals continue diagonally). No map-bound check.
std::vector<engine::Vec2> TileCoordsInLineFrom(engine::Vec2 origin, engine::Vec2 dest, int sum);

// The unit of owner's camp on the tile: for the player and friend sides the player unit there, else
// the friend unit; for the enemy side the enemy unit. Null when none (or off the map).
const UnitEntry* CampUnitInTile(const BattleUnits& units, engine::Vec2 coord, int owner);

// The units a common attack reaches, as ids in order. Empty when the target is outside the
// attacker's shape (attackMarkType) around the attacker's tile. Otherwise the target first; then a
// tiger or an attacker with a piercing item adds the unit of the target's camp on the tile beyond it
// and stops there; else a siege work of class level 2 or more adds the units of the target's camp on
// the four tiles next to the target (up, right, down, left). attacker and target must be entries
// of units.
std::vector<int> UnitsAffectedByAttack(BattleGrid& grid, const BattleUnits& units, const UnitEntry& attacker,
                                       int attackMarkType, const Combatant& attackerStats, const UnitEntry& target,
                                       MoveScratch& scratch);

// The units a strategy cast at target (null: cast without a target, none) reaches, as ids: the
// target, then by the strategy's area the units of its camp on the four tiles next to it, the eight
// around it or the five beyond it seen from the caster, each only on a tile whose terrain allows the
// strategy's type. The single and whole-map areas give the target alone.
std::vector<int> UnitsAffectedByMagic(const BattleGrid& grid, const BattleUnits& units, engine::Vec2 casterCoord,
                                      const UnitEntry* target, const MagicData& magic, const MagicTerrain& terrain);

// An item reaches its receiver alone.
std::vector<int> UnitsAffectedByItem(const UnitEntry& target);

// The records of one common attack of attacker on the units it reaches (targets, in order; the
// chosen target first). Draws R1 and R2 against the first target for the critical and second strike,
// always both; then per target the block draw (none for a target in chaos) and, when not blocked, the
// spread. A counterattack (isRetort) never has a second strike; otherwise an item with the double
// attack gives one too. Armour experience by each target's record, the attacker's experience and
// weapon experience the largest over the targets (at least 0). None, and no draw, when the attack
// reaches no unit: then nothing is queued and the chain goes on with its follow-up.
std::optional<AttackRecords> CommonAttackRecords(const AttackFighter& attacker,
                                                 const std::vector<AttackFighter>& targets, bool isRetort,
                                                 engine::Random& random);

// The second strike worked out again over the first strike's records (first.targets[i] belongs to
// targets[i]; the fighters hold their HP and MP from before either strike). The critical flag is
// drawn anew against the first target (R1 and R2, as always); each target then takes a block draw
// (none in chaos) and is blocked also when it ignores second strikes or ranged blows from afar. Not
// blocked: trunc(raw × 0.8) plus a spread -2..4, at least 1, × 1.5 truncated on a critical, at most
// the target's HP; the MP shield takes it first. The attacker's experience rises when this strike
// fells a target the first one left alive. Only the acting unit's own attack has one, never a
// counterattack.
AttackRecords SecondStrikeRecords(const AttackFighter& attacker, const std::vector<AttackFighter>& targets,
                                  const AttackRecords& first, engine::Random& random);

// The next target of a multi-attack, or -1: when the target (targetId, HP after the blow) fell, the
// attacker carries the multi-attack item and more than one unit is marked, the first marked unit
// other than the target that is alive and active.
int MutiAttackTarget(const Combatant& attacker, int targetId, int targetHP, const std::vector<MarkedUnit>& marked);

// Whether the target strikes back: alive, not in chaos, the attacker without the item that forbids
// counterattacks, and the attacker inside the target's attack shape around the target's tile.
bool IsRetortAttackDue(const Combatant& attacker, const Combatant& target, bool attackerInTargetRange);
// The same with the range tested on the grid: the target's shape (targetMarkType) around its tile.
// attacker and target must be entries of units.
bool IsRetortAttackDue(BattleGrid& grid, const BattleUnits& units, const UnitEntry& attacker,
                       const Combatant& attackerStats, const UnitEntry& target, int targetMarkType,
                       const Combatant& targetStats, MoveScratch& scratch);

// Whether the attacker strikes again after the counterattack: alive and carrying the item for it.
bool IsRetortAgainAttackDue(const Combatant& attacker);

// The receiver's record of an item's use: HP, MP and experience of the effect, a cure of the bad
// states when the effect cures, no armour or weapon experience.
UnitAction SundryRecord(const EffectAction& effect);

}  // namespace AttackChain
