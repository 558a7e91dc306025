// The rules-only turn driver: the computer player's decision, direct placement, and each action
// worked out with the plain attack, strategy and turn-start rules and applied to the generals.
#include "tests/battle/support/RulesDriver.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <optional>

#include "battle/rules/ApplyUnitAction.h"
#include "battle/rules/AttackChain.h"
#include "battle/rules/AttackRules.h"
#include "battle/rules/ItemEffects.h"
#include "battle/rules/LevelUpRules.h"
#include "battle/rules/RangeRules.h"
#include "battle/rules/StrategyEffects.h"
#include "battle/rules/StrategyRules.h"
#include "battle/rules/TurnStartRules.h"
#include "battle/rules/WeatherRules.h"
#include "engine/Engine.h"
#include "foundation/data/CodeTables.h"
#include "foundation/data/DataCache.h"

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// The generator the RulesDriver constructor installs. The rules called from here draw through it,
// so draws() counts those draws and the order of the calls is part of what a seed reproduces:
// moving one that draws changes the battle after it.
engine::Random& Draws() { return engine::Engine::Get().random(); }

const DataCache& Hub() { return DataCache::GetInstance(); }

int MaxLevel() { return Hub().maxLevel; }

// Gives -1 when the unit has no general or the general no team, so callers can compare without
// checking for null.
int ClassTypeOf(const Unit& unit) { return unit.info && unit.info->team ? unit.info->team->type : -1; }

// Reads the unit's tile and terrain bonus at the moment of the call, so a combatant made before
// the unit changes tile or takes a blow is out of date afterwards.
Combatant CombatantOf(const GameLayer& map, const Unit& unit) {
  engine::Vec2 coord = unit.MyTileCoord();
  return AttackRules::CombatantFrom(*unit.info, static_cast<int>(coord.x), static_cast<int>(coord.y),
                                    unit.TerrainBonus());
}

AttackFighter FighterOf(const GameLayer& map, const Unit& unit) { return {CombatantOf(map, unit), unit.info.get()}; }

// The party holds plain pointers to the unit and its general, so it must not outlive them.
StrategyParty PartyOf(const GameLayer& map, Unit& unit) {
  return {&unit, unit.info.get(), unit.owner, StrategyRules::StrategyUnitFrom(*unit.info, unit.TerrainBonus())};
}

int WeatherOf(const GameLayer& map) { return map.weather ? map.weather->weather : WeatherTypeSun; }

// The displayed units as the rules see them, and the way back from an entry's id to its unit.
struct UnitsView {
  // Indexed by entry id. It must stay declared before units: members are initialised in
  // declaration order, and the initialiser of units fills this list through its address.
  UnitList byId;
  BattleUnits units;

  explicit UnitsView(const GameLayer& map) : units(map.RulesUnits(&byId)) {}

  // Compares by address through the three sides and gives null for a unit the view doesn't hold.
  // The entry belongs to the view and is valid only as long as the view is.
  const UnitEntry* EntryOf(const Unit& unit) const {
    for (const auto* list : {&units.playerUnits, &units.friendUnits, &units.enemyUnits})
      for (const UnitEntry& entry : *list)
        if (byId[static_cast<size_t>(entry.id)] == &unit) return &entry;
    return nullptr;
  }
  Unit* UnitOf(const UnitEntry* entry) const { return entry ? byId[static_cast<size_t>(entry->id)] : nullptr; }
  // Ids outside the list are dropped, so the result can be shorter than ids and must not be
  // matched to it by position. Callers that need pairs build their fighters or parties from the
  // result instead.
  std::vector<Unit*> UnitsOf(const std::vector<int>& ids) const {
    std::vector<Unit*> found;
    for (int id : ids)
      if (id >= 0 && id < static_cast<int>(byId.size())) found.push_back(byId[static_cast<size_t>(id)]);
    return found;
  }
};

// What the display step of a record does: its changes on the general, then the unit's bar.
void Apply(const UnitAction& record) {
  Unit* unit = record.unit;
  if (!unit || !unit->info) return;
  ApplyUnitAction(record, *unit->info, MaxLevel());
  unit->SetHp(false);
}

// Acts on the experience already on the armour, so it has to follow Apply: at 99 nothing happens,
// at 100 or more the armour rises unless it is at its top level.
void ArmorLevelUpNow(InfoComponent& info) {
  if (info.armor && info.armor->exp >= 100 && !info.armor->IsMaxLevel()) info.ArmorLevelUp();
}

