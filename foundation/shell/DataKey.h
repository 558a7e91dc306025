// The data key text that enciphers data texts and saves: one default, overridable by the
// environment (WARBANNER_DATA_KEY) and, for one tool command, by SetDataKeyOverride.
#pragma once
#include <optional>
#include <string>

// The key text in force: the override, else a non-empty WARBANNER_DATA_KEY, else the default.
std::string DataKey();

// An empty text clears the override.
void SetDataKeyOverride(const std::string& keyText);

// A message for a key text that cannot be used (its length is not 16, 24 or 32 bytes); nothing
// when it is fine. The message never contains the key.
std::optional<std::string> DataKeyProblem();
