// Whole battles played by the rules alone on the six named battles, both sides deciding as the
// computer: each battle ends with a side without units or at its turn limit, with no error line, the
// map sound before every decision, and the same outcome and draws for the same seed. Also the
// driver's own steps: a side's turn start, a unit in chaos, a unit standing where its walk ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "engine/Log.h"
#include "foundation/data/CodeTables.h"
#include "foundation/data/DataCache.h"
#include "tests/battle/FixtureBattles.h"
#include "tests/battle/support/RulesDriver.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

struct BattleCase {
  const char* name;
  int turnLimit;  // 0: the battle's own
};
// GoogleTest finds this overload through the type's namespace and prints the battle's name where
// it would otherwise print the raw bytes of the struct.
void PrintTo(const BattleCase& c, std::ostream* out) { *out << c.name; }

// The biggest battle plays fewer turns so the sanitized run stays short; it still has to end.
const BattleCase kBattles[] = {{"SDrama0", 0}, {"SDrama1", 0}, {"SDrama2", 0}, {"Map1", 0}, {"Map2", 0}, {"Map3", 8}};

// One line for failure messages, with each survivor as hero:HP/MP. A battle stopped at turn 8 with
// hero 0 left at 90 HP and 12 MP reads "winner -1 at the turn limit, turn 8, survivors 0:90/12".
std::string Describe(const RulesOutcome& outcome) {
  std::string text = "winner " + std::to_string(outcome.winner) + (outcome.turnLimit ? " at the turn limit" : "") +
                     ", turn " + std::to_string(outcome.turns) + ", survivors";
  for (const RulesSurvivor& survivor : outcome.survivors)
    text += " " + std::to_string(survivor.hero) + ":" + std::to_string(survivor.hp) + "/" + std::to_string(survivor.mp);
  return text;
}

// The place of a side within one turn: player 0, friend 1, and 2 for every other owner.
int SideRank(int owner) { return owner == OwnerPlayer ? 0 : owner == OwnerFriend ? 1 : 2; }

// The tile where the unit will stand after the decision. A missing or empty path means that it
// stays, so its present tile is the answer.
engine::Vec2 WalkEnd(const RulesDecision& decision) {
  const auto& path = decision.walk.path;
  return path && !path->empty() ? path->back()->position : decision.unit->MyTileCoord();
}

// What must hold before every decision: each displayed unit alive within its maxima, alone on a
// tile it may stand on, where its last walk ended; sides in turn order; the decision's target a
// displayed unit of the right camp.
class MapChecks {
 public:
  // Keeps a reference, so the map must outlive the checks. One object serves one battle, since it
  // remembers walks and turns from decision to decision.
  explicit MapChecks(GameLayer& map) : map_(map) {}

  // Runs before the decision is carried out. It first checks all displayed units against what
  // earlier decisions left behind, then records the new decision, and last checks its action.
  void Before(const RulesDecision& decision) {
    std::set<std::pair<int, int>> tiles;
    for (Unit* unit : map_.AllDisplayUnits()) {
      const InfoComponent& info = *unit->info;
      EXPECT_GT(info.currentHP(), 0) << unit->UnitName() << " is listed with no HP";
      EXPECT_LE(info.currentHP(), info.maxHP) << unit->UnitName();
      EXPECT_GE(info.currentMP, 0) << unit->UnitName();
      EXPECT_LE(info.currentMP, info.maxMP) << unit->UnitName();
      engine::Vec2 coord = unit->MyTileCoord();
      // The insert reports false when the tile is already in the set, which means that two units
      // stand on it.
      EXPECT_TRUE(tiles.insert({static_cast<int>(coord.x), static_cast<int>(coord.y)}).second)
          << unit->UnitName() << " shares tile " << coord.x << "," << coord.y;
      const TileData* tile = map_.GetTileData(coord);
      // A fatal check, because the next line reads the tile. It leaves the whole function, so the
      // remaining units and the decision itself are not checked.
      ASSERT_NE(tile, nullptr) << unit->UnitName() << " stands off the map";
      EXPECT_TRUE(unit->CanWalkOverTile(*tile)) << unit->UnitName() << " on tile type " << tile->tileType;
      // A unit that has not decided yet has no entry and is skipped.
      if (auto walked = walkEnds_.find(unit); walked != walkEnds_.end()) {
        EXPECT_EQ(coord.x, walked->second.x) << unit->UnitName() << " is not where its walk ended";
        EXPECT_EQ(coord.y, walked->second.y) << unit->UnitName() << " is not where its walk ended";
      }
    }
    // Tuples compare the turn first and the side second, so (2, 0) comes after (1, 2). Equal
    // values are allowed, because the units of one side act one after another.
    auto turn = std::make_tuple(map_.turns, SideRank(decision.unit->owner));
    EXPECT_LE(lastTurn_, turn) << "a side acted out of turn";
    lastTurn_ = turn;
    // Stored only after the loop above: the unit has not walked yet, and with the new end already
    // in the map it would be checked against a tile it has still to reach.
    walkEnds_[decision.unit] = WalkEnd(decision);

    const Unit& acting = *decision.unit;
    EXPECT_EQ(acting.owner, map_.playerTurn) << acting.UnitName() << " acts in another side's turn";
    // A unit that only walks or waits has no target, so the checks below apply to attacks and
    // magic alone.
    if (decision.walk.action.kind == AIAction::kNone) return;
    ASSERT_NE(decision.target, nullptr) << acting.UnitName() << " acts on nobody";
    EXPECT_TRUE(map_.UnitDisplayedHasUnit(decision.target));
    if (decision.walk.action.kind == AIAction::kAttack) {
      EXPECT_FALSE(acting.IsFrinedWithUnit(*decision.target)) << acting.UnitName() << " attacks a friend";
    } else if (decision.walk.action.magic->target == MTargetFriend) {
      EXPECT_TRUE(acting.IsFrinedWithUnit(*decision.target)) << acting.UnitName() << " helps a foe";
    }
  }

