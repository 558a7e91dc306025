// The data hub: construction, configuration, base tables, lookups, language texts, code tables,
// tile maps and drama script loading.
#include "foundation/data/DataCache.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/data/DramaRecords.h"
#include "foundation/data/DramaScriptParser.h"
#include "foundation/data/LanguageTable.h"
#include "foundation/data/RowMapper.h"
#include "foundation/kit/GameHooks.h"
#include "foundation/shell/Base64.h"
#include "foundation/shell/LaunchServices.h"
#include "foundation/shell/ResManager.h"
#include "foundation/shell/ZlibComdivss.h"

using engine::Json;
using engine::Log;

namespace {

// Texts through the resource service of the running scene.
DataCache::TextLoader ResourceServiceLoader() {
  // The service is asked for at each load instead of being captured, so the loader does not hold
  // on to an instance from an earlier scene.
  return
      [](const std::string& url, const std::string& format) { return ResManager::Instance()->LoadText(url, format); };
}

// A decimal 32-bit integer, optionally signed and surrounded by blanks; nothing otherwise.
std::optional<int> ParseDecimal(const std::string& text) {
  size_t first = text.find_first_not_of(" \t\r\n");
  size_t last = text.find_last_not_of(" \t\r\n");
  // Empty or blank text ends here, before the positions are used as offsets into the buffer.
  if (first == std::string::npos) return std::nullopt;
  const char* begin = text.data() + first;
  const char* end = text.data() + last + 1;
  // std::from_chars takes a minus sign but no plus, so the plus is skipped by hand. A lone "+"
  // leaves an empty range, which from_chars reports as an error.
  if (*begin == '+') ++begin;
  int value = 0;
  auto [stop, error] = std::from_chars(begin, end, value);
  // The number must reach the end of the trimmed text: " 42 " gives 42, while "42a" stops early
  // and "2147483648" is out of range, so both give nothing.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::optional<std::vector<int>> ParseIntList(const std::string& text) {
  auto json = engine::ParseJson(text);
  if (!json || !json->is_array()) return std::nullopt;
  std::vector<int> list;
  for (const Json& item : *json) {
    // One item that is not a number refuses the whole list, so no shortened list gets through.
    // "[3,5]" gives 3 and 5; "[]" gives an empty list, which is a value and not a failure.
    if (!item.is_number()) return std::nullopt;
    list.push_back(engine::ToInt(item));
  }
  return list;
}

std::optional<std::vector<std::vector<int>>> ParseIntRows(const std::string& text) {
  auto json = engine::ParseJson(text);
  if (!json || !json->is_array()) return std::nullopt;
  // The rows are checked in full before the conversion: "[[1,2],[3]]" passes, while "[1,2]" is
  // refused because its items are not lists.
  for (const Json& row : *json) {
    if (!row.is_array()) return std::nullopt;
    for (const Json& item : row)
      if (!item.is_number()) return std::nullopt;
  }
  return ToIntRows(*json);
}

// The shown form of a language text: "\n" written as two characters becomes a line break.
std::string TextOf(const std::unordered_map<std::string, std::string>& table, int number) {
  auto found = table.find(std::to_string(number));
  // A number without a text is shown as its own digits, which keeps the gap visible on screen and
  // points to the missing entry.
  if (found == table.end()) return std::to_string(number);
  std::string text;
  const std::string& raw = found->second;
  text.reserve(raw.size());
  for (size_t i = 0; i < raw.size(); ++i) {
    // The bound check comes before the look at the next character, so a backslash at the very end
    // is copied as it is. The four characters a, \, n, b come out as three, with a line break in
    // the middle.
    if (raw[i] == '\\' && i + 1 < raw.size() && raw[i + 1] == 'n') {
      text += '\n';
      ++i;
    } else {
      text += raw[i];
    }
  }
  return text;
}

int EntryAt(const std::map<int, std::vector<int>>& table, int key, int index, int fallback) {
  auto found = table.find(key);
  // A negative index is tested before the cast to size_t, which would turn it into a huge number.
  // Callers choose what an absent key or a short row means through the fallback.
  if (found == table.end() || index < 0 || static_cast<size_t>(index) >= found->second.size()) return fallback;
  return found->second[static_cast<size_t>(index)];
}

}  // namespace

DataCache::DataCache() : DataCache(ResourceServiceLoader()) {}

// Construction order matters: the language table is read before the configuration, and nothing
// here may reach GetInstance (the hub is not registered yet).
DataCache::DataCache(TextLoader loader) : loader_(std::move(loader)) {
  languageDic.reserve(3000);
  dramaLanguageDic.reserve(500);
  sinfo = engine::Engine::Get().settings().GetString("sinfo", "");
  LoadGem();
  // Reads the language table through loader_, which the initializer list has already set.
  ChooseLanguage();
  heroDic.Reserve(1000);
  shopDic.Reserve(60);
  teamList.reserve(60);
  magicDic.Reserve(30);
  LoadConfig();
}

