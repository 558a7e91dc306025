// Strategy numbers in single precision, as the damage preview and the computer player read them.
#include "battle/rules/StrategyRules.h"

#include <algorithm>

#include "battle/rules/WeatherRules.h"
#include "foundation/data/CodeTables.h"
#include "foundation/data/EquipmentData.h"
#include "foundation/data/InfoComponent.h"

namespace StrategyRules {

// Turns a strategy into numbers: whether it takes hold, whether it misses, and the HP or MP it
// moves. StrategyUnitFrom copies a general's record into a flat StrategyUnit, and the stat-based
// rules read those copies, so none of them changes the general. The hit path runs from CanMiss
// through MagicHitPercent to one random draw in IsMagicBlock. Damage stays a float in
// ComputerDamage until ReduceHPChange truncates it into a negative change.
StrategyUnit StrategyUnitFrom(const InfoComponent& info, int terrainBonus) {
  StrategyUnit unit;
  unit.willpower = info.AbilityCurWillpower();
  unit.morale = info.AbilityCurMorale();
  unit.level = info.level;
  unit.teamNum = info.hero.numTeam;
  unit.currentHP = info.currentHP();
  unit.maxHP = info.maxHP;
  unit.currentMP = info.currentMP;
  unit.maxMP = info.maxMP;
  unit.terrainBonus = terrainBonus;
  unit.items = ItemEffectsOf(info);
  return unit;
}

bool IsGoodWeather(int weather) { return weather == WeatherTypeSun || weather == WeatherTypeCloud; }

bool IsAffectedWithMagic(const MagicData& magic, int weather, bool terrainAllowsElement) {
  if (magic.type == MTFire && !IsGoodWeather(weather)) return false;
  if (!terrainAllowsElement) return false;
  if (magic.numEffect == MEZHUQUE && weather != WeatherTypeSun) return false;
  if (magic.numEffect == METurtle && weather != WeatherTypeCloud) return false;
  if (magic.numEffect == MEDragon && IsGoodWeather(weather)) return false;
  return true;
}

int ItemEffectValue(const StrategyUnit& unit, int effect) { return ::ItemEffectValue(unit.items, effect); }

float MagicHitPercent(const MagicData& magic, const StrategyUnit& caster, const StrategyUnit& target) {
  const float ratio =
      static_cast<float>(caster.willpower + caster.morale) / static_cast<float>(target.willpower + target.morale);
  float hit = AttackRules::HitChance(ratio);
  hit += static_cast<float>(ItemEffectValue(caster, EEAssitsHitMagic));
  // The strategy's own rate scales the caster's item bonus too, while the target's two block
  // values come off in full afterwards. A chance of 80 with bonus 10 and valueAlpha 50 gives 45; a
  // block of 15 leaves 30, returned as 0.3.
  hit = hit * static_cast<float>(magic.valueAlpha) / 100.0f;
  hit -= static_cast<float>(ItemEffectValue(target, EEAssistHitAllBlock));
  hit -= static_cast<float>(ItemEffectValue(target, EEAssistHitMagicBlock));
  return hit / 100.0f;
}

bool CanMiss(const MagicData& magic) {
  if (magic.target == MTargetFriend) return false;
  // This is a range test on the effect codes, so a code placed between MEDragon and MEZHUQUE can
  // never miss either.
  return magic.numEffect < MEDragon || magic.numEffect > MEZHUQUE;
}

bool IsMagicBlock(const MagicData& magic, const StrategyUnit& caster, const StrategyUnit& target,
                  engine::Random& random) {
  if (!CanMiss(magic)) return false;
  const float hit = MagicHitPercent(magic, caster, target);
  // The comparison is strict and the result is not clamped: a hit of 1 or more always lands, and a
  // negative one always misses.
  return hit < random.Value();
}

float DefenderClassFactor(int teamNum) {
  if (teamNum == 13 || teamNum == 16 || teamNum == 17) return 1.1f;
  if (teamNum == 23 || teamNum == 24) return 1.3f;
  return 1.0f;
}

float ComputerDamage(const StrategyUnit& caster, const StrategyUnit& target, const MagicData& magic) {
  const float casterPart = static_cast<float>(caster.terrainBonus) / 100.0f * static_cast<float>(caster.willpower);
  const float targetPart = static_cast<float>(target.terrainBonus) / 100.0f * static_cast<float>(target.willpower);
  // Each item's hundredth is added on its own: summing the values first rounds differently.
  float gain = 1.0f;
  // Fire and wind items count only for their own strategy type, whereas the target's reduction
  // below applies to every type.
  for (const ItemEffect& item : caster.items)
    if ((magic.type == MTFire && item.effect == EEAssistFireMagic) ||
        (magic.type == MTWind && item.effect == EEAssistWindMagic))
      gain += static_cast<float>(item.value) / 100.0f;
  for (const ItemEffect& item : target.items)
    if (item.effect == EEReduceMagicDamage) gain -= static_cast<float>(item.value) / 100.0f;
  // Willpower 200 on a 110 tile against 100 on a 100 tile, at level 10, gives (220 - 100) / 3 + 35
  // = 75. With class row 13, no items and valueC 80 the factor is 0.88, so about 66 damage.
  const float base = (casterPart - targetPart) / 3.0f + static_cast<float>(caster.level + 25);
  const float factor = DefenderClassFactor(target.teamNum) * gain * static_cast<float>(magic.valueC) / 100.0f;
  return std::max(base * factor, 1.0f);
}

int ReduceHPChange(float damage, int targetHP) {
  // Capping comes before the cast, so damage 66.7 takes 66 from a target with 80 HP and exactly 50
  // from one with 50.
  return -static_cast<int>(std::min(damage, static_cast<float>(targetHP)));
}

int HealChange(const StrategyUnit& caster, const StrategyUnit& target, const MagicData& magic) {
  // A valueC of exactly 50 still takes the tenth: willpower 120 heals 62 at 50, but 111 at 51.
  const float share = magic.valueC > 50 ? 0.5f : 0.1f;
  const int heal = static_cast<int>(share * static_cast<float>(caster.willpower) + static_cast<float>(magic.valueC));
  return std::min(target.maxHP - target.currentHP, heal);
}

int AddMPChange(const StrategyUnit& target, const MagicData& magic) {
  return std::min(target.maxMP - target.currentMP, magic.valueC);
}

// Equality is refused, so paying always leaves at least 1 HP: a valueC of 20 needs 41.
bool CanPayThinking(const StrategyUnit& caster, const MagicData& magic) { return 2 * magic.valueC < caster.currentHP; }

}  // namespace StrategyRules