void WeaponLevelUpNow(InfoComponent& info) {
  if (info.weapon && info.weapon->exp >= 100 && !info.weapon->IsMaxLevel()) info.WeaponLevelUp();
}

// A record of a unit an action reached, then its armour's level-up when the record brings one.
void ApplyToTarget(const UnitAction& record) {
  if (!record.unit || !record.unit->info) return;
  // Asked before Apply because the rule takes the general as he stands and the record's gain as a
  // separate argument; asked afterwards, it would meet a general already changed by the record.
  bool armorDue = LevelUpRules::IsArmorLevelUpDue(*record.unit->info, record.armorExpDelta);
  Apply(record);
  if (armorDue) ArmorLevelUpNow(*record.unit->info);
}

// The acting record, then for a player unit its weapon's and its own level-ups when due.
void ApplyToActing(const UnitAction& record) {
  Unit* unit = record.unit;
  if (!unit || !unit->info) return;
  // For the other sides weaponDue stays false and levels 0, so their acting unit gets the record
  // without any level-up. Both answers are taken before Apply, as for a target's armour.
  bool player = unit->owner == OwnerPlayer;
  bool weaponDue = player && LevelUpRules::IsWeaponLevelUpDue(*unit->info, record.weaponExpDelta);
  int levels = player ? LevelUpRules::UnitLevelUpsDue(*unit->info, record.expDelta, MaxLevel()) : 0;
  Apply(record);
  if (weaponDue) WeaponLevelUpNow(*unit->info);
  if (levels > 0) unit->info->PlayerLevelUpBy(levels);
}

// Whether a strategy may be cast at target now: the command's checks and the target tile's terrain.
bool MayCast(const GameLayer& map, const Unit& caster, const MagicData& magic, const Unit* target) {
  StrategyUnit stats = StrategyRules::StrategyUnitFrom(*caster.info, caster.TerrainBonus());
  if (StrategyEffects::MagicCommandRefusal(magic, stats, WeatherOf(map))) return false;
  if (magic.target == MTargetUnknown) return true;
  if (!target) return false;
  const TileData* on = map.GetTileData(target->MyTileCoord());
  if (!on) return false;
  return !StrategyEffects::MagicTargetTerrainRefusal(StrategyEffects::MagicTerrainOf(Hub(), magic.type), on->tileType);
}

bool TargetsUnit(int type) { return type == kAITypeAttackUnit || type == kAITypeFollowUnit; }

bool Listed(const UnitList& list, const Unit* unit) { return std::find(list.begin(), list.end(), unit) != list.end(); }

// Points at the map's live list, which changes when a unit is removed. Callers that act while
// going through a side copy it first. An unknown owner gives null.
const UnitList* SideOf(const GameLayer& map, int owner) {
  switch (owner) {
    case OwnerPlayer: return &map.playerUnits;
    case OwnerFriend: return &map.friendUnits;
    case OwnerEnemy: return &map.enemyUnits;
    default: return nullptr;
  }
}

}  // namespace

// ---- Deciders and the snapshot -----------------------------------------------------------------

RulesDecider FastDecider() {
  // The second function makes a new search object for the battle it is given; ActUnit asks for one
  // per decision and drops it with that decision.
  return {AIAnalysis::AIAnalyse, [](AIBattle& battle) -> std::unique_ptr<AIAnalysis::AIPathSearches> {
            return std::make_unique<AIAnalysis::FastPathSearches>(battle);
          }};
}

