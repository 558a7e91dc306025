// A unit's movement and range part: paints its movement range, finds its paths and its attack and
// strategy ranges through the plain rules over the map's grid.
#pragma once
#include <vector>

#include "battle/rules/MoveRules.h"
#include "battle/rules/RangeRules.h"
#include "battle/rules/TileData.h"
#include "engine/Math.h"

class Unit;

class MoveComponent {
 public:
  // originPoint starts at the unit's world position.
  explicit MoveComponent(Unit& unit);

  Unit& unit;
  std::vector<TileData*> tileDatasMovable;  // the free tiles of the last range, and the start
  std::vector<Unit*> targetUnitsEnable;     // units inside the last action range
  std::vector<TileData*> targetTileDataUnable;
  engine::Vec3 originPoint;  // the unit's position when its range was last computed

  // The unit as the searches see it (its tile, side, troop costs and equipment effects).
  Mover MoverOfUnit() const;

  // Paints the movement range (marks only with isAnim in the player's turn).
  void MarkPossibleMovementWithRange(int range, bool isAnim);
  // The same search without painting marks.
  FloodResult ComputerPossibleMovementWithRange(int range);
  void UnMarkPossibleMovement();

  std::vector<TileData*> PathFrom(TileData& p1, TileData& p2);
  std::vector<TileData*> PathAIFrom(TileData& p1, TileData& p2);
  std::vector<TileData*> PathAIFrom(TileData& p1, TileData& p2, int range);
  std::vector<TileData*> PathAIFrom(TileData& p1, TileData& p2, int range, bool isIgnoreUnit);
  Unit* NearestEnemyUnit();

  // Marks the targets and tiles of a range shape (MarkType) around the unit.
  void MarkPossibleAttackRangeWithType(int markType, bool isForUs, bool isAnim);
  void UnMarkPossibleSubAction();
};
