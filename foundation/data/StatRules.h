// The general's stat, experience and status-counter rules as plain functions over plain numbers;
// InfoComponent feeds them its record and the tables. Reals are single precision unless noted,
// and every conversion to int truncates toward zero.
#pragma once
#include <array>

#include "engine/Random.h"
#include "foundation/data/CharState.h"

namespace StatRules {

// Grade 1..4 of a hero feature (force, command, ...).
int FeatureGrade(int feature);
// Growth per level of a stat whose class base value is `classBase`.
int StatGrowth(int classBase, int feature);
// growth × (level − 1) + feature / 2 + addition.
int LevelledStat(int classBase, int feature, int level, int addition);
// The level factor k of the HP and MP maxima: level + 2 × classLevel − 3.
int MaxPointsFactor(int level, int classLevel);
// Computer generals below very hard get 0.8 (easy) or 0.9 of a stat; everyone else keeps it.
int DifficultyScaled(int value, bool isPlayer, int difficultLevel);

// A stat in force: raised by its own counter or buffAll (×1.2), lowered only when both are
// lowered (×0.7); both factors in double precision.
int BuffedStat(int stat, int ownBuff, int buffAll);
// Movement: ±2 with buffMove, never below 0; buffAll does not count.
int BuffedMove(int move, int buffMove);

// Experience for one attack or strategy from level `level` on a target at `targetLevel`.
int ExpAttack(int level, int targetLevel, bool isMagic, bool isKill, bool hasExpEffect, int maxLevel);

struct ItemExpInput {
  bool hasItem = false;
  int itemPrice = 0;
  int itemLevel = 0;
  bool hasExpEffect = false;  // effect 14 on the record's own equipment
};
// Whether an item of this price and level still earns experience at all.
bool ItemEarnsExp(int price, int level);
// Weapon experience; `hasTarget` false gives 3 without the effect bonus.
int WeaponExp(const ItemExpInput& weapon, bool hasTarget, bool targetHigher, bool isOfficer, bool isMagic,
              bool isBlock);
// Armour experience of the general under attack.
int ArmorExp(const ItemExpInput& armor, bool attackerHigher, bool isMagic, bool isBlock);

// Clamps into the int range; script values are outside input and must not overflow.
int Saturate(long long value);
// value1 op value2 for the arithmetic symbols (Divide in single precision); nothing for the
// comparison symbols and for division by zero.
bool TryCompute(int value1, int symbol, int value2, int& result);
// The same, with 0 for anything TryCompute refuses.
int ValueCompute(int value1, int symbol, int value2);

// One turn's countdown of the seven buff counters, in the order attack, defend, erupt, morale,
// all, move, willpower: −1 where a raise ended, 1 where a lowering ended, else 0.
std::array<int, 7> BuffCountdown(CharState& state, int luck, engine::Random& random);

}  // namespace StatRules
