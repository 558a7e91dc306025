// The common attack's numbers worked by hand: block, critical bands, damage and how a blow lands,
// with scripted draws checked to be used up exactly.
#include "battle/rules/AttackRules.h"

#include <gtest/gtest.h>

#include <optional>

#include "foundation/data/CodeTables.h"

namespace {

// The HP of 100 keeps the small blows of these tests clear of the cap at the target's HP. Attack,
// defence, level and class stay at the defaults of Combatant, so the worked damage numbers further
// down depend on those defaults.
Combatant Fighter(int erupt, int morale = 0) {
  Combatant unit;
  unit.erupt = erupt;
  unit.morale = morale;
  unit.currentHP = 100;
  return unit;
}

// ---- Block ----

struct BlockCase {
  const char* name;
  int attackerErupt;
  int defenderErupt;
  int attackerHitItem;  // value of an accuracy item on the attacker, 0 for none
  // The lowest draw from 0 to 99 that blocks, or nullopt when none does.
  std::optional<int> firstBlockingDraw;
};

class BlockTest : public testing::TestWithParam<BlockCase> {};

// Tries the draws upwards with a fresh script each time and stops at the first block, which
// locates the hit chance: a draw blocks when it is above the chance. At ratio 90 / 60 = 1.5 the
// chance is 95, so 95 still hits and 96 is the first to block. The accuracy item adds its 10 to
// that 95, and no draw can exceed the result.
TEST_P(BlockTest, FirstBlockingDraw) {
  const BlockCase& c = GetParam();
  Combatant attacker = Fighter(c.attackerErupt);
  if (c.attackerHitItem != 0) attacker.items.push_back({EEAssistHitAttack, c.attackerHitItem});
  const Combatant defender = Fighter(c.defenderErupt);
  std::optional<int> first;
  for (int draw = 0; draw < 100 && !first; ++draw) {
    engine::ScriptedRandom random;
    random.PushInt(draw);
    if (AttackRules::IsCommonAttackBlock(attacker, defender, random)) first = draw;
    EXPECT_EQ(random.RemainingInts(), 0u);
    // Each check costs exactly one draw, whether it blocks or not. The scripts for whole strikes
    // rely on this.
    EXPECT_EQ(random.Draws(), 1);
  }
  EXPECT_EQ(first, c.firstBlockingDraw);
}

// The chance does not fall smoothly. Ratio 0.75 hits up to 75 and 0.49 only up to 44, and from one
// third downwards it stays at 30. The pair 30 / 90 and 29 / 90 checks both sides of that last
// edge, and both first block at 31.
INSTANTIATE_TEST_SUITE_P(HitCurve, BlockTest,
                         testing::Values(BlockCase{"Ratio2", 100, 50, 0, std::nullopt},
                                         BlockCase{"Ratio1_5", 90, 60, 0, 96}, BlockCase{"Ratio0_75", 60, 80, 0, 76},
                                         BlockCase{"Ratio0_49", 49, 100, 0, 45},
                                         BlockCase{"ThirdInSingle", 30, 90, 0, 31},
                                         BlockCase{"BelowThird", 29, 90, 0, 31},
                                         BlockCase{"AccuracyItem", 90, 60, 10, std::nullopt}),
                         [](const testing::TestParamInfo<BlockCase>& info) { return std::string(info.param.name); });

// Erupt 10 against 100 with a draw of 99 would block if the target were not in chaos. Returning
// before the draw matters as well, since a wasted draw would shift each value that follows.
TEST(BlockRules, TargetInChaosNeverBlocksAndDrawsNothing) {
  Combatant defender = Fighter(100);
  defender.inChaos = true;
  engine::ScriptedRandom random;
  random.PushInt(99);
  EXPECT_FALSE(AttackRules::IsCommonAttackBlock(Fighter(10), defender, random));
  EXPECT_EQ(random.Draws(), 0);
}

// Ratio 1.5 gives 95, and the two items take off 5 and 10, leaving 80. Another 100 off makes the
// chance -20. It works as a negative number, so that even a draw of 0 lies above it and blocks.
TEST(BlockRules, DodgeItemsOfBothKindsLowerTheChance) {
  Combatant defender = Fighter(60);
  defender.items = {{EEAssistHitAllBlock, 5}, {EEAssistHitAttackBlock, 10}};
  EXPECT_FLOAT_EQ(AttackRules::HitChanceWithItems(Fighter(90), defender), 80.0f);
  // Below 0 every draw blocks.
  defender.items.push_back({EEAssistHitAttackBlock, 100});
  engine::ScriptedRandom random;
  random.PushInt(0);
  EXPECT_TRUE(AttackRules::IsCommonAttackBlock(Fighter(90), defender, random));
}

// A defender without erupt: the ratio stands above the top band (hit 100), nothing against nothing
// counts as even (hit 90); never a chance from a division by zero.
TEST(BlockRules, DefenderWithoutEruptIsAlwaysHitAndTwoWithoutEruptAreEven) {
  EXPECT_FLOAT_EQ(AttackRules::HitChanceWithItems(Fighter(50), Fighter(0)), 100.0f);
  EXPECT_FLOAT_EQ(AttackRules::HitChanceWithItems(Fighter(0), Fighter(0)), 90.0f);
  // An attacker without erupt still keeps the chance of the lowest band, so its blows can land.
  EXPECT_FLOAT_EQ(AttackRules::HitChanceWithItems(Fighter(0), Fighter(50)), 30.0f);
  engine::ScriptedRandom random;
  random.PushInt(99);
  EXPECT_FALSE(AttackRules::IsCommonAttackBlock(Fighter(50), Fighter(0), random));
  EXPECT_EQ(random.RemainingInts(), 0u);
}

// ---- Critical strike and second strike ----

struct CritCase {
  const char* name;
  int attackerSum;  // erupt + morale over a defender's 100
  // The highest draw that still counts as critical. The chance itself is included, so an even
  // match with chance 2 is critical on 0, 1 and 2.
  int highestCritDraw;
};

class CritTest : public testing::TestWithParam<CritCase> {};

TEST_P(CritTest, BandSetsTheHighestCriticalDraw) {
  const CritCase& c = GetParam();
  // The same sum is split differently on the two sides, so that only erupt and morale together
  // give the right ratio. In the Double case 190 + 10 stands against 60 + 40, a ratio of 2, while
  // erupt alone would give more than 3.
  const Combatant attacker = Fighter(c.attackerSum - 10, 10);
  const Combatant defender = Fighter(60, 40);
  for (int draw : {c.highestCritDraw, c.highestCritDraw + 1}) {
    // Draws run from 0 to 99, so the top band, where 99 is already critical, has no failing draw
    // to try.
    if (draw > 99) continue;
    engine::ScriptedRandom random;
    // The same value goes in for both draws, because the critical and the second strike are
    // checked against the same chance.
    random.PushInt(draw);
    random.PushInt(draw);
    const CritAndParry result = AttackRules::CheckCritAndParry(attacker, defender, random);
    const bool expected = draw <= c.highestCritDraw;
    EXPECT_EQ(result.crit, expected) << "draw " << draw;
    EXPECT_EQ(result.second, expected) << "draw " << draw;
    EXPECT_EQ(random.RemainingInts(), 0u);
    EXPECT_EQ(random.Draws(), 2);
  }
}

INSTANTIATE_TEST_SUITE_P(Bands, CritTest,
                         testing::Values(CritCase{"Half", 50, 1}, CritCase{"Even", 100, 2},
                                         CritCase{"OneAndHalf", 150, 11}, CritCase{"Double", 200, 20},
                                         CritCase{"TwoAndHalf", 250, 60}, CritCase{"Triple", 300, 99}),
                         [](const testing::TestParamInfo<CritCase>& info) { return std::string(info.param.name); });

// The item leaves the draw order as it is: the first draw is made and ignored, so the second one
// is still read as the second strike draw. It does not help the second strike, which fails on 99.
TEST(CritRules, CritItemForcesTheCriticalButBothDrawsAreMade) {
  Combatant attacker = Fighter(50);
  attacker.items.push_back({EEAttackCrit, 0});
  engine::ScriptedRandom random;
  random.PushInt(99);
  random.PushInt(99);
  const CritAndParry result = AttackRules::CheckCritAndParry(attacker, Fighter(100), random);
  EXPECT_TRUE(result.crit);
  EXPECT_FALSE(result.second);
  EXPECT_EQ(random.Draws(), 2);
  EXPECT_EQ(random.RemainingInts(), 0u);
}

// Without erupt and morale against it the critical chance is the top band's; both without count
// as even (chance 2).
TEST(CritRules, DefenderWithoutEruptAndMoraleIsCritAlwaysAndTwoWithoutAreEven) {
  struct Case {
    Combatant attacker;
    int firstDraw;
    bool crit;
  };
  for (const Case& c : {Case{Fighter(10), 99, true}, Case{Fighter(0), 2, true}, Case{Fighter(0), 3, false}}) {
    engine::ScriptedRandom random;
    random.PushInt(c.firstDraw);
    random.PushInt(99);
    EXPECT_EQ(AttackRules::CheckCritAndParry(c.attacker, Fighter(0), random).crit, c.crit) << c.firstDraw;
    EXPECT_EQ(random.RemainingInts(), 0u);
  }
}

// The chance is 2 for this even match, so 1 passes and 50 fails. Two different values show which
// draw belongs to which result.
TEST(CritRules, FirstDrawDecidesTheCriticalAndSecondTheSecondStrike) {
  engine::ScriptedRandom random;
  random.PushInt(1);
  random.PushInt(50);
  const CritAndParry result = AttackRules::CheckCritAndParry(Fighter(100), Fighter(100), random);
  EXPECT_TRUE(result.crit);
  EXPECT_FALSE(result.second);
}

// ---- Damage ----

struct DamageCase {
  const char* name;
  int attack;
  int defence;
  int level;
  int attackerClass;
  int defenderClass;
  // A percentage, where 100 leaves the attack unchanged.
  int attackerBonus;
  std::vector<ItemEffect> attackerItems;
  std::vector<ItemEffect> defenderItems;
  int expected;
};

class DamageTest : public testing::TestWithParam<DamageCase> {};

// The base is (attack - defence) / 2 + level + 25, here 15 + 10 + 25 = 50, and class and item
// factors are applied to it. Footman on knight takes six tenths, 30, and the horse item adds a
// fifth of that, 36. The terrain bonus scales the attack and not the result: 88 - 50 halves to 19,
// and 19 + 35 = 54, not 55. The last case comes to -7 and is lifted to 1.
TEST_P(DamageTest, BeforeSpread) {
  const DamageCase& c = GetParam();
  Combatant attacker;
  attacker.attack = c.attack;
  attacker.level = c.level;
  attacker.classType = c.attackerClass;
  attacker.terrainBonus = c.attackerBonus;
  attacker.items = c.attackerItems;
  Combatant defender;
  defender.defence = c.defence;
  defender.classType = c.defenderClass;
  defender.items = c.defenderItems;
  defender.x = 1;  // next to the attacker: close range unless the class shoots
  EXPECT_EQ(AttackRules::ComputerDamage(attacker, defender), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamageTest,
    testing::Values(
        DamageCase{"Plain", 80, 50, 10, TCWarrior, TCWarrior, 100, {}, {}, 50},
        DamageCase{"FootmanOnKnight", 80, 50, 10, TCFootman, TCKnight, 100, {}, {}, 30},
        DamageCase{"FootmanOnArcher", 80, 50, 10, TCFootman, TCArcher, 100, {}, {}, 75},
        DamageCase{"HorseItemOnKnight", 80, 50, 10, TCFootman, TCKnight, 100, {{EEAttackHorse, 20}}, {}, 36},
        DamageCase{"HorseItemOffKnight", 80, 50, 10, TCWarrior, TCFootman, 100, {{EEAttackHorse, 20}}, {}, 50},
        DamageCase{"ArcherOnShield", 80, 50, 10, TCArcher, TCFootman, 100, {}, {{EEReduceDstDamage, 30}}, 35},
        DamageCase{"ShieldAtCloseRange", 80, 50, 10, TCWarrior, TCFootman, 100, {}, {{EEReduceDstDamage, 30}}, 50},
        DamageCase{"ArcherOnBear", 80, 50, 10, TCArcher, TCBear, 100, {}, {}, 75},
        DamageCase{"TerrainBonus110", 80, 50, 10, TCWarrior, TCWarrior, 110, {}, {}, 54},
        DamageCase{"AtLeastOne", 20, 90, 3, TCWarrior, TCWarrior, 100, {}, {}, 1}),
    [](const testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

// The diagonal neighbour (1, 1) still counts as close although it is two steps away along the
// axes, so the distance is not the sum of the two differences. The loop puts the target right
// beside the attacker to show that the ranged classes count as distant even there.
TEST(DistanceRules, RangedClassesAlwaysAndOthersFromTwoTilesAway) {
  Combatant attacker;
  Combatant target;
  target.x = 1;
  target.y = 1;
  EXPECT_FALSE(AttackRules::IsDistanceAttack(attacker, target));  // diagonal neighbour
  target.y = 2;
  EXPECT_TRUE(AttackRules::IsDistanceAttack(attacker, target));
  target.y = 0;
  for (int type : {TCArcher, TCArchKnight, TCSiegeWorks}) {
    attacker.classType = type;
    EXPECT_TRUE(AttackRules::IsDistanceAttack(attacker, target));
  }
}

// ---- How a blow lands ----

struct ChangeCase {
  const char* name;
  int raw;
  int spread;
  bool crit;
  bool retort;
  int targetHP;
  int expected;
};

class StrikeChangeTest : public testing::TestWithParam<ChangeCase> {};

// The order of steps is visible in the numbers. The spread comes first, 50 + 4 = 54; a critical
// makes it 81; a counter takes four fifths of that, 64.8, cut to 64. The result is then at least 1
// and at most the target's HP, and it is returned as a negative change.
TEST_P(StrikeChangeTest, Change) {
  const ChangeCase& c = GetParam();
  EXPECT_EQ(AttackRules::StrikeChange(c.raw, c.spread, c.crit, c.retort, c.targetHP), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, StrikeChangeTest,
                         testing::Values(ChangeCase{"Spread", 50, 4, false, false, 200, -54},
                                         ChangeCase{"Critical", 50, 4, true, false, 200, -81},
                                         ChangeCase{"CriticalCounter", 50, 4, true, true, 200, -64},
                                         ChangeCase{"Counter", 50, -2, false, true, 200, -38},
                                         ChangeCase{"AtLeastOne", 1, -2, false, true, 200, -1},
                                         ChangeCase{"CappedAtHP", 50, 4, true, false, 7, -7}),
                         [](const testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

struct AbsorbCase {
  const char* name;
  int change;
  bool shield;
  int currentMP;
  int hpDelta;
  int mpDelta;
};

class AbsorbTest : public testing::TestWithParam<AbsorbCase> {};

// The shield takes the whole blow as long as any MP is left. With 5 MP against 12 the MP drops by
// 5 and the remaining 7 are lost instead of passing to HP. At 0 MP the blow goes to HP in full.
TEST_P(AbsorbTest, MpTakesTheBlowFirst) {
  const AbsorbCase& c = GetParam();
  const HpMpChange taken = AttackRules::AbsorbWithMp(c.change, c.shield, c.currentMP);
  EXPECT_EQ(taken.hpDelta, c.hpDelta);
  EXPECT_EQ(taken.mpDelta, c.mpDelta);
}

INSTANTIATE_TEST_SUITE_P(Cases, AbsorbTest,
                         testing::Values(AbsorbCase{"FiveMp", -12, true, 5, 0, -5},
                                         AbsorbCase{"NoMp", -12, true, 0, -12, 0},
                                         AbsorbCase{"PlentyMp", -12, true, 30, 0, -12},
                                         AbsorbCase{"NoShield", -12, false, 30, -12, 0}),
                         [](const testing::TestParamInfo<AbsorbCase>& info) { return std::string(info.param.name); });

// A target with 3 HP and 5 MP under the MP shield, struck for a raw 12.
Combatant ShieldedTarget() {
  Combatant target = Fighter(100);
  target.defence = 28;
  target.currentHP = 3;
  target.currentMP = 5;
  target.x = 1;
  target.items.push_back({EEReduceHPToMP, 0});
  return target;
}

// Had the MP paid before the cap, it would have lost all 5. The loss of 3 shows that the blow of
// 12 was cut to the 3 HP first. The damage field still reports the uncapped 12.
TEST(StrikeRules, BlowCappedAtHpBeforeTheMpTakesIt) {
  engine::ScriptedRandom random;
  random.PushInt(0);  // block draw: hit
  random.PushInt(0);  // spread
  const StrikeOutcome outcome = AttackRules::StrikeOn(Fighter(100), ShieldedTarget(), false, false, random);
  EXPECT_FALSE(outcome.isBlock);
  EXPECT_EQ(outcome.damage, 12);
  EXPECT_EQ(outcome.mpDelta, -3);
  EXPECT_EQ(outcome.hpDelta, 0);
  EXPECT_EQ(random.RemainingInts(), 0u);
}

// Erupt 10 against 100 gives a hit chance of 30, so 99 blocks. The raw damage is reported all the
// same, while both deltas and the states stay empty.
TEST(StrikeRules, BlockedBlowDrawsNoSpreadAndInflictsNothing) {
  Combatant attacker = Fighter(10);
  attacker.classType = TCSoidman;
  engine::ScriptedRandom random;
  random.PushInt(99);
  const StrikeOutcome outcome = AttackRules::StrikeOn(attacker, ShieldedTarget(), false, false, random);
  EXPECT_TRUE(outcome.isBlock);
  EXPECT_EQ(outcome.damage, 12);
  EXPECT_EQ(outcome.hpDelta, 0);
  EXPECT_EQ(outcome.mpDelta, 0);
  EXPECT_TRUE(outcome.states.empty());
  EXPECT_EQ(random.Draws(), 1);
}

TEST(StrikeRules, ImmunitiesBlockAfterTheBlockDraw) {
  Combatant critProof = Fighter(100);
  critProof.items.push_back({EEIgnoreCritAndTwoAttack, 0});
  Combatant rangeProof = Fighter(100);
  rangeProof.items.push_back({EEIgnoreDstAttack, 0});
  rangeProof.x = 2;
  {
    // Nothing is scripted here. The draw count still goes up, and the unscripted block draw must
    // be one that hits, as the block without critical shows by reaching the spread as its second
    // draw.
    engine::ScriptedRandom random;
    EXPECT_TRUE(AttackRules::StrikeOn(Fighter(100), critProof, true, false, random).isBlock);
    EXPECT_EQ(random.Draws(), 1);
  }
  {
    engine::ScriptedRandom random;
    EXPECT_FALSE(AttackRules::StrikeOn(Fighter(100), critProof, false, false, random).isBlock);
    EXPECT_EQ(random.Draws(), 2);
  }
  {
    engine::ScriptedRandom random;
    // The target is two tiles away, so the blow counts as distant although the attacker's class is
    // left at its default.
    EXPECT_TRUE(AttackRules::StrikeOn(Fighter(100), rangeProof, false, false, random).isBlock);
  }
}

// At erupt 1 against 100 a block would be likely, so the hit comes from the chaos rule. The
// expected loss is built from the reported damage plus the spread and does not depend on the
// default stats.
TEST(StrikeRules, ChaosTargetIsHitWithOnlyTheSpreadDrawn) {
  Combatant target = Fighter(100);
  target.inChaos = true;
  engine::ScriptedRandom random;
  random.PushInt(4);  // the spread: no block draw for a target in chaos
  const StrikeOutcome outcome = AttackRules::StrikeOn(Fighter(1), target, false, false, random);
  EXPECT_FALSE(outcome.isBlock);
  EXPECT_EQ(outcome.hpDelta, -(outcome.damage + 4));
  EXPECT_EQ(random.Draws(), 1);
}

// The class state comes first, and the item states follow in a fixed order of their own, not that
// of the item list: stop, silent, chaos go in and chaos, silent, stop come out. The bear shows
// that the class state leads even where the same state from an item would come last.
TEST(StrikeRules, StatesComeFromClassThenItemsInOrder) {
  Combatant attacker;
  attacker.classType = TCWoodman;
  attacker.items = {{EEAttackStop, 0}, {EEAttackSilent, 0}, {EEAttackChaos, 0}};
  EXPECT_EQ(AttackRules::InflictedStates(attacker),
            (std::vector<CharStateChange>{CharStateChangePoison, CharStateChangeChaos, CharStateChangeSilent,
                                          CharStateChangeStop}));
  attacker.classType = TCBear;
  attacker.items = {{EEAttackPoison, 0}};
  EXPECT_EQ(AttackRules::InflictedStates(attacker),
            (std::vector<CharStateChange>{CharStateChangeStop, CharStateChangePoison}));
}

}  // namespace
