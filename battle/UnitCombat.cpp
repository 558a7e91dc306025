// The unit's share of an action: the sub-commands, the target choice, the common attack with its
// follow-ups, strategies, items and the turn start. The numbers come from battle/rules; this file
// gathers their inputs from the map and queues their records.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "battle/ActionQueue.h"
#include "battle/GameLayer.h"
#include "battle/Unit.h"
#include "battle/rules/AttackChain.h"
#include "battle/rules/AttackRules.h"
#include "battle/rules/StrategyEffects.h"
#include "battle/rules/StrategyRules.h"
#include "battle/rules/TurnStartRules.h"
#include "battle/rules/UnitAction.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/data/CodeTables.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/SundryUnit.h"
#include "foundation/kit/AudioEngine.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/UITools.h"

namespace {

// Text ids for SundryRefusal. kPromotionLevelText is the one shown with an argument, the level the
// promotion asks for.
constexpr int kMaxLevelText = 190;
constexpr int kPromotionLevelText = 191;
constexpr int kNotPlayersText = 192;
constexpr int kNoItemLeftText = 193;
constexpr int kNoPromotionText = 228;

using RecordPtr = std::shared_ptr<UnitAction>;

// One engine-wide generator feeds all the random rules here, so an added or reordered draw changes
// the results of the draws that follow.
engine::Random& Draws() { return engine::Engine::Get().random(); }

// -1 stands for a unit without a record or class, so a comparison with a class type fails instead
// of reading through null.
int ClassTypeOf(const Unit& unit) { return unit.info && unit.info->team ? unit.info->team->type : -1; }

// A copy of the unit's numbers for the rules, which see no Unit. The chain below makes it anew at
// each link rather than keeping it, because blows played in between change HP. The unit must have
// a record.
Combatant CombatantOf(const Unit& unit) {
  engine::Vec2 coord = unit.MyTileCoord();
  return AttackRules::CombatantFrom(*unit.info, static_cast<int>(coord.x), static_cast<int>(coord.y),
                                    unit.TerrainBonus());
}

AttackFighter FighterOf(const Unit& unit) { return {CombatantOf(unit), unit.info.get()}; }

// The record pointer is borrowed from the unit, so the party is meant for the call it is built for
// and not for keeping.
StrategyParty PartyOf(Unit& unit) {
  return {&unit, unit.info.get(), unit.owner, StrategyRules::StrategyUnitFrom(*unit.info, unit.TerrainBonus())};
}

int WeatherNow() {
  GameLayer* map = Unit::gameLayer();
  return map && map->weather ? map->weather->weather : WeatherTypeSun;
}

// The displayed units as the rules see them, and the way back from an entry's id to its unit.
struct UnitsView {
  // An entry's id is its index in this list. It must stay declared before units: members are built
  // in that order, and the constructor fills this list through a pointer while it builds units.
  UnitList byId;
  BattleUnits units;

  explicit UnitsView(const GameLayer& map) : units(map.RulesUnits(&byId)) {}

