// The records of the drama scripts (battle scripts and story-scene scripts), the script states and
// the reasons of a trigger scan. The battle reads the set-up records; the drama engine reads them all.
// Plain data: each record lists its keys once, in VisitFields, for the script reader and the checker.
// A missing number reads 0, a missing flag false, a missing list or object empty.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"

// The state of a drama controller.
enum kDMCState { kDMCNone = -1, kDMCStateWait = 0, kDMCStateExcute = 1, kDMCStatePasue = 2, kDMCStateEnd = 3 };

// Why a trigger scan runs.
enum class TestType { Drama = 0, BeginTurn = 1, UnitEnd = 2, UnitExit = 3, BattleLast = 4 };

// Unit selectors of the scripts, above the hero numbers (at most 512).
enum kTestUnitIDType {
  kTestUnitIDTypeAny = 513,
  kTestUnitIDTypeFriendSelf = 514,
  kTestUnitIDTypeEnemy = 515,
  kTestUnitIDTypeUnitATK = 516,
  kTestUnitIDTypeNone = 517,
};

// The target of a computer unit's decision type.
struct TargetData {
  int coordY = 0;
  int coordX = 0;
  int unitID = 0;

  template <class V>
  void VisitFields(V& v) {
    v("CoordY", coordY);
    v("CoordX", coordX);
    v("UnitID", unitID);
  }
};

// A placed unit's decision type (kAIType) and its target.
struct AiTypeData {
  int type = 0;
  TargetData target;  // "Target", required inside "AIType"

  template <class V>
  void VisitFields(V& v) {
    v("Type", type);
    v("Target", target);
  }
};

// One unit placement of a pre-setting or of a set-up instruction.
struct UnitData {
  int bfIndex = 0;
  int coordY = 0;
  int coordX = 0;
  int direction = 0;
  bool isHidden = false;
  bool isEnemyHelper = false;
  std::optional<AiTypeData> aiType;  // none: the unit has no decision part
  int levelAdd = 0;
  int unitNum = 0;
  int teamLimit = 0;

  template <class V>
  void VisitFields(V& v) {
    v("BFIndex", bfIndex);
    v("CoordY", coordY);
    v("CoordX", coordX);
    v("Direction", direction);
    v("IsHidden", isHidden);
    v("IsEnemyHelper", isEnemyHelper);
    v("AIType", aiType);
    v("LevelAdd", levelAdd);
    v("UnitNum", unitNum);
    v("TeamLimit", teamLimit);
  }
};

// One entry of a battle script's "PreSetting" list: 6 place name, 46 global set-up, 49 player slots.
struct PreSettingData {
  int placeName = 0;
  int instructType = 0;
  int weather = 0;
  int maxTurns = 0;
  int mapIndex = 0;
  int level = 0;
  std::optional<std::vector<UnitData>> unitData;  // none without "DataDic"

  template <class V>
  void VisitFields(V& v) {
    v("PlaceName", placeName);
    v("InstructType", instructType);
    v("Weather", weather);
    v("MaxTurns", maxTurns);
    v("MapIndex", mapIndex);
    v("Level", level);
    v("DataDic", unitData);
  }
};

// One condition of a trigger or of a condition-test instruction.
struct ConditionData {
  int propertyType = 0;
  int testType = 0;  // kLogicalTestType
  int value = 0;     // a number only; a flag reads 0 here
  int symbolType = 0;
  std::vector<int> falseVariables;
  std::vector<int> trueVariables;
  int owner = 0;
  int coordY = 0;
  int coordX = 0;
  int unitID = 0;
  int attributeType = 0;
  int unitID1 = 0;
  int unitID2 = 0;
  int originY = 0;
  int originX = 0;
  int dstX = 0;
  int dstY = 0;

