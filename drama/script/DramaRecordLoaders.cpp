// The drama script record loaders.
#include "drama/script/DramaRecordLoaders.h"

std::optional<std::vector<TriggerData>> LoadTrigger(const engine::Json& array, std::string* error) {
  return std::nullopt;
}
std::optional<TriggerData> LoadTrigger(const engine::Json& object, int index, std::string* error) {
  return std::nullopt;
}
std::optional<std::vector<StoryData>> LoadStoryData(const engine::Json& array, std::string* error) {
  return std::nullopt;
}
std::optional<StoryData> LoadStoryDataObject(const engine::Json& object, std::string* error) { return std::nullopt; }
std::optional<std::vector<CouncilData>> LoadCouncilData(const engine::Json& array, std::string* error) {
  return std::nullopt;
}
std::optional<CouncilData> LoadCouncilDataObject(const engine::Json& object, std::string* error) {
  return std::nullopt;
}
std::optional<LastSettingData> LoadLastSettingData(const engine::Json& object, std::string* error) {
  return std::nullopt;
}
std::optional<std::vector<DramasData>> LoadDramasData(const engine::Json& array, std::string* error) {
  return std::nullopt;
}
std::optional<DramasData> LoadDramasDataObject(const engine::Json& object, std::string* error) { return std::nullopt; }
std::optional<std::vector<ConditionData>> LoadConditionData(const engine::Json& array, std::string* error) {
  return std::nullopt;
}
std::optional<ConditionData> LoadConditionDataObject(const engine::Json& object, std::string* error) {
  return std::nullopt;
}
std::optional<UnitDicData> LoadUnitDicData(const engine::Json& object, std::string* error) { return std::nullopt; }
std::optional<TargetDicData> LoadTargetDicData(const engine::Json& object, std::string* error) { return std::nullopt; }
std::optional<std::vector<DataDicData>> LoadDataDicData(const engine::Json& object, std::string* error) {
  return std::nullopt;
}
std::optional<std::vector<ItemDicData>> LoadItemDicData(const engine::Json& object, std::string* error) {
  return std::nullopt;
}