  // The unit's entry; none for a unit that is not displayed.
  const UnitEntry* EntryOf(const Unit& unit) const {
    // The result points into this view's own lists, so it must not be used after the view is gone.
    for (const auto* list : {&units.playerUnits, &units.friendUnits, &units.enemyUnits})
      for (const UnitEntry& entry : *list)
        if (byId[static_cast<size_t>(entry.id)] == &unit) return &entry;
    return nullptr;
  }
  std::vector<Unit*> UnitsOf(const std::vector<int>& ids) const {
    std::vector<Unit*> found;
    // Ids outside the list are dropped, -1 among them, so the result can be shorter than ids and
    // its positions need not match.
    for (int id : ids)
      if (id >= 0 && id < static_cast<int>(byId.size())) found.push_back(byId[static_cast<size_t>(id)]);
    return found;
  }
};

// Both units must be displayed, or nothing is reached. The first entry is kept whatever its HP,
// and the filter works on those after it: with HP 0, 0 and 12 the first and third remain.
std::vector<Unit*> UnitsReachedByAttack(const Unit& atkUnit, const Unit& defUnit) {
  GameLayer* map = Unit::gameLayer();
  if (!map) return {};
  UnitsView view(*map);
  const UnitEntry* attacker = view.EntryOf(atkUnit);
  const UnitEntry* target = view.EntryOf(defUnit);
  if (!attacker || !target) return {};
  std::vector<Unit*> reached = view.UnitsOf(AttackChain::UnitsAffectedByAttack(
      map->grid, view.units, *attacker, atkUnit.info->AttackRange(), CombatantOf(atkUnit), *target, map->moveScratch));
  // A unit felled earlier in the same action stays on its tile until the action closes; a blow
  // spreading onto it would count its kill a second time.
  if (!reached.empty())
    reached.erase(std::remove_if(reached.begin() + 1, reached.end(),
                                 [](const Unit* unit) { return unit->info->currentHP() <= 0; }),
                  reached.end());
  return reached;
}

// Unlike the common attack, this asks for a displayed target but takes just the tile of the
// caster, so the caster needs no entry.
std::vector<Unit*> UnitsReachedByMagic(const MagicData& magic, const Unit& atkUnit, const Unit& defUnit) {
  GameLayer* map = Unit::gameLayer();
  if (!map) return {};
  UnitsView view(*map);
  const UnitEntry* target = view.EntryOf(defUnit);
  if (!target) return {};
  MagicTerrain terrain = StrategyEffects::MagicTerrainOf(DataCache::GetInstance(), magic.type);
  return view.UnitsOf(
      AttackChain::UnitsAffectedByMagic(map->grid, view.units, atkUnit.MyTileCoord(), target, magic, terrain));
}

// Ties a finished record to the unit it is about and moves it into shared ownership, since queued
// steps read it after the method that built it has returned.
RecordPtr Shared(UnitAction record, Unit& unit) {
  record.unit = &unit;
  return std::make_shared<UnitAction>(std::move(record));
}

// Why an item may not be used on the target, in the order the player learns it.
std::optional<MagicRefusal> SundryRefusal(const SundryUnit& stack, const Unit& target) {
  const DataCache& data = DataCache::GetInstance();
  // A stack without an item counts as having no effect, which carries it past the checks on level
  // and promotion to the last one, where it is refused.
  int effect = stack.sundry ? stack.sundry->numEffect : EENone;
  const InfoComponent& info = *target.info;
  if (effect == SEAddLevel && info.level >= data.maxLevel) return MagicRefusal{kMaxLevelText, std::nullopt};
  // A class up to endTeamID at level 1 is told to reach teamLev1, and at level 2 to reach
  // teamLev2. Other levels and classes beyond endTeamID get the message that there is no
  // promotion.
  if (effect == SEAdvance && !info.IsTeamLevelUpEnable()) {
    const TeamData* team = info.team;
    if (team && team->num <= data.endTeamID) {
      if (team->level == 1) return MagicRefusal{kPromotionLevelText, data.teamLev1};
      if (team->level == 2) return MagicRefusal{kPromotionLevelText, data.teamLev2};
    }
    return MagicRefusal{kNoPromotionText, std::nullopt};
  }
  // Comes after the level checks, so an enemy already at the highest level is refused for its
  // level and not for its side.
  if ((effect == SEAddLevel || effect == SEAdvance) && target.owner != OwnerPlayer)
    return MagicRefusal{kNotPlayersText, std::nullopt};
  if (!stack.sundry || stack.sum <= 0) return MagicRefusal{kNoItemLeftText, std::nullopt};
  return std::nullopt;
}

void ShowRefusal(const MagicRefusal& refusal) {
  AudioEngine::GetInstance().PlayEffect("Se2");
  std::string text = refusal.argument ? UITools::GetText(refusal.textId, {std::to_string(*refusal.argument)})
                                      : UITools::GetText(refusal.textId);
  UIManager::Instance().ShowMessage(text);
}

// Runs fn on the unit when the queue reaches the step, unless the unit is gone by then.
void QueueOn(ActionQueue& queue, Unit& unit, void (Unit::*fn)(), const std::string& name) {
  // The step may run long after it was queued. The Ref tells by then whether the unit still
  // exists, which a captured raw pointer could not.
  engine::Ref<Unit> ref(&unit);
  queue.AddFunction(
      [ref, fn] {
        if (Unit* live = ref.Get()) (live->*fn)();
      },
      name);
}

}  // namespace