DataCache::~DataCache() = default;

std::optional<std::string> DataCache::LoadText(const std::string& url, const std::string& format) const {
  // Calling an empty std::function would throw, so a hub without a loader reports its texts as
  // unreadable instead.
  if (!loader_) return std::nullopt;
  return loader_(url, format);
}

// Besides the log line, the address is kept in unreadableTexts, so a failed table can still be
// found after loading has moved on.
void DataCache::RefuseTable(const std::string& name, const std::string& why) {
  std::string url = std::string(dataPath) + name;
  Log::Error("data table " + url + " " + why);
  unreadableTexts.push_back(url);
}

std::optional<std::string> DataCache::ReadTableText(const std::string& name) {
  auto text = LoadText(std::string(dataPath) + name, "json");
  // The failure is recorded here, so callers just return when they get nothing and must not record
  // it a second time.
  if (!text) RefuseTable(name, "cannot be read");
  return text;
}

std::optional<Json> DataCache::ReadTable(const std::string& name) {
  auto text = ReadTableText(name);
  if (!text) return std::nullopt;
  auto json = engine::ParseJson(*text);
  // The text is examined again only after parsing failed, to tell excessive nesting from broken
  // syntax in the message.
  if (!json) RefuseTable(name, engine::NestsTooDeep(*text) ? "is nested too deep" : "is not valid JSON");
  return json;
}

// Valid JSON of the wrong shape is as unusable as unreadable text: dropping it would start the game
// with an empty table.
std::optional<Json> DataCache::ReadTableArray(const std::string& name) {
  auto json = ReadTable(name);
  if (!json) return json;
  const std::string url = std::string(dataPath) + name;
  // all_of is true for an empty range, so "[]" is accepted and gives a table without rows; an
  // object or a list with a bare number in it is refused.
  const bool rowsAreObjects =
      json->is_array() && std::all_of(json->begin(), json->end(), [](const Json& row) { return row.is_object(); });
  if (!rowsAreObjects) {
    Log::Error("data table " + url +
               (json->is_array() ? " has a row that is not an object" : " is not a list of rows"));
    unreadableTexts.push_back(url);
    return std::nullopt;
  }
  return json;
}

// ---- Configuration ----

namespace {

// Sets the configuration value that an entry's key names from the entry's text.
class ConfigEntry {
 public:
  // ConfigValues::VisitFields calls this object once per field, and the type of the field picks
  // the overload that parses the value. Names are compared exactly, including case, so the
  // spelling in VisitFields is the one the table must use.
  ConfigEntry(std::string key, std::string value) : key_(std::move(key)), value_(std::move(value)) {}

  void operator()(const char* name, int& field) const {
    if (key_ != name) return;
    // A malformed value changes nothing: "MaxLevel" with the text "abc" is logged and the level
    // stays at its default of 99 or at what an earlier entry set.
    if (auto number = ParseDecimal(value_))
      field = *number;
    else
      Log::Error("configuration " + key_ + " is not a whole number: " + value_);
  }
  void operator()(const char* name, std::optional<std::vector<int>>& field) const {
    if (key_ != name) return;
    // The optional becomes engaged only after a full parse, so "absent" still means that no valid
    // list was given.
    if (auto list = ParseIntList(value_))
      field = std::move(*list);
    else
      Log::Error("configuration " + key_ + " is not a list of numbers: " + value_);
  }
  void operator()(const char* name, std::optional<std::vector<std::vector<int>>>& field) const {
    if (key_ != name) return;
    // As with the flat list, a refused value keeps whatever the field held.
    if (auto rows = ParseIntRows(value_))
      field = std::move(*rows);
    else
      Log::Error("configuration " + key_ + " is not a list of number lists: " + value_);
  }

 private:
  std::string key_;
  std::string value_;
};

}  // namespace

void DataCache::LoadConfig() {
  auto table = ReadTableArray("ConfigData");
  // Without the table the defaults in ConfigValues stay in force.
  if (!table) return;
  // Keys the game does not read are left alone.
  for (const Json& entry : *table) {
    // Entries are applied in file order, so a key listed twice ends with the later valid value.
    // The object is const, which works because its call operators are const too.
    const ConfigEntry config(engine::ReadText(entry, "key"), engine::ReadText(entry, "value"));
    ConfigValues::VisitFields(config);
  }
}

void DataCache::LoadRInstructsIgnored(const std::string& valueText) {
  // Builds an entry as the table would hold it, so the text passes the same parsing and logging as
  // in LoadConfig.
  const ConfigEntry config("RInstructsIgnored", valueText);
  ConfigValues::VisitFields(config);
}