  template <class V>
  void VisitFields(V& v) {
    v("PropertyType", propertyType);
    v("TestType", testType);
    v("Value", value);
    v("SymbolType", symbolType);
    v("FalseVariables", falseVariables);
    v("TrueVariables", trueVariables);
    v("Owner", owner);
    v("CoordY", coordY);
    v("CoordX", coordX);
    v("UnitID", unitID);
    v("AttributeType", attributeType);
    v("UnitID1", unitID1);
    v("UnitID2", unitID2);
    v("OriginY", originY);
    v("OriginX", originX);
    v("DstX", dstX);
    v("DstY", dstY);
  }
};

// One entry of an instruction's "DataDic": the equipment of one hero. Its key is the hero number.
struct DataDicData {
  std::string unit;  // the entry's key
  int armorID = 0;
  int armorLv = 0;
  int weaponID = 0;
  int weaponLv = 0;
  int assistID = 0;
  int bfIndex = 0;
  int coordX = 0;
  int coordY = 0;
  int direction = 0;  // no key: always East
  bool isHidden = false;

  template <class V>
  void VisitFields(V& v) {
    v("ArmorID", armorID);
    v("ArmorLv", armorLv);
    v("WeaponID", weaponID);
    v("WeaponLv", weaponLv);
    v("AssistID", assistID);
    v("BFIndex", bfIndex);
    v("CoordX", coordX);
    v("CoordY", coordY);
    v("IsHidden", isHidden);
  }
};

// One entry of an instruction's "ItemDic". Its key is the entry's name.
struct ItemDicData {
  std::string name;  // the entry's key
  int num = 0;
  std::string type;  // "Weapon", "Armor", "Assist" or "Sundry"
  int level = 0;

  template <class V>
  void VisitFields(V& v) {
    v("Num", num);
    v("Type", type);
    v("Level", level);
  }
};

// An instruction's "UnitDic".
struct UnitDicData {
  int unitID = 0;
  int originX = 0;
  int originY = 0;
  int dstX = 0;
  int dstY = 0;
  int owner = 0;

  template <class V>
  void VisitFields(V& v) {
    v("UnitID", unitID);
    v("OriginX", originX);
    v("OriginY", originY);
    v("DstX", dstX);
    v("DstY", dstY);
    v("Owner", owner);
  }
};

// An instruction's "TargetDic": the target of a change-decision instruction.
struct TargetDicData {
  int unitID = 0;
  int coordX = 0;
  int coordY = 0;

  template <class V>
  void VisitFields(V& v) {
    v("UnitID", unitID);
    v("CoordX", coordX);
    v("CoordY", coordY);
  }
};

// One instruction record. Which fields an instruction reads depends on its instructType; text ids
// (message, word1-3, placeName, eventName, chapterName, winMsg, loseMsg) are resolved when the
// record is turned into steps.
struct DramasData {
  std::string information;
  int word1 = 0;
  int word2 = 0;
  int word3 = 0;
  std::vector<DramasData> subDrama1;
  std::vector<DramasData> subDrama2;
  std::vector<DramasData> subDrama3;
  int message = 0;
  int dstCoordX = 0;
  int dstCoordY = 0;
  int direction = 0;
  std::vector<DataDicData> dataDics;
  bool isEnd = false;
  bool isLoop = false;
  int coordX = 0;
  int coordY = 0;
  int nums = 0;
  int rActionType = 0;
  std::string fileName;
  int symbolType = 0;
  int value = 0;  // the one number that also reads a flag: true 1, false 0
  int propertyType = 0;
  bool isExit = false;
  int levelUp = 0;
  int eventName = 0;
  int placeName = 0;
  int instructType = 0;  // kInstructType
  int unitID = 0;
  int unitID1 = 0;
  int unitID2 = 0;
  int seconds = 0;
  int variableIndex = 0;
  int index = 0;
  bool isRDrama = false;
  int messageBoxType = 0;
  bool isUnPage = false;
  bool isReturn = false;
  bool isWait = false;
  int itemType = 0;
  int itemID = 0;
  std::vector<int> unitsIDLimited;
  std::vector<int> unitsIDUnBattle;
  int maxNum = 0;
  int chapterNum = 0;
  int chapterName = 0;
  int type = 0;
  int level = 0;
  int teamID = 0;
  int teamLevel = 0;
  std::vector<ConditionData> condition;
  std::vector<int> trueVariables;
  std::vector<int> falseVariables;
  int dataType = 0;
  engine::Json data;  // "Data" as parsed; the instructions that use it read their own keys
  int owner = 0;
  std::vector<int> states;
  int hpDelta = 0;
  int mpDelta = 0;
  int BFIndex = 0;
  std::optional<UnitDicData> unitDic;      // none without "UnitDic"
  std::optional<TargetDicData> targetDic;  // none without "TargetDic"
  int isZone = 0;
  int num = 0;
  int attributeType = 0;
  int maxTurns = 0;
  int weather = 0;
  bool isPredelay = false;
  bool isLastdelay = false;
  int sActionType = 0;
  bool isDead = false;
  int objectType = 0;
  int tileType = 0;
  int gateIndex = 0;
  bool isPlaySound = false;
  int originX = 0;
  int originY = 0;
  int dstX = 0;
  int dstY = 0;
  int money = 0;
  std::vector<ItemDicData> itemDics;
  int magicNum = 0;
  int unitIDEnemy = 0;
  int unitIDPlayer = 0;
  bool isEnemy = false;
  int arenaActionTag = 0;
  bool isBlock = false;
  int arenaAttack1ActionTag = 0;
  int arenaAttack2ActionTag = 0;
  bool isCrit = false;
  int winMsg = 0;
  int loseMsg = 0;
  std::vector<UnitData> unitDatas;  // "UnitDataDic", file order, not sorted

