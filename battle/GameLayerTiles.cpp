// Grid geometry on the battle map, free-tile searches, painting of marks, map objects and strategy
// effects on tiles.
#include "battle/GameLayer.h"
#include "battle/Unit.h"

engine::Vec2 GameLayer::PositionForTileCoord(engine::Vec2 coord) const { return ::PositionForTileCoord(grid, coord); }
engine::Vec2 GameLayer::TileCoordForPosition(engine::Vec2 position) const {
  return ::TileCoordForPosition(grid, position);
}
TileData* GameLayer::GetTileData(engine::Vec2 coord) { return ::GetTileData(grid, coord); }
const TileData* GameLayer::GetTileData(engine::Vec2 coord) const { return ::GetTileData(grid, coord); }
std::vector<engine::Vec2> GameLayer::GetTilesNextToTile(engine::Vec2 coord) const {
  return ::GetTilesNextToTile(grid, coord);
}
std::vector<engine::Vec2> GameLayer::GetTilesSpaceNextWithTile(engine::Vec2 coord) const {
  return ::GetTilesSpaceNextWithTile(grid, coord);
}
std::vector<engine::Vec2> GameLayer::GetTilesAroundWithTile(engine::Vec2 coord) const {
  return ::GetTilesAroundWithTile(grid, coord);
}
engine::Vec2 GameLayer::GetFreeCoordFor(const Unit*, engine::Vec2) const { return {-1, -1}; }
engine::Vec2 GameLayer::EmptyCoordFoundFrom(engine::Vec2) const { return {-1, -1}; }
void GameLayer::PaintTileCoord(engine::Vec2, engine::Color) {}
void GameLayer::UnPaintTiles() {}
bool GameLayer::PaintMovementTile(TileData&, engine::Color, bool) { return false; }
void GameLayer::PaintAtkTile(const TileData&) {}
void GameLayer::UnPaintMovementTile() {}
void GameLayer::UnPaintMarkAllUnit() {}
void GameLayer::PaintUnableTargetTile(const TileData&, bool) {}
void GameLayer::PaintTargetUnit(Unit*, bool, bool) {}
std::shared_ptr<engine::Sequence> GameLayer::AnimOfAddObjectWithType(int, int, engine::Vec2, int, bool) {
  return nullptr;
}
std::shared_ptr<engine::Sequence> GameLayer::AnimOfAddMagic(int, engine::Vec2) { return nullptr; }
