// The data hub: every read-only game table, the configuration values, the language texts and the
// state of the running game. One instance, reached through GetInstance().
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Json.h"
#include "foundation/data/CodeTables.h"
#include "foundation/data/ConfigValues.h"
#include "foundation/data/EquipmentData.h"
#include "foundation/data/GameState.h"
#include "foundation/data/MapData.h"
#include "foundation/data/NumberedTable.h"
#include "foundation/data/TableRecords.h"
#include "foundation/data/TeamData.h"
#include "foundation/kit/Singleton.h"

class RDramaData;
class SDramaData;
class InfoComponent;

// The configuration and the game state are bases so that callers keep their member names
// (DataCache::GetInstance().currentRDrama).
class DataCache : public ConfigValues, public GameState, public Singleton<DataCache> {
 public:
  enum Language : int { none = 0, zh = 1, zhtw = 2, kr = 3, jp = 4 };

  // Reads a data text by path and extension ("Data/HeroData", "json"), deciphered; nothing when
  // it is missing or unreadable.
  using TextLoader = std::function<std::optional<std::string>(const std::string& url, const std::string& format)>;

  static constexpr const char* dataPath = "Data/";
  static constexpr int kMoveBlocked = 255;  // the movement cost of a tile a troop cannot enter
  static constexpr float meefAnimTime = 0.06f;
  static constexpr float seffAnimTime = 0.03f;

  // The hub, constructed on the first call.
  static DataCache& GetInstance() { return Instance(); }
  // Tests: the hub built next reads its texts through `loader` (in-memory texts).
  static void BuildNextWith(TextLoader loader) {
    MakeNextWith([loader = std::move(loader)] { return std::make_unique<DataCache>(loader); });
  }

  // Over the resource service of the running scene.
  DataCache();
  explicit DataCache(TextLoader loader);
  ~DataCache();
  DataCache(const DataCache&) = delete;
  DataCache& operator=(const DataCache&) = delete;

  // ---- Configuration (the members of ConfigValues) ----
  int heroEqLev = 5;

  void LoadConfig();
  void LoadRInstructsIgnored(const std::string& valueText);
  void LoadWeathers(const std::string& valueText);

  // ---- Base tables ----
  NumberedTable<MagicData> magicDic;
  NumberedTable<EquipmentData> sundrieDic;
  NumberedTable<EquipmentData> weaponDic;
  NumberedTable<EquipmentData> armorDic;
  NumberedTable<EquipmentData> assistDic;
  NumberedTable<HeroData> heroDic;
  NumberedTable<ShopData> shopDic;
  std::vector<TeamData> teamList;                    // file order; searched by num
  std::map<int, std::vector<int>> terrainMagicsDic;  // strategy type → usable per tile type
  std::map<int, std::vector<int>> terrainBattleDic;  // troop type → combat percent per tile type
  std::map<int, std::vector<int>> terrainMoveDic;    // troop type → movement cost per tile type
  std::map<int, int> mcallMusic;                     // call animation → sound number
  NumberedTable<MeffData> meffData;
  NumberedTable<SeffData> seffData;
  // Effect animation frames by "Meff<num>" / "Seff<num>": the sprite paths in play order.
  std::map<std::string, std::vector<std::string>> meffAnim;
  std::map<std::string, std::vector<std::string>> seffAnim;

  // Reloads every base table; rows handed out by the lookups belong to the table they came from
  // and are replaced by a reload (the game loads once, at start-up).
  void AddBaseDatas();
  void LoadMagicData();
  void LoadSundriesData();
  void LoadWeaponData();
  void LoadArmorData();
  void LoadAssistData();
  void LoadHeros();
  void LoadShops();
  void LoadTeams();
  void LoadTerrainMagics();
  void LoadTerrainData();
  void LoadTerrains();
  void LoadMagicMusic();
  void LoadMcallMusic();
  void LoadMeffMusic();
  void LoadSeffMusic();
  void LoadMagicAnimation();

