// The records of a battle script that both the battle and the drama engine read (the set-up of a
// battle: pre-settings and unit placements), the script states and the reasons of a trigger scan.
// Plain data with tolerant readers: a missing number reads 0, a missing flag false.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"

// The state of a drama controller.
enum kDMCState { kDMCNone = -1, kDMCStateWait = 0, kDMCStateExcute = 1, kDMCStatePasue = 2, kDMCStateEnd = 3 };

// Why a trigger scan runs.
enum class TestType { Drama = 0, BeginTurn = 1, UnitEnd = 2, UnitExit = 3, BattleLast = 4 };

// The target of a computer unit's decision type.
struct TargetData {
  int coordY = 0;
  int coordX = 0;
  int unitID = 0;
};

// A placed unit's decision type (kAIType) and its target.
struct AiTypeData {
  int type = 0;
  TargetData target;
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
