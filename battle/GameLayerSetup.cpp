// The battle map's creation-time set-up, the fresh battle from its script, the unit registry with
// its queries and transitions, and the tear-down.
#include <algorithm>
#include <string>

#include "battle/BattleScript.h"
#include "battle/GameCamera.h"
#include "battle/GameLayer.h"
#include "battle/MarkManager.h"
#include "battle/Tools.h"
#include "battle/Unit.h"
#include "battle/rules/UnitLevelRules.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/TemplateLoader.h"
#include "foundation/data/DataCache.h"
#include "foundation/kit/AudioEngine.h"
#include "foundation/shell/ResManager.h"
#include "foundation/ui/UITools.h"

using engine::Log;
using engine::Vec2;

namespace {

constexpr int kInstructPlaceName = 6;
constexpr int kInstructGlobal = 46;
constexpr int kInstructPlayerUnits = 49;
constexpr int kTroopTypeWoodman = 23;
constexpr int kTroopTypeSoidman = 24;

bool Contains(const UnitList& list, const Unit* unit) {
  return std::find(list.begin(), list.end(), unit) != list.end();
}

// Removes every occurrence and keeps the order of the rest. A unit that is not listed changes
// nothing, so the transitions below call it without looking first.
void Erase(UnitList& list, const Unit* unit) { list.erase(std::remove(list.begin(), list.end(), unit), list.end()); }

void Append(UnitList& to, const UnitList& from) { to.insert(to.end(), from.begin(), from.end()); }

// A unit without a record gives -1 rather than 0, because 0 is a real hero number: the one
// LoadPlayerUnitsWithUnitsDic falls back to for an empty sortie.
int HeroNum(const Unit* unit) { return unit->info ? unit->info->hero.num : -1; }

// List order decides when two units stand on one tile. The entries are used without a null test,
// so a null must not get into a unit list.
Unit* FirstOnTile(const UnitList& list, Vec2 coord) {
  for (Unit* unit : list)
    if (IsSameCoord(unit->MyTileCoord(), coord)) return unit;
  return nullptr;
}

// The camera's weather child `name`, made from its template when the camera lacks it; deactivated.
engine::GameObject* WeatherEffect(engine::Transform& camera, const std::string& name) {
  engine::GameObject* effect = nullptr;
  // An effect already hanging on the camera is reused, so repeated set-ups do not stack copies of
  // it.
  if (engine::Transform* child = camera.Find(name)) {
    effect = child->gameObject();
  } else {
    auto made = engine::Engine::Get().templates().TryInstantiate("prefab/Weather/" + name, &camera);
    if (!made.root) {
      Log::Warning("the weather effect " + name + " cannot be made: " + made.error);
      return nullptr;
    }
    effect = made.root;
    // The name is what the Find above looks for; without it a later set-up would miss this child
    // and make a second one.
    effect->SetName(name);
  }
  effect->SetActive(false);
  return effect;
}

// A missing child is logged and comes back as null. Awake and the methods that use these pieces
// test for that, so a map without its cursor or picture still gets set up.
engine::Transform* ChildOf(engine::GameObject& map, const char* name) {
  engine::Transform* child = map.transform().Find(name);
  if (!child) Log::Warning(std::string("the battle map has no child \"") + name + "\"");
  return child;
}

}  // namespace

// ---- Creation ------------------------------------------------------------------------------------

