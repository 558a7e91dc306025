// A computer unit's decision part: the decision record (type with its target unit or tile, set by a
// placement, a save or a script, saved with the unit) and the unit's action in a computer turn, which
// takes a snapshot of the map for the decision rules and carries their choice out.
#include "battle/AIComponent.h"

#include <algorithm>

#include "battle/GameLayer.h"
#include "battle/Unit.h"
#include "battle/rules/StrategyEffects.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/data/CodeTables.h"
#include "foundation/data/DataCache.h"

namespace {

bool TargetsUnit(int type) { return type == kAITypeAttackUnit || type == kAITypeFollowUnit; }
bool TargetsTile(int type) { return type == kAITypeMoveToPos || type == kAITypeFleeToPos; }

// Null when no map stands or the map does not find the number, so callers must keep the number
// itself if they want to look again later.
Unit* UnitWithID(int unitID) {
  GameLayer* map = Unit::gameLayer();
  return map ? map->UnitByID(unitID) : nullptr;
}

// The map as the decision rules read it, and the way back from their entries to the units.
class MapSnapshot {
 public:
  // RulesUnits fills byId_ so that an entry's id is the index of its unit there; facts is built in
  // the same order, so one id serves both. The grid is pointed to, not copied, so a snapshot must
  // not outlive the map, and its unit lists and facts do not follow later changes.
  MapSnapshot(GameLayer& map, const AIComponent& acting) {
    const DataCache& hub = DataCache::GetInstance();
    units_ = map.RulesUnits(&byId_);
    battle.grid = &map.grid;
    battle.units = &units_;
    battle.weather = map.weather ? map.weather->weather : 0;
    // Filled in order from 0 through MTOther, so a magic type is the index of its own terrain row.
    for (int type = 0; type <= MTOther; ++type)
      battle.magicTerrain.push_back(StrategyEffects::MagicTerrainOf(hub, type));
    battle.randomMagics = StrategyEffects::RandomMagicRows(hub);
    battle.facts.resize(byId_.size());
    for (size_t id = 0; id < byId_.size(); ++id) battle.facts[id] = FactsOf(map, hub, *byId_[id], acting);
  }
  // battle.units points at this object's own units_; a copied snapshot would still point into the
  // one it was copied from.
  MapSnapshot(const MapSnapshot&) = delete;
  MapSnapshot& operator=(const MapSnapshot&) = delete;

  AIBattle battle;

  // Compares unit pointers through the id table and returns null for a unit in none of the three
  // lists, or for a null unit. The entry belongs to this snapshot and ends with it, so it must not
  // be kept or used with another.
  const UnitEntry* EntryOf(const Unit* unit) const {
    for (const auto* list : {&units_.playerUnits, &units_.friendUnits, &units_.enemyUnits})
      for (const UnitEntry& entry : *list)
        if (byId_[entry.id] == unit) return &entry;
    return nullptr;
  }
  Unit* UnitOf(const UnitEntry* entry) const { return entry ? byId_[entry->id] : nullptr; }

 private:
  AIUnitFacts FactsOf(const GameLayer& map, const DataCache& hub, const Unit& unit, const AIComponent& acting) const {
    AIUnitFacts facts;
    const InfoComponent& info = *unit.info;
    const int bonus = unit.TerrainBonus();
    facts.currentHP = info.currentHP();
    facts.maxHP = info.maxHP;
    facts.currentMP = info.currentMP;
    facts.maxMP = info.maxMP;
    facts.charState = info.charState;
    facts.isOfficer = info.IsOfficer();
    facts.isGeneral = info.hero.general == 1;
    // A unit without a team record counts as type 0, level 1.
    facts.classType = info.team ? info.team->type : 0;
    facts.classLevel = info.team ? info.team->level : 1;
    facts.items = ItemEffectsOf(info);
    facts.attackMarkType = info.AttackRange();
    facts.move = info.AbilityCurMove();
    facts.willpower = info.AbilityCurWillpower();
    if (unit.moveCom) facts.mover = unit.moveCom->MoverOfUnit();
    const engine::Vec2 coord = unit.MyTileCoord();
    facts.combatant = AttackRules::CombatantFrom(info, static_cast<int>(coord.x), static_cast<int>(coord.y), bonus);
    facts.strategyUnit = StrategyRules::StrategyUnitFrom(info, bonus);
    facts.hasEnded = unit.logicalState == LogicalStateEnd;
    if (unit.skills) facts.magics = unit.skills->magicList;
    // For the acting unit the asking component itself is read, so the rules see the type it holds
    // at this moment, including the defend type that Action sets for a stopped unit.
    const AIComponent* ai = &unit == &acting.unit ? &acting : unit.AI.get();
    if (ai) {
      facts.hasAI = true;
      facts.aiType = ai->aiType;
      facts.targetCoord = ai->targetCoord;
      // targetId is set only for a target still displayed on the map; otherwise it keeps its
      // default, and the target's number plays no part here.
      if (map.UnitDisplayedHasUnit(ai->targetUnit))
        for (size_t id = 0; id < byId_.size(); ++id)
          if (byId_[id] == ai->targetUnit) facts.targetId = static_cast<int>(id);
    }
    return facts;
  }

