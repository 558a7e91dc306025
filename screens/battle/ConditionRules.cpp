// The victory conditions view's and the overview map's numbers.
#include "screens/battle/ConditionRules.h"

#include <algorithm>

namespace ConditionRules {

namespace {

float AlphaOf(const MapUnit& unit) { return unit.ended ? 0.5f : 1.0f; }

}  // namespace

int DifficultyNameText(int difficultLevel) {
  if (difficultLevel < 0) return 171;
  // The cap keeps the result within 198 to 200: level 1 gives 199, level 5 gives 200.
  return 198 + std::min(difficultLevel, 2);
}

// A tile width of 48 gives 0.5; the test also keeps a width of 0 from dividing.
float OverviewScale(int tileWidth) { return tileWidth > 0 ? kRectangleWidth / static_cast<float>(tileWidth) : 1.0f; }

engine::Vec2 MarkPosition(engine::Vec2 tile, float halfWidth, float halfHeight) {
  // kRectangleHeight is negative, so adding it moves down. With halves 240 and 180, tile (2, 3)
  // lands at (48 - 240, 180 - 72) = (-192, 108).
  return {tile.x * kRectangleWidth - halfWidth, halfHeight + tile.y * kRectangleHeight};
}

std::string SideMark(int owner) {
  switch (owner) {
    case 0: return kPlayerMark;
    case 1: return kFriendMark;
    case 2: return kEnemyMark;
    default: return "";
  }
}

std::vector<OverviewMark> OverviewMarks(const std::vector<MapUnit>& units, const std::vector<int>& targetUnits,
                                        const std::vector<engine::Vec2>& targetCoords) {
  std::vector<OverviewMark> marks;
  auto isTarget = [&](int heroNum) {
    return std::find(targetUnits.begin(), targetUnits.end(), heroNum) != targetUnits.end();
  };
  for (const MapUnit& unit : units) {
    // Targets are held back for the next loop, so they get the target mark instead of their side's
    // and come after all side marks.
    if (isTarget(unit.heroNum)) continue;
    std::string sprite = SideMark(unit.owner);
    if (sprite.empty()) continue;
    marks.push_back({sprite, unit.tile, AlphaOf(unit)});
  }
  for (int heroNum : targetUnits) {
    auto found = std::find_if(units.begin(), units.end(), [&](const MapUnit& u) { return u.heroNum == heroNum; });
    // A target that is not among the units adds nothing. The owner is not checked here, so a
    // target is marked even when SideMark has no mark for its side.
    if (found != units.end()) marks.push_back({kTargetUnitMark, found->tile, AlphaOf(*found)});
  }
  for (engine::Vec2 tile : targetCoords) marks.push_back({kTargetTileMark, tile, -1});
  return marks;
}

}  // namespace ConditionRules