 private:
  GameLayer& map_;
  // Where each unit's latest decision sends it, replaced at its next one.
  std::map<const Unit*, engine::Vec2> walkEnds_;
  std::tuple<int, int> lastTurn_{0, 0};
};

struct Played {
  RulesOutcome outcome;
  // Comparing the number of random draws of two runs shows a difference even where their outcomes
  // happen to agree.
  long long draws = 0;
  int decisions = 0;
  int attacks = 0;
};

class RulesOnlyBattleTest : public FixtureBattleTest,
                            public ::testing::WithParamInterface<std::tuple<BattleCase, std::uint64_t>> {
 protected:
  const BattleCase& Battle() const { return std::get<0>(GetParam()); }

  // Starts the battle afresh and plays it to its end with the given seed for both the fixture and
  // the driver, so two calls with one seed can be compared.
  Played Play(std::uint64_t seed) {
    Played played;
    GameLayer* map = StartFixture(Battle().name, seed);
    if (!map) {
      // The function returns a value, so a fatal assertion, which needs a void function, cannot be
      // used. The failure is recorded and an empty result goes back.
      ADD_FAILURE() << Battle().name << " did not start";
      return played;
    }
    RulesDriverOptions options;
    options.seed = seed;
    options.turnLimit = Battle().turnLimit;
    RulesDriver driver(*map, options);
    // The player's units decide as the computer too, so they need their parts before the battle is
    // played.
    driver.GiveDecisionParts(OwnerPlayer);
    MapChecks checks(*map);
    // The callback holds references to the local checks and counters, which live until the driver
    // has finished.
    driver.onDecision = [&](const RulesDecision& decision) {
      checks.Before(decision);
      ++played.decisions;
      if (decision.walk.action.kind == AIAction::kAttack) ++played.attacks;
    };
    played.outcome = driver.PlayBattle();
    played.draws = driver.draws();
    return played;
  }
};

TEST_P(RulesOnlyBattleTest, EndsAndRepeatsForTheSameSeed) {
  const std::uint64_t seed = std::get<1>(GetParam());
  // The errors are counted before the second run, so this check covers the first run only.
  engine::LogCapture log;
  Played first = Play(seed);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.All();
  // A limit of 0 in the case means the map's own maximum: Map3 stops after 8 turns, the other five
  // battles use maxTurns.
  const int turnLimit = Battle().turnLimit > 0 ? Battle().turnLimit : BattleProgram::Map()->maxTurns;
  const RulesOutcome& outcome = first.outcome;

  // The battle ended: a side without units, or every turn of the limit played.
  if (outcome.turnLimit) {
    EXPECT_EQ(outcome.winner, -1);
    EXPECT_EQ(outcome.turns, turnLimit);
  } else {
    EXPECT_NE(outcome.winner, -1) << Describe(outcome);
    EXPECT_LE(outcome.turns, turnLimit);
  }
  // The owners that still have units. The loser's own units must be gone, while a surviving friend
  // does not matter to either check.
  std::set<int> sides;
  for (const RulesSurvivor& survivor : outcome.survivors) sides.insert(survivor.owner);
  if (outcome.winner == OwnerPlayer) EXPECT_FALSE(sides.count(OwnerEnemy)) << Describe(outcome);
  if (outcome.winner == OwnerEnemy) EXPECT_FALSE(sides.count(OwnerPlayer)) << Describe(outcome);
  // The units fought: blows were struck, and they drew from the gameplay stream.
  EXPECT_GT(first.attacks, 0);
  EXPECT_GT(first.draws, 0);

  // The same seed must give the same battle in every counted respect, not just the same winner.
  Played again = Play(seed);
  EXPECT_EQ(again.outcome, outcome) << Describe(again.outcome) << "\nagainst\n" << Describe(outcome);
  EXPECT_EQ(again.draws, first.draws);
  EXPECT_EQ(again.decisions, first.decisions);
}

