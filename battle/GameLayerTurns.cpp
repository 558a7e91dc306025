// The side cycle, turn starts, the computer-turn driver, touch locks, the trigger-scan gate and the
// script hooks of the battle map.
#include "battle/GameLayer.h"
#include "battle/Unit.h"

void GameLayer::Update() {}
void GameLayer::TurnOver() {}
void GameLayer::ShowEndTurnTransition() {}
void GameLayer::ShowEndTurn() {}
void GameLayer::BeginTurn() {}
void GameLayer::ActivateUnits(const UnitList&) {}
void GameLayer::SUpdate() {}
void GameLayer::LockAllGameTouch() {}
void GameLayer::FreeAllGameTouch() {}
void GameLayer::ClearAllGameTouch() {}
void GameLayer::CheckLockGameTouch() {}
bool GameLayer::TestCondition(TestType, int) { return false; }
void GameLayer::DramaBegin() {}
void GameLayer::DramaOver() {}
void GameLayer::SetAllUnitStaticAnim() {}
void GameLayer::SetAllUnitNormalAnim() {}
void GameLayer::HideAllSkillAnimSprite() {}