void DataCache::LoadWeathers(const std::string& valueText) {
  // Takes the same route as an entry of the configuration table, with the key fixed.
  const ConfigEntry config("WeatherData", valueText);
  ConfigValues::VisitFields(config);
}

// ---- Base tables ----

void DataCache::AddBaseDatas() {
  LoadMagicData();
  LoadSundriesData();
  LoadWeaponData();
  LoadArmorData();
  LoadAssistData();
  LoadHeros();
  LoadShops();
  LoadTeams();
  LoadTerrainMagics();
  LoadTerrainData();
  LoadMagicMusic();
  LoadConstant();
  // Must come after LoadMagicMusic: the frame lists are built from meffData and seffData, which
  // that call fills.
  LoadMagicAnimation();
}

// A file that cannot be read leaves the table as it was; rows are added in file order and a
// number used twice keeps its first row.
template <class Row>
void DataCache::LoadNumberedTable(const std::string& name, NumberedTable<Row>& table, size_t reserve) {
  auto rows = ReadTableArray(name);
  if (!rows) return;
  // Rows are gathered in a separate table and moved over at the end, so a reload replaces the old
  // rows and does not mix with them.
  NumberedTable<Row> fresh;
  fresh.Reserve(reserve);
  for (const Json& row : *rows) {
    if (!row.is_object()) {
      Log::Error(std::string("data table ") + dataPath + name + " has a row that is not an object");
      continue;
    }
    Row record = RowMapper::Map<Row>(row);
    // The number is copied out first because the record is moved into the table before the message
    // about a duplicate may need it.
    int num = record.num;
    if (!fresh.Add(std::move(record)))
      Log::Error(std::string("data table ") + dataPath + name + " lists num " + std::to_string(num) + " twice");
  }
  table = std::move(fresh);
}

// The last argument reserves space ahead of loading; it is not a limit on the number of rows.
void DataCache::LoadMagicData() { LoadNumberedTable("MagicData", magicDic, 30); }
void DataCache::LoadSundriesData() { LoadNumberedTable("SundryData", sundrieDic, 10); }
void DataCache::LoadWeaponData() { LoadNumberedTable("WeaponData", weaponDic, 10); }
void DataCache::LoadArmorData() { LoadNumberedTable("ArmorData", armorDic, 10); }
void DataCache::LoadAssistData() { LoadNumberedTable("AssistData", assistDic, 10); }
void DataCache::LoadHeros() { LoadNumberedTable("HeroData", heroDic, 1000); }
void DataCache::LoadShops() { LoadNumberedTable("ShopData", shopDic, 60); }

void DataCache::LoadTeams() {
  auto rows = ReadTableArray("TeamData");
  if (!rows) return;
  std::vector<TeamData> fresh;
  fresh.reserve(60);
  for (const Json& row : *rows) {
    if (!row.is_object()) {
      Log::Error("data table Data/TeamData has a row that is not an object");
      continue;
    }
    // Teams go into a plain list without a check for repeated numbers; TeamWithNum returns the
    // first match in file order.
    fresh.push_back(RowMapper::Map<TeamData>(row));
  }
  teamList = std::move(fresh);
}

void DataCache::LoadTerrainMagics() {
  auto rows = ReadTableArray("TerrainMagicsData");
  if (!rows) return;
  std::map<int, std::vector<int>> fresh;
  for (const Json& row : *rows) {
    TerrainMagicRow magic = RowMapper::Map<TerrainMagicRow>(row);
    // Assignment by key means the last row with a number wins, the reverse of LoadNumberedTable,
    // where the first one stays.
    fresh[magic.num] = std::move(magic.data);
  }
  terrainMagicsDic = std::move(fresh);
}

void DataCache::LoadTerrainData() {
  auto rows = ReadTableArray("TerrainData");
  if (!rows) return;
  // One file feeds two tables under the same row number: battle values for BuffValueWithTeam and
  // move costs for MoveConsumeWithTeam. They are replaced together, so both come from the same
  // reading of the file.
  std::map<int, std::vector<int>> battle, move;
  for (const Json& row : *rows) {
    TerrainRow terrain = RowMapper::Map<TerrainRow>(row);
    battle[terrain.num] = std::move(terrain.battle);
    move[terrain.num] = std::move(terrain.move);
  }
  terrainBattleDic = std::move(battle);
  terrainMoveDic = std::move(move);
}

void DataCache::LoadTerrains() {
  // Reloads the terrain tables without the rest of the base data. The two loads are independent,
  // so one failing does not stop the other.
  LoadTerrainMagics();
  LoadTerrainData();
}

void DataCache::LoadMagicMusic() {
  LoadMcallMusic();
  LoadMeffMusic();
  LoadSeffMusic();
}