void GameLayer::Awake() {
  engine::GameObject& map = *gameObject();
  engine::Camera* mainCamera = engine::MainCamera();
  // The camera component sits on the main camera and not under the map, so one may be there
  // already. It is looked for before it is added, which keeps a single one steering the view.
  if (!cam && mainCamera) {
    cam = mainCamera->GetComponent<GameCamera>();
    if (!cam) cam = mainCamera->gameObject()->AddComponent<GameCamera>();
  }
  // ClearScene disables this component when a map closes, so the next map has to enable it again
  // or the camera would neither ease nor take taps.
  if (cam) cam->SetEnabled(true);

  if (mainCamera) {
    engine::Transform& camera = mainCamera->transform();
    if (!rainHeavy) rainHeavy = WeatherEffect(camera, "rain_heavy");
    if (!rainLight) rainLight = WeatherEffect(camera, "rain_light");
    if (!snowLight) snowLight = WeatherEffect(camera, "snow_light");
  }

  touchLocks = 0;
  playerUnits.clear();
  friendUnits.clear();
  enemyUnits.clear();
  markedUnits.clear();
  deathUnits.clear();
  objects.clear();
  actingUnits.clear();
  hiddenUnits.clear();
  taskTargetCoords.clear();
  taskTargetUnits.clear();
  getItems.clear();

  // The guard keeps a repeated set-up from adding a second MarkManager to the same child.
  if (!markAnimation)
    if (engine::Transform* mark = ChildOf(map, "mark")) markAnimation = mark->gameObject()->AddComponent<MarkManager>();

  unitATK = nullptr;
  playerTurn = OwnerPlayer;

  cursor = ChildOf(map, "cursor");
  // Stays out of sight until SetCursorWithCoord places it, which first happens at the end of
  // CreateTileMapWithTMX.
  if (cursor) cursor->gameObject()->SetActive(false);
  battleObjectTs = ChildOf(map, "battleObject");

  isLogicalTesting = false;
  isStartGuiding = false;

  // A queue left from an earlier set-up is destroyed with its object, so its actions cannot run in
  // the new battle beside those of the fresh queue.
  if (actionQueue) engine::Destroy(actionQueue->gameObject());
  actionQueue = engine::CreateGameObject("actionQueue", &map.transform())->AddComponent<ActionQueue>();

  engine::Transform* picture = ChildOf(map, "map");
  // Without a renderer this stays null, and CreateTileMapWithTMX then skips both the picture and
  // the collider that catches taps.
  background = picture ? picture->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
  addObjOrder = 2;
}

// ---- Fresh battle ----------------------------------------------------------------------------------

bool GameLayer::BattleDramaPreSetting() {
  DataCache& data = DataCache::GetInstance();
  const int index = data.currentSDrama;
  std::string error;
  // Loading also makes this the running script with its drama texts, which the place name below is
  // looked up in.
  auto settings = LoadBattlePreSettings(index, &error);
  if (!settings) {
    Log::Error(error);
    return false;
  }

  // The map comes first: the player's slots are placed on its tiles, whatever order the script
  // lists its records in.
  bool hasMap = false;
  for (const PreSettingData& record : *settings) {
    if (record.instructType != kInstructGlobal) continue;
    // Every global record is applied in turn, so with two of them the later one's map, weather and
    // turn limit stand. A failure stops at once, before any unit is made.
    if (!InitGlobal(record)) return false;
    hasMap = true;
  }
  if (!hasMap) {
    Log::Error("battle script " + std::to_string(index) + " has no global set-up (46), so it has no map");
    return false;
  }
  // Other kinds are passed over. Friends and enemies are not placed here: they come from the
  // story, whose set-up records (47 and 48) the default script host hands to
  // LoadAIUnitsWithUnitsDic.
  for (const PreSettingData& record : *settings) {
    if (record.instructType == kInstructPlaceName)
      data.placeName = data.GetDramaLanguage(record.placeName);
    else if (record.instructType == kInstructPlayerUnits)
      LoadPlayerUnitsWithUnitsDic(record);
  }
  return true;
}

bool GameLayer::InitGlobal(const PreSettingData& record) {
  weather = std::make_unique<Weather>(record.weather);
  // Kept for the whole battle, since LoadAIUnitsWithUnitsDic adds it to the level of generals who
  // join later too. A rebuilt save sets the same field from the same record.
  globalLevelAdd = record.level;
  turns = 0;
  maxTurns = record.maxTurns;
  // ClearScene builds the name of the asset bundle to release from this number, so it has to match
  // the picture loaded on the next line.
  mapIndex = record.mapIndex;
  if (!CreateTileMapWithTMX(mapIndex, "Image/Tiles/Map/Map" + std::to_string(mapIndex))) return false;
  Log::Info("Create Map OK");
  return true;
}

