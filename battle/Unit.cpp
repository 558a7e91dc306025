// A battle unit: set-up from a placement, placement on the map, HP bar, queries and the player's
// command steps from selection to the end of its action.
#include "battle/Unit.h"

#include <array>

#include "battle/GameLayer.h"
#include "battle/GameScene.h"
#include "engine/Log.h"
#include "foundation/data/DataCache.h"
#include "foundation/kit/AudioEngine.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/UITools.h"

namespace {

constexpr int kChaosText = 195;

}  // namespace

void Unit::OnEnable() {
  if (infoItemUI) infoItemUI->SetShown(true);
}

void Unit::OnDisable() {
  if (infoItemUI) infoItemUI->SetShown(false);
}

void Unit::OnDestroy() {
  // The record outlives the unit; its link reads null from now on through the life token.
  infoItemUI.reset();
}

// The steps build on each other: the parts are made, then the record is installed, and the sprite
// comes after both because GetNumSAnim reads info. When a unit is set up again its HP bar is kept,
// while the movement and skill parts are made anew.
void Unit::SetData(InfoComponentPtr record, const UnitData& unitData, int side) {
  owner = side;
  if (!infoItemUI) infoItemUI = BattleHud::Current().CreateUnitInfoItem(*this);
  logicalState = LogicalStateReady;
  moveCom = std::make_unique<MoveComponent>(*this);
  skills = std::make_unique<SkillComponet>(*this);
  // Reads the record through the parameter, so it has to run before the move into info leaves that
  // pointer null.
  skills->SetData(record->hero, record->level);
  info = std::move(record);
  info->InitData();
  info->unit.Set(this, LifeToken());
  if (owner == OwnerPlayer) ++info->fightNum;
  // Dropped first, so that a unit set up again without an aiType does not keep the decision part
  // of its earlier placement.
  AI.reset();
  if (unitData.aiType) {
    AI = std::make_unique<AIComponent>(*this);
    AI->SetData(unitData.aiType->type, unitData.aiType->target);
  }
  isHidden = unitData.isHidden;
  isEnemyHelper = unitData.isEnemyHelper;
  CreatSpriteWithCoord({static_cast<float>(unitData.coordX), static_cast<float>(unitData.coordY)},
                       AnimationComponent::DirectionWith(static_cast<SDramaObjectDirectionTag>(unitData.direction)));
  if (infoItemUI) infoItemUI->SetPos();
}

// A hidden unit keeps its given tile even if another unit stands there. For a visible one an
// occupied tile gives way to the first free neighbour inside the grid, straight steps before
// diagonal ones: with (3, 3) and (3, 2) taken, it lands on (4, 3). If all eight neighbours are
// taken or off the grid, coord stays as given.
void Unit::CreatSpriteWithCoord(engine::Vec2 coord, const std::string& dir) {
  mySprite = gameObject()->GetComponent<AnimationComponent>();
  if (!mySprite) mySprite = gameObject()->AddComponent<AnimationComponent>();
  mySprite->unit = this;
  mySprite->SetData(GetNumSAnim(), AnimationComponent::DramaDirectionWith(dir));

  GameLayer* map = gameLayer();
  if (map && !isHidden && map->UnitByCoord(coord)) {
    // Row 0 is the top row, so the first choice is the tile above.
    const std::array<engine::Vec2, 8> around = {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}}};
    for (engine::Vec2 step : around) {
      engine::Vec2 next{coord.x + step.x, coord.y + step.y};
      if (!map->grid.Contains(static_cast<int>(next.x), static_cast<int>(next.y))) continue;
      if (map->UnitByCoord(next)) continue;
      coord = next;
      break;
    }
  }

  engine::Vec2 position = map ? map->PositionForTileCoord(coord) : engine::Vec2{};
  transform().SetPosition({position.x, position.y, 0});
  gameObject()->SetActive(!isHidden);
  // SetData with a placement has just reset the state to ready, so this serves callers that arrive
  // with a unit whose turn is already over.
  if (logicalState == LogicalStateEnd) mySprite->TurnOver();
  // Lower units draw over higher ones.
  if (mySprite->spriteRenderer) mySprite->spriteRenderer->sortingOrder = static_cast<int>(10000 - position.y);
}

