// What a strategy does, worked by hand: each effect code's six numbers with its draws, the random
// strategy and the Turtle, the records of a cast (folding, cost, experience by side), the untargeted
// casts, the Dragon's extra hits and the refusals of the command, with scripted draws used up exactly.
#include "battle/rules/StrategyEffects.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "battle/rules/WeatherRules.h"
#include "foundation/data/CodeTables.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/GameReset.h"
#include "foundation/data/InfoComponent.h"
#include "tests/battle/BattleRulesFixture.h"
#include "tests/fixtures/DemoContent.h"

namespace {

using Six = std::array<int, 6>;

// Puts the fields in the order every expected row uses: target HP, target MP, caster HP, caster
// MP, state, drawn strategy. One array comparison then also catches a change landing in a field
// that should have stayed 0.
Six SixOf(const StrategyEffect& e) { return {e.targetHP, e.targetMP, e.casterHP, e.casterMP, e.state, e.drawnMagic}; }

// The arguments are five plain ints in the order willpower, HP, maximum HP, MP, maximum MP, so two
// swapped ones still compile. Level, class number and items keep the defaults of StrategyUnit.
StrategyUnit General(int willpower, int hp = 100, int maxHP = 100, int mp = 40, int maxMP = 40) {
  StrategyUnit unit;
  unit.willpower = willpower;
  unit.currentHP = hp;
  unit.maxHP = maxHP;
  unit.currentMP = mp;
  unit.maxMP = maxMP;
  return unit;
}

// The worked caster: willpower 90 at level 20 against willpower 60, a hit chance of 0.95.
StrategyUnit Caster() {
  // HP and MP both start full, yet the absorb rows still expect 55 HP or 40 MP for the caster.
  // What is drained is therefore not cut down to the room the caster has left.
  StrategyUnit caster = General(90, 100, 100, 50, 50);
  caster.level = 20;
  return caster;
}

// Target comes before type here, while the helper of the same name in StrategyRulesTest.cpp takes
// type before target. Check the order when moving a row between the two.
MagicData Strategy(int effect, int valueC, int target = MTargetEnemy, int type = MTLand, int num = 0) {
  MagicData magic;
  magic.num = num;
  magic.numEffect = effect;
  magic.valueC = valueC;
  magic.target = target;
  magic.type = type;
  // A factor in percent on the hit chance: 100 leaves it as the willpower curve gives it, 50 would
  // halve it.
  magic.valueAlpha = 100;
  return magic;
}

// Scripted draws that also note their kind in order: 'i' an integer draw, 'v' a real one.
class OrderedRandom : public engine::Random {
 public:
  // Notes the kind first and then hands the request to the script, so the value returned is the
  // scripted one and the order string grows by one letter per draw.
  int Range(int lo, int hi) override {
    order += 'i';
    return script.Range(lo, hi);
  }
  float Value() override {
    order += 'v';
    return script.Value();
  }
  // True when neither queue has anything left. A rule that takes fewer draws than scripted fails
  // here even if its numbers happen to be right.
  bool UsedUp() const { return script.RemainingInts() == 0 && script.RemainingValues() == 0; }

