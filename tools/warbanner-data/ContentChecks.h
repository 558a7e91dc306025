// The content checks: every table's fields and types, ranges, cross-references, text numbers
// against both language tables, the map checks and the battle-script checks. Each fault names
// file, row and field.
#pragma once
#include <vector>

#include "tools/warbanner-data/ContentSet.h"

namespace datatool {

// Files the game loads by fixed path; each must be present.
const std::vector<std::string>& RequiredContentFiles();

// The text numbers the program itself shows (menus, messages, labels).
const std::vector<int>& ProgramTextNumbers();

std::vector<ContentFault> CheckContent(const ContentSet& content);

}  // namespace datatool
