// One weapon, armour, assist item or consumable of the item tables, with the small rules that
// live on it (weapon kinds).
#pragma once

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