  engine::ScriptedRandom script;
  // The script counts integers and reals separately, so it cannot tell "iv" from "vi"; this string
  // can. It keeps growing across casts, so a test that casts twice has to clear it in between or
  // expect both sequences.
  std::string order;
};

// For strategies that do not draw another strategy. The Turtle uses it too and still takes an
// integer draw, because it picks among states and not from this list.
const std::vector<const MagicData*> kNoRandomMagics;

// ---- One strategy on one target ----

struct EffectCase {
  // Becomes the last part of the test's name through the generator lambda, so GoogleTest needs it
  // to be unique in the suite and made of letters and digits.
  const char* name;
  MagicData magic;
  StrategyUnit target;
  // Integers and reals are queued apart, each in the order it will be taken; only the order field
  // below says how the two kinds interleave.
  std::vector<int> ints;
  std::vector<float> values;
  std::string order;
  Six expected;
};

// Willpower 60 is the fixed opponent of the worked caster. Maximum MP stays at 40 whatever MP is
// passed, so MP 30 leaves room for 10, which is what the AddMPCapped row relies on.
StrategyUnit Target(int hp = 100, int maxHP = 100, int mp = 40, int teamNum = 0) {
  StrategyUnit target = General(60, hp, maxHP, mp, 40);
  target.teamNum = teamNum;
  return target;
}

class StrategyEffectTest : public testing::TestWithParam<EffectCase> {};

// Checks three things apart: the six numbers, the kinds of draw in order, and that nothing
// scripted is left. A rule that rolls for a strategy that cannot miss, or skips a roll it owes,
// shifts later draws in a battle even when this cast looks right.
TEST_P(StrategyEffectTest, SixNumbersAndTheDrawsTaken) {
  const EffectCase& c = GetParam();
  OrderedRandom random;
  for (int i : c.ints) random.script.PushInt(i);
  for (float v : c.values) random.script.PushValue(v);
  const StrategyEffect effect = StrategyEffects::EffectFromUnit(c.magic, Caster(), c.target, kNoRandomMagics, random);
  EXPECT_EQ(SixOf(effect), c.expected);
  EXPECT_EQ(random.order, c.order);
  EXPECT_TRUE(random.UsedUp());
}

constexpr int kNone = CharStateChangeNone;

// Power 100 deals 55, power 50 deals 27. Class 13 takes a tenth more (60), class 23 three tenths
// more (71), both truncated. Plain and absorbing damage stop at the target's HP, but poison
// reports the full 55 against 30 HP. A draw of 1.0 is above the 0.95 chance and misses. Rows aimed
// at friends take no roll, nor do Dragon, Zhuque and Tiger; Sandstorm and the weather effects do,
// even with an unknown target. The last number stays -1 as long as no other strategy was drawn.
INSTANTIATE_TEST_SUITE_P(
    Strategy, StrategyEffectTest,
    testing::Values(
        EffectCase{"Damage", Strategy(MEReduceHP, 100), Target(), {}, {0.0f}, "v", {-55, 0, 0, 0, kNone, -1}},
        EffectCase{"DamageOnClass13",
                   Strategy(MEReduceHP, 100),
                   Target(100, 100, 40, 13),
                   {},
                   {0.0f},
                   "v",
                   {-60, 0, 0, 0, kNone, -1}},
        EffectCase{"DamageOnClass23",
                   Strategy(MEReduceHP, 100),
                   Target(100, 100, 40, 23),
                   {},
                   {0.0f},
                   "v",
                   {-71, 0, 0, 0, kNone, -1}},
        EffectCase{
            "DamageCappedAtHP", Strategy(MEReduceHP, 100), Target(30), {}, {0.0f}, "v", {-30, 0, 0, 0, kNone, -1}},
        EffectCase{
            "Missed", Strategy(MEReduceHP, 100), Target(), {}, {1.0f}, "v", {0, 0, 0, 0, CharStateChangeMiss, -1}},
        EffectCase{
            "SmallHeal", Strategy(MEAddHP, 20, MTargetFriend), Target(100, 300), {}, {}, "", {29, 0, 0, 0, kNone, -1}},
        EffectCase{
            "LargeHeal", Strategy(MEAddHP, 60, MTargetFriend), Target(100, 300), {}, {}, "", {105, 0, 0, 0, kNone, -1}},
        EffectCase{"LargeHealCappedAtMissingHP",
                   Strategy(MEAddHP, 60, MTargetFriend),
                   Target(250, 300),
                   {},
                   {},
                   "",
                   {50, 0, 0, 0, kNone, -1}},
        EffectCase{"AddMPCapped",
                   Strategy(MEAddMP, 20, MTargetFriend),
                   Target(100, 100, 30),
                   {},
                   {},
                   "",
                   {0, 10, 0, 0, kNone, -1}},
        EffectCase{"AbsorbHP", Strategy(MEAbsorbHP, 100), Target(), {}, {0.0f}, "v", {-55, 0, 55, 0, kNone, -1}},
        EffectCase{
            "AbsorbHPCapped", Strategy(MEAbsorbHP, 100), Target(30), {}, {0.0f}, "v", {-30, 0, 30, 0, kNone, -1}},
        EffectCase{"AbsorbMPCapped",
                   Strategy(MEAbsorbMP, 100),
                   Target(100, 100, 40),
                   {},
                   {0.0f},
                   "v",
                   {0, -40, 0, 40, kNone, -1}},
        EffectCase{"Thinking",
                   Strategy(METhinking, 30, MTargetFriend),
                   Target(100, 100, 0),
                   {},
                   {},
                   "",
                   {0, 30, -60, 0, kNone, -1}},
        EffectCase{
            "Chaos", Strategy(MEStateChoas, 0), Target(), {}, {0.0f}, "v", {0, 0, 0, 0, CharStateChangeChaos, -1}},
        EffectCase{"PoisonDamageNotCapped",
                   Strategy(MEStatePoison, 100),
                   Target(30),
                   {},
                   {0.0f},
                   "v",
                   {-55, 0, 0, 0, CharStateChangePoison, -1}},
        EffectCase{
            "Stop", Strategy(MEStateStop, 50), Target(), {}, {0.0f}, "v", {-27, 0, 0, 0, CharStateChangeStop, -1}},
        EffectCase{
            "Silent", Strategy(MEStateSilent, 0), Target(), {}, {0.0f}, "v", {0, 0, 0, 0, CharStateChangeSilent, -1}},
        EffectCase{"Cure",
                   Strategy(MENormalState, 0, MTargetFriend),
                   Target(),
                   {},
                   {},
                   "",
                   {0, 0, 0, 0, CharStateChangeRecover, -1}},
        EffectCase{"BuffAttack",
                   Strategy(MEBuffDamage, 0, MTargetFriend),
                   Target(),
                   {},
                   {},
                   "",
                   {0, 0, 0, 0, CharStateChangeBuffAttack, -1}},
        EffectCase{"BuffMove",
                   Strategy(MEBuffMove, 0, MTargetFriend),
                   Target(),
                   {},
                   {},
                   "",
                   {0, 0, 0, 0, CharStateChangeBuffMove, -1}},
        EffectCase{"BuffAll",
                   Strategy(MEBuffAll, 0, MTargetFriend),
                   Target(),
                   {},
                   {},
                   "",
                   {0, 0, 0, 0, CharStateChangeBuffAll, -1}},
        EffectCase{"LowerMorale",
                   Strategy(MEUnBuffMorale, 0),
                   Target(),
                   {},
                   {0.0f},
                   "v",
                   {0, 0, 0, 0, CharStateChangeUnBuffMorale, -1}},
        EffectCase{"LowerMove",
                   Strategy(MEUnBuffMove, 0),
                   Target(),
                   {},
                   {0.0f},
                   "v",
                   {0, 0, 0, 0, CharStateChangeUnBuffMove, -1}},
        EffectCase{"LowerAll",
                   Strategy(MEUnBuffAll, 0),
                   Target(),
                   {},
                   {0.0f},
                   "v",
                   {0, 0, 0, 0, CharStateChangeUnBuffAll, -1}},
        EffectCase{"ReAction",
                   Strategy(MEReAction, 0, MTargetFriend),
                   Target(),
                   {},
                   {},
                   "",
                   {0, 0, 0, 0, CharStateChangeReAction, -1}},
        EffectCase{
            "DragonDamagesWithoutRoll", Strategy(MEDragon, 100), Target(), {}, {}, "", {-55, 0, 0, 0, kNone, -1}},
        EffectCase{"ZhuqueDamagesWithoutRoll",
                   Strategy(MEZHUQUE, 100, MTargetEnemy, MTFire),
                   Target(),
                   {},
                   {},
                   "",
                   {-55, 0, 0, 0, kNone, -1}},
        EffectCase{"SandstormDamagesAfterItsRoll",
                   Strategy(MESandstorm, 100, MTargetUnknown, MTWind),
                   Target(),
                   {},
                   {0.0f},
                   "v",
                   {-55, 0, 0, 0, kNone, -1}},
        EffectCase{"TigerHealsAndCures",
                   Strategy(METiger, 40, MTargetUnknown),
                   Target(30),
                   {},
                   {},
                   "",
                   {49, 0, 0, 0, CharStateChangeRecover, -1}},
        EffectCase{"WeatherDoesNothingOnAUnit",
                   Strategy(MEWeatherSun, 0, MTargetUnknown),
                   Target(),
                   {},
                   {0.0f},
                   "v",
                   {0, 0, 0, 0, kNone, -1}}),
    [](const testing::TestParamInfo<EffectCase>& info) { return std::string(info.param.name); });

// The Turtle takes a single integer draw and no miss roll. The drawn index selects the state
// directly, and both HP numbers and both MP numbers stay 0.
TEST(StrategyTurtleTest, OneIndexDrawPicksAStateAndNeverHarms) {
  const MagicData turtle = Strategy(METurtle, 100, MTargetUnknown, MTWater);
  // The position in this array is the drawn index, so the order is part of the rule: 0 is chaos, 3
  // is silence, 5 is the lowering of everything. Reordering the states in the rules changes what a
  // given draw does.
  const int states[] = {CharStateChangeChaos,  CharStateChangePoison,  CharStateChangeStop,
                        CharStateChangeSilent, CharStateChangeBuffAll, CharStateChangeUnBuffAll};
  for (int index = 0; index < 6; ++index) {
    // A new script for each index keeps the order string at one letter and makes a leftover draw
    // show up under the index that caused it.
    OrderedRandom random;
    random.script.PushInt(index);
    // A 5 HP target: the poison and stop states must not carry their damage with them.
    const StrategyEffect effect = StrategyEffects::EffectFromUnit(turtle, Caster(), Target(5), kNoRandomMagics, random);
    EXPECT_EQ(SixOf(effect), (Six{0, 0, 0, 0, states[index], -1})) << index;
    EXPECT_EQ(random.order, "i") << index;
    EXPECT_TRUE(random.UsedUp());
  }
}

// Thinking costs the caster twice its power in HP: power 30 costs 60. The caster needs more than
// that, so exactly 60 is refused and gives six neutral numbers instead of a partial effect.
TEST(StrategyThinkingTest, TheCasterWhoPaysMustHaveTheHPNotTheTarget) {
  const MagicData thinking = Strategy(METhinking, 30, MTargetFriend);
  engine::ScriptedRandom random;
  StrategyUnit caster = Caster();
  caster.currentHP = 60;
  // The target's 100 HP would allow it; the caster's 60 do not.
  EXPECT_EQ(SixOf(StrategyEffects::EffectFromUnit(thinking, caster, Target(100), kNoRandomMagics, random)),
            (Six{0, 0, 0, 0, kNone, -1}));
  // One HP more is enough and would leave the caster with 1. The target now has only 10 HP, far
  // below the cost, which shows that its HP plays no part.
  caster.currentHP = 61;
  EXPECT_EQ(SixOf(StrategyEffects::EffectFromUnit(thinking, caster, Target(10, 100, 0), kNoRandomMagics, random)),
            (Six{0, 30, -60, 0, kNone, -1}));
  // Covers both casts: neither the refused nor the paid one rolls, since the strategy is aimed at
  // a friend.
  EXPECT_EQ(random.Draws(), 0);
}

// ---- The random strategy ----

class StrategyRandomDrawTest : public testing::Test {
 protected:
  // The nums 13, 1 and 33 differ from the list positions 2, 0 and 3, so a result that reported the
  // drawn index in place of the strategy's num would be caught.
  StrategyRandomDrawTest() {
    thinking = Strategy(METhinking, 20, MTargetFriend, MTOther, 13);
    fire = Strategy(MEReduceHP, 50, MTargetEnemy, MTFire, 1);
    dragon = Strategy(MEDragon, 60, MTargetEnemy, MTWater, 33);
    // Holds pointers to this fixture's own members, valid as long as the fixture. Slot 1 is null
    // on purpose and stands for a table row that is absent, so the rules must check a slot after
    // drawing it.
    list = {&fire, nullptr, &thinking, &dragon};
  }
  // Appends to the fixture's one script, so in a test that casts twice, draws left over from the
  // first cast would be taken by the second. Caster and target are the same worked pair as in the
  // table above.
  StrategyEffect Cast(std::vector<int> ints, std::vector<float> values, const std::vector<const MagicData*>& from) {
    for (int i : ints) random.script.PushInt(i);
    for (float v : values) random.script.PushValue(v);
    return StrategyEffects::EffectFromUnit(bagua, Caster(), Target(), from, random);
  }

