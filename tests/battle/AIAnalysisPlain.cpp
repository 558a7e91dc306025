// The plain analysis, one step of the rules after another.
#include "tests/battle/AIAnalysisPlain.h"

#include <algorithm>
#include <cmath>

#include "battle/rules/AIScoring.h"
#include "foundation/data/CodeTables.h"

namespace AIAnalysisPlain {

namespace {

// Decides what one computer-led unit does: where it goes, whom it targets and with which action.
// Run finds the reachable tiles, turns each worthwhile attack or strategy into a Goal, takes the
// highest and then looks for the best tile to act from. The helpers read choice_ while Run is
// still filling it, so the recovery tiles must be collected before any goal is scored. Strategy
// scores receive the shared random source, so the order and number of those calls can affect later
// results.
struct Goal {
  const UnitEntry* unit;
  int goal;
  AIAction action;
};

// Serves a single decision. It keeps references to the battle, the unit and the random source,
// which must outlive it. Members are initialised in the order they are declared, so grid_ has to
// stay ahead of reference_, which is built from it.
class Plain {
 public:
  Plain(AIBattle& battle, const UnitEntry& unit, engine::Random& random)
      : battle_(battle),
        grid_(*battle.grid),
        self_(unit),
        me_(battle.FactsOf(unit)),
        random_(random),
        reference_(grid_, *battle.units) {}

  AIChoice Run();

 private:
  const AIUnitFacts& FactsOf(const UnitEntry& unit) const { return battle_.FactsOf(unit); }
  TileData* TileOf(const UnitEntry& unit) { return GetTileData(grid_, unit.coord); }

  // a, standing on td, could attack target.
  bool IsInAttackRangeOfUnit(const UnitEntry& a, TileData* td, const UnitEntry& target) {
    if (!td) return false;
    RangeTargets targets = reference_.ComputePossibleAttackRangeWithType(a, FactsOf(a).attackMarkType, false, *td);
    // Compares addresses, so target must be the very object held by the battle's unit list, not a
    // copy.
    return std::find(targets.units.begin(), targets.units.end(), &target) != targets.units.end();
  }
  // td is a tile of a's attack range around a's tile.
  bool IsInAttackRangeOfTD(const UnitEntry& a, const TileData& td) {
    TileData* own = TileOf(a);
    if (!own) return false;
    for (TileData* tile : reference_.ComputePossibleAttackRange(FactsOf(a).attackMarkType, *own))
      if (IsSameCoord(tile->position, td.position)) return true;
    return false;
  }
  // Weakness is asked first, so a weak knight gets 57 as well, not 6.
  int RecoveryBonus() const { return me_.charState.isWeak ? 57 : me_.classType == TCKnight ? 6 : 7; }

  // Rates a target by the positions it offers: 1 if e cannot hit this unit where it stands, the
  // recovery bonus if e can be attacked from a recovery tile, and 10 if it can be attacked from a
  // free goal tile. A weak unit out of e's reach with such a recovery tile gets 1 + 57 = 58.
  int MoveCoordGoalWithUnit(const UnitEntry& e) {
    int r = IsInAttackRangeOfUnit(e, TileOf(e), self_) ? 0 : 1;
    for (TileData* w : choice_.weakTDList) {
      if (IsInAttackRangeOfUnit(self_, w, e)) {
        r += RecoveryBonus();
        // The bonus counts once, however many recovery tiles would do.
        break;
      }
    }
    if (me_.aiType == kAITypeMoveToPos || me_.aiType == kAITypeFleeToPos) {
      TileData* goal = GetTileData(grid_, me_.targetCoord);
      if (goal && !reference_.OtherUnitInTile(goal) && IsInAttackRangeOfUnit(self_, goal, e)) r += 10;
    }
    return r;
  }

  // Rates one tile to act from. A recovery tile out of e's reach gives a healthy unit that is no
  // knight 1 + 7 = 8, and 7 if e can hit it there.
  int MoveCoordGoalWithUnit(const UnitEntry& e, const TileData& td) {
    int r = 1;
    if (!TileOf(e) || IsInAttackRangeOfTD(e, td)) r = 0;
    if (AIAnalysis::IsRecoveryTile(td.tileType)) r += RecoveryBonus();
    return r;
  }