RulesSnapshot::RulesSnapshot(GameLayer& map) {
  const DataCache& hub = Hub();
  units = map.RulesUnits(&byId_);
  battle.grid = &map.grid;
  // The battle points at this object's own units, so a copied snapshot would go on reading the
  // first one's list; that is why the class forbids copying.
  battle.units = &units;
  battle.weather = WeatherOf(map);
  // Pushed in order from 0 to MTOther, so a magic's type is its index in the list.
  for (int type = 0; type <= MTOther; ++type) battle.magicTerrain.push_back(StrategyEffects::MagicTerrainOf(hub, type));
  battle.randomMagics = StrategyEffects::RandomMagicRows(hub);
  // Facts share their index with byId_: the facts of an entry are at its id.
  battle.facts.resize(byId_.size());
  for (size_t id = 0; id < byId_.size(); ++id) {
    const Unit& unit = *byId_[id];
    const InfoComponent& info = *unit.info;
    AIUnitFacts& facts = battle.facts[id];
    const engine::Vec2 coord = unit.MyTileCoord();
    const int bonus = unit.TerrainBonus();
    facts.currentHP = info.currentHP();
    facts.maxHP = info.maxHP;
    facts.currentMP = info.currentMP;
    facts.maxMP = info.maxMP;
    facts.charState = info.charState;
    facts.isOfficer = info.IsOfficer();
    facts.isGeneral = info.hero.general == 1;
    // A general without a team counts as type 0 and level 1 here, unlike ClassTypeOf, which
    // answers -1.
    facts.classType = info.team ? info.team->type : 0;
    facts.classLevel = info.team ? info.team->level : 1;
    facts.items = ItemEffectsOf(info);
    facts.attackMarkType = info.AttackRange();
    facts.move = info.AbilityCurMove();
    facts.willpower = info.AbilityCurWillpower();
    if (unit.moveCom) facts.mover = unit.moveCom->MoverOfUnit();
    facts.combatant = AttackRules::CombatantFrom(info, static_cast<int>(coord.x), static_cast<int>(coord.y), bonus);
    facts.strategyUnit = StrategyRules::StrategyUnitFrom(info, bonus);
    facts.hasEnded = unit.logicalState == LogicalStateEnd;
    if (unit.skills) facts.magics = unit.skills->magicList;
    if (const AIComponent* ai = unit.AI.get()) {
      facts.hasAI = true;
      facts.aiType = ai->aiType;
      facts.targetCoord = ai->targetCoord;
      // The target is looked up only while the map still displays it, and by comparing addresses,
      // so a pointer left from a removed unit is not followed. With no match targetId keeps its
      // default.
      if (map.UnitDisplayedHasUnit(ai->targetUnit))
        for (size_t other = 0; other < byId_.size(); ++other)
          if (byId_[other] == ai->targetUnit) facts.targetId = static_cast<int>(other);
    }
  }
}

const UnitEntry* RulesSnapshot::EntryOf(const Unit* unit) const {
  for (const auto* list : {&units.playerUnits, &units.friendUnits, &units.enemyUnits})
    for (const UnitEntry& entry : *list)
      if (byId_[static_cast<size_t>(entry.id)] == unit) return &entry;
  return nullptr;
}

// ---- The driver ----------------------------------------------------------------------------------

RulesDriver::RulesDriver(GameLayer& map, RulesDriverOptions options) : map_(map), options_(std::move(options)) {
  auto random = std::make_unique<CountingRandom>(options_.seed);
  // The plain pointer is taken before the move hands the generator to the engine. It is good only
  // while the engine keeps this generator, so a second driver replaces the one this driver counts
  // with.
  random_ = random.get();
  engine::Engine::Get().SetRandom(std::move(random));
}

void RulesDriver::GiveDecisionParts(int owner, int aiType) {
  const UnitList* side = SideOf(map_, owner);
  if (!side) return;
  for (Unit* unit : *side) {
    // A unit that already has a part keeps it with its type and target, so calling this twice
    // changes nothing.
    if (unit->AI) continue;
    unit->AI = std::make_unique<AIComponent>(*unit);
    unit->AI->SetData(aiType, TargetData{});
  }
}

void RulesDriver::BeginSide(int owner) {
  map_.playerTurn = owner;
  map_.unitATK = nullptr;
  // The weather moves on only at the player's turn start, so once a round, and its draws come
  // before those of the units' turn starts.
  if (owner == OwnerPlayer && map_.weather) {
    // Stands in when the data holds no weather table, so the rule gets an empty table rather than
    // none.
    static const WeatherTable noTable;
    const std::optional<WeatherTable>& table = Hub().weathers;
    WeatherChange change = WeatherRules::UpdateWeather(static_cast<WeatherType>(map_.weather->weather),
                                                       static_cast<WeatherConfigTag>(map_.weather->weatherTag),
                                                       table ? *table : noTable, Draws());
    if (change.changed) map_.weather->SetCurrentWeather(change.weather);
  }
  const UnitList* side = SideOf(map_, owner);
  if (!side) return;
  // A copy, so the loop does not depend on the map's own list staying unchanged while turns start.
  UnitList units = *side;
  for (Unit* unit : units) StartTurnOf(*unit);
}

