// Load checks of a save.
#include "foundation/data/SaveChecks.h"

#include <set>

#include "foundation/data/InfoComponent.h"

namespace SaveChecks {

// The tests run in order and the first failure is returned, so a bag with several faults reports
// just one. The stacks and units are read without a null test: the lists must hold no null entry.
std::optional<std::string> StoreProblem(const BagContents& store) {
  if (store.money < 0) return "negative money " + std::to_string(store.money);
  if (store.ambition < 0) return "negative ambition " + std::to_string(store.ambition);
  std::set<int> stacks;
  for (const SundryUnitPtr& su : store.sundries) {
    std::string which = "consumable " + std::to_string(su->sundry->num);
    // Tested before the duplicate check, so a second stack with a count of 0 is reported for its
    // count.
    if (su->sum <= 0) return which + " counted " + std::to_string(su->sum);
    // The writer keys stacks by number: a second stack would overwrite the first.
    if (!stacks.insert(su->sundry->num).second) return which + " in two stacks";
  }
  // The next number must lie above each unit's own: with a next number of 5, unit 4 passes and
  // unit 5 is refused.
  for (const auto* list : {&store.weapons, &store.armors, &store.assists})
    for (const EquipmentUnitPtr& eu : *list)
      if (eu->num >= store.nextEquipNum)
        return "\"NextEquipNum\" " + std::to_string(store.nextEquipNum) + " at or below unit number " +
               std::to_string(eu->num);
  return std::nullopt;
}

std::optional<std::string> RosterProblem(const std::vector<std::shared_ptr<InfoComponent>>& roster, int nextEquipNum) {
  if (roster.empty()) return "an empty roster";
  std::set<int> heroes;
  for (const auto& info : roster) {
    std::string whose = "hero " + std::to_string(info->hero.num);
    if (!heroes.insert(info->hero.num).second) return "two records of " + whose;
    // Pointers to the three slots let one loop test them without copying the shared pointers.
    for (const EquipmentUnitPtr* slot : {&info->weapon, &info->armor, &info->assist}) {
      const EquipmentUnitPtr& eu = *slot;
      // An empty slot is valid and has no number to compare.
      if (!eu) continue;
      if (eu->num >= nextEquipNum)
        return "\"NextEquipNum\" " + std::to_string(nextEquipNum) + " at or below unit number " +
               std::to_string(eu->num) + " worn by " + whose;
    }
  }
  return std::nullopt;
}

}  // namespace SaveChecks
