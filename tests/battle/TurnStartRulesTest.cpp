// The turn-start rules with scripted draws: luck cures and their order, poison, healing terrain,
// per-turn gains by side, level-ups due and the dancer's neighbour cure.
#include "battle/rules/TurnStartRules.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Random.h"
#include "foundation/data/CodeTables.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/GameReset.h"
#include "foundation/data/InfoComponent.h"
#include "tests/battle/BattleRulesFixture.h"
#include "tests/fixtures/DemoContent.h"

namespace {

using namespace TurnStartRules;

// Passed to StartTurnOutcome as the level cap. PlainUnit starts at level 5, far below it, so a
// test that needs the cap sets the level itself.
constexpr int kMaxLevel = 99;

// A healthy unit on plain ground without items or states.
TurnStartUnit PlainUnit(int owner = OwnerPlayer) {
  // HP and MP start full, so healing shows up only in tests that first lower them. Luck, tile
  // type, items, weapon and armor keep their defaults.
  TurnStartUnit unit;
  unit.currentHP = 100;
  unit.maxHP = 100;
  unit.currentMP = 20;
  unit.maxMP = 20;
  unit.currentExp = 0;
  unit.maxExp = 100;
  unit.level = 5;
  unit.owner = owner;
  return unit;
}

// Runs a turn start with the given draws and checks that exactly those draws were used.
TurnStartOutcome StartWith(const TurnStartUnit& unit, const std::vector<int>& draws,
                           const std::vector<int>& dancerCured = {}) {
  // Draws() equal to the list's size rules out a draw beyond the script, and an empty remainder
  // shows that every pushed value was used. Both are EXPECT checks, so a mismatch still returns
  // the outcome to the caller.
  engine::ScriptedRandom random;
  for (int draw : draws) random.PushInt(draw);
  TurnStartOutcome outcome = StartTurnOutcome(unit, dancerCured, kMaxLevel, random);
  EXPECT_EQ(random.Draws(), static_cast<int>(draws.size()));
  EXPECT_EQ(random.RemainingInts(), 0u);
  return outcome;
}

enum class Ailment { Chaos, Silent, Poison, Stop };

// Returns a reference, so one parameterised test can both set the counter before the cure and read
// it afterwards.
int& Counter(CharState& state, Ailment ailment) {
  switch (ailment) {
    case Ailment::Chaos: return state.chaos;
    case Ailment::Silent: return state.silent;
    case Ailment::Poison: return state.poison;
    case Ailment::Stop: return state.stop;
  }
  // Every enumerator returns inside the switch; this line gives the function a return value on the
  // path after it.
  return state.stop;
}

struct LuckCase {
  int luck;
  Ailment ailment;
  int highestCuringDraw;  // -1: never cured
};

class LuckCureTest : public testing::TestWithParam<LuckCase> {};

// Probes both sides of the boundary: with luck 50 and silent, draw 24 must cure and draw 25 must
// not. The same state goes into both calls, so CureStatesByLuck has to leave its argument
// unchanged and report through cure.state.
TEST_P(LuckCureTest, CuresUpToTheHighestDrawAndNotAbove) {
  const LuckCase& c = GetParam();
  CharState state;
  Counter(state, c.ailment) = 3;
  for (int draw : {c.highestCuringDraw, c.highestCuringDraw + 1}) {
    // A limit of -1 gives the draws -1 and 0. The first is no possible draw and is skipped, while
    // 0 still proves that even the lowest draw does not cure.
    if (draw < 0) continue;
    engine::ScriptedRandom random;
    random.PushInt(draw);
    LuckCure cure = CureStatesByLuck(state, c.luck, random);
    bool cured = draw <= c.highestCuringDraw;
    EXPECT_EQ(Counter(cure.state, c.ailment), cured ? 0 : 3) << "draw " << draw;
    EXPECT_EQ(cure.isRecoverState, cured) << "draw " << draw;
    EXPECT_EQ(random.Draws(), 1);
    EXPECT_EQ(random.RemainingInts(), 0u);
  }
}

// The silent, poison and stop rows fit a draw below half the luck: 81 gives 40.5, so 40 cures and
// 41 does not. The chaos rows end 15 lower, at 25 for luck 81, but keep at least the ten draws 0
// to 9, which is why luck 0 can still cure chaos.
INSTANTIATE_TEST_SUITE_P(TurnStart, LuckCureTest,
                         testing::Values(LuckCase{0, Ailment::Chaos, 9}, LuckCase{0, Ailment::Silent, -1},
                                         LuckCase{0, Ailment::Poison, -1}, LuckCase{0, Ailment::Stop, -1},
                                         LuckCase{50, Ailment::Chaos, 9}, LuckCase{50, Ailment::Silent, 24},
                                         LuckCase{50, Ailment::Poison, 24}, LuckCase{50, Ailment::Stop, 24},
                                         LuckCase{81, Ailment::Chaos, 25}, LuckCase{81, Ailment::Silent, 40},
                                         LuckCase{81, Ailment::Poison, 40}, LuckCase{81, Ailment::Stop, 40}));

// All three states are active together here, and each still uses up its draw although none can
// succeed. Skipping the draw at zero luck would leave values in the script and shift the later
// draws of a real sequence.
TEST(TurnStartLuck, LuckZeroNeverCuresTheOthersEvenOnTheLowestDraw) {
  CharState state;
  state.silent = 2;
  state.poison = 2;
  state.stop = 2;
  engine::ScriptedRandom random;
  for (int i = 0; i < 3; ++i) random.PushInt(0);
  LuckCure cure = CureStatesByLuck(state, 0, random);
  EXPECT_EQ(cure.state.silent, 2);
  EXPECT_EQ(cure.state.poison, 2);
  EXPECT_EQ(cure.state.stop, 2);
  EXPECT_FALSE(cure.isRecoverState);
  EXPECT_EQ(random.RemainingInts(), 0u);
}

// With luck 50 a draw of 0 cures any of the four states and 99 cures none. Alternating them makes
// a swap of two neighbouring states visible as the wrong one being cured.
TEST(TurnStartLuck, DrawsOnlyForActiveStatesInTheOrderChaosSilentPoisonStop) {
  TurnStartUnit unit = PlainUnit();
  unit.luck = 50;
  unit.state.chaos = 1;
  unit.state.silent = 1;
  unit.state.poison = 1;
  unit.state.stop = 1;
  // A buff is no ailment: it takes no draw and must come through with its count unchanged.
  unit.state.buffAttack = 2;
  // Chaos cured, silent kept, poison cured, stop kept.
  TurnStartOutcome outcome = StartWith(unit, {0, 99, 0, 99});
  EXPECT_EQ(outcome.state.chaos, 0);
  EXPECT_EQ(outcome.state.silent, 1);
  EXPECT_EQ(outcome.state.poison, 0);
  EXPECT_EQ(outcome.state.stop, 1);
  EXPECT_EQ(outcome.state.buffAttack, 2);
  EXPECT_TRUE(outcome.isRecoverState);

  TurnStartUnit twoStates = PlainUnit();
  twoStates.luck = 50;
  twoStates.state.poison = 1;
  twoStates.state.stop = 1;
  // The first draw belongs to poison: it is cured, stop is not.
  outcome = StartWith(twoStates, {0, 99});
  EXPECT_EQ(outcome.state.poison, 0);
  EXPECT_EQ(outcome.state.stop, 1);

  // A unit without states must not touch the random source at all; the checks inside StartWith do
  // the testing.
  StartWith(PlainUnit(), {});
}

// The expected value is a signed change to the hit points, so damage is negative.
struct PoisonCase {
  int poison;
  int currentHP;
  int maxHP;
  int expected;
};

class PoisonDamageTest : public testing::TestWithParam<PoisonCase> {};

TEST_P(PoisonDamageTest, TakesATenthButNeverTheLastHitPoint) {
  const PoisonCase& c = GetParam();
  EXPECT_EQ(PoisonDamage(c.poison, c.currentHP, c.maxHP), c.expected);
}

// A tenth of 100 is 10, but with 5 HP only 4 may be lost, and with 1 HP nothing. A maximum of 95
// gives 9, rounded down, and the poison count of 3 does not multiply it. A count of 0 does no
// damage.
INSTANTIATE_TEST_SUITE_P(TurnStart, PoisonDamageTest,
                         testing::Values(PoisonCase{1, 5, 100, -4}, PoisonCase{1, 1, 100, 0}, PoisonCase{3, 50, 95, -9},
                                         PoisonCase{0, 50, 100, 0}));

// The luck cure runs before the damage, so draw 0 removes the poison and its loss, while draw 99
// keeps it and costs a tenth of 100.
TEST(TurnStartPoison, ALuckCureLeavesNoDamageAndOneHitPointNoRecord) {
  TurnStartUnit unit = PlainUnit();
  unit.luck = 50;
  unit.state.poison = 2;
  unit.currentHP = 50;
  EXPECT_EQ(StartWith(unit, {0}).poisonDelta, 0);
  EXPECT_EQ(StartWith(unit, {99}).poisonDelta, -10);

  // At 1 HP the damage is 0, yet the poison itself stays on the unit.
  unit.currentHP = 1;
  TurnStartOutcome outcome = StartWith(unit, {99});
  EXPECT_EQ(outcome.poisonDelta, 0);
  EXPECT_EQ(outcome.state.poison, 2);
}

// At 95 of 100 HP only 5 are missing, so the city heals 5. Taking the poison's 10 off first would
// leave 85 and allow a gain of 15.
TEST(TurnStartPoison, GainLimitsUseTheHitPointsBeforeThePoison) {
  TurnStartUnit unit = PlainUnit();
  unit.state.poison = 1;
  unit.currentHP = 95;
  unit.tileType = TileTypeCity;
  TurnStartOutcome outcome = StartWith(unit, {99});
  EXPECT_EQ(outcome.poisonDelta, -10);
  EXPECT_EQ(outcome.gains.hp, 5);
  EXPECT_TRUE(outcome.showGains);
}

struct TerrainCase {
  int tileType;
  int currentHP;
  int maxHP;
  int expectedHP;
};

class TerrainRecoveryTest : public testing::TestWithParam<TerrainCase> {};

// The unit belongs to the enemy, which shows that terrain healing is not kept for the player's
// side. Nothing is shown when the gain is 0.
TEST_P(TerrainRecoveryTest, HealsByTileTypeUpToTheMissingHP) {
  const TerrainCase& c = GetParam();
  TurnStartUnit unit = PlainUnit(OwnerEnemy);
  unit.tileType = c.tileType;
  unit.currentHP = c.currentHP;
  unit.maxHP = c.maxHP;
  TurnStartOutcome outcome = StartWith(unit, {});
  EXPECT_EQ(outcome.gains.hp, c.expectedHP);
  EXPECT_EQ(outcome.showGains, c.expectedHP != 0);
}

// With a maximum of 90, city and abatis give 22, a quarter rounded down, and gate and barrack 18,
// a fifth. The village gives 9 of 60. The first city row is cut to the 10 missing points, a full
// unit gains nothing, and a city zone does not heal.
INSTANTIATE_TEST_SUITE_P(TurnStart, TerrainRecoveryTest,
                         testing::Values(TerrainCase{TileTypeCity, 90, 100, 10}, TerrainCase{TileTypeCity, 10, 90, 22},
                                         TerrainCase{TileTypeAbatis, 10, 90, 22}, TerrainCase{TileTypeGate, 10, 90, 18},
                                         TerrainCase{TileTypeBarrack, 10, 90, 18},
                                         TerrainCase{TileTypeVillage, 30, 60, 9},
                                         TerrainCase{TileTypeCity, 100, 100, 0},
                                         TerrainCase{TileTypeCityZone, 10, 90, 0}));

// A unit carrying one item of each per-turn kind, missing HP, MP and experience.
TurnStartUnit CarryingPerTurnItems(int owner) {
  TurnStartUnit unit = PlainUnit(owner);
  unit.currentHP = 50;
  unit.currentMP = 10;
  unit.currentExp = 20;
  // Each item is an effect and its value. The two MP items are there to show that equal effects
  // add up, 4 + 3 = 7.
  unit.items = {{EEPerTurnHP, 1},  {EEPerTurnMP, 4},        {EEPerTurnMP, 3},
                {EEPerTurnExp, 6}, {EEPerTurnWeaponExp, 5}, {EEPerTurnArmorExp, 7}};
  // Present, 10 experience, 100 needed for the next level, not at the maximum level.
  unit.weapon = {true, 10, 100, false};
  unit.armor = {true, 10, 100, false};
  return unit;
}

struct GainCase {
  int owner;
  TurnStartGains expected;
};

class PerTurnGainTest : public testing::TestWithParam<GainCase> {};

TEST_P(PerTurnGainTest, ExperienceGoesToThePlayersUnitsOnly) {
  const GainCase& c = GetParam();
  TurnStartGains gains = PerTurnGains(CarryingPerTurnItems(c.owner));
  EXPECT_EQ(gains.hp, c.expected.hp);
  EXPECT_EQ(gains.mp, c.expected.mp);
  EXPECT_EQ(gains.exp, c.expected.exp);
  EXPECT_EQ(gains.weaponExp, c.expected.weaponExp);
  EXPECT_EQ(gains.armorExp, c.expected.armorExp);
}

// The HP item heals a fifth of the maximum whatever its value; MP items add up.
INSTANTIATE_TEST_SUITE_P(TurnStart, PerTurnGainTest,
                         testing::Values(GainCase{OwnerPlayer, {20, 7, 6, 5, 7}},
                                         GainCase{OwnerFriend, {20, 7, 0, 0, 0}},
                                         GainCase{OwnerEnemy, {20, 7, 0, 0, 0}}));

// City and HP item together would heal 25 + 20, but they share one limit, the 5 missing points.
// Likewise MP gets 2 of 7, unit experience 3 of 6, weapon 2 of 5 and armor 1 of 7.
TEST(TurnStartGains, EachGainStopsAtItsMaximum) {
  TurnStartUnit unit = CarryingPerTurnItems(OwnerPlayer);
  unit.currentHP = 95;
  unit.currentMP = 18;
  unit.currentExp = 97;
  unit.weapon.exp = 98;
  unit.armor.exp = 99;
  unit.tileType = TileTypeCity;
  TurnStartGains gains = PerTurnGains(unit);
  EXPECT_EQ(gains.hp, 5);
  EXPECT_EQ(gains.mp, 2);
  EXPECT_EQ(gains.exp, 3);
  EXPECT_EQ(gains.weaponExp, 2);
  EXPECT_EQ(gains.armorExp, 1);

  // The items that grant weapon and armor experience are still carried, but without the equipment
  // there is nothing to receive it.
  unit.weapon.present = false;
  unit.armor.present = false;
  gains = PerTurnGains(unit);
  EXPECT_EQ(gains.weaponExp, 0);
  EXPECT_EQ(gains.armorExp, 0);
}

// Each total lands exactly on 100: 94 + 6, 95 + 5 and 93 + 7. Reaching the limit is enough; it
// need not be passed.
TEST(TurnStartLevelUps, DueWhenTheGainReachesTheNextLevelBelowTheCaps) {
  TurnStartUnit unit = CarryingPerTurnItems(OwnerPlayer);
  unit.currentExp = 94;
  unit.weapon.exp = 95;
  unit.armor.exp = 93;
  TurnStartOutcome outcome = StartWith(unit, {});
  EXPECT_EQ(outcome.unitLevelUps, 1);
  EXPECT_TRUE(outcome.weaponLevelUp);
  EXPECT_TRUE(outcome.armorLevelUp);

  // Three different reasons for no level-up: the unit is at the level cap, the weapon is flagged
  // as finished, and the armor ends at 92 + 7 = 99, one short.
  unit.level = kMaxLevel;
  unit.weapon.isMaxLevel = true;
  unit.armor.exp = 92;
  outcome = StartWith(unit, {});
  EXPECT_EQ(outcome.unitLevelUps, 0);
  EXPECT_FALSE(outcome.weaponLevelUp);
  EXPECT_FALSE(outcome.armorLevelUp);
}

// Two bad states are active, yet the empty script proves that no luck draw is made when a certain
// cure applies. Only bad states go; the defence buff stays.
TEST(TurnStartCures, AnItemOrADancerClearsEveryBadStateWithoutDraws) {
  TurnStartUnit unit = PlainUnit();
  unit.state.chaos = 2;
  unit.state.stop = 1;
  unit.state.buffDefend = 3;
  unit.items = {{EEPerTurnState, 0}};
  TurnStartOutcome outcome = StartWith(unit, {});
  EXPECT_FALSE(outcome.state.IsHasBadState());
  EXPECT_EQ(outcome.state.buffDefend, 3);
  EXPECT_TRUE(outcome.isRecoverState);

  // The item is removed first, so the cure can come only from the dancer class. The ids of cured
  // neighbours are handed in by the caller and appear unchanged in the outcome.
  unit.items.clear();
  unit.classType = TCDancer;
  outcome = StartWith(unit, {}, {7});
  EXPECT_FALSE(outcome.state.IsHasBadState());
  EXPECT_TRUE(outcome.isRecoverState);
  EXPECT_EQ(outcome.dancerCuredIds, std::vector<int>{7});

  // Without a bad state nothing is shown as cured.
  TurnStartUnit healthy = PlainUnit();
  healthy.items = {{EEPerTurnState, 0}};
  EXPECT_FALSE(StartWith(healthy, {}).isRecoverState);
}

// A dancer at (2, 2) with a unit of each side around it.
struct DanceFloor {
  BattleGrid grid = OpenGrid(5, 5);
  BattleUnits units;
  UnitOccupancy occupancy;