  UnitList byId_;
  BattleUnits units_;
};

}  // namespace

AIComponent::AIComponent(Unit& owner) : unit(owner) {
  weakTDList.reserve(5);
  movable.reserve(50);
}

// Sets only the fields the type uses. A unit type leaves the old tile, a tile type leaves the old
// unit, and any other type leaves both; ChangeAIToType is the one that clears the unit.
void AIComponent::SetData(int type, const TargetData& target) {
  aiType = type;
  if (TargetsUnit(type)) {
    targetUnit = UnitWithID(target.unitID);
    // The number is kept even when the lookup found nothing, because Action looks the unit up
    // again by it and Record saves it.
    targetUnitID = target.unitID;
  } else if (TargetsTile(type)) {
    targetCoord = {static_cast<float>(target.coordX), static_cast<float>(target.coordY)};
  }
}

void AIComponent::SetData(const AITypeRecord& record) {
  TargetData target;
  target.unitID = record.target.unitID;
  target.coordX = record.target.coordX;
  target.coordY = record.target.coordY;
  SetData(record.type, target);
}

void AIComponent::SetData(const engine::Json& json) {
  AITypeRecord record;
  SaveReader reader(json, "AIType");
  reader.Read(record);
  // Faults are logged but do not stop the load: the record is applied with whatever the reader put
  // in it.
  for (const std::string& fault : reader.Faults()) engine::Log::Error(fault);
  SetData(record);
}

// Saves the target's number, since a pointer means nothing in a file. Tile coordinates go back to
// int by cutting off any fraction.
AITypeRecord AIComponent::Record() const {
  AITypeRecord record;
  record.type = aiType;
  record.target.unitID = targetUnitID;
  record.target.coordX = static_cast<int>(targetCoord.x);
  record.target.coordY = static_cast<int>(targetCoord.y);
  return record;
}

engine::Json AIComponent::DictionaryValue() const { return SaveWriter::Write(Record()); }

// Unlike SetData, a change to a type without a unit target forgets the old unit. Going from
// following unit 7 to a tile type leaves targetUnit null and the number at none, then stores the
// tile. A change to a unit type returns early and keeps the old tile.
void AIComponent::ChangeAIToType(int type, const TargetDicData& targetDic) {
  aiType = type;
  if (TargetsUnit(type)) {
    targetUnit = UnitWithID(targetDic.unitID);
    targetUnitID = targetDic.unitID;
    return;
  }
  targetUnit = nullptr;
  targetUnitID = kTestUnitIDTypeNone;
  if (TargetsTile(type)) targetCoord = {static_cast<float>(targetDic.coordX), static_cast<float>(targetDic.coordY)};
}