  int MagicGoalWithUnit(const UnitEntry& t, const MagicData& m, int n) {
    TileData* on = TileOf(t);
    bool allowed = on && battle_.TerrainFor(m.type).Allows(on->tileType);
    if (!StrategyRules::IsAffectedWithMagic(m, battle_.weather, allowed)) return 0;
    if (m.numRangeEffect == MarkEffectTypeAll) {
      // Rolls the value once, for t, and multiplies it by the number of targets: 3 targets at 5
      // give 15, while a single one gives 5 - 4 = 1.
      int v = AIAnalysis::MagicGoal(battle_, self_, t, m, random_);
      int score = n * v;
      if (n < 2) score -= 4;
      return score;
    }
    std::vector<const UnitEntry*> affected = reference_.UnitsBeMagicRelatedWithMagic(t, m, battle_.TerrainFor(m.type));
    int score = 0;
    for (const UnitEntry* x : affected) score += AIAnalysis::MagicGoal(battle_, self_, *x, m, random_);
    // An area strategy that would reach just one unit loses 4; one made for a single target does
    // not.
    if (affected.size() == 1 && m.numRangeEffect != MarkEffectTypeOne) score -= 4;
    return score;
  }

  // Sets just the tile; callers clear unit and action themselves. The front entry is the first
  // recovery tile in the order of the flood, not necessarily the nearest.
  void RestOrRetreat() {
    if (me_.aiType != kAITypeDefend && me_.charState.isWeak && !choice_.weakTDList.empty()) {
      choice_.tile = choice_.weakTDList.front()->position;
    } else {
      choice_.tile = choice_.myTileCoord;
    }
  }

