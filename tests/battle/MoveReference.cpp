// The plain reference searches.
#include "tests/battle/MoveReference.h"

#include <algorithm>
#include <cmath>

#include "foundation/data/CodeTables.h"

namespace {

// When units share a tile, the one listed first is found. The pointer leads into the list itself
// and holds only while that list is unchanged.
const UnitEntry* FirstOn(const std::vector<UnitEntry>& list, const TileData* td) {
  for (const UnitEntry& unit : list)
    if (IsSameCoord(unit.coord, td->position)) return &unit;
  return nullptr;
}

}  // namespace

// The order player, enemy, friend decides which unit is returned from a shared tile. A null tile
// holds nobody, so a lookup off the map can be passed straight in.
const UnitEntry* MoveReference::OtherUnitInTile(const TileData* td) const {
  if (!td) return nullptr;
  if (auto* u = FirstOn(units_.playerUnits, td)) return u;
  if (auto* u = FirstOn(units_.enemyUnits, td)) return u;
  return FirstOn(units_.friendUnits, td);
}

// Player and friend count as one side, facing the enemy list. An owner outside the three has no
// enemies.
const UnitEntry* MoveReference::OtherEnemyUnitInTile(const TileData* td, int owner) const {
  if (!td) return nullptr;
  if (owner == OwnerPlayer || owner == OwnerFriend) return FirstOn(units_.enemyUnits, td);
  if (owner == OwnerEnemy) {
    if (auto* u = FirstOn(units_.playerUnits, td)) return u;
    return FirstOn(units_.friendUnits, td);
  }
  return nullptr;
}

// The asking unit is not left out: a caster standing on the tile is returned as a unit of its own
// side.
const UnitEntry* MoveReference::OtherOwnerUnitInTile(const TileData* td, int owner) const {
  if (!td) return nullptr;
  if (owner == OwnerPlayer || owner == OwnerFriend) {
    if (auto* u = FirstOn(units_.playerUnits, td)) return u;
    return FirstOn(units_.friendUnits, td);
  }
  if (owner == OwnerEnemy) return FirstOn(units_.enemyUnits, td);
  return nullptr;
}

// The order in which the neighbours come fixes the order of the result lists and which parent a
// tile gets, so any change to it shows up in every search. Callers use the entries without a null
// check.
std::vector<TileData*> MoveReference::Neighbours(const TileData& tile) {
  std::vector<TileData*> list;
  for (engine::Vec2 coord : GetTilesNextToTile(grid_, tile.position)) list.push_back(GetTileData(grid_, coord));
  return list;
}