void AIComponent::Action() {
  // Done before each action, so a target that has come onto or left the map since the last turn is
  // found or dropped by its number.
  if (TargetsUnit(aiType)) targetUnit = UnitWithID(targetUnitID);
  // A confused unit does nothing.
  if (unit.info->charState.chaos > 0) {
    unit.ToEnd(0);
    return;
  }
  // aiType may be replaced for this action alone; each way out below must put keptType back, or
  // the unit would go on defending and be saved that way.
  const int keptType = aiType;
  // A stopped unit cannot move: it defends for this action.
  if (unit.info->charState.stop > 0) aiType = kAITypeDefend;
  GameLayer* map = Unit::gameLayer();
  if (!map) {
    aiType = keptType;
    unit.ToEnd(0);
    return;
  }
  AIAnalyse();
  // The analysis used a snapshot of its own that is gone by now, so its choice comes back as unit
  // pointers, which are turned into entries of this new one.
  MapSnapshot snapshot(*map, *this);
  const UnitEntry* self = snapshot.EntryOf(&unit);
  // None and an empty path differ: MoveByPath still hands an empty path to the sprite, while none
  // skips the walk and goes straight to the action.
  std::optional<std::vector<TileData*>> path;
  if (self) {
    AIChoice choice;
    choice.unit = snapshot.EntryOf(nextChosedUnit);
    choice.action = nextChosedAction.value_or(AIAction{});
    choice.tile = nextChosedCoord;
    AIAnalysis::FastPathSearches searches(snapshot.battle);
    AIAnalysis::AIWalk walk = AIAnalysis::ChooseWalk(snapshot.battle, *self, choice, searches);
    // The walk rules have the last word: their tile, unit and action replace those of the
    // analysis, and NextStep carries these out.
    nextChosedCoord = walk.chosenTile;
    nextChosedUnit = snapshot.UnitOf(walk.unit);
    nextChosedAction = walk.action;
    path = std::move(walk.path);
  }
  // Restored before the move starts, so nothing from the walk onward sees the temporary type.
  aiType = keptType;
  MoveByPath(path);
}

void AIComponent::AIAnalyse() {
  GameLayer* map = Unit::gameLayer();
  if (!map) return;
  MapSnapshot snapshot(*map, *this);
  const UnitEntry* self = snapshot.EntryOf(&unit);
  if (!self) return;
  // Draws from the engine's seeded random stream, so an extra call would shift the later draws of
  // a run repeated with the same seed.
  AIChoice choice = AIAnalysis::AIAnalyse(snapshot.battle, *self, engine::Engine::Get().random());
  nextChosedUnit = snapshot.UnitOf(choice.unit);
  nextChosedAction = choice.action;
  nextChosedCoord = choice.tile;
  movable = std::move(choice.movable);
  // Kept after the analysis because the one-argument MoveCoordGoalWithUnit scores with this list.
  weakTDList = std::move(choice.weakTDList);
  myTileCoord = choice.myTileCoord;
}

namespace {

// Whether a strategy may be cast at target now: the command's checks and the target tile's terrain.
// The computer never casts a refused one; the player's refusals show a message, the computer's don't.
bool MayCast(const Unit& caster, const MagicData& magic, const Unit* target) {
  GameLayer* map = Unit::gameLayer();
  if (!map) return false;
  const DataCache& hub = DataCache::GetInstance();
  const InfoComponent& info = *caster.info;
  const int weather = map->weather ? map->weather->weather : 0;
  const StrategyUnit stats = StrategyRules::StrategyUnitFrom(info, caster.TerrainBonus());
  if (StrategyEffects::MagicCommandRefusal(magic, stats, weather)) return false;
  // A strategy of this target kind needs no unit, so it passes before the target and its tile are
  // looked at.
  if (magic.target == MTargetUnknown) return true;
  if (!target) return false;
  const TileData* on = map->GetTileData(target->MyTileCoord());
  if (!on) return false;
  return !StrategyEffects::MagicTargetTerrainRefusal(StrategyEffects::MagicTerrainOf(hub, magic.type), on->tileType);
}

}  // namespace

// True means the unit's step was dealt with, even if that was only ending its turn; false leaves
// the ending to the caller, as MoveByPath does.
bool AIComponent::NextStep() {
  if (!nextChosedAction) return false;
  // A copy, so the calls below may change nextChosedAction without pulling the action away from
  // under the switch.
  const AIAction action = *nextChosedAction;
  // The chosen unit may have fallen or been hidden since the analysis: nothing is done to a unit
  // that is no longer on the map.
  GameLayer* map = Unit::gameLayer();
  const bool targetOnMap = nextChosedUnit && map && map->UnitDisplayedHasUnit(nextChosedUnit);
  switch (action.kind) {
    case AIAction::kNone: unit.ToEnd(0); return true;
    case AIAction::kAttack:
      if (!targetOnMap) {
        unit.ToEnd(0);
        return true;
      }
      unit.DoSubActionAttack();
      nextChosedUnit->BeChoosed();
      return true;
    case AIAction::kMagic: {
      const MagicData& magic = *action.magic;
      if (!MayCast(unit, magic, nextChosedUnit)) {
        unit.ToEnd(0);
        return true;
      }
      if (magic.target == MTargetUnknown) {
        // With no chosen target, the caster is passed as the unit as well.
        unit.AddMagicAttackWithMagic(magic, unit);
        return true;
      }
      // The order matters: the strategy is started only when the target is on the map. If the unit
      // declines it, the turn ends and the target is not marked as chosen.
      if (!targetOnMap || !unit.DoSubActionMagicWith(magic)) {
        unit.ToEnd(0);
        return true;
      }
      nextChosedUnit->BeChoosed();
      return true;
    }
  }
  return false;
}