bool GameLayer::CreateTileMapWithTMX(int index, const std::string& bgFileName) {
  // Stored in the member before the test, so a failed load leaves tileMap empty, and
  // LoadAIUnitsWithUnitsDic refuses to place units on it.
  tileMap = DataCache::GetInstance().LoadMapData(index);
  if (!tileMap) {
    Log::Error("the battle map " + std::to_string(index) + " cannot be loaded");
    return false;
  }
  const MapData& map = *tileMap;
  // The map spans from the origin to (width, height) in world units, so the picture is centred at
  // half of each. A map of 20 by 15 tiles of 48 gives 960 by 720, with the centre at (480, 360).
  const float width = static_cast<float>(map.m_Width * map.m_TileWidth);
  const float height = static_cast<float>(map.m_Height * map.m_TileHeight);
  if (background) {
    background->sprite = Tools::CreatSprite(bgFileName);
    engine::GameObject* picture = background->gameObject();
    picture->transform().SetPosition({width / 2, height / 2, 0});
    // Taps reach the map through a ray cast on "Game": the collider covers the whole map.
    auto* collider = picture->GetComponent<engine::BoxCollider2D>();
    if (!collider) collider = picture->AddComponent<engine::BoxCollider2D>();
    collider->size = {width, height};
    collider->offset = {0, 0};
    picture->SetLayer(engine::NameToLayer("Game"));
  }

  // The rows must go in one after another from row 0, since the grid finds a tile at y × width +
  // x. On a map 20 tiles wide, tile (3, 2) is entry 43; swapping the loops would scramble the
  // terrain.
  std::vector<int> tileTypes;
  tileTypes.reserve(static_cast<size_t>(map.m_Width) * static_cast<size_t>(map.m_Height));
  for (int y = 0; y < map.m_Height; ++y)
    for (int x = 0; x < map.m_Width; ++x) tileTypes.push_back(map.GetTileID(x, y));
  grid = MakeBattleGrid(map.m_Width, map.m_Height, map.m_TileWidth, map.m_TileHeight, tileTypes);
  // Replaced together with the grid, so that nothing a search kept from an earlier map carries
  // over to this one.
  moveScratch = MoveScratch();

  // Has to follow the grid, whose size CenterAt checks. On a map with fewer than 6 columns or 7
  // rows the tile lies outside, and camera and cursor stay as they were.
  CenterAt({5, 6}, true);
  return true;
}

void GameLayer::LoadPlayerUnitsWithUnitsDic(const PreSettingData& record) {
  DataCache& data = DataCache::GetInstance();
  // A reference, so the clean-up below rewrites the data hub's own list. Slots here and the
  // reference level for computer units then count the same heroes.
  auto& sortie = data.battlePlayerUnits;
  // Nulls and repeats are dropped and the order of first appearance is kept, because a slot's
  // bfIndex is a position in the cleaned list. From A, null, B, A comes A, B, so bfIndex 1 is B.
  std::vector<InfoComponentPtr> unique;
  for (const InfoComponentPtr& info : sortie)
    if (info && std::find(unique.begin(), unique.end(), info) == unique.end()) unique.push_back(info);
  sortie = std::move(unique);
  if (sortie.empty()) {
    if (InfoComponentPtr lead = data.UnitInfoWithNum(0))
      sortie.push_back(lead);
    else
      Log::Error("the sortie list is empty and there is no hero 0: the player has no units");
  }
  // Placed after the repair of the sortie list, so the list is put in order even when the record
  // brings no slots.
  if (!record.unitData) return;

  for (const UnitData& slot : *record.unitData) {
    if (slot.bfIndex < 0) {
      Log::Warning("a player slot names sortie position " + std::to_string(slot.bfIndex) + "; it stays empty");
      continue;
    }
    // A script may offer more slots than there are heroes, so this is no error and is not logged.
    // With three heroes, slots 0 to 2 are filled and slot 3 stays empty.
    if (slot.bfIndex >= static_cast<int>(sortie.size())) continue;
    const InfoComponentPtr& info = sortie[slot.bfIndex];
    if (UnitByID(info->hero.num)) {
      Log::Warning("hero " + std::to_string(info->hero.num) + " already has a unit; player slot " +
                   std::to_string(slot.bfIndex) + " stays empty");
      continue;
    }
    Unit* unit = CreateUnitObject(info);
    if (!unit) continue;
    unit->SetData(info, slot, OwnerPlayer);
    info->RefreshBook();
    // A unit goes into either the hidden list or its side's list, not both. The queries over
    // displayed units rely on that, and DisplayHidddenUnit later moves it across.
    if (slot.isHidden) {
      hiddenUnits.push_back(unit);
      unit->gameObject()->SetActive(false);
    } else {
      if (unit->mySprite) unit->mySprite->SetNormalAnimation();
      playerUnits.push_back(unit);
    }
  }
}

