// The numbers of a common attack: block, critical and second strike, damage and how a blow lands.
// Plain functions over a general's stats in force; the caller supplies the terrain bonus.
#pragma once
#include <vector>

#include "battle/rules/ItemEffects.h"
#include "engine/Random.h"
#include "foundation/data/RecordCodes.h"

class InfoComponent;

// One effect an equipped item carries, with its value.
// A general as the attack rules see it: stats in force, class, tile, status and items.
struct Combatant {
  int attack = 0;
  int defence = 0;
  int erupt = 0;
  int morale = 0;
  int level = 1;
  int classType = 0;   // TeamTypeCode
  int classLevel = 1;  // level within the class line
  int x = 0;
  int y = 0;
  bool inChaos = false;
  int currentHP = 0;
  int currentMP = 0;
  int terrainBonus = 100;  // percentage of the own tile for the own class type
  std::vector<ItemEffect> items;
};

// Critical strike and second strike of one common attack.
struct CritAndParry {
  bool crit = false;
  bool second = false;
};

// How one blow lands on one target: what the target's record gets.
struct StrikeOutcome {
  bool isBlock = false;
  int damage = 0;  // raw, before spread, critical factor and HP cap
  int hpDelta = 0;
  int mpDelta = 0;
  std::vector<CharStateChange> states;
};

// The part of a blow that HP and MP take.
struct HpMpChange {
  int hpDelta = 0;
  int mpDelta = 0;
};

namespace AttackRules {

// A general's record in force, standing on (x, y) with the given terrain bonus.
Combatant CombatantFrom(const InfoComponent& info, int x, int y, int terrainBonus);

bool HasItemEffect(const Combatant& unit, int effect);
// The sum of the values of the unit's items with this effect.
int ItemEffectValue(const Combatant& unit, int effect);

// True for archers, horse archers and siege works, or when the tiles are 2 or more apart in x or y.
bool IsDistanceAttack(const Combatant& attacker, const Combatant& target);

// The hit chance for the attacker's erupt over the defender's, before items.
float HitChance(float eruptRatio);
// The hit chance with the attacker's accuracy items and the defender's dodge items.
float HitChanceWithItems(const Combatant& attacker, const Combatant& defender);
// One draw 0..99 unless the defender is in chaos (never blocks, no draw); blocked when the hit
// chance is below the draw.
bool IsCommonAttackBlock(const Combatant& attacker, const Combatant& defender, engine::Random& random);

// The critical chance for (erupt + morale) of the attacker over the defender's.
double CritChance(double ratio);
// Draws R1 then R2 (0..99), always both.
CritAndParry CheckCritAndParry(const Combatant& attacker, const Combatant& defender, engine::Random& random);

// 1.5 for a footman on archers or siege works and for ranged units on knights, bears and tigers;
// 0.6 for a footman on knights; 1 otherwise.
double ClassFactor(int attackerClass, int defenderClass);
// Damage before the random spread.
int ComputerDamage(const Combatant& attacker, const Combatant& defender);

// The HP change of an unblocked blow: spread, critical then counterattack factor, at least 1 and
// at most the target's HP.
int StrikeChange(int raw, int spread, bool crit, bool isRetort, int targetHP);
// A blow taken from MP first when the target carries the MP shield and has MP left; what exceeds
// the MP is lost.
HpMpChange AbsorbWithMp(int change, bool hasMpShield, int currentMP);
// States the attacker's class and items inflict on an unblocked blow, in the order applied.
std::vector<CharStateChange> InflictedStates(const Combatant& attacker);

// One blow on one target: the block draw (none for a target in chaos), then the spread -2..4 only
// when not blocked. A critical blow on a target immune to criticals, or a ranged one on a target
// immune to ranged blows, is blocked.
StrikeOutcome StrikeOn(const Combatant& attacker, const Combatant& target, bool crit, bool isRetort,
                       engine::Random& random);

}  // namespace AttackRules
