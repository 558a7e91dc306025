// The tile record's chain scores.
#include "battle/rules/TileData.h"

// Clears a tile's search marks and adds up scores by walking parent links until a null one. Both
// links must be cleared between searches, or a walk would run on into an old path.
void TileData::SetData(engine::Vec2 pos, int type) {
  tileType = type;
  position = pos;
  selectedForMovement = false;
  parentTile = nullptr;
  parentActionTile = nullptr;
  isDirty = false;
  isZOC = false;
}

int TileData::GetGScoreWithTeam(const MoveCosts& costs, bool isIgnoreConsume) const {
  int total = 0;
  for (const TileData* tile = this; tile; tile = tile->parentTile) {
    total += isIgnoreConsume ? 1 : costs.Of(tile->tileType);
  }
  return total;
}

int TileData::GetGScoreForAction() const {
  int count = 0;
  for (const TileData* tile = this; tile; tile = tile->parentActionTile) ++count;
  return count;
}