void GameLayer::LoadAIUnitsWithUnitsDic(const std::vector<UnitData>& unitDatas, int owner) {
  if (owner != OwnerPlayer && owner != OwnerFriend && owner != OwnerEnemy) {
    Log::Error("units of owner " + std::to_string(owner) + " cannot be placed: no side has that number");
    return;
  }
  if (!tileMap) {
    Log::Error("units cannot be placed before the battle map is built");
    return;
  }
  DataCache& data = DataCache::GetInstance();
  // The levels are taken once, before the loop. A sortie general raised by one placement therefore
  // does not push up the reference for the placements after him.
  std::vector<int> levels;
  for (const InfoComponentPtr& info : data.battlePlayerUnits) levels.push_back(info->level);
  const int referenceLevel = ReferenceLevel(levels, data.difficultLevel);
  const int offset = DifficultyLevelOffset(owner, data.difficultLevel);

  for (const UnitData& placement : unitDatas) {
    InfoComponentPtr info = data.UnitInfoWithNum(placement.unitNum);
    if (!info) {
      Log::Error("hero " + std::to_string(placement.unitNum) + " is not in the roster; the unit is not placed");
      continue;
    }
    // Shown and hidden units block a second placement, so a set-up record that is played again
    // adds no doubles. The dead are not searched, so a fallen hero can be placed anew.
    if (UnitByID(info->hero.num)) {
      Log::Warning("hero " + std::to_string(info->hero.num) + " already has a unit; the second is not placed");
      continue;
    }
    // Hero 0 and negative numbers keep their own level and equipment; troop level and full HP and
    // MP below still apply to them.
    if (info->hero.num > 0) {
      int level = ComputerGeneralLevel(referenceLevel, placement.levelAdd, globalLevelAdd, offset);
      // A player's general fighting on another side keeps what the player has won.
      if (!info->isPlayer) {
        info->LevelUpToLevel(level);
        // Equipment is dealt out in this branch alone. A player's general at level 12 keeps his
        // gear and his level when 10 is worked out for him, and rises when it is 15.
        info->InitDefaultEquipment(0);
      } else if (level > info->level) {
        info->LevelUpToLevel(level);
      }
    }
    // Worked out from the level set just above, so it has to stay after the level-up.
    int troopLevel = TroopLevel(info->level, data.teamLev1, data.teamLev2, placement.teamLimit);
    // A player's general has his troop raised but not lowered: at troop level 3, a result of 2
    // changes nothing. Others get the computed level either way. The test for a missing team must
    // stand before the comparison that reads its level.
    if (!info->isPlayer || !info->team || troopLevel > info->team->level) info->TeamLevelTo(troopLevel);
    // Filled after the levelling, so that HP and MP are set to the maximums that hold at the final
    // level.
    info->currentHP(info->maxHP);
    info->currentMP = info->maxMP;

    Unit* unit = CreateUnitObject(info);
    if (!unit) continue;
    unit->SetData(info, placement, owner);
    if (unit->mySprite) unit->mySprite->SetNormalAnimation();
    if (placement.isHidden) {
      hiddenUnits.push_back(unit);
      unit->gameObject()->SetActive(false);
    } else {
      (owner == OwnerEnemy ? enemyUnits : owner == OwnerFriend ? friendUnits : playerUnits).push_back(unit);
    }
  }
}

