// The strategy numbers worked by hand: weather and terrain, hit chance and miss roll, damage, heal,
// MP and the Thinking guard, with scripted draws checked to be used up exactly.
#include "battle/rules/StrategyRules.h"

#include <gtest/gtest.h>

#include "battle/rules/WeatherRules.h"
#include "foundation/data/CodeTables.h"

namespace {

// Morale is a parameter here because the hit chance works on willpower and morale together. Level,
// terrain bonus and items keep their defaults unless a test sets them.
StrategyUnit General(int willpower, int morale = 0) {
  StrategyUnit unit;
  unit.willpower = willpower;
  unit.morale = morale;
  unit.currentHP = 100;
  unit.maxHP = 100;
  return unit;
}

// Type comes before target in this helper, the reverse of the one in StrategyEffectsTest.cpp. The
// factor of 100 leaves the hit chance unscaled.
MagicData Strategy(int effect, int valueC, int type = MTLand, int target = MTargetEnemy) {
  MagicData magic;
  magic.numEffect = effect;
  magic.valueC = valueC;
  magic.type = type;
  magic.target = target;
  magic.valueAlpha = 100;
  return magic;
}

// ---- Weather and terrain ----

struct WeatherCase {
  const char* name;
  int effect;
  int type;
  int weather;
  // The caller looks up the tile and passes in the answer; the rule only combines it with the
  // weather.
  bool terrainAllows;
  bool allowed;
};

class StrategyWeatherTest : public testing::TestWithParam<WeatherCase> {};

TEST_P(StrategyWeatherTest, Allowed) {
  const WeatherCase& c = GetParam();
  EXPECT_EQ(StrategyRules::IsAffectedWithMagic(Strategy(c.effect, 100, c.type), c.weather, c.terrainAllows), c.allowed);
}

// Fire is stopped by rain, rainstorm and snow but not by cloud. The special effects add their own
// demand: Zhuque needs sun, the Turtle accepts cloud but not sun, the Dragon neither sun nor
// cloud. ZhuqueInCloud has the land element, so its refusal comes from the effect and not from the
// fire rule.
INSTANTIATE_TEST_SUITE_P(
    Strategy, StrategyWeatherTest,
    testing::Values(WeatherCase{"FireInSun", MEReduceHP, MTFire, WeatherTypeSun, true, true},
                    WeatherCase{"FireInCloud", MEReduceHP, MTFire, WeatherTypeCloud, true, true},
                    WeatherCase{"FireInRain", MEReduceHP, MTFire, WeatherTypeRain, true, false},
                    WeatherCase{"FireInRainstorm", MEReduceHP, MTFire, WeatherTypeRainstorm, true, false},
                    WeatherCase{"FireInSnow", MEReduceHP, MTFire, WeatherTypeSnow, true, false},
                    WeatherCase{"WaterInRain", MEReduceHP, MTWater, WeatherTypeRain, true, true},
                    WeatherCase{"TerrainRefuses", MEReduceHP, MTWater, WeatherTypeSun, false, false},
                    WeatherCase{"ZhuqueInSun", MEZHUQUE, MTFire, WeatherTypeSun, true, true},
                    WeatherCase{"ZhuqueInCloud", MEZHUQUE, MTLand, WeatherTypeCloud, true, false},
                    WeatherCase{"TurtleInCloud", METurtle, MTWater, WeatherTypeCloud, true, true},
                    WeatherCase{"TurtleInSun", METurtle, MTWater, WeatherTypeSun, true, false},
                    WeatherCase{"DragonInRain", MEDragon, MTWater, WeatherTypeRain, true, true},
                    WeatherCase{"DragonInSun", MEDragon, MTWater, WeatherTypeSun, true, false},
                    WeatherCase{"DragonInCloud", MEDragon, MTWater, WeatherTypeCloud, true, false}),
    [](const testing::TestParamInfo<WeatherCase>& info) { return std::string(info.param.name); });

// ---- Hit chance and miss roll ----

TEST(StrategyHitTest, HitPercentFollowsTheCurveThenItems) {
  // Willpower 60 plus morale 30 on both sides is an even match, for which the curve gives 0.9.
  const StrategyUnit equal = General(60, 30);
  MagicData magic = Strategy(MEReduceHP, 100);
  EXPECT_FLOAT_EQ(StrategyRules::MagicHitPercent(magic, equal, equal), 0.9f);
  // Stays at 50 for the item checks below. With 100 it would make no difference whether an item
  // counts before or after the factor, and the order could not be tested.
  magic.valueAlpha = 50;
  EXPECT_FLOAT_EQ(StrategyRules::MagicHitPercent(magic, equal, equal), 0.45f);

  // The caster's item counts before the hit factor, the target's blocks after it.
  StrategyUnit caster = equal;
  // (0.9 + 0.10) × 0.5 = 0.5. Added after the factor, the same item would give 0.45 + 0.10 = 0.55.
  caster.items.push_back({EEAssitsHitMagic, 10});
  StrategyUnit target = equal;
  // The two blocks add up to 0.10 and come off at the end: 0.5 - 0.10 = 0.4. Taken off before the
  // factor they would leave 0.45.
  target.items.push_back({EEAssistHitAllBlock, 5});
  target.items.push_back({EEAssistHitMagicBlock, 5});
  EXPECT_FLOAT_EQ(StrategyRules::MagicHitPercent(magic, caster, equal), 0.5f);
  EXPECT_FLOAT_EQ(StrategyRules::MagicHitPercent(magic, caster, target), 0.4f);

  // Willpower and morale together: 180 over 90 is the top band.
  EXPECT_FLOAT_EQ(StrategyRules::MagicHitPercent(Strategy(MEReduceHP, 100), General(120, 60), equal), 1.0f);
}

struct MissCase {
  const char* name;
  float draw;
  bool miss;
};

class StrategyMissTest : public testing::TestWithParam<MissCase> {};

// Exactly one real draw is taken, hit or miss, so the outcome does not change how far the random
// sequence moves.
TEST_P(StrategyMissTest, OneRealDraw) {
  const MissCase& c = GetParam();
  const StrategyUnit equal = General(60, 30);  // hit 0.9
  engine::ScriptedRandom random;
  random.PushValue(c.draw);
  EXPECT_EQ(StrategyRules::IsMagicBlock(Strategy(MEReduceHP, 100), equal, equal, random), c.miss);
  EXPECT_EQ(random.Draws(), 1);
  EXPECT_EQ(random.RemainingValues(), 0u);
}

// A miss needs a draw above the chance: 0.9 against 0.9 still hits. Turning the comparison into
// "at least" would break the AtTheChance row.
INSTANTIATE_TEST_SUITE_P(Strategy, StrategyMissTest,
                         testing::Values(MissCase{"Zero", 0.0f, false}, MissCase{"AtTheChance", 0.9f, false},
                                         MissCase{"AboveTheChance", 0.95f, true}, MissCase{"One", 1.0f, true}),
                         [](const testing::TestParamInfo<MissCase>& info) { return std::string(info.param.name); });

struct NoRollCase {
  const char* name;
  int effect;
  int target;
};

class StrategyNoMissRollTest : public testing::TestWithParam<NoRollCase> {};

// Nothing is queued in the script, and the draw count shows that the answer comes without asking
// for a roll, not from a lucky one.
TEST_P(StrategyNoMissRollTest, NeverMissesAndDrawsNothing) {
  const NoRollCase& c = GetParam();
  // A hopeless ratio: the roll would miss on any draw above 0.3.
  const StrategyUnit weak = General(10);
  const StrategyUnit strong = General(200);
  engine::ScriptedRandom random;
  EXPECT_FALSE(StrategyRules::IsMagicBlock(Strategy(c.effect, 100, MTLand, c.target), weak, strong, random));
  EXPECT_EQ(random.Draws(), 0);
}

// Two separate reasons to skip the roll: the strategy is aimed at a friend, or its effect is one
// of the four special ones. Those four are listed with enemy or unknown targets, so the friend
// rule cannot be what lets them through.
INSTANTIATE_TEST_SUITE_P(Strategy, StrategyNoMissRollTest,
                         testing::Values(NoRollCase{"FriendlyHeal", MEAddHP, MTargetFriend},
                                         NoRollCase{"FriendlyBuff", MEBuffAll, MTargetFriend},
                                         NoRollCase{"Dragon", MEDragon, MTargetEnemy},
                                         NoRollCase{"Turtle", METurtle, MTargetUnknown},
                                         NoRollCase{"Tiger", METiger, MTargetUnknown},
                                         NoRollCase{"Zhuque", MEZHUQUE, MTargetEnemy}),
                         [](const testing::TestParamInfo<NoRollCase>& info) { return std::string(info.param.name); });

// The effect alone does not excuse these from the roll. MEReAction, for one, changes no HP and
// would skip it only when aimed at a friend. With 10 against 200 willpower a draw of 1.0 is a sure
// miss.
TEST(StrategyMissRollTest, EnemyStrategiesOutsideTheSpecialFourDrawTheRoll) {
  for (int effect : {MEReduceHP, MEReAction, MEBAGUA, MEWeatherRainstorm, MESandstorm}) {
    engine::ScriptedRandom random;
    random.PushValue(1.0f);
    EXPECT_TRUE(StrategyRules::IsMagicBlock(Strategy(effect, 100), General(10), General(200), random)) << effect;
    EXPECT_EQ(random.RemainingValues(), 0u) << effect;
  }
}

// ---- Damage ----

struct DamageCase {
  const char* name;
  int casterWillpower;
  int targetWillpower;
  int level;
  int valueC;
  int targetTeam;
  // The caster's terrain bonus in percent; 100 is neutral.
  int casterBonus;
  int type;
  std::vector<ItemEffect> casterItems;
  std::vector<ItemEffect> targetItems;
  int truncated;
};

class StrategyDamageTest : public testing::TestWithParam<DamageCase> {};

// The rule returns a float and the cast to int happens here, which drops the fraction: anything
// from 55 up to just below 56 counts as 55.
TEST_P(StrategyDamageTest, Truncated) {
  const DamageCase& c = GetParam();
  StrategyUnit caster = General(c.casterWillpower);
  caster.level = c.level;
  caster.terrainBonus = c.casterBonus;
  caster.items = c.casterItems;
  StrategyUnit target = General(c.targetWillpower);
  target.teamNum = c.targetTeam;
  target.items = c.targetItems;
  const float damage = StrategyRules::ComputerDamage(caster, target, Strategy(MEReduceHP, c.valueC, c.type));
  EXPECT_EQ(static_cast<int>(damage), c.truncated);
}

// Against the neutral 55, classes 13 and 17 take a tenth more (60) and 23 and 24 three tenths more
// (71), while their neighbours 14 and 25 take none. A terrain bonus of 120 gives 61 and not 66, so
// it does not scale the whole damage. Item bonuses do, but only for their own element: 20 on fire
// gives 66, on wind nothing. The target's reduction of 50 halves the result to 27.
INSTANTIATE_TEST_SUITE_P(
    Strategy, StrategyDamageTest,
    testing::Values(DamageCase{"Neutral", 90, 60, 20, 100, 0, 100, MTLand, {}, {}, 55},
                    DamageCase{"HalfPower", 90, 60, 20, 50, 0, 100, MTLand, {}, {}, 27},
                    DamageCase{"Class13", 90, 60, 20, 100, 13, 100, MTLand, {}, {}, 60},
                    DamageCase{"Class17", 90, 60, 20, 100, 17, 100, MTLand, {}, {}, 60},
                    DamageCase{"Class14", 90, 60, 20, 100, 14, 100, MTLand, {}, {}, 55},
                    DamageCase{"Class23", 90, 60, 20, 100, 23, 100, MTLand, {}, {}, 71},
                    DamageCase{"Class24", 90, 60, 20, 100, 24, 100, MTLand, {}, {}, 71},
                    DamageCase{"Class25", 90, 60, 20, 100, 25, 100, MTLand, {}, {}, 55},
                    DamageCase{"CasterTerrain120", 90, 60, 20, 100, 0, 120, MTLand, {}, {}, 61},
                    DamageCase{"FireItemOnFire", 90, 60, 20, 100, 0, 100, MTFire, {{EEAssistFireMagic, 20}}, {}, 66},
                    DamageCase{"FireItemOnWind", 90, 60, 20, 100, 0, 100, MTWind, {{EEAssistFireMagic, 20}}, {}, 55},
                    DamageCase{"WindItemOnWind", 90, 60, 20, 100, 0, 100, MTWind, {{EEAssistWindMagic, 20}}, {}, 66},
                    DamageCase{"TargetReduces", 90, 60, 20, 100, 0, 100, MTLand, {}, {{EEReduceMagicDamage, 50}}, 27},
                    // Each item's hundredth is added on its own in single precision: 1 + 0.05 + 0.05 lies
                    // just under 1.1, so 30 × g truncates to 32, not 33.
                    DamageCase{"TwoFireItemsAddedOneByOne",
                               60,
                               60,
                               5,
                               100,
                               0,
                               100,
                               MTFire,
                               {{EEAssistFireMagic, 5}, {EEAssistFireMagic, 5}},
                               {},
                               32},
                    DamageCase{"AtLeastOne", 0, 300, 1, 100, 0, 100, MTLand, {}, {}, 1}),
    [](const testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

// The lower limit is already in the float, so truncating gives 1 and not 0, and a hopeless attack
// still takes one HP.
TEST(StrategyDamageLimitTest, NeverBelowOneBeforeTruncation) {
  const float damage = StrategyRules::ComputerDamage(General(0), General(300), Strategy(MEReduceHP, 100));
  EXPECT_FLOAT_EQ(damage, 1.0f);
  EXPECT_EQ(StrategyRules::ReduceHPChange(damage, 5), -1);
}

// The fraction is dropped and not rounded, so 55.9 takes 55. The result is negative because it is
// a change to the target's HP.
TEST(StrategyDamageLimitTest, ReduceHPIsCappedAtTheTargetsHP) {
  EXPECT_EQ(StrategyRules::ReduceHPChange(55.9f, 100), -55);
  EXPECT_EQ(StrategyRules::ReduceHPChange(55.9f, 30), -30);
}

// ---- Heal, MP and Thinking ----

struct HealCase {
  const char* name;
  int valueC;
  int targetHP;
  int heal;
};

class StrategyHealTest : public testing::TestWithParam<HealCase> {};

TEST_P(StrategyHealTest, CappedAtTheMissingHP) {
  const HealCase& c = GetParam();
  StrategyUnit target = General(50);
  target.maxHP = 300;
  target.currentHP = c.targetHP;
  EXPECT_EQ(StrategyRules::HealChange(General(90), target, Strategy(MEAddHP, c.valueC)), c.heal);
}

// With the caster's willpower of 90, a power up to 50 adds a tenth of it: 20 + 9 = 29 and 50 + 9 =
// 59. Power 60 adds half: 60 + 45 = 105. The result is then cut to the missing HP, 300 - 260 = 40,
// and to 0 for a full target.
INSTANTIATE_TEST_SUITE_P(Strategy, StrategyHealTest,
                         testing::Values(HealCase{"SmallPowerTenth", 20, 100, 29},
                                         HealCase{"Power50StillTenth", 50, 100, 59},
                                         HealCase{"Power60Half", 60, 100, 105},
                                         HealCase{"CappedAtMissing", 60, 260, 40}, HealCase{"FullTarget", 60, 300, 0}),
                         [](const testing::TestParamInfo<HealCase>& info) { return std::string(info.param.name); });

// With 30 MP missing the full 20 goes in; with 10 missing only 10 does.
TEST(StrategyMpTest, AddMPCappedAtTheMissingMP) {
  StrategyUnit target = General(50);
  target.maxMP = 40;
  target.currentMP = 10;
  EXPECT_EQ(StrategyRules::AddMPChange(target, Strategy(MEAddMP, 20)), 20);
  target.currentMP = 30;
  EXPECT_EQ(StrategyRules::AddMPChange(target, Strategy(MEAddMP, 20)), 10);
}

// The price is twice the power, 40 HP, and the caster must have more than that. At 41 it would be
// left with 1; at exactly 40 it would pay its last HP, so the rule says no.
TEST(StrategyThinkingTest, TheCasterPaysSoTheCastersHPDecides) {
  const MagicData thinking = Strategy(METhinking, 20);
  StrategyUnit caster = General(90);
  caster.currentHP = 41;
  EXPECT_TRUE(StrategyRules::CanPayThinking(caster, thinking));
  caster.currentHP = 40;
  EXPECT_FALSE(StrategyRules::CanPayThinking(caster, thinking));
}

}  // namespace