// Needs info, so the record must be set before the sprite. With normalSAnim at 10, a hero with
// number 4 shows 4 for the player, 5 for a friend and 6 for an enemy, while number 11 stays 11 for
// all of them.
int Unit::GetNumSAnim() const {
  int num = info->hero.numSAnim;
  // Heroes with a sprite set of their own look the same on every side; the shared troop sprites
  // come in one colouring per side.
  if (num > DataCache::GetInstance().normalSAnim) return num;
  switch (owner) {
    case OwnerFriend: return num + 1;
    case OwnerEnemy: return num + 2;
    default: return num;
  }
}

// Without a bar or a record the call does nothing. At 30 of 120 HP both parts of the bar get a
// share of 0.25; anim goes to the HP value alone.
void Unit::SetHp(bool anim) {
  if (!infoItemUI || !info) return;
  // A record without maximum HP shows an empty bar rather than NaN.
  float share = info->maxHP > 0 ? static_cast<float>(info->currentHP()) / static_cast<float>(info->maxHP) : 0.0f;
  infoItemUI->SetDamageHp(share);
  infoItemUI->SetHpValue(share, anim);
}

std::vector<const MagicData*> Unit::LearnNewMagicWithLv(int teamNum, int level) {
  return skills ? skills->LearnNewMagicWithLv(teamNum, level) : std::vector<const MagicData*>{};
}

void Unit::ClearMagics() {
  if (skills) skills->magicList.clear();
}

void Unit::TurnBegin() {
  if (mySprite) mySprite->TurnBegin();
}

// Takes the share from the caller and leaves the record alone, so a later SetHp brings the bar
// back to the real HP.
void Unit::SetDemageHp(float sc) {
  if (infoItemUI) infoItemUI->SetHpValue(sc, false);
}

// Worked out from the transform on each call, so the answer changes while the sprite moves.
// Without a map it is (-1, -1), which callers must expect.
engine::Vec2 Unit::MyTileCoord() const {
  GameLayer* map = gameLayer();
  if (!map) return {-1, -1};
  engine::Vec3 position = transform().position();
  return map->TileCoordForPosition({position.x, position.y});
}

bool Unit::CanWalkOverTile(const TileData& tileData) const {
  int teamType = info && info->team ? info->team->type : -1;
  return DataCache::GetInstance().MoveConsumeWithTeam(teamType, tileData.tileType) != DataCache::kMoveBlocked;
}

// Player and friend units count as one camp, enemies as another. isEnemyHelper plays no part here,
// so an enemy and an enemy helper are friends too.
bool Unit::IsFrinedWithUnit(const Unit& other) const {
  if (owner == other.owner) return true;
  bool mineIsAlly = owner == OwnerPlayer || owner == OwnerFriend;
  bool otherIsAlly = other.owner == OwnerPlayer || other.owner == OwnerFriend;
  return mineIsAlly && otherIsAlly;
}

bool Unit::IsUnitWithOwnerType(int ownerType) const {
  switch (ownerType) {
    case OwnerTypePlayer: return owner == OwnerPlayer;
    case OwnerTypeFriend: return owner == OwnerFriend;
    // Helpers have enemy as their owner as well, so the flag separates the two; OwnerTypeEAndH
    // below takes both by leaving the flag out.
    case OwnerTypeEnemy: return owner == OwnerEnemy && !isEnemyHelper;
    case OwnerTypeEnemyHelper: return owner == OwnerEnemy && isEnemyHelper;
    case OwnerTypePAndF: return owner == OwnerPlayer || owner == OwnerFriend;
    case OwnerTypeEAndH: return owner == OwnerEnemy;
    case OwnerTypeAll: return true;
    default: return false;
  }
}

