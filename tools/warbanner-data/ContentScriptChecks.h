// The checks of the battle scripts (dramas/SDrama<n>.json): what the battle's set-up needs to
// build its map and place every unit.
#pragma once
#include <map>
#include <set>
#include <vector>

#include "tools/warbanner-data/ContentSet.h"
#include "tools/warbanner-data/MapFile.h"

namespace datatool {

// Each battle script has a closing drama, both language tables, a global set-up naming an
// existing map, placements on that map, and computer placements of known heroes, none twice,
// each with an explicit troop-level cap. `maps` holds the decoded maps by number, `heroes`
// the hero numbers of the hero table.
std::vector<ContentFault> CheckBattleScripts(const ContentSet& content, const std::map<int, TileMap>& maps,
                                             const std::set<int>& heroes);

}  // namespace datatool
