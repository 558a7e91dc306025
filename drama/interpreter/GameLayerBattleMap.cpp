// The drama's view of the game's battle map.
#include <memory>
#include <utility>

#include "battle/AnimationComponent.h"
#include "battle/BattleHud.h"
#include "battle/GameLayer.h"
#include "battle/GameScene.h"
#include "battle/Unit.h"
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

namespace {

ConditionUnit ConditionOf(const Unit& unit, bool attributes) {
  ConditionUnit seen;
  seen.owner = unit.owner;
  seen.isEnemyHelper = unit.isEnemyHelper;
  engine::Vec2 tile = unit.MyTileCoord();
  seen.tile = {static_cast<int>(tile.x), static_cast<int>(tile.y)};
  const InfoComponent* info = unit.info.get();
  if (!info) return seen;
  seen.heroNum = info->hero.num;
  if (!attributes) return seen;
  seen.attributes = {info->AbilityCurAttack(),
                     info->AbilityCurDefend(),
                     info->AbilityCurWillpower(),
                     info->AbilityCurErupt(),
                     info->AbilityCurMorale(),
                     info->maxHP,
                     info->maxMP,
                     info->currentHP(),
                     info->currentMP,
                     info->level,
                     info->hero.force,
                     info->hero.command,
                     info->hero.intelligence,
                     info->hero.agile,
                     info->hero.luck,
                     info->hero.numHead};
  return seen;
}

std::vector<ConditionUnit> ConditionsOf(const UnitList& units, bool attributes) {
  std::vector<ConditionUnit> seen;
  seen.reserve(units.size());
  for (const Unit* unit : units)
    if (unit) seen.push_back(ConditionOf(*unit, attributes));
  return seen;
}

int HeroOf(const Unit* unit) { return unit && unit->info ? unit->info->hero.num : -1; }

}  // namespace

ConditionMap GameLayerBattleMap::ConditionView() const {
  ConditionMap view;
  view.width = Width();
  view.height = Height();
  view.playerUnits = ConditionsOf(map_.playerUnits, true);
  view.enemyUnits = ConditionsOf(map_.enemyUnits, true);
  view.friendUnits = ConditionsOf(map_.friendUnits, true);
  view.hiddenUnits = ConditionsOf(map_.hiddenUnits, false);
  view.actingHero = HeroOf(map_.unitATK.Get());
  view.turns = map_.turns;
  view.maxTurns = map_.maxTurns;
  view.playerTurn = map_.playerTurn;
  return view;
}

int GameLayerBattleMap::Width() const { return map_.grid.width; }
int GameLayerBattleMap::Height() const { return map_.grid.height; }
int GameLayerBattleMap::Turns() const { return map_.turns; }
int GameLayerBattleMap::PlayerTurn() const { return map_.playerTurn; }
bool GameLayerBattleMap::HasFriendUnits() const { return !map_.friendUnits.empty(); }

Unit* GameLayerBattleMap::Find(MapUnitId unit) const {
  if (unit <= 0) return nullptr;
  int hero = HeroOfMapUnit(unit);
  if (Unit* found = map_.UnitByID(hero)) return found;
  for (Unit* dead : map_.deathUnits)
    if (HeroOf(dead) == hero) return dead;
  return nullptr;
}

MapUnitId GameLayerBattleMap::UnitByID(int heroNum, bool includeDead) const {
  if (map_.UnitByID(heroNum)) return MapUnitOfHero(heroNum);
  if (!includeDead) return 0;
  for (Unit* dead : map_.deathUnits)
    if (HeroOf(dead) == heroNum) return MapUnitOfHero(heroNum);
  return 0;
}

MapUnitId GameLayerBattleMap::UnitATK() const {
  int hero = HeroOf(map_.unitATK.Get());
  return hero < 0 ? 0 : MapUnitOfHero(hero);
}

ConditionTile GameLayerBattleMap::UnitTile(MapUnitId unit) const {
  Unit* found = Find(unit);
  return found ? ConditionOf(*found, false).tile : ConditionTile{};
}