// The unit belongs to its game object, which hangs under the map; the lists hold plain pointers to
// it. It comes back without data and in no list: the caller has to run SetData and register it.
// Null means the template could not be made.
Unit* GameLayer::CreateUnitObject(const InfoComponentPtr& info) {
  auto made = engine::Engine::Get().templates().TryInstantiate("Prefab/unit", &gameObject()->transform());
  if (!made.root) {
    Log::Error("a unit cannot be made: " + made.error);
    return nullptr;
  }
  made.root->SetName("unit - " + UITools::GetText(info->hero.name));
  return made.root->AddComponent<Unit>();
}

// ---- Tear-down ---------------------------------------------------------------------------------------

void GameLayer::ClearScene() {
  // Set before anything is taken down, because the turn operations and the default script host
  // check it and leave a closing map alone.
  isClosing = true;
  if (ResManager* res = ResManager::Current())
    res->RemoveAssetBundle("Image/Tiles/Map/Map" + std::to_string(mapIndex), true);
  // The effects are children of the camera, so deactivating the map's object would not stop the
  // rain or snow.
  for (engine::GameObject* effect : {rainHeavy, rainLight, snowLight})
    if (effect) effect->SetActive(false);
  if (cam) cam->SetEnabled(false);
  gameObject()->SetActive(false);
}

// Unlike ClearScene, hiding leaves isClosing, the camera and the loaded picture alone, so the same
// map can be displayed again.
void GameLayer::HideGameLayer() { gameObject()->SetActive(false); }
void GameLayer::DisplayGameLayer() { gameObject()->SetActive(true); }

// ---- Registry queries ----------------------------------------------------------------------------

Unit* GameLayer::UnitByCoord(Vec2 coord) const {
  // Hidden and dead units are left out, so their tiles count as free. Should two units share a
  // tile, a player's unit is found before an enemy, and an enemy before a friend.
  for (const UnitList* list : {&playerUnits, &enemyUnits, &friendUnits})
    if (Unit* unit = FirstOnTile(*list, coord)) return unit;
  return nullptr;
}

// Displayed units come first, then hidden ones. The dead are not searched, so null does not mean
// that the hero was absent from this battle.
Unit* GameLayer::UnitByID(int num) const {
  if (Unit* unit = UnitDisplayedByID(num)) return unit;
  for (Unit* unit : hiddenUnits)
    if (HeroNum(unit) == num) return unit;
  return nullptr;
}

Unit* GameLayer::UnitDisplayedByID(int num) const {
  for (const UnitList* list : {&playerUnits, &enemyUnits, &friendUnits})
    for (Unit* unit : *list)
      if (HeroNum(unit) == num) return unit;
  return nullptr;
}

// Looks in the list of the unit's present owner alone. A hidden or dead unit gives false, since
// neither stands in a side's list.
bool GameLayer::UnitDisplayedHasUnit(const Unit* unit) const {
  if (!unit) return false;
  switch (unit->owner) {
    case OwnerPlayer: return Contains(playerUnits, unit);
    case OwnerFriend: return Contains(friendUnits, unit);
    case OwnerEnemy: return Contains(enemyUnits, unit);
    default: return false;
  }
}

// The list is a copy, so units may leave the map while a caller walks it. The pointers in it are
// plain, though: a caller whose steps may destroy units has to hold handles, as GameCamera::Up
// does.
UnitList GameLayer::AllDisplayUnits() const {
  UnitList all = playerUnits;
  Append(all, enemyUnits);
  Append(all, friendUnits);
  return all;
}

