// The numbers of the victory conditions view and the overview map as plain functions: the
// difficulty's name, the picture's scale, and which marks the map shows where.
#pragma once
#include <string>
#include <vector>

#include "engine/Math.h"

namespace ConditionRules {

// One tile of the overview map is this many units across; rows go downwards.
inline constexpr float kRectangleWidth = 24.0f;
inline constexpr float kRectangleHeight = -24.0f;

// The text number of the difficulty's name: 171 easy (below 0), 198 normal, 199 hard, 200 very
// hard; a level above the hardest reads as the hardest.
int DifficultyNameText(int difficultLevel);

// The factor from the map picture's pixels to the overview, so a tile is kRectangleWidth
// across: 24 ÷ tile width; 1 for a map without a usable tile width.
float OverviewScale(int tileWidth);

// Where a mark of tile (x, y) goes on a picture whose half width and half height are given,
// relative to the picture's centre: (24x − halfWidth, halfHeight − 24y), its top left corner.
engine::Vec2 MarkPosition(engine::Vec2 tile, float halfWidth, float halfHeight);

// A displayed unit as the overview needs it.
struct MapUnit {
  int heroNum = -1;
  int owner = 0;
  bool ended = false;  // acted this turn
  engine::Vec2 tile;
};

struct OverviewMark {
  std::string sprite;
  engine::Vec2 tile;
  // The mark's alpha, or below 0 to keep the template's colour.
  float alpha = -1;
};

inline constexpr const char* kPlayerMark = "Image/Mark/Mark2";
inline constexpr const char* kFriendMark = "Image/Mark/Mark0";
inline constexpr const char* kEnemyMark = "Image/Mark/Mark3";
inline constexpr const char* kTargetUnitMark = "Image/Mark/Mark6";
inline constexpr const char* kTargetTileMark = "Image/Mark/Mark5";

// The side mark of an owner (0 player, 1 friend, 2 enemy); "" for any other.
std::string SideMark(int owner);

// Every mark, in drawing order: each unit (in the map's display order) that is no task target
// with its side's mark, then each listed target general found among the units (once per
// listing), then each target tile. Units that acted are half transparent.
std::vector<OverviewMark> OverviewMarks(const std::vector<MapUnit>& units, const std::vector<int>& targetUnits,
                                        const std::vector<engine::Vec2>& targetCoords);

}  // namespace ConditionRules