// Six battles with three seeds make 18 tests, with names such as SDrama0_seed1.
INSTANTIATE_TEST_SUITE_P(SixBattles, RulesOnlyBattleTest,
                         ::testing::Combine(::testing::ValuesIn(kBattles), ::testing::Values(1u, 2u, 3u)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_seed" +
                                  std::to_string(std::get<1>(info.param));
                         });

// ---- The driver's steps on the first demo battle ------------------------------------------------

class RulesDriverTest : public FixtureBattleTest {
 protected:
  void SetUp() override {
    FixtureBattleTest::SetUp();
    map = StartFixture("SDrama0", 1);
    ASSERT_NE(map, nullptr);
    ASSERT_FALSE(map->playerUnits.empty());
    ASSERT_FALSE(map->enemyUnits.empty());
  }
  GameLayer* map = nullptr;
};

TEST_F(RulesDriverTest, TurnStartReadiesTheSideAndPoisonBitesWithoutLuck) {
  RulesDriver driver(*map);
  // A unit no terrain or item heals at its turn start.
  Unit* poisoned = nullptr;
  for (Unit* unit : map->playerUnits) {
    const TileData* tile = map->GetTileData(unit->MyTileCoord());
    // Healing at the turn start would mix with the poison damage and spoil the exact HP checked
    // below, so units on recovery tiles or with a healing item are passed over.
    if (tile && !AIAnalysis::IsRecoveryTile(tile->tileType) && !unit->IsHasEquipmentWithEffect(EEPerTurnHP)) {
      poisoned = unit;
      break;
    }
  }
  ASSERT_NE(poisoned, nullptr);
  InfoComponent& info = *poisoned->info;
  info.hero.luck = 0;  // no cure by luck
  info.charState.poison = 3;
  // Half HP leaves room for a change in either direction, so an unexpected heal would show as
  // well.
  info.SetCurrentHP(info.maxHP / 2);
  const int before = info.currentHP();
  // Every unit begins in the end state, so the ready state found later must come from BeginSide.
  for (Unit* unit : map->playerUnits) unit->logicalState = LogicalStateEnd;

  driver.BeginSide(OwnerPlayer);

  // Poison takes a tenth of the maximum HP, not of the present HP, and drops the fraction: with a
  // maximum of 125 the loss is 12.
  EXPECT_EQ(info.currentHP(), before - static_cast<int>(0.1f * static_cast<float>(info.maxHP)));
  EXPECT_GT(info.charState.poison, 0);
  for (Unit* unit : map->playerUnits) EXPECT_EQ(unit->logicalState, LogicalStateReady) << unit->UnitName();
  EXPECT_GT(driver.draws(), 0) << "the turn start draws from the counted stream";
}

TEST_F(RulesDriverTest, AUnitInChaosEndsWhereItStandsWithoutDeciding) {
  RulesDriver driver(*map);
  // The first unit in the list, so its report is expected first among the timings.
  Unit& confused = *map->enemyUnits.front();
  confused.info->charState.chaos = 2;
  const engine::Vec2 tile = confused.MyTileCoord();
  std::vector<const Unit*> decided;
  driver.onDecision = [&](const RulesDecision& decision) { decided.push_back(decision.unit); };

  std::vector<RulesUnitTiming> timings = driver.PlaySide(OwnerEnemy);

  ASSERT_FALSE(timings.empty());
  EXPECT_EQ(timings.front().unit, &confused);
  // The unit in chaos is still reported, but marked as undecided, and the callback never sees it.
  EXPECT_FALSE(timings.front().decided);
  EXPECT_EQ(std::count(decided.begin(), decided.end(), &confused), 0);
  // One timing per unit and one callback per decision: the confused unit accounts for the
  // difference of one.
  EXPECT_EQ(decided.size(), timings.size() - 1) << "every other enemy unit decided";
  EXPECT_EQ(confused.MyTileCoord().x, tile.x);
  EXPECT_EQ(confused.MyTileCoord().y, tile.y);
  EXPECT_EQ(confused.logicalState, LogicalStateEnd);
}