// The dead are not included; the battle save writes them from deathUnits separately.
UnitList GameLayer::AllUnits() const {
  UnitList all = AllDisplayUnits();
  Append(all, hiddenUnits);
  return all;
}

UnitList GameLayer::UnitsWithOwnerType(int ownerType) const {
  UnitList units;
  // The enemy list holds plain enemies and helpers together, told apart by this flag. With five
  // enemies of whom two are helpers, OwnerTypeEnemy gives three, OwnerTypeEnemyHelper two and
  // OwnerTypeEAndH all five.
  auto enemiesWhoseHelperFlagIs = [&](bool helper) {
    for (Unit* unit : enemyUnits)
      if (unit->isEnemyHelper == helper) units.push_back(unit);
  };
  switch (ownerType) {
    case OwnerTypePlayer: return playerUnits;
    case OwnerTypeFriend: return friendUnits;
    case OwnerTypeEnemy: enemiesWhoseHelperFlagIs(false); break;
    case OwnerTypeEnemyHelper: enemiesWhoseHelperFlagIs(true); break;
    case OwnerTypePAndF:
      units = playerUnits;
      Append(units, friendUnits);
      break;
    case OwnerTypeEAndH: return enemyUnits;
    case OwnerTypeAll:
      units = enemyUnits;
      Append(units, playerUnits);
      Append(units, friendUnits);
      break;
    default: break;
  }
  return units;
}

// No unit is excluded, so a unit asking about its own tile finds itself if it is first there. A
// null tile gives null.
Unit* GameLayer::OtherUnitInTile(const TileData* td) const { return td ? UnitByCoord(td->position) : nullptr; }

Unit* GameLayer::OtherEnemyUnitInTile(const TileData* td, int owner) const {
  return td ? OtherEnemyUnitInTile(td->position, owner) : nullptr;
}

// Player and friend count as one side here. For an enemy, a player's unit on the tile is found
// before a friend's. Whether the unit found is alive is not checked, unlike in
// OtherOwnerUnitInTile.
Unit* GameLayer::OtherEnemyUnitInTile(Vec2 coord, int owner) const {
  if (owner == OwnerPlayer || owner == OwnerFriend) return FirstOnTile(enemyUnits, coord);
  if (owner == OwnerEnemy) {
    if (Unit* unit = FirstOnTile(playerUnits, coord)) return unit;
    return FirstOnTile(friendUnits, coord);
  }
  return nullptr;
}

Unit* GameLayer::OtherOwnerUnitInTile(const TileData* td, int owner) const {
  return td ? OtherOwnerUnitInTile(td->position, owner) : nullptr;
}

Unit* GameLayer::OtherOwnerUnitInTile(Vec2 coord, int owner) const {
  // Skips units that are no longer alive but still stand in a side's list, so they do not count as
  // an ally on the tile.
  auto firstLiving = [&](const UnitList& list) -> Unit* {
    for (Unit* unit : list)
      if (unit->IsAlive() && IsSameCoord(unit->MyTileCoord(), coord)) return unit;
    return nullptr;
  };
  if (owner == OwnerPlayer || owner == OwnerFriend) {
    if (Unit* unit = firstLiving(playerUnits)) return unit;
    return firstLiving(friendUnits);
  }
  if (owner == OwnerEnemy) return firstLiving(enemyUnits);
  return nullptr;
}

// The asking unit's own side is included, and so is the unit itself when displayed. An owner that
// is no side gets an empty list.
UnitList GameLayer::FriendUnitsForOwner(int owner) const {
  if (owner == OwnerPlayer || owner == OwnerFriend) return UnitsWithOwnerType(OwnerTypePAndF);
  if (owner == OwnerEnemy) return enemyUnits;
  return {};
}

UnitList GameLayer::EnemyUnitsForOwner(int owner) const {
  if (owner == OwnerPlayer || owner == OwnerFriend) return enemyUnits;
  if (owner == OwnerEnemy) return UnitsWithOwnerType(OwnerTypePAndF);
  return {};
}