  // Its power of 100 differs from the 20, 50 and 60 of the listed strategies, so the resulting
  // numbers show whose power was used.
  MagicData bagua = Strategy(MEBAGUA, 100, MTargetEnemy, MTOther, 32);
  MagicData thinking, fire, dragon;
  std::vector<const MagicData*> list;
  OrderedRandom random;
};

// Index 2 is Thinking with power 20: 20 MP for the target and 40 HP from the caster. The target
// already has 40 of 40 MP and still gets the 20, so Thinking, unlike the plain MP strategy, does
// not limit its gain to the missing MP.
TEST_F(StrategyRandomDrawTest, ADrawnThinkingUsesItsOwnPowerAndCannotMiss) {
  EXPECT_EQ(SixOf(Cast({2}, {}, list)), (Six{0, 20, -40, 0, kNone, 13}));
  EXPECT_EQ(random.order, "i");
  EXPECT_TRUE(random.UsedUp());
}

// Index 0 is the fire strategy with power 50, so the damage is 27; the random strategy's own power
// of 100 would have given 55. The miss roll has to come second because whether one is due depends
// on what was drawn.
TEST_F(StrategyRandomDrawTest, TheDrawComesBeforeTheDrawnStrategysMissRoll) {
  EXPECT_EQ(SixOf(Cast({0}, {0.0f}, list)), (Six{-27, 0, 0, 0, kNone, 1}));
  EXPECT_EQ(random.order, "iv");
  EXPECT_TRUE(random.UsedUp());
}

// The roll of 1.0 misses, but the num 1 is still reported, so a record can name the strategy that
// was drawn even when it was dodged.
TEST_F(StrategyRandomDrawTest, AMissStillNamesTheDrawnStrategy) {
  EXPECT_EQ(SixOf(Cast({0}, {1.0f}, list)), (Six{0, 0, 0, 0, CharStateChangeMiss, 1}));
  EXPECT_TRUE(random.UsedUp());
}

// Cast directly, a Dragon deals damage, as the table above shows. Drawn at random it has no effect
// on the six numbers beyond its num 33, and like a direct one it takes no roll.
TEST_F(StrategyRandomDrawTest, ADrawnSpecialStrategyDoesNothingAndCannotMiss) {
  EXPECT_EQ(SixOf(Cast({3}, {}, list)), (Six{0, 0, 0, 0, kNone, 33}));
  EXPECT_EQ(random.order, "i");
}

// With nothing drawn, the random strategy is worked as itself: it owes a miss roll because it is
// aimed at an enemy, has no effect of its own, and leaves the drawn num at -1.
TEST_F(StrategyRandomDrawTest, NothingToDrawLeavesTheStrategyItself) {
  // An absent row: the index is drawn all the same, then the random strategy's own roll.
  EXPECT_EQ(SixOf(Cast({1}, {0.0f}, list)), (Six{0, 0, 0, 0, kNone, -1}));
  EXPECT_EQ(random.order, "iv");
  // An empty list draws no index.
  random.order.clear();
  // Here the index draw is skipped altogether, so the order is "v" and not "iv". An absent row and
  // an empty list give the same six numbers but move the random sequence by different amounts.
  EXPECT_EQ(SixOf(Cast({}, {0.0f}, kNoRandomMagics)), (Six{0, 0, 0, 0, kNone, -1}));
  EXPECT_EQ(random.order, "v");
  EXPECT_TRUE(random.UsedUp());
}

// ---- Records of a cast ----

TEST(StrategyFoldTest, TheLargestSingleLossOrGain) {
  // The running value starts at 0 and takes in one target after another. Absorbing 10, 30 and 20
  // goes 0, 10, 30, 30, so the caster gets 30 and not 60. The order of the targets can matter: -5
  // followed by 0 ends at 0, while 0 followed by -5 ends at -5.
  struct Case {
    int running, value, folded;
  };
  // Losses keep the lowest, gains the highest; a gain (or nothing) after a loss replaces it, as
  // when a random strategy draws different effects on different units.
  const Case cases[] = {{0, -5, -5}, {-5, -3, -5}, {-5, -9, -9}, {0, 7, 7},
                        {7, 3, 7},   {0, 0, 0},    {-5, 0, 0},   {-5, 3, 3}};
  for (const Case& c : cases)
    EXPECT_EQ(StrategyEffects::FoldCasterChange(c.running, c.value), c.folded) << c.running << " " << c.value;
}

// The halving is an integer division: 7 becomes 3 and 10 becomes 5. The item's own value is 0 here
// and the cost is still halved, so having the item is what counts, not its number.
TEST(StrategyCostTest, HalfTruncatedWithTheCostItem) {
  StrategyUnit caster = Caster();
  MagicData magic = Strategy(MEReduceHP, 100);
  magic.consume = 7;
  EXPECT_EQ(StrategyEffects::MagicCost(magic, caster), 7);
  caster.items.push_back({EEReduceMPConsume, 0});
  EXPECT_EQ(StrategyEffects::MagicCost(magic, caster), 3);
  magic.consume = 10;
  EXPECT_EQ(StrategyEffects::MagicCost(magic, caster), 5);
}

// Generals of the demo tables with records, so the experience rules have levels and items to read.
class StrategyRecordsTest : public testing::Test {
 protected:
  // The tables have to be loaded before a test calls Party, which dereferences hero 2 straight
  // from the lookup. Resetting first drops whatever an earlier test left in the shared game state.
  void SetUp() override {
    ResetGameForTests();
    DataCache::BuildNextWith(DemoContentText);
    hub().AddBaseDatas();
  }
  // The data cache is shared by the whole process, so without this reset the demo tables would
  // still be loaded in tests that follow.
  void TearDown() override { ResetGameForTests(); }
  static DataCache& hub() { return DataCache::GetInstance(); }