// ---- The numbers, as the damage preview and the computer player ask for them ----------------------

int Unit::ComputerDamageFrom(const Unit& unitATK, const Unit& unitDEF) {
  // Takes no random draw, so a preview may call it as often as it likes without changing the
  // outcome of later attacks.
  return AttackRules::ComputerDamage(CombatantOf(unitATK), CombatantOf(unitDEF));
}

bool Unit::IsCommonAttackBlockFromUnit(const Unit& unitATK, const Unit& unitDEF) {
  // Each call draws anew: asking twice about the same pair can give two answers and moves the
  // shared generator on.
  return AttackRules::IsCommonAttackBlock(CombatantOf(unitATK), CombatantOf(unitDEF), Draws());
}

std::vector<bool> Unit::CheckCritAndParryFrom(const Unit& atkUnit, const Unit& defUnit) {
  CritAndParry result = AttackRules::CheckCritAndParry(CombatantOf(atkUnit), CombatantOf(defUnit), Draws());
  return {result.crit, result.second};
}

bool Unit::IsDistanceAttackFrom(const Unit& u1, const Unit& u2) {
  return AttackRules::IsDistanceAttack(CombatantOf(u1), CombatantOf(u2));
}

// A pending item reaches the target alone, while strategies and plain attacks may spread by their
// own shapes. Callers who need the attack shape whatever is pending use UnitsReachedByAttack
// instead.
std::vector<Unit*> Unit::UnitsAffectedFormUnit(const Unit& atkUnit, const Unit& defUnit) {
  if (atkUnit.subActionItem.magic) return UnitsReachedByMagic(*atkUnit.subActionItem.magic, atkUnit, defUnit);
  if (atkUnit.subActionItem.sundry) return {const_cast<Unit*>(&defUnit)};
  return UnitsReachedByAttack(atkUnit, defUnit);
}

std::vector<engine::Vec2> Unit::TileCoordsInLineFrom(engine::Vec2 originCoord, engine::Vec2 destCoord, int sum) {
  return AttackChain::TileCoordsInLineFrom(originCoord, destCoord, sum);
}

bool Unit::IsAffectedWithMagic(const MagicData& magic, const TileData* td) {
  // Without a tile the terrain has no say, and the weather and the strategy decide alone.
  bool terrainAllows = !td || DataCache::GetInstance().IsEnableMagic(magic.type, td->tileType);
  return StrategyRules::IsAffectedWithMagic(magic, WeatherNow(), terrainAllows);
}

int Unit::TerrainBonus() const {
  GameLayer* map = gameLayer();
  const TileData* td = map ? map->GetTileData(MyTileCoord()) : nullptr;
  if (!td || !info || !info->team) return 100;
  return DataCache::GetInstance().BuffValueWithTeam(info->team->type, td->tileType);
}

bool Unit::IsHasEquipmentWithEffect(int eec) const { return info && !info->HasEquipmentWithEffect(eec).empty(); }

// ---- Sub-commands and the target choice ------------------------------------------------------------

void Unit::DoSubActionAttack() {
  // Cleared before marking: the marking previews damage only for a plain attack, and an item or
  // strategy chosen and taken back would otherwise still stand.
  subActionItem = {};
  moveCom->MarkPossibleAttackRangeWithType(info->AttackRange(), false, true);
  logicalState = LogicalStateChoose;
}

void Unit::DoSubActionSundryWith(SundryUnit& su) {
  // The stack is held by pointer until BeChoosed reads it, so it must live through the target
  // choice.
  subActionItem = {&su, nullptr};
  // The second argument is true for targets on the unit's own side, as in the call for strategies
  // below; a plain attack passes false.
  moveCom->MarkPossibleAttackRangeWithType(MarkTypeAround, true, true);
  logicalState = LogicalStateChoose;
}

