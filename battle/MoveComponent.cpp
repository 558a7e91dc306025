// A unit's movement and range part: the unit's view for the plain movement and range rules, and
// the painting of their results on the battle map.
#include "battle/MoveComponent.h"

#include <algorithm>

#include "battle/GameLayer.h"
#include "battle/Unit.h"
#include "foundation/data/CodeTables.h"
#include "foundation/data/DataCache.h"
#include "foundation/shell/GameLanch.h"

namespace {

constexpr engine::Color kPlayerMoveColour{0, 0, 1, 1};
constexpr engine::Color kOtherMoveColour{0, 1, 0, 1};

// A search without a result becomes an empty list, so callers need only test for emptiness.
std::vector<TileData*> PathOrEmpty(std::optional<std::vector<TileData*>> path) {
  return path ? std::move(*path) : std::vector<TileData*>{};
}

// The units as the rules see them, and the way back from their entries to the units.
struct RulesView {
  // Must stay declared before units: the constructor fills it through a pointer while units is
  // being initialised, and members are built in the order of their declaration.
  UnitList byId;
  BattleUnits units;
  UnitEntry outside;  // the unit itself when it is not displayed (it is in no list)

  RulesView(const GameLayer& map, const Unit& unit) : units(map.RulesUnits(&byId)) {
    // The id -1 matches no index of byId, so UnitOf gives null for this entry. Code that may meet
    // it has to compare addresses with outside first.
    outside = UnitEntry{-1, unit.MyTileCoord(), unit.owner};
  }

  // Finds the entry by unit identity, not by tile. The reference points into this view and must
  // not outlive it.
  const UnitEntry& EntryOf(const Unit& unit) const {
    for (const auto* list : {&units.playerUnits, &units.friendUnits, &units.enemyUnits})
      for (const UnitEntry& entry : *list)
        if (UnitOf(&entry) == &unit) return entry;
    return outside;
  }

  // An entry's id is its index in byId. With three units, ids 0 to 2 resolve, while -1 and 3 give
  // null.
  Unit* UnitOf(const UnitEntry* entry) const {
    if (!entry || entry->id < 0 || entry->id >= static_cast<int>(byId.size())) return nullptr;
    return byId[entry->id];
  }
};

}  // namespace

MoveComponent::MoveComponent(Unit& owner) : unit(owner), originPoint(owner.transform().position()) {}

// Needs unit.info to be set. It is built anew for each search, so a change of tile, equipment or
// state counts at once.
Mover MoveComponent::MoverOfUnit() const {
  Mover mover;
  mover.coord = unit.MyTileCoord();
  mover.owner = unit.owner;
  const DataCache& hub = DataCache::GetInstance();
  const InfoComponent& info = *unit.info;
  int teamType = info.team ? info.team->type : -1;
  auto row = hub.terrainMoveDic.find(teamType);
  // The cost table covers at least kTileTypeCount types and grows if the class has a longer row; a
  // class without a row still gets the full count.
  size_t types = std::max<size_t>(kTileTypeCount, row == hub.terrainMoveDic.end() ? 0 : row->second.size());
  mover.costs.byTileType.resize(types);
  // Costs are asked of the hub and not copied from the row, so types the row does not reach also
  // get a value.
  for (size_t t = 0; t < types; ++t) mover.costs.byTileType[t] = hub.MoveConsumeWithTeam(teamType, static_cast<int>(t));
  mover.ignoreZOC = !info.HasEquipmentWithEffect(EEIgnoreZOC).empty();
  mover.ignoreMovement = !info.HasEquipmentWithEffect(EEIgnoreMovement).empty();
  mover.isStopped = info.charState.stop > 0;
  return mover;
}

void MoveComponent::MarkPossibleMovementWithRange(int range, bool isAnim) {
  // Has to come before the painting, because the search first unpaints the map and would wipe
  // tiles painted earlier.
  FloodResult result = ComputerPossibleMovementWithRange(range);
  GameLayer* map = Unit::gameLayer();
  if (!map) return;
  // Without drawn the tiles still go to PaintMovementTile, which is told not to draw them; the
  // attack tiles further down are then skipped altogether.
  bool drawn = isAnim && map->playerTurn == OwnerPlayer;
  engine::Color colour = unit.owner == OwnerPlayer ? kPlayerMoveColour : kOtherMoveColour;
  for (TileData* tile : result.tiles) map->PaintMovementTile(*tile, colour, drawn);
  // The player's range gets each entry's terrain number on the HUD.
  if (GameLanch::tileNum && unit.owner == OwnerPlayer)
    if (BattleHud* hud = Unit::gameUILayer()) hud->ShowTileInfo(result.tiles);
  if (!drawn) return;
  // The attack tiles around where the unit stands.
  TileData* own = map->GetTileData(unit.MyTileCoord());
  if (!own) return;
  for (TileData* tile :
       RangeRules::ComputePossibleAttackRange(map->grid, unit.info->AttackRange(), *own, map->moveScratch))
    map->PaintAtkTile(*tile);
}

