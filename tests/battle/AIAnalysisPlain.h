// The computer player's analysis written step by step as the rules read, over the plain reference
// searches (whole-map clears, list scans, a range computation for every reach question). Test code:
// the differential test and the benchmark hold the game's analysis against it.
#pragma once
#include <optional>
#include <vector>

#include "battle/rules/AIAnalysis.h"
#include "tests/battle/MoveReference.h"

namespace AIAnalysisPlain {

AIChoice AIAnalyse(AIBattle& battle, const UnitEntry& unit, engine::Random& random);

// The walk's searches over the plain reference.
class PlainPathSearches : public AIAnalysis::AIPathSearches {
 public:
  explicit PlainPathSearches(AIBattle& battle) : battle_(battle), reference_(*battle.grid, *battle.units) {}
  std::optional<std::vector<TileData*>> PathAIFrom(const Mover& mover, TileData& p1, TileData& p2) override {
    return reference_.PathAIFrom(mover, p1, p2);
  }
  std::optional<std::vector<TileData*>> PathAIFrom(const Mover& mover, TileData& p1, TileData& p2, int range) override {
    return reference_.PathAIFrom(mover, p1, p2, range);
  }
  std::optional<std::vector<TileData*>> PathAIFrom(const Mover& mover, TileData& p1, TileData& p2, int range,
                                                   bool isIgnoreUnit) override {
    return reference_.PathAIFrom(mover, p1, p2, range, isIgnoreUnit);
  }
  const UnitEntry* NearestEnemyUnit(const Mover& mover) override { return reference_.NearestEnemyUnit(mover); }
  void UnPaintMovementTile() override {
    for (TileData& tile : battle_.grid->tiles) {
      tile.parentTile = nullptr;
      tile.selectedForMovement = false;
      tile.isZOC = false;
    }
  }

 private:
  AIBattle& battle_;
  MoveReference reference_;
};

}  // namespace AIAnalysisPlain