void DataCache::LoadMcallMusic() {
  auto rows = ReadTableArray("McallMusicData");
  if (!rows) return;
  std::map<int, int> fresh;
  for (const Json& row : *rows) {
    CallSoundRow call = RowMapper::Map<CallSoundRow>(row);
    // A number listed twice keeps its later sound, without a message.
    fresh[call.num] = call.seff;
  }
  mcallMusic = std::move(fresh);
}

void DataCache::LoadMeffMusic() { LoadNumberedTable("MeffMusicData", meffData, 0); }
void DataCache::LoadSeffMusic() { LoadNumberedTable("SeffMusicData", seffData, 0); }

namespace {

const char* const kEffectFolder = "Image/Meff/Meff/";

// One value k stands for the frames 1 … k; several values list the frames themselves.
std::vector<std::string> NumberedFrames(const std::string& key, const std::vector<int>& animIndex) {
  std::vector<std::string> frames;
  // For the key "Meff3" the list {4} gives Meff3-1 to Meff3-4 in the effect folder, while {2, 5}
  // gives just Meff3-2 and Meff3-5. An empty list, or a single 0, gives no frames.
  std::string stem = kEffectFolder + key + "-";
  if (animIndex.size() == 1) {
    for (int frame = 1; frame <= animIndex.front(); ++frame) frames.push_back(stem + std::to_string(frame));
  } else {
    for (int frame : animIndex) frames.push_back(stem + std::to_string(frame));
  }
  return frames;
}

}  // namespace

void DataCache::LoadMagicAnimation() {
  std::map<std::string, std::vector<std::string>> meff, seff;
  for (const MeffData& row : meffData) {
    std::string key = "Meff" + std::to_string(row.num);
    // The first row with a key is kept, and the frames of a repeated one are not built.
    if (!meff.count(key)) meff[key] = NumberedFrames(key, row.animIndex);
  }
  for (const SeffData& row : seffData) {
    std::string key = "Seff" + std::to_string(row.num);
    // Skips a repeated key before either branch, so stills and animations follow the same
    // first-row rule.
    if (seff.count(key)) continue;
    // Without frame numbers, the offsets decide the length: three values in animX give the same
    // sprite name three times. animY counts only when animX is empty, and with both empty the list
    // is empty too.
    if (row.animIndex.empty()) {
      // A still sprite, repeated once per listed offset.
      size_t count = row.animX.empty() ? row.animY.size() : row.animX.size();
      seff[key] = std::vector<std::string>(count, kEffectFolder + key);
    } else {
      seff[key] = NumberedFrames(key, row.animIndex);
    }
  }
  // Both maps are replaced at the end, so calling this again after reloading the effect tables
  // leaves no stale names.
  meffAnim = std::move(meff);
  seffAnim = std::move(seff);
}

// ---- Lookups ----

const MagicData* DataCache::MagicWithNum(int num) const { return magicDic.Find(num); }
const EquipmentData* DataCache::SundryWithNum(int num) const { return sundrieDic.Find(num); }
const EquipmentData* DataCache::WeaponWithNum(int num) const { return weaponDic.Find(num); }
const EquipmentData* DataCache::ArmorWithNum(int num) const { return armorDic.Find(num); }
const EquipmentData* DataCache::AssistWithNum(int num) const { return assistDic.Find(num); }
const HeroData* DataCache::HeroWithNum(int num) const { return heroDic.Find(num); }

const TeamData* DataCache::TeamWithNum(int num) const {
  // A linear search, as the teams are kept in a list and not in a numbered table.
  for (const TeamData& team : teamList)
    if (team.num == num) return &team;
  return nullptr;
}

const ShopData* DataCache::CurrentShop() const {
  // A drama without a shop of its own falls back to shop 0; the result is still null when the
  // table has no shop 0, so callers must check it.
  if (const ShopData* shop = shopDic.Find(currentRDrama)) return shop;
  return shopDic.Find(0);
}

const MagicData* DataCache::RandomMagic() const {
  // The list exists only once the configuration sets it, so the optional is tested before it is
  // read, and an empty list before an index is drawn. Null may also come from a listed number that
  // the magic table lacks.
  if (!randomMagics || randomMagics->empty()) return nullptr;
  int index = engine::Engine::Get().random().Range(0, static_cast<int>(randomMagics->size()));
  return MagicWithNum((*randomMagics)[static_cast<size_t>(index)]);
}

bool DataCache::IsEnableMagic(int magicType, int terrainNum) const {
  // Only the value 1 allows the magic. With a row of {1, 0, 1}, terrain 2 is allowed and terrain 1
  // is not; terrain 3 lies past the row and reads 0, so it is refused as well.
  return EntryAt(terrainMagicsDic, magicType, terrainNum, 0) == 1;
}