// Clears tileDatasMovable before looking for the map, so a call without a map leaves no tiles of
// an older range behind.
FloodResult MoveComponent::ComputerPossibleMovementWithRange(int range) {
  tileDatasMovable.clear();
  GameLayer* map = Unit::gameLayer();
  if (!map) return {};
  // Also removes the drawn range of an earlier search.
  map->UnPaintMovementTile();
  originPoint = unit.transform().position();
  RulesView view(*map, unit);
  FloodResult result =
      MoveRules::ComputerPossibleMovementWithRange(map->grid, view.units, MoverOfUnit(), range, map->moveScratch);
  // Only the movable part is kept here; the caller gets the whole result, whose tiles list is the
  // one that gets painted.
  tileDatasMovable = result.movable;
  return result;
}

void MoveComponent::UnMarkPossibleMovement() {
  if (GameLayer* map = Unit::gameLayer()) map->UnPaintMovementTile();
}

std::vector<TileData*> MoveComponent::PathFrom(TileData& p1, TileData& p2) {
  GameLayer* map = Unit::gameLayer();
  if (!map) return {};
  // A new view for every search, so the rules see the units where they stand now. The returned
  // path holds tiles of the map, not entries of the view, and so may outlive it.
  RulesView view(*map, unit);
  return PathOrEmpty(MoveRules::PathFrom(map->grid, view.units, MoverOfUnit(), p1, p2, map->moveScratch));
}

std::vector<TileData*> MoveComponent::PathAIFrom(TileData& p1, TileData& p2) {
  GameLayer* map = Unit::gameLayer();
  if (!map) return {};
  RulesView view(*map, unit);
  return PathOrEmpty(MoveRules::PathAIFrom(map->grid, view.units, MoverOfUnit(), p1, p2, map->moveScratch));
}

std::vector<TileData*> MoveComponent::PathAIFrom(TileData& p1, TileData& p2, int range) {
  GameLayer* map = Unit::gameLayer();
  if (!map) return {};
  RulesView view(*map, unit);
  return PathOrEmpty(MoveRules::PathAIFrom(map->grid, view.units, MoverOfUnit(), p1, p2, range, map->moveScratch));
}

// With isIgnoreUnit the rules decide how units on the way count; the view is handed over complete
// either way.
std::vector<TileData*> MoveComponent::PathAIFrom(TileData& p1, TileData& p2, int range, bool isIgnoreUnit) {
  GameLayer* map = Unit::gameLayer();
  if (!map) return {};
  RulesView view(*map, unit);
  return PathOrEmpty(
      MoveRules::PathAIFrom(map->grid, view.units, MoverOfUnit(), p1, p2, range, isIgnoreUnit, map->moveScratch));
}

Unit* MoveComponent::NearestEnemyUnit() {
  GameLayer* map = Unit::gameLayer();
  if (!map) return nullptr;
  // This search moves originPoint too, though it leaves tileDatasMovable as it was.
  originPoint = unit.transform().position();
  RulesView view(*map, unit);
  // The entry found is turned back into its unit while the view still exists; no enemy found gives
  // null.
  return view.UnitOf(MoveRules::NearestEnemyUnit(map->grid, view.units, MoverOfUnit(), map->moveScratch));
}

void MoveComponent::MarkPossibleAttackRangeWithType(int markType, bool isForUs, bool isAnim) {
  targetUnitsEnable.clear();
  targetTileDataUnable.clear();
  GameLayer* map = Unit::gameLayer();
  if (!map) return;
  // Old marks and the grid's action parents go before the new search, so nothing of an earlier
  // range mixes with it.
  UnMarkPossibleSubAction();
  TileData* origin = map->GetTileData(unit.MyTileCoord());
  if (origin) {
    RulesView view(*map, unit);
    const UnitEntry& caster = view.EntryOf(unit);
    RangeTargets targets = RangeRules::ComputePossibleAttackRangeWithType(map->grid, view.units, caster, markType,
                                                                          isForUs, *origin, map->moveScratch);
    // A caster that is not displayed can be its own target. Its entry is recognised by address,
    // since its id of -1 would resolve to null and the target would be lost.
    for (const UnitEntry* entry : targets.units)
      if (Unit* target = entry == &view.outside ? &unit : view.UnitOf(entry)) targetUnitsEnable.push_back(target);
    targetTileDataUnable = std::move(targets.tiles);
  }

  // Outside the block above on purpose of order: the list is emptied even when the unit's tile is
  // not on the map.
  map->markedUnits.clear();
  // The damage preview is reckoned from the map's acting unit, which need not be the unit this
  // part belongs to.
  Unit* attacker = map->unitATK.Get();
  for (Unit* target : targetUnitsEnable) {
    map->PaintTargetUnit(target, isForUs, isAnim);
    // A plain attack previews its damage on the target's bar; strategies preview with the strategy
    // rules, items not at all.
    if (attacker && !isForUs && attacker->subActionItem.IsNone()) {
      int damage = RangeRules::AttackPreviewDamage(Unit::ComputerDamageFrom(*attacker, *target));
      target->SetDemageHp(
          RangeRules::PreviewHpFraction(target->info->currentHP(), target->info->maxHP, static_cast<float>(damage)));
    }
  }
  // Tiles without a target are painted only with isAnim, whereas target units are passed on in
  // both cases along with the flag.
  if (isAnim)
    for (TileData* tile : targetTileDataUnable) map->PaintUnableTargetTile(*tile, isForUs);
}

void MoveComponent::UnMarkPossibleSubAction() {
  GameLayer* map = Unit::gameLayer();
  if (!map) return;
  map->UnPaintMarkAllUnit();
  ClearActionParents(map->grid);
}
