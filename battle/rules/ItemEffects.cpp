// The effects of a general's items.
#include "battle/rules/ItemEffects.h"

#include <algorithm>

ItemEffects ItemEffectsOf(const InfoComponent& info) {
  ItemEffects items;
  // Both the slot and its equipment are tested before the read, so a slot item without equipment
  // data adds no entry.
  for (const EquipmentUnitPtr* slot : {&info.weapon, &info.armor, &info.assist})
    if (*slot && (*slot)->equipment) items.push_back({(*slot)->equipment->numEffect, (*slot)->equipment->valueEffect});
  return items;
}

bool HasItemEffect(const ItemEffects& items, int effect) {
  return std::any_of(items.begin(), items.end(), [effect](const ItemEffect& item) { return item.effect == effect; });
}

// Duplicates add up: values 5 and 3 give 8. No match also gives 0, so presence is asked through
// HasItemEffect.
int ItemEffectValue(const ItemEffects& items, int effect) {
  int sum = 0;
  for (const ItemEffect& item : items)
    if (item.effect == effect) sum += item.value;
  return sum;
}