std::vector<int> DataCache::magicEnableWithTerrainNum(int num) const {
  std::vector<int> usable;
  // The position in the result is the magic type, so the rows are expected to be numbered 0, 1, 2
  // and on without gaps. The values are passed on as stored, where IsEnableMagic reduces them to a
  // yes or no.
  for (int magicType = 0; magicType < static_cast<int>(terrainMagicsDic.size()); ++magicType)
    usable.push_back(EntryAt(terrainMagicsDic, magicType, num, 0));
  return usable;
}

int DataCache::MoveConsumeWithTeam(int teamNum, int terrainNum) const {
  // A team or terrain that the table does not cover counts as blocked, so gaps in the data close
  // the way instead of opening it.
  return EntryAt(terrainMoveDic, teamNum, terrainNum, kMoveBlocked);
}

int DataCache::BuffValueWithTeam(int teamNum, int terrainNum) const {
  // An uncovered pair gives 100 rather than 0.
  return EntryAt(terrainBattleDic, teamNum, terrainNum, 100);
}

// ---- Language texts ----

std::string DataCache::LanguageSuffix(int language) {
  switch (language) {
    case zh: return "zh";
    case kr: return "kr";
    case jp: return "jp";
    // Also catches a stored language number outside the enumeration, so a file name can be formed
    // for whatever the settings hold.
    default: return "zhtw";
  }
}

void DataCache::ChooseLanguage() {
  // 0 is what an absent setting reads as, and it stands for no choice yet; the system language
  // then decides between zh and zhtw.
  int stored = engine::Engine::Get().settings().GetInt("language", 0);
  if (stored == 0)
    stored = engine::Engine::Get().systemLanguage == engine::SystemLanguage::ChineseSimplified ? zh : zhtw;
  SetLanguage(static_cast<Language>(stored));
}

void DataCache::SetLanguage(Language l) {
  // Choosing the current language again neither reloads the table nor writes the setting.
  if (l == nowLanguage) return;
  // Set before loading, because LoadLanguage forms the file name from it. The choice is saved even
  // when the table cannot be read.
  nowLanguage = l;
  LoadLanguage();
  engine::Engine::Get().settings().SetInt("language", l);
}

// A table that cannot be read keeps the texts already shown rather than leaving bare numbers.
void DataCache::LoadLanguage() {
  std::string name = "Language_" + LanguageSuffix(nowLanguage);
  auto text = ReadTableText(name);
  if (!text) return;
  LanguageTable table = ReadLanguageTable(*text);
  // The reader reports two kinds of failure separately: text that does not parse, and valid JSON
  // that is not an object. Either one returns before languageDic is touched.
  if (!table.isJson) {
    RefuseTable(name, engine::NestsTooDeep(*text) ? "is nested too deep" : "is not valid JSON");
    return;
  }
  if (!table.isObject) {
    const std::string url = std::string(dataPath) + name;
    Log::Error("language table " + url + " is not an object");
    unreadableTexts.push_back(url);
    return;
  }
  languageDic = std::move(table.texts);
}

std::string DataCache::GetDramaLanguage(int key) const {
  // Returns the stored text as it is, without the line break conversion that LanguageText applies.
  // A missing key comes back as its digits.
  std::string number = std::to_string(key);
  auto found = dramaLanguageDic.find(number);
  return found == dramaLanguageDic.end() ? number : found->second;
}

void DataCache::LoadDramaLanguage(int index, bool isR) {
  // Cleared before reading, so when the new table fails the dialogue shows bare numbers and not
  // the lines of the previous drama.
  dramaLanguageDic.clear();
  // The kind, number and language make up the name: index 5 of an R drama in zh reads "RL5_zh",
  // and the S drama with that number reads "SL5_zh".
  std::string url = std::string(dataPath) + "DramasLanguage/" + (isR ? "RL" : "SL") + std::to_string(index) + "_" +
                    LanguageSuffix(nowLanguage);
  auto text = LoadText(url, "json");
  if (!text) {
    // This failure is logged but not added to unreadableTexts, which the table readers fill.
    Log::Error("drama language table " + url + " cannot be read");
    return;
  }
  auto table = engine::ParseJson(*text);
  if (!table || !table->is_object()) {
    Log::Error("drama language table " + url + " is not a JSON object");
    return;
  }
  for (const auto& [number, value] : table->items()) dramaLanguageDic[number] = engine::ToText(value);
}

// ---- Code tables ----

void DataCache::LoadCodeTable(const std::string& name, std::map<int, int>& table) {
  auto rows = ReadTableArray(name);
  if (!rows) return;
  std::map<int, int> fresh;
  for (const Json& row : *rows) {
    CodeRow code = RowMapper::Map<CodeRow>(row);
    // emplace does not overwrite, so the first row of a repeated code stays and the later one is
    // reported.
    if (!fresh.emplace(code.num, code.dspt).second)
      Log::Error(std::string("code table ") + dataPath + name + " lists code " + std::to_string(code.num) + " twice");
  }
  table = std::move(fresh);
}