int GameLayerBattleMap::UnitOwner(MapUnitId unit) const {
  Unit* found = Find(unit);
  return found ? found->owner : OwnerPlayer;
}

engine::Object* GameLayerBattleMap::UnitAnimator(MapUnitId unit) const {
  Unit* found = Find(unit);
  return found ? found->mySprite : nullptr;
}

std::optional<MapUnitId> GameLayerBattleMap::AnimatorUnit(const engine::Object* target) const {
  auto* animator = dynamic_cast<const AnimationComponent*>(target);
  if (!animator) return std::nullopt;
  int hero = HeroOf(animator->unit);
  return hero < 0 ? 0 : MapUnitOfHero(hero);
}

MapUnitId GameLayerBattleMap::UnitBeChosed() const {
  int hero = map_.actionQueue ? HeroOf(map_.actionQueue->UnitBeChosed()) : -1;
  return hero < 0 ? 0 : MapUnitOfHero(hero);
}

kActionQueueState GameLayerBattleMap::AqState() const {
  return map_.actionQueue ? map_.actionQueue->aqState : kAQStateEnd;
}
int GameLayerBattleMap::TouchLockCount() const { return map_.touchLocks; }
bool GameLayerBattleMap::IsLogicalTesting() const { return map_.isLogicalTesting; }

void GameLayerBattleMap::DramaBegin() { map_.DramaBegin(); }
void GameLayerBattleMap::DramaOver() { map_.DramaOver(); }
void GameLayerBattleMap::TurnOver() { map_.TurnOver(); }
void GameLayerBattleMap::SetLogicalTesting(bool testing) { map_.isLogicalTesting = testing; }
void GameLayerBattleMap::SetStartGuiding() { map_.isStartGuiding = true; }
void GameLayerBattleMap::CenterAt(ConditionTile tile, bool isBlink) {
  map_.CenterAt(engine::Vec2{static_cast<float>(tile.x), static_cast<float>(tile.y)}, isBlink);
}

void GameLayerBattleMap::EndActingUnit() {
  Unit* acting = map_.unitATK.Get();
  if (!acting) return;
  acting->logicalState = LogicalStateEnd;
  if (acting->mySprite) acting->mySprite->TurnOver();
  map_.unitATK = nullptr;
}

void GameLayerBattleMap::CheckTurnOver() {
  BattleHud& hud = BattleHud::Current();
  if (hud.IsOpen()) hud.CheckTurnOver();
}

void GameLayerBattleMap::RestartBattleLast(int checkIndex) {
  ActionQueue* queue = map_.actionQueue;
  if (!queue) return;
  // Copied before the clear: the closing step is rebuilt for the units the parked one held.
  std::vector<Unit*> units = queue->unitsLastProc;
  queue->Clear();
  queue->AddBattleLastAnimWithUnits(units, checkIndex);
  queue->Excute();
}

void GameLayerBattleMap::LoadAIUnitsWithUnitsDic(const std::vector<UnitData>& unitDatas, int owner) {
  map_.LoadAIUnitsWithUnitsDic(unitDatas, owner);
}

int GameLayerBattleMap::AddGetItem(const WinRewardData& reward) {
  map_.getItems.push_back(reward);
  return static_cast<int>(map_.getItems.size()) - 1;
}

void GameLayerBattleMap::SetGetItemLevel(int position, int level) {
  if (position >= 0 && position < static_cast<int>(map_.getItems.size())) map_.getItems[position].level = level;
}

// Without the unit on the map there is nothing to show; the step finishes at once.
void GameLayerBattleMap::AnimOfGetItemWithIcon(MapUnitId unit, int icon, std::function<void()> done) {
  Unit* found = Find(unit);
  if (!found || !found->mySprite) {
    if (done) done();
    return;
  }
  auto sequence = found->mySprite->AnimOfGetItemWithIcon(icon);
  if (done) sequence->AppendCallback(std::move(done));
  sequence->Play();
}