bool Unit::DoSubActionMagicWith(const MagicData& magic) {
  subActionItem = {nullptr, &magic};
  StrategyUnit caster = StrategyRules::StrategyUnitFrom(*info, TerrainBonus());
  // Asked before anything is marked. On a refusal logicalState stays as it was, so the player is
  // still at the step from which the strategy was picked.
  if (auto refusal = StrategyEffects::MagicCommandRefusal(magic, caster, WeatherNow())) {
    ShowRefusal(*refusal);
    return false;
  }
  switch (magic.target) {
    case MTargetEnemy:
    case MTargetFriend:
      moveCom->MarkPossibleAttackRangeWithType(magic.numRangeAttack, magic.target == MTargetFriend, true);
      logicalState = LogicalStateChoose;
      break;
    // There is no target to wait for: the strategy is queued and started before this returns,
    // without passing through the choose state or BeChoosed.
    case MTargetUnknown: AddMagicAttackWithMagic(magic, *this); break;
    default: break;
  }
  return true;
}

// Runs on the target and finds the attacker in unitATK. It empties the queue, locks touch, checks
// whether the item or strategy may be used, then queues the opening of the action and starts the
// queue. Later links of a common attack are added by the queued steps themselves.
void Unit::BeChoosed() {
  GameLayer* map = gameLayer();
  Unit* attacker = map ? map->unitATK.Get() : nullptr;
  if (!attacker) return;
  ActionQueue& queue = *map->actionQueue;
  // Steps left from an earlier action would otherwise play ahead of this one.
  queue.Clear();
  map->SetAllUnitStaticAnim();
  map->LockAllGameTouch();
  map->CenterAt(MyTileCoord(), true);
  if (BattleHud* hud = gameUILayer()) hud->DisplayInfoMenuWithUnit(*this);

  std::optional<MagicRefusal> refusal;
  const SubActionItem& pending = attacker->subActionItem;
  if (pending.sundry) {
    refusal = SundryRefusal(*pending.sundry, *this);
  } else if (pending.magic) {
    // The tile type falls back to -1 when the target stands on no tile of the map, so the terrain
    // check still gets a value.
    const TileData* td = map->GetTileData(MyTileCoord());
    MagicTerrain terrain = StrategyEffects::MagicTerrainOf(DataCache::GetInstance(), pending.magic->type);
    refusal = StrategyEffects::MagicTargetTerrainRefusal(terrain, td ? td->tileType : -1);
  }
  if (refusal) {
    if (attacker->owner == OwnerPlayer) {
      ShowRefusal(*refusal);
      // The attacker is still choosing with its item or strategy pending, so one step back reopens
      // the list it was picked from. Touch was locked above and has to be freed on both ways out
      // of a refusal.
      attacker->DoBackAction();
      moveCom->UnMarkPossibleSubAction();
      map->FreeAllGameTouch();
    } else {
      // A computer unit has no command to step back to, and the player's menus are not its own.
      moveCom->UnMarkPossibleSubAction();
      map->FreeAllGameTouch();
      // Ending the action here keeps the computer's turn going; otherwise the unit would remain in
      // the choice with nothing queued.
      attacker->ToEnd(0);
    }
    return;
  }

  if (pending.sundry) {
    // Items and strategies go straight to the closing step: no follow-up blow and no
    // counterattack.
    AddSundryConsumeWithSundry(*pending.sundry->sundry, *attacker, *this);
    QueueOn(queue, *this, &Unit::AddBattleLastProcess, "AddBattleLastProcess");
  } else if (pending.magic) {
    AddMagicAttackWithMagic(*pending.magic, *attacker, this);
    QueueOn(queue, *this, &Unit::AddBattleLastProcess, "AddBattleLastProcess");
  } else {
    // Just the first blow is built now. Whether another blow or a counterattack follows depends on
    // HP after this one has played, so AddMutiAttack decides when the queue reaches it.
    AddCommonAttackFromUnit(*attacker, *this, false);
    QueueOn(queue, *this, &Unit::AddMutiAttack, "AddMutiAttack");
  }
  queue.Excute();
  map->HideUnitDamage();
  if (BattleHud* hud = gameUILayer()) hud->HideSubMenu();
  moveCom->UnMarkPossibleSubAction();
  // DoBackAction has no case for this state, so a started attack cannot be stepped back from.
  attacker->logicalState = LogicalStateATK;
}

// ---- The common attack and its chain ---------------------------------------------------------------

