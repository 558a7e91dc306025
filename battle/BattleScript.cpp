// Reading a battle script's set-up from its text.
#include "battle/BattleScript.h"

#include "engine/Json.h"
#include "foundation/data/DataCache.h"

std::optional<std::vector<PreSettingData>> LoadBattlePreSettings(int index, std::string* error) {
  std::string url = std::string(DataCache::dataPath) + "Dramas/SDrama" + std::to_string(index);
  std::optional<std::string> text = DataCache::GetInstance().LoadText(url, "txt");
  std::optional<engine::Json> script = text ? engine::ParseJson(*text) : std::nullopt;
  if (!script || !script->is_object()) {
    if (error) *error = "battle script " + url + " cannot be read";
    return std::nullopt;
  }
  std::string why;
  auto records = ReadPreSettings(*script, &why);
  if (!records && error) *error = "battle script " + url + ": " + why;
  return records;
}
