// Save games: the common top level written by the data hub, and a transactional load that checks
// the whole file before it replaces the running game.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/data/Bag.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/GameLayerSaver.h"
#include "foundation/data/InfoComponent.h"
#include "foundation/data/SaveChecks.h"
#include "foundation/data/SaveFields.h"
#include "foundation/kit/GameHooks.h"
#include "foundation/shell/ResManager.h"
#include "foundation/shell/SaveCodec.h"

namespace {

std::string PersistentFolder() { return engine::Engine::Get().folders().persistent.string(); }

bool WriteSave(const std::string& fileName, const std::string& text) {
  if (!ResManager::Instance()->SaveFile(PersistentFolder(), fileName, text)) {
    engine::Log::Error("cannot write the save " + fileName);
    return false;
  }
  return true;
}

std::string SaveTime() {
  std::tm local = engine::Engine::Get().wallClock().LocalTime();
  char text[32];
  std::snprintf(text, sizeof text, "%02d/%02d %02d:%02d", local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
  return text;
}

using Roster = std::vector<std::shared_ptr<InfoComponent>>;

std::shared_ptr<InfoComponent> FindHero(const Roster& roster, int num) {
  for (const auto& info : roster)
    if (info->hero.num == num) return info;
  return nullptr;
}

// The roster records, each read with the record checks.
template <class List>
struct RosterRecords {
  List& roster;

  std::optional<engine::Json> Write() const {
    engine::Json units = engine::Json::array();
    for (const auto& info : roster) units.push_back(info->DictionaryValue());
    return units;
  }
  bool WriteText(std::string& out) const {
    out += '[';
    for (size_t i = 0; i < roster.size(); ++i) {
      if (i > 0) out += ',';
      SaveTextWriter::Append(out, *roster[i]);
    }
    out += ']';
    return true;
  }
  void Read(const engine::Json& value, SaveReader& reader, const char* key) {
    if (!value.is_array()) {
      reader.Note(key, value.is_null() ? "is missing" : "is not a list");
      return;
    }
    roster.reserve(std::max<size_t>(value.size(), 20));
    for (size_t i = 0; i < value.size(); ++i) {
      std::string where = reader.Where(key) + "[" + std::to_string(i) + "]";
      if (auto info = InfoComponent::ReadRecord(value[i], where))
        roster.push_back(std::move(info));
      else
        reader.Add(where + " is unusable");
    }
  }
};
template <class List>
RosterRecords(List&) -> RosterRecords<List>;

// A list of roster records saved as their hero numbers; `present` says whether this kind of save
// holds it. Numbers the roster lacks, and entries that are no numbers, are skipped.
template <class List>
struct HeroNumbers {
  List& list;
  const Roster& roster;
  bool present;

  std::optional<engine::Json> Write() const {
    if (!present) return std::nullopt;
    engine::Json numbers = engine::Json::array();
    for (const auto& info : list) numbers.push_back(info->hero.num);
    return numbers;
  }
  bool WriteText(std::string& out) const {
    if (!present) return false;
    out += '[';
    for (size_t i = 0; i < list.size(); ++i) {
      if (i > 0) out += ',';
      out += std::to_string(list[i]->hero.num);
    }
    out += ']';
    return true;
  }
  void Read(const engine::Json& value, SaveReader& reader, const char* key) {
    if (value.is_null()) {
      if (present) reader.Note(key, "is missing");
      return;
    }
    if (!value.is_array()) {
      reader.Note(key, "is not a list");
      return;
    }
    for (const engine::Json& num : value) {
      // A text or null is no hero number (it would otherwise read as hero 0).
      if (auto info = num.is_number() ? FindHero(roster, engine::ToInt(num)) : nullptr)
        list.push_back(info);
      else
        engine::Log::Warning(std::string(key) + ": no roster record for hero " + engine::Dump(num));
    }
  }
};
template <class List>
HeroNumbers(List&, const Roster&, bool) -> HeroNumbers<List>;

// The keys of a save that are no game state.
struct SaveFileParts {
  int level = 0;       // level of hero 0, shown by the save rows
  engine::Json store;  // the inventory's record
  std::string time;
  std::string fileName;
  std::string saveType;                        // "S" battle save, "R" story save
  std::optional<engine::Json> gameLayerDic;    // battle saves
  std::optional<engine::Json> dramaLayerData;  // story saves
};

// Keys "Units" to "Time", common to every save.
template <class Game, class Parts>
struct CommonKeys {
  Game& game;
  Parts& parts;

  template <class Self, class V>
  static void VisitSaveFields(Self& self, V& v) {
    auto& game = self.game;
    v("Units", RosterRecords{game.unitInfos});
    v("Level", self.parts.level);
    v("VarData", game.varArray);
    v("CurrentRDrama", game.currentRDrama);
    v("CurrentSDrama", game.currentSDrama);
    v("NextRDrama", game.nextRDrama);
    v("NextSDrama", game.nextSDrama);
    v("ChapterIndex", game.chapterIndex);
    v("EventName", game.eventName);
    v("PlaceName", game.placeName);
    v("BGMName", game.BGMName);
    v("DifficultLevel", game.difficultLevel);
    v("Store", self.parts.store);
    v("BFIndex", HeroNumbers{game.battlePlayerUnits, game.unitInfos, true});
    v("Time", self.parts.time);
  }
};

template <class Game, class Parts>
CommonKeys(Game&, Parts&) -> CommonKeys<Game, Parts>;

// The keys that follow, by the kind of save.
template <class Game, class Parts>
struct FileKeys {
  Game& game;
  Parts& parts;

  template <class Self, class V>
  static void VisitSaveFields(Self& self, V& v) {
    auto& game = self.game;
    auto& parts = self.parts;
    v("FileName", parts.fileName);
    v("SaveType", parts.saveType);
    v("GameLayerDic", parts.gameLayerDic);
    v("UnitsIDForceUnbattle", HeroNumbers{game.unitsForceUnbattle, game.unitInfos, parts.saveType == "R"});
    v("DramaLayerData", parts.dramaLayerData);
    v("MaxBattlePlayerNum", game.maxBattlePlayerNum, SaveKey::AddedLater);
  }
};
template <class Game, class Parts>
FileKeys(Game&, Parts&) -> FileKeys<Game, Parts>;

bool Refuse(const std::string& fileName, const std::string& why) {
  engine::Log::Error("save " + fileName + " refused: " + why);
  return false;
}

SaveFileParts CommonParts(const GameState& game) {
  SaveFileParts parts;
  for (const auto& info : game.unitInfos)
    if (info->hero.num == 0) parts.level = info->level;
  parts.store = Bag::GetInstance().DictionaryValue();
  parts.time = SaveTime();
  return parts;
}

// A save without an event name shows the default one.
std::string EventNameToSave(const DataCache& hub) {
  if (!hub.eventName.empty()) return hub.eventName;
  auto found = hub.languageDic.find("38");
  return found != hub.languageDic.end() ? found->second : std::string("38");
}

// Hands every key to the text writer, with one value in place of the state's own.
struct TextWithOverride {
  SaveTextWriter& writer;
  const char* key;
  const std::string& value;

  template <class... Args>
  void operator()(const char* name, Args&&... args) {
    if (std::strcmp(name, key) == 0)
      writer(name, value);
    else
      writer(name, std::forward<Args>(args)...);
  }
};

// The whole file: the common keys, then those of its kind, then the digest. It is written as text
// straight from the state, the same bytes as SaveGameData() and the file keys would dump to.
std::string SaveText(const DataCache& hub, SaveFileParts parts) {
  SaveFileParts common = CommonParts(hub);
  parts.level = common.level;
  parts.store = std::move(common.store);
  parts.time = std::move(common.time);
  const std::string eventName = EventNameToSave(hub);
  std::string text = "{";
  text.reserve(128 * 1024);
  SaveTextWriter writer(text);
  TextWithOverride visit{writer, "EventName", eventName};
  CommonKeys<const GameState, const SaveFileParts> commonKeys{hub, parts};
  CommonKeys<const GameState, const SaveFileParts>::VisitSaveFields(commonKeys, visit);
  FileKeys<const GameState, const SaveFileParts> fileKeys{hub, parts};
  FileKeys<const GameState, const SaveFileParts>::VisitSaveFields(fileKeys, visit);
  text += '}';
  return SaveCodec::SealText(std::move(text));
}

}  // namespace

engine::Json DataCache::SaveGameData() const {
  SaveFileParts parts = CommonParts(*this);
  engine::Json store = std::exchange(parts.store, nullptr);
  engine::Json save = SaveWriter::Write(CommonKeys<const GameState, const SaveFileParts>{*this, parts});
  save["Store"] = std::move(store);
  if (eventName.empty()) save["EventName"] = EventNameToSave(*this);
  return save;
}

bool DataCache::SaveBattleGameDatasWithFileName(const std::string& fileName) {
  GameLayerSaver* saver = GameHooks::Current().gameLayerSaver;
  std::optional<engine::Json> gameLayer = saver ? saver->GameLayerDictionary() : std::nullopt;
  if (!gameLayer) {
    // Without the map part the file would read back as a story save.
    engine::Log::Error("battle save " + fileName + " without a battle map");
    return false;
  }
  SaveFileParts parts;
  parts.fileName = fileName;
  parts.saveType = "S";
  parts.gameLayerDic = std::move(gameLayer);
  std::string text = SaveText(*this, std::move(parts));
  if (!WriteSave(fileName, text)) return false;
  // The whole text goes to the log only when anyone reads it: building it costs as much as a save.
  if (engine::Log::IsEnabled()) engine::Log::Info(fileName + " Save OK " + text);
  return true;
}

bool DataCache::SaveCouncilGamDatasWith(const engine::Json& dramaLayerDic, const std::string& fileName) {
  SaveFileParts parts;
  parts.fileName = fileName;
  parts.saveType = "R";
  parts.dramaLayerData = dramaLayerDic;
  return WriteSave(fileName, SaveText(*this, std::move(parts)));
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

  // Everything a save restores is read into a fresh game state and checked before anything
  // running changes; an older save without the sortie limit keeps the current one.
  auto game = std::make_unique<GameState>();
  game->maxBattlePlayerNum = maxBattlePlayerNum;
  SaveFileParts parts;
  SaveReader reader(*save);
  reader.Read(CommonKeys{*game, parts});
  reader.Read(FileKeys{*game, parts});
  if (!reader.Faults().empty()) {
    for (const std::string& fault : reader.Faults()) engine::Log::Error(fault);
    return Refuse(fileName, reader.FirstFault());
  }
  if (parts.saveType != "S" && parts.saveType != "R") return Refuse(fileName, "\"SaveType\" is neither S nor R");
  if (parts.saveType == "S" ? !parts.gameLayerDic : !parts.dramaLayerData)
    return Refuse(fileName, parts.saveType == "S" ? "\"GameLayerDic\" is missing from a battle save"
                                                  : "\"DramaLayerData\" is missing from a story save");
  // A battle that cannot be rebuilt is refused here, while the running game still stands.
  if (GameLayerSaver* saver = GameHooks::Current().gameLayerSaver; saver && parts.saveType == "S")
    if (auto problem = saver->BattleSaveProblem(*parts.gameLayerDic, game->currentSDrama))
      return Refuse(fileName, *problem);
  std::optional<BagContents> store = Bag::ReadStore(parts.store);
  if (!store) return Refuse(fileName, "unusable \"Store\"");
  // What no game writes, though every part reads.
  if (auto problem = SaveChecks::StoreProblem(*store)) return Refuse(fileName, *problem);
  if (auto problem = SaveChecks::RosterProblem(game->unitInfos, store->nextEquipNum)) return Refuse(fileName, *problem);
  // The stored difficulty decides the mirror flag, whatever the flags say.
  if (difficultVar >= 0 && difficultVar < VARARRAY_MAX) game->varArray[difficultVar] = game->difficultLevel > 0;

  // Everything is sound: replace the running game.
  static_cast<GameState&>(*this) = std::move(*game);
  engine::Log::Info("currentSDrama =========== " + std::to_string(currentSDrama));
  Bag::GetInstance().Replace(std::move(*store));
  engine::Log::Info("Add Save OK!");
  return true;
}
