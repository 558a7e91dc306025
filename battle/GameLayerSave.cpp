// The battle map's part of a battle save, and the rebuild of a battle from it.
#include <string>

#include "battle/BattleHud.h"
#include "battle/BattleSaver.h"
#include "battle/GameLayer.h"
#include "battle/Unit.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/data/DataCache.h"
#include "foundation/shell/ResManager.h"

namespace {

engine::Vec2 Coord(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

bool IsSide(int owner) { return owner == OwnerPlayer || owner == OwnerFriend || owner == OwnerEnemy; }

}  // namespace

engine::Json GameLayer::GameLayerDictionary() const {
  GameLayerRecord record;
  record.winMessage = winMessage;
  record.loseMessage = loseMessage;
  for (engine::Vec2 coord : taskTargetCoords)
    record.taskTargetCoords.push_back({static_cast<int>(coord.x), static_cast<int>(coord.y)});
  record.taskTargetUnits = taskTargetUnits;
  record.maxTurns = maxTurns;
  record.turns = turns;
  if (weather) {
    record.weatherType = weather->weather;
    record.weatherConfig = weather->weatherTag;
  }
  record.playerTurn = playerTurn;
  for (const Unit* unit : AllUnits())
    if (unit) record.battleUnits.push_back(unit->Record());
  for (const Unit* unit : deathUnits)
    if (unit) record.deathUnits.push_back(unit->Record());
  for (const MapObject& object : objects)
    record.mapObjects.push_back({object.tileType, object.objectType, static_cast<int>(object.coord.x),
                                 static_cast<int>(object.coord.y), object.gateIndex});
  for (const WinRewardData& item : getItems) record.getItems.push_back({item.num, item.itemType, item.level});
  return SaveWriter::Write(record);
}

namespace {

// A saved unit on the map, or none (logged) when its hero or side is unknown.
Unit* RebuildUnit(GameLayer& map, const UnitRecord& saved, const engine::Json& json) {
  InfoComponentPtr info = DataCache::GetInstance().UnitInfoWithNum(saved.unitID);
  if (!info) {
    engine::Log::Error("battle save: no roster record for hero " + std::to_string(saved.unitID) + "; unit skipped");
    return nullptr;
  }
  // A unit of no side would stand drawn in no list, and be shown in none when revealed or revived.
  if (!IsSide(saved.owner)) {
    engine::Log::Error("battle save: hero " + std::to_string(saved.unitID) + " has the side " +
                       std::to_string(saved.owner) + "; unit skipped");
    return nullptr;
  }
  Unit* unit = map.CreateUnitObject(info);
  if (!unit) return nullptr;
  unit->SetData(info, json);
  if (unit->mySprite) unit->mySprite->SetNormalAnimation();
  return unit;
}

}  // namespace

bool GameLayer::InitWithSaveFile(const std::string& fileName) {
  const std::string folder = engine::Engine::Get().folders().persistent.string();
  std::optional<std::string> text = ResManager::Instance()->LoadFile(folder, fileName);
  std::optional<engine::Json> save = text ? engine::ParseJson(*text) : std::nullopt;
  if (!save || !save->is_object()) {
    engine::Log::Error("battle save " + fileName + " cannot be read");
    return false;
  }
  const engine::Json& dic = engine::Member(*save, "GameLayerDic");
  const int sDrama = engine::ReadInt(*save, "CurrentSDrama");
  // The same check as the load's: nothing is rebuilt from a save that cannot be rebuilt whole.
  GameLayerRecord saved;
  if (auto problem = SavedBattleProblem(dic, sDrama, &saved)) {
    engine::Log::Error("battle save " + fileName + " cannot be rebuilt: " + *problem);
    return false;
  }

  winMessage = saved.winMessage;
  loseMessage = saved.loseMessage;
  for (const TaskCoordRecord& coord : saved.taskTargetCoords) taskTargetCoords.push_back(Coord(coord.x, coord.y));
  taskTargetUnits.insert(taskTargetUnits.end(), saved.taskTargetUnits.begin(), saved.taskTargetUnits.end());
  maxTurns = saved.maxTurns;
  turns = saved.turns;
  weather = std::make_unique<Weather>(saved.weatherConfig);
  weather->SetCurrentWeather(saved.weatherType);
  playerTurn = saved.playerTurn;

  engine::Log::Info("CurrentSDrama " + std::to_string(sDrama));
  std::string error;
  auto preSettings = LoadBattlePreSettings(sDrama, &error);
  if (!preSettings) {
    engine::Log::Error(error);
    return false;
  }
  for (const PreSettingData& preSetting : *preSettings) {
    if (preSetting.instructType != 46) continue;
    mapIndex = preSetting.mapIndex;
    // Reinforcements after a load get the battle's level bonus as before it.
    globalLevelAdd = preSetting.level;
    if (!CreateTileMapWithTMX(mapIndex, "Image/Tiles/Map/Map" + std::to_string(mapIndex))) {
      engine::Log::Error("battle save " + fileName + ": the map " + std::to_string(mapIndex) + " cannot be built");
      return false;
    }
  }

  const engine::Json& battleUnits = engine::Member(dic, "BattleUnits");
  for (size_t i = 0; i < saved.battleUnits.size(); ++i) {
    const UnitRecord& record = saved.battleUnits[i];
    Unit* unit = RebuildUnit(*this, record, battleUnits[i]);
    if (!unit) continue;
    if (record.isHidden)
      hiddenUnits.push_back(unit);
    else if (record.owner == OwnerEnemy)
      enemyUnits.push_back(unit);
    else if (record.owner == OwnerFriend)
      friendUnits.push_back(unit);
    else
      playerUnits.push_back(unit);
    unit->gameObject()->SetActive(!record.isHidden);
  }
  const engine::Json& deadUnits = engine::Member(dic, "DeathUnits");
  for (size_t i = 0; i < saved.deathUnits.size(); ++i) {
    Unit* unit = RebuildUnit(*this, saved.deathUnits[i], deadUnits[i]);
    if (!unit) continue;
    unit->gameObject()->SetActive(false);
    deathUnits.push_back(unit);
  }
  // A general who came back after his fall shares his record with the fallen unit, rebuilt last:
  // the record belongs to the one on the map, as it did before the save.
  for (Unit* unit : AllUnits()) unit->info->unit.Set(unit, unit->LifeToken());

  // The objects come back in their order, so each tile ends with the terrain it had.
  for (const MapObjectRecord& object : saved.mapObjects)
    if (auto sequence = AnimOfAddObjectWithType(object.objectType, object.tileType, Coord(object.coordX, object.coordY),
                                                object.gateIndex, false))
      sequence->Play();
  for (const GotItemRecord& item : saved.getItems) getItems.push_back({item.num, item.type, item.level});

  if (!playerUnits.empty()) CenterAt(playerUnits.front()->MyTileCoord(), true);
  isStartGuiding = false;

  BattleHud& hud = BattleHud::Current();
  hud.SetTurnNum(turns, maxTurns);
  hud.SetWeather(weather->weather);
  hud.HideActionMenu();
  hud.HideSubMenu();
  hud.HideInfoMenu();
  hud.HideTileInfo();
  return true;
}
