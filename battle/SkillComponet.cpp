// Known strategies of a battle unit and the strategy numbers between two units: the unit's share
// gathers the stats in force on each unit's tile and the map's weather, the rules do the rest.
#include "battle/SkillComponet.h"

#include <algorithm>

#include "battle/GameLayer.h"
#include "battle/Unit.h"
#include "battle/rules/StrategyEffects.h"
#include "battle/rules/StrategyRules.h"
#include "engine/Engine.h"
#include "foundation/data/DataCache.h"

namespace {

// Reads the info and the terrain bonus at the time of the call, so the numbers follow a unit that
// has moved. The unit must have its info.
StrategyUnit StrategyUnitOf(const Unit& unit) {
  return StrategyRules::StrategyUnitFrom(*unit.info, unit.TerrainBonus());
}

// Without a map or its weather part the strategies are judged as in sunshine.
int CurrentWeather() {
  const GameLayer* map = Unit::gameLayer();
  return map && map->weather ? map->weather->CurrentWeather() : WeatherTypeSun;
}

}  // namespace

void SkillComponet::SetData(const HeroInfoData& heroData, int lv) {
  // Only the address is kept, so the hero record must outlive this component.
  hero = &heroData;
  magicList.clear();
  LearnNewMagicWithLv(heroData.numTeam, lv);
}

std::vector<const MagicData*> SkillComponet::LearnNewMagicWithLv(int teamNum, int lv) {
  const DataCache& data = DataCache::GetInstance();
  const TeamData* team = data.TeamWithNum(teamNum);
  // An unknown class teaches nothing and leaves the known strategies untouched.
  if (!team) return {};
  std::vector<const MagicData*> learnt = StrategyEffects::MagicsLearntAt(*team, lv, magicList, data);
  // Nothing is removed here, so strategies learnt from one class stay when another class's number
  // is passed later.
  magicList.insert(magicList.end(), learnt.begin(), learnt.end());
  // Knowing 3 and 9 and learning 5 gives 3, 5, 9. The returned list is separate and keeps its own
  // order.
  std::stable_sort(magicList.begin(), magicList.end(),
                   [](const MagicData* a, const MagicData* b) { return a->num < b->num; });
  return learnt;
}

std::vector<const MagicData*> SkillComponet::MagicsEnableByAI() const {
  // A unit without info counts as having no MP.
  const int currentMP = unit.info ? unit.info->currentMP : 0;
  return StrategyEffects::MagicsEnableByAI(magicList, currentMP, CurrentWeather());
}

float SkillComponet::MagicHitPercentWithMagic(const MagicData& magic, const Unit& unitATK, const Unit& unitDEF) {
  return StrategyRules::MagicHitPercent(magic, StrategyUnitOf(unitATK), StrategyUnitOf(unitDEF));
}

bool SkillComponet::IsMagicBlockWithMagic(const MagicData& magic, const Unit& unitATK, const Unit& unitDEF) {
  // Each call draws on the shared generator, so asking twice may give two answers; roll once and
  // keep the result.
  return StrategyRules::IsMagicBlock(magic, StrategyUnitOf(unitATK), StrategyUnitOf(unitDEF),
                                     engine::Engine::Get().random());
}

float SkillComponet::ComputerDamageWithUnitA(const Unit& unitATK, const Unit& unitDEF, const MagicData& magic) {
  return StrategyRules::ComputerDamage(StrategyUnitOf(unitATK), StrategyUnitOf(unitDEF), magic);
}

std::array<int, 6> SkillComponet::EffectFromUnit(const Unit& caster, const MagicData& magic) const {
  // The caster goes in first and this component's own unit second, as the target. Swapping them
  // would swap whose HP and MP the result describes.
  const StrategyEffect effect = StrategyEffects::EffectFromUnit(
      magic, StrategyUnitOf(caster), StrategyUnitOf(unit), StrategyEffects::RandomMagicRows(DataCache::GetInstance()),
      engine::Engine::Get().random());
  // Callers read this by position, so the order is part of the contract.
  return {effect.targetHP, effect.targetMP, effect.casterHP, effect.casterMP, effect.state, effect.drawnMagic};
}