  // Lookups by number: null when the number is absent.
  const MagicData* MagicWithNum(int num) const;
  const EquipmentData* SundryWithNum(int num) const;
  const EquipmentData* WeaponWithNum(int num) const;
  const EquipmentData* ArmorWithNum(int num) const;
  const EquipmentData* AssistWithNum(int num) const;
  const HeroData* HeroWithNum(int num) const;
  // The first troop class in file order with that number.
  const TeamData* TeamWithNum(int num) const;
  // The shop of the current story index, else shop 0 (null only when shop 0 is missing too).
  const ShopData* CurrentShop() const;
  // A strategy drawn uniformly from randomMagics; null when the list is absent or empty.
  const MagicData* RandomMagic() const;

  bool IsEnableMagic(int magicType, int terrainNum) const;
  std::vector<int> magicEnableWithTerrainNum(int num) const;
  // kMoveBlocked when the troop type or tile type has no entry.
  int MoveConsumeWithTeam(int teamNum, int terrainNum) const;
  // 100 (no modifier) when the troop type or tile type has no entry.
  int BuffValueWithTeam(int teamNum, int terrainNum) const;

  // ---- Language texts ----
  Language nowLanguage = none;
  std::unordered_map<std::string, std::string> languageDic;
  // The text numbered `number` in the current language table as shown: "\n" written as two
  // characters becomes a line break; a missing number reads as its digits.
  std::string LanguageText(int number) const;
  std::unordered_map<std::string, std::string> dramaLanguageDic;

  void SetLanguage(Language l);
  Language GetLanguage() const { return nowLanguage; }
  void LoadLanguage();
  std::string GetDramaLanguage(int key) const;
  // Fills dramaLanguageDic from "Data/DramasLanguage/" + ("RL" or "SL") + index + "_" + suffix.
  void LoadDramaLanguage(int index, bool isR);
  // "zh", "zhtw", "kr" or "jp": the suffix of every language-dependent file.
  static std::string LanguageSuffix(int language);

  // ---- Code tables: code → text number of its name ----
  std::map<int, int> constantMagicTypeCode;
  std::map<int, int> constantEquipEffectCode;
  std::map<int, int> constantTeamTypeCode;
  std::map<int, int> constantTileType;
  std::map<int, int> constantMarkType;
  std::map<int, int> constantWeaponType;
  std::map<int, int> constantArmorType;
  std::map<int, int> constantMagicEffectCode;
  std::map<int, int> constantMarkEffectType;

  void LoadConstant();
  void LoadConstantMagicTypeCode();
  void LoadConstantEquipEffectCode();
  void LoadConstantTeamTypeCode();
  void LoadConstantTileType();
  void LoadConstantMarkType();
  void LoadConstantWeaponType();
  void LoadConstantArmorType();
  void LoadConstantMagicEffectCode();
  void LoadConstantMarkEffectType();

  std::string StringByEquipmentEffectType(int eec) const;
  std::string StringByArmorType(const std::vector<int>& at, int type) const;
  std::string StringByWeaponType(const std::vector<int>& wt, int type) const;
  static std::string StringByAbilityLevel(int num);

  // ---- Tile maps ----
  // Map file "Data/Map/Map" + id; none (with an error naming the map) when it is unreadable or
  // breaks the format.
  std::optional<MapData> LoadMapData(int id);
  static std::optional<std::string> Base64ToBytes(const std::string& text);
  static std::optional<std::string> Uncompress(const std::string& bytes);
  static std::vector<std::uint32_t> ToUInts(const std::string& bytes);

