// Range shapes over the grid. The ring keeps each settled tile's chain length in the scratch, so
// GetGScoreForAction never walks the chain; the action parents are still written as the tiles expose
// them.
#include "battle/rules/RangeRules.h"

#include <algorithm>
#include <cmath>

#include "foundation/data/CodeTables.h"

namespace RangeRules {

namespace {

// The order matters beyond looks: it sets the order of the shapes' lists, and through AroundTiles
// which side UnitsBeAtackPierce tries first.
constexpr int kStraight[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
constexpr int kDiagonal[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

// The tile at origin + (dx, dy), or -1 off the map.
int Offset(const BattleGrid& grid, int tile, int dx, int dy) {
  // Splitting the index into column and row first keeps a step from running into the next row. At
  // width 10, tile 9 plus dx 1 gives column 10, which is off the map, not tile 10.
  int x = tile % grid.width + dx, y = tile / grid.width + dy;
  return grid.Contains(x, y) ? y * grid.width + x : -1;
}

// The unit of the wanted side on a tile.
const UnitEntry* Wanted(const UnitOccupancy& occupancy, int tile, int owner, bool isForUs) {
  return isForUs ? occupancy.CampOf(tile, owner) : occupancy.EnemyOf(tile, owner);
}

// Compares addresses and keeps the first position, so the result stays in the order of discovery.
void AddUnitOnce(std::vector<const UnitEntry*>& list, const UnitEntry* unit) {
  if (std::find(list.begin(), list.end(), unit) == list.end()) list.push_back(unit);
}

// Breadth-first ring walk from origin: visit(tile, d) for every tile with d ≤ high the first time
// and again from every expanded neighbour for tiles at d = high, as the search meets them.
template <typename Visit>
void WalkRing(BattleGrid& grid, int high, TileData& origin, MoveScratch& scratch, Visit&& visit) {
  ClearActionParents(grid);
  scratch.Begin(grid);
  int o = grid.IndexOf(origin);
  scratch.queue.push_back(o);
  scratch.Close(o);
  // g counts the tiles in the chain with the origin as 1, so a tile's distance is one less. With
  // high 2, a tile at distance 1 has 2 and is settled, while one at distance 2 has 3 and is only
  // visited.
  scratch.g[o] = 1;
  for (size_t i = 0; i < scratch.queue.size(); ++i) {
    int current = scratch.queue[i];
    ForEachNeighbour(grid, current, [&](int next) {
      // The origin is closed from the start, so visit never receives it.
      if (scratch.IsClosed(next)) return;
      grid.NoteActionMark(next);
      grid.tiles[next].parentActionTile = &grid.tiles[current];
      int a = scratch.g[current] + 1;
      // Outermost tiles are never closed and can be visited several times, so a visitor that wants
      // each tile once has to filter. Their action parent is the last neighbour that met them.
      visit(next, a - 1);
      if (a <= high) {
        scratch.g[next] = a;
        scratch.Close(next);
        scratch.queue.push_back(next);
      }
    });
  }
}

// Units of the wanted side on the listed tiles, else the tiles; no dedup, as the shapes list them.
void MarkTiles(BattleGrid& grid, const std::vector<int>& list, const UnitOccupancy& occupancy, int owner, bool isForUs,
               RangeTargets& targets) {
  for (int tile : list) {
    if (const UnitEntry* unit = Wanted(occupancy, tile, owner, isForUs)) {
      targets.units.push_back(unit);
    } else {
      targets.tiles.push_back(&grid.tiles[tile]);
    }
  }
}

// The eight surrounding tiles, the four straight ones before the diagonals, without those off the
// map. The tile itself is not included.
std::vector<int> AroundTiles(const BattleGrid& grid, int tile) {
  std::vector<int> list;
  for (const auto& step : kStraight)
    if (int t = Offset(grid, tile, step[0], step[1]); t >= 0) list.push_back(t);
  for (const auto& step : kDiagonal)
    if (int t = Offset(grid, tile, step[0], step[1]); t >= 0) list.push_back(t);
  return list;
}

std::vector<int> SpaceNextTiles(const BattleGrid& grid, int tile) {
  std::vector<int> list;
  // Exactly two steps away in a straight line; the tile between is neither listed nor tested.
  for (const auto& step : kStraight)
    if (int t = Offset(grid, tile, 2 * step[0], 2 * step[1]); t >= 0) list.push_back(t);
  return list;
}

// A cross with arms two tiles long, the near tiles first: at most eight, without the centre.
std::vector<int> FireSSTiles(const BattleGrid& grid, int tile) {
  std::vector<int> list;
  for (const auto& step : kStraight)
    if (int t = Offset(grid, tile, step[0], step[1]); t >= 0) list.push_back(t);
  for (int t : SpaceNextTiles(grid, tile)) list.push_back(t);
  return list;
}

}  // namespace

// Gives the bounds of the ring-shaped types as low < distance <= high. Archer's 1 and 2 therefore
// mean distance 2 alone, and Siege's 3 and 4 mean distance 4 alone. False means the type is no
// ring, and low and high are left untouched.
bool RingOf(int markType, int& low, int& high) {
  switch (markType) {
    case MarkTypeCommon1: low = 0, high = 1; return true;
    case MarkTypeArcher: low = 1, high = 2; return true;
    case MarkTypeArcherS: low = 1, high = 3; return true;
    case MarkTypeArcherSS: low = 1, high = 4; return true;
    case MarkTypeCommon2: low = 0, high = 2; return true;
    case MarkTypeSiege: low = 3, high = 4; return true;
    case MarkTypeSiegeS: low = 3, high = 5; return true;
    case MarkTypeCommon3: low = 0, high = 3; return true;
    case MarkTypeCommon4: low = 0, high = 4; return true;
    default: return false;
  }
}

namespace {

// The range computation over an occupancy index already built for this search.
RangeTargets ComputeWithOccupancy(BattleGrid& grid, const UnitEntry& caster, int markType, bool isForUs,
                                  TileData& origin, MoveScratch& scratch) {
  RangeTargets targets;
  // Needed for the shapes below, which do not go through WalkRing and would otherwise leave the
  // parents of an earlier search on the tiles.
  ClearActionParents(grid);
  const UnitOccupancy& occupancy = scratch.occupancy;
  const int o = grid.IndexOf(origin);
  int low = 0, high = 0;
  if (RingOf(markType, low, high)) {
    if (low < 0) return targets;
    // The walk never visits the origin, so the caster is added by hand. Should the walk meet it on
    // another tile, AddUnitOnce keeps it single.
    if (isForUs) targets.units.push_back(&caster);
    WalkRing(grid, high, origin, scratch, [&](int tile, int d) {
      if (low >= d) return;
      if (const UnitEntry* unit = Wanted(occupancy, tile, caster.owner, isForUs)) {
        // A tile with a wanted unit yields the unit and not the tile. A unit of the other side
        // does not count, so its tile is listed like an empty one.
        AddUnitOnce(targets.units, unit);
      } else if (!scratch.IsListed(tile)) {
        // The listed stamp drops the repeated visits of the outermost tiles without searching the
        // result list.
        scratch.List(tile);
        targets.tiles.push_back(&grid.tiles[tile]);
      }
    });
    return targets;
  }
  switch (markType) {
    case MarkTypeAround:
      if (isForUs) targets.units.push_back(&caster);
      MarkTiles(grid, AroundTiles(grid, o), occupancy, caster.owner, isForUs, targets);
      break;
    // This shape and the next pass false whatever isForUs says, so they list enemies only.
    case MarkTypeFireSS: MarkTiles(grid, FireSSTiles(grid, o), occupancy, caster.owner, false, targets); break;
    case MarkTypeArcherL: MarkTiles(grid, SpaceNextTiles(grid, o), occupancy, caster.owner, false, targets); break;
    case MarkTypeAll:
      for (int tile = 0; tile < grid.TileCount(); ++tile) {
        if (const UnitEntry* unit = Wanted(occupancy, tile, caster.owner, isForUs)) {
          targets.units.push_back(unit);
        } else {
          targets.tiles.push_back(&grid.tiles[tile]);
        }
      }
      break;
    // Holds nobody but the caster. When enemies are asked for, the result is empty.
    case MarkTypeOne:
      if (isForUs) targets.units.push_back(&caster);
      break;
    default: break;
  }
  return targets;
}

}  // namespace

RangeTargets ComputePossibleAttackRangeWithType(BattleGrid& grid, const BattleUnits& units, const UnitEntry& caster,
                                                int markType, bool isForUs, TileData& origin, MoveScratch& scratch) {
  // The index must match the current positions before the shapes read it. The searches over many
  // tiles call ComputeWithOccupancy directly, so that they build it once and not for every tile.
  scratch.occupancy.Rebuild(grid, units);
  return ComputeWithOccupancy(grid, caster, markType, isForUs, origin, scratch);
}

// The bare ring without regard to units: tiles with low < distance <= high, each once, in visiting
// order. A negative low gives an empty list before anything on the grid is touched.
std::vector<TileData*> MarkPossibleTargetFrom(BattleGrid& grid, int low, int high, TileData& origin,
                                              MoveScratch& scratch) {
  std::vector<TileData*> tiles;
  if (low < 0) return tiles;
  WalkRing(grid, high, origin, scratch, [&](int tile, int d) {
    if (low >= d || scratch.IsListed(tile)) return;
    scratch.List(tile);
    tiles.push_back(&grid.tiles[tile]);
  });
  return tiles;
}

// Tiles only, so no occupancy is needed. MarkTypeOne and unknown types end in the default case and
// give an empty list. Ring types write action parents on the grid, the other shapes do not.
std::vector<TileData*> ComputePossibleAttackRange(BattleGrid& grid, int markType, TileData& origin,
                                                  MoveScratch& scratch) {
  int low = 0, high = 0;
  if (RingOf(markType, low, high)) return MarkPossibleTargetFrom(grid, low, high, origin, scratch);
  std::vector<int> list;
  int o = grid.IndexOf(origin);
  switch (markType) {
    case MarkTypeAround: list = AroundTiles(grid, o); break;
    case MarkTypeFireSS: list = FireSSTiles(grid, o); break;
    case MarkTypeArcherL: list = SpaceNextTiles(grid, o); break;
    case MarkTypeAll:
      for (int tile = 0; tile < grid.TileCount(); ++tile) list.push_back(tile);
      break;
    default: break;
  }
  std::vector<TileData*> tiles;
  tiles.reserve(list.size());
  for (int tile : list) tiles.push_back(&grid.tiles[tile]);
  return tiles;
}

bool IsInAttackRangeOfTD(BattleGrid& grid, int attackMarkType, TileData& attackerTile, const TileData& td,
                         MoveScratch& scratch) {
  // The whole range is computed anew on each call, so testing many tiles from one attacker tile is
  // cheaper against a single ComputePossibleAttackRange result.
  for (const TileData* tile : ComputePossibleAttackRange(grid, attackMarkType, attackerTile, scratch))
    if (IsSameCoord(tile->position, td.position)) return true;
  return false;
}

bool IsInAttackRangeOfUnit(BattleGrid& grid, const BattleUnits& units, const UnitEntry& attacker, int attackMarkType,
                           TileData& td, const UnitEntry& target, MoveScratch& scratch) {
  // td is the tile the attack would come from, which need not be where the attacker stands.
  RangeTargets targets = ComputePossibleAttackRangeWithType(grid, units, attacker, attackMarkType, false, td, scratch);
  // Compares addresses, so target must be the entry from units itself; an equal copy would not be
  // found.
  return std::find(targets.units.begin(), targets.units.end(), &target) != targets.units.end();
}

// Works from the two coordinates alone, without grid or scratch. Only the types listed here can
// answer true; the archer and siege rings fall to the default.
bool IsInMagicRangeOfUnit(int markType, engine::Vec2 casterTile, engine::Vec2 targetTile, bool targetIsCaster) {
  float dx = std::fabs(targetTile.x - casterTile.x), dy = std::fabs(targetTile.y - casterTile.y);
  float d = dx + dy;
  switch (markType) {
    // Exactly one step, so the caster's own tile is out. The wider types below use <= and do
    // include distance 0.
    case MarkTypeCommon1: return d == 1;
    // Each axis is tested by itself, which lets the diagonals in: (1, 1) has d = 2 but counts as
    // around.
    case MarkTypeAround: return dx <= 1 && dy <= 1;
    case MarkTypeCommon2: return d <= 2;
    case MarkTypeCommon3: return d <= 3;
    case MarkTypeCommon4: return d <= 4;
    case MarkTypeAll: return true;
    case MarkTypeOne: return targetIsCaster;
    default: return false;
  }
}

std::vector<const UnitEntry*> EnemysInCommonAttackMoveRange(BattleGrid& grid, const BattleUnits& units,
                                                            const UnitEntry& caster, int attackMarkType,
                                                            const std::vector<TileData*>& movable,
                                                            MoveScratch& scratch) {
  std::vector<const UnitEntry*> found;
  // One index serves all the tiles below. Each ComputeWithOccupancy call may begin a new search in
  // the scratch, but Begin leaves the occupancy alone.
  scratch.occupancy.Rebuild(grid, units);
  for (TileData* tile : movable) {
    RangeTargets targets = ComputeWithOccupancy(grid, caster, attackMarkType, false, *tile, scratch);
    // Neighbouring tiles reach many of the same enemies, so each is kept once, in the order first
    // reached.
    for (const UnitEntry* unit : targets.units) AddUnitOnce(found, unit);
  }
  return found;
}

// Lists the units of the target's own side on the four tiles next to it, without the target. A
// target on no tile gives an empty list.
std::vector<const UnitEntry*> UnitsBeAttackRelated(const BattleGrid& grid, const BattleUnits& units,
                                                   const UnitEntry& target, MoveScratch& scratch) {
  std::vector<const UnitEntry*> related;
  int tile = TileIndexOfUnit(grid, target);
  if (tile < 0) return related;
  scratch.occupancy.Rebuild(grid, units);
  ForEachNeighbour(grid, tile, [&](int next) {
    if (const UnitEntry* unit = scratch.occupancy.CampOf(next, target.owner)) related.push_back(unit);
  });
  return related;
}

// Looks for a unit of the target's side directly behind it, seen from a surrounding tile the
// attacker can move to. At most one unit is returned: the first hit in AroundTiles order, straight
// sides before diagonals.
std::vector<const UnitEntry*> UnitsBeAtackPierce(const BattleGrid& grid, const BattleUnits& units,
                                                 const UnitEntry& target, const std::vector<TileData*>& attackerMovable,
                                                 MoveScratch& scratch) {
  int tile = TileIndexOfUnit(grid, target);
  if (tile < 0) return {};
  scratch.occupancy.Rebuild(grid, units);
  auto sign = [](int v) { return (v > 0) - (v < 0); };
  int tx = tile % grid.width, ty = tile / grid.width;
  for (int from : AroundTiles(grid, tile)) {
    const TileData* fromTile = &grid.tiles[from];
    // Matches by address, so attackerMovable must point into this same grid.
    if (std::find(attackerMovable.begin(), attackerMovable.end(), fromTile) == attackerMovable.end()) continue;
    int fx = from % grid.width, fy = from / grid.width;
    // Steps on from the target in the direction of the attack: from (4, 4) against a target on (5,
    // 5), the tile beyond is (6, 6).
    int beyond = Offset(grid, tile, sign(tx - fx), sign(ty - fy));
    if (beyond < 0) continue;
    if (const UnitEntry* unit = scratch.occupancy.CampOf(beyond, target.owner)) return {unit};
  }
  return {};
}

namespace {

// The whole-map shape of a strategy lists sides, not tiles.
std::vector<const UnitEntry*> WholeMapMagicTargets(const BattleUnits& units, const UnitEntry& caster,
                                                   const MagicData& magic) {
  // With an unknown target side the effect decides: a sandstorm goes to the enemies, a tiger to
  // the friends, and any other effect finds nobody.
  switch (magic.target) {
    case MTargetFriend: return FriendUnitsForOwner(units, caster.owner);
    case MTargetEnemy: return EnemyUnitsForOwner(units, caster.owner);
    case MTargetUnknown:
      if (magic.numEffect == MESandstorm) return EnemyUnitsForOwner(units, caster.owner);
      if (magic.numEffect == METiger) return FriendUnitsForOwner(units, caster.owner);
      return {};
    default: return {};
  }
}

}  // namespace

RangeTargets UnitsInMagicAttackRangeWithMagic(BattleGrid& grid, const BattleUnits& units, const UnitEntry& caster,
                                              const MagicData& magic, TileData& origin, MoveScratch& scratch) {
  // This branch fills only the units; the tiles stay empty and neither the origin nor the scratch
  // is used.
  if (magic.numRangeAttack == MarkTypeAll) return RangeTargets{WholeMapMagicTargets(units, caster, magic), {}};
  // Only MTargetFriend selects the caster's side. Any other target value, the unknown one
  // included, looks for enemies.
  return ComputePossibleAttackRangeWithType(grid, units, caster, magic.numRangeAttack, magic.target == MTargetFriend,
                                            origin, scratch);
}

std::vector<const UnitEntry*> UnitsInMagicAttackMoveRangeWithMagic(BattleGrid& grid, const BattleUnits& units,
                                                                   const UnitEntry& caster, const MagicData& magic,
                                                                   const MagicTerrain& terrain,
                                                                   const std::vector<TileData*>& movable,
                                                                   MoveScratch& scratch) {
  // A whole-map strategy does not depend on where the caster stands, so neither movable nor the
  // terrain is consulted.
  if (magic.numRangeAttack == MarkTypeAll) return WholeMapMagicTargets(units, caster, magic);
  std::vector<const UnitEntry*> found;
  scratch.occupancy.Rebuild(grid, units);
  for (TileData* tile : movable) {
    // The terrain is tested under the casting tile, not under the targets.
    if (!terrain.Allows(tile->tileType)) continue;
    RangeTargets targets =
        ComputeWithOccupancy(grid, caster, magic.numRangeAttack, magic.target == MTargetFriend, *tile, scratch);
    for (const UnitEntry* unit : targets.units) AddUnitOnce(found, unit);
  }
  return found;
}

std::vector<const UnitEntry*> UnitsBeMagicRelatedWithMagic(const BattleGrid& grid, const BattleUnits& units,
                                                           const UnitEntry& target, const MagicData& magic,
                                                           const MagicTerrain& terrain, MoveScratch& scratch) {
  // The target always comes first, also when it stands on no tile or the effect range is none of
  // those below.
  std::vector<const UnitEntry*> related{&target};
  int tile = TileIndexOfUnit(grid, target);
  switch (magic.numRangeEffect) {
    case MarkEffectTypeFive:
    case MarkEffectTypeAround: {
      if (tile < 0) break;
      scratch.occupancy.Rebuild(grid, units);
      std::vector<int> area;
      if (magic.numRangeEffect == MarkEffectTypeFive) {
        // The four straight neighbours, which together with the target make five tiles.
        ForEachNeighbour(grid, tile, [&](int next) { area.push_back(next); });
      } else {
        area = AroundTiles(grid, tile);
      }
      for (int next : area)
        if (const UnitEntry* unit = scratch.occupancy.CampOf(next, target.owner)) related.push_back(unit);
      break;
    }
    case MarkEffectTypeAll:
      for (const UnitEntry* unit : FriendUnitsForOwner(units, target.owner)) {
        const TileData* on = GetTileData(grid, unit->coord);
        // Here the terrain under each unit decides, while the two area shapes above do not look at
        // it.
        if (on && terrain.Allows(on->tileType)) related.push_back(unit);
      }
      break;
    default: break;
  }
  return related;
}

// A preview never shows less than 1: damage of 0 or -5 becomes 1.
int AttackPreviewDamage(int damage) { return damage < 2 ? 1 : damage; }

// The share of HP left after the hit. Damage is capped at the current HP so that the bar stops at
// 0: with 30 of 100 HP, damage 10 gives 0.2 and damage 50 gives 0. A maxHp of 0 gives 0 and avoids
// the division.
float PreviewHpFraction(int hp, int maxHp, float damage) {
  if (maxHp == 0) return 0;
  float hpF = static_cast<float>(hp);
  return (hpF - std::min(damage, hpF)) / static_cast<float>(maxHp);
}

}  // namespace RangeRules