// A breadth-first walk that lists a tile before deciding whether it may be walked on from. A tile
// that costs too much or lies in a zone of control is not closed, so each further neighbour lists
// it again and becomes its parent. Range 3 on open ground gives 33 entries: 13 tiles within two
// steps, the 4 on the lines once, and the other 8 of the outer ring twice.
FloodResult MoveReference::ComputerPossibleMovementWithRange(const Mover& mover, int range) {
  FloodResult result;
  // The marks are cleared before the mover's tile is looked up, so a mover off the map still wipes
  // the last flood. Scores and action parents stay as they were.
  for (TileData& tile : grid_.tiles) {
    tile.parentTile = nullptr;
    tile.selectedForMovement = false;
    tile.isZOC = false;
  }
  spClosedSteps_.clear();
  spOpenSteps_.clear();
  TileData* s = GetTileData(grid_, mover.coord);
  if (!s) return result;
  spOpenSteps_.push_back(s);
  spClosedSteps_.insert(s);
  result.movable.push_back(s);
  result.tiles.push_back(s);
  // Without range, or when stopped, the unit keeps just its own tile, which is already in both
  // lists.
  if (range >= 1 && !mover.isStopped) {
    bool ignoreZOC = mover.ignoreZOC;
    bool ignoreCost = mover.ignoreMovement;
    // The list is a queue that is never popped and grows inside the loop, so it is walked by
    // index; an iterator would not survive push_back.
    for (size_t i = 0; i < spOpenSteps_.size(); ++i) {
      TileData* c = spOpenSteps_[i];
      for (TileData* n : Neighbours(*c)) {
        if (InClosed(n)) continue;
        // Tiles held by an enemy are passed over before anything is written to them: no zone mark,
        // no parent, no entry.
        if (OtherEnemyUnitInTile(n, mover.owner)) continue;
        // The zone is marked before the cost is checked, so a tile the mover can't enter may carry
        // the mark as well.
        for (TileData* around : Neighbours(*n)) {
          if (OtherEnemyUnitInTile(around, mover.owner)) n->isZOC = true;
        }
        // A cost of 255 closes the tile type to this troop, even when the mover ignores movement
        // costs.
        if (mover.costs.Of(n->tileType) == 255) continue;
        // A tile held by the own side can be crossed but not stood on, so it is in the range and
        // not among the free tiles.
        if (!OtherUnitInTile(n)) result.movable.push_back(n);
        result.tiles.push_back(n);
        // The parent is set before the score is asked for, since the call is given the costs but
        // not the tile the step came from.
        n->parentTile = c;
        int g = n->GetGScoreWithTeam(mover.costs, ignoreCost);
        if (g > range) continue;
        // A zone of control can be entered but not left: the tile is already listed, yet the walk
        // does not go on from it.
        if (n->isZOC && !ignoreZOC) continue;
        spClosedSteps_.insert(n);
        spOpenSteps_.push_back(n);
      }
    }
  }
  spClosedSteps_.clear();
  spOpenSteps_.clear();
  return result;
}

// The comparison is strict, so a tile goes behind those with the same score and ties are served
// first come, first served. A 5 put into 3, 5, 5, 8 lands just before the 8.
void MoveReference::InsertOrderedInOpenSteps(TileData* td) {
  int f = td->FScore();
  for (size_t i = 0; i < spOpenSteps_.size(); ++i) {
    if (spOpenSteps_[i]->FScore() > f) {
      spOpenSteps_.insert(spOpenSteps_.begin() + static_cast<long>(i), td);
      return;
    }
  }
  spOpenSteps_.push_back(td);
}

// All four path forms share this search and differ in the tiles they may enter. Units of the own
// side never block the way here. A found path also stays in movementPath_, where PointsCut takes
// it up.
std::optional<std::vector<TileData*>> MoveReference::Search(const Mover& mover, TileData& p1, TileData& p2, Form form,
                                                            bool isIgnoreUnit) {
  // The computer's forms give no path to the tile they start on, while the player's form gives a
  // path of that one tile.
  if (form != Form::kPlayer && IsSameCoord(p1.position, p2.position)) return std::nullopt;
  // Clearing the start's parent ends the walk back below. Its gScore is left alone: all scores of
  // this search build on it, so comparisons between them are not affected.
  p1.parentTile = nullptr;
  spClosedSteps_.clear();
  spOpenSteps_.clear();
  InsertOrderedInOpenSteps(&p1);
  while (!spOpenSteps_.empty()) {
    TileData* c = spOpenSteps_.front();
    spOpenSteps_.erase(spOpenSteps_.begin());
    spClosedSteps_.insert(c);
    if (IsSameCoord(c->position, p2.position)) {
      movementPath_.clear();
      // The walk back takes no more steps than the map has tiles, so it ends even if the parent
      // links form a ring.
      size_t limit = grid_.tiles.size();
      for (TileData* tile = c; tile && movementPath_.size() < limit; tile = tile->parentTile) {
        movementPath_.insert(movementPath_.begin(), tile);
      }
      spClosedSteps_.clear();
      spOpenSteps_.clear();
      return movementPath_;
    }
    for (TileData* n : Neighbours(*c)) {
      if (InClosed(n)) continue;
      if (form == Form::kPlayer && !n->selectedForMovement) continue;
      if (OtherEnemyUnitInTile(n, mover.owner)) {
        // An enemy's tile is closed to the player, open to the computer as the goal, and open
        // anywhere when units are ignored. An enemy can thus be the target of a path without being
        // walked through.
        bool isGoal = IsSameCoord(n->position, p2.position);
        bool mayEnter = form == Form::kPlayer            ? false
                        : form == Form::kAIIgnoringUnits ? isIgnoreUnit || isGoal
                                                         : isGoal;
        if (!mayEnter) continue;
      }
      if (mover.costs.Of(n->tileType) == 255) continue;
      int cost = mover.costs.Of(n->tileType);
      auto open = std::find(spOpenSteps_.begin(), spOpenSteps_.end(), n);
      if (open == spOpenSteps_.end()) {
        n->parentTile = c;
        n->gScore = cost + c->gScore;
        n->hScore = MoveRules::ComputeHScoreFromCoord(n->position, c->position);
        InsertOrderedInOpenSteps(n);
      } else if (cost + c->gScore < n->gScore) {
        n->gScore = cost + c->gScore;
        // The lower score may move the tile forward, so it is taken out and sorted in again;
        // erasing makes the iterator unusable.
        spOpenSteps_.erase(open);
        InsertOrderedInOpenSteps(n);
      }
    }
  }
  return std::nullopt;
}

