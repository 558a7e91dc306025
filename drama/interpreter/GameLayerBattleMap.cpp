// The drama's view of the game's battle map.
#include <memory>
#include <utility>

#include "battle/AnimationComponent.h"
#include "battle/BattleHud.h"
#include "battle/GameLayer.h"
#include "battle/GameScene.h"
#include "battle/MarkManager.h"
#include "battle/Unit.h"
#include "battle/Weather.h"
#include "drama/interpreter/BattleMap.h"

namespace {

// While set, Current hands this map out instead of the running battle's. The pointer is not owned,
// so it has to be cleared with SetOverride(nullptr) before the map it points to goes away.
DramaBattleMap* overrideMap = nullptr;

}  // namespace

DramaBattleMap* DramaBattleMap::Current() {
  if (overrideMap) return overrideMap;
  GameScene* scene = GameScene::Current();
  GameLayer* map = scene ? scene->gameLayer.Get() : nullptr;
  // A map that is closing counts as no battle, so callers have to handle null even while a scene
  // still stands.
  if (!map || map->isClosing) return nullptr;
  static std::unique_ptr<GameLayerBattleMap> view;
  // One view is kept between calls and rebuilt when the game map is a different object. The
  // rebuild destroys the former view, so fetch the pointer through Current each time instead of
  // storing it across battles.
  if (!view || &view->Map() != map) view = std::make_unique<GameLayerBattleMap>(*map);
  return view.get();
}

void DramaBattleMap::SetOverride(DramaBattleMap* map) { overrideMap = map; }

namespace {

// Copies what the condition tests read from one unit. A unit without info returns early with its
// owner, helper flag and tile, and its hero number keeps the default. The attributes flag decides
// whether the sixteen numbers are filled in as well.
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
  // The order is a contract: TestStateWithUnit uses attributeType as an index into this list, so 0
  // is attack, 7 is current HP, 9 is level and 15 is numHead. Moving or inserting an entry changes
  // what existing scripts test.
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
  // Null entries are skipped, so the result can be shorter than the unit list and positions in the
  // two need not match.
  std::vector<ConditionUnit> seen;
  seen.reserve(units.size());
  for (const Unit* unit : units)
    if (unit) seen.push_back(ConditionOf(*unit, attributes));
  return seen;
}

// Gives -1 for no unit and for a unit without info; the id methods below turn that into 0, their
// value for no unit.
int HeroOf(const Unit* unit) { return unit && unit->info ? unit->info->hero.num : -1; }

}  // namespace

ConditionMap GameLayerBattleMap::ConditionView() const {
  // The view is a snapshot by value: a later move, hit or turn change on the map does not show in
  // it, so it has to be taken anew for a fresh test.
  ConditionMap view;
  view.width = Width();
  view.height = Height();
  view.playerUnits = ConditionsOf(map_.playerUnits, true);
  view.enemyUnits = ConditionsOf(map_.enemyUnits, true);
  view.friendUnits = ConditionsOf(map_.friendUnits, true);
  // Hidden units are listed without attributes; TestBattleLose needs only their hero number.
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

// Resolves the id to a hero number and looks the unit up afresh on each call, so an id can be kept
// across steps where a Unit pointer might go stale. A unit that UnitByID finds wins over a fallen
// one with the same hero number, because deathUnits is searched only afterwards. Null means the
// hero is in neither place.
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
  // A fallen unit gets an id here only on request, yet Find accepts such an id without any flag.
  // An id taken while the unit lived therefore still resolves once the unit is in deathUnits.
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
  // An id that resolves to nobody reads as OwnerPlayer, so check the id first where the side
  // matters.
  return found ? found->owner : OwnerPlayer;
}

engine::Object* GameLayerBattleMap::UnitAnimator(MapUnitId unit) const {
  Unit* found = Find(unit);
  return found ? found->mySprite : nullptr;
}

