// A computer unit's decision part: the decision type and its target, saved with the unit, and the
// unit's action in a computer turn (the analysis and walk rules run over a snapshot of the map).
#pragma once
#include <optional>
#include <vector>

#include "battle/BattleSaveRecords.h"
#include "battle/rules/AIAnalysis.h"
#include "battle/rules/TileData.h"
#include "engine/Json.h"
#include "engine/Math.h"
#include "foundation/data/DramaRecords.h"

class Unit;

struct MagicData;

// One candidate of the analysis.
struct GoalsAction {
  Unit* unit = nullptr;
  int goal = 0;
  AIAction action;
};

class AIComponent {
 public:
  explicit AIComponent(Unit& unit);

  Unit* targetUnit = nullptr;
  int targetUnitID = kTestUnitIDTypeNone;
  int aiType = kAITypePassiveAttack;
  engine::Vec2 targetCoord;
  Unit* nextChosedUnit = nullptr;
  std::optional<AIAction> nextChosedAction;  // none: nothing was chosen
  engine::Vec2 nextChosedCoord;
  Unit& unit;
  std::vector<TileData*> weakTDList;
  std::vector<TileData*> movable;
  engine::Vec2 myTileCoord;

  void SetData(int type, const TargetData& target);
  // Reads the decision record ("Type", "Target" with "UnitID", "CoordX", "CoordY").
  void SetData(const engine::Json& record);
  void SetData(const AITypeRecord& record);
  engine::Json DictionaryValue() const;
  AITypeRecord Record() const;
  void ChangeAIToType(int type, const TargetDicData& targetDic);
  // The unit's whole action for this turn.
  void Action();
  // Chooses target, action and tile.
  void AIAnalyse();
  // Carries the chosen action out after the walk; false when nothing was chosen.
  bool NextStep();
  // Walks the path (even an empty one), or goes straight to NextStep without one.
  void MoveByPath(const std::optional<std::vector<TileData*>>& path);
  int CommonAttackGoalWithUnit(const Unit& unitDEF) const;
  int MagicGoalWithUnit(const Unit& unitDEF, const MagicData& magic, int unitNum) const;
  int MagicGoal(const Unit& unitATK, const Unit& unitDEF, const MagicData& magic) const;
  int MoveCoordGoalWithUnit(const Unit& unitDEF) const;
  int MoveCoordGoalWithUnit(const Unit& unitDEF, const TileData& td) const;
  static bool IsUnitHasUnnormalStateWithUnit(const Unit& unit);
};
