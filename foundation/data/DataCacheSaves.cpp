// Save games: the common top level written by the data hub, and a transactional load that checks
// the whole file before it replaces the running game.
#include <cstdio>
#include <ctime>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/data/Bag.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/GameLayerSaver.h"
#include "foundation/data/InfoComponent.h"
#include "foundation/data/SaveChecks.h"
#include "foundation/shell/ResManager.h"
#include "foundation/shell/SaveCodec.h"

namespace {

GameLayerSaver* gameLayerSaver = nullptr;

std::string PersistentFolder() { return engine::Engine::Get().folders().persistent.string(); }

// Writes the save with a fresh digest; the text written, or nothing when the write failed.
std::optional<std::string> WriteSave(const std::string& fileName, const engine::Json& save) {
  std::string text = SaveCodec::SealedText(save);
  if (!ResManager::Instance()->SaveFile(PersistentFolder(), fileName, text)) {
    engine::Log::Error("cannot write the save " + fileName);
    return std::nullopt;
  }
  return text;
}

engine::Json HeroNumbers(const std::vector<std::shared_ptr<InfoComponent>>& infos) {
  engine::Json list = engine::Json::array();
  for (const auto& info : infos) list.push_back(info->hero.num);
  return list;
}

std::string SaveTime() {
  std::tm local = engine::Engine::Get().wallClock().LocalTime();
  char text[32];
  std::snprintf(text, sizeof text, "%02d/%02d %02d:%02d", local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
  return text;
}

// Everything a save restores, read and checked before anything running changes.
struct LoadedGame {
  BagContents store;
  bool flags[DataCache::VARARRAY_MAX] = {};
  int currentRDrama = 0;
  int currentSDrama = 0;
  int nextRDrama = 0;
  int nextSDrama = 0;
  int chapterIndex = 0;
  std::string placeName, eventName, BGMName;
  int difficultLevel = 0;
  std::optional<int> maxBattlePlayerNum;
  std::vector<std::shared_ptr<InfoComponent>> roster, sortie, forceUnbattle;
};

std::shared_ptr<InfoComponent> FindHero(const std::vector<std::shared_ptr<InfoComponent>>& roster, int num) {
  for (const auto& info : roster)
    if (info->hero.num == num) return info;
  return nullptr;
}

// Hero numbers to roster records; numbers the roster lacks, and entries that are no numbers, are
// skipped. False when not a list.
bool ReadHeroList(const engine::Json& save, const char* key, const std::vector<std::shared_ptr<InfoComponent>>& roster,
                  std::vector<std::shared_ptr<InfoComponent>>& out) {
  const engine::Json& list = engine::Member(save, key);
  if (list.is_null()) return true;
  if (!list.is_array()) return false;
  for (const engine::Json& num : list) {
    // A text or null is no hero number (it would otherwise read as hero 0).
    if (auto info = num.is_number() ? FindHero(roster, engine::ToInt(num)) : nullptr)
      out.push_back(info);
    else
      engine::Log::Warning(std::string(key) + ": no roster record for hero " + engine::Dump(num));
  }
  return true;
}

bool Refuse(const std::string& fileName, const std::string& why) {
  engine::Log::Error("save " + fileName + " refused: " + why);
  return false;
}

}  // namespace

void DataCache::SetGameLayerSaver(GameLayerSaver* saver) { gameLayerSaver = saver; }

engine::Json DataCache::SaveGameData() const {
  engine::Json save = engine::Json::object();
  engine::Json units = engine::Json::array();
  int heroLevel = 0;
  for (const auto& info : unitInfos) {
    units.push_back(info->DictionaryValue());
    if (info->hero.num == 0) heroLevel = info->level;
  }
  save["Units"] = std::move(units);
  save["Level"] = heroLevel;
  engine::Json flags = engine::Json::array();
  for (bool flag : varArray) flags.push_back(flag);
  save["VarData"] = std::move(flags);
  save["CurrentRDrama"] = currentRDrama;
  save["CurrentSDrama"] = currentSDrama;
  save["NextRDrama"] = nextRDrama;
  save["NextSDrama"] = nextSDrama;
  save["ChapterIndex"] = chapterIndex;
  if (eventName.empty()) {
    auto found = languageDic.find("38");
    save["EventName"] = found != languageDic.end() ? found->second : std::string("38");
  } else {
    save["EventName"] = eventName;
  }
  save["PlaceName"] = placeName;
  save["BGMName"] = BGMName;
  save["DifficultLevel"] = difficultLevel;
  save["Store"] = Bag::GetInstance().DictionaryValue();
  save["BFIndex"] = HeroNumbers(battlePlayerUnits);
  save["Time"] = SaveTime();
  return save;
}

bool DataCache::SaveBattleGameDatasWithFileName(const std::string& fileName) {
  std::optional<engine::Json> gameLayer = gameLayerSaver ? gameLayerSaver->GameLayerDictionary() : std::nullopt;
  if (!gameLayer) {
    // Without the map part the file would read back as a story save.
    engine::Log::Error("battle save " + fileName + " without a battle map");
    return false;
  }
  engine::Json save = SaveGameData();
  save["FileName"] = fileName;
  save["SaveType"] = "S";
  save["GameLayerDic"] = std::move(*gameLayer);
  save["MaxBattlePlayerNum"] = maxBattlePlayerNum;
  std::optional<std::string> text = WriteSave(fileName, save);
  if (!text) return false;
  engine::Log::Info(fileName + " Save OK " + *text);
  return true;
}

bool DataCache::SaveCouncilGamDatasWith(const engine::Json& dramaLayerDic, const std::string& fileName) {
  engine::Json save = SaveGameData();
  save["FileName"] = fileName;
  save["SaveType"] = "R";
  save["UnitsIDForceUnbattle"] = HeroNumbers(unitsForceUnbattle);
  save["DramaLayerData"] = dramaLayerDic;
  save["MaxBattlePlayerNum"] = maxBattlePlayerNum;
  return WriteSave(fileName, save).has_value();
}

bool DataCache::SaveAutoSaveDatasWith(const engine::Json* dramaLayerDic) {
  if (dramaLayerDic) return SaveCouncilGamDatasWith(*dramaLayerDic, "SaveData1");
  return SaveBattleGameDatasWithFileName("SaveData2");
}

bool DataCache::LoadSaveWithDataFile(const std::string& fileName) {
  std::optional<std::string> text = ResManager::Instance()->LoadFile(PersistentFolder(), fileName);
  if (!text || text->empty()) {
    engine::Log::Error("存档文件未找到 " + fileName);
    return false;
  }
  std::optional<engine::Json> save = engine::ParseJson(*text);
  if (!save && engine::NestsTooDeep(*text)) return Refuse(fileName, "nested too deep");
  if (!save || !save->is_object()) return Refuse(fileName, "not a JSON object");
  if (SaveCodec::CheckDigest(*text, *save) == SaveCodec::Digest::Wrong) return Refuse(fileName, "wrong \"Digest\"");

  auto game = std::make_unique<LoadedGame>();
  const engine::Json& storeJson = engine::Member(*save, "Store");
  if (!storeJson.is_object()) return Refuse(fileName, "no \"Store\"");
  std::optional<BagContents> store = Bag::ReadStore(storeJson);
  if (!store) return Refuse(fileName, "unusable \"Store\"");
  if (auto problem = SaveChecks::StoreProblem(*store)) return Refuse(fileName, *problem);
  game->store = std::move(*store);

  const engine::Json& flags = engine::Member(*save, "VarData");
  if (!flags.is_null() && !flags.is_array()) return Refuse(fileName, "\"VarData\" is not a list");
  if (flags.is_array())
    for (size_t i = 0; i < flags.size() && i < VARARRAY_MAX; ++i) game->flags[i] = engine::ToBool(flags[i]);

  game->currentRDrama = engine::ReadInt(*save, "CurrentRDrama");
  game->currentSDrama = engine::ReadInt(*save, "CurrentSDrama");
  game->nextRDrama = engine::ReadInt(*save, "NextRDrama");
  game->nextSDrama = engine::ReadInt(*save, "NextSDrama");
  game->chapterIndex = engine::ReadInt(*save, "ChapterIndex");
  game->placeName = engine::ReadText(*save, "PlaceName");
  game->eventName = engine::ReadText(*save, "EventName");
  game->BGMName = engine::ReadText(*save, "BGMName");
  game->difficultLevel = engine::ReadInt(*save, "DifficultLevel");
  // The stored difficulty decides the mirror flag, whatever the flags say.
  if (difficultVar >= 0 && difficultVar < VARARRAY_MAX) game->flags[difficultVar] = game->difficultLevel > 0;
  if (engine::Member(*save, "MaxBattlePlayerNum").is_number())
    game->maxBattlePlayerNum = engine::ReadInt(*save, "MaxBattlePlayerNum");

  const engine::Json& units = engine::Member(*save, "Units");
  if (!units.is_array()) return Refuse(fileName, "no \"Units\"");
  game->roster.reserve(std::max<size_t>(units.size(), 20));
  for (const engine::Json& record : units) {
    auto info = InfoComponent::ReadRecord(record);
    if (!info) return Refuse(fileName, "unusable roster record");
    game->roster.push_back(std::move(info));
  }
  if (auto problem = SaveChecks::RosterProblem(game->roster, game->store.nextEquipNum))
    return Refuse(fileName, *problem);
  if (!ReadHeroList(*save, "BFIndex", game->roster, game->sortie)) return Refuse(fileName, "\"BFIndex\" is not a list");
  if (!ReadHeroList(*save, "UnitsIDForceUnbattle", game->roster, game->forceUnbattle))
    return Refuse(fileName, "\"UnitsIDForceUnbattle\" is not a list");

  // Everything is sound: replace the running game.
  Clear();
  std::copy(std::begin(game->flags), std::end(game->flags), varArray);
  currentRDrama = game->currentRDrama;
  currentSDrama = game->currentSDrama;
  engine::Log::Info("currentSDrama =========== " + std::to_string(currentSDrama));
  nextRDrama = game->nextRDrama;
  nextSDrama = game->nextSDrama;
  chapterIndex = game->chapterIndex;
  placeName = std::move(game->placeName);
  eventName = std::move(game->eventName);
  BGMName = std::move(game->BGMName);
  difficultLevel = game->difficultLevel;
  if (game->maxBattlePlayerNum) maxBattlePlayerNum = *game->maxBattlePlayerNum;
  unitInfos = std::move(game->roster);
  battlePlayerUnits = std::move(game->sortie);
  unitsForceUnbattle = std::move(game->forceUnbattle);
  Bag::GetInstance().Replace(std::move(game->store));
  engine::Log::Info("Add Save OK!");
  return true;
}
