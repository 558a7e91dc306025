// A unit's movement and range part over the map's grid.
#include "battle/MoveComponent.h"

Mover MoveComponent::MoverOfUnit() const { return {}; }
void MoveComponent::MarkPossibleMovementWithRange(int, bool) {}
FloodResult MoveComponent::ComputerPossibleMovementWithRange(int) { return {}; }
void MoveComponent::UnMarkPossibleMovement() {}
std::vector<TileData*> MoveComponent::PathFrom(TileData&, TileData&) { return {}; }
std::vector<TileData*> MoveComponent::PathAIFrom(TileData&, TileData&) { return {}; }
std::vector<TileData*> MoveComponent::PathAIFrom(TileData&, TileData&, int) { return {}; }
std::vector<TileData*> MoveComponent::PathAIFrom(TileData&, TileData&, int, bool) { return {}; }
Unit* MoveComponent::NearestEnemyUnit() { return nullptr; }
void MoveComponent::MarkPossibleAttackRangeWithType(int, bool, bool) {}
void MoveComponent::UnMarkPossibleSubAction() {}
