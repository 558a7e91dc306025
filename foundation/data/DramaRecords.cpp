// Readers of a battle script's set-up records.
#include "foundation/data/DramaRecords.h"

#include <algorithm>

namespace {

bool Fail(std::string* error, const std::string& reason) {
  if (error) *error = reason;
  return false;
}

}  // namespace

std::optional<TargetData> ReadTargetData(const engine::Json& object, std::string* error) {
  if (!object.is_object()) return Fail(error, "a target is not an object"), std::nullopt;
  TargetData target;
  target.coordY = engine::ReadInt(object, "CoordY");
  target.coordX = engine::ReadInt(object, "CoordX");
  target.unitID = engine::ReadInt(object, "UnitID");
  return target;
}

std::optional<AiTypeData> ReadAiTypeData(const engine::Json& object, std::string* error) {
  if (!object.is_object()) return Fail(error, "\"AIType\" is not an object"), std::nullopt;
  const engine::Json& target = engine::Member(object, "Target");
  if (!target.is_object()) return Fail(error, "\"AIType\" has no \"Target\" object"), std::nullopt;
  AiTypeData ai;
  ai.type = engine::ReadInt(object, "Type");
  ai.target = *ReadTargetData(target, error);
  return ai;
}

std::optional<UnitData> ReadUnitData(const engine::Json& object, std::string* error) {
  if (!object.is_object()) return Fail(error, "a unit placement is not an object"), std::nullopt;
  UnitData unit;
  unit.bfIndex = engine::ReadInt(object, "BFIndex");
  unit.coordY = engine::ReadInt(object, "CoordY");
  unit.coordX = engine::ReadInt(object, "CoordX");
  unit.direction = engine::ReadInt(object, "Direction");
  unit.isHidden = engine::Member(object, "IsHidden") == true;
  unit.isEnemyHelper = engine::Member(object, "IsEnemyHelper") == true;
  if (object.contains("AIType")) {
    auto ai = ReadAiTypeData(object["AIType"], error);
    if (!ai) return std::nullopt;
    unit.aiType = *ai;
  }
  unit.levelAdd = engine::ReadInt(object, "LevelAdd");
  unit.unitNum = engine::ReadInt(object, "UnitNum");
  unit.teamLimit = engine::ReadInt(object, "TeamLimit");
  return unit;
}

std::optional<std::vector<UnitData>> ReadUnitDataDic(const engine::Json& object, std::string* error) {
  if (!object.is_object()) return Fail(error, "a placement dictionary is not an object"), std::nullopt;
  std::vector<UnitData> units;
  for (const auto& [key, value] : object.items()) {
    auto unit = ReadUnitData(value, error);
    if (!unit) return std::nullopt;
    units.push_back(*unit);
  }
  return units;
}

std::optional<PreSettingData> ReadPreSettingData(const engine::Json& object, std::string* error) {
  if (!object.is_object()) return Fail(error, "a pre-setting is not an object"), std::nullopt;
  PreSettingData setting;
  setting.placeName = engine::ReadInt(object, "PlaceName");
  setting.instructType = engine::ReadInt(object, "InstructType");
  setting.weather = engine::ReadInt(object, "Weather");
  setting.maxTurns = engine::ReadInt(object, "MaxTurns");
  setting.mapIndex = engine::ReadInt(object, "MapIndex");
  setting.level = engine::ReadInt(object, "Level");
  if (object.contains("DataDic")) {
    auto units = ReadUnitDataDic(object["DataDic"], error);
    if (!units) return std::nullopt;
    // Player slots bind the n-th chosen general to the n-th slot.
    if (setting.instructType == 49)
      std::stable_sort(units->begin(), units->end(),
                       [](const UnitData& a, const UnitData& b) { return a.bfIndex < b.bfIndex; });
    setting.unitData = std::move(*units);
  }
  return setting;
}

std::optional<std::vector<PreSettingData>> ReadPreSettings(const engine::Json& script, std::string* error) {
  if (!script.is_object()) return Fail(error, "a battle script is not an object"), std::nullopt;
  std::vector<PreSettingData> settings;
  const engine::Json& list = engine::Member(script, "PreSetting");
  if (list.is_null()) return settings;
  if (!list.is_array()) return Fail(error, "\"PreSetting\" is not an array"), std::nullopt;
  for (const engine::Json& entry : list) {
    auto setting = ReadPreSettingData(entry, error);
    if (!setting) return std::nullopt;
    settings.push_back(std::move(*setting));
  }
  return settings;
}