void RulesDriver::StartTurnOf(Unit& unit) {
  // Set before the check for a general, so a unit without one is made ready as well.
  unit.logicalState = LogicalStateReady;
  if (!unit.info) return;
  InfoComponent& info = *unit.info;
  const engine::Vec2 coord = unit.MyTileCoord();
  const TileData* td = map_.GetTileData(coord);

  UnitsView view(map_);
  std::vector<int> dancerCures;
  if (ClassTypeOf(unit) == TCDancer) {
    UnitOccupancy occupancy;
    occupancy.Rebuild(map_.grid, view.units);
    // Gathers the units of all sides that have a bad state; which of them the dancer cures is left
    // to the rule, which gets the dancer's place, owner and id, or -1 when the view has no entry
    // for it.
    std::vector<int> withBadState;
    for (size_t id = 0; id < view.byId.size(); ++id)
      if (view.byId[id]->info->IsHasBadState()) withBadState.push_back(static_cast<int>(id));
    const UnitEntry* self = view.EntryOf(unit);
    dancerCures =
        TurnStartRules::DancerCureTargets(map_.grid, occupancy, coord, unit.owner, self ? self->id : -1, withBadState);
  }

  // Taken before any cure is applied, so the outcome rests on the state the unit ended the last
  // turn with. A unit off the grid passes -1 as its tile type.
  TurnStartUnit before = TurnStartRules::TurnStartUnitFrom(info, unit.owner, td ? td->tileType : -1);
  TurnStartOutcome outcome = TurnStartRules::StartTurnOutcome(before, dancerCures, MaxLevel(), Draws());

  for (Unit* cured : view.UnitsOf(outcome.dancerCuredIds)) {
    cured->info->charState = TurnStartRules::ClearBadStates(cured->info->charState);
    cured->info->BuffCheckProcPerTurn();
  }
  // Written after the cures, so outcome.state is what stands even if the unit is among its own
  // cured ids. The buff check follows each change of state.
  info.charState = outcome.state;
  info.BuffCheckProcPerTurn();

  // Poison goes on as a record of its own ahead of the gains, so the recovery is added to the HP
  // that poison has left.
  if (outcome.poisonDelta != 0) {
    UnitAction poison;
    poison.unit = &unit;
    poison.hpDelta = outcome.poisonDelta;
    Apply(poison);
  }
  // Leaving here skips the level-ups as well as the gains.
  if (!outcome.showGains) return;
  UnitAction gains;
  gains.unit = &unit;
  gains.hpDelta = outcome.gains.hp;
  gains.mpDelta = outcome.gains.mp;
  gains.expDelta = outcome.gains.exp;
  gains.weaponExpDelta = outcome.gains.weaponExp;
  gains.armorExpDelta = outcome.gains.armorExp;
  Apply(gains);
  // These follow Apply because the armour and weapon steps test the experience on the item itself
  // and need the gains already there.
  if (outcome.armorLevelUp) ArmorLevelUpNow(info);
  if (outcome.weaponLevelUp) WeaponLevelUpNow(info);
  if (outcome.unitLevelUps > 0) info.PlayerLevelUpBy(outcome.unitLevelUps);
}

std::vector<RulesUnitTiming> RulesDriver::PlaySide(int owner) {
  map_.playerTurn = owner;
  std::vector<RulesUnitTiming> timings;
  const UnitList* side = SideOf(map_, owner);
  if (!side) return timings;
  // The units at the start of the side's turn, in list order; one that fell or left meanwhile is
  // passed over.
  UnitList acting = *side;
  for (Unit* unit : acting) {
    // Tested before each unit, so the action that fells the last foe is finished in full and the
    // units after it get no timing.
    if (SideWithoutUnits()) break;
    // The search in the live list must come first: it only compares addresses, while activeSelf
    // reads the unit, which may be gone once it has fallen.
    if (!Listed(*side, unit) || !unit->gameObject()->activeSelf()) continue;
    timings.push_back(ActUnit(*unit));
  }
  map_.unitATK = nullptr;
  return timings;
}

void RulesDriver::EndSide(int owner) {
  if (const UnitList* side = SideOf(map_, owner))
    for (Unit* unit : *side) unit->logicalState = LogicalStateReady;
}

