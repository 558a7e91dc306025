// The turn-start rules: cures, poison, healing terrain and per-turn gains of one unit.
#include "battle/rules/TurnStartRules.h"

#include <algorithm>

#include "battle/rules/LevelUpRules.h"
#include "foundation/data/CodeTables.h"
#include "foundation/data/InfoComponent.h"

namespace TurnStartRules {

namespace {

// Works out what one unit's turn start changes, without touching the unit itself.
// TurnStartUnitFrom takes a snapshot of the roster record, and StartTurnOutcome runs the rules
// over it in a fixed order: dancer cure, item cure, luck draws, poison, gains, then level-ups. The
// states pass from one cure to the next, while HP and experience are read from the snapshot
// throughout. DancerCureTargets is separate: its result is handed to StartTurnOutcome as a list of
// ids.
TurnStartGear GearFrom(const EquipmentUnitPtr& item) {
  TurnStartGear gear;
  if (!item) return gear;
  gear.present = true;
  gear.exp = item->exp;
  gear.maxExp = item->maxExp;
  gear.isMaxLevel = item->IsMaxLevel();
  return gear;
}

bool HasItemWithEffect(const TurnStartUnit& unit, int effect) { return HasItemEffect(unit.items, effect); }

int SumOfItemValues(const TurnStartUnit& unit, int effect) { return ItemEffectValue(unit.items, effect); }

// A state wears off when the draw falls below the chance.
bool WearsOff(int& counter, float chance, engine::Random& random) {
  // An inactive state returns before drawing, so the number of draws used depends on which states
  // are still active.
  if (counter <= 0) return false;
  int r = random.Range(0, 100);
  // With a chance of 40 the draws 0 to 39 succeed; a chance of 0 or less never does.
  if (!(chance > static_cast<float>(r))) return false;
  counter = 0;
  return true;
}

}  // namespace

TurnStartUnit TurnStartUnitFrom(const InfoComponent& info, int owner, int tileType) {
  TurnStartUnit unit;
  unit.state = info.charState;
  unit.luck = info.hero.luck;
  unit.currentHP = info.currentHP();
  unit.maxHP = info.maxHP;
  unit.currentMP = info.currentMP;
  unit.maxMP = info.maxMP;
  unit.currentExp = info.currentExp;
  unit.maxExp = info.maxExp;
  unit.level = info.level;
  // A record without a class row gets type 0.
  unit.classType = info.team ? info.team->type : 0;
  unit.owner = owner;
  unit.tileType = tileType;
  unit.items = ItemEffectsOf(info);
  unit.weapon = GearFrom(info.weapon);
  unit.armor = GearFrom(info.armor);
  return unit;
}

CharState ClearBadStates(CharState state) {
  state.stop = 0;
  state.chaos = 0;
  state.poison = 0;
  state.silent = 0;
  return state;
}

LuckCure CureStatesByLuck(CharState state, int luck, engine::Random& random) {
  LuckCure cure;
  // The floor of 50 keeps chaos curable at low luck: luck 30 still gives 25 - 15 = 10, and luck 90
  // gives 30.
  float chaosChance = static_cast<float>(std::max(luck, 50)) / 2.0f - 15.0f;
  float otherChance = static_cast<float>(luck) * 0.5f;
  bool cured = WearsOff(state.chaos, chaosChance, random);
  // WearsOff stands left of the || so that it always runs; the other way round, an earlier cure
  // would skip the remaining draws and leave those states in place.
  cured = WearsOff(state.silent, otherChance, random) || cured;
  cured = WearsOff(state.poison, otherChance, random) || cured;
  cured = WearsOff(state.stop, otherChance, random) || cured;
  cure.state = state;
  cure.isRecoverState = cured;
  return cure;
}

int PoisonDamage(int poison, int currentHP, int maxHP) {
  if (poison <= 0) return 0;
  // With a maximum of 200 the loss is 20, but a unit at 15 HP loses 14 and one at 1 HP loses
  // nothing.
  float loss = std::min(0.1f * static_cast<float>(maxHP), static_cast<float>(currentHP - 1));
  return -static_cast<int>(loss);
}

int TerrainRecovery(int tileType, int maxHP) {
  float hp = static_cast<float>(maxHP);
  switch (tileType) {
    case TileTypeCity:
    case TileTypeAbatis: return static_cast<int>(0.25f * hp);
    case TileTypeGate:
    case TileTypeBarrack: return static_cast<int>(0.2f * hp);
    case TileTypeVillage: return static_cast<int>(0.15f * hp);
    default: return 0;
  }
}

TurnStartGains PerTurnGains(const TurnStartUnit& unit) {
  TurnStartGains gains;
  int missingHP = unit.maxHP - unit.currentHP;
  int itemHP = 0;
  // Only the presence of the item matters here: it gives a fifth of the maximum HP whatever its
  // value, unlike the other gains, which sum the values.
  if (HasItemWithEffect(unit, EEPerTurnHP))
    itemHP = static_cast<int>(std::min(0.2f * static_cast<float>(unit.maxHP), static_cast<float>(missingHP)));
  if (HasItemWithEffect(unit, EEPerTurnMP))
    gains.mp = std::min(SumOfItemValues(unit, EEPerTurnMP), unit.maxMP - unit.currentMP);
  if (unit.owner == OwnerPlayer) {
    if (HasItemWithEffect(unit, EEPerTurnExp))
      gains.exp = std::min(SumOfItemValues(unit, EEPerTurnExp), unit.maxExp - unit.currentExp);
    // An empty slot keeps the defaults exp 0 and maxExp 100, so without the presence test it would
    // be credited with experience.
    if (unit.weapon.present && HasItemWithEffect(unit, EEPerTurnWeaponExp))
      gains.weaponExp = std::min(SumOfItemValues(unit, EEPerTurnWeaponExp), unit.weapon.maxExp - unit.weapon.exp);
    if (unit.armor.present && HasItemWithEffect(unit, EEPerTurnArmorExp))
      gains.armorExp = std::min(SumOfItemValues(unit, EEPerTurnArmorExp), unit.armor.maxExp - unit.armor.exp);
  }
  // The sum needs its own cap. At 150 of 200 HP the item gives 40 and a city 50, but only 50 are
  // missing.
  gains.hp = std::min(missingHP, itemHP + TerrainRecovery(unit.tileType, unit.maxHP));
  return gains;
}

std::vector<int> DancerCureTargets(const BattleGrid& grid, const UnitOccupancy& occupancy, engine::Vec2 coord,
                                   int owner, int dancerId, const std::vector<int>& badStateIds) {
  std::vector<int> cured;
  for (engine::Vec2 around : GetTilesAroundWithTile(grid, coord)) {
    const TileData* tile = GetTileData(grid, around);
    if (!tile) continue;
    const UnitEntry* unit = occupancy.CampOf(grid.IndexOf(*tile), owner);
    if (!unit || unit->id == dancerId) continue;
    if (std::find(badStateIds.begin(), badStateIds.end(), unit->id) != badStateIds.end()) cured.push_back(unit->id);
  }
  return cured;
}

TurnStartOutcome StartTurnOutcome(const TurnStartUnit& unit, const std::vector<int>& dancerCuredIds, int maxLevel,
                                  engine::Random& random) {
  TurnStartOutcome outcome;
  CharState state = unit.state;
  bool isRecoverState = false;
  // A dancer's own bad states go before the luck step, so they use up no draws.
  if (unit.classType == TCDancer) {
    outcome.dancerCuredIds = dancerCuredIds;
    if (state.IsHasBadState()) {
      state = ClearBadStates(state);
      isRecoverState = true;
    }
  }
  // Tested on the state as it now stands, so the item does nothing once the dancer cure has
  // worked.
  if (state.IsHasBadState() && HasItemWithEffect(unit, EEPerTurnState)) {
    state = ClearBadStates(state);
    isRecoverState = true;
  }
  LuckCure luckCure = CureStatesByLuck(state, unit.luck, random);
  outcome.state = luckCure.state;
  outcome.isRecoverState = isRecoverState || luckCure.isRecoverState;
  // Poison is judged after the cures: a unit cured this turn takes no damage.
  outcome.poisonDelta = PoisonDamage(outcome.state.poison, unit.currentHP, unit.maxHP);

  // Poison loss is not counted as missing HP, so a poisoned unit at full HP gets no healing from
  // terrain or items this turn.
  outcome.gains = PerTurnGains(unit);
  // States and poison are already filled in here; only the level-up checks are skipped, since
  // nothing was gained.
  if (outcome.gains.IsNone()) return outcome;
  outcome.showGains = true;
  outcome.armorLevelUp =
      LevelUpRules::IsGearLevelUpDue(unit.armor.present, unit.armor.exp, outcome.gains.armorExp, unit.armor.isMaxLevel);
  outcome.weaponLevelUp = LevelUpRules::IsGearLevelUpDue(unit.weapon.present, unit.weapon.exp, outcome.gains.weaponExp,
                                                         unit.weapon.isMaxLevel);
  outcome.unitLevelUps =
      LevelUpRules::UnitLevelUpsDue(unit.currentExp, outcome.gains.exp, unit.maxExp, unit.level, maxLevel);
  return outcome;
}

}  // namespace TurnStartRules