// Shortens the path of the last search in place, so it has to follow a Search that succeeded. A
// step is allowed while any points are left, even if it costs more than that: range 3 over tiles
// costing 2 each goes 3, 1, -1, which keeps the start and two steps.
std::optional<std::vector<TileData*>> MoveReference::PointsCut(const Mover& mover, int range, bool dropGoal,
                                                               bool skipShort) {
  std::vector<TileData*>& path = movementPath_;
  if (path.size() < 2) return std::nullopt;
  int points = range;
  bool stoppedAtEnd = false;
  for (size_t i = 1;; ++i) {
    // The end of the path is tested before the points, so a path whose last step uses up exactly
    // the last point still counts as walked to the end.
    if (i >= path.size()) {
      stoppedAtEnd = true;
      break;
    }
    if (points <= 0) {
      path.erase(path.begin() + static_cast<long>(i), path.end());
      break;
    }
    points -= mover.costs.Of(path[i]->tileType);
  }
  // The goal is dropped only if the points reached it; a path cut earlier has already lost it.
  if (dropGoal && stoppedAtEnd) path.pop_back();
  // Tiles at the end that hold a unit are removed, and the mover's own start tile is one of them.
  // With skipShort a path of the start alone is kept; without it that path becomes empty, which is
  // still a value and not nullopt.
  if (skipShort && path.size() < 2) return path;
  while (!path.empty() && OtherUnitInTile(path.back())) path.pop_back();
  return path;
}

std::optional<std::vector<TileData*>> MoveReference::PathFrom(const Mover& mover, TileData& p1, TileData& p2) {
  return Search(mover, p1, p2, Form::kPlayer, false);
}

std::optional<std::vector<TileData*>> MoveReference::PathAIFrom(const Mover& mover, TileData& p1, TileData& p2) {
  return Search(mover, p1, p2, Form::kAI, false);
}

std::optional<std::vector<TileData*>> MoveReference::PathAIFrom(const Mover& mover, TileData& p1, TileData& p2,
                                                                int range) {
  // The returned copy is not needed, as PointsCut reads movementPath_. Leaving here on failure
  // matters, because that member would still hold the path of an earlier search.
  if (!Search(mover, p1, p2, Form::kAIWithRange, false)) return std::nullopt;
  return PointsCut(mover, range, false, true);
}

