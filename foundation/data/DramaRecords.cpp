// Readers of a battle script's set-up records.
#include "foundation/data/DramaRecords.h"

#include <algorithm>
#include <string_view>

namespace {

// The reason is stored only if the caller passed a string. Callers drop the returned false through
// a comma expression and return nullopt.
bool Fail(std::string* error, const std::string& reason) {
  if (error) *error = reason;
  return false;
}

// Script numbers are JSON numbers only: a flag or a text in a number field reads 0.
int Number(const engine::Json& object, std::string_view key) {
  const engine::Json& value = engine::Member(object, key);
  return value.is_number() ? engine::ToInt(value) : 0;
}

// Flags are true only for JSON true.
bool Flag(const engine::Json& object, std::string_view key) {
  const engine::Json& value = engine::Member(object, key);
  // The type test comes first, so get<bool>() is reached only for a JSON boolean; a number 1 reads
  // false.
  return value.is_boolean() && value.get<bool>();
}

}  // namespace

// Only a non-object fails. Absent keys read 0, so {"UnitID": 5} gives unit 5 at coordinates 0, 0.
std::optional<TargetData> ReadTargetData(const engine::Json& object, std::string* error) {
  if (!object.is_object()) return Fail(error, "a target is not an object"), std::nullopt;
  TargetData target;
  target.coordY = Number(object, "CoordY");
  target.coordX = Number(object, "CoordX");
  target.unitID = Number(object, "UnitID");
  return target;
}

std::optional<AiTypeData> ReadAiTypeData(const engine::Json& object, std::string* error) {
  if (!object.is_object()) return Fail(error, "\"AIType\" is not an object"), std::nullopt;
  const engine::Json& target = engine::Member(object, "Target");
  // A missing "Target" rejects the whole record, while a missing "Type" merely reads 0.
  if (!target.is_object()) return Fail(error, "\"AIType\" has no \"Target\" object"), std::nullopt;
  AiTypeData ai;
  ai.type = Number(object, "Type");
  // Dereferencing without a check holds because the target was tested as an object above, and that
  // is the only way ReadTargetData fails.
  ai.target = *ReadTargetData(target, error);
  return ai;
}

std::optional<UnitData> ReadUnitData(const engine::Json& object, std::string* error) {
  if (!object.is_object()) return Fail(error, "a unit placement is not an object"), std::nullopt;
  UnitData unit;
  unit.bfIndex = Number(object, "BFIndex");
  unit.coordY = Number(object, "CoordY");
  unit.coordX = Number(object, "CoordX");
  unit.direction = Number(object, "Direction");
  unit.isHidden = Flag(object, "IsHidden");
  unit.isEnemyHelper = Flag(object, "IsEnemyHelper");
  // An absent "AIType" leaves aiType empty and the placement valid. A present but malformed one,
  // null included, rejects the placement.
  if (object.contains("AIType")) {
    auto ai = ReadAiTypeData(object["AIType"], error);
    // The nested reader has already stored the reason, so it is passed up unchanged.
    if (!ai) return std::nullopt;
    unit.aiType = *ai;
  }
  unit.levelAdd = Number(object, "LevelAdd");
  unit.unitNum = Number(object, "UnitNum");
  unit.teamLimit = Number(object, "TeamLimit");
  return unit;
}

// All or nothing: one bad placement discards those already read. An empty object is valid and
// gives an empty list.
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
  setting.placeName = Number(object, "PlaceName");
  setting.instructType = Number(object, "InstructType");
  setting.weather = Number(object, "Weather");
  setting.maxTurns = Number(object, "MaxTurns");
  setting.mapIndex = Number(object, "MapIndex");
  setting.level = Number(object, "Level");
  // Without "DataDic" unitData stays unset, which differs from the empty list that an empty
  // dictionary gives.
  if (object.contains("DataDic")) {
    auto units = ReadUnitDataDic(object["DataDic"], error);
    if (!units) return std::nullopt;
    // Player slots bind the n-th chosen general to the n-th slot.
    if (setting.instructType == 49)
      std::stable_sort(units->begin(), units->end(),
                       [](const UnitData& a, const UnitData& b) { return a.bfIndex < b.bfIndex; });
    // Moved only after the sort, since the list held in units is empty of use afterwards.
    setting.unitData = std::move(*units);
  }
  return setting;
}

std::optional<std::vector<PreSettingData>> ReadPreSettings(const engine::Json& script, std::string* error) {
  if (!script.is_object()) return Fail(error, "a battle script is not an object"), std::nullopt;
  std::vector<PreSettingData> settings;
  const engine::Json& list = engine::Member(script, "PreSetting");
  // An absent or null list counts as a script without pre-settings and succeeds; another value
  // that is no array is an error.
  if (list.is_null()) return settings;
  if (!list.is_array()) return Fail(error, "\"PreSetting\" is not an array"), std::nullopt;
  for (const engine::Json& entry : list) {
    auto setting = ReadPreSettingData(entry, error);
    // One unusable entry fails the whole script, so a caller never receives a partial list. The
    // settings gathered so far are dropped with the local vector.
    if (!setting) return std::nullopt;
    settings.push_back(std::move(*setting));
  }
  return settings;
}
