// The numbers of a common attack. Arithmetic is single precision unless a rule says double, and
// every conversion to an integer truncates toward zero.
#include "battle/rules/AttackRules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "foundation/data/CodeTables.h"
#include "foundation/data/EquipmentData.h"
#include "foundation/data/InfoComponent.h"

namespace AttackRules {

// Turns two unit records into the result of one blow. CombatantFrom copies a record into a plain
// snapshot, and the rules after it read only such snapshots, so a later change to the record needs
// a new one. StrikeOn runs the chain: block test, raw damage, spread and factors, then the split
// between HP and MP and the states. The critical flag comes in from the caller, and
// CheckCritAndParry can supply it. Randomness comes from the generator passed in, so the number
// and order of draws are part of the result.
Combatant CombatantFrom(const InfoComponent& info, int x, int y, int terrainBonus) {
  Combatant unit;
  unit.attack = info.AbilityCurAttack();
  unit.defence = info.AbilityCurDefend();
  unit.erupt = info.AbilityCurErupt();
  unit.morale = info.AbilityCurMorale();
  unit.level = info.level;
  unit.classType = info.team ? info.team->type : 0;
  unit.classLevel = info.team ? info.team->level : 1;
  unit.x = x;
  unit.y = y;
  unit.inChaos = info.charState.chaos > 0;
  unit.currentHP = info.currentHP();
  unit.currentMP = info.currentMP;
  unit.terrainBonus = terrainBonus;
  unit.items = ItemEffectsOf(info);
  return unit;
}

bool HasItemEffect(const Combatant& unit, int effect) { return ::HasItemEffect(unit.items, effect); }

int ItemEffectValue(const Combatant& unit, int effect) { return ::ItemEffectValue(unit.items, effect); }

namespace {

bool IsRangedClass(int classType) {
  return classType == TCArcher || classType == TCArchKnight || classType == TCSiegeWorks;
}

// The attacker's value over the defender's. A defender with nothing to set against it gives a ratio
// above both curves' top bands (3), and nothing against nothing counts as even (1), so no division by
// zero reaches the curves.
template <typename Real>
Real GuardedRatio(int attacker, int defender) {
  // Both values are cast before dividing, so 3 over 2 gives 1.5 and not 1.
  if (defender > 0) return static_cast<Real>(attacker) / static_cast<Real>(defender);
  // A defender value below zero takes this path as well.
  return attacker > 0 ? Real(3) : Real(1);
}

}  // namespace

bool IsDistanceAttack(const Combatant& attacker, const Combatant& target) {
  // The class is tested first, so an archer standing next to its target still makes a distance
  // attack.
  if (IsRangedClass(attacker.classType)) return true;
  // Each axis is tested alone: a diagonal neighbour at (1, 1) is close, while (2, 0) is distant.
  return std::abs(attacker.x - target.x) >= 2 || std::abs(attacker.y - target.y) >= 2;
}

// The bands run from the top down, so each test needs only its lower edge. The curve meets at
// ratio 1 (90 from both sides) but jumps at 0.5, from just under 45 to 60. A ratio of 1.5 gives 95
// and 0.4 gives 36.
float HitChance(float eruptRatio) {
  if (eruptRatio >= 2.0f) return 100.0f;
  if (eruptRatio >= 1.0f) return 10.0f * eruptRatio + 80.0f;
  if (eruptRatio >= 0.5f) return 60.0f * eruptRatio + 30.0f;
  // The lowest band's edge is compared in double, so 30/90 in single still reaches it.
  if (static_cast<double>(eruptRatio) >= 0.333) return 90.0f * eruptRatio;
  return 30.0f;
}

// The result is not clamped. Above 99 no draw can block, and below 0 every draw does.
float HitChanceWithItems(const Combatant& attacker, const Combatant& defender) {
  const float ratio = GuardedRatio<float>(attacker.erupt, defender.erupt);
  float chance = HitChance(ratio);
  chance += static_cast<float>(ItemEffectValue(attacker, EEAssistHitAttack));
  chance -= static_cast<float>(ItemEffectValue(defender, EEAssistHitAllBlock));
  chance -= static_cast<float>(ItemEffectValue(defender, EEAssistHitAttackBlock));
  return chance;
}

bool IsCommonAttackBlock(const Combatant& attacker, const Combatant& defender, engine::Random& random) {
  // Leaving before the draw matters: a draw here would shift every later result taken from the
  // same generator.
  if (defender.inChaos) return false;
  const float chance = HitChanceWithItems(attacker, defender);
  const int draw = random.Range(0, 100);
  // The comparison is strict, so a draw equal to the chance still hits. With a chance of 90, the
  // draws 91 to 99 block, which is 9 of 100.
  return chance < static_cast<float>(draw);
}

// The upper bands join without a step: ratio 2 gives 20 from both formulas and ratio 3 gives 100.
// Below 1 the chance stays flat at 1, and at 1 it becomes 2.
double CritChance(double ratio) {
  if (ratio >= 3.0) return 100.0;
  if (ratio >= 2.0) return 80.0 * ratio - 140.0;
  if (ratio >= 1.0) return 18.0 * ratio - 16.0;
  return 1.0;
}

CritAndParry CheckCritAndParry(const Combatant& attacker, const Combatant& defender, engine::Random& random) {
  // The sums are formed before dividing: 120 + 80 against 60 + 40 is a ratio of 2, so a chance of
  // 20 for each of the two draws.
  const double ratio = GuardedRatio<double>(attacker.erupt + attacker.morale, defender.erupt + defender.morale);
  const double chance = CritChance(ratio);
  const int first = random.Range(0, 100);
  const int second = random.Range(0, 100);
  CritAndParry result;
  // A draw equal to the chance succeeds, so a chance of 1 passes on 0 and 1. The item forces the
  // critical strike only; the second strike still depends on its own draw.
  result.crit = chance >= first || HasItemEffect(attacker, EEAttackCrit);
  result.second = chance >= second;
  return result;
}

// The table is directional: a footman on an archer gets 1.5, but an archer on a footman gets 1.
double ClassFactor(int attackerClass, int defenderClass) {
  if (attackerClass == TCFootman && (defenderClass == TCArcher || defenderClass == TCSiegeWorks)) return 1.5;
  if (IsRangedClass(attackerClass) &&
      (defenderClass == TCKnight || defenderClass == TCBear || defenderClass == TCTiger))
    return 1.5;
  if (attackerClass == TCFootman && defenderClass == TCKnight) return 0.6;
  return 1.0;
}

// With attack 200, defence 100, both terrain bonuses 100 and level 10, the base is 100 * 0.5 + 10
// + 25 = 85. An archer hitting a knight then gets 127.5, cut to 127.
int ComputerDamage(const Combatant& attacker, const Combatant& defender) {
  const float bonusA = static_cast<float>(attacker.terrainBonus) / 100.0f;
  const float bonusD = static_cast<float>(defender.terrainBonus) / 100.0f;
  const float baseReal =
      (bonusA * static_cast<float>(attacker.attack) - bonusD * static_cast<float>(defender.defence)) * 0.5f +
      static_cast<float>(attacker.level) + 25.0f;
  // The floor applies before the class factor, so the returned damage can still be 0: a base of 1
  // times 0.6 truncates to 0. StrikeChange raises such a blow to 1 again.
  const int base = std::max(static_cast<int>(baseReal), 1);
  const double factor = ClassFactor(attacker.classType, defender.classType);
  // Item percentages are added together and applied once: +20 and -30 leave 90 percent, not 1.2
  // times 0.7.
  int percent = 0;
  if (defender.classType == TCKnight) percent += ItemEffectValue(attacker, EEAttackHorse);
  if (IsDistanceAttack(attacker, defender)) percent -= ItemEffectValue(defender, EEReduceDstDamage);
  return static_cast<int>(static_cast<double>(base) * factor * (percent + 100) / 100.0);
}

int StrikeChange(int raw, int spread, bool crit, bool isRetort, int targetHP) {
  int blow = std::max(raw + spread, 1);
  // Each factor truncates on its own, so the steps can't be merged: 51 becomes 76 and then 60 for
  // a critical counterattack, while a single factor of 1.2 would give 61.
  if (crit) blow = static_cast<int>(1.5f * static_cast<float>(blow));
  if (isRetort) blow = static_cast<int>(0.8f * static_cast<float>(blow));
  // The second floor is needed because a counterattack turns a blow of 1 into 0.
  blow = std::max(blow, 1);
  // The sign flips here: the blow is positive until now, and the returned change is zero or
  // negative for a target with HP of 0 or more.
  return -std::min(blow, targetHP);
}

HpMpChange AbsorbWithMp(int change, bool hasMpShield, int currentMP) {
  // Both arguments are negative, so max picks the smaller loss: a change of -30 against 20 MP
  // gives -20 MP and no HP loss.
  if (hasMpShield && currentMP > 0) return {0, std::max(change, -currentMP)};
  return {change, 0};
}

// Class and items add independently, so a state can appear twice, as when a TCBear attacker also
// carries EEAttackStop.
std::vector<CharStateChange> InflictedStates(const Combatant& attacker) {
  std::vector<CharStateChange> states;
  if (attacker.classType == TCSoidman) states.push_back(CharStateChangeChaos);
  if (attacker.classType == TCWoodman) states.push_back(CharStateChangePoison);
  if (attacker.classType == TCBear) states.push_back(CharStateChangeStop);
  if (HasItemEffect(attacker, EEAttackChaos)) states.push_back(CharStateChangeChaos);
  if (HasItemEffect(attacker, EEAttackPoison)) states.push_back(CharStateChangePoison);
  if (HasItemEffect(attacker, EEAttackSilent)) states.push_back(CharStateChangeSilent);
  if (HasItemEffect(attacker, EEAttackStop)) states.push_back(CharStateChangeStop);
  return states;
}

StrikeOutcome StrikeOn(const Combatant& attacker, const Combatant& target, bool crit, bool isRetort,
                       engine::Random& random) {
  StrikeOutcome outcome;
  // The block draw comes first and is made even when an immunity blocks anyway.
  outcome.isBlock = IsCommonAttackBlock(attacker, target, random);
  // The immunity turns the whole critical blow into a block; it does not reduce it to a normal
  // one.
  if (crit && HasItemEffect(target, EEIgnoreCritAndTwoAttack)) outcome.isBlock = true;
  if (HasItemEffect(target, EEIgnoreDstAttack) && IsDistanceAttack(attacker, target)) outcome.isBlock = true;
  // Damage is filled in before the early return, so a blocked outcome still reports its raw
  // damage, with both deltas 0 and no states.
  outcome.damage = ComputerDamage(attacker, target);
  if (outcome.isBlock) return outcome;
  const int spread = random.Range(-2, 5);
  const int change = StrikeChange(outcome.damage, spread, crit, isRetort, target.currentHP);
  const HpMpChange taken = AbsorbWithMp(change, HasItemEffect(target, EEReduceHPToMP), target.currentMP);
  outcome.hpDelta = taken.hpDelta;
  outcome.mpDelta = taken.mpDelta;
  // States are listed even when MP took the whole blow.
  outcome.states = InflictedStates(attacker);
  return outcome;
}

}  // namespace AttackRules