GameLayer* Unit::gameLayer() {
  GameScene* scene = GameScene::Current();
  return scene ? scene->gameLayer.Get() : nullptr;
}

BattleHud* Unit::gameUILayer() {
  BattleHud& hud = BattleHud::Current();
  return hud.IsOpen() ? &hud : nullptr;
}

// One tap can pass through both halves of this method. The first half answers for a unit waiting
// for its destination and may change logicalState; the second half then judges the tap by the new
// state.
void Unit::TouchEnded(engine::Vec2 pos) {
  GameLayer* map = gameLayer();
  if (!map || map->playerTurn != OwnerPlayer) return;
  engine::Vec2 tappedCoord = map->TileCoordForPosition(pos);

  if (logicalState == LogicalStateMovable) {
    TileData* td = map->GetTileData(tappedCoord);
    TileData* own = map->GetTileData(MyTileCoord());
    Unit* standing = td ? map->OtherUnitInTile(td) : nullptr;
    // A tap on a bad destination takes the selection back. The unit's own tile is not refused for
    // being occupied, since the unit standing there is itself, so it can act without leaving its
    // place.
    if (!td || !own || !td->selectedForMovement || (standing && standing != this)) {
      DoBackAction();
    } else {
      std::vector<TileData*> path = moveCom->PathFrom(*own, *td);
      mySprite->MoveByPath(path);
      logicalState = LogicalStateAction;
    }
  }

  // The unit's share of the tap: its own tile only, since its sprite overlaps the tiles around it.
  if (!IsSameCoord(tappedCoord, MyTileCoord())) return;

  // While the acting unit is choosing a target, a tap on this unit means "this one" and never
  // selects it. An unmarked unit swallows the tap without effect.
  Unit* acting = map->unitATK.Get();
  if (acting && acting->logicalState == LogicalStateChoose) {
    if (isMarked) {
      map->tapChoseTarget = true;
      BeChoosed();
    }
    return;
  }

  if (info->charState.chaos > 0) {
    if (owner == OwnerPlayer) UIManager::Instance().ShowMessage(UITools::GetText(kChaosText));
    return;
  }
  if (owner != OwnerPlayer || logicalState != LogicalStateReady) {
    map->UnPaintMovementTile();
    return;
  }
  // While another unit's action menu or sub-command list is open, a ready unit ignores the tap.
  if (!acting || (acting->logicalState != LogicalStateAction && acting->logicalState != LogicalStateSubAction))
    ToMovable();
}

void Unit::ToMovable() {
  GameLayer* map = gameLayer();
  if (!map) return;
  Unit* acting = map->unitATK.Get();
  // One selection at a time: the unit picked before gives up its marked tiles before this one
  // marks its own.
  if (acting && acting != this && acting->logicalState == LogicalStateMovable) acting->ToCancel();
  if (BattleHud* hud = gameUILayer()) hud->DisplayInfoMenuWithUnit(*this);
  // Tested here as well as in TouchEnded because DoBackAction also leads here. The info menu is
  // already shown by then, but unitATK stays as it was.
  if (info->charState.chaos > 0) {
    engine::Log::Info("The Unit with chaos can't be controled");
    return;
  }
  map->unitATK = this;
  map->nowSelect = this;
  // A unit under stop is not refused: it becomes movable with range 0 and goes through the same
  // steps as the others.
  int range = info->charState.stop > 0 ? 0 : info->AbilityCurMove();
  moveCom->MarkPossibleMovementWithRange(range, true);
  logicalState = LogicalStateMovable;
}

// Leaves unitATK alone; ToMovable, which calls this on the earlier unit, puts the new one there
// itself.
void Unit::ToCancel() {
  moveCom->UnMarkPossibleMovement();
  logicalState = LogicalStateReady;
}

