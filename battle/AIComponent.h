// A computer unit's decision part. Holds the decision type and its target, saved with the unit;
// the decisions themselves come later.
#pragma once
#include <vector>

#include "battle/BattleSaveRecords.h"
#include "battle/rules/TileData.h"
#include "engine/Json.h"
#include "engine/Math.h"
#include "foundation/data/DramaRecords.h"

class Unit;

enum kAIType {
  kAITypePassiveAttack = 0,
  kAITypePositiveAttack = 1,
  kAITypeDefend = 2,
  kAITypeAttackUnit = 3,
  kAITypeMoveToPos = 4,
  kAITypeFollowUnit = 5,
  kAITypeFleeToPos = 6,
};

class AIComponent {
 public:
  explicit AIComponent(Unit& unit);

  Unit* targetUnit = nullptr;
  int targetUnitID = kTestUnitIDTypeNone;
  int aiType = kAITypePassiveAttack;
  engine::Vec2 targetCoord;
  Unit* nextChosedUnit = nullptr;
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
  // The unit's action for this turn.
  void Action();
};
