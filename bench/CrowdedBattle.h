// Grows a battle for the frame benchmarks: enemies of heroes not yet on the map, on free tiles, until
// the battle shows `units` units.
#pragma once
#include <algorithm>
#include <set>
#include <vector>

#include "battle/GameLayer.h"
#include "battle/Unit.h"
#include "tests/battle/support/BattleProgram.h"

inline void AddEnemiesUntil(GameLayer& map, size_t units) {
  std::set<int> onMap;
  for (Unit* unit : map.AllUnits()) onMap.insert(unit->info->hero.num);
  std::vector<UnitData> added;
  size_t missing = units - std::min(units, map.AllDisplayUnits().size());
  engine::Vec2 from{0, 0};
  for (const HeroData& hero : BattleProgram::Data().heroDic) {
    if (added.size() >= missing) break;
    if (onMap.count(hero.num) || !BattleProgram::Data().UnitInfoWithNum(hero.num)) continue;
    engine::Vec2 coord = map.EmptyCoordFoundFrom(from);
    from = {coord.x + 2, coord.y};
    UnitData unit;
    unit.unitNum = hero.num;
    unit.coordX = static_cast<int>(coord.x);
    unit.coordY = static_cast<int>(coord.y);
    unit.aiType = AiTypeData{};
    added.push_back(unit);
  }
  if (!added.empty()) map.LoadAIUnitsWithUnitsDic(added, OwnerEnemy);
}
