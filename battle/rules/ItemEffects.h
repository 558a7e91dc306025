// The effects of the items a general carries, as the battle rules read them: one entry per
// equipped item, in the order weapon, armour, assist.
#pragma once
#include <vector>

#include "foundation/data/InfoComponent.h"

struct ItemEffect {
  int effect = 0;  // EquipEffectCode
  int value = 0;
};

using ItemEffects = std::vector<ItemEffect>;

// The effects of the general's weapon, armour and assist item, empty slots left out.
ItemEffects ItemEffectsOf(const InfoComponent& info);
bool HasItemEffect(const ItemEffects& items, int effect);
// The sum of the values of the items with this effect.
int ItemEffectValue(const ItemEffects& items, int effect);
