// One map tile with the working marks of the movement and range searches, and the terrain costs of
// one troop type. Plain records: the searches in MoveRules and RangeRules read and write them.
#pragma once
#include <vector>

#include "engine/Math.h"

// Movement cost of one troop type by tile type; 255 means impassable. Built by the caller from the
// terrain move table (DataCache::MoveConsumeWithTeam); costs are never negative.
struct MoveCosts {
  static constexpr int kImpassable = 255;
  std::vector<int> byTileType;

  // 255 for a tile type the table does not hold, as the terrain table answers.
  int Of(int tileType) const {
    return tileType >= 0 && tileType < static_cast<int>(byTileType.size()) ? byTileType[tileType] : kImpassable;
  }
};

struct TileData {
  bool selectedForMovement = false;
  TileData* parentTile = nullptr;
  TileData* parentActionTile = nullptr;
  int hScore = 0;
  int gScore = 0;
  int tileType = -1;
  bool isDirty = false;
  bool isZOC = false;
  engine::Vec2 position;
  engine::Vec2 worldPos;

  // Resets the marks; the scores keep their values.
  void SetData(engine::Vec2 pos, int type);
  // The movement cost of the parent chain, this tile included; every tile costs 1 with
  // isIgnoreConsume.
  int GetGScoreWithTeam(const MoveCosts& costs, bool isIgnoreConsume) const;
  // The number of tiles on the action chain back to its root, both ends included.
  int GetGScoreForAction() const;
  int FScore() const { return hScore + gScore; }
};
