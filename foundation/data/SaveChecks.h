// Load checks of a save over its read contents: what no game writes is refused before anything
// running changes, so a file the loader accepts always saves and loads again the same.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/data/Bag.h"

class InfoComponent;

namespace SaveChecks {

// Why no game could have written this inventory, or nothing: a count of 0 or less, two stacks of
// one consumable, negative money or ambition, a next unit number at or below one in the bag.
std::optional<std::string> StoreProblem(const BagContents& store);

// Why no game could have written this roster, or nothing: no record, two records of one hero, a
// worn unit number at or above `nextEquipNum`. (The record reader refuses an item of another kind
// than its list or slot.)
std::optional<std::string> RosterProblem(const std::vector<std::shared_ptr<InfoComponent>>& roster, int nextEquipNum);

}  // namespace SaveChecks