// There are two kinds of no. The result is nullopt when target is null or not a unit animator, and
// 0 when it is an animator whose unit has no hero number. Check for a value before comparing the
// id.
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
  // A missing queue reads the same as a finished one.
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
  // From here UnitATK gives 0 and ConditionView reports actingHero as -1, so tests on the acting
  // unit no longer match. The pointer is cleared last, after the unit's own state and sprite have
  // been brought to the end of the turn.
  map_.unitATK = nullptr;
}

void GameLayerBattleMap::CheckTurnOver() {
  BattleHud& hud = BattleHud::Current();
  // The HUD carries out the check, so nothing happens while it is not open.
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

// The returned position is the handle SetGetItemLevel expects: with two items already held, the
// new one gets 2. It stays right only as long as nothing in front of it is removed from getItems.
int GameLayerBattleMap::AddGetItem(const WinRewardData& reward) {
  map_.getItems.push_back(reward);
  return static_cast<int>(map_.getItems.size()) - 1;
}

void GameLayerBattleMap::SetGetItemLevel(int position, int level) {
  // A position outside the list is ignored, so a stale or negative handle does not write out of
  // bounds.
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
  // The callback joins the end of the sequence before Play, so done runs after the icon animation
  // and not alongside it.
  if (done) sequence->AppendCallback(std::move(done));
  sequence->Play();
}

// ---- unit and staging instructions ----

namespace {

engine::Vec2 CoordOf(ConditionTile tile) { return {static_cast<float>(tile.x), static_cast<float>(tile.y)}; }
// The cast cuts towards zero, so 3.9 becomes 3 and -0.5 becomes 0. Whole tile coordinates survive
// the round trip through CoordOf unchanged.
ConditionTile TileOf(engine::Vec2 coord) { return {static_cast<int>(coord.x), static_cast<int>(coord.y)}; }

MapUnitId IdOf(const Unit* unit) {
  int hero = HeroOf(unit);
  return hero < 0 ? 0 : MapUnitOfHero(hero);
}

// A sequence of the unit's animator, or none for a unit without one.
engine::SequencePtr OnAnimator(Unit* unit, const std::function<engine::SequencePtr(AnimationComponent&)>& make) {
  // A missing unit and a unit without a sprite both give null, so callers of the AnimOf methods
  // built on this have to check the sequence before they play or append it.
  if (!unit || !unit->mySprite) return nullptr;
  return make(*unit->mySprite);
}

}  // namespace

MapUnitId GameLayerBattleMap::UnitDisplayedByID(int heroNum) const { return IdOf(map_.UnitDisplayedByID(heroNum)); }

MapUnitId GameLayerBattleMap::UnitByCoord(ConditionTile tile) const { return IdOf(map_.UnitByCoord(CoordOf(tile))); }

std::vector<MapUnitId> GameLayerBattleMap::AllDisplayUnits() const {
  // Units without a hero number are left out, since their id would be 0 and could not be resolved
  // again.
  std::vector<MapUnitId> units;
  for (const Unit* unit : map_.AllDisplayUnits())
    if (MapUnitId id = IdOf(unit)) units.push_back(id);
  return units;
}

bool GameLayerBattleMap::IsUnitWithOwnerType(MapUnitId unit, int ownerType) const {
  Unit* found = Find(unit);
  return found && found->IsUnitWithOwnerType(ownerType);
}

bool GameLayerBattleMap::UnitIsHidden(MapUnitId unit) const {
  Unit* found = Find(unit);
  return found && found->isHidden;
}

bool GameLayerBattleMap::UnitHasAI(MapUnitId unit) const {
  Unit* found = Find(unit);
  return found && found->AI;
}

engine::Object* GameLayerBattleMap::UnitEffectSprite(MapUnitId unit) const {
  Unit* found = Find(unit);
  return found && found->mySprite ? found->mySprite->skillAnimSprite : nullptr;
}

ConditionTile GameLayerBattleMap::GetFreeCoordFor(MapUnitId unit, ConditionTile tile) const {
  return TileOf(map_.GetFreeCoordFor(Find(unit), CoordOf(tile)));
}

int GameLayerBattleMap::DirectionTagFrom(MapUnitId unit, ConditionTile from, ConditionTile to) const {
  Unit* found = Find(unit);
  // South is the fallback when there is no sprite to work out the direction.
  if (!found || !found->mySprite) return SDramaObjectDirectionTagSouth;
  return found->mySprite->DirectionTagFrom(CoordOf(from), CoordOf(to));
}

int GameLayerBattleMap::MaxTurns() const { return map_.maxTurns; }

// Puts the unit on the centre of the tile at once, with no walk and no callback;
// AnimOfMoveWithCoord is the animated way. The z position is reset to 0.
void GameLayerBattleMap::SetUnitTile(MapUnitId unit, ConditionTile tile) {
  Unit* found = Find(unit);
  if (!found) return;
  engine::Vec2 centre = map_.PositionForTileCoord(CoordOf(tile));
  found->transform().SetPosition({centre.x, centre.y, 0});
}

void GameLayerBattleMap::SetUnitFacing(MapUnitId unit, int direction) {
  Unit* found = Find(unit);
  // This only stores the direction; SwerveTo is the call that plays the turn.
  if (found && found->mySprite) found->mySprite->currentDir = static_cast<SDramaObjectDirectionTag>(direction);
}

void GameLayerBattleMap::DisplayHidddenUnit(MapUnitId unit) { map_.DisplayHidddenUnit(Find(unit)); }
void GameLayerBattleMap::HideHiddenUnit(MapUnitId unit) { map_.HideHiddenUnit(Find(unit)); }

void GameLayerBattleMap::SetNormalAnimation(MapUnitId unit) {
  Unit* found = Find(unit);
  if (found && found->mySprite) found->mySprite->SetNormalAnimation();
}

void GameLayerBattleMap::SetStand(MapUnitId unit) {
  Unit* found = Find(unit);
  if (!found || !found->mySprite) return;
  found->mySprite->SetStand();
  found->mySprite->SetSpriteFrameIndex(0);
}

void GameLayerBattleMap::SwerveTo(MapUnitId unit, int direction) {
  Unit* found = Find(unit);
  if (!found || !found->mySprite) return;
  AnimationComponent& sprite = *found->mySprite;
  sprite.Play(sprite.AnimOfSwerveWithTag(static_cast<SDramaObjectDirectionTag>(direction)), true);
}

void GameLayerBattleMap::ChangeAIToType(MapUnitId unit, int type, const TargetDicData& target) {
  Unit* found = Find(unit);
  // A unit without an AI ignores the change without a sign to the caller; UnitHasAI tells
  // beforehand.
  if (found && found->AI) found->AI->ChangeAIToType(type, target);
}

void GameLayerBattleMap::UnitToEnd(MapUnitId unit, int checkIndex) {
  if (Unit* found = Find(unit)) found->ToEnd(checkIndex);
}

void GameLayerBattleMap::ResucitateUnitWithID(int heroNum, ConditionTile tile, int direction) {
  map_.ResucitateUnitWithID(heroNum, CoordOf(tile), static_cast<SDramaObjectDirectionTag>(direction));
}

void GameLayerBattleMap::AnimOfMoveWithCoord(MapUnitId unit, ConditionTile tile, int direction,
                                             std::function<void()> fin) {
  Unit* found = Find(unit);
  if (!found || !found->mySprite) {
    // With nobody to move, fin runs at once, inside this call, so a step waiting for it still
    // finishes. The caller must have its own state ready before calling.
    if (fin) fin();
    return;
  }
  found->mySprite->AnimOfMoveWithCoord(CoordOf(tile), direction, std::move(fin));
}

void GameLayerBattleMap::SetWeather(int weatherType) {
  if (map_.weather) map_.weather->SetCurrentWeather(weatherType);
}

void GameLayerBattleMap::SetMaxTurns(int maxTurns) { map_.maxTurns = maxTurns; }
void GameLayerBattleMap::AddTaskTargetCoord(ConditionTile tile) { map_.taskTargetCoords.push_back(CoordOf(tile)); }
// Targets are kept by hero number, not by the map unit id that calls such as UnitToEnd take; the
// two must not be mixed.
void GameLayerBattleMap::AddTaskTargetUnit(int heroNum) { map_.taskTargetUnits.push_back(heroNum); }
void GameLayerBattleMap::PaintTileCoord(ConditionTile tile, engine::Color colour) {
  map_.PaintTileCoord(CoordOf(tile), colour);
}
void GameLayerBattleMap::UnPaintTiles() { map_.UnPaintTiles(); }

void GameLayerBattleMap::SetMarksShown(bool shown) {
  // Only the object's active flag changes. No mark is removed, so showing them again needs no
  // rebuild.
  if (map_.markAnimation) map_.markAnimation->gameObject()->SetActive(shown);
}

engine::SequencePtr GameLayerBattleMap::AnimOfActionWithTag(MapUnitId unit, int actionTag) {
  return OnAnimator(Find(unit), [actionTag](AnimationComponent& sprite) {
    return sprite.AnimOfActionWithTag(static_cast<SDramaActionTag>(actionTag));
  });
}

engine::SequencePtr GameLayerBattleMap::AnimOfStateWith(MapUnitId unit, const std::vector<int>& states) {
  // The list is captured by reference, which holds because OnAnimator calls the lambda before it
  // returns. A call put off until later would need a copy.
  return OnAnimator(Find(unit), [&states](AnimationComponent& sprite) { return sprite.AnimOfStateWith(states); });
}

engine::SequencePtr GameLayerBattleMap::AnimOfExit(MapUnitId unit, bool isDead) {
  return OnAnimator(Find(unit), [isDead](AnimationComponent& sprite) { return sprite.AnimOfExit(isDead); });
}

engine::SequencePtr GameLayerBattleMap::AnimOfHide(MapUnitId unit) {
  return OnAnimator(Find(unit), [](AnimationComponent& sprite) { return sprite.AnimOfHide(); });
}

engine::SequencePtr GameLayerBattleMap::AnimOfTeamLevelUp(MapUnitId unit) {
  return OnAnimator(Find(unit), [](AnimationComponent& sprite) { return sprite.AnimOfTeamLevelUp(); });
}

engine::SequencePtr GameLayerBattleMap::AnimOfAddObjectWithType(int objectType, int tileType, ConditionTile tile,
                                                                int gateIndex, bool isPlaySound) {
  return map_.AnimOfAddObjectWithType(objectType, tileType, CoordOf(tile), gateIndex, isPlaySound);
}

engine::SequencePtr GameLayerBattleMap::AnimOfAddMagic(int meffNum, ConditionTile tile) {
  return map_.AnimOfAddMagic(meffNum, CoordOf(tile));
}

engine::SequencePtr GameLayerBattleMap::AnimOfAddMagicEffectWith(int numAnimCall) {
  return engine::NewSequence(nullptr); /*STANDIN HUD*/
}

// ---- outcome and duel instructions ----

void GameLayerBattleMap::SetWinLoseMessages(const std::string& winMsg, const std::string& loseMsg) {
  map_.winMessage = winMsg;
  map_.loseMessage = loseMsg;
}

// Empties the two lists that AddTaskTargetCoord and AddTaskTargetUnit fill. The win and lose
// messages and the turn limit stay as they are.
void GameLayerBattleMap::ClearTaskTargets() {
  map_.taskTargetCoords.clear();
  map_.taskTargetUnits.clear();
}

// Returns a copy, so edits to it do not reach the map; levels are changed through SetGetItemLevel.
std::vector<WinRewardData> GameLayerBattleMap::GetItems() const { return map_.getItems; }

void GameLayerBattleMap::SetGameWin() {
  // The flag lives on the scene and not on the map, so without a current scene the call has no
  // effect.
  if (GameScene* scene = GameScene::Current()) scene->isGameWin = true;
}

// Gives out the map's own unit, possibly null. Keep the id rather than this pointer across steps,
// as the unit may be gone by then.
Unit* GameLayerBattleMap::MapUnit(MapUnitId unit) const { return Find(unit); }