  // ---- Drama scripts (parsed by the drama engine's parser in GameHooks; without one the
  // script loaders return null) ----
  std::shared_ptr<RDramaData> rDdata;
  std::shared_ptr<SDramaData> sDdata;
  // Each load first puts an empty record in rDdata or sDdata; a script that is missing or refused
  // gives null (logged, the player told) and keeps the drama texts, a good one loads its texts.
  std::shared_ptr<RDramaData> LoadRDramaData(int id);
  std::shared_ptr<SDramaData> LoadSDramaData(int id);
  // The script parsed, leaving rDdata, sDdata and the drama texts alone; null with the reason in
  // *error.
  std::shared_ptr<RDramaData> ReadRDramaData(int id, std::string* error) const;
  std::shared_ptr<SDramaData> ReadSDramaData(int id, std::string* error) const;

  // ---- Support reply and collection sets (read at start-up, kept across games) ----
  std::string sinfo;
  // Numbers of the weapons, armour and assist items the player has seen, in the order seen.
  std::vector<int> weaponGemIds;
  std::vector<int> armorGemIds;
  std::vector<int> assistGemIds;
  void LoadGem();

  // Fetches and shows this device's support reply (see FeedbackService) in the tip box of
  // GameHooks (without one the reply waits in the object store); the reply becomes sinfo.
  void CheckFeedBack(bool needCheck);
  // Restores the save slots of this device's support save bundle; the number of slots written.
  int LoadFeedSave();

  // The data text `url` + `format` through the hub's loader (tests feed in-memory texts).
  std::optional<std::string> LoadText(const std::string& url, const std::string& format) const;
  // Data texts of the tables that could not be used (missing, not deciphered, or not JSON), in the
  // order tried since the hub was built; the launcher stops start-up when any is listed.
  std::vector<std::string> unreadableTexts;

 private:
  // Logs why the data table `name` cannot be used and lists it in unreadableTexts.
  void RefuseTable(const std::string& name, const std::string& why);
  std::optional<std::string> ReadTableText(const std::string& name);
  std::optional<engine::Json> ReadTable(const std::string& name);
  std::optional<engine::Json> ReadTableArray(const std::string& name);
  // Logs why the drama script `name` ("SDrama3") gave null and tells the player.
  void RefuseDramaScript(const std::string& name, const std::string& error) const;
  template <class Row>
  void LoadNumberedTable(const std::string& name, NumberedTable<Row>& table, size_t reserve);
  void LoadCodeTable(const std::string& name, std::map<int, int>& table);
  void ChooseLanguage();
  std::string JoinNames(const std::vector<int>& codes, const std::map<int, int>& names, int type) const;

  TextLoader loader_;

 public:
  // ---- Game state (the members of GameState; saves in DataCacheSaves.cpp) ----
  // Flushes the stored settings after a collection set changed; the engine's settings by default.
  std::function<bool()> flushSettings;

  void Clear();
  void AddNewGameDatas();
  void SetNextRDrama();
  void SetDifficultLevel(int lev);
  void InitLocalVariable();
  void SetVarWith(int index, bool value);
  bool VarValueWith(int index) const;
  bool IsPlayerLose() const;
  std::shared_ptr<InfoComponent> UnitInfoWithNum(int num) const;
  std::vector<std::shared_ptr<InfoComponent>> AllPlayerUnits() const;
  void ClearUnitInfoParent();
  void SaveGem(const EquipmentData& eu);

  // Keys "Units" to "Time" of every save; a battle save adds the battle map's part through the
  // saver in GameHooks.
  engine::Json SaveGameData() const;
  // Each false (nothing written) when the save cannot be made or written.
  bool SaveBattleGameDatasWithFileName(const std::string& fileName);
  bool SaveCouncilGamDatasWith(const engine::Json& dramaLayerDic, const std::string& fileName);
  // A story save to "SaveData1" with a stage state, a battle save to "SaveData2" without.
  bool SaveAutoSaveDatasWith(const engine::Json* dramaLayerDic);
  // Restores the common state of a save; false, with the running game untouched, when the file is
  // missing, unreadable or inconsistent with the tables.
  bool LoadSaveWithDataFile(const std::string& fileName);
};
