// Whole battles played by the rules alone: each unit of a side decides with the computer player's
// analysis, stands on its chosen tile at once, and its action is worked out by the plain rules and
// applied to the generals, with no action queue, walk or animation. For tests and benchmarks.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/GameLayer.h"
#include "battle/Unit.h"
#include "battle/rules/AIAnalysis.h"
#include "engine/Random.h"

// A seeded gameplay generator that counts its draws.
class CountingRandom : public engine::Random {
 public:
  explicit CountingRandom(std::uint64_t seed) : inner_(seed) {}
  int Range(int lo, int hi) override {
    ++draws;
    return inner_.Range(lo, hi);
  }
  float Value() override {
    ++draws;
    return inner_.Value();
  }
  long long draws = 0;

 private:
  engine::SeededRandom inner_;
};

// The analysis a unit decides with, and the path searches of its walk: the game's fast pair, or a
// caller's (the tests' plain one).
struct RulesDecider {
  std::function<AIChoice(AIBattle&, const UnitEntry&, engine::Random&)> analyse;
  std::function<std::unique_ptr<AIAnalysis::AIPathSearches>(AIBattle&)> searches;
};
RulesDecider FastDecider();

// The battle as the decision of one unit reads it, and the way from its entries back to the units.
class RulesSnapshot {
 public:
  explicit RulesSnapshot(GameLayer& map);
  RulesSnapshot(const RulesSnapshot&) = delete;
  RulesSnapshot& operator=(const RulesSnapshot&) = delete;

  AIBattle battle;
  BattleUnits units;

  const UnitEntry* EntryOf(const Unit* unit) const;
  Unit* UnitOf(const UnitEntry* entry) const { return entry ? byId_[static_cast<size_t>(entry->id)] : nullptr; }

 private:
  UnitList byId_;
};

// One unit's decision, as the callback sees it before the unit moves or acts. The snapshot and the
// entries and tiles in choice and walk are valid during the callback only. A callback may run another
// analysis on the snapshot (the grid's search marks are working space), with its own generator so
// the run's draws stay the same.
struct RulesDecision {
  Unit* unit = nullptr;
  RulesSnapshot* snapshot = nullptr;
  AIChoice choice;            // the analysis
  AIAnalysis::AIWalk walk;    // the guard, the path and the behaviour-type walk
  Unit* target = nullptr;     // walk.unit as a unit
  long long drawsBefore = 0;  // gameplay draws of the run before the decision
  long long decisionDraws = 0;
  double snapshotSeconds = 0;  // building the snapshot
  double decisionSeconds = 0;  // the analysis and the walk's searches
};

// What one unit's turn cost: the decision apart from the resolution of its action.
struct RulesUnitTiming {
  Unit* unit = nullptr;  // may be gone (fallen) once the side has played
  bool decided = false;  // false: in chaos or without a decision part, it ended at once
  double snapshotSeconds = 0;
  double decisionSeconds = 0;
  double resolutionSeconds = 0;
};

struct RulesSurvivor {
  int hero = 0;
  int owner = OwnerPlayer;
  int hp = 0;
  int mp = 0;
  bool operator==(const RulesSurvivor&) const = default;
};

// How a battle ended: the side left standing (OwnerPlayer when no enemy unit is left, OwnerEnemy
// when the player has no unit), or -1 when the turn limit came first.
struct RulesOutcome {
  int winner = -1;
  bool turnLimit = false;
  int turns = 0;                         // the turn counter at the end
  std::vector<RulesSurvivor> survivors;  // every displayed unit, in registry order
  bool operator==(const RulesOutcome&) const = default;
};

struct RulesDriverOptions {
  std::uint64_t seed = 1;
  RulesDecider decider = FastDecider();
  // The last turn played; 0 takes the battle's own limit (maxTurns).
  int turnLimit = 0;
};

class RulesDriver {
 public:
  // Installs a CountingRandom seeded with options.seed as the engine's gameplay generator.
  RulesDriver(GameLayer& map, RulesDriverOptions options = {});

  // Gives every unit of the side without a decision part one of the type (the player's units act
  // as computer units in a rules-only battle).
  void GiveDecisionParts(int owner, int aiType = kAITypePositiveAttack);

  // The start of the side's turn: the new weather for the player, then each unit's turn start in
  // list order (readiness, cures, poison, per-turn gains and level-ups), applied at once.
  void BeginSide(int owner);
  // Each unit of the side, in list order, decides, stands on its tile and acts; the fallen leave the
  // map. Stops early when a side has no unit left. One timing per unit that took its turn.
  std::vector<RulesUnitTiming> PlaySide(int owner);
  // Units of the side back to ready, as the side change leaves them.
  void EndSide(int owner);

  // Sides in turn from the map's present side and counter until a side has no unit or the turn
  // limit has been played.
  RulesOutcome PlayBattle();
  RulesOutcome Outcome() const;

  long long draws() const { return random_->draws; }
  // Called before each decided unit moves or acts.
  std::function<void(const RulesDecision&)> onDecision;

 private:
  void StartTurnOf(Unit& unit);
  RulesUnitTiming ActUnit(Unit& unit);
  void Resolve(Unit& acting, const AIAction& action, Unit* target);
  void CommonAttack(Unit& acting, Unit& target);
  // One strike of attacker on target with its records applied; false when it reached no unit.
  bool Strike(Unit& attacker, Unit& target, bool isRetort, Unit& acting);
  void Strategy(Unit& acting, const MagicData& magic, Unit* target);
  void BattleLast(Unit& acting);
  void EndUnit(Unit& unit);
  bool SideWithoutUnits() const;

  GameLayer& map_;
  RulesDriverOptions options_;
  CountingRandom* random_ = nullptr;  // owned by the engine
};

// The side's whole turn in a started battle, for benchmarks: every unit of the player given a
// PositiveAttack decision part, the side's turn start, then each unit deciding with the decider and
// acting. One timing per unit, decision apart from resolution.
std::vector<RulesUnitTiming> PlaySideTurn(GameLayer& map, int owner, RulesDecider decider, std::uint64_t seed = 1);