void Unit::AddCommonAttackFromUnit(Unit& atkUnit, Unit& defUnit, bool isRetort) {
  GameLayer* map = gameLayer();
  if (!map) return;
  // Reached by the attack shape whatever the attacker has pending: a counterattacker may have an
  // item or strategy chosen in its own turn.
  std::vector<Unit*> reached = UnitsReachedByAttack(atkUnit, defUnit);
  std::vector<AttackFighter> targets;
  // Kept in the order of reached, because the records come back by position: record i is tied to
  // unit i below.
  for (Unit* unit : reached) targets.push_back(FighterOf(*unit));
  std::optional<AttackRecords> records =
      AttackChain::CommonAttackRecords(FighterOf(atkUnit), targets, isRetort, Draws());
  // The rules can return no records at all; then nothing is queued for this blow, but the caller
  // still adds its next link.
  if (!records) return;
  std::vector<RecordPtr> defRecords;
  for (size_t i = 0; i < reached.size() && i < records->targets.size(); ++i)
    defRecords.push_back(Shared(std::move(records->targets[i]), *reached[i]));
  map->actionQueue->AddCommonAttackWithATL(Shared(std::move(records->attacker), atkUnit), std::move(defRecords));
}

// Second link, run on the unit struck first. The rules know the marked units by their index: if A,
// B and C are marked and this is B, targetId is 1, and an answer of 2 sends another blow to C. An
// answer outside the list means no further blow.
void Unit::AddMutiAttack() {
  GameLayer* map = gameLayer();
  Unit* attacker = map ? map->unitATK.Get() : nullptr;
  if (!attacker) return;
  std::vector<MarkedUnit> marked;
  int targetId = -1;
  for (size_t i = 0; i < map->markedUnits.size(); ++i) {
    Unit* unit = map->markedUnits[i];
    if (unit == this) targetId = static_cast<int>(i);
    // A unit can leave the display while its mark remains, so the rules are told which marked
    // units still count.
    bool active = unit->gameObject()->activeSelf() && map->UnitDisplayedHasUnit(unit);
    marked.push_back({static_cast<int>(i), unit->info->currentHP(), active});
  }
  int next = AttackChain::MutiAttackTarget(CombatantOf(*attacker), targetId, info->currentHP(), marked);
  Unit* target = this;
  if (next >= 0 && next < static_cast<int>(map->markedUnits.size())) {
    target = map->markedUnits[static_cast<size_t>(next)];
    AddCommonAttackFromUnit(*attacker, *target, false);
  }
  // The counterattack belongs to the unit struck last, so after a second blow on another unit it
  // is that one that may answer.
  QueueOn(*map->actionQueue, *target, &Unit::AddRetortAttack, "AddRetortAttack");
}

// Third link, run on the defender. Range, HP and position are read now, after the blows have
// played. If either side is no longer displayed, no counterattack is due and the chain goes
// straight to its close.
void Unit::AddRetortAttack() {
  GameLayer* map = gameLayer();
  Unit* attacker = map ? map->unitATK.Get() : nullptr;
  if (!attacker) return;
  UnitsView view(*map);
  const UnitEntry* attackerEntry = view.EntryOf(*attacker);
  const UnitEntry* targetEntry = view.EntryOf(*this);
  bool due = attackerEntry && targetEntry &&
             AttackChain::IsRetortAttackDue(map->grid, view.units, *attackerEntry, CombatantOf(*attacker), *targetEntry,
                                            info->AttackRange(), CombatantOf(*this), map->moveScratch);
  if (due) {
    // The roles swap: the defender strikes and the acting unit receives. unitATK does not change,
    // so the next link still finds the original attacker.
    AddCommonAttackFromUnit(*this, *attacker, true);
    QueueOn(*map->actionQueue, *this, &Unit::AddRetortAgainAttack, "AddRetortAgainAttack");
  } else {
    QueueOn(*map->actionQueue, *attacker, &Unit::AddBattleLastProcess, "AddBattleLastProcess");
  }
}

// Last link before the close: the attacker may answer the counterattack once. Whether or not it
// does, the closing step is queued, so the chain ends here and cannot go round again.
void Unit::AddRetortAgainAttack() {
  GameLayer* map = gameLayer();
  Unit* attacker = map ? map->unitATK.Get() : nullptr;
  if (!attacker) return;
  if (AttackChain::IsRetortAgainAttackDue(CombatantOf(*attacker))) AddCommonAttackFromUnit(*attacker, *this, true);
  QueueOn(*map->actionQueue, *attacker, &Unit::AddBattleLastProcess, "AddBattleLastProcess");
}