std::optional<std::vector<TileData*>> MoveReference::PathAIFrom(const Mover& mover, TileData& p1, TileData& p2,
                                                                int range, bool isIgnoreUnit) {
  if (!Search(mover, p1, p2, Form::kAIIgnoringUnits, isIgnoreUnit)) return std::nullopt;
  return PointsCut(mover, range, true, false);
}

// Distance is counted in steps, not movement costs, and among equally near enemies the order of
// the neighbours decides. Parents are overwritten along the way.
const UnitEntry* MoveReference::NearestEnemyUnit(const Mover& mover) {
  spClosedSteps_.clear();
  spOpenSteps_.clear();
  TileData* s = GetTileData(grid_, mover.coord);
  if (!s) return nullptr;
  s->parentTile = nullptr;
  spOpenSteps_.push_back(s);
  spClosedSteps_.insert(s);
  for (size_t i = 0; i < spOpenSteps_.size(); ++i) {
    TileData* c = spOpenSteps_[i];
    for (TileData* n : Neighbours(*c)) {
      if (InClosed(n)) continue;
      // The enemy is looked for before the cost, so one on a tile the mover can't enter is found
      // too. This return leaves both lists filled, which is why searches clear them when they
      // start.
      if (const UnitEntry* enemy = OtherEnemyUnitInTile(n, mover.owner)) return enemy;
      if (mover.costs.Of(n->tileType) == 255) continue;
      n->parentTile = c;
      spClosedSteps_.insert(n);
      spOpenSteps_.push_back(n);
    }
  }
  spClosedSteps_.clear();
  spOpenSteps_.clear();
  return nullptr;
}

void MoveReference::MarkPossibleTargetFrom(const UnitEntry& caster, int low, int high, bool isForUs, TileData& origin,
                                           RangeTargets& targets) {
  // A negative low leaves before anything is touched, so the action parents of the last range
  // stay.
  if (low < 0) return;
  for (TileData& tile : grid_.tiles) tile.parentActionTile = nullptr;
  spClosedSteps_.clear();
  spOpenSteps_.clear();
  spOpenSteps_.push_back(&origin);
  spClosedSteps_.insert(&origin);
  // The caster comes first in a range for its own side, even if the origin is not the tile it
  // stands on.
  if (isForUs) targets.units.push_back(&caster);
  for (size_t i = 0; i < spOpenSteps_.size(); ++i) {
    TileData* c = spOpenSteps_[i];
    for (TileData* n : Neighbours(*c)) {
      if (InClosed(n)) continue;
      const UnitEntry* unit = isForUs ? OtherOwnerUnitInTile(n, caster.owner) : OtherEnemyUnitInTile(n, caster.owner);
      // The action parent is set before the score is asked for, as the call is given nothing about
      // the step itself.
      n->parentActionTile = c;
      int a = n->GetGScoreForAction();
      // A tile counts when its score less one is above low, and is walked on from while its score
      // is at most high. With low 1 and high 2, a score of 2 is walked on from but not listed, and
      // a score of 3 is listed but goes no further.
      if (low < a - 1) {
        if (unit) {
          // Tiles beyond high are never closed and come up again from other neighbours, so both
          // lists are searched before adding.
          if (std::find(targets.units.begin(), targets.units.end(), unit) == targets.units.end())
            targets.units.push_back(unit);
        } else if (std::find(targets.tiles.begin(), targets.tiles.end(), n) == targets.tiles.end()) {
          targets.tiles.push_back(n);
        }
      }
      if (a <= high) {
        spClosedSteps_.insert(n);
        spOpenSteps_.push_back(n);
      }
    }
  }
  spClosedSteps_.clear();
  spOpenSteps_.clear();
}