BattleUnits GameLayer::RulesUnits(UnitList* byId) const {
  BattleUnits units;
  UnitList ids;
  auto add = [&](const UnitList& list, int side, std::vector<UnitEntry>& entries) {
    entries.reserve(list.size());
    for (Unit* unit : list) {
      // The id is the unit's position in the combined list, so it must be taken before the push.
      // Two players, one friend and three enemies get ids 0 and 1, then 2, then 3 to 5. Ids belong
      // to this snapshot: use them with the byId list filled by the same call.
      entries.push_back({static_cast<int>(ids.size()), unit->MyTileCoord(), side});
      ids.push_back(unit);
    }
  };
  add(playerUnits, OwnerPlayer, units.playerUnits);
  add(friendUnits, OwnerFriend, units.friendUnits);
  add(enemyUnits, OwnerEnemy, units.enemyUnits);
  if (byId) *byId = std::move(ids);
  return units;
}

// ---- Registry transitions ------------------------------------------------------------------------

namespace {

// Hands out the map's own list for editing, not a copy. An owner that is no side gives null, which
// callers have to test.
UnitList* SideList(GameLayer& map, int owner) {
  switch (owner) {
    case OwnerPlayer: return &map.playerUnits;
    case OwnerFriend: return &map.friendUnits;
    case OwnerEnemy: return &map.enemyUnits;
    default: return nullptr;
  }
}

}  // namespace

void GameLayer::RemoveUnit(Unit* unit) {
  if (!unit) return;
  if (UnitList* side = SideList(*this, unit->owner)) Erase(*side, unit);
  // The object is kept, inactive, because the save writes the dead and ResucitateUnitWithID can
  // bring them back. The test keeps a second removal from listing the unit twice.
  if (!Contains(deathUnits, unit)) deathUnits.push_back(unit);
  Erase(actingUnits, unit);
  unit->gameObject()->SetActive(false);
}

void GameLayer::HideHiddenUnit(Unit* unit) {
  // Listed once: a unit hidden twice would act and be saved twice. The hide animation may have
  // set the flag already, so the list decides. A dead unit stays dead.
  if (!unit || Contains(hiddenUnits, unit) || Contains(deathUnits, unit)) return;
  hiddenUnits.push_back(unit);
  if (UnitList* side = SideList(*this, unit->owner)) Erase(*side, unit);
  Erase(actingUnits, unit);
  unit->isHidden = true;
  unit->gameObject()->SetActive(false);
}

void GameLayer::DisplayHidddenUnit(Unit* unit) {
  if (!unit) return;
  // Only a hidden unit comes back: one shown already stays listed once, a dead one comes back
  // through a revival.
  UnitList* side = SideList(*this, unit->owner);
  if (!side || Contains(*side, unit) || Contains(deathUnits, unit)) return;
  // The old tile may have been taken while the unit was hidden, so the search starts there and may
  // settle on another.
  Vec2 coord = EmptyCoordFoundFrom(unit->MyTileCoord());
  // A coordinate off the grid means that no tile was found. The return comes before any list or
  // flag is touched, so the unit stays properly hidden and can be shown later.
  if (!GetTileData(coord)) {
    Log::Warning("no free tile for " + unit->UnitName() + ": it stays off the map");
    return;
  }
  Vec2 position = PositionForTileCoord(coord);
  engine::Transform& at = unit->transform();
  // The z value is kept, since the tile settles x and y alone.
  at.SetPosition({position.x, position.y, at.position().z});

  side->push_back(unit);
  if (unit->mySprite) unit->mySprite->SetNormalAnimation();
  Erase(hiddenUnits, unit);
  unit->isHidden = false;
  unit->gameObject()->SetActive(true);

  // A unit without a troop gets -1, which matches neither type, and so the ordinary sound.
  int troopType = unit->info && unit->info->team ? unit->info->team->type : -1;
  AudioEngine::GetInstance().PlayEffect(troopType == kTroopTypeWoodman || troopType == kTroopTypeSoidman ? "Se42"
                                                                                                         : "Se15");
}