void Unit::AddBattleLastProcess() {
  GameLayer* map = gameLayer();
  if (!map) return;
  Unit* acting = map->unitATK.Get();
  // If the acting unit is gone, the unit this step was queued on takes its place, so the list has
  // a first entry.
  if (!acting) acting = this;
  std::vector<Unit*> units{acting};
  // The acting unit leads the list and is skipped in the loop: if A acts and A and B are affected,
  // the list is A, B, without a second A.
  for (Unit* unit : map->AllDisplayUnits())
    if (unit->isAffected && unit != acting) units.push_back(unit);
  map->actionQueue->AddBattleLastAnimWithUnits(std::move(units), 0);
}

void Unit::AddSundryConsumeWithSundry(const EquipmentData& sundry, Unit& atkUnit, Unit& defUnit) {
  GameLayer* map = gameLayer();
  if (!map) return;
  // The effect is worked out once, and both the record and the two level flags come from it, so
  // what is shown matches what is applied.
  EffectAction effect = sundry.EffectForUnit(*defUnit.info, nullptr);
  map->actionQueue->AddSundryFrom(atkUnit, Shared(AttackChain::SundryRecord(effect), defUnit), sundry,
                                  effect.isTeamLvUp, effect.isLevelUp);
}

// ---- Strategies -----------------------------------------------------------------------------------

void Unit::AddMagicAttackWithMagic(const MagicData& magic, Unit& atkUnit) {
  GameLayer* map = gameLayer();
  if (!map) return;
  ActionQueue& queue = *map->actionQueue;
  queue.Clear();
  map->SetAllUnitStaticAnim();
  map->LockAllGameTouch();
  map->CenterAt(atkUnit.MyTileCoord(), true);
  if (BattleHud* hud = gameUILayer()) hud->DisplayInfoMenuWithUnit(atkUnit);

  UnitsView view(*map);
  MagicTerrain terrain = StrategyEffects::MagicTerrainOf(DataCache::GetInstance(), magic.type);
  UntargetedCast cast = StrategyEffects::CastWithoutTarget(magic, atkUnit.owner, view.units, map->grid, terrain);
  AddMagicAttackWithMagic(magic, atkUnit, view.UnitsOf(cast.unitIds));
  // Queued after the strategy and before the closing step, so the weather set by the cast comes
  // between the two.
  queue.AddWeatherTypeSetWithType(cast.weather);
  QueueOn(queue, atkUnit, &Unit::AddBattleLastProcess, "AddBattleLastProcess");
  queue.Excute();
  if (BattleHud* hud = gameUILayer()) hud->HideSubMenu();
}

void Unit::AddMagicAttackWithMagic(const MagicData& magic, Unit& atkUnit, Unit* defUnit) {
  // No target gives an empty list, not an early return, so the caster's own record is still built
  // and queued.
  AddMagicAttackWithMagic(magic, atkUnit, defUnit ? UnitsReachedByMagic(magic, atkUnit, *defUnit) : UnitList{});
}

// The overloads above end here. One call to the rules yields the caster's record and those of the
// targets together, and record i belongs to unit i of unitsAffected. Nothing starts until the
// caller runs the queue.
void Unit::AddMagicAttackWithMagic(const MagicData& magic, Unit& atkUnit, const std::vector<Unit*>& unitsAffected) {
  GameLayer* map = gameLayer();
  if (!map) return;
  std::vector<StrategyParty> targets;
  for (Unit* unit : unitsAffected) targets.push_back(PartyOf(*unit));
  StrategyRecords records = StrategyEffects::MagicAttackRecords(
      magic, PartyOf(atkUnit), targets, StrategyEffects::RandomMagicRows(DataCache::GetInstance()), Draws());
  std::vector<RecordPtr> defRecords;
  for (size_t i = 0; i < unitsAffected.size() && i < records.targets.size(); ++i)
    defRecords.push_back(Shared(std::move(records.targets[i]), *unitsAffected[i]));
  // The record keeps a pointer to the strategy, which therefore has to outlive the queued step.
  records.caster.magic = &magic;
  map->actionQueue->AddMagicAttackWithATL(Shared(std::move(records.caster), atkUnit), std::move(defRecords));
}

