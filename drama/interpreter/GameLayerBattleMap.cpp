// The drama's view of the game's battle map.
#include <memory>

#include "battle/GameLayer.h"
#include "battle/GameScene.h"
#include "drama/interpreter/BattleMap.h"

namespace {

DramaBattleMap* overrideMap = nullptr;

}  // namespace

DramaBattleMap* DramaBattleMap::Current() {
  if (overrideMap) return overrideMap;
  GameScene* scene = GameScene::Current();
  GameLayer* map = scene ? scene->gameLayer.Get() : nullptr;
  if (!map || map->isClosing) return nullptr;
  static std::unique_ptr<GameLayerBattleMap> view;
  if (!view || &view->Map() != map) view = std::make_unique<GameLayerBattleMap>(*map);
  return view.get();
}

void DramaBattleMap::SetOverride(DramaBattleMap* map) { overrideMap = map; }

ConditionMap GameLayerBattleMap::ConditionView() const { return {}; }
int GameLayerBattleMap::Width() const { return 0; }
int GameLayerBattleMap::Height() const { return 0; }
int GameLayerBattleMap::Turns() const { return map_.turns; }
int GameLayerBattleMap::PlayerTurn() const { return map_.playerTurn; }
bool GameLayerBattleMap::HasFriendUnits() const { return !map_.friendUnits.empty(); }
MapUnitId GameLayerBattleMap::UnitByID(int heroNum, bool includeDead) const { return 0; }
MapUnitId GameLayerBattleMap::UnitATK() const { return 0; }
ConditionTile GameLayerBattleMap::UnitTile(MapUnitId unit) const { return {}; }
int GameLayerBattleMap::UnitOwner(MapUnitId unit) const { return 0; }
engine::Object* GameLayerBattleMap::UnitAnimator(MapUnitId unit) const { return nullptr; }
MapUnitId GameLayerBattleMap::UnitBeChosed() const { return 0; }
kActionQueueState GameLayerBattleMap::AqState() const { return kAQStateEnd; }
int GameLayerBattleMap::TouchLockCount() const { return map_.touchLocks; }
bool GameLayerBattleMap::IsLogicalTesting() const { return map_.isLogicalTesting; }

void GameLayerBattleMap::DramaBegin() {}
void GameLayerBattleMap::DramaOver() {}
void GameLayerBattleMap::TurnOver() {}
void GameLayerBattleMap::SetLogicalTesting(bool testing) {}
void GameLayerBattleMap::SetStartGuiding() {}
void GameLayerBattleMap::CenterAt(ConditionTile tile, bool isBlink) {}
void GameLayerBattleMap::EndActingUnit() {}
void GameLayerBattleMap::CheckTurnOver() {}
void GameLayerBattleMap::RestartBattleLast(int checkIndex) {}
void GameLayerBattleMap::LoadAIUnitsWithUnitsDic(const std::vector<UnitData>& unitDatas, int owner) {
  map_.LoadAIUnitsWithUnitsDic(unitDatas, owner);
}
int GameLayerBattleMap::AddGetItem(const WinRewardData& reward) { return 0; }
void GameLayerBattleMap::SetGetItemLevel(int position, int level) {}
void GameLayerBattleMap::AnimOfGetItemWithIcon(MapUnitId unit, int icon, std::function<void()> done) {}