TEST_F(RulesDriverTest, TheSideTurnReportsEachUnitsDecisionApartFromItsResolution) {
  // Counted before the turn, since units may leave the list while it is played.
  const size_t enemies = map->enemyUnits.size();
  std::vector<RulesUnitTiming> timings = PlaySideTurn(*map, OwnerEnemy, FastDecider(), 2);
  ASSERT_EQ(timings.size(), enemies);
  for (const RulesUnitTiming& timing : timings) {
    // A unit that made no decision is left out of the time checks.
    if (!timing.decided) continue;
    EXPECT_GT(timing.decisionSeconds, 0.0);
    EXPECT_GT(timing.resolutionSeconds, 0.0);
  }
  for (Unit* unit : map->playerUnits) EXPECT_NE(unit->AI, nullptr) << "the player's units decide as computer units";
}

// A strategy cast without a target, forced on the first enemy unit while the others stand confused.
struct UntargetedCase {
  const char* name;
  int effect;
  bool cast;         // false: refused, the unit ends without paying
  int weatherAfter;  // WeatherTypeNone: unchanged
  bool hitsFoes;     // the player's side loses HP
};
void PrintTo(const UntargetedCase& c, std::ostream* out) { *out << c.name; }

// One case for each way it can go: a cast that changes the weather and hurts nobody, one that
// hurts the foes and leaves the weather, and one that is refused and does neither.
const UntargetedCase kUntargeted[] = {
    {"Cloud", MEWeatherCloud, true, WeatherTypeCloud, false},
    {"Sandstorm", MESandstorm, true, WeatherTypeNone, true},
    {"TigerWithoutItsItem", METiger, false, WeatherTypeNone, false},
};

// Tries the numbers 0 to 99 in order and returns the first magic with this effect. Numbers without
// data are skipped, and null means that none matched.
const MagicData* MagicWithEffect(int effect) {
  for (int num = 0; num < 100; ++num)
    if (const MagicData* magic = DataCache::GetInstance().MagicWithNum(num); magic && magic->numEffect == effect)
      return magic;
  return nullptr;
}

int SideHP(const UnitList& units) {
  int sum = 0;
  for (const Unit* unit : units) sum += unit->info->currentHP();
  return sum;
}

class RulesDriverUntargetedTest : public RulesDriverTest, public ::testing::WithParamInterface<UntargetedCase> {};

TEST_P(RulesDriverUntargetedTest, CastsAtOnceOnItsUnitsAndWeather) {
  const UntargetedCase& expected = GetParam();
  const MagicData* magic = MagicWithEffect(expected.effect);
  ASSERT_NE(magic, nullptr);
  ASSERT_EQ(magic->target, MTargetUnknown);
  Unit& caster = *map->enemyUnits.front();
  // The maximum is raised along with the current MP, so that 50 is a valid amount and the price of
  // the cast can be read off exactly.
  caster.info->maxMP = caster.info->currentMP = 50;
  // In chaos the other enemies make no decision, so the changes measured below come from the
  // caster's turn.
  for (Unit* unit : map->enemyUnits)
    if (unit != &caster) unit->info->charState.chaos = 2;
  // A known start: the cloud case must move away from sun, and the cases marked WeatherTypeNone
  // must still find it.
  map->weather->SetCurrentWeather(WeatherTypeSun);
  const int playerSide = SideHP(map->playerUnits) + SideHP(map->friendUnits);
  const int enemySide = SideHP(map->enemyUnits);

  RulesDriverOptions options;
  // Replaces the computer's analysis by a fixed answer: cast this magic from the unit's own tile.
  // As the chosen tile equals the present one, the caster does not walk first.
  options.decider.analyse = [magic](AIBattle&, const UnitEntry& unit, engine::Random&) {
    AIChoice choice;
    choice.unit = &unit;
    choice.action = {AIAction::kMagic, magic};
    choice.tile = choice.myTileCoord = unit.coord;
    return choice;
  };
  RulesDriver driver(*map, options);
  driver.PlaySide(OwnerEnemy);

  EXPECT_EQ(caster.info->currentMP, expected.cast ? 50 - magic->consume : 50);
  // Holds for the refused cast too: the unit's turn is over although it paid nothing.
  EXPECT_EQ(caster.logicalState, LogicalStateEnd);
  EXPECT_EQ(map->weather->weather, expected.weatherAfter == WeatherTypeNone ? WeatherTypeSun : expected.weatherAfter);
  // No case may cost the caster's own side HP, the sandstorm included.
  EXPECT_EQ(SideHP(map->enemyUnits), enemySide);
  if (expected.hitsFoes) {
    EXPECT_LT(SideHP(map->playerUnits) + SideHP(map->friendUnits), playerSide);
  } else {
    EXPECT_EQ(SideHP(map->playerUnits) + SideHP(map->friendUnits), playerSide);
  }
}

INSTANTIATE_TEST_SUITE_P(Strategies, RulesDriverUntargetedTest, ::testing::ValuesIn(kUntargeted),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

#endif