  // Hero 2 leads strategists (class 22) with a fan and cloth.
  StrategyParty Party(int owner, StrategyUnit stats, int level = 20) {
    // Copies the hero out of the tables, so setting level and HP below changes neither the table
    // row nor another party built from the same hero.
    auto info = std::make_shared<InfoComponent>(*hub().HeroWithNum(2));
    // Sets the level on the info record only. The level inside stats is separate and stays as
    // passed, so the experience checks can vary this one while the damage still comes from a level
    // 20 caster.
    info->level = level;
    info->SetCurrentHP(stats.currentHP);
    // The party carries a bare pointer to the info record; this shared pointer is what keeps the
    // record alive until the fixture goes. Without it the pointer would dangle as soon as the
    // function returned.
    records.push_back(info);
    StrategyParty party;
    party.info = info.get();
    party.owner = owner;
    party.stats = stats;
    return party;
  }

  // Owns the info records behind the parties. Test bodies below declare a local of the same name
  // for the result of a cast, which hides this member there, while Party still reaches it.
  std::vector<std::shared_ptr<InfoComponent>> records;
  engine::ScriptedRandom random;
};

// Each target loses at most the HP it has: 10, 30 and 20. The caster's change is folded over the
// targets and not summed, so it is 30, and the cost of 10 MP is charged once for the whole cast.
TEST_F(StrategyRecordsTest, AbsorbingFromThreeTargetsGivesTheLargestSingleAbsorption) {
  MagicData absorb = Strategy(MEAbsorbHP, 100);
  absorb.consume = 10;
  const StrategyParty caster = Party(OwnerPlayer, Caster());
  const std::vector<StrategyParty> targets = {Party(OwnerEnemy, Target(10)), Party(OwnerEnemy, Target(30)),
                                              Party(OwnerEnemy, Target(20))};
  // One miss roll per target, each a sure hit.
  for (int i = 0; i < 3; ++i) random.PushValue(0.0f);
  const StrategyRecords records = StrategyEffects::MagicAttackRecords(absorb, caster, targets, kNoRandomMagics, random);
  // An assertion that ends the test, because the lines below index into the vector and would read
  // past its end if a record were missing.
  ASSERT_EQ(records.targets.size(), 3u);
  EXPECT_EQ(records.targets[0].hpDelta, -10);
  EXPECT_EQ(records.targets[1].hpDelta, -30);
  EXPECT_EQ(records.targets[2].hpDelta, -20);
  EXPECT_EQ(records.caster.hpDelta, 30);
  EXPECT_EQ(records.caster.mpDelta, -10);
  // Compares addresses: the record points at the strategy passed in and holds no copy, so that
  // strategy has to outlive the records.
  EXPECT_EQ(records.caster.magic, &absorb);
  EXPECT_EQ(random.RemainingValues(), 0u);
}

// Each unit alone would charge 2 × 20 = 40 HP. Folding keeps the larger single loss, so two units
// still cost 40 and not 80, while each of them gets its full 20 MP. Nothing is scripted because
// strategies aimed at friends take no roll.
TEST_F(StrategyRecordsTest, ThinkingOnSeveralUnitsCostsTheCasterOnce) {
  MagicData thinking = Strategy(METhinking, 20, MTargetFriend);
  const StrategyParty caster = Party(OwnerPlayer, Caster());
  const std::vector<StrategyParty> targets = {Party(OwnerPlayer, Target(100, 100, 0)),
                                              Party(OwnerPlayer, Target(100, 100, 0))};
  const StrategyRecords records =
      StrategyEffects::MagicAttackRecords(thinking, caster, targets, kNoRandomMagics, random);
  EXPECT_EQ(records.caster.hpDelta, -40);
  EXPECT_EQ(records.targets[0].mpDelta, 20);
  EXPECT_EQ(records.targets[1].mpDelta, 20);
}

// The target has only 12 MP, so 12 is absorbed. The cost of 15 is halved to 7 and the two are
// combined in one number, 12 - 7 = 5. The caster started with full MP, so the record holds the
// plain sum and leaves any limit to whoever applies it.
TEST_F(StrategyRecordsTest, TheCostItemHalvesWhatIsTakenFromTheMPAfterAnAbsorption) {
  MagicData drain = Strategy(MEAbsorbMP, 100);
  drain.consume = 15;
  StrategyUnit stats = Caster();
  stats.items.push_back({EEReduceMPConsume, 0});
  const StrategyParty caster = Party(OwnerPlayer, stats);
  random.PushValue(0.0f);
  const StrategyRecords records = StrategyEffects::MagicAttackRecords(
      drain, caster, {Party(OwnerEnemy, Target(100, 100, 12))}, kNoRandomMagics, random);
  EXPECT_EQ(records.caster.mpDelta, 12 - 7);
}

// Both targets draw the only listed strategy, a poison of power 50 with num 15. The first is hit
// for 27 and poisoned, the second dodges; each record names 15 and not the random strategy's 32.
TEST_F(StrategyRecordsTest, TargetRecordsCarryTheirNumbersAndArmourExperience) {
  MagicData bagua = Strategy(MEBAGUA, 100, MTargetEnemy, MTOther, 32);
  MagicData fire = Strategy(MEStatePoison, 50, MTargetEnemy, MTFire, 15);
  const std::vector<const MagicData*> drawn = {&fire};
  const StrategyParty caster = Party(OwnerPlayer, Caster(), 20);
  std::vector<StrategyParty> targets = {Party(OwnerEnemy, Target(), 10), Party(OwnerEnemy, Target(), 30)};
  Unit* const marker = reinterpret_cast<Unit*>(&targets);  // any address: the rules only copy it
  // Set on the second target only, so the check below also shows that a record carries the unit of
  // its own target.
  targets[1].unit = marker;
  // One index per target, although the list has a single entry and the index can only be 0: the
  // draw is still taken. The two rolls below are used in target order, so the first belongs to the
  // target that is hit.
  random.PushInt(0);
  random.PushInt(0);
  random.PushValue(0.0f);
  random.PushValue(1.0f);  // the second target dodges
  const StrategyRecords records = StrategyEffects::MagicAttackRecords(bagua, caster, targets, drawn, random);
  const UnitAction& hit = records.targets[0];
  EXPECT_EQ(hit.hpDelta, -27);
  // Compares the whole list, so an extra entry, such as the neutral state next to the poison,
  // would fail.
  EXPECT_EQ(hit.stateChange, (std::vector<CharStateChange>{CharStateChangePoison}));
  EXPECT_EQ(hit.subMagicNum, 15);
  EXPECT_EQ(hit.armorExpDelta, 3);  // a strategy from a higher-level caster
  EXPECT_EQ(hit.expDelta, 0);
  EXPECT_EQ(hit.weaponExpDelta, 0);
  const UnitAction& dodged = records.targets[1];
  EXPECT_EQ(dodged.unit, marker);
  EXPECT_EQ(dodged.hpDelta, 0);
  EXPECT_EQ(dodged.stateChange, (std::vector<CharStateChange>{CharStateChangeMiss}));
  EXPECT_EQ(dodged.subMagicNum, 15);
  EXPECT_EQ(dodged.armorExpDelta, 0);  // nothing learnt from a dodged strategy
  EXPECT_EQ(random.RemainingInts() + random.RemainingValues(), 0u);
}

// Experience from the two targets is not added up: a hit is worth 10 and the felling hit 40, and
// the caster gets 40 and not 50. A friend or enemy caster gets 0 here, but the weapon experience
// of 2 is the same for all three sides.
TEST_F(StrategyRecordsTest, OnlyAPlayerCasterEarnsGeneralExperienceWeaponExperienceForAll) {
  MagicData blast = Strategy(MEReduceHP, 100);
  for (int owner : {OwnerPlayer, OwnerFriend, OwnerEnemy}) {
    SCOPED_TRACE(owner);
    const StrategyParty caster = Party(owner, Caster(), 20);
    // Keeps the targets on the opposing side: players for an enemy caster, enemies for the other
    // two.
    const int foe = owner == OwnerEnemy ? OwnerPlayer : OwnerEnemy;
    // Same levels: 10 for a hit, four times that for the 30 HP target the hit fells.
    const std::vector<StrategyParty> targets = {Party(foe, Target(100), 20), Party(foe, Target(30), 20)};
    // The fixture's script lives through all three turns of the loop, so each turn has to queue
    // exactly the two rolls it uses, or a leftover would pass to the next owner.
    random.PushValue(0.0f);
    random.PushValue(0.0f);
    const StrategyRecords records =
        StrategyEffects::MagicAttackRecords(blast, caster, targets, kNoRandomMagics, random);
    EXPECT_EQ(records.caster.expDelta, owner == OwnerPlayer ? 40 : 0);
    EXPECT_EQ(records.caster.weaponExpDelta, 2);
    EXPECT_EQ(records.caster.armorExpDelta, 0);
  }
}

// With 5 HP left, any damage carried along by poison or stop would fell the target. Only the state
// is recorded, so the caster's experience stays at that of a plain hit.
TEST_F(StrategyRecordsTest, TurtleTargetsGetOnlyTheirStateSoNoKillIsCounted) {
  MagicData turtle = Strategy(METurtle, 100, MTargetUnknown, MTWater);
  const StrategyParty caster = Party(OwnerPlayer, Caster(), 20);
  random.PushInt(1);  // poison
  random.PushInt(2);  // stop
  const StrategyRecords records = StrategyEffects::MagicAttackRecords(
      turtle, caster, {Party(OwnerEnemy, Target(5), 20), Party(OwnerEnemy, Target(5), 20)}, kNoRandomMagics, random);
  EXPECT_EQ(records.targets[0].hpDelta, 0);
  EXPECT_EQ(records.targets[0].stateChange, (std::vector<CharStateChange>{CharStateChangePoison}));
  EXPECT_EQ(records.targets[1].hpDelta, 0);
  EXPECT_EQ(records.targets[1].stateChange, (std::vector<CharStateChange>{CharStateChangeStop}));
  EXPECT_EQ(records.caster.expDelta, 10);  // a kill would count 40
  EXPECT_EQ(random.RemainingInts(), 0u);
}

// ---- The Dragon's extra hits ----

TEST_F(StrategyRecordsTest, FiveDrawsIntoTheMarkedUnitsEachHitWorkedFromTheValuesAtBuildTime) {
  // The hits draw from the marked list with repetition, so one unit can be struck several times
  // and another not at all.
  MagicData dragon = Strategy(MEDragon, 100, MTargetEnemy, MTWater, 33);
  const StrategyParty caster = Party(OwnerPlayer, Caster(), 20);
  // Three different outcomes for the same power: 55 on the plain unit, 30 on the one whose HP caps
  // it, 71 on class 23. A hit worked against the wrong unit therefore shows up in its number.
  std::vector<StrategyParty> marked = {Party(OwnerEnemy, Target(100)), Party(OwnerEnemy, Target(30)),
                                       Party(OwnerEnemy, Target(100, 100, 40, 23))};
  for (int index : {1, 1, 0, 2, 1}) random.PushInt(index);
  const std::vector<DragonHit> hits = StrategyEffects::DragonExtraHits(dragon, caster, marked, kNoRandomMagics, random);
  ASSERT_EQ(hits.size(), 5u);
  const int expectedIndex[] = {1, 1, 0, 2, 1};
  // The unit with 30 HP is drawn three times and each record says -30, together more than it has.
  // The hits are built without applying the earlier ones, so whoever plays them back must expect a
  // unit to be down already.
  const int expectedHP[] = {-30, -30, -55, -71, -30};
  for (int hit = 0; hit < 5; ++hit) {
    EXPECT_EQ(hits[hit].markedIndex, expectedIndex[hit]) << hit;
    EXPECT_EQ(hits[hit].record.hpDelta, expectedHP[hit]) << hit;
    // An extra hit brings its unit no experience, even where it takes all the HP.
    EXPECT_EQ(hits[hit].record.expDelta, 0) << hit;
  }
  // Five draws for five hits: the Dragon rolls for no miss, so each hit costs just its index.
  EXPECT_EQ(random.Draws(), 5);
  EXPECT_EQ(random.RemainingInts(), 0u);
}

// Drawing all five indices first and rolling afterwards would give "iiiiivvvvv". The resulting
// hits could be the same, yet a live random source would then produce a different battle.
TEST_F(StrategyRecordsTest, EachDragonIndexDrawIsFollowedByItsHitsOwnDraws) {
  // A strategy that can miss on the marked list shows the interleaving: index, roll, index, roll.
  MagicData blast = Strategy(MEReduceHP, 100);
  OrderedRandom ordered;
  for (int index : {0, 1, 0, 1, 0}) ordered.script.PushInt(index);
  for (int i = 0; i < 5; ++i) ordered.script.PushValue(0.0f);
  const std::vector<StrategyParty> marked = {Party(OwnerEnemy, Target()), Party(OwnerEnemy, Target())};
  StrategyEffects::DragonExtraHits(blast, Party(OwnerPlayer, Caster()), marked, kNoRandomMagics, ordered);
  EXPECT_EQ(ordered.order, "iviviviviv");
  EXPECT_TRUE(ordered.UsedUp());
}

// With an empty list there is no valid index, so the function returns no hits before asking for
// one. The random sequence stays where it was.
TEST_F(StrategyRecordsTest, NoMarkedUnitsNoHitsNoDraws) {
  MagicData dragon = Strategy(MEDragon, 100, MTargetEnemy, MTWater, 33);
  EXPECT_TRUE(
      StrategyEffects::DragonExtraHits(dragon, Party(OwnerPlayer, Caster()), {}, kNoRandomMagics, random).empty());
  EXPECT_EQ(random.Draws(), 0);
}

// ---- Casting without a target ----

struct UntargetedCase {
  const char* name;
  int effect;
  int casterOwner;
  // Compared as a sequence, so the order of the sides and of the units inside a side counts, not
  // just who is reached.
  std::vector<int> ids;
  int weather;
};

class StrategyUntargetedTest : public testing::TestWithParam<UntargetedCase> {};

// Works out who is reached, or which weather is set, when a strategy is cast with no unit picked.
// Every case uses the same map and units; only effect and caster's side vary.
TEST_P(StrategyUntargetedTest, UnitsAndWeather) {
  const UntargetedCase& c = GetParam();
  // Row 0: plain, plain, water ('#' type 3), plain. Players 1, 2; friends 3; enemies 4, 5, 6.
  const BattleGrid grid = GridFromRows({"..#.", "...."});
  BattleUnits units;
  // The arguments after the id are column and row. Player 2 and enemy 4 are both put on the water
  // tile at column 2, row 0, so each side has a unit that the terrain can rule out.
  units.playerUnits = {UnitAt(1, 0, 1, OwnerPlayer), UnitAt(2, 2, 0, OwnerPlayer)};
  units.friendUnits = {UnitAt(3, 1, 1, OwnerFriend)};
  units.enemyUnits = {UnitAt(4, 2, 0, OwnerEnemy), UnitAt(5, 3, 1, OwnerEnemy), UnitAt(6, 9, 9, OwnerEnemy)};
  // Indexed by tile type: types 0 to 2 accept the element, type 3, the water tile, refuses it.
  const MagicTerrain windOnLandOnly{{true, true, true, false}};
  const UntargetedCast cast = StrategyEffects::CastWithoutTarget(Strategy(c.effect, 0, MTargetUnknown, MTWind),
                                                                 c.casterOwner, units, grid, windOnLandOnly);
  EXPECT_EQ(cast.unitIds, c.ids);
  EXPECT_EQ(cast.weather, c.weather);
}

// The Turtle reaches everybody and the Tiger the caster's own side, with players and friends
// counted as one side; neither looks at terrain, so enemy 6, off the map, is included. The
// Sandstorm takes the opposite side and does check: of enemies 4, 5 and 6 only 5 is left for a
// friend's cast. Weather effects set a weather and reach no unit.
INSTANTIATE_TEST_SUITE_P(
    Strategy, StrategyUntargetedTest,
    testing::Values(
        UntargetedCase{
            "TurtleEnemiesThenPlayersThenFriends", METurtle, OwnerPlayer, {4, 5, 6, 1, 2, 3}, WeatherTypeNone},
        UntargetedCase{"TigerOfThePlayer", METiger, OwnerPlayer, {1, 2, 3}, WeatherTypeNone},
        UntargetedCase{"TigerOfAFriend", METiger, OwnerFriend, {1, 2, 3}, WeatherTypeNone},
        UntargetedCase{"TigerOfTheEnemy", METiger, OwnerEnemy, {4, 5, 6}, WeatherTypeNone},
        // The water tile and a unit off the map are spared.
        UntargetedCase{"SandstormOfTheEnemy", MESandstorm, OwnerEnemy, {1, 3}, WeatherTypeNone},
        UntargetedCase{"SandstormOfTheFriend", MESandstorm, OwnerFriend, {5}, WeatherTypeNone},
        UntargetedCase{"Rainstorm", MEWeatherRainstorm, OwnerPlayer, {}, WeatherTypeRainstorm},
        UntargetedCase{"Sun", MEWeatherSun, OwnerEnemy, {}, WeatherTypeSun},
        UntargetedCase{"Cloud", MEWeatherCloud, OwnerPlayer, {}, WeatherTypeCloud},
        UntargetedCase{"ThinkingReachesNobody", METhinking, OwnerPlayer, {}, WeatherTypeNone},
        UntargetedCase{"ZhuqueReachesNobody", MEZHUQUE, OwnerPlayer, {}, WeatherTypeNone}),
    [](const testing::TestParamInfo<UntargetedCase>& info) { return std::string(info.param.name); });

// ---- Refusals ----

struct RefusalCase {
  const char* name;
  int effect;
  int type;
  int valueC;
  int consume;
  int hp;
  int mp;
  // One item code opens all four special strategies, Dragon, Turtle, Tiger and Zhuque.
  bool keyItem;
  bool costItem;
  int weather;
  // The number of a text plus an optional argument for it. An empty optional means that the
  // command is allowed.
  std::optional<MagicRefusal> refusal;
};

class StrategyRefusalTest : public testing::TestWithParam<RefusalCase> {};

// Every row is built as aimed at an enemy, even Thinking and the Tiger, so what separates the rows
// is effect, element, weather and the state of the caster.
TEST_P(StrategyRefusalTest, TextAndArgument) {
  const RefusalCase& c = GetParam();
  MagicData magic = Strategy(c.effect, c.valueC, MTargetEnemy, c.type);
  magic.consume = c.consume;
  StrategyUnit caster = General(90, c.hp, 100, c.mp, 100);
  // The item's value is 0, so carrying it is enough.
  if (c.keyItem) caster.items.push_back({EEMysticalMagicEnable, 0});
  if (c.costItem) caster.items.push_back({EEReduceMPConsume, 0});
  EXPECT_EQ(StrategyEffects::MagicCommandRefusal(magic, caster, c.weather), c.refusal);
}

// For refusals whose text takes no argument. Texts 180 and 181 do take one, the MP or HP in
// question, and are written out in full in the table.
MagicRefusal Text(int id) { return {id, std::nullopt}; }

constexpr int kSun = WeatherTypeSun, kCloud = WeatherTypeCloud, kRain = WeatherTypeRain;
constexpr int kRainstorm = WeatherTypeRainstorm, kSnow = WeatherTypeSnow;

// The first check that fails decides the text. Thinking's HP comes before MP, and MP before the
// key item: a Dragon with 39 of 40 MP and no item gives 180, not 187. The MP check uses the full
// cost, so 6 MP is refused for a cost of 10 even with the item that would halve it to 5. Fire is
// refused with 189 in rain, rainstorm and snow whatever the effect, so a fire Dragon in snow gets
// 189 although the Dragon's own rule only turns away sun and cloud.
INSTANTIATE_TEST_SUITE_P(
    Strategy, StrategyRefusalTest,
    testing::Values(
        RefusalCase{"ThinkingAt60HP", METhinking, MTOther, 30, 0, 60, 50, false, false, kSun, MagicRefusal{181, 60}},
        RefusalCase{"ThinkingAt61HP", METhinking, MTOther, 30, 0, 61, 50, false, false, kSun, std::nullopt},
        RefusalCase{"ThinkingBeforeMP", METhinking, MTOther, 30, 10, 60, 0, false, false, kSun, MagicRefusal{181, 60}},
        RefusalCase{"TooLittleMP", MEReduceHP, MTLand, 20, 10, 100, 9, false, false, kSun, MagicRefusal{180, 10}},
        RefusalCase{"HalfCostStillNeedsTheFullMP", MEReduceHP, MTLand, 20, 10, 100, 6, false, true, kSun,
                    MagicRefusal{180, 10}},
        RefusalCase{"MPBeforeTheKeyItem", MEDragon, MTWater, 60, 40, 100, 39, false, false, kRain,
                    MagicRefusal{180, 40}},
        RefusalCase{"DragonWithoutItem", MEDragon, MTWater, 60, 40, 100, 50, false, false, kRain, Text(187)},
        RefusalCase{"DragonInSun", MEDragon, MTWater, 60, 40, 100, 50, true, false, kSun, Text(186)},
        RefusalCase{"DragonInCloud", MEDragon, MTWater, 60, 40, 100, 50, true, false, kCloud, Text(186)},
        RefusalCase{"DragonInRainWithItem", MEDragon, MTWater, 60, 40, 100, 50, true, false, kRain, std::nullopt},
        RefusalCase{"FireDragonNeverCasts", MEDragon, MTFire, 60, 40, 100, 50, true, false, kSnow, Text(189)},
        RefusalCase{"TurtleWithoutItem", METurtle, MTWater, 0, 40, 100, 50, false, false, kCloud, Text(185)},
        RefusalCase{"TurtleInSun", METurtle, MTWater, 0, 40, 100, 50, true, false, kSun, Text(184)},
        RefusalCase{"TurtleInCloud", METurtle, MTWater, 0, 40, 100, 50, true, false, kCloud, std::nullopt},
        RefusalCase{"TigerWithoutItem", METiger, MTOther, 40, 40, 100, 50, false, false, kSun, Text(188)},
        RefusalCase{"TigerWithItem", METiger, MTOther, 40, 40, 100, 50, true, false, kRain, std::nullopt},
        RefusalCase{"FireTigerInRain", METiger, MTFire, 40, 40, 100, 50, true, false, kRain, Text(189)},
        RefusalCase{"ZhuqueWithoutItem", MEZHUQUE, MTFire, 50, 40, 100, 50, false, false, kSun, Text(183)},
        RefusalCase{"ZhuqueInCloud", MEZHUQUE, MTFire, 50, 40, 100, 50, true, false, kCloud, Text(182)},
        RefusalCase{"ZhuqueInSun", MEZHUQUE, MTFire, 50, 40, 100, 50, true, false, kSun, std::nullopt},
        RefusalCase{"FireInRain", MEReduceHP, MTFire, 20, 6, 100, 50, false, false, kRain, Text(189)},
        RefusalCase{"FireInRainstorm", MEReduceHP, MTFire, 20, 6, 100, 50, false, false, kRainstorm, Text(189)},
        RefusalCase{"FireInSnow", MEReduceHP, MTFire, 20, 6, 100, 50, false, false, kSnow, Text(189)},
        RefusalCase{"FireInCloud", MEReduceHP, MTFire, 20, 6, 100, 50, false, false, kCloud, std::nullopt},
        RefusalCase{"WaterInRain", MEReduceHP, MTWater, 20, 6, 100, 50, false, false, kRain, std::nullopt}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// The second argument is the tile type, used as a position in the table. Type 7 lies past its two
// entries and counts as refused, so the lookup must check the size before reading.
TEST(StrategyTargetTerrainTest, ATileThatRefusesTheElementGives194) {
  const MagicTerrain terrain{{true, false}};
  EXPECT_EQ(StrategyEffects::MagicTargetTerrainRefusal(terrain, 0), std::nullopt);
  EXPECT_EQ(StrategyEffects::MagicTargetTerrainRefusal(terrain, 1), Text(194));
  EXPECT_EQ(StrategyEffects::MagicTargetTerrainRefusal(terrain, 7), Text(194));  // a type the table lacks
}

}  // namespace
