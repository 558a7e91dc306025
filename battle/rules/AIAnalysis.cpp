// The computer player's decision over the fast searches. One analysis floods once, builds one
// occupancy index and computes each movable tile's reach once per range shape (rings walked in
// breadth-first order by precomputed offsets); reach questions are answered from tile geometry and
// the index. Nothing is kept from one analysis to the next.
#include "battle/rules/AIAnalysis.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "battle/rules/AIScoring.h"
#include "battle/rules/StrategyEffects.h"
#include "foundation/data/CodeTables.h"

// Picks a computer unit's target, action and standing tile (AIAnalyse), then turns that choice
// into a path (ChooseWalk). Run collects the units in reach, gives each possible attack and
// strategy a goal, keeps the highest and then looks for the best tile to carry it out from. The
// scoring functions read battle.occupancy, which Run rebuilds first, so a caller outside an
// analysis needs a current index. Candidate order settles ties, and the random source is handed
// down to strategy scoring, so reordering the loops can change the decision.
const MagicTerrain& AIBattle::TerrainFor(int magicType) const {
  static const MagicTerrain kNone;
  return magicType >= 0 && magicType < static_cast<int>(magicTerrain.size()) ? magicTerrain[magicType] : kNone;
}

namespace AIAnalysis {

namespace {

// The order of these steps carries through to the order of candidates, and so to which target wins
// when goals and HP are equal.
constexpr int kStraight[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
constexpr int kDiagonal[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
// Lies below any tile score, since those are sums of bonuses and never negative. The first
// qualifying tile in Run therefore beats it.
constexpr int kNoTile = -1000;

// A displacement from the origin, with d its walking distance: {1, -2} has d 3.
struct Offset {
  int dx, dy, d;
};

// The tiles within `high` steps of an origin in the order a breadth-first walk meets them (up,
// right, down, left). A map edge only leaves tiles out: no tile inside the map is first reached
// through one outside it, so the order of the rest stays.
std::vector<Offset> RingOrder(int high) {
  std::vector<Offset> order{{0, 0, 0}};
  // The walk stays within a square of side 2 * high + 1. For high 2 that is 5 by 5, and at(-2, 0)
  // gives 2 * 5 - 2 + 2 = 10.
  std::vector<bool> seen((2 * high + 1) * (2 * high + 1), false);
  auto at = [&](int dx, int dy) { return (dy + high) * (2 * high + 1) + dx + high; };
  seen[at(0, 0)] = true;
  for (size_t i = 0; i < order.size(); ++i) {
    Offset c = order[i];
    // Offsets at the limit are kept but not expanded, which also keeps at() inside the square.
    if (c.d == high) continue;
    for (const auto& step : kStraight) {
      int nx = c.dx + step[0], ny = c.dy + step[1];
      if (seen[at(nx, ny)]) continue;
      seen[at(nx, ny)] = true;
      order.push_back({nx, ny, c.d + 1});
    }
  }
  // The origin only seeds the walk. AppendReach adds the caster itself where a friendly shape
  // counts it.
  order.erase(order.begin());
  return order;
}

// The table is built on the first call and reused. Values above 5 are clamped to the last entry,
// so a ring shape that reaches further needs a longer table.
const std::vector<Offset>& RingOffsets(int high) {
  static const std::array<std::vector<Offset>, 6> kRings = {RingOrder(0), RingOrder(1), RingOrder(2),
                                                            RingOrder(3), RingOrder(4), RingOrder(5)};
  return kRings[std::clamp(high, 0, 5)];
}

int Sign(int v) { return (v > 0) - (v < 0); }

// Tiles are numbered row by row: on a map 20 wide, (3, 2) is 2 * 20 + 3 = 43. Off the map the
// result is -1, which callers test before using it as an index.
int TileAt(const BattleGrid& grid, int x, int y) { return grid.Contains(x, y) ? y * grid.width + x : -1; }

int TileOf(const BattleGrid& grid, const UnitEntry& unit) { return TileIndexOfUnit(grid, unit); }

int Distance(engine::Vec2 a, engine::Vec2 b) { return MoveRules::ComputeHScoreFromCoord(a, b); }

// Whether tile b is one of the tiles of shape markType around tile a (an attack range's tiles).
bool InShape(const BattleGrid& grid, int markType, int a, int b) {
  // Both arguments must be real tile indices, as a -1 would be split into false coordinates. The
  // callers check for it first.
  int dx = b % grid.width - a % grid.width, dy = b / grid.width - a / grid.width;
  int ax = std::abs(dx), ay = std::abs(dy), d = ax + ay;
  int low = 0, high = 0;
  // The lower bound is excluded and the upper one included: low 1 and high 2 accept a distance of
  // 2 but not 1.
  if (RangeRules::RingOf(markType, low, high)) return low < d && d <= high;
  switch (markType) {
    case MarkTypeAround: return std::max(ax, ay) == 1;
    // The four neighbours plus the four tiles two steps straight out. An offset of {1, 1} also has
    // distance 2 but fails, because neither part is 0.
    case MarkTypeFireSS: return d == 1 || (d == 2 && (dx == 0 || dy == 0));
    case MarkTypeArcherL: return d == 2 && (dx == 0 || dy == 0);
    case MarkTypeAll: return true;
    default: return false;
  }
}

// Whether the attacker, standing on from, could attack target: target is the enemy the shape
// finds on its tile.
bool CanAttackFrom(const AIBattle& battle, const UnitEntry& attacker, int markType, int from, const UnitEntry& target) {
  int tile = TileOf(*battle.grid, target);
  if (from < 0 || tile < 0 || !InShape(*battle.grid, markType, from, tile)) return false;
  // Addresses are compared, so target must be the very entry the index points to; a copy of it
  // would never match.
  return battle.occupancy.EnemyOf(tile, attacker.owner) == &target;
}

const UnitEntry* Wanted(const UnitOccupancy& occupancy, int tile, int owner, bool isForUs) {
  return isForUs ? occupancy.CampOf(tile, owner) : occupancy.EnemyOf(tile, owner);
}

// The units of the wanted side in a shape around origin, in the range computation's order (repeats
// possible; every caller unites).
void AppendReach(const AIBattle& battle, const UnitEntry& caster, int markType, bool isForUs, int origin,
                 std::vector<const UnitEntry*>& out) {
  const BattleGrid& grid = *battle.grid;
  const UnitOccupancy& occupancy = battle.occupancy;
  int ox = origin % grid.width, oy = origin / grid.width;
  auto mark = [&](int dx, int dy, bool forUs) {
    int tile = TileAt(grid, ox + dx, oy + dy);
    if (tile < 0) return;
    if (const UnitEntry* unit = Wanted(occupancy, tile, caster.owner, forUs)) out.push_back(unit);
  };
  int low = 0, high = 0;
  if (RangeRules::RingOf(markType, low, high)) {
    // The ring offsets leave out their origin, so a friendly strategy adds the caster by hand.
    // This happens for each origin, which is one source of the repeats.
    if (isForUs) out.push_back(&caster);
    // RingOffsets already stops at high, so just the lower bound is left to test: low 1 and high 3
    // keep the distances 2 and 3.
    for (const Offset& offset : RingOffsets(high))
      if (offset.d > low) mark(offset.dx, offset.dy, isForUs);
    return;
  }
  switch (markType) {
    case MarkTypeAround:
      if (isForUs) out.push_back(&caster);
      for (const auto& step : kStraight) mark(step[0], step[1], isForUs);
      for (const auto& step : kDiagonal) mark(step[0], step[1], isForUs);
      break;
    // This shape and the next pass false to mark, so they list enemies whichever side was asked
    // for.
    case MarkTypeFireSS:
      for (const auto& step : kStraight) mark(step[0], step[1], false);
      for (const auto& step : kStraight) mark(2 * step[0], 2 * step[1], false);
      break;
    case MarkTypeArcherL:
      for (const auto& step : kStraight) mark(2 * step[0], 2 * step[1], false);
      break;
    case MarkTypeAll:
      for (int tile = 0; tile < grid.TileCount(); ++tile)
        if (const UnitEntry* unit = Wanted(occupancy, tile, caster.owner, isForUs)) out.push_back(unit);
      break;
    case MarkTypeOne:
      if (isForUs) out.push_back(&caster);
      break;
    default: break;
  }
}

// The whole-map strategy shape lists sides, not tiles.
std::vector<const UnitEntry*> WholeMapMagicTargets(const BattleUnits& units, const UnitEntry& caster,
                                                   const MagicData& magic) {
  // A strategy with an unknown target is sorted by its effect: Sandstorm goes to the enemies,
  // Tiger to the friends, and another effect finds nobody.
  switch (magic.target) {
    case MTargetFriend: return FriendUnitsForOwner(units, caster.owner);
    case MTargetEnemy: return EnemyUnitsForOwner(units, caster.owner);
    case MTargetUnknown:
      if (magic.numEffect == MESandstorm) return EnemyUnitsForOwner(units, caster.owner);
      if (magic.numEffect == METiger) return FriendUnitsForOwner(units, caster.owner);
      return {};
    default: return {};
  }
}

// The 57 outweighs the other tile bonuses together. In the final tile choice a weak unit scores at
// least 57 on a recovery tile and at most 1 + 10 = 11 elsewhere, so it takes the recovery tile if
// it can act from there.
int RecoveryBonus(const AIUnitFacts& unit) {
  if (unit.charState.isWeak) return 57;
  return unit.classType == TCKnight ? 6 : 7;
}

AIScoring::MagicTargetFacts TargetFacts(const AIUnitFacts& facts, int owner) {
  AIScoring::MagicTargetFacts target;
  target.currentHP = facts.currentHP;
  target.maxHP = facts.maxHP;
  target.currentMP = facts.currentMP;
  target.maxMP = facts.maxMP;
  target.isWeak = facts.charState.isWeak;
  target.isOfficer = facts.isOfficer;
  target.isPlayer = owner == OwnerPlayer;
  // Chaos, stop, poison and silent are counts, and a state is on while its count is above 0.
  target.inChaos = facts.charState.chaos > 0;
  target.isStopped = facts.charState.stop > 0;
  target.isPoisoned = facts.charState.poison > 0;
  target.isSilenced = facts.charState.silent > 0;
  target.hasReduceHPToMPItem = HasItemEffect(facts.items, EEReduceHPToMP);
  target.isEndedAndIdle = facts.hasEnded && (!facts.hasAI || facts.aiType == kAITypeDefend);
  return target;
}

// The units of the target's camp around it that a strategy's area reaches, target first.
std::vector<const UnitEntry*> MagicRelated(const AIBattle& battle, const UnitEntry& target, const MagicData& magic) {
  // The target always comes first, so a result of size 1 means that nobody else is affected.
  // MagicGoalWithUnit relies on this for its deduction.
  std::vector<const UnitEntry*> related{&target};
  const BattleGrid& grid = *battle.grid;
  int tile = TileOf(grid, target);
  int x = tile % grid.width, y = tile / grid.width;
  auto add = [&](int dx, int dy) {
    int next = TileAt(grid, x + dx, y + dy);
    if (next < 0) return;
    if (const UnitEntry* unit = battle.occupancy.CampOf(next, target.owner)) related.push_back(unit);
  };
  switch (magic.numRangeEffect) {
    case MarkEffectTypeFive:
      if (tile >= 0)
        for (const auto& step : kStraight) add(step[0], step[1]);
      break;
    case MarkEffectTypeAround:
      if (tile < 0) break;
      for (const auto& step : kStraight) add(step[0], step[1]);
      for (const auto& step : kDiagonal) add(step[0], step[1]);
      break;
    case MarkEffectTypeAll: {
      const MagicTerrain& terrain = battle.TerrainFor(magic.type);
      for (const UnitEntry* unit : FriendUnitsForOwner(*battle.units, target.owner)) {
        const TileData* on = GetTileData(grid, unit->coord);
        if (on && terrain.Allows(on->tileType)) related.push_back(unit);
      }
      break;
    }
    default: break;
  }
  return related;
}

// One analysis: the flood, the distinct movable tiles and the reach of each per shape.
class Analysis {
 public:
  // The members are references, so the battle, the facts of the unit and the random source must
  // stay in place until Run has returned.
  Analysis(AIBattle& battle, const UnitEntry& unit, engine::Random& random)
      : battle_(battle), grid_(*battle.grid), self_(unit), me_(battle.FactsOf(unit)), random_(random) {}

  AIChoice Run();

 private:
  // One scored option. A target can appear several times, once for the attack and once for each
  // strategy that is worth recording.
  struct Goal {
    const UnitEntry* unit;
    int goal;
    AIAction action;
  };
  // The reach of every distinct movable tile for one shape and side.
  struct Reach {
    int markType;
    bool isForUs;
    std::vector<int> start;  // per distinct tile, into units; one more entry at the end
    std::vector<const UnitEntry*> units;
  };

  const Reach& ReachFor(int markType, bool isForUs);
  // The units of one shape from the distinct movable tiles a filter lets through, in order of first
  // appearance.
  template <typename Keep>
  std::vector<const UnitEntry*> United(int markType, bool isForUs, Keep&& keep);
  std::vector<const UnitEntry*> FromOwnTile(int markType, bool isForUs);
  std::vector<const UnitEntry*> MagicCandidates(const MagicData& magic);
  std::vector<const UnitEntry*> ExtraUnits(const UnitEntry& target, bool pierce, bool related);
  bool Qualifies(const TileData& td, const UnitEntry& chosen, const AIAction& action) const;
  engine::Vec2 RestTile() const;

  AIBattle& battle_;
  BattleGrid& grid_;
  const UnitEntry& self_;
  const AIUnitFacts& me_;
  engine::Random& random_;
  FloodResult flood_;
  AIChoice choice_;
  std::vector<int> distinct_;            // the flood's movable tiles, each once, in order
  std::vector<uint8_t> inFloodMovable_;  // per tile
  std::vector<Reach> reaches_;
};

// Builds the list at the first request for a shape and side and returns the kept one afterwards.
// The reference points into reaches_, which grows on the next miss, so it must not be held across
// another call.
const Analysis::Reach& Analysis::ReachFor(int markType, bool isForUs) {
  for (const Reach& reach : reaches_)
    if (reach.markType == markType && reach.isForUs == isForUs) return reach;
  Reach reach{markType, isForUs, {}, {}};
  reach.start.reserve(distinct_.size() + 1);
  for (int tile : distinct_) {
    // Each tile's units form a slice from start[i] to start[i + 1]. Three tiles finding 2, 0 and 3
    // units give start 0, 2, 2, 5, and the closing entry lets the last tile be read like the
    // others.
    reach.start.push_back(static_cast<int>(reach.units.size()));
    AppendReach(battle_, self_, markType, isForUs, tile, reach.units);
  }
  reach.start.push_back(static_cast<int>(reach.units.size()));
  reaches_.push_back(std::move(reach));
  return reaches_.back();
}

template <typename Keep>
std::vector<const UnitEntry*> Analysis::United(int markType, bool isForUs, Keep&& keep) {
  const Reach& reach = ReachFor(markType, isForUs);
  std::vector<const UnitEntry*> found;
  // The table is indexed by unit id. An id outside it, such as a negative one that turns huge in
  // the cast, is still listed but without the check for repeats.
  std::vector<bool> seen(battle_.facts.size() + 1, false);
  for (size_t i = 0; i < distinct_.size(); ++i) {
    // The filter looks at the tile the unit would stand on, and it is applied on reading. One kept
    // reach can thus serve strategies with different terrain rules.
    if (!keep(grid_.tiles[distinct_[i]])) continue;
    for (int k = reach.start[i]; k < reach.start[i + 1]; ++k) {
      const UnitEntry* unit = reach.units[k];
      size_t id = static_cast<size_t>(unit->id);
      if (id < seen.size() && seen[id]) continue;
      if (id < seen.size()) seen[id] = true;
      found.push_back(unit);
    }
  }
  return found;
}

std::vector<const UnitEntry*> Analysis::FromOwnTile(int markType, bool isForUs) {
  std::vector<const UnitEntry*> units;
  int own = TileOf(grid_, self_);
  if (own < 0) return units;
  AppendReach(battle_, self_, markType, isForUs, own, units);
  // A ring lists each unit once.
  int low = 0, high = 0;
  if (RangeRules::RingOf(markType, low, high)) {
    std::vector<const UnitEntry*> once;
    for (const UnitEntry* unit : units)
      if (std::find(once.begin(), once.end(), unit) == once.end()) once.push_back(unit);
    return once;
  }
  return units;
}

std::vector<const UnitEntry*> Analysis::MagicCandidates(const MagicData& magic) {
  // A whole-map strategy goes by sides alone and looks at neither position nor the caster's
  // terrain.
  if (magic.numRangeAttack == MarkTypeAll) return WholeMapMagicTargets(*battle_.units, self_, magic);
  // Any target kind other than Friend, an unknown one included, is searched among the enemies.
  bool isForUs = magic.target == MTargetFriend;
  // These two AI types consider each tile they could move to, if its terrain allows the strategy.
  // The others cast from where they stand, with no terrain test on that tile here.
  if (me_.aiType == kAITypePositiveAttack || me_.aiType == kAITypeAttackUnit) {
    const MagicTerrain& terrain = battle_.TerrainFor(magic.type);
    return United(magic.numRangeAttack, isForUs, [&](const TileData& tile) { return terrain.Allows(tile.tileType); });
  }
  return FromOwnTile(magic.numRangeAttack, isForUs);
}

// Finds who else an attack on target would hit, for the goal in Run. Piercing yields at most one
// unit and takes precedence when both flags are set; the related form yields up to four neighbours
// of the target's camp.
std::vector<const UnitEntry*> Analysis::ExtraUnits(const UnitEntry& target, bool pierce, bool related) {
  std::vector<const UnitEntry*> extra;
  int tile = TileOf(grid_, target);
  if (tile < 0 || (!pierce && !related)) return extra;
  int tx = tile % grid_.width, ty = tile / grid_.width;
  if (pierce) {
    auto tryFrom = [&](int dx, int dy) {
      if (!extra.empty()) return;
      int from = TileAt(grid_, tx + dx, ty + dy);
      if (from < 0 || !inFloodMovable_[from]) return;
      // An attacker at target plus the step hits the tile at target minus the step: a target on
      // (5, 5) struck from (5, 6) exposes (5, 4). The first direction with a stand in the flood
      // and a unit behind wins, and the later ones return at once.
      int beyond = TileAt(grid_, tx - dx, ty - dy);
      if (beyond < 0) return;
      if (const UnitEntry* unit = battle_.occupancy.CampOf(beyond, target.owner)) extra.push_back(unit);
    };
    for (const auto& step : kStraight) tryFrom(step[0], step[1]);
    for (const auto& step : kDiagonal) tryFrom(step[0], step[1]);
    return extra;
  }
  for (const auto& step : kStraight) {
    int next = TileAt(grid_, tx + step[0], ty + step[1]);
    if (next < 0) continue;
    if (const UnitEntry* unit = battle_.occupancy.CampOf(next, target.owner)) extra.push_back(unit);
  }
  return extra;
}

// Any kind but kAttack reads action.magic, so this may be called only once a goal has been chosen.
bool Analysis::Qualifies(const TileData& td, const UnitEntry& chosen, const AIAction& action) const {
  if (action.kind == AIAction::kAttack)
    return CanAttackFrom(battle_, self_, me_.attackMarkType, grid_.IndexOf(td), chosen);
  return RangeRules::IsInMagicRangeOfUnit(action.magic->numRangeAttack, td.position, chosen.coord, &chosen == &self_);
}

// Where to go when there is nothing to do: a weak unit that is not defending takes the first free
// recovery tile in the flood's order, and the rest stay where they are.
engine::Vec2 Analysis::RestTile() const {
  if (me_.aiType != kAITypeDefend && me_.charState.isWeak && !choice_.weakTDList.empty())
    return choice_.weakTDList.front()->position;
  return choice_.myTileCoord;
}

AIChoice Analysis::Run() {
  // This must come before the candidates, the scores and the list of free tiles, as they all read
  // the index.
  battle_.occupancy.Rebuild(grid_, *battle_.units);
  flood_ = MoveRules::ComputerPossibleMovementWithRange(grid_, *battle_.units, me_.mover, me_.move, battle_.scratch);
  choice_.myTileCoord = self_.coord;
  // These types leave the analysis without a target. ChooseWalk finds their path from their own
  // settings.
  if (me_.aiType == kAITypeFollowUnit || me_.aiType == kAITypeFleeToPos) {
    choice_.tile = choice_.myTileCoord;
    return choice_;
  }

  inFloodMovable_.assign(grid_.tiles.size(), 0);
  for (TileData* tile : flood_.movable) {
    int index = grid_.IndexOf(*tile);
    // The flood may name a tile more than once. Repeats are dropped so that reach is computed once
    // per tile, and the first appearance keeps its place because it sets the order of candidates.
    if (inFloodMovable_[index]) continue;
    inFloodMovable_[index] = 1;
    distinct_.push_back(index);
  }

  std::vector<const UnitEntry*> candidates;
  // A defender looks only from its own tile. Its choice_.movable stays empty, which later makes it
  // act without moving.
  if (me_.aiType == kAITypeDefend) {
    candidates = FromOwnTile(me_.attackMarkType, false);
  } else {
    // Reach is taken from the flood's tiles whether or not somebody stands on them, while
    // choice_.movable below leaves out those held by others. A target may therefore be scored and
    // still have no free tile to be attacked from.
    candidates = United(me_.attackMarkType, false, [](const TileData&) { return true; });
    for (TileData* tile : flood_.movable) {
      const UnitEntry* on = battle_.occupancy.AnyUnit(grid_.IndexOf(*tile));
      if (on && on != &self_) continue;
      choice_.movable.push_back(tile);
      if (IsRecoveryTile(tile->tileType)) choice_.weakTDList.push_back(tile);
    }
  }
  const std::vector<const MagicData*> magics = MagicsEnableByAI(me_, battle_.weather);
  const bool pierce = HasItemEffect(me_.items, EEAttackPierce) || me_.classType == TCTiger;
  const bool related = me_.classType == TCSiegeWorks && me_.classLevel > 1;

  std::vector<Goal> goals;
  for (const UnitEntry* target : candidates) {
    // Further victims add 1 plus their own goal: a target worth 10 with a neighbour worth 4 gives
    // 10 + 1 + 4 = 15.
    int g = CommonAttackGoalWithUnit(battle_, self_, *target);
    for (const UnitEntry* extra : ExtraUnits(*target, pierce, related))
      g += 1 + CommonAttackGoalWithUnit(battle_, self_, *extra);
    // The attack has to be worth recording before position is counted, so a good place to stand
    // cannot rescue a poor attack.
    if (!AIScoring::IsAttackGoalRecorded(g)) continue;
    // Officers, and other units with less than 6 MP, have their position counted. A non-officer
    // with 6 MP or more goes through StrategistAttackGoal instead.
    if (me_.isOfficer || me_.currentMP < 6) {
      g += MoveCoordGoalWithUnit(battle_, self_, *target, choice_.weakTDList);
      if (!AIScoring::IsAttackGoalRecorded(g)) continue;
    } else {
      g = AIScoring::StrategistAttackGoal(g);
    }
    goals.push_back({target, g, {AIAction::kAttack, nullptr}});
  }
  // Silence removes the strategies only; the attack goals recorded above remain.
  if (me_.charState.silent < 1) {
    for (const MagicData* magic : magics) {
      const std::vector<const UnitEntry*> targets = MagicCandidates(*magic);
      // The number of candidates matters for effects that cover the whole map, where
      // MagicGoalWithUnit multiplies by it.
      const int n = static_cast<int>(targets.size());
      for (const UnitEntry* target : targets) {
        int g = MagicGoalWithUnit(battle_, self_, *target, *magic, n, random_);
        if (!AIScoring::IsMagicGoalRecorded(g)) continue;
        // Officers get the position bonus here too. A non-officer gets a flat 13 from 7 MP upwards
        // and nothing below that.
        if (me_.isOfficer) {
          g += MoveCoordGoalWithUnit(battle_, self_, *target, choice_.weakTDList);
        } else if (me_.currentMP >= 7) {
          g += 13;
        }
        goals.push_back({target, g, {AIAction::kMagic, magic}});
      }
    }
  }

  if (goals.empty()) {
    choice_.tile = RestTile();
    return choice_;
  }
  // The sort must be stable: equal goals keep their scoring order, so attacks stay ahead of
  // strategies and earlier candidates ahead of later ones.
  std::stable_sort(goals.begin(), goals.end(), [](const Goal& a, const Goal& b) { return a.goal > b.goal; });
  const Goal* best = &goals.front();
  // Among the top goals the target with the lowest HP wins, and the earlier one if HP is equal
  // too. With goals 20, 20, 18 and HP 50, 30, 10 the second is taken, as the loop stops at 18.
  for (const Goal& goal : goals) {
    if (goal.goal != goals.front().goal) break;
    if (battle_.FactsOf(*goal.unit).currentHP < battle_.FactsOf(*best->unit).currentHP) best = &goal;
  }
  choice_.unit = best->unit;
  choice_.action = best->action;
  // With no tile to choose from, as for a defender, the unit acts from where it stands and keeps
  // its target and action.
  if (choice_.movable.empty()) {
    choice_.tile = choice_.myTileCoord;
    return choice_;
  }
  const UnitEntry& chosen = *best->unit;
  int bestScore = kNoTile;
  const TileData* taken = nullptr;
  for (TileData* td : choice_.movable) {
    if (!Qualifies(*td, chosen, choice_.action)) continue;
    int c = MoveCoordGoalWithUnit(battle_, self_, chosen, *td);
    if (pierce) {
      // Steps one tile past the target on the line from the attacker: from (3, 5) against (5, 5)
      // it looks at (5 + 1, 5 + 0) = (6, 5). A unit of the target's camp there is worth 10.
      int x = static_cast<int>(chosen.coord.x), y = static_cast<int>(chosen.coord.y);
      int beyond =
          TileAt(grid_, x + Sign(x - static_cast<int>(td->position.x)), y + Sign(y - static_cast<int>(td->position.y)));
      if (beyond >= 0 && battle_.occupancy.CampOf(beyond, chosen.owner)) c += 10;
    }
    // Equal scores go to the tile nearer the unit's present place, and to the later tile if the
    // distance is the same. The first qualifying tile beats kNoTile, so taken is set before its
    // position is read here.
    if (c > bestScore || (c == bestScore && Distance(td->position, choice_.myTileCoord) <=
                                                Distance(taken->position, choice_.myTileCoord))) {
      bestScore = c;
      taken = td;
    }
  }
  // No free tile allows the chosen action, so it is given up altogether; the next best goal is not
  // tried.
  if (!taken) {
    choice_.unit = nullptr;
    choice_.action = {};
    choice_.tile = RestTile();
    return choice_;
  }
  choice_.tile = taken->position;
  return choice_;
}

// The unit is told apart by address, so self must be the entry in the lists. A copy would find its
// own original on the tile.
const UnitEntry* OtherUnitOn(const BattleUnits& units, engine::Vec2 coord, const UnitEntry& self) {
  for (const auto* list : {&units.playerUnits, &units.enemyUnits, &units.friendUnits})
    for (const UnitEntry& unit : *list)
      if (&unit != &self && IsSameCoord(unit.coord, coord)) return &unit;
  return nullptr;
}

const UnitEntry* FindUnit(const BattleUnits& units, int id) {
  for (const auto* list : {&units.playerUnits, &units.enemyUnits, &units.friendUnits})
    for (const UnitEntry& unit : *list)
      if (unit.id == id) return &unit;
  return nullptr;
}

}  // namespace

// Depends on the order of the tile types: whatever is numbered from City to Barrack counts as
// recovery.
bool IsRecoveryTile(int tileType) { return tileType >= TileTypeCity && tileType <= TileTypeBarrack; }

std::vector<const MagicData*> MagicsEnableByAI(const AIUnitFacts& unit, int weather) {
  std::vector<const MagicData*> usable;
  for (const MagicData* magic : unit.magics) {
    // An aiType of 0 keeps a strategy out of the computer's use. A cost equal to the remaining MP
    // still passes.
    if (magic->aiType == 0 || magic->consume > unit.currentMP) continue;
    if (!StrategyRules::IsAffectedWithMagic(*magic, weather)) continue;
    if (StrategyEffects::MagicCommandRefusal(*magic, unit.strategyUnit, weather)) continue;
    usable.push_back(magic);
  }
  return usable;
}

int CommonAttackGoalWithUnit(const AIBattle& battle, const UnitEntry& unit, const UnitEntry& target) {
  const AIUnitFacts& me = battle.FactsOf(unit);
  const AIUnitFacts& them = battle.FactsOf(target);
  AIScoring::AttackGoalInput input;
  input.damage = AttackRules::ComputerDamage(me.combatant, them.combatant);
  input.targetHP = them.currentHP;
  input.targetMaxHP = them.maxHP;
  input.targetIsGeneral = them.isGeneral;
  input.targetInChaos = them.charState.chaos > 0;
  // The empty check has to come first, since front() on an empty list is undefined.
  input.targetIsFirstEnemy = !battle.units->enemyUnits.empty() && &battle.units->enemyUnits.front() == &target;
  input.attackerIsOfficer = me.isOfficer;
  input.attackerMP = me.currentMP;
  input.attackerIsFriend = unit.owner == OwnerFriend;
  input.attackerIsPositive = me.aiType == kAITypePositiveAttack;
  // A negative targetId means that no target is set.
  input.attackerChasesLiveTarget = me.aiType == kAITypeAttackUnit && me.targetId >= 0;
  return AIScoring::CommonAttackGoal(input);
}

int MagicGoal(const AIBattle& battle, const UnitEntry& caster, const UnitEntry& target, const MagicData& magic,
              engine::Random& random) {
  const AIUnitFacts& me = battle.FactsOf(caster);
  const AIUnitFacts& them = battle.FactsOf(target);
  // The random source is passed in for each scored target, chosen or not, so the number of calls
  // can affect later draws.
  const StrategyEffect effect =
      StrategyEffects::EffectFromUnit(magic, me.strategyUnit, them.strategyUnit, battle.randomMagics, random);
  const float hit = StrategyRules::MagicHitPercent(magic, me.strategyUnit, them.strategyUnit);
  AIScoring::MagicCasterFacts casterFacts;
  casterFacts.currentHP = me.currentHP;
  casterFacts.maxHP = me.maxHP;
  casterFacts.currentMP = me.currentMP;
  casterFacts.maxMP = me.maxMP;
  casterFacts.isWeak = me.charState.isWeak;
  casterFacts.willpower = me.willpower;
  AIScoring::MagicFacts magicFacts;
  magicFacts.aiType = magic.aiType;
  magicFacts.targetsFriend = magic.target == MTargetFriend;
  magicFacts.consume = magic.consume;
  magicFacts.valueC = magic.valueC;
  return AIScoring::MagicGoal(casterFacts, TargetFacts(them, target.owner), magicFacts, effect.targetHP, hit);
}

int MagicGoalWithUnit(AIBattle& battle, const UnitEntry& unit, const UnitEntry& target, const MagicData& magic,
                      int unitNum, engine::Random& random) {
  const TileData* on = GetTileData(*battle.grid, target.coord);
  bool allowed = on && battle.TerrainFor(magic.type).Allows(on->tileType);
  if (!StrategyRules::IsAffectedWithMagic(magic, battle.weather, allowed)) return 0;
  if (magic.numRangeEffect == MarkEffectTypeAll) {
    int v = MagicGoal(battle, unit, target, magic, random);
    // With a whole-map effect this one target's score stands for all: 5 units at 6 give 30, while
    // a single unit gives 6 - 4 = 2.
    return unitNum * v - (unitNum < 2 ? 4 : 0);
  }
  const std::vector<const UnitEntry*> affected = MagicRelated(battle, target, magic);
  int sum = 0;
  for (const UnitEntry* x : affected) sum += MagicGoal(battle, unit, *x, magic, random);
  // An area effect that catches just one unit loses 4 points. A strategy made for one target does
  // not.
  if (affected.size() == 1 && magic.numRangeEffect != MarkEffectTypeOne) sum -= 4;
  return sum;
}

int MoveCoordGoalWithUnit(AIBattle& battle, const UnitEntry& unit, const UnitEntry& target,
                          const std::vector<TileData*>& weakTDList) {
  const BattleGrid& grid = *battle.grid;
  const AIUnitFacts& me = battle.FactsOf(unit);
  const AIUnitFacts& them = battle.FactsOf(target);
  // One point if the target, from its own tile, cannot strike the unit where it stands now.
  int r = CanAttackFrom(battle, target, them.attackMarkType, TileOf(grid, target), unit) ? 0 : 1;
  for (const TileData* w : weakTDList) {
    if (!CanAttackFrom(battle, unit, me.attackMarkType, grid.IndexOf(*w), target)) continue;
    r += RecoveryBonus(me);
    // One suitable recovery tile is enough; more of them do not add up.
    break;
  }
  // A free goal tile from which the target can be attacked adds 10, more than the usual 6 or 7 for
  // recovery but far less than a weak unit's 57.
  if (me.aiType == kAITypeMoveToPos || me.aiType == kAITypeFleeToPos) {
    const TileData* goal = GetTileData(grid, me.targetCoord);
    if (goal && !battle.occupancy.AnyUnit(grid.IndexOf(*goal)) &&
        CanAttackFrom(battle, unit, me.attackMarkType, grid.IndexOf(*goal), target))
      r += 10;
  }
  return r;
}

int MoveCoordGoalWithUnit(AIBattle& battle, const UnitEntry& unit, const UnitEntry& target, const TileData& td) {
  const BattleGrid& grid = *battle.grid;
  int tile = TileOf(grid, target);
  // Only the shape is tested, not who is on the tile: the unit has usually not moved to td yet, so
  // CanAttackFrom would not find it there.
  int r = tile >= 0 && !InShape(grid, battle.FactsOf(target).attackMarkType, tile, grid.IndexOf(td)) ? 1 : 0;
  if (IsRecoveryTile(td.tileType)) r += RecoveryBonus(battle.FactsOf(unit));
  return r;
}

// The choice points to units, grid tiles and strategies that belong to the battle, so it is good
// only while those stay in place. The battle's index and scratch space are overwritten by the
// call.
AIChoice AIAnalyse(AIBattle& battle, const UnitEntry& unit, engine::Random& random) {
  return Analysis(battle, unit, random).Run();
}

// The searches of this class share battle_.scratch, so two of them must not run at once on the
// same battle.
std::optional<std::vector<TileData*>> FastPathSearches::PathAIFrom(const Mover& mover, TileData& p1, TileData& p2) {
  return MoveRules::PathAIFrom(*battle_.grid, *battle_.units, mover, p1, p2, battle_.scratch);
}

std::optional<std::vector<TileData*>> FastPathSearches::PathAIFrom(const Mover& mover, TileData& p1, TileData& p2,
                                                                   int range) {
  return MoveRules::PathAIFrom(*battle_.grid, *battle_.units, mover, p1, p2, range, battle_.scratch);
}

std::optional<std::vector<TileData*>> FastPathSearches::PathAIFrom(const Mover& mover, TileData& p1, TileData& p2,
                                                                   int range, bool isIgnoreUnit) {
  return MoveRules::PathAIFrom(*battle_.grid, *battle_.units, mover, p1, p2, range, isIgnoreUnit, battle_.scratch);
}

const UnitEntry* FastPathSearches::NearestEnemyUnit(const Mover& mover) {
  return MoveRules::NearestEnemyUnit(*battle_.grid, *battle_.units, mover, battle_.scratch);
}

// Without the leading :: the name would find this member, which takes no argument, and the call
// would not compile.
void FastPathSearches::UnPaintMovementTile() { ::UnPaintMovementTile(*battle_.grid); }

// Finds the path to the chosen tile and, when no action was chosen, may replace it with one that
// follows the AI type: towards the nearest enemy, a given unit or a given place. An empty path
// means that none was found or that a tile is off the map.
AIWalk ChooseWalk(AIBattle& battle, const UnitEntry& unit, const AIChoice& choice, AIPathSearches& searches) {
  BattleGrid& grid = *battle.grid;
  const AIUnitFacts& me = battle.FactsOf(unit);
  AIWalk walk;
  walk.chosenTile = choice.tile;
  walk.unit = choice.unit;
  walk.action = choice.action;
  // The unit lists are searched directly, so this check does not depend on the index being
  // current.
  if (OtherUnitOn(*battle.units, walk.chosenTile, unit)) {
    engine::Log::Warning("The AI nextChosedCoord has something wrong");
    walk.chosenTile = unit.coord;
  }
  TileData* p1 = GetTileData(grid, unit.coord);
  TileData* p2 = GetTileData(grid, walk.chosenTile);
  if (!p1) return walk;
  if (p2) walk.path = searches.PathAIFrom(me.mover, *p1, *p2);
  // With an action chosen the path must end on its tile, so the walks by AI type below are
  // skipped.
  if (walk.action.kind != AIAction::kNone) return walk;

  auto cutPathTowards = [&](TileData& x) {
    searches.UnPaintMovementTile();
    return searches.PathAIFrom(me.mover, *p1, x, me.move);
  };
  switch (me.aiType) {
    case kAITypePositiveAttack:
      if (const UnitEntry* enemy = searches.NearestEnemyUnit(me.mover))
        if (TileData* at = GetTileData(grid, enemy->coord)) walk.path = cutPathTowards(*at);
      break;
    case kAITypeAttackUnit:
    case kAITypeFollowUnit:
      // If no target is set or its id is no longer in the lists, the path found above stays.
      if (const UnitEntry* target = me.targetId >= 0 ? FindUnit(*battle.units, me.targetId) : nullptr) {
        walk.unit = nullptr;
        walk.action = {};
        if (TileData* at = GetTileData(grid, target->coord)) walk.path = cutPathTowards(*at);
      }
      break;
    case kAITypeMoveToPos:
    case kAITypeFleeToPos: {
      walk.unit = nullptr;
      walk.action = {};
      TileData* goal = GetTileData(grid, me.targetCoord);
      if (!goal) break;
      walk.path = cutPathTowards(*goal);
      // The second search ignores units, and it is made only if the first found nothing and the
      // goal is at least me.move steps away. With a move of 5, a goal at distance 4 is left alone
      // and one at 5 is tried again.
      if (walk.path || Distance(p1->position, goal->position) < me.move) break;
      walk.path = searches.PathAIFrom(me.mover, *p1, *goal, me.move, true);
      if (!walk.path || walk.path->size() < 2) break;
      std::vector<TileData*>& path = *walk.path;
      // The walk is a separate call from the analysis, so the index is brought up to date before
      // the path is checked against it.
      battle.occupancy.Rebuild(grid, *battle.units);
      // A path that ignores units may run through an enemy, so it is cut just before the first
      // one: an enemy at index 3 leaves the tiles 0 to 2.
      for (size_t i = 1; i < path.size(); ++i) {
        if (battle.occupancy.EnemyOf(grid.IndexOf(*path[i]), unit.owner)) {
          path.resize(i);
          break;
        }
      }
      // The walk must not end on an occupied tile, so such tiles are taken off the end: with
      // friends on the last two of four tiles, two remain. The path can become empty this way.
      if (path.size() >= 2)
        while (!path.empty() && battle.occupancy.AnyUnit(grid.IndexOf(*path.back()))) path.pop_back();
      break;
    }
    default: break;
  }
  return walk;
}

}  // namespace AIAnalysis
