// The records of a common attack and the decisions that carry its chain on.
#include "battle/rules/AttackChain.h"

namespace AttackChain {

AttackFighter AttackFighterFrom(const InfoComponent& info, int x, int y, int terrainBonus) {
  return {AttackRules::CombatantFrom(info, x, y, terrainBonus), &info};
}

std::vector<engine::Vec2> TileCoordsInLineFrom(engine::Vec2, engine::Vec2, int) { return {}; }

const UnitEntry* CampUnitInTile(const BattleUnits&, engine::Vec2, int) { return nullptr; }

std::vector<int> UnitsAffectedByAttack(BattleGrid&, const BattleUnits&, const UnitEntry&, int, const Combatant&,
                                       const UnitEntry&, MoveScratch&) {
  return {};
}

std::vector<int> UnitsAffectedByMagic(const BattleGrid&, const BattleUnits&, engine::Vec2, const UnitEntry*,
                                      const MagicData&, const MagicTerrain&) {
  return {};
}

std::vector<int> UnitsAffectedByItem(const UnitEntry& target) { return {target.id}; }

std::optional<AttackRecords> CommonAttackRecords(const AttackFighter&, const std::vector<AttackFighter>&, bool,
                                                 engine::Random&) {
  return std::nullopt;
}

AttackRecords SecondStrikeRecords(const AttackFighter&, const std::vector<AttackFighter>&, const AttackRecords& first,
                                  engine::Random&) {
  return first;
}

int MutiAttackTarget(const Combatant&, int, int, const std::vector<MarkedUnit>&) { return -1; }

bool IsRetortAttackDue(const Combatant&, const Combatant&, bool) { return false; }

bool IsRetortAttackDue(BattleGrid&, const BattleUnits&, const UnitEntry&, const Combatant&, const UnitEntry&, int,
                       const Combatant&, MoveScratch&) {
  return false;
}

bool IsRetortAgainAttackDue(const Combatant&) { return false; }

UnitAction SundryRecord(const EffectAction&) { return {}; }

}  // namespace AttackChain
