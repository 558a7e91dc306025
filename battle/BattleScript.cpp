// Reading a battle script's set-up through the data hub's script loader.
#include "battle/BattleScript.h"

#include "foundation/data/DataCache.h"

namespace {

// Used for the error texts alone: both loaders take the number itself.
std::string ScriptUrl(int index) { return std::string(DataCache::dataPath) + "Dramas/SDrama" + std::to_string(index); }

}  // namespace

// An empty list still counts as success; nullopt means the script could not be loaded. The records
// are returned by value, so they do not depend on the loaded script staying alive.
std::optional<std::vector<PreSettingData>> LoadBattlePreSettings(int index, std::string* error) {
  std::shared_ptr<SDramaData> script = DataCache::GetInstance().LoadSDramaData(index);
  if (!script) {
    if (error) *error = "battle script " + ScriptUrl(index) + " cannot be read";
    return std::nullopt;
  }
  return script->preSetting;
}

std::optional<std::vector<PreSettingData>> ReadBattlePreSettings(int index, std::string* error) {
  std::string why;
  std::shared_ptr<SDramaData> script = DataCache::GetInstance().ReadSDramaData(index, &why);
  if (!script) {
    // The reader's own reason is appended here.
    if (error) *error = "battle script " + ScriptUrl(index) + " cannot be read: " + why;
    return std::nullopt;
  }
  return script->preSetting;
}