void GameLayer::ResucitateUnitWithID(int unitID, Vec2 coord, SDramaObjectDirectionTag dirTag) {
  auto find = [&](UnitList& list) -> Unit* {
    for (Unit* unit : list)
      if (HeroNum(unit) == unitID) return unit;
    return nullptr;
  };
  // Hidden units are searched before the dead, so this also brings back a hero who was merely
  // hidden. One already on display is not found, and nothing happens.
  Unit* unit = find(hiddenUnits);
  UnitList* from = &hiddenUnits;
  if (!unit) {
    unit = find(deathUnits);
    from = &deathUnits;
  }
  if (!unit) return;
  // The tile is settled before the lists change, so a failed search leaves the unit in the list it
  // came from.
  Vec2 freeCoord = GetFreeCoordFor(unit, coord);
  if (!GetTileData(freeCoord)) {
    Log::Warning("no free tile to revive " + unit->UnitName() + " on: it stays where it is");
    return;
  }
  // Must come before the push below: for a hidden unit both lines work on the same list, and
  // erasing afterwards would remove the new entry too. A dead unit has to leave deathUnits here,
  // or DisplayHidddenUnit would refuse it.
  Erase(*from, unit);
  // Revived as a hidden unit, so that the display below finds it where every shown unit comes from.
  hiddenUnits.push_back(unit);
  unit->isHidden = true;

  if (unit->info) unit->info->InitData();
  Vec2 position = PositionForTileCoord(freeCoord);
  engine::Transform& at = unit->transform();
  // DisplayHidddenUnit starts its own search from where the unit stands, so the unit is moved to
  // the chosen tile first.
  at.SetPosition({position.x, position.y, at.position().z});
  unit->logicalState = LogicalStateReady;
  if (AnimationComponent* sprite = unit->mySprite) {
    sprite->currentDir = dirTag;
    sprite->SetColor(engine::Color::White());
    if (sprite->spriteRenderer) sprite->spriteRenderer->SetMaterialFloat("_Lightness", 0);
  }

  DisplayHidddenUnit(unit);
  // Has to follow the display, which starts the normal animation; in the other order that one
  // would replace the static pose.
  if (unit->mySprite) unit->mySprite->SetStaticAnimation();
  unit->SetHp(false);
}

// ---- Sweeps ---------------------------------------------------------------------------------------

void GameLayer::SetShowHp(int now) {
  for (Unit* unit : AllDisplayUnits())
    if (unit->infoItemUI) unit->infoItemUI->SetHpDir(now);
}

void GameLayer::HideUnitDamage() {
  for (const UnitList* list : {&playerUnits, &friendUnits, &enemyUnits})
    for (Unit* unit : *list) unit->SetHp(false);
}

void GameLayer::SetAllUnitNowColor() {
  // Only units whose turn has ended are recoloured; the others keep the colour they have.
  for (Unit* unit : AllDisplayUnits())
    if (unit->logicalState == LogicalStateEnd && unit->mySprite) unit->mySprite->SetOverColor();
}

void GameLayer::RecoverMyHpMp() {
  // Covers the displayed units of the player alone: friends and hidden units are not refilled.
  for (Unit* unit : playerUnits) {
    if (!unit->info) continue;
    unit->info->currentHP(unit->info->maxHP);
    unit->info->currentMP = unit->info->maxMP;
  }
}

void GameLayer::DestroyEnemyHpMp(float xishu) {
  for (Unit* unit : enemyUnits) {
    InfoComponent* info = unit->info.get();
    if (!info) continue;
    // The product is cut to a whole number and held at 1 or more, so no enemy is brought to zero
    // HP outside a fight. With a factor of 0.2, 50 HP become 10, while 3 HP give 0.6, cut to 0 and
    // lifted to 1. MP has no such floor and may reach 0.
    info->currentHP(std::max(1, static_cast<int>(static_cast<float>(info->currentHP()) * xishu)));
    info->currentMP = static_cast<int>(static_cast<float>(info->currentMP) * xishu);
  }
}