  AIBattle& battle_;
  BattleGrid& grid_;
  const UnitEntry& self_;
  const AIUnitFacts& me_;
  engine::Random& random_;
  MoveReference reference_;
  AIChoice choice_;
};

AIChoice Plain::Run() {
  // 1. The flood.
  FloodResult flood = reference_.ComputerPossibleMovementWithRange(me_.mover, me_.move);
  const std::vector<TileData*>& tileDatasMovable = flood.movable;
  choice_.myTileCoord = self_.coord;
  choice_.movable.clear();
  choice_.weakTDList.clear();
  // 2. Types that only walk.
  if (me_.aiType == kAITypeFollowUnit || me_.aiType == kAITypeFleeToPos) {
    choice_.tile = choice_.myTileCoord;
    choice_.unit = nullptr;
    choice_.action = {};
    return choice_;
  }
  // 3. Attack candidates and the movable tiles.
  std::vector<const UnitEntry*> candidates;
  // A defending unit looks for targets from its own tile alone. Its movable list stays empty,
  // which later makes Run keep it in place.
  if (me_.aiType == kAITypeDefend) {
    if (TileData* own = TileOf(self_))
      candidates = reference_.ComputePossibleAttackRangeWithType(self_, me_.attackMarkType, false, *own).units;
  } else {
    candidates = reference_.EnemysInCommonAttackMoveRange(self_, me_.attackMarkType, tileDatasMovable);
    for (TileData* td : tileDatasMovable) {
      const UnitEntry* on = reference_.OtherUnitInTile(td);
      // A tile held by another unit can be crossed but not chosen as the end of the move.
      if (on && on != &self_) continue;
      choice_.movable.push_back(td);
      if (td->tileType >= 18 && td->tileType <= 22) choice_.weakTDList.push_back(td);
    }
  }
  // 4. Strategies.
  std::vector<const MagicData*> magics = AIAnalysis::MagicsEnableByAI(me_, battle_.weather);
  // 5. Extra units of an attack.
  bool pierce = false;
  for (const ItemEffect& item : me_.items)
    if (item.effect == EEAttackPierce) pierce = true;
  if (me_.classType == TCTiger) pierce = true;
  bool related = me_.classType == TCSiegeWorks && me_.classLevel > 1;
  // 6. Attack goals.
  std::vector<Goal> goals;
  for (const UnitEntry* e : candidates) {
    int g = AIAnalysis::CommonAttackGoalWithUnit(battle_, self_, *e);
    std::vector<const UnitEntry*> extra;
    if (pierce) {
      extra = reference_.UnitsBeAtackPierce(*e, tileDatasMovable);
    } else if (related) {
      extra = reference_.UnitsBeAttackRelated(*e);
    }
    // Each extra unit adds 1 besides its own goal: a target worth 8 with extras worth 5 and 3
    // gives 8 + 2 + 8 = 18.
    g += static_cast<int>(extra.size());
    for (const UnitEntry* x : extra) g += AIAnalysis::CommonAttackGoalWithUnit(battle_, self_, *x);
    // Tested before the position bonus, so a good tile cannot rescue a worthless attack.
    if (g < 1) continue;
    if (me_.isOfficer || me_.currentMP < 6) {
      g += MoveCoordGoalWithUnit(*e);
      if (g < 1) continue;
    } else {
      // Lowers the attacks of a non-officer with at least 6 MP in favour of strategies: 25 becomes
      // 15, while 10 or less becomes 1 and stays a candidate.
      g = g <= 10 ? 1 : g - 10;
    }
    goals.push_back({e, g, {AIAction::kAttack, nullptr}});
  }
  // 7. Strategy goals.
  if (me_.charState.silent < 1) {
    for (const MagicData* m : magics) {
      std::vector<const UnitEntry*> targets;
      if (me_.aiType == kAITypePositiveAttack || me_.aiType == kAITypeAttackUnit) {
        targets =
            reference_.UnitsInMagicAttackMoveRangeWithMagic(self_, *m, battle_.TerrainFor(m->type), tileDatasMovable);
      } else if (TileData* own = TileOf(self_)) {
        targets = reference_.UnitsInMagicAttackRangeWithMagic(self_, *m, *own).units;
      }
      int n = static_cast<int>(targets.size());
      for (const UnitEntry* t : targets) {
        int g = MagicGoalWithUnit(*t, *m, n);
        if (g <= 0) continue;
        if (me_.isOfficer) {
          g += MoveCoordGoalWithUnit(*t);
        } else if (me_.currentMP >= 7) {
          g += 13;
        }
        goals.push_back({t, g, {AIAction::kMagic, m}});
      }
    }
  }
  // 8. Nothing to do.
  if (goals.empty()) {
    RestOrRetreat();
    choice_.unit = nullptr;
    choice_.action = {};
    return choice_;
  }
  // 9. The choice.
  std::stable_sort(goals.begin(), goals.end(), [](const Goal& a, const Goal& b) { return b.goal < a.goal; });
  size_t pick = 0;
  // Among goals equal to the best, the target with the fewest HP wins. On equal HP the earlier
  // entry stays, and the stable sort keeps attacks ahead of strategies there.
  for (size_t i = 1; i < goals.size() && goals[i].goal == goals[0].goal; ++i)
    if (FactsOf(*goals[i].unit).currentHP < FactsOf(*goals[pick].unit).currentHP) pick = i;
  choice_.unit = goals[pick].unit;
  choice_.action = goals[pick].action;
  if (choice_.movable.empty()) {
    choice_.tile = choice_.myTileCoord;
    return choice_;
  }
  const UnitEntry& chosen = *choice_.unit;
  // Lies below any tile score, so it still stands after the loop only if no tile qualified.
  int best = -1000;
  for (TileData* td : choice_.movable) {
    bool qualifies = choice_.action.kind == AIAction::kAttack
                         ? IsInAttackRangeOfUnit(self_, td, chosen)
                         : RangeRules::IsInMagicRangeOfUnit(choice_.action.magic->numRangeAttack, td->position,
                                                            chosen.coord, &chosen == &self_);
    if (!qualifies) continue;
    int c = MoveCoordGoalWithUnit(chosen, *td);
    if (pierce) {
      auto step = [](float from, float to) { return from < to ? 1.0f : from > to ? -1.0f : 0.0f; };
      // The tile behind the target as seen from td: from (2, 3) at a target on (3, 3) the step is
      // (1, 0), giving (4, 3).
      engine::Vec2 beyond(chosen.coord.x + step(td->position.x, chosen.coord.x),
                          chosen.coord.y + step(td->position.y, chosen.coord.y));
      if (reference_.OtherOwnerUnitInTile(GetTileData(grid_, beyond), chosen.owner)) c += 10;
    }
    if (c > best) {
      choice_.tile = td->position;
      // Equal scores go to the tile nearer to the unit's own; at equal distance the later one
      // replaces the earlier.
      best = c;
    } else if (c == best && MoveRules::ComputeHScoreFromCoord(td->position, choice_.myTileCoord) <=
                                MoveRules::ComputeHScoreFromCoord(choice_.tile, choice_.myTileCoord)) {
      choice_.tile = td->position;
    }
  }
  // No tile allows the chosen action, so it is dropped as a whole and no second-best goal is
  // tried.
  if (best == -1000) {
    choice_.unit = nullptr;
    choice_.action = {};
    RestOrRetreat();
  }
  return choice_;
}

}  // namespace

AIChoice AIAnalyse(AIBattle& battle, const UnitEntry& unit, engine::Random& random) {
  return Plain(battle, unit, random).Run();
}

}  // namespace AIAnalysisPlain