RulesUnitTiming RulesDriver::ActUnit(Unit& unit) {
  RulesUnitTiming timing;
  timing.unit = &unit;
  // EndUnit marks as ended only the unit held in unitATK, so this is set before anything can end
  // the unit and cleared after EndUnit on every way out.
  map_.unitATK = &unit;
  AIComponent* ai = unit.AI.get();
  // A unit without a decision part, or in chaos, does nothing.
  if (!ai || unit.info->charState.chaos > 0) {
    EndUnit(unit);
    map_.unitATK = nullptr;
    return timing;
  }
  // The target is found again by its id because the unit may have left the map since the last
  // turn. This has to precede the snapshot, which copies the target into the facts.
  if (TargetsUnit(ai->aiType)) ai->targetUnit = map_.UnitByID(ai->targetUnitID);
  // The snapshot copies aiType, so the change to Defend must be made before it is built. The kept
  // type is put back on both paths below, so the stop costs the unit its behaviour for one action
  // only.
  const int keptType = ai->aiType;
  // A stopped unit cannot move: it defends for this action.
  if (unit.info->charState.stop > 0) ai->aiType = kAITypeDefend;

  RulesDecision decision;
  decision.unit = &unit;
  decision.drawsBefore = draws();
  Clock::time_point started = Clock::now();
  RulesSnapshot snapshot(map_);
  decision.snapshot = &snapshot;
  decision.snapshotSeconds = SecondsSince(started);
  const UnitEntry* self = snapshot.EntryOf(&unit);
  if (!self) {
    ai->aiType = keptType;
    EndUnit(unit);
    map_.unitATK = nullptr;
    return timing;
  }
  started = Clock::now();
  decision.choice = options_.decider.analyse(snapshot.battle, *self, Draws());
  std::unique_ptr<AIAnalysis::AIPathSearches> searches = options_.decider.searches(snapshot.battle);
  decision.walk = AIAnalysis::ChooseWalk(snapshot.battle, *self, decision.choice, *searches);
  decision.decisionSeconds = SecondsSince(started);
  decision.decisionDraws = draws() - decision.drawsBefore;
  ai->aiType = keptType;
  decision.target = snapshot.UnitOf(decision.walk.unit);
  ai->nextChosedUnit = decision.target;
  ai->nextChosedAction = decision.walk.action;
  ai->nextChosedCoord = decision.walk.chosenTile;
  // Called after the type is restored and before the unit is placed. The clock is restarted below,
  // so time spent in the callback counts neither as decision nor as resolution.
  if (onDecision) onDecision(decision);

  timing.decided = true;
  timing.snapshotSeconds = decision.snapshotSeconds;
  timing.decisionSeconds = decision.decisionSeconds;
  started = Clock::now();
  // The walk's last tile, at once.
  if (decision.walk.path && !decision.walk.path->empty()) {
    engine::Vec2 centre = map_.PositionForTileCoord(decision.walk.path->back()->position);
    unit.transform().SetLocalPosition({centre.x, centre.y, 0});
  }
  Resolve(unit, decision.walk.action, decision.target);
  timing.resolutionSeconds = SecondsSince(started);
  map_.unitATK = nullptr;
  return timing;
}

// Every branch ends the acting unit, either here through EndUnit or through the BattleLast that
// closes CommonAttack and Strategy.
void RulesDriver::Resolve(Unit& acting, const AIAction& action, Unit* target) {
  switch (action.kind) {
    case AIAction::kNone: EndUnit(acting); return;
    case AIAction::kAttack:
      if (!target) {
        EndUnit(acting);
        return;
      }
      CommonAttack(acting, *target);
      return;
    case AIAction::kMagic:
      // Tested after the unit has been placed, so the terrain bonus of its new tile and the
      // present weather count. A missing magic row is treated as a refusal.
      if (!action.magic || !MayCast(map_, acting, *action.magic, target)) {
        // A refused strategy ends the computer unit silently.
        EndUnit(acting);
        return;
      }
      Strategy(acting, *action.magic, target);
      return;
  }
  EndUnit(acting);
}

