// One troop class: base abilities, permitted equipment, strategies learnt by level, and its
// promotion target.
#pragma once
#include <vector>

struct TeamData {
  int attack = 0;
  int defend = 0;
  int erupt = 0;
  int morale = 0;
  int willpower = 0;
  int move = 0;
  int hpDelta = 0;
  int mpDelta = 0;
  int name = 0;
  int num = 0;
  int numAttackRange = 0;                         // MarkType of the normal attack
  std::vector<std::vector<int>> learnMagicLevel;  // [strategy num, level from which it is known]
  std::vector<int> weaponType;                    // allowed WeaponType codes
  std::vector<int> armorType;                     // allowed ArmorType codes
  int type = 0;                                   // TeamTypeCode
  int dspt = 0;
  int level = 0;  // class level within its line, from 1
  int numSAnim = 0;

  bool CanWeapon(int code) const;
  bool CanArmor(int code) const;
  // The class of the same type one level up, first in table order; null at the top of a line.
  const TeamData* TeamLevelUpData() const;

  template <class V>
  void VisitFields(V& v) {
    v("attack", attack);
    v("defend", defend);
    v("erupt", erupt);
    v("morale", morale);
    v("willpower", willpower);
    v("move", move);
    v("hpDelta", hpDelta);
    v("mpDelta", mpDelta);
    v("name", name);
    v("num", num);
    v("numAttackRange", numAttackRange);
    v("learnMagicLevel", learnMagicLevel);
    v("weaponType", weaponType);
    v("armorType", armorType);
    v("type", type);
    v("dspt", dspt);
    v("level", level);
    v("numSAnim", numSAnim);
  }
};
