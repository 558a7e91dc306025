// The records of a common attack and the decisions that carry its chain on. Single precision unless
// a rule says otherwise; conversions to an integer truncate toward zero.
#include "battle/rules/AttackChain.h"

#include <algorithm>

#include "foundation/data/CodeTables.h"
#include "foundation/data/InfoComponent.h"

namespace AttackChain {

// Works out who a blow, strategy or item reaches and turns common attacks into UnitAction records,
// changing neither the units nor the roster records. The ids from UnitsAffectedByAttack give the
// caller the fighters for CommonAttackRecords; SecondStrikeRecords then reworks those first
// records, and the remaining tests decide whether the chain goes on to another target, a
// counterattack or a second counterattack. The random generator is shared by these steps, so the
// number and order of draws are part of the result. Fighters hold values from before the blow,
// because applying records happens elsewhere.
AttackFighter AttackFighterFrom(const InfoComponent& info, int x, int y, int terrainBonus) {
  return {AttackRules::CombatantFrom(info, x, y, terrainBonus), &info};
}

namespace {

int Sign(int value) { return std::clamp(value, -1, 1); }

// Adds the unit of owner's camp on each tile, in the tiles' order.
void AddCampUnits(std::vector<int>& ids, const BattleUnits& units, const std::vector<engine::Vec2>& tiles, int owner) {
  // Tiles without a unit of that camp are skipped, so the ids can be fewer than the tiles.
  for (engine::Vec2 tile : tiles)
    if (const UnitEntry* unit = CampUnitInTile(units, tile, owner)) ids.push_back(unit->id);
}

// A coordinate without a tile counts as not allowed, which lets line areas run past the map's
// edge.
bool MagicAllowedOn(const BattleGrid& grid, const MagicTerrain& terrain, engine::Vec2 coord) {
  const TileData* tile = GetTileData(grid, coord);
  return tile && terrain.Allows(tile->tileType);
}

std::vector<engine::Vec2> MagicAllowedTiles(const BattleGrid& grid, const MagicTerrain& terrain,
                                            const std::vector<engine::Vec2>& tiles) {
  std::vector<engine::Vec2> allowed;
  for (engine::Vec2 tile : tiles)
    if (MagicAllowedOn(grid, terrain, tile)) allowed.push_back(tile);
  return allowed;
}

// Blocked by the draw, or by the target's immunity to second strikes, or to ranged blows from afar.
bool IsSecondStrikeBlock(const Combatant& attacker, const Combatant& target, engine::Random& random) {
  // Drawn first even when an item settles the block anyway, so items do not shift the draws of
  // later targets.
  bool blocked = AttackRules::IsCommonAttackBlock(attacker, target, random);
  if (AttackRules::HasItemEffect(target, EEIgnoreCritAndTwoAttack)) blocked = true;
  if (AttackRules::HasItemEffect(target, EEIgnoreDstAttack) && AttackRules::IsDistanceAttack(attacker, target))
    blocked = true;
  return blocked;
}

}  // namespace

std::vector<engine::Vec2> TileCoordsInLineFrom(engine::Vec2 origin, engine::Vec2 dest, int sum) {
  // Only the signs count, not the slope: from (2,3) to (4,3) the next tile is (5,3), but from
  // (2,3) to (5,4) it is (6,5).
  const int stepX = Sign(static_cast<int>(dest.x) - static_cast<int>(origin.x));
  const int stepY = Sign(static_cast<int>(dest.y) - static_cast<int>(origin.y));
  std::vector<engine::Vec2> tiles;
  for (int i = 1; i <= sum; ++i)
    tiles.push_back({dest.x + static_cast<float>(i * stepX), dest.y + static_cast<float>(i * stepY)});
  return tiles;
}

const UnitEntry* CampUnitInTile(const BattleUnits& units, engine::Vec2 coord, int owner) {
  for (const UnitEntry* unit : FriendUnitsForOwner(units, owner))
    if (IsSameCoord(unit->coord, coord)) return unit;
  return nullptr;
}

std::vector<int> UnitsAffectedByAttack(BattleGrid& grid, const BattleUnits& units, const UnitEntry& attacker,
                                       int attackMarkType, const Combatant& attackerStats, const UnitEntry& target,
                                       MoveScratch& scratch) {
  TileData* attackerTile = GetTileData(grid, attacker.coord);
  // The empty list makes CommonAttackRecords return none without drawing.
  if (!attackerTile ||
      !RangeRules::IsInAttackRangeOfUnit(grid, units, attacker, attackMarkType, *attackerTile, target, scratch))
    return {};
  std::vector<int> ids{target.id};
  // Piercing is tested first, so a siege work carrying a piercing item hits the tile behind the
  // target and loses its area of four.
  if (attackerStats.classType == TCTiger || AttackRules::HasItemEffect(attackerStats, EEAttackPierce)) {
    AddCampUnits(ids, units, TileCoordsInLineFrom(attacker.coord, target.coord, 1), target.owner);
  } else if (attackerStats.classType == TCSiegeWorks && attackerStats.classLevel >= 2) {
    AddCampUnits(ids, units, GetTilesNextToTile(grid, target.coord), target.owner);
  }
  return ids;
}

std::vector<int> UnitsAffectedByMagic(const BattleGrid& grid, const BattleUnits& units, engine::Vec2 casterCoord,
                                      const UnitEntry* target, const MagicData& magic, const MagicTerrain& terrain) {
  if (!target) return {};
  std::vector<int> ids{target->id};
  std::vector<engine::Vec2> area;
  switch (magic.numRangeEffect) {
    case MarkEffectTypeFive: area = GetTilesNextToTile(grid, target->coord); break;
    case MarkEffectTypeAround: area = GetTilesAroundWithTile(grid, target->coord); break;
    case MarkEffectTypeLine: area = TileCoordsInLineFrom(casterCoord, target->coord, 5); break;
    default: break;  // the single and whole-map areas
  }
  // Only the surrounding tiles are filtered by terrain; the target was added above without that
  // check, so the caller must have settled whether it may be cast on.
  AddCampUnits(ids, units, MagicAllowedTiles(grid, terrain, area), target->owner);
  return ids;
}

std::vector<int> UnitsAffectedByItem(const UnitEntry& target) { return {target.id}; }

std::optional<AttackRecords> CommonAttackRecords(const AttackFighter& attacker,
                                                 const std::vector<AttackFighter>& targets, bool isRetort,
                                                 engine::Random& random) {
  // Must come before the draws and before targets.front(), which needs a first target.
  if (targets.empty()) return std::nullopt;
  const Combatant& a = attacker.combatant;
  // Decided once against the first target and shared by all targets of the blow. The draw also
  // happens for a counterattack, whose second strike is then cleared, so both kinds of attack use
  // up the same draws here.
  CritAndParry critAndParry = AttackRules::CheckCritAndParry(a, targets.front().combatant, random);
  if (isRetort)
    critAndParry.second = false;
  else if (AttackRules::HasItemEffect(a, EETwoAttack))
    critAndParry.second = true;

  AttackRecords records;
  for (const AttackFighter& target : targets) {
    const StrikeOutcome strike = AttackRules::StrikeOn(a, target.combatant, critAndParry.crit, isRetort, random);
    UnitAction record;
    record.hpDelta = strike.hpDelta;
    record.mpDelta = strike.mpDelta;
    record.damage = strike.damage;
    record.isBlock = strike.isBlock;
    record.stateChange = strike.states;
    // Armour experience belongs to each target's own record, while the attacker's gains are kept
    // in one record as a maximum: targets worth 8 and 12 give 12, not 20.
    if (target.info) record.armorExpDelta = target.info->ArmorExpFrom(attacker.info, false, strike.isBlock);
    if (attacker.info) {
      // Experience reads the HP the blow really takes: a blow the MP shield takes fells nobody.
      records.attacker.expDelta =
          std::max(records.attacker.expDelta, attacker.info->ExpAttackTo(target.info, false, strike.hpDelta));
      records.attacker.weaponExpDelta =
          std::max(records.attacker.weaponExpDelta, attacker.info->WeaponExpTo(target.info, false, strike.isBlock));
    }
    records.targets.push_back(std::move(record));
  }
  records.attacker.isCrit = critAndParry.crit;
  // isParry carries the second-strike flag to the caller, which has to ask for SecondStrikeRecords
  // itself.
  records.attacker.isParry = critAndParry.second;
  return records;
}

AttackRecords SecondStrikeRecords(const AttackFighter& attacker, const std::vector<AttackFighter>& targets,
                                  const AttackRecords& first, engine::Random& random) {
  // Starting from a copy keeps what this strike does not work out again, such as state changes,
  // raw damage and armour and weapon experience.
  AttackRecords records = first;
  if (targets.empty()) return records;
  const Combatant& a = attacker.combatant;
  const bool crit = AttackRules::CheckCritAndParry(a, targets.front().combatant, random).crit;
  records.attacker.isCrit = crit;
  for (size_t i = 0; i < targets.size() && i < records.targets.size(); ++i) {
    const Combatant& target = targets[i].combatant;
    UnitAction& record = records.targets[i];
    const int firstHpDelta = first.targets[i].hpDelta;
    // Clearing both deltas before the block test keeps the first strike's losses from being
    // applied twice when this one is blocked.
    record.isBlock = IsSecondStrikeBlock(a, target, random);
    record.hpDelta = 0;
    record.mpDelta = 0;
    if (record.isBlock) continue;
    // The base is the first strike's raw damage, not the HP it took. Raw 50 with a spread of 3
    // gives 43, and a critical makes that 64. The floor of 1 comes before the critical factor, so
    // a blow of 1 stays 1 after truncation.
    int blow = static_cast<int>(static_cast<float>(record.damage) * 0.8f) + random.Range(-2, 5);
    blow = std::max(blow, 1);
    if (crit) blow = static_cast<int>(static_cast<float>(blow) * 1.5f);
    const int loss = std::max(std::min(blow, target.currentHP), 0);
    // One MP is enough for the shield to take the whole blow: a loss of 12 against 5 MP costs 5 MP
    // and no HP. Skipping the rest is right for experience too, since nobody falls.
    if (AttackRules::HasItemEffect(target, EEReduceHPToMP) && target.currentMP >= 1) {
      record.mpDelta = -std::min(loss, target.currentMP);
      continue;
    }
    record.hpDelta = -loss;
    // The fighter still holds its HP from before both strikes, so the first loss is added here.
    // With 30 HP, a first loss of 20 and a second of 25, the target goes from 10 to below 0 and
    // experience is worked out for -45 in total. Requiring at least 1 HP left keeps a kill by the
    // first strike from being counted again.
    const long long afterFirst = static_cast<long long>(target.currentHP) + firstHpDelta;
    if (attacker.info && afterFirst >= 1 && afterFirst - loss <= 0)
      records.attacker.expDelta =
          std::max(records.attacker.expDelta, attacker.info->ExpAttackTo(targets[i].info, false, firstHpDelta - loss));
  }
  return records;
}

int MutiAttackTarget(const Combatant& attacker, int targetId, int targetHP, const std::vector<MarkedUnit>& marked) {
  // targetHP must already include the blow, or a fallen target would still look alive and end the
  // chain. Among the marked units the list's order decides, not the lowest HP.
  if (targetHP > 0 || !AttackRules::HasItemEffect(attacker, EEAttackMuti) || marked.size() <= 1) return -1;
  for (const MarkedUnit& unit : marked)
    if (unit.id != targetId && unit.currentHP > 0 && unit.isActive) return unit.id;
  return -1;
}

bool IsRetortAttackDue(const Combatant& attacker, const Combatant& target, bool attackerInTargetRange) {
  return target.currentHP > 0 && !target.inChaos && !AttackRules::HasItemEffect(attacker, EEAttackNORetort) &&
         attackerInTargetRange;
}

bool IsRetortAttackDue(BattleGrid& grid, const BattleUnits& units, const UnitEntry& attacker,
                       const Combatant& attackerStats, const UnitEntry& target, int targetMarkType,
                       const Combatant& targetStats, MoveScratch& scratch) {
  // Passing true leaves the range open, so the cheap conditions can rule out a counterattack
  // before the grid is searched. The roles then swap: the target's shape is tested against the
  // attacker's position.
  if (!IsRetortAttackDue(attackerStats, targetStats, true)) return false;
  TileData* targetTile = GetTileData(grid, target.coord);
  return targetTile &&
         RangeRules::IsInAttackRangeOfUnit(grid, units, target, targetMarkType, *targetTile, attacker, scratch);
}

bool IsRetortAgainAttackDue(const Combatant& attacker) {
  // Needs the attacker's HP after the counterattack, so its record has to be counted in first.
  return attacker.currentHP > 0 && AttackRules::HasItemEffect(attacker, EEAttackRetort);
}

UnitAction SundryRecord(const EffectAction& effect) {
  UnitAction record;
  record.hpDelta = effect.hpDelta;
  record.mpDelta = effect.mpDelta;
  record.expDelta = effect.expDelta;
  // The cure is a single state change beside the deltas; without it the list stays empty.
  if (effect.isCureState) record.stateChange.push_back(CharStateChangeRecover);
  return record;
}

}  // namespace AttackChain