// acting is the unit whose turn it is, and differs from attacker in a counterattack.
bool RulesDriver::Strike(Unit& attacker, Unit& target, bool isRetort, Unit& acting) {
  UnitsView view(map_);
  const UnitEntry* attackerEntry = view.EntryOf(attacker);
  const UnitEntry* targetEntry = view.EntryOf(target);
  if (!attackerEntry || !targetEntry) return false;
  std::vector<Unit*> reached = view.UnitsOf(
      AttackChain::UnitsAffectedByAttack(map_.grid, view.units, *attackerEntry, attacker.info->AttackRange(),
                                         CombatantOf(map_, attacker), *targetEntry, map_.moveScratch));
  std::vector<AttackFighter> fighters;
  // Fighters follow the order of reached, so record i belongs to reached[i] and can be given its
  // unit by index below.
  for (Unit* unit : reached) fighters.push_back(FighterOf(map_, *unit));
  std::optional<AttackRecords> records =
      AttackChain::CommonAttackRecords(FighterOf(map_, attacker), fighters, isRetort, Draws());
  if (!records) return false;
  records->attacker.unit = &attacker;
  for (size_t i = 0; i < reached.size() && i < records->targets.size(); ++i) records->targets[i].unit = reached[i];

  // The second strike is worked out with the first, from the values before either lands.
  std::vector<UnitAction> secondStrike;
  // Only the unit whose turn it is can strike twice; a defender's counterattack lands once even
  // when its record has isParry.
  if (records->attacker.isParry && &attacker == &acting) {
    AttackRecords second = AttackChain::SecondStrikeRecords(FighterOf(map_, attacker), fighters, *records, Draws());
    // Replaced, not added, since the attacker's record is applied once: with 8 experience from the
    // first strike and 12 from the second, it carries 12. The weapon experience stays that of the
    // first.
    records->attacker.isCrit = second.attacker.isCrit;
    records->attacker.expDelta = second.attacker.expDelta;
    for (size_t i = 0; i < records->targets.size() && i < second.targets.size(); ++i) {
      // Starts as a copy of the first record, so the unit and the fields not set below carry over.
      // With -30 and then -20 as hpDelta, the target gets two records, one for each blow.
      UnitAction again = records->targets[i];
      again.hpDelta = second.targets[i].hpDelta;
      again.mpDelta = second.targets[i].mpDelta;
      again.isBlock = second.targets[i].isBlock;
      secondStrike.push_back(std::move(again));
    }
  }
  // The flag is how BattleLast finds the units to end, so it is set for everyone reached, even
  // when the blow did nothing.
  for (const UnitAction& record : records->targets) record.unit->isAffected = true;
  const bool playerAttack = attacker.owner == OwnerPlayer;
  if (playerAttack) attacker.isAffected = true;
  for (const UnitAction& record : records->targets) ApplyToTarget(record);
  for (const UnitAction& record : secondStrike) ApplyToTarget(record);
  // An attacker of another side gets no record of its own and so gains nothing from striking.
  if (playerAttack) ApplyToActing(records->attacker);
  return true;
}

void RulesDriver::CommonAttack(Unit& acting, Unit& target) {
  // The units the attack range marks, as the multi-attack reads them.
  UnitList marked;
  {
    UnitsView view(map_);
    const UnitEntry* self = view.EntryOf(acting);
    TileData* origin = map_.GetTileData(acting.MyTileCoord());
    if (self && origin) {
      RangeTargets range = RangeRules::ComputePossibleAttackRangeWithType(
          map_.grid, view.units, *self, acting.info->AttackRange(), false, *origin, map_.moveScratch);
      for (const UnitEntry* entry : range.units)
        if (Unit* unit = view.UnitOf(entry)) marked.push_back(unit);
    }
  }
  // Worked out before the first blow and left on the map until BattleLast clears it. Felled units
  // are removed only there too, so the pointers stay good for the whole exchange.
  map_.markedUnits = marked;

  Strike(acting, target, false, acting);

  // The multi-attack: a felled target passes the blow to the next marked unit.
  Unit* defender = &target;
  std::vector<MarkedUnit> markedFacts;
  // Stays -1 when the chosen target is not among the marked units.
  int targetIndex = -1;
  for (size_t i = 0; i < marked.size(); ++i) {
    Unit* unit = marked[i];
    if (unit == &target) targetIndex = static_cast<int>(i);
    bool active = unit->gameObject()->activeSelf() && map_.UnitDisplayedHasUnit(unit);
    // Read after the first strike, so the HP is what that strike left. The position in marked
    // serves as the id, which lets the answer be used as an index: 2 means marked[2].
    markedFacts.push_back({static_cast<int>(i), unit->info->currentHP(), active});
  }
  int next =
      AttackChain::MutiAttackTarget(CombatantOf(map_, acting), targetIndex, target.info->currentHP(), markedFacts);
  // An answer outside the list means no further blow, and the first target remains the one that
  // may strike back.
  if (next >= 0 && next < static_cast<int>(marked.size())) {
    defender = marked[static_cast<size_t>(next)];
    Strike(acting, *defender, false, acting);
  }

  // The counterattack, and the second counterattack after it.
  UnitsView view(map_);
  const UnitEntry* actingEntry = view.EntryOf(acting);
  const UnitEntry* defenderEntry = view.EntryOf(*defender);
  bool retort =
      actingEntry && defenderEntry &&
      AttackChain::IsRetortAttackDue(map_.grid, view.units, *actingEntry, CombatantOf(map_, acting), *defenderEntry,
                                     defender->info->AttackRange(), CombatantOf(map_, *defender), map_.moveScratch);
  if (retort) {
    Strike(*defender, acting, true, acting);
    // The acting unit's combatant is made again here, after the counterattack has landed on it.
    if (AttackChain::IsRetortAgainAttackDue(CombatantOf(map_, acting))) Strike(acting, *defender, true, acting);
  }
  BattleLast(acting);
}