// The same walk as the ring above without looking at units, so the two must keep the same tests.
// The origin is closed from the start and is never listed, whatever low is.
std::vector<TileData*> MoveReference::MarkPossibleTargetFrom(int low, int high, TileData& origin) {
  std::vector<TileData*> tiles;
  if (low < 0) return tiles;
  for (TileData& tile : grid_.tiles) tile.parentActionTile = nullptr;
  spClosedSteps_.clear();
  spOpenSteps_.clear();
  spOpenSteps_.push_back(&origin);
  spClosedSteps_.insert(&origin);
  for (size_t i = 0; i < spOpenSteps_.size(); ++i) {
    TileData* c = spOpenSteps_[i];
    for (TileData* n : Neighbours(*c)) {
      if (InClosed(n)) continue;
      n->parentActionTile = c;
      int a = n->GetGScoreForAction();
      if (low < a - 1 && std::find(tiles.begin(), tiles.end(), n) == tiles.end()) tiles.push_back(n);
      if (a <= high) {
        spClosedSteps_.insert(n);
        spOpenSteps_.push_back(n);
      }
    }
  }
  spClosedSteps_.clear();
  spOpenSteps_.clear();
  return tiles;
}

// The order of the coordinates is kept and repeats are not filtered out, unlike in the ring
// search.
void MoveReference::MarkShape(const UnitEntry& caster, const std::vector<engine::Vec2>& coords, bool isForUs,
                              RangeTargets& targets) {
  for (engine::Vec2 coord : coords) {
    TileData* td = GetTileData(grid_, coord);
    const UnitEntry* unit = isForUs ? OtherOwnerUnitInTile(td, caster.owner) : OtherEnemyUnitInTile(td, caster.owner);
    if (unit) {
      targets.units.push_back(unit);
    } else {
      targets.tiles.push_back(td);
    }
  }
}

RangeTargets MoveReference::ComputePossibleAttackRangeWithType(const UnitEntry& caster, int markType, bool isForUs,
                                                               TileData& origin) {
  // Shapes that are no ring set no action parents, so clearing here removes those of an earlier
  // range.
  for (TileData& tile : grid_.tiles) tile.parentActionTile = nullptr;
  RangeTargets targets;
  int low = 0, high = 0;
  // RingOf both tells whether the shape is a ring and fills in its bounds.
  if (RangeRules::RingOf(markType, low, high)) {
    MarkPossibleTargetFrom(caster, low, high, isForUs, origin, targets);
    return targets;
  }
  std::vector<engine::Vec2> fireSS;
  switch (markType) {
    case MarkTypeAround:
      if (isForUs) targets.units.push_back(&caster);
      MarkShape(caster, GetTilesAroundWithTile(grid_, origin.position), isForUs, targets);
      break;
    case MarkTypeFireSS:
      fireSS = GetTilesNextToTile(grid_, origin.position);
      for (engine::Vec2 coord : GetTilesSpaceNextWithTile(grid_, origin.position)) fireSS.push_back(coord);
      // This shape and MarkTypeArcherL look for enemies even when the range is asked for the own
      // side.
      MarkShape(caster, fireSS, false, targets);
      break;
    case MarkTypeArcherL: MarkShape(caster, GetTilesSpaceNextWithTile(grid_, origin.position), false, targets); break;
    case MarkTypeAll:
      // Units come in the order of the tiles, at most one for each tile. The caster is met on its
      // own tile, so it is not added beforehand.
      for (TileData& tile : grid_.tiles) {
        const UnitEntry* unit =
            isForUs ? OtherOwnerUnitInTile(&tile, caster.owner) : OtherEnemyUnitInTile(&tile, caster.owner);
        if (unit) {
          targets.units.push_back(unit);
        } else {
          targets.tiles.push_back(&tile);
        }
      }
      break;
    case MarkTypeOne:
      if (isForUs) targets.units.push_back(&caster);
      break;
    default: break;
  }
  return targets;
}