void DataCache::LoadConstant() {
  LoadConstantMagicTypeCode();
  LoadConstantEquipEffectCode();
  LoadConstantTeamTypeCode();
  LoadConstantTileType();
  LoadConstantMarkType();
  LoadConstantWeaponType();
  LoadConstantArmorType();
  LoadConstantMagicEffectCode();
  LoadConstantMarkEffectType();
}

// The nine loaders differ only in file and target map. A code leads to the number of a language
// text, not to the text itself, as StringByEquipmentEffectType and JoinNames show.
void DataCache::LoadConstantMagicTypeCode() { LoadCodeTable("ConstantMagicTypeCode", constantMagicTypeCode); }
void DataCache::LoadConstantEquipEffectCode() { LoadCodeTable("ConstantEquipEffectCode", constantEquipEffectCode); }
void DataCache::LoadConstantTeamTypeCode() { LoadCodeTable("ConstantTeamTypeCode", constantTeamTypeCode); }
void DataCache::LoadConstantTileType() { LoadCodeTable("ConstantTileType", constantTileType); }
void DataCache::LoadConstantMarkType() { LoadCodeTable("ConstantMarkType", constantMarkType); }
void DataCache::LoadConstantWeaponType() { LoadCodeTable("ConstantWeaponType", constantWeaponType); }
void DataCache::LoadConstantArmorType() { LoadCodeTable("ConstantArmorType", constantArmorType); }
void DataCache::LoadConstantMagicEffectCode() { LoadCodeTable("ConstantMagicEffectCode", constantMagicEffectCode); }
void DataCache::LoadConstantMarkEffectType() { LoadCodeTable("ConstantMarkEffectType", constantMarkEffectType); }

std::string DataCache::LanguageText(int number) const { return TextOf(languageDic, number); }

std::string DataCache::StringByEquipmentEffectType(int eec) const {
  // Code 0 returns a single blank without a lookup, so it is not logged as a code without a name.
  if (eec == 0) return " ";
  auto found = constantEquipEffectCode.find(eec);
  if (found == constantEquipEffectCode.end()) {
    Log::Error("equipment effect code " + std::to_string(eec) + " has no name");
    return "";
  }
  // The text is looked up at the time of the call, so names follow a change of language without
  // reloading the code tables.
  return TextOf(languageDic, found->second);
}

std::string DataCache::JoinNames(const std::vector<int>& codes, const std::map<int, int>& names, int type) const {
  // Separators go between names only: a code without a name leaves no empty slot (";;").
  std::string text;
  // Tracks whether a name has been written, since the first code may be skipped. With codes 1, 9,
  // 2 where 9 has no name and a nonzero type, the result is the names of 1 and 2 with one ";"
  // between them.
  bool first = true;
  for (int code : codes) {
    auto found = names.find(code);
    if (found == names.end()) {
      Log::Error("code " + std::to_string(code) + " has no name");
      continue;
    }
    std::string name = TextOf(languageDic, found->second);
    // An entry whose text is empty is skipped without a message, since its code is known.
    if (name.empty()) continue;
    // Type 0 puts the names on separate lines; other types join them with semicolons.
    if (!first) text += type != 0 ? ";" : "\n";
    text += name;
    first = false;
  }
  return text;
}

std::string DataCache::StringByArmorType(const std::vector<int>& at, int type) const {
  return JoinNames(at, constantArmorType, type);
}

std::string DataCache::StringByWeaponType(const std::vector<int>& wt, int type) const {
  return JoinNames(wt, constantWeaponType, type);
}

std::string DataCache::StringByAbilityLevel(int num) {
  switch (num) {
    case 1: return "C";
    case 2: return "B";
    case 3: return "A";
    case 4: return "S";
    default: return "Error";
  }
}

// ---- Tile maps ----

std::optional<std::string> DataCache::Base64ToBytes(const std::string& text) { return Base64::Decode(text); }

std::optional<std::string> DataCache::Uncompress(const std::string& bytes) {
  return ZlibComdivss::DecomdivssBytes(bytes);
}

std::vector<std::uint32_t> DataCache::ToUInts(const std::string& bytes) {
  // Integer division drops an incomplete last value: 10 bytes give two numbers and the remaining
  // two bytes are ignored.
  std::vector<std::uint32_t> values(bytes.size() / 4);
  for (size_t i = 0; i < values.size(); ++i) {
    // Read as unsigned, because a plain char may be signed and a byte such as 0xFF would become
    // negative.
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + i * 4);
    // Assembled lowest byte first, so the result does not depend on the byte order of the machine.
    // The bytes 05 00 00 80 give 0x80000005.
    values[i] = std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 | std::uint32_t{b[2]} << 16 | std::uint32_t{b[3]} << 24;
  }
  return values;
}

