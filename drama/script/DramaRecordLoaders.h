// The record loaders of the drama scripts. Each returns none, with the key path and the reason in
// *error, when the value breaks the format; a list form reads a JSON array, a record form one object.
// Unit placements and their decision types use the readers in foundation/data/DramaRecords.h.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "foundation/data/DramaRecords.h"

// A whole battle script or story-scene script; the key path of a fault starts at the top level.
std::optional<SDramaData> LoadSDramaRecord(const engine::Json& script, std::string* error = nullptr);
std::optional<RDramaData> LoadRDramaRecord(const engine::Json& script, std::string* error = nullptr);
std::optional<std::vector<TriggerData>> LoadTrigger(const engine::Json& array, std::string* error = nullptr);
std::optional<TriggerData> LoadTrigger(const engine::Json& object, int index, std::string* error = nullptr);
std::optional<std::vector<StoryData>> LoadStoryData(const engine::Json& array, std::string* error = nullptr);
std::optional<StoryData> LoadStoryDataObject(const engine::Json& object, std::string* error = nullptr);
std::optional<std::vector<CouncilData>> LoadCouncilData(const engine::Json& array, std::string* error = nullptr);
std::optional<CouncilData> LoadCouncilDataObject(const engine::Json& object, std::string* error = nullptr);
std::optional<LastSettingData> LoadLastSettingData(const engine::Json& object, std::string* error = nullptr);
std::optional<std::vector<DramasData>> LoadDramasData(const engine::Json& array, std::string* error = nullptr);
std::optional<DramasData> LoadDramasDataObject(const engine::Json& object, std::string* error = nullptr);
std::optional<std::vector<ConditionData>> LoadConditionData(const engine::Json& array, std::string* error = nullptr);
std::optional<ConditionData> LoadConditionDataObject(const engine::Json& object, std::string* error = nullptr);
std::optional<UnitDicData> LoadUnitDicData(const engine::Json& object, std::string* error = nullptr);
std::optional<TargetDicData> LoadTargetDicData(const engine::Json& object, std::string* error = nullptr);
std::optional<std::vector<DataDicData>> LoadDataDicData(const engine::Json& object, std::string* error = nullptr);
std::optional<std::vector<ItemDicData>> LoadItemDicData(const engine::Json& object, std::string* error = nullptr);
