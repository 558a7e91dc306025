// Playing a demo battle in-process as a player would, for the campaign and screen tests: frames run
// until a condition holds, the player's turn waiting for a command, a tap on a tile shared out as the
// battle camera does, and units felled by an action's closing.
#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "battle/ActionQueue.h"
#include "battle/BattleHud.h"
#include "battle/BattleScriptHost.h"
#include "battle/GameLayer.h"
#include "battle/GameScene.h"
#include "battle/Unit.h"
#include "engine/Engine.h"
#include "engine/Object.h"

namespace battleplay {

inline GameLayer* Map() { return GameScene::Instance()->gameLayer.Get(); }

// Runs frames until `done` holds, at most maxFrames of them; whether it held.
inline bool RunUntil(const std::function<bool()>& done, int maxFrames) {
  for (int frame = 0; frame < maxFrames; ++frame) {
    if (done()) return true;
    engine::Engine::Get().RunFrames(1);
  }
  return done();
}

// The player's turn stands still and waits for a command.
inline bool PlayerMayAct() {
  GameLayer* map = Map();
  return map && map->playerTurn == OwnerPlayer && map->isUpDate && !map->isLogicalTesting &&
         map->actionQueue->aqState != kAQStateExcute && !map->IsLockGameTouch() &&
         BattleScriptHost::Current().DmcStoryState() == kDMCStateEnd;
}

// A tap on the tile, shared out as the battle camera does: the units, the map, the script host.
inline void TapTile(engine::Vec2 coord) {
  GameLayer* map = Map();
  engine::Vec2 p = map->PositionForTileCoord(coord);
  std::vector<engine::Ref<Unit>> units;
  for (Unit* unit : map->AllDisplayUnits()) units.emplace_back(unit);
  for (auto& unit : units)
    if (unit) unit->TouchEnded(p);
  if (GameLayer* live = Map()) live->TouchEnded(p);
  BattleScriptHost::Current().TouchEnd(p.x, p.y);
}

// The closing of an action that felled these units: they leave the map with their exit scans.
inline void Fell(const UnitList& units) {
  for (Unit* unit : units) unit->info->SetCurrentHP(0);
  ActionQueue* queue = Map()->actionQueue;
  queue->Clear();
  queue->AddBattleLastAnimWithUnits(units, 0);
  queue->Excute();
}
// The same for the shown units of these heroes.
inline void FellHeroes(const std::vector<int>& heroes) {
  UnitList units;
  for (int hero : heroes)
    if (Unit* unit = Map()->UnitDisplayedByID(hero)) units.push_back(unit);
  Fell(units);
}

// The action menu's "stay": the unit ends its action where it stands.
inline void Stay(Unit& unit) {
  unit.ToEnd(0);
  BattleHud::Current().CheckTurnOver();
}

// Hero `walker` walks to a free tile beside hero `beside` and stays there; false when none is in
// his reach or the walk does not end there.
inline bool WalkBesideAndStay(int walker, int besideHero) {
  GameLayer* map = Map();
  Unit* hero = map->UnitDisplayedByID(walker);
  Unit* other = map->UnitDisplayedByID(besideHero);
  if (!hero || !other) return false;
  TapTile(hero->MyTileCoord());
  if (hero->logicalState != LogicalStateMovable) return false;
  std::optional<engine::Vec2> beside;
  for (engine::Vec2 coord : map->GetTilesAroundWithTile(other->MyTileCoord())) {
    const TileData* tile = map->GetTileData(coord);
    if (tile && tile->selectedForMovement && !map->UnitByCoord(coord)) {
      beside = coord;
      break;
    }
  }
  if (!beside) return false;
  TapTile(*beside);
  if (!RunUntil([hero] { return hero->logicalState == LogicalStateAction && !Map()->isFollow; }, 600)) return false;
  if (hero->MyTileCoord().x != beside->x || hero->MyTileCoord().y != beside->y) return false;
  Stay(*hero);
  return true;
}

}  // namespace battleplay
