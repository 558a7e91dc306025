// A plain reference of the movement and range searches, written step by step as the rules read:
// list scans for the unit queries, whole-map clears, a linearly ordered open list and chain walks
// for every score. The fast rules must give exactly its lists, parents, scores and marks.
#pragma once
#include <optional>
#include <set>
#include <vector>

#include "battle/rules/BattleGrid.h"
#include "battle/rules/BattleUnits.h"
#include "battle/rules/MoveRules.h"
#include "battle/rules/RangeRules.h"

// Declares a second, separate form of the flood, path, nearest-enemy and range queries, so that
// its answers can be compared with those of the fast rules. An object is bound to one grid and one
// set of units by reference, so both must outlive it. The open list, the closed set and the path
// are members, so calls on one object share them and must not overlap. The grid is held non-const
// and the units const: a search may write on tiles but not on units.
class MoveReference {
 public:
  MoveReference(BattleGrid& grid, const BattleUnits& units) : grid_(grid), units_(units) {}

  FloodResult ComputerPossibleMovementWithRange(const Mover& mover, int range);
  // The optional has two kinds of "nothing", no value and a list without tiles. They compare as
  // different, so they must not be merged.
  std::optional<std::vector<TileData*>> PathFrom(const Mover& mover, TileData& p1, TileData& p2);
  // The three forms of this name differ only by argument count, so a default argument on one would
  // make calls ambiguous.
  std::optional<std::vector<TileData*>> PathAIFrom(const Mover& mover, TileData& p1, TileData& p2);
  std::optional<std::vector<TileData*>> PathAIFrom(const Mover& mover, TileData& p1, TileData& p2, int range);
  std::optional<std::vector<TileData*>> PathAIFrom(const Mover& mover, TileData& p1, TileData& p2, int range,
                                                   bool isIgnoreUnit);
  const UnitEntry* NearestEnemyUnit(const Mover& mover);

  RangeTargets ComputePossibleAttackRangeWithType(const UnitEntry& caster, int markType, bool isForUs,
                                                  TileData& origin);
  std::vector<TileData*> MarkPossibleTargetFrom(int low, int high, TileData& origin);
  std::vector<TileData*> ComputePossibleAttackRange(int markType, TileData& origin);
  std::vector<const UnitEntry*> EnemysInCommonAttackMoveRange(const UnitEntry& caster, int attackMarkType,
                                                              const std::vector<TileData*>& movable);
  std::vector<const UnitEntry*> UnitsBeAttackRelated(const UnitEntry& target);
  std::vector<const UnitEntry*> UnitsBeAtackPierce(const UnitEntry& target,
                                                   const std::vector<TileData*>& attackerMovable);

  RangeTargets UnitsInMagicAttackRangeWithMagic(const UnitEntry& caster, const MagicData& magic, TileData& origin);
  std::vector<const UnitEntry*> UnitsInMagicAttackMoveRangeWithMagic(const UnitEntry& caster, const MagicData& magic,
                                                                     const MagicTerrain& terrain,
                                                                     const std::vector<TileData*>& movable);
  std::vector<const UnitEntry*> UnitsBeMagicRelatedWithMagic(const UnitEntry& target, const MagicData& magic,
                                                             const MagicTerrain& terrain);

  // The registry's tile queries, by list scans.
  const UnitEntry* OtherUnitInTile(const TileData* td) const;
  const UnitEntry* OtherEnemyUnitInTile(const TileData* td, int owner) const;
  const UnitEntry* OtherOwnerUnitInTile(const TileData* td, int owner) const;

 private:
  enum class Form { kPlayer, kAI, kAIWithRange, kAIIgnoringUnits };
  std::optional<std::vector<TileData*>> Search(const Mover& mover, TileData& p1, TileData& p2, Form form,
                                               bool isIgnoreUnit);
  std::optional<std::vector<TileData*>> PointsCut(const Mover& mover, int range, bool dropGoal, bool skipShort);
  void InsertOrderedInOpenSteps(TileData* td);
  // Unlike the public form of the same name, this one returns nothing and reports through the
  // caller's targets.
  void MarkPossibleTargetFrom(const UnitEntry& caster, int low, int high, bool isForUs, TileData& origin,
                              RangeTargets& targets);
  void MarkShape(const UnitEntry& caster, const std::vector<engine::Vec2>& coords, bool isForUs, RangeTargets& targets);
  std::vector<TileData*> Neighbours(const TileData& tile);
  // Tiles are matched by address, not by coordinates, so a copy of a tile is never found here.
  bool InClosed(TileData* td) const { return spClosedSteps_.count(td) > 0; }

  BattleGrid& grid_;
  // A reference, not a copy, so units added or removed between calls are seen by the next one.
  const BattleUnits& units_;
  std::vector<TileData*> spOpenSteps_;
  // Ordered by address, which says nothing about map order, so it suits membership tests and not
  // listing.
  std::set<TileData*> spClosedSteps_;
  std::vector<TileData*> movementPath_;
};
