// The computer player's decision for one unit as plain functions over a snapshot of the battle: the
// analysis (target, action and tile to act from) and the walk that follows it (the occupied-tile
// guard, the path and the behaviour-type walks when nothing was chosen).
#pragma once
#include <optional>
#include <vector>

#include "battle/rules/AttackRules.h"
#include "battle/rules/BattleGrid.h"
#include "battle/rules/BattleUnits.h"
#include "battle/rules/ItemEffects.h"
#include "battle/rules/MoveRules.h"
#include "battle/rules/RangeRules.h"
#include "battle/rules/StrategyRules.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/data/CharState.h"
#include "foundation/data/TableRecords.h"

enum kAIType {
  kAITypePassiveAttack = 0,
  kAITypePositiveAttack = 1,
  kAITypeDefend = 2,
  kAITypeAttackUnit = 3,
  kAITypeMoveToPos = 4,
  kAITypeFollowUnit = 5,
  kAITypeFleeToPos = 6,
};

// A chosen action: nothing, a common attack or a strategy.
struct AIAction {
  enum Kind { kNone = 0, kAttack = 1, kMagic = 2 };
  Kind kind = kNone;
  const MagicData* magic = nullptr;  // with kMagic

  bool operator==(const AIAction&) const = default;
};

// One unit as the decisions read it; the snapshot holds one per displayed unit, at its entry's id.
struct AIUnitFacts {
  int currentHP = 0;
  int maxHP = 0;
  int currentMP = 0;
  int maxMP = 0;
  CharState charState;
  bool isOfficer = true;
  bool isGeneral = false;  // the hero data's general flag
  int classType = 0;       // TeamData.type
  int classLevel = 1;      // TeamData.level
  ItemEffects items;
  int attackMarkType = 0;     // InfoComponent::AttackRange
  int move = 0;               // AbilityCurMove
  int willpower = 0;          // AbilityCurWillpower
  Mover mover;                // its tile, side, troop costs and movement items
  Combatant combatant;        // for attack damage, on its present tile
  StrategyUnit strategyUnit;  // for strategy numbers, on its present tile
  bool hasEnded = false;      // its logical state is End
  bool hasAI = false;
  int aiType = kAITypePassiveAttack;  // as it acts now: a stopped unit acts as Defend
  int targetId = -1;                  // the entry id of its target unit while that is displayed, else -1
  engine::Vec2 targetCoord;
  std::vector<const MagicData*> magics;  // known strategies, by num
};

// The battle as the computer player reads it. The grid's search marks are working space; the units
// and facts stay unchanged during a decision.
struct AIBattle {
  BattleGrid* grid = nullptr;
  const BattleUnits* units = nullptr;
  std::vector<AIUnitFacts> facts;              // by UnitEntry::id
  int weather = 0;                             // WeatherType
  std::vector<MagicTerrain> magicTerrain;      // by MagicTypeCode
  std::vector<const MagicData*> randomMagics;  // the configured random strategies
  MoveScratch scratch;                         // working space of the fast searches
  UnitOccupancy occupancy;                     // who stands where, rebuilt by each decision

  const AIUnitFacts& FactsOf(const UnitEntry& unit) const { return facts[unit.id]; }
  const MagicTerrain& TerrainFor(int magicType) const;
};

// The outcome of the analysis.
struct AIChoice {
  const UnitEntry* unit = nullptr;  // nextChosedUnit
  AIAction action;                  // nextChosedAction
  engine::Vec2 tile;                // nextChosedCoord
  std::vector<TileData*> movable;   // the free tiles of the range and the own tile, with the flood's repeats
  std::vector<TileData*> weakTDList;
  engine::Vec2 myTileCoord;
};

namespace AIAnalysis {

// Tiles that restore HP at a turn start: city, gate, abatis, village, barrack.
bool IsRecoveryTile(int tileType);

// The unit's known strategies the computer may use now: a scored kind, affordable, allowed by the
// weather, and passing the strategy command's checks.
std::vector<const MagicData*> MagicsEnableByAI(const AIUnitFacts& unit, int weather);

// The analysis the game runs. Scoring draws come from random, in the order of the strategy goals.
AIChoice AIAnalyse(AIBattle& battle, const UnitEntry& unit, engine::Random& random);

// The scores, as the analysis computes them; the ones that ask who stands where rebuild the
// battle's occupancy first.
int CommonAttackGoalWithUnit(const AIBattle& battle, const UnitEntry& unit, const UnitEntry& target);
// One strategy's effect on one affected unit; the effect's draws come from random.
int MagicGoal(const AIBattle& battle, const UnitEntry& caster, const UnitEntry& target, const MagicData& magic,
              engine::Random& random);
int MagicGoalWithUnit(AIBattle& battle, const UnitEntry& unit, const UnitEntry& target, const MagicData& magic,
                      int unitNum, engine::Random& random);
// Position score of a target, with the unit's recovery tiles.
int MoveCoordGoalWithUnit(AIBattle& battle, const UnitEntry& unit, const UnitEntry& target,
                          const std::vector<TileData*>& weakTDList);
// Score of a tile to act on target from.
int MoveCoordGoalWithUnit(AIBattle& battle, const UnitEntry& unit, const UnitEntry& target, const TileData& td);

// What the unit does after the analysis.
struct AIWalk {
  engine::Vec2 chosenTile;  // nextChosedCoord after the occupied-tile guard
  const UnitEntry* unit = nullptr;
  AIAction action;
  std::optional<std::vector<TileData*>> path;  // none: act where it stands
};

// The path searches a walk asks for.
struct AIPathSearches {
  virtual ~AIPathSearches() = default;
  virtual std::optional<std::vector<TileData*>> PathAIFrom(const Mover& mover, TileData& p1, TileData& p2) = 0;
  virtual std::optional<std::vector<TileData*>> PathAIFrom(const Mover& mover, TileData& p1, TileData& p2,
                                                           int range) = 0;
  virtual std::optional<std::vector<TileData*>> PathAIFrom(const Mover& mover, TileData& p1, TileData& p2, int range,
                                                           bool isIgnoreUnit) = 0;
  virtual const UnitEntry* NearestEnemyUnit(const Mover& mover) = 0;
  virtual void UnPaintMovementTile() = 0;
};

// The fast searches over the battle's grid and scratch.
class FastPathSearches : public AIPathSearches {
 public:
  explicit FastPathSearches(AIBattle& battle) : battle_(battle) {}
  std::optional<std::vector<TileData*>> PathAIFrom(const Mover& mover, TileData& p1, TileData& p2) override;
  std::optional<std::vector<TileData*>> PathAIFrom(const Mover& mover, TileData& p1, TileData& p2, int range) override;
  std::optional<std::vector<TileData*>> PathAIFrom(const Mover& mover, TileData& p1, TileData& p2, int range,
                                                   bool isIgnoreUnit) override;
  const UnitEntry* NearestEnemyUnit(const Mover& mover) override;
  void UnPaintMovementTile() override;

 private:
  AIBattle& battle_;
};

// The guard (a chosen tile held by another unit falls back to the own tile, with a log line), the
// path to the chosen tile, and with no action the walk of the behaviour type: towards the nearest
// enemy, the target unit or the target tile, cut to the movement points; a flight through enemies
// stops before the first enemy and short of units standing at its end.
AIWalk ChooseWalk(AIBattle& battle, const UnitEntry& unit, const AIChoice& choice, AIPathSearches& searches);

}  // namespace AIAnalysis
