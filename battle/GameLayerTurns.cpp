// The side cycle, turn starts, the computer-turn driver, touch locks, the trigger-scan gate and the
// script hooks of the battle map. A closing map does none of it: completions that run during its
// tear-down must not start a turn, write an autosave or scan triggers.
#include <functional>
#include <string>

#include "battle/BattleHud.h"
#include "battle/BattleScriptHost.h"
#include "battle/GameLayer.h"
#include "battle/Unit.h"
#include "engine/Log.h"
#include "foundation/data/DataCache.h"
#include "foundation/ui/UIManager.h"

namespace {

// "DisplayArea/LockTouch2", shown over the whole of a computer side's turn.
void ShowComputerTurnOverlay(bool shown) {
  if (engine::GameObject* overlay = UIManager::Instance().lockTouch2.Get()) overlay->SetActive(shown);
}

// A function step on the map's queue that does nothing once the map is gone.
void AddMapStep(GameLayer& map, const std::string& name, std::function<void(GameLayer&)> step) {
  engine::Ref<GameLayer> self(&map);
  map.actionQueue->AddFunction(
      [self, step = std::move(step)] {
        if (GameLayer* live = self.Get()) step(*live);
      },
      name, &map);
}

std::string Green(const std::string& text) { return "<color=#00ff00>" + text + "</color>"; }

}  // namespace

void GameLayer::Update() {
  if (isFollow) FollowLoop();
  if (isUpDate) SUpdate();
}

void GameLayer::TurnOver() {
  if (isClosing) return;
  engine::Log::Info(std::string(OwnerName(playerTurn)) + " TurnOver");
  int next = OwnerPlayer;
  const UnitList* ended = nullptr;
  switch (playerTurn) {
    case OwnerPlayer:
      UnPaintMovementTile();
      next = friendUnits.empty() ? OwnerEnemy : OwnerFriend;
      ended = &playerUnits;
      break;
    case OwnerFriend:
      next = OwnerEnemy;
      ended = &friendUnits;
      break;
    case OwnerEnemy: ended = &enemyUnits; break;
    default: break;
  }
  if (ended)
    for (Unit* unit : *ended)
      if (unit->mySprite) unit->mySprite->TurnBegin();
  playerTurn = next;
  isUpDate = false;
  ShowEndTurnTransition();
  if (playerTurn == OwnerPlayer && turns < maxTurns) DataCache::GetInstance().SaveAutoSaveDatasWith(nullptr);
}

void GameLayer::ShowEndTurnTransition() {
  if (isClosing) return;
  if (isFollow) FollowLoop();
  if (playerTurn == OwnerPlayer) ++turns;
  ShowEndTurn();
}

void GameLayer::ShowEndTurn() {
  if (isClosing) return;
  BattleHud::Current().ShowTurn(playerTurn, turns, maxTurns);
}

void GameLayer::BeginTurn() {
  if (isClosing) return;
  if (!actionQueue) {
    engine::Log::Error("BeginTurn: the battle map has no action queue");
    return;
  }
  unitATK = nullptr;
  actingUnits.clear();
  actionQueue->Clear();
  SetAllUnitStaticAnim();

  BattleHud& hud = BattleHud::Current();
  if (playerTurn == OwnerPlayer) {
    ActivateUnits(playerUnits);
    if (!playerUnits.empty()) CenterAt(playerUnits.front()->MyTileCoord(), true);
    if (weather && weather->UpdateWeather()) {
      actionQueue->AddWeatherCallAnimWith(weather->weather);
      actionQueue->AddWaitTime(1);
    }
    hud.DisplayAllUIMenu();
    ShowComputerTurnOverlay(false);
  } else {
    const UnitList& side = playerTurn == OwnerFriend ? friendUnits : enemyUnits;
    ActivateUnits(side);
    actingUnits = side;
    hud.HideAllUIMenu();
    ShowComputerTurnOverlay(true);
  }

  LockAllGameTouch();
  AddMapStep(*this, "ClearAllGameTouch", [](GameLayer& map) { map.ClearAllGameTouch(); });
  AddMapStep(*this, "SetAllUnitNormalAnim", [](GameLayer& map) { map.SetAllUnitNormalAnim(); });
  // A computer side without units has nobody whose turn start a trigger could concern.
  if (!actingUnits.empty() || playerTurn == OwnerPlayer)
    AddMapStep(*this, "TestCondition BeginTurn", [](GameLayer& map) { map.TestCondition(TestType::BeginTurn, 0); });
  AddMapStep(*this, "isUpDate", [](GameLayer& map) { map.isUpDate = true; });
  actionQueue->AddWaitTime(1);
  actionQueue->Excute();
}