void AIComponent::MoveByPath(const std::optional<std::vector<TileData*>>& path) {
  // A unit without a sprite cannot walk, so even with a path it acts from where it stands.
  if (path && unit.mySprite) {
    unit.mySprite->MoveAIByPath(*path);
    return;
  }
  // Ending the unit when nothing was chosen keeps the computer's turn from waiting on it.
  if (!NextStep()) unit.ToEnd(0);
}

namespace {

// Runs a score over a snapshot of the map with the two units' entries; 0 when either is not displayed.
template <typename Score>
int ScoreOnMap(const AIComponent& ai, const Unit& a, const Unit& b, Score&& score) {
  // Each call builds a whole snapshot, so scoring many pairs this way is costly. A result of 0 may
  // be a real score or mean that no map or entry was found.
  GameLayer* map = Unit::gameLayer();
  if (!map) return 0;
  MapSnapshot snapshot(*map, ai);
  const UnitEntry* first = snapshot.EntryOf(&a);
  const UnitEntry* second = snapshot.EntryOf(&b);
  if (!first || !second) return 0;
  // The snapshot's constructor does not fill the occupancy, so it is rebuilt here before the score
  // runs.
  snapshot.battle.occupancy.Rebuild(*snapshot.battle.grid, *snapshot.battle.units);
  return score(snapshot.battle, *first, *second);
}

}  // namespace

int AIComponent::CommonAttackGoalWithUnit(const Unit& unitDEF) const {
  return ScoreOnMap(*this, unit, unitDEF, [](AIBattle& battle, const UnitEntry& a, const UnitEntry& b) {
    return AIAnalysis::CommonAttackGoalWithUnit(battle, a, b);
  });
}

int AIComponent::MagicGoalWithUnit(const Unit& unitDEF, const MagicData& magic, int unitNum) const {
  return ScoreOnMap(*this, unit, unitDEF, [&](AIBattle& battle, const UnitEntry& a, const UnitEntry& b) {
    // The score is handed the engine's random stream, so asking for it may change later draws even
    // though the method is const.
    return AIAnalysis::MagicGoalWithUnit(battle, a, b, magic, unitNum, engine::Engine::Get().random());
  });
}

int AIComponent::MagicGoal(const Unit& unitATK, const Unit& unitDEF, const MagicData& magic) const {
  // Both units come from the caller; this component only supplies the acting side of the snapshot.
  return ScoreOnMap(*this, unitATK, unitDEF, [&](AIBattle& battle, const UnitEntry& a, const UnitEntry& b) {
    return AIAnalysis::MagicGoal(battle, a, b, magic, engine::Engine::Get().random());
  });
}

int AIComponent::MoveCoordGoalWithUnit(const Unit& unitDEF) const {
  return ScoreOnMap(*this, unit, unitDEF, [&](AIBattle& battle, const UnitEntry& a, const UnitEntry& b) {
    // Uses the tiles left by the last AIAnalyse; before the first one the list is empty.
    return AIAnalysis::MoveCoordGoalWithUnit(battle, a, b, weakTDList);
  });
}

int AIComponent::MoveCoordGoalWithUnit(const Unit& unitDEF, const TileData& td) const {
  return ScoreOnMap(*this, unit, unitDEF, [&](AIBattle& battle, const UnitEntry& a, const UnitEntry& b) {
    return AIAnalysis::MoveCoordGoalWithUnit(battle, a, b, td);
  });
}

bool AIComponent::IsUnitHasUnnormalStateWithUnit(const Unit& other) {
  const CharState& state = other.info->charState;
  // The states are counters, so any one above 0 is enough: poison 2 with the rest at 0 gives true.
  return state.chaos > 0 || state.silent > 0 || state.stop > 0 || state.poison > 0;
}