void Unit::ToActionMenu() {
  moveCom->UnMarkPossibleMovement();
  if (BattleHud* hud = gameUILayer()) hud->DisplayActionMenu();
  logicalState = LogicalStateAction;
}

// True means that a player's unit is past the ready state, not that a step was undone: in the
// movable state it returns true and changes nothing.
bool Unit::TryBackAction() {
  if (owner != OwnerPlayer || logicalState == LogicalStateReady) return false;
  engine::Log::Info(std::string("unitATK.logicalState ") + LogicalStateName(logicalState));
  if (logicalState == LogicalStateAction || logicalState == LogicalStateSubAction || logicalState == LogicalStateChoose)
    DoBackAction();
  return true;
}

// Undoes one command step: choose goes to the sub-command list or the action menu, the list to the
// action menu, the action menu to movable, and movable to ready. Other states have no way back. An
// NPC turn is logged but does not stop the step.
void Unit::DoBackAction() {
  GameLayer* map = gameLayer();
  if (!map) return;
  if (map->playerTurn != OwnerPlayer)
    engine::Log::Error(std::string("Npc 回合 DoBackAction ???? ") + OwnerName(map->playerTurn) + "   " + UnitName());
  AudioEngine::GetInstance().PlayEffect("Se0");
  BattleHud* hud = gameUILayer();
  switch (logicalState) {
    case LogicalStateMovable:
      moveCom->UnMarkPossibleMovement();
      logicalState = LogicalStateReady;
      map->unitATK = nullptr;
      break;
    case LogicalStateAction:
      if (hud) hud->HideActionMenu();
      // The walk is undone before ToMovable marks the range again, so that the range starts from
      // the tile the unit set out from.
      transform().SetPosition(moveCom->originPoint);
      ToMovable();
      break;
    case LogicalStateSubAction:
      logicalState = LogicalStateAction;
      if (hud) hud->HideSubMenu();
      ToActionMenu();
      break;
    case LogicalStateChoose:
      // A pending item or strategy came from a list, so the way back reopens that list; a plain
      // attack came straight from the action menu.
      if (subActionItem) {
        logicalState = LogicalStateSubAction;
        if (hud) hud->DisplaySkillMenu();
      } else {
        logicalState = LogicalStateAction;
        if (hud) hud->HideSubMenu();
        ToActionMenu();
      }
      map->HideUnitDamage();
      moveCom->UnMarkPossibleSubAction();
      break;
    default: break;
  }
}

void Unit::ToEnd(int checkIndex) {
  GameLayer* map = gameLayer();
  if (!map) return;
  if (map->unitATK.Get() == this && mySprite) mySprite->SetStaticAnimation();
  // The fallen unit leaves the map before the conditions are tested, so that the test finds it
  // already removed.
  if (info->currentHP() <= 0) {
    if (owner == OwnerPlayer) ++info->exitNum;
    map->RemoveUnit(this);
  }
  map->TestCondition(TestType::UnitEnd, checkIndex);
  isAffected = false;
}

std::string Unit::UnitName() const { return info ? UITools::GetText(info->hero.name) : std::string(); }

// The switch has no default, which lets the compiler warn when a new state is not named here; the
// last return catches values outside the enum.
const char* LogicalStateName(LogicalState state) {
  switch (state) {
    case LogicalStateReady: return "LogicalStateReady";
    case LogicalStateMovable: return "LogicalStateMovable";
    case LogicalStateAction: return "LogicalStateAction";
    case LogicalStateSubAction: return "LogicalStateSubAction";
    case LogicalStateChoose: return "LogicalStateChoose";
    case LogicalStateEnd: return "LogicalStateEnd";
    case LogicalStateATK: return "LogicalStateATK";
    case LogicalStateMove: return "LogicalStateMove";
  }
  return "LogicalStateUnknown";
}