void GameLayer::ActivateUnits(const UnitList& units) {
  if (isClosing) return;
  // Over a copy, so a turn start that changes the side's list cannot upset the loop.
  UnitList starting = units;
  for (Unit* unit : starting) unit->StartTurn();
}

void GameLayer::SUpdate() {
  if (isClosing) return;
  if (isLogicalTesting) return;
  if (actionQueue && actionQueue->aqState == kAQStateExcute) return;

  BattleHud& hud = BattleHud::Current();
  if (playerTurn == OwnerPlayer) {
    if (!playerUnits.empty()) return;
    TurnOver();
    hud.HideInfoMenu();
    return;
  }

  Unit* acting = unitATK.Get();
  if (acting && !acting->gameObject()->activeSelf()) {
    unitATK = nullptr;
    acting = nullptr;
  }
  if (acting) return;

  if (!actingUnits.empty()) {
    // Taking a unit is this frame's work: the turn may end only after it has finished.
    Unit* next = actingUnits.front();
    actingUnits.erase(actingUnits.begin());
    unitATK = next;
    CenterAt(next->MyTileCoord(), true);
    if (next->AI)
      next->AI->Action();
    else
      next->ToEnd(0);  // nothing else would ever end the turn of a unit without a decision part
    return;
  }
  TurnOver();
  hud.HideInfoMenu();
}

void GameLayer::LockAllGameTouch() {
  if (isClosing) return;
  if (touchLocks <= 0) {
    touchLocks = 0;
    UIManager::Instance().LockAllTouch(true);
  }
  ++touchLocks;
  engine::Log::Info(Green("Lock Touch === " + std::to_string(touchLocks)));
}

void GameLayer::FreeAllGameTouch() {
  if (isClosing) return;
  --touchLocks;
  engine::Log::Info(Green("free touch ===== " + std::to_string(touchLocks)));
  if (touchLocks > 0) return;
  SetAllUnitNormalAnim();
  UIManager::Instance().LockAllTouch(false);
  BattleHud::Current().CheckTurnOver();
}

void GameLayer::ClearAllGameTouch() {
  if (isClosing) return;
  if (touchLocks > 0) touchLocks = 0;
  engine::Log::Info(Green("clear touch ===== " + std::to_string(touchLocks)));
  SetAllUnitNormalAnim();
  UIManager::Instance().LockAllTouch(false);
}

void GameLayer::CheckLockGameTouch() {
  if (isClosing) return;
  engine::Log::Info("Lock Touch === " + std::to_string(touchLocks));
  if (touchLocks > 0) UIManager::Instance().LockAllTouch(true);
}

bool GameLayer::TestCondition(TestType testType, int checkIndex) {
  if (isClosing || isLogicalTesting) return false;
  BattleScriptHost& host = BattleScriptHost::Current();
  if (host.DmcStoryState() != kDMCStateEnd) return false;
  isLogicalTesting = true;
  return host.BeginTestCondition(testType, checkIndex);
}

void GameLayer::DramaBegin() {
  if (isClosing) return;
  SetAllUnitStaticAnim();
  LockAllGameTouch();
  BattleHud& hud = BattleHud::Current();
  if (hud.IsOpen()) hud.HideAllUIMenu();
}

void GameLayer::DramaOver() {
  if (isClosing) return;
  HideAllSkillAnimSprite();
  FreeAllGameTouch();
  if (turns == 0 && BattleScriptHost::Current().DmcStoryState() == kDMCStateEnd) {
    if (playerUnits.empty()) {
      playerTurn = friendUnits.empty() ? OwnerEnemy : OwnerFriend;
      turns = 1;
    }
    ShowEndTurnTransition();
  }
  if (isStartGuiding) {
    // Without a player unit there is no first unit to show; the guide still ends.
    if (!playerUnits.empty()) CenterAt(playerUnits.front()->MyTileCoord(), true);
    engine::Log::Error("setGuildingWithRect");
    isStartGuiding = false;
  }
  BattleHud& hud = BattleHud::Current();
  if (playerTurn == OwnerPlayer && hud.IsOpen()) hud.DisplayAllUIMenu();
}

void GameLayer::SetAllUnitStaticAnim() {
  for (Unit* unit : AllDisplayUnits())
    if (unit->mySprite) unit->mySprite->SetStaticAnimation();
}

void GameLayer::SetAllUnitNormalAnim() {
  for (Unit* unit : AllDisplayUnits())
    if (unit->mySprite) unit->mySprite->SetNormalAnimation();
}

void GameLayer::HideAllSkillAnimSprite() {
  for (Unit* unit : AllDisplayUnits())
    if (unit->mySprite) unit->mySprite->HideSkillAnimSprite();
}
