// The drama script checks.
#include "tools/warbanner-data/ContentDramaChecks.h"

#include "drama/script/InstructionTable.h"

namespace datatool {

std::vector<ContentFault> CheckDramaScripts(const ContentSet& content, const DramaCheckTables& tables) { return {}; }

}  // namespace datatool