  template <class V>
  void VisitFields(V& v) {
    v("Information", information);
    v("Word1", word1);
    v("Word2", word2);
    v("Word3", word3);
    v("SubDrama1", subDrama1);
    v("SubDrama2", subDrama2);
    v("SubDrama3", subDrama3);
    v("Message", message);
    v("DstCoordX", dstCoordX);
    v("DstCoordY", dstCoordY);
    v("Direction", direction);
    v("DataDic", dataDics);
    v("IsEnd", isEnd);
    v("IsLoop", isLoop);
    v("CoordX", coordX);
    v("CoordY", coordY);
    v("Nums", nums);
    v("RActionType", rActionType);
    v("FileName", fileName);
    v("SymbolType", symbolType);
    v("Value", value);
    v("PropertyType", propertyType);
    v("IsExit", isExit);
    v("LevelUp", levelUp);
    v("EventName", eventName);
    v("PlaceName", placeName);
    v("InstructType", instructType);
    v("UnitID", unitID);
    v("UnitID1", unitID1);
    v("UnitID2", unitID2);
    v("Seconds", seconds);
    v("VariableIndex", variableIndex);
    v("Index", index);
    v("IsRDrama", isRDrama);
    v("MessageBoxType", messageBoxType);
    v("IsUnPage", isUnPage);
    v("IsReturn", isReturn);
    v("IsWait", isWait);
    v("ItemType", itemType);
    v("ItemID", itemID);
    v("UnitsIDLimited", unitsIDLimited);
    v("UnitsIDUnBattle", unitsIDUnBattle);
    v("MaxNum", maxNum);
    v("ChapterNum", chapterNum);
    v("ChapterName", chapterName);
    v("Type", type);
    v("Level", level);
    v("TeamID", teamID);
    v("TeamLevel", teamLevel);
    v("Condition", condition);
    v("TrueVariables", trueVariables);
    v("FalseVariables", falseVariables);
    v("DataType", dataType);
    v("Data", data);
    v("Owner", owner);
    v("States", states);
    v("HPDelta", hpDelta);
    v("MPDelta", mpDelta);
    v("BFIndex", BFIndex);
    v("UnitDic", unitDic);
    v("TargetDic", targetDic);
    v("IsZone", isZone);
    v("Num", num);
    v("AttributeType", attributeType);
    v("MaxTurns", maxTurns);
    v("Weather", weather);
    v("IsPredelay", isPredelay);
    v("ISLastdelay", isLastdelay);
    v("SActionType", sActionType);
    v("IsDead", isDead);
    v("ObjectType", objectType);
    v("TileType", tileType);
    v("GateIndex", gateIndex);
    v("IsPlaySound", isPlaySound);
    v("OriginX", originX);
    v("OriginY", originY);
    v("DstX", dstX);
    v("DstY", dstY);
    v("Money", money);
    v("ItemDic", itemDics);
    v("MagicNum", magicNum);
    v("UnitIDEnemy", unitIDEnemy);
    v("UnitIDPlayer", unitIDPlayer);
    v("IsEnemy", isEnemy);
    v("ArenaActionTag", arenaActionTag);
    v("IsBlock", isBlock);
    v("ArenaAttack1ActionTag", arenaAttack1ActionTag);
    v("ArenaAttack2ActionTag", arenaAttack2ActionTag);
    v("IsCrit", isCrit);
    v("WinMsg", winMsg);
    v("LoseMsg", loseMsg);
    v("UnitDataDic", unitDatas);
  }
};

