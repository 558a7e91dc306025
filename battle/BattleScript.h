// Reading a battle script's set-up from its text, until the drama engine parses the scripts.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "foundation/data/DramaRecords.h"

// The pre-settings of battle script `index` ("Data/Dramas/SDrama" + index), read from its text;
// none, with the reason in *error, when the script cannot be read.
std::optional<std::vector<PreSettingData>> LoadBattlePreSettings(int index, std::string* error = nullptr);
