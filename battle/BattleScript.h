// A battle script's set-up, read through the data hub's script loader.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "foundation/data/DramaRecords.h"

// The pre-settings of battle script `index` ("Data/Dramas/SDrama" + index), loaded as the running
// battle's script (DataCache::sDdata and its drama texts); none, with the reason in *error, when
// the script cannot be used.
std::optional<std::vector<PreSettingData>> LoadBattlePreSettings(int index, std::string* error = nullptr);
// The same pre-settings read without making the script the running one: a look before a load.
std::optional<std::vector<PreSettingData>> ReadBattlePreSettings(int index, std::string* error = nullptr);