// One trigger of a battle script: its drama runs whenever all its conditions hold in a scan.
struct TriggerData {
  int index = 0;  // position in "Trigger"; no key
  std::string information;
  std::vector<DramasData> dramas;        // required
  std::vector<ConditionData> condition;  // empty: always holds

  template <class V>
  void VisitFields(V& v) {
    v("Information", information);
    v("Dramas", dramas);
    v("Condition", condition);
  }
};

// One scene of a story list, or one entry of a battle's opening script.
struct StoryData {
  std::string information;
  std::vector<DramasData> dramas;  // required

  template <class V>
  void VisitFields(V& v) {
    v("Information", information);
    v("Dramas", dramas);
  }
};

// The closing drama of a battle.
struct LastSettingData {
  std::string information;
  std::vector<DramasData> dramas;  // required

  template <class V>
  void VisitFields(V& v) {
    v("Information", information);
    v("Dramas", dramas);
  }
};

// A council talk offered by a hero's figure on the story stage.
struct CouncilData {
  int heroID = 0;
  std::string information;
  std::vector<DramasData> dramas;  // required

  template <class V>
  void VisitFields(V& v) {
    v("HeroID", heroID);
    v("Information", information);
    v("Dramas", dramas);
  }
};

// A battle script ("Data/Dramas/SDrama" + n). Declared as a class where the data hub only holds it.
class SDramaData {
 public:
  std::vector<TriggerData> trigger;
  std::vector<PreSettingData> preSetting;
  LastSettingData lastSetting;  // required
  std::vector<StoryData> story;

  template <class V>
  void VisitFields(V& v) {
    v("Trigger", trigger);
    v("PreSetting", preSetting);
    v("LastSetting", lastSetting);
    v("Story", story);
  }
};

// A story-scene script ("Data/Dramas/RDrama" + n).
class RDramaData {
 public:
  std::vector<StoryData> story;
  std::vector<CouncilData> council;
  std::vector<StoryData> specialStory;

  template <class V>
  void VisitFields(V& v) {
    v("Story", story);
    v("Council", council);
    v("SpecialStory", specialStory);
  }
};

// Readers. Each returns none, with the reason in *error, when a value that must be an object or an
// array is not one; a number that is no number reads 0, a flag that is not true reads false.
std::optional<TargetData> ReadTargetData(const engine::Json& object, std::string* error = nullptr);
std::optional<AiTypeData> ReadAiTypeData(const engine::Json& object, std::string* error = nullptr);
std::optional<UnitData> ReadUnitData(const engine::Json& object, std::string* error = nullptr);
// The values of a placement dictionary ("DataDic", "UnitDataDic") in file order; keys are ignored.
std::optional<std::vector<UnitData>> ReadUnitDataDic(const engine::Json& object, std::string* error = nullptr);
// A pre-setting; the placements of a 49 are sorted by rising bfIndex.
std::optional<PreSettingData> ReadPreSettingData(const engine::Json& object, std::string* error = nullptr);
// The "PreSetting" list of a battle script (empty when absent).
std::optional<std::vector<PreSettingData>> ReadPreSettings(const engine::Json& script, std::string* error = nullptr);