// Unlike the version with units, this one clears action parents for rings only. MarkTypeOne and
// unknown shapes give no tiles.
std::vector<TileData*> MoveReference::ComputePossibleAttackRange(int markType, TileData& origin) {
  int low = 0, high = 0;
  if (RangeRules::RingOf(markType, low, high)) return MarkPossibleTargetFrom(low, high, origin);
  std::vector<engine::Vec2> coords;
  switch (markType) {
    case MarkTypeAround: coords = GetTilesAroundWithTile(grid_, origin.position); break;
    case MarkTypeFireSS:
      coords = GetTilesNextToTile(grid_, origin.position);
      for (engine::Vec2 coord : GetTilesSpaceNextWithTile(grid_, origin.position)) coords.push_back(coord);
      break;
    case MarkTypeArcherL: coords = GetTilesSpaceNextWithTile(grid_, origin.position); break;
    case MarkTypeAll:
      for (TileData& tile : grid_.tiles) coords.push_back(tile.position);
      break;
    default: break;
  }
  std::vector<TileData*> tiles;
  for (engine::Vec2 coord : coords) tiles.push_back(GetTileData(grid_, coord));
  return tiles;
}

std::vector<const UnitEntry*> MoveReference::EnemysInCommonAttackMoveRange(const UnitEntry& caster, int attackMarkType,
                                                                           const std::vector<TileData*>& movable) {
  std::vector<const UnitEntry*> found;
  for (TileData* tile : movable) {
    RangeTargets targets = ComputePossibleAttackRangeWithType(caster, attackMarkType, false, *tile);
    // A unit is kept the first time it is found, so the result follows the order of the tiles and
    // then that of the shape.
    for (const UnitEntry* unit : targets.units)
      if (std::find(found.begin(), found.end(), unit) == found.end()) found.push_back(unit);
  }
  return found;
}

// The units of the target's own side on the tiles next to it, without the target itself. A target
// off the map has none.
std::vector<const UnitEntry*> MoveReference::UnitsBeAttackRelated(const UnitEntry& target) {
  std::vector<const UnitEntry*> related;
  TileData* tile = GetTileData(grid_, target.coord);
  if (!tile) return related;
  for (TileData* n : Neighbours(*tile))
    if (const UnitEntry* unit = OtherOwnerUnitInTile(n, target.owner)) related.push_back(unit);
  return related;
}

// Finds the unit that a blow through the target would also hit: for each tile around the target
// that the attacker can stand on, it looks at the tile straight behind. The first unit found is
// the whole answer, so the order of the tiles around matters.
std::vector<const UnitEntry*> MoveReference::UnitsBeAtackPierce(const UnitEntry& target,
                                                                const std::vector<TileData*>& attackerMovable) {
  TileData* tile = GetTileData(grid_, target.coord);
  if (!tile) return {};
  auto sign = [](float v) { return static_cast<float>((v > 0) - (v < 0)); };
  for (engine::Vec2 coord : GetTilesAroundWithTile(grid_, tile->position)) {
    TileData* from = GetTileData(grid_, coord);
    if (std::find(attackerMovable.begin(), attackerMovable.end(), from) == attackerMovable.end()) continue;
    // One step on from the target, away from the attacker. For a target on (5, 5), an attacker on
    // (4, 5) gives (6, 5) and one on (4, 4) gives (6, 6). Beyond the map's edge the lookup finds
    // no unit.
    engine::Vec2 beyond(tile->position.x + sign(tile->position.x - coord.x),
                        tile->position.y + sign(tile->position.y - coord.y));
    if (const UnitEntry* unit = OtherOwnerUnitInTile(GetTileData(grid_, beyond), target.owner)) return {unit};
  }
  return {};
}