void RulesDriver::Strategy(Unit& acting, const MagicData& magic, Unit* target) {
  const MagicTerrain terrain = StrategyEffects::MagicTerrainOf(Hub(), magic.type);
  const std::vector<const MagicData*> randomMagics = StrategyEffects::RandomMagicRows(Hub());
  UnitsView view(map_);
  std::vector<Unit*> reached;
  UnitList marked;
  // WeatherTypeNone means the cast leaves the weather alone; only the branch without a target can
  // change it.
  int weather = WeatherTypeNone;
  if (magic.target == MTargetUnknown) {
    UntargetedCast cast = StrategyEffects::CastWithoutTarget(magic, acting.owner, view.units, map_.grid, terrain);
    reached = view.UnitsOf(cast.unitIds);
    weather = cast.weather;
  } else {
    const UnitEntry* self = view.EntryOf(acting);
    const UnitEntry* chosen = target ? view.EntryOf(*target) : nullptr;
    TileData* origin = map_.GetTileData(acting.MyTileCoord());
    if (!self || !chosen || !origin) {
      EndUnit(acting);
      return;
    }
    // The casting range's marked units, from which the Dragon draws its extra hits.
    RangeTargets range = RangeRules::ComputePossibleAttackRangeWithType(
        map_.grid, view.units, *self, magic.numRangeAttack, magic.target == MTargetFriend, *origin, map_.moveScratch);
    for (const UnitEntry* entry : range.units)
      if (Unit* unit = view.UnitOf(entry)) marked.push_back(unit);
    map_.markedUnits = marked;
    reached = view.UnitsOf(
        AttackChain::UnitsAffectedByMagic(map_.grid, view.units, acting.MyTileCoord(), chosen, magic, terrain));
  }

  // Parties are made in the order of reached, so the records can be matched to their units by
  // index.
  std::vector<StrategyParty> parties;
  for (Unit* unit : reached) parties.push_back(PartyOf(map_, *unit));
  StrategyParty caster = PartyOf(map_, acting);
  StrategyRecords records = StrategyEffects::MagicAttackRecords(magic, caster, parties, randomMagics, Draws());
  records.caster.unit = &acting;
  records.caster.magic = &magic;
  for (size_t i = 0; i < reached.size() && i < records.targets.size(); ++i) records.targets[i].unit = reached[i];

  // These targets are neither flagged nor given to ApplyToTarget, so BattleLast passes them over
  // unless something else has flagged them.
  const bool turtle = magic.numEffect == METurtle;
  if (turtle) {
    // The Turtle's states take hold at once; its targets get no record applied.
    for (const UnitAction& record : records.targets)
      for (CharStateChange change : record.stateChange) record.unit->info->ChangeCharStateWith(change);
  } else {
    for (const UnitAction& record : records.targets) record.unit->isAffected = true;
  }
  std::vector<DragonHit> dragonHits;
  // Drawn after the main records but before any is applied, so the extra hits start from the same
  // unharmed values. markedIndex counts in marked, and a unit hit both ways gets both records.
  if (magic.numEffect == MEDragon && !marked.empty()) {
    std::vector<StrategyParty> markedParties;
    for (Unit* unit : marked) markedParties.push_back(PartyOf(map_, *unit));
    dragonHits = StrategyEffects::DragonExtraHits(magic, caster, markedParties, randomMagics, Draws());
    for (DragonHit& hit : dragonHits) {
      hit.record.unit = marked[static_cast<size_t>(hit.markedIndex)];
      hit.record.unit->isAffected = true;
    }
  }
  acting.isAffected = true;
  if (!turtle)
    for (const UnitAction& record : records.targets) ApplyToTarget(record);
  for (const DragonHit& hit : dragonHits) ApplyToTarget(hit.record);
  // Called for every side, unlike in Strike; ApplyToActing itself keeps the level-ups to the
  // player.
  ApplyToActing(records.caster);
  if (weather != WeatherTypeNone && map_.weather) map_.weather->SetCurrentWeather(weather);
  BattleLast(acting);
}

