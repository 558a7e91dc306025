// The battle's share of save games, and the check of a save's battle part.
#include "battle/BattleSaver.h"

#include <set>

#include "battle/GameScene.h"
#include "foundation/data/DataCache.h"

std::optional<engine::Json> BattleSaver::GameLayerDictionary() {
  GameScene* scene = GameScene::Current();
  GameLayer* map = scene ? scene->gameLayer.Get() : nullptr;
  // A map being torn down is no battle to save any more.
  if (!map || map->isClosing) return std::nullopt;
  return map->GameLayerDictionary();
}

std::optional<std::string> BattleSaver::BattleSaveProblem(const engine::Json& gameLayerDic, int currentSDrama) {
  return SavedBattleProblem(gameLayerDic, currentSDrama);
}

std::optional<std::string> SavedBattleProblem(const engine::Json& gameLayerDic, int currentSDrama,
                                              GameLayerRecord* record) {
  if (!gameLayerDic.is_object()) return "\"GameLayerDic\" is not an object";
  GameLayerRecord read;
  SaveReader reader(gameLayerDic, "GameLayerDic");
  if (!reader.Read(read)) return reader.FirstFault();
  // A hero stands on the map once at most, shown or hidden. A fallen general may come back with a
  // later wave, so the dead may repeat a hero.
  std::set<int> heroes;
  for (const UnitRecord& unit : read.battleUnits)
    if (!heroes.insert(unit.unitID).second)
      return "\"GameLayerDic\" holds hero " + std::to_string(unit.unitID) + " twice";

  std::string error;
  auto preSettings = ReadBattlePreSettings(currentSDrama, &error);
  if (!preSettings) return error;
  bool hasMap = false;
  for (const PreSettingData& preSetting : *preSettings) {
    if (preSetting.instructType != 46) continue;
    hasMap = true;
    if (!DataCache::GetInstance().LoadMapData(preSetting.mapIndex))
      return "the map " + std::to_string(preSetting.mapIndex) + " of battle script " + std::to_string(currentSDrama) +
             " does not load";
  }
  if (!hasMap) return "battle script " + std::to_string(currentSDrama) + " has no map (no record 46)";
  if (record) *record = std::move(read);
  return std::nullopt;
}
