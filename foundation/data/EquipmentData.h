// One weapon, armour, assist item or consumable of the item tables, with the small rules that
// live on it (weapon kinds, what a consumable does).
#pragma once
#include "foundation/data/EffectAction.h"

class InfoComponent;

struct EquipmentData {
  int dspt = 0;
  int grow = 0;  // ability gain per equipment level
  int name = 0;
  int num = 0;
  int numEffect = 0;  // EquipEffectCode
  int numIcon = 0;
  int price = 0;       // negative marks a treasure
  int teamEnable = 0;  // troop type allowed for assist items
  int type = 0;        // WeaponType for weapons, ArmorType for armour
  int valueAbility = 0;
  int valueEffect = 0;
  int get = 0;       // text number telling where the item is found
  int itemType = 0;  // 0 consumable, 1 weapon, 2 armour, 3 assist

  bool IsFan() const;
  bool IsDSword() const;
  // A consumable used on the general `info` (the unit's roster record): cures and stat gains
  // apply to the record now; HP, MP, level and class changes come back as deltas for the battle
  // to apply when it shows them. The effect comes from `sundries` when given, else from this item.
  EffectAction EffectForUnit(InfoComponent& info, const EquipmentData* sundries) const;

  template <class V>
  void VisitFields(V& v) {
    v("dspt", dspt);
    v("grow", grow);
    v("name", name);
    v("num", num);
    v("numEffect", numEffect);
    v("numIcon", numIcon);
    v("price", price);
    v("teamEnable", teamEnable);
    v("type", type);
    v("valueAbility", valueAbility);
    v("valueEffect", valueEffect);
    v("get", get);
    v("itemType", itemType);
  }
};
