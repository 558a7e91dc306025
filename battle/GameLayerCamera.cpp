// Centring the camera on tiles, the tile cursor, the map's own tap and follow mode.
#include <string>
#include <utility>

#include "battle/BattleHud.h"
#include "battle/GameCamera.h"
#include "battle/GameLayer.h"
#include "battle/MoveComponent.h"
#include "battle/Unit.h"
#include "foundation/data/DataCache.h"

namespace {

BattleHud* OpenHud() {
  BattleHud& hud = BattleHud::Current();
  return hud.IsOpen() ? &hud : nullptr;
}

// The terrain's name in the current language; empty off the map or for a type without a name.
std::string TerrainName(const TileData* tile) {
  if (!tile) return "";
  DataCache& data = DataCache::GetInstance();
  auto name = data.constantTileType.find(tile->tileType);
  return name == data.constantTileType.end() ? "" : data.LanguageText(name->second);
}

}  // namespace

void GameLayer::CenterAt(engine::Vec2 tilePos, bool isBlink) {
  if (!(tilePos.x >= 0 && tilePos.x < grid.width && tilePos.y >= 0 && tilePos.y < grid.height)) return;
  if (cam) {
    engine::Vec2 at = PositionForTileCoord(tilePos);
    cam->dragPositionX = at.x;
    cam->dragPositionY = at.y;
    cam->CheckDragPosition(false);
  }
  if (isBlink) SetCursorWithCoord(tilePos);
}

void GameLayer::SetCursorWithCoord(engine::Vec2 coord) {
  if (cursor) {
    engine::Vec2 at = PositionForTileCoord(coord);
    cursor->gameObject()->SetActive(true);
    cursor->SetPosition({at.x, at.y, 0});
  }
  if (BattleHud* hud = OpenHud()) {
    // Players count tiles from 1.
    hud->SetPosLabel(TerrainName(GetTileData(coord)) + " (" + std::to_string(static_cast<int>(coord.x) + 1) + "," +
                     std::to_string(static_cast<int>(coord.y) + 1) + ")");
  }
}

void GameLayer::SetCursor(engine::Vec2 position) { SetCursorWithCoord(TileCoordForPosition(position)); }

void GameLayer::TouchEnded(engine::Vec2 position) {
  if (playerTurn != OwnerPlayer) return;
  engine::Vec2 coord = TileCoordForPosition(position);
  SetCursorWithCoord(coord);
  // A tap that chose a target is the choice's alone: a refusal has already stepped the acting unit
  // back, and a second step would close the list it reopened.
  if (std::exchange(tapChoseTarget, false)) return;
  if (Unit* acting = unitATK.Get(); acting && acting->TryBackAction()) return;

  // The tile decides, not the sprite: a unit's picture overlaps the tiles around it.
  const TileData* tile = GetTileData(coord);
  Unit* tapped = tile ? OtherUnitInTile(tile) : nullptr;
  // Without an open HUD no panel remembers a unit: the map's last selection stands for it.
  Unit* lastSelected = nowSelect.Get();
  nowSelect = tapped;
  BattleHud* hud = OpenHud();
  if (!tapped) {
    if (Unit* remembered = hud ? hud->UnitCursor() : lastSelected; remembered && remembered->owner != OwnerPlayer)
      UnPaintMovementTile();
    if (hud) hud->HideInfoMenu();
    return;
  }
  if (hud) hud->DisplayInfoMenuWithUnit(*tapped);
  if (tapped->owner != OwnerPlayer && tapped->moveCom && tapped->info)
    tapped->moveCom->MarkPossibleMovementWithRange(tapped->info->AbilityCurMove(), true);
}

void GameLayer::FollowUnitWith(Unit* unit) {
  unitFollowed = unit;
  // Follow mode holds one lock however often it is started.
  if (!isFollow) LockAllGameTouch();
  isFollow = true;
}

void GameLayer::StopFollowUnit() {
  FollowLoop();
  unitFollowed = nullptr;
  FreeAllGameTouch();
  isFollow = false;
}

void GameLayer::FollowLoop() {
  if (Unit* unit = unitFollowed.Get()) CenterAt(unit->MyTileCoord(), false);
}

void GameLayer::Cycle() { FollowLoop(); }