namespace {

// Reads the unit lists and not the tiles, so units off the map are included.
std::vector<const UnitEntry*> Camp(const BattleUnits& units, int owner, bool foes) {
  std::vector<const UnitEntry*> list;
  bool playerSide = owner == OwnerPlayer || owner == OwnerFriend;
  if (owner != OwnerPlayer && owner != OwnerFriend && owner != OwnerEnemy) return list;
  // The player and friend lists are wanted in two cases: that side asking for its own, or the
  // enemy asking for its foes. The other two cases give the enemy list.
  if (playerSide != foes) {
    for (const UnitEntry& unit : units.playerUnits) list.push_back(&unit);
    for (const UnitEntry& unit : units.friendUnits) list.push_back(&unit);
  } else {
    for (const UnitEntry& unit : units.enemyUnits) list.push_back(&unit);
  }
  return list;
}

// The target decides the camp. With MTargetUnknown the effect decides instead, MESandstorm
// reaching the foes and METiger the own side; any other pairing reaches nobody.
std::vector<const UnitEntry*> WholeMap(const BattleUnits& units, const UnitEntry& caster, const MagicData& magic) {
  if (magic.target == MTargetFriend) return Camp(units, caster.owner, false);
  if (magic.target == MTargetEnemy) return Camp(units, caster.owner, true);
  if (magic.target == MTargetUnknown && magic.numEffect == MESandstorm) return Camp(units, caster.owner, true);
  if (magic.target == MTargetUnknown && magic.numEffect == METiger) return Camp(units, caster.owner, false);
  return {};
}

}  // namespace

RangeTargets MoveReference::UnitsInMagicAttackRangeWithMagic(const UnitEntry& caster, const MagicData& magic,
                                                             TileData& origin) {
  // Magic over the whole map skips the range search, so it lists no tiles and leaves the action
  // parents as they are.
  if (magic.numRangeAttack == MarkTypeAll) return RangeTargets{WholeMap(units_, caster, magic), {}};
  return ComputePossibleAttackRangeWithType(caster, magic.numRangeAttack, magic.target == MTargetFriend, origin);
}

std::vector<const UnitEntry*> MoveReference::UnitsInMagicAttackMoveRangeWithMagic(
    const UnitEntry& caster, const MagicData& magic, const MagicTerrain& terrain,
    const std::vector<TileData*>& movable) {
  // Neither the free tiles nor the terrain play a part for magic over the whole map.
  if (magic.numRangeAttack == MarkTypeAll) return WholeMap(units_, caster, magic);
  std::vector<const UnitEntry*> found;
  for (TileData* tile : movable) {
    // The terrain is checked for the tile the caster would cast from, not for the tiles of the
    // units it reaches.
    if (!terrain.Allows(tile->tileType)) continue;
    RangeTargets targets =
        ComputePossibleAttackRangeWithType(caster, magic.numRangeAttack, magic.target == MTargetFriend, *tile);
    for (const UnitEntry* unit : targets.units)
      if (std::find(found.begin(), found.end(), unit) == found.end()) found.push_back(unit);
  }
  return found;
}

std::vector<const UnitEntry*> MoveReference::UnitsBeMagicRelatedWithMagic(const UnitEntry& target,
                                                                          const MagicData& magic,
                                                                          const MagicTerrain& terrain) {
  // The target always comes first, even when it stands off the map and no area can be laid around
  // it.
  std::vector<const UnitEntry*> related{&target};
  TileData* tile = GetTileData(grid_, target.coord);
  std::vector<engine::Vec2> area;
  if (magic.numRangeEffect == MarkEffectTypeFive && tile) area = GetTilesNextToTile(grid_, tile->position);
  if (magic.numRangeEffect == MarkEffectTypeAround && tile) area = GetTilesAroundWithTile(grid_, tile->position);
  for (engine::Vec2 coord : area)
    if (const UnitEntry* unit = OtherOwnerUnitInTile(GetTileData(grid_, coord), target.owner)) related.push_back(unit);
  if (magic.numRangeEffect == MarkEffectTypeAll) {
    for (const UnitEntry* unit : Camp(units_, target.owner, false)) {
      TileData* on = GetTileData(grid_, unit->coord);
      // Here the terrain is that under each unit of the target's side, and units off the map are
      // left out.
      if (on && terrain.Allows(on->tileType)) related.push_back(unit);
    }
  }
  return related;
}