void RulesDriver::BattleLast(Unit& acting) {
  // The units are gathered before any is ended, because EndUnit can take one off the map. The
  // acting unit goes first and is left out of the search, so it is not ended twice and a fall is
  // counted once in exitNum.
  UnitList units{&acting};
  for (Unit* unit : map_.AllDisplayUnits())
    if (unit->isAffected && unit != &acting) units.push_back(unit);
  for (Unit* unit : units)
    if (unit->gameObject()->activeSelf()) EndUnit(*unit);
  map_.markedUnits.clear();
}

// A unit at 0 HP or less leaves the map, the acting unit is marked as ended, and any other
// survivor only loses its flag and keeps its state.
void RulesDriver::EndUnit(Unit& unit) {
  if (unit.info->currentHP() <= 0) {
    if (unit.owner == OwnerPlayer) ++unit.info->exitNum;
    map_.RemoveUnit(&unit);
  } else if (map_.unitATK.Get() == &unit) {
    unit.logicalState = LogicalStateEnd;
  }
  unit.isAffected = false;
}

// Friend units do not count: a player side with only friends left has no unit.
bool RulesDriver::SideWithoutUnits() const { return map_.playerUnits.empty() || map_.enemyUnits.empty(); }

RulesOutcome RulesDriver::Outcome() const {
  RulesOutcome outcome;
  // The enemy is tested first, so if both sides are empty the player wins.
  if (map_.enemyUnits.empty())
    outcome.winner = OwnerPlayer;
  else if (map_.playerUnits.empty())
    outcome.winner = OwnerEnemy;
  outcome.turns = map_.turns;
  for (Unit* unit : map_.AllDisplayUnits())
    outcome.survivors.push_back({unit->info->hero.num, unit->owner, unit->info->currentHP(), unit->info->currentMP});
  return outcome;
}

RulesOutcome RulesDriver::PlayBattle() {
  // The option can only shorten the battle: maxTurns 20 with turnLimit 5 gives 5, turnLimit 30
  // still gives 20, and with both at 0 there is in effect no limit.
  int limit = map_.maxTurns > 0 ? map_.maxTurns : INT_MAX;
  if (options_.turnLimit > 0) limit = std::min(limit, options_.turnLimit);
  if (map_.turns < 1) map_.turns = 1;
  int side = map_.playerTurn;
  bool turnLimit = false;
  while (!SideWithoutUnits()) {
    BeginSide(side);
    PlaySide(side);
    if (SideWithoutUnits()) break;
    EndSide(side);
    // Player, then friend, then enemy, then player again; an empty friend side is skipped.
    int next = side == OwnerPlayer   ? (map_.friendUnits.empty() ? OwnerEnemy : OwnerFriend)
               : side == OwnerFriend ? OwnerEnemy
                                     : OwnerPlayer;
    if (next == OwnerPlayer) {
      // The counter rises only when play returns to the player. With limit 5, the enemy's turn in
      // round 5 is the last and turns stays 5; both sides still have units, so winner stays -1.
      if (map_.turns >= limit) {
        turnLimit = true;
        break;
      }
      ++map_.turns;
    }
    side = next;
  }
  RulesOutcome outcome = Outcome();
  outcome.turnLimit = turnLimit;
  return outcome;
}

std::vector<RulesUnitTiming> PlaySideTurn(GameLayer& map, int owner, RulesDecider decider, std::uint64_t seed,
                                          std::function<void(const RulesDecision&)> onDecision) {
  RulesDriverOptions options;
  options.seed = seed;
  options.decider = std::move(decider);
  RulesDriver driver(map, std::move(options));
  driver.onDecision = std::move(onDecision);
  // Only the player's units get parts here; a unit of another side without one ends its turn
  // undecided.
  driver.GiveDecisionParts(OwnerPlayer);
  driver.BeginSide(owner);
  return driver.PlaySide(owner);
}