  DanceFloor(int dancerOwner) {
    // The dancer has id 0 and joins the list of its own side.
    UnitEntry dancer = UnitAt(0, 2, 2, dancerOwner);
    (dancerOwner == OwnerEnemy ? units.enemyUnits : units.playerUnits).push_back(dancer);
    units.friendUnits.push_back(UnitAt(1, 2, 3, OwnerFriend));  // up
    units.enemyUnits.push_back(UnitAt(2, 1, 2, OwnerEnemy));    // left
    units.playerUnits.push_back(UnitAt(3, 3, 3, OwnerPlayer));  // diagonal
    units.playerUnits.push_back(UnitAt(4, 3, 2, OwnerPlayer));  // right, healthy
    units.playerUnits.push_back(UnitAt(5, 4, 4, OwnerPlayer));  // two tiles away
    units.enemyUnits.push_back(UnitAt(6, 1, 1, OwnerEnemy));    // diagonal
    // The occupancy is built from the unit lists, so this must follow the last push_back.
    occupancy.Rebuild(grid, units);
  }

  // The last argument lists the ids with a bad state. It leaves out 4, the healthy neighbour, and
  // includes 0, the dancer, which neither test expects among the cured.
  std::vector<int> Cured(int owner) const {
    return DancerCureTargets(grid, occupancy, {2, 2}, owner, 0, {0, 1, 2, 3, 5, 6});
  }
};

// Unit 1 is straight up and unit 3 diagonal, so diagonals count. Units 2 and 6 are enemies, and 5
// is out of reach.
TEST(TurnStartDancer, APlayerDancerCuresFriendAndPlayerNeighboursInAroundOrder) {
  EXPECT_EQ(DanceFloor(OwnerPlayer).Cured(OwnerPlayer), (std::vector<int>{1, 3}));
}

// The friend and player neighbours 1 and 3 are also in the list of bad states, but an enemy dancer
// passes them over.
TEST(TurnStartDancer, AnEnemyDancerCuresOnlyEnemies) {
  EXPECT_EQ(DanceFloor(OwnerEnemy).Cured(OwnerEnemy), (std::vector<int>{2, 6}));
}

// The data cache is shared by the whole process, so the game is reset before the demo content is
// loaded and again at the end, to keep this roster out of other tests.
TEST(TurnStartUnitFrom, ReadsTheRosterRecordsValuesAndItems) {
  ResetGameForTests();
  DataCache::BuildNextWith(DemoContentText);
  DataCache& hub = DataCache::GetInstance();
  hub.AddBaseDatas();
  ASSERT_NE(hub.HeroWithNum(3), nullptr);
  InfoComponent info(*hub.HeroWithNum(3));
  info.hero.luck = 37;
  info.charState.poison = 2;
  info.SetCurrentHP(info.maxHP - 7);
  info.currentExp = 42;
  EquipmentData charm;
  charm.numEffect = EEPerTurnMP;
  charm.valueEffect = 4;
  info.assist = std::make_shared<EquipmentUnit>(&charm);
  ASSERT_NE(info.weapon, nullptr);
  info.weapon->exp = 12;

  TurnStartUnit unit = TurnStartUnitFrom(info, OwnerFriend, TileTypeVillage);
  EXPECT_EQ(unit.luck, 37);
  EXPECT_EQ(unit.state.poison, 2);
  EXPECT_EQ(unit.currentHP, info.maxHP - 7);
  EXPECT_EQ(unit.maxHP, info.maxHP);
  EXPECT_EQ(unit.currentExp, 42);
  EXPECT_EQ(unit.classType, info.team->type);
  EXPECT_EQ(unit.owner, OwnerFriend);
  EXPECT_EQ(unit.tileType, TileTypeVillage);
  EXPECT_TRUE(unit.weapon.present);
  EXPECT_EQ(unit.weapon.exp, 12);
  // Guards the back() calls below, which need a non-empty list. The assist's effect is expected
  // last, after whatever the other equipment contributes.
  ASSERT_FALSE(unit.items.empty());
  EXPECT_EQ(unit.items.back().effect, EEPerTurnMP);
  EXPECT_EQ(unit.items.back().value, 4);
  // The assist was built from a pointer to charm, which is declared after info and so destroyed
  // before it. Releasing the assist here keeps it from outliving charm.
  info.assist.reset();
  ResetGameForTests();
}

}  // namespace