namespace {

// The editor keeps its flip flags in the top three bits of a global id.
constexpr std::uint32_t kFlipBits = 0xE0000000u;
// The limit applies after the flip bits are cleared, so the accepted cell values are 0 to 30.
constexpr std::uint32_t kHighestTileValue = 30;

// Logs and returns the empty result in one step, so a failed check in LoadMapData is a single
// return.
std::optional<MapData> RefuseMap(const std::string& url, const std::string& why) {
  Log::Error("tile map " + url + " refused: " + why);
  return std::nullopt;
}

}  // namespace

std::optional<MapData> DataCache::LoadMapData(int id) {
  std::string url = std::string(dataPath) + "Map/Map" + std::to_string(id);
  auto text = LoadText(url, "json");
  if (!text) return RefuseMap(url, "the file cannot be read");
  auto json = engine::ParseJson(*text);
  if (!json || !json->is_object()) return RefuseMap(url, "not a JSON object");

  MapData map;
  map.m_Height = engine::ReadInt(*json, "height");
  map.m_Width = engine::ReadInt(*json, "width");
  map.m_TileHeight = engine::ReadInt(*json, "tileheight");
  map.m_TileWidth = engine::ReadInt(*json, "tilewidth");
  // Tested before the cell count is computed: a negative size cast to an unsigned type would
  // become an enormous one.
  if (map.m_Width <= 0 || map.m_Height <= 0) return RefuseMap(url, "width and height must be positive");

  const Json& layers = engine::Member(*json, "layers");
  if (!layers.is_array() || layers.empty() || !layers[0].is_object()) return RefuseMap(url, "no layer");
  // Just the first layer is read; further layers are neither used nor refused.
  const Json& layer = layers[0];
  // A layer that does not name its encoding or compression is taken to use base64 and zlib. If it
  // does not, the decoding steps below refuse it.
  if (layer.contains("encoding") && engine::ReadText(layer, "encoding") != "base64")
    return RefuseMap(url, "the layer encoding is not base64");
  if (layer.contains("compression") && engine::ReadText(layer, "compression") != "zlib")
    return RefuseMap(url, "the layer compression is not zlib");

  const Json& tilesets = engine::Member(*json, "tilesets");
  // The list must be known to have an entry before tilesets[0] is read.
  if (!tilesets.is_array() || tilesets.empty()) return RefuseMap(url, "no tile set");
  map.firstGid = engine::ReadInt(tilesets[0], "firstgid");
  // The cell values are kept without subtracting firstgid, so a tile set starting at another
  // number would shift the whole map.
  if (map.firstGid != 1) return RefuseMap(url, "firstgid is " + std::to_string(map.firstGid) + ", not 1");

  std::string encoded = engine::ReadText(layer, "data");
  // Backslashes may be left over from escaped slashes. They are not part of the base64 alphabet,
  // so removing them loses no data.
  std::erase(encoded, '\\');
  // The cells are unpacked in a fixed order: base64 text to compressed bytes, those to raw bytes,
  // and those to one 32-bit number per cell.
  auto compressed = Base64ToBytes(encoded);
  if (!compressed) return RefuseMap(url, "the layer data is not valid base64");
  auto bytes = Uncompress(*compressed);
  if (!bytes) return RefuseMap(url, "the layer data is not a valid zlib stream");
  map.data = ToUInts(*bytes);

  // Multiplied in 64 bits, since 100,000 x 100,000 cells would overflow an int and could slip past
  // the comparison.
  auto cells = static_cast<std::uint64_t>(map.m_Width) * static_cast<std::uint64_t>(map.m_Height);
  // Too few cells are refused, because reading by row and column would run past the end. Surplus
  // cells are kept and checked like the others.
  if (map.data.size() < cells)
    return RefuseMap(url, std::to_string(map.data.size()) + " cells for a map of " + std::to_string(map.m_Width) +
                              " x " + std::to_string(map.m_Height));
  for (std::uint32_t& value : map.data) {
    // The range check needs the bare tile number: 0x80000005 becomes 5 and passes, but with its
    // flip bit it would be far above the limit.
    value &= ~kFlipBits;
    if (value > kHighestTileValue) return RefuseMap(url, "tile value " + std::to_string(value) + " is out of range");
  }
  return map;
}

// ---- Drama scripts ----

