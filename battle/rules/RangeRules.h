// Attack, item and strategy ranges by shape code (MarkType), the reach questions the computer
// player and the combat rules ask, and the HP preview of a marked target. Distances count steps over
// the four neighbours; terrain and units play no part in the shapes. Rings are listed breadth-first.
#pragma once
#include <vector>

#include "battle/rules/BattleGrid.h"
#include "battle/rules/BattleUnits.h"
#include "battle/rules/MoveRules.h"
#include "battle/rules/TileData.h"
#include "foundation/data/TableRecords.h"

// The result of one range computation.
struct RangeTargets {
  std::vector<const UnitEntry*> units;  // targetUnitsEnable: the units of the wanted side in the shape
  std::vector<TileData*> tiles;         // targetTileDataUnable: the shape's other tiles
};

// The tile types on which one strategy type may be used, built by the caller from the terrain table
// (DataCache::IsEnableMagic); a type the table does not hold allows nothing.
struct MagicTerrain {
  std::vector<bool> allowedByTileType;

  bool Allows(int tileType) const {
    return tileType >= 0 && tileType < static_cast<int>(allowedByTileType.size()) && allowedByTileType[tileType];
  }
};

namespace RangeRules {

// The ring low < d ≤ high of a ring code; false for the codes that are no ring.
bool RingOf(int markType, int& low, int& high);

// The targets of shape markType around origin for the caster: its own camp with isForUs, else its
// enemies. Clears every tile's action parent first.
RangeTargets ComputePossibleAttackRangeWithType(BattleGrid& grid, const BattleUnits& units, const UnitEntry& caster,
                                                int markType, bool isForUs, TileData& origin, MoveScratch& scratch);

// The ring's tiles alone, each once, breadth-first; empty for low < 0.
std::vector<TileData*> MarkPossibleTargetFrom(BattleGrid& grid, int low, int high, TileData& origin,
                                              MoveScratch& scratch);

// The tiles of an attack shape around origin, whoever stands on them.
std::vector<TileData*> ComputePossibleAttackRange(BattleGrid& grid, int markType, TileData& origin,
                                                  MoveScratch& scratch);

// Whether td is one of the tiles of the attack shape around the attacker's tile.
bool IsInAttackRangeOfTD(BattleGrid& grid, int attackMarkType, TileData& attackerTile, const TileData& td,
                         MoveScratch& scratch);
// Whether the attacker, standing on td, could attack the target: the target is among the enemies of
// the attacker's shape around td.
bool IsInAttackRangeOfUnit(BattleGrid& grid, const BattleUnits& units, const UnitEntry& attacker, int attackMarkType,
                           TileData& td, const UnitEntry& target, MoveScratch& scratch);

// Whether a strategy of this shape cast from casterTile reaches targetTile; the single-target shape
// reaches only the caster itself.
bool IsInMagicRangeOfUnit(int markType, engine::Vec2 casterTile, engine::Vec2 targetTile, bool targetIsCaster);

// The enemies the caster could attack from any of the tiles (the last flood's movable tiles), in
// order of first appearance, without repeats.
std::vector<const UnitEntry*> EnemysInCommonAttackMoveRange(BattleGrid& grid, const BattleUnits& units,
                                                            const UnitEntry& caster, int attackMarkType,
                                                            const std::vector<TileData*>& movable,
                                                            MoveScratch& scratch);

// The units of the target's camp on its four neighbours, in neighbour order.
std::vector<const UnitEntry*> UnitsBeAttackRelated(const BattleGrid& grid, const BattleUnits& units,
                                                   const UnitEntry& target, MoveScratch& scratch);

// The unit of the target's camp behind the target, seen from the first tile around it that the
// attacker can reach (attackerMovable); at most one unit.
std::vector<const UnitEntry*> UnitsBeAtackPierce(const BattleGrid& grid, const BattleUnits& units,
                                                 const UnitEntry& target, const std::vector<TileData*>& attackerMovable,
                                                 MoveScratch& scratch);

// The units a strategy can target from origin (the caster's tile): the range computation with the
// strategy's shape, its own camp for strategies on friends. The whole-map shape lists sides instead:
// friends, foes, or for a strategy without target the foes of a sandstorm and the camp of a tiger.
RangeTargets UnitsInMagicAttackRangeWithMagic(BattleGrid& grid, const BattleUnits& units, const UnitEntry& caster,
                                              const MagicData& magic, TileData& origin, MoveScratch& scratch);
// The same from every movable tile whose terrain allows the strategy, united without repeats.
std::vector<const UnitEntry*> UnitsInMagicAttackMoveRangeWithMagic(BattleGrid& grid, const BattleUnits& units,
                                                                   const UnitEntry& caster, const MagicData& magic,
                                                                   const MagicTerrain& terrain,
                                                                   const std::vector<TileData*>& movable,
                                                                   MoveScratch& scratch);
// The computer player's estimate of the units a strategy cast at target affects: the target first,
// then by the strategy's area its camp beside it, around it, or all of it on allowed terrain.
std::vector<const UnitEntry*> UnitsBeMagicRelatedWithMagic(const BattleGrid& grid, const BattleUnits& units,
                                                           const UnitEntry& target, const MagicData& magic,
                                                           const MagicTerrain& terrain, MoveScratch& scratch);

// A normal attack's previewed damage: below 2 shows as 1.
int AttackPreviewDamage(int damage);
// The HP bar's fraction after the previewed damage; 0 for a target without maximum HP.
float PreviewHpFraction(int hp, int maxHp, float damage);

}  // namespace RangeRules
