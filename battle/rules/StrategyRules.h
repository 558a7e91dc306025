// The numbers of a strategy: whether weather and terrain allow it, its hit chance and miss roll,
// and the damage, heal and MP amounts it puts on a target. Plain functions over a general's stats.
#pragma once
#include <vector>

#include "battle/rules/AttackRules.h"
#include "engine/Random.h"
#include "foundation/data/TableRecords.h"

// A general as the strategy rules see it: stats in force, class row, HP and MP, tile bonus and items.
struct StrategyUnit {
  int willpower = 0;
  int morale = 0;
  int level = 1;
  int teamNum = 0;  // row number of the class table, not its type
  int currentHP = 0;
  int maxHP = 0;
  int currentMP = 0;
  int maxMP = 0;
  int terrainBonus = 100;  // percentage of the own tile for the own class type
  std::vector<ItemEffect> items;
};

namespace StrategyRules {

// A general's record in force on a tile with the given terrain bonus.
StrategyUnit StrategyUnitFrom(const InfoComponent& info, int terrainBonus);

// Sun and Cloud; every other weather counts as bad.
bool IsGoodWeather(int weather);
// False for fire in bad weather, an element the tile's terrain refuses, the Zhuque out of Sun, the
// Turtle out of Cloud and the Dragon in good weather.
bool IsAffectedWithMagic(const MagicData& magic, int weather, bool terrainAllowsElement = true);

// The sum of the values of the unit's items with this effect.
int ItemEffectValue(const StrategyUnit& unit, int effect);

// Hit probability 0..1 (may leave that range with items), single precision.
float MagicHitPercent(const MagicData& magic, const StrategyUnit& caster, const StrategyUnit& target);
// Friendly strategies and the four special effects (Dragon, Turtle, Tiger, Zhuque) cannot miss.
bool CanMiss(const MagicData& magic);
// One real draw in [0, 1] when the strategy can miss, none otherwise; a miss when the hit
// probability is below the draw.
bool IsMagicBlock(const MagicData& magic, const StrategyUnit& caster, const StrategyUnit& target,
                  engine::Random& random);

// 1.1, 1.3 or 1.0 by the defender's class row.
float DefenderClassFactor(int teamNum);
// Damage before truncation, at least 1.
float ComputerDamage(const StrategyUnit& caster, const StrategyUnit& target, const MagicData& magic);

// HP taken by a damage strategy: the damage truncated, at most the target's HP (a negative delta).
int ReduceHPChange(float damage, int targetHP);
// HP given by a heal: half the caster's willpower plus the power when the power is over 50, else a
// tenth, at most the target's missing HP.
int HealChange(const StrategyUnit& caster, const StrategyUnit& target, const MagicData& magic);
// MP given: the power, at most the target's missing MP.
int AddMPChange(const StrategyUnit& target, const MagicData& magic);
// Thinking costs the caster twice its power in HP, so it works only while the caster has more HP.
bool CanPayThinking(const StrategyUnit& caster, const MagicData& magic);

}  // namespace StrategyRules
