// Centring the camera on tiles, the tile cursor, the map's own tap and follow mode.
#include "battle/GameCamera.h"
#include "battle/GameLayer.h"
#include "battle/Unit.h"

void GameLayer::CenterAt(engine::Vec2, bool) {}
void GameLayer::SetCursorWithCoord(engine::Vec2) {}
void GameLayer::SetCursor(engine::Vec2 position) { SetCursorWithCoord(TileCoordForPosition(position)); }
void GameLayer::TouchEnded(engine::Vec2) {}
void GameLayer::FollowUnitWith(Unit*) {}
void GameLayer::StopFollowUnit() {}
void GameLayer::FollowLoop() {}
void GameLayer::Cycle() { FollowLoop(); }