namespace {

// The number of the language text that tells the player a script cannot be used.
constexpr int kDramaScriptUnreadableText = 4911;

// The parsed text of a script; nothing, with the reason in *error, when it is missing or not JSON.
std::optional<Json> ReadDramaScript(const DataCache& hub, const std::string& url, std::string* error) {
  // On failure the reason is written through `error` without a null check, so callers must pass a
  // real string.
  auto text = hub.LoadText(url, "txt");
  if (!text) {
    *error = url + " cannot be read";
    return std::nullopt;
  }
  auto script = engine::ParseJson(*text);
  if (!script) {
    *error = url + (engine::NestsTooDeep(*text) ? " is nested too deep" : " is not valid JSON");
    return std::nullopt;
  }
  // ReadRDramaData and ReadSDramaData use the parser without testing it again, so this check is
  // what keeps them from dereferencing null.
  if (!GameHooks::Current().dramaParser) {
    *error = url + " cannot be parsed: no drama script parser is registered";
    return std::nullopt;
  }
  return script;
}

}  // namespace

// Reads and parses without touching rDdata or the drama texts, so a script can be examined while
// another one is in use.
std::shared_ptr<RDramaData> DataCache::ReadRDramaData(int id, std::string* error) const {
  const std::string url = std::string(dataPath) + "Dramas/RDrama" + std::to_string(id);
  auto script = ReadDramaScript(*this, url, error);
  if (!script) return nullptr;
  std::string why;
  auto record = GameHooks::Current().dramaParser->ParseRDrama(*script, &why);
  // The parser gives its reason without the file, so the address is added here. The record
  // returned is null in this case.
  if (!record) *error = url + " is refused: " + why;
  return record;
}

std::shared_ptr<SDramaData> DataCache::ReadSDramaData(int id, std::string* error) const {
  // Follows the same steps as ReadRDramaData, with its own file name and parser method.
  const std::string url = std::string(dataPath) + "Dramas/SDrama" + std::to_string(id);
  auto script = ReadDramaScript(*this, url, error);
  if (!script) return nullptr;
  std::string why;
  auto record = GameHooks::Current().dramaParser->ParseSDrama(*script, &why);
  if (!record) *error = url + " is refused: " + why;
  return record;
}

// A script that cannot be used leaves the new empty record in place and the drama texts as they
// were; the player is told, since the scene it belongs to cannot play.
void DataCache::RefuseDramaScript(const std::string& name, const std::string& error) const {
  Log::Error("load " + name + " is null : " + error);
  // The panels hook may be unset; the failure is then just logged.
  if (PanelOpener* panels = GameHooks::Current().panels) panels->ShowMessage(LanguageText(kDramaScriptUnreadableText));
}

std::shared_ptr<RDramaData> DataCache::LoadRDramaData(int id) {
  Log::Info("LoadRDramaData ========== " + std::to_string(id));
  // Replaces the previous drama before reading starts, so after a failure the hub holds an empty
  // record and not the old scene.
  rDdata = std::make_shared<RDramaData>();
  std::string error;
  auto record = ReadRDramaData(id, &error);
  if (!record) {
    RefuseDramaScript("RDrama" + std::to_string(id), error);
    return nullptr;
  }
  Log::Info("load RDrama" + std::to_string(id));
  // The record is stored before its texts are loaded. A missing text table does not fail the load:
  // the record is still returned and the lines appear as numbers.
  rDdata = record;
  LoadDramaLanguage(id, true);
  return record;
}

std::shared_ptr<SDramaData> DataCache::LoadSDramaData(int id) {
  // As with R dramas, the old record is given up before the new script is known to be usable.
  sDdata = std::make_shared<SDramaData>();
  std::string error;
  auto record = ReadSDramaData(id, &error);
  if (!record) {
    RefuseDramaScript("SDrama" + std::to_string(id), error);
    return nullptr;
  }
  sDdata = record;
  // The false selects the "SL" text table; both kinds share dramaLanguageDic, so loading one
  // replaces the texts of the other.
  LoadDramaLanguage(id, false);
  return record;
}

// ---- Collection sets ----

// A set that does not read as a list of numbers is skipped whole: start-up goes on without it.
void DataCache::LoadGem() {
  // Pairs each settings key with the list it fills, so the three sets go through the same checks.
  const std::pair<const char*, std::vector<int>*> sets[] = {
      {"weapon_gem", &weaponGemIds}, {"armor_gem", &armorGemIds}, {"assist_gem", &assistGemIds}};
  for (const auto& [key, ids] : sets) {
    std::string stored = engine::Engine::Get().settings().GetString(key, "");
    // Nothing stored is a normal state, not an error, and leaves the set empty.
    if (stored.empty()) continue;
    auto list = ParseIntList(stored);
    if (!list) {
      Log::Error(std::string("stored collection set ") + key + " is malformed and skipped");
      continue;
    }
    // Duplicates are dropped, so a stored [3,3,5] adds 3 and 5. This matters because Bag::InitData
    // counts the entries towards its bonus, and a repeated number would inflate the count.
    for (int num : *list)
      if (std::find(ids->begin(), ids->end(), num) == ids->end()) ids->push_back(num);
  }
}