// Queues a single hit on a single unit, with no record for the caster and no spread to others.
void Unit::AddDragonEffectMagicAttack(const MagicData& magic, Unit& atkUnit, Unit& unit) {
  GameLayer* map = gameLayer();
  if (!map) return;
  UnitAction record = StrategyEffects::DragonHitRecord(
      magic, PartyOf(atkUnit), PartyOf(unit), StrategyEffects::RandomMagicRows(DataCache::GetInstance()), Draws());
  map->actionQueue->AddDragonEffectProcess(magic, Shared(std::move(record), unit));
}

// ---- Turn start -----------------------------------------------------------------------------------

void Unit::StartTurn() {
  logicalState = LogicalStateReady;
  GameLayer* map = gameLayer();
  if (!map || !info) return;
  ActionQueue& queue = *map->actionQueue;
  const DataCache& data = DataCache::GetInstance();
  engine::Vec2 coord = MyTileCoord();
  const TileData* td = map->GetTileData(coord);

  UnitsView view(*map);
  std::vector<int> dancerCures;
  if (ClassTypeOf(*this) == TCDancer) {
    UnitOccupancy occupancy;
    occupancy.Rebuild(map->grid, view.units);
    std::vector<int> withBadState;
    // Ids of units in a bad state are gathered from all sides; DancerCureTargets picks from them
    // by tile and owner. A dancer that is not displayed passes -1, which matches no entry.
    for (size_t id = 0; id < view.byId.size(); ++id)
      if (view.byId[id]->info->IsHasBadState()) withBadState.push_back(static_cast<int>(id));
    const UnitEntry* self = view.EntryOf(*this);
    dancerCures =
        TurnStartRules::DancerCureTargets(map->grid, occupancy, coord, owner, self ? self->id : -1, withBadState);
  }

  TurnStartUnit before = TurnStartRules::TurnStartUnitFrom(*info, owner, td ? td->tileType : -1);
  TurnStartOutcome outcome = TurnStartRules::StartTurnOutcome(before, dancerCures, data.maxLevel, Draws());

  for (Unit* cured : view.UnitsOf(outcome.dancerCuredIds)) {
    // The state is cleared before BuffCheckProcPerTurn is asked on the next line, so the queued
    // step is built from the cured unit.
    cured->info->charState = TurnStartRules::ClearBadStates(cured->info->charState);
    queue.AddStateProcPreTurnWithUnit(*cured, true, cured->info->BuffCheckProcPerTurn());
  }
  info->charState = outcome.state;
  queue.AddStateProcPreTurnWithUnit(*this, outcome.isRecoverState, info->BuffCheckProcPerTurn());

  // Poison gets a record of its own, ahead of the gains, so that loss and recovery are not merged:
  // -10 and +15 are queued as two changes rather than as +5. A delta of 0 queues nothing.
  if (outcome.poisonDelta != 0) {
    UnitAction poison;
    poison.hpDelta = outcome.poisonDelta;
    queue.AddStateDisplayAnimWithUnitDic(Shared(std::move(poison), *this), 1);
  }
  // Level-ups are part of the gains, so without gains to show the turn start ends here.
  if (!outcome.showGains) return;
  UnitAction gains;
  gains.hpDelta = outcome.gains.hp;
  gains.mpDelta = outcome.gains.mp;
  gains.expDelta = outcome.gains.exp;
  gains.weaponExpDelta = outcome.gains.weaponExp;
  gains.armorExpDelta = outcome.gains.armorExp;
  RecordPtr record = Shared(std::move(gains), *this);
  // The gains come first and the level-ups after them, all sharing one record. Armour and weapon
  // levels are yes or no, while unitLevelUps is a count: two levels gained go into one step with
  // the value 2.
  queue.AddStateDisplayAnimWithUnitDic(record, 1);
  if (outcome.armorLevelUp) queue.AddArmorLevelUpWithUnitDic(record);
  if (outcome.weaponLevelUp) queue.AddWeaponLevelUpWithUnitDic(record);
  if (outcome.unitLevelUps > 0) queue.AddUnitLevelUpWithUnitDic(record, outcome.unitLevelUps);
}
