// The common attack's chain worked by hand: the units an attack, a strategy and an item reach, the
// records of one attack with their draws in order, the second strike, the follow-up decisions and
// an item's record. Scripted draws are checked to be used up exactly.
#include "battle/rules/AttackChain.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "foundation/data/CodeTables.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/GameReset.h"
#include "foundation/data/InfoComponent.h"
#include "tests/battle/BattleRulesFixture.h"
#include "tests/fixtures/DemoContent.h"

namespace {

using namespace AttackChain;

// Queues the values in the order the rules will ask for them. For one strike that is the critical
// draw, the second strike draw, then for each target in turn a block draw and, unless it blocks, a
// spread. The values carry no labels, so a changed draw order shows up as wrong deltas or as
// values left over.
engine::ScriptedRandom Draws(const std::vector<int>& values) {
  engine::ScriptedRandom random;
  for (int value : values) random.PushInt(value);
  return random;
}

// ---- The line beyond a tile ----

struct LineCase {
  const char* name;
  engine::Vec2 origin;
  engine::Vec2 dest;
  // How many tiles to list beyond dest; 0 gives an empty list.
  int sum;
  std::vector<engine::Vec2> expected;
};

class LineTest : public testing::TestWithParam<LineCase> {};

// The step is the sign of the difference on each axis, and the list starts one step past dest,
// which is itself left out. From (0, 0) to (1, 2) the step is (1, 1), so the first tile is (2, 3).
// Nothing is clipped to a map: FarLeft expects (-1, 1) as its third tile, so callers have to cope
// with coordinates outside the grid.
TEST_P(LineTest, TilesBeyondInOrder) {
  const LineCase& c = GetParam();
  const std::vector<engine::Vec2> tiles = TileCoordsInLineFrom(c.origin, c.dest, c.sum);
  // Fatal on purpose: the loop below indexes expected by the number of returned tiles and would
  // run past its end if the list came back longer.
  ASSERT_EQ(tiles.size(), c.expected.size());
  for (size_t i = 0; i < tiles.size(); ++i) EXPECT_TRUE(IsSameCoord(tiles[i], c.expected[i])) << i;
}

INSTANTIATE_TEST_SUITE_P(Lines, LineTest,
                         testing::Values(LineCase{"Up", {2, 2}, {2, 3}, 2, {{2, 4}, {2, 5}}},
                                         // The step is one tile whatever the distance.
                                         LineCase{"FarLeft", {5, 1}, {2, 1}, 3, {{1, 1}, {0, 1}, {-1, 1}}},
                                         LineCase{"Diagonal", {1, 1}, {2, 0}, 2, {{3, -1}, {4, -2}}},
                                         LineCase{"Knight", {0, 0}, {1, 2}, 1, {{2, 3}}},
                                         LineCase{"None", {0, 0}, {0, 1}, 0, {}}),
                         [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// ---- Units a common attack reaches ----

// A 7 × 7 open map: the player attacker at (3, 1) below the enemy target at (3, 2), enemies on the
// target's other three sides and beyond, and a player unit beside the target that is never struck.
struct AttackField {
  BattleGrid grid = OpenGrid(7, 7);
  BattleUnits units;
  MoveScratch scratch;

  // The first player unit and the first enemy unit are the attacker and the target in Reached, so
  // tests move those two by index. The ids are what the expected lists name: 1 is the target, 2
  // stands straight behind it, 3 to its right, and 4 two tiles behind it.
  AttackField() {
    units.playerUnits = {UnitAt(0, 3, 1, OwnerPlayer), UnitAt(9, 2, 2, OwnerPlayer)};
    units.enemyUnits = {UnitAt(1, 3, 2, OwnerEnemy), UnitAt(2, 3, 3, OwnerEnemy), UnitAt(3, 4, 2, OwnerEnemy),
                        UnitAt(4, 3, 4, OwnerEnemy)};
  }

  // The unit on the field supplies the tile and the owner, while the separate combatant supplies
  // class, level and items. A test can therefore change the attacker's class without rebuilding
  // the field, but must move the unit to change the distance.
  std::vector<int> Reached(const Combatant& attacker, int markType = MarkTypeCommon1) {
    return UnitsAffectedByAttack(grid, units, units.playerUnits[0], markType, attacker, units.enemyUnits[0], scratch);
  }
};

// The level matters to the siege cases, where level 1 strikes the target alone and level 2
// spreads. The default of 1 thus keeps a siege attacker from spreading unless a test asks for it.
Combatant OfClass(int classType, int classLevel = 1, std::vector<ItemEffect> items = {}) {
  Combatant unit;
  unit.classType = classType;
  unit.classLevel = classLevel;
  unit.items = std::move(items);
  return unit;
}

struct ReachCase {
  const char* name;
  Combatant attacker;
  std::vector<int> expected;
};

class AttackReachTest : public testing::TestWithParam<ReachCase> {};

// The comparison is on the ordered list, with the target first and the further units in the order
// their tiles are visited. For the Tiger the step from (3, 1) to (3, 2) leads on to (3, 3), which
// adds unit 2; unit 4 at (3, 4) stays out because the pierce goes one tile deep.
TEST_P(AttackReachTest, UnitsInOrder) {
  AttackField field;
  EXPECT_EQ(field.Reached(GetParam().attacker), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Classes, AttackReachTest,
    testing::Values(ReachCase{"Warrior", OfClass(TCWarrior), {1}}, ReachCase{"Tiger", OfClass(TCTiger), {1, 2}},
                    ReachCase{"PierceItem", OfClass(TCWarrior, 1, {{EEAttackPierce, 0}}), {1, 2}},
                    // Up, right, down (the attacker's own side), left (a player unit): the enemies only.
                    ReachCase{"SiegeLevel2", OfClass(TCSiegeWorks, 2), {1, 2, 3}},
                    ReachCase{"SiegeLevel1", OfClass(TCSiegeWorks, 1), {1}},
                    // The piercing item wins over the siege spread: the tile beyond, not the four around.
                    ReachCase{"SiegeWithPierceItem", OfClass(TCSiegeWorks, 3, {{EEAttackPierce, 0}}), {1, 2}}),
    [](const testing::TestParamInfo<ReachCase>& info) { return std::string(info.param.name); });

// From (3, 0) the target at (3, 2) is outside the MarkTypeCommon1 shape, and then even the pierced
// unit is dropped: the whole list is empty, not just short of its target. MarkTypeCommon2 covers
// that distance, and the pierce again takes the one tile behind the target, (3, 3).
TEST(AttackReach, TargetOutsideTheShapeAroundTheAttackersTileReachesNoUnit) {
  AttackField field;
  field.units.playerUnits[0].coord = {3, 0};  // two tiles below the target
  EXPECT_TRUE(field.Reached(OfClass(TCTiger)).empty());
  EXPECT_EQ(field.Reached(OfClass(TCTiger), MarkTypeCommon2), (std::vector<int>{1, 2}));
}

TEST(AttackReach, PierceBeyondAnEmptyOrOffMapTileAddsNothing) {
  AttackField field;
  // Unit 2 leaves (3, 3) empty while unit 4 still stands at (3, 4), so the result also proves that
  // a pierce does not look past a gap for the next unit.
  field.units.enemyUnits[1].coord = {6, 6};
  EXPECT_EQ(field.Reached(OfClass(TCTiger)), (std::vector<int>{1}));
  // Attacker left of a target on the map's edge: the tile beyond is off the map.
  field.units.playerUnits[0].coord = {5, 2};
  // The step from (5, 2) to (6, 2) leads to (7, 2), one column past the last of a map 7 wide. The
  // lookup there must yield no unit.
  field.units.enemyUnits[0].coord = {6, 2};
  EXPECT_EQ(field.Reached(OfClass(TCTiger)), (std::vector<int>{1}));
}

// The roles are swapped here: an enemy siege unit strikes a player unit, so the camp being
// collected is player and friend together. Around the target at (2, 1) the order is up (2, 2),
// right (3, 1), down, left. That gives 7 and then 6, while the enemies at (2, 0) and (1, 1) are
// skipped. Friend 5 shares its tile with 7 and is never listed, so a tile yields at most one unit.
TEST(AttackReach, APlayerTargetsCampTakesThePlayerUnitBeforeAFriendOnTheSameTile) {
  BattleGrid grid = OpenGrid(5, 5);
  BattleUnits units;
  units.enemyUnits = {UnitAt(0, 2, 0, OwnerEnemy)};
  units.friendUnits = {UnitAt(5, 2, 2, OwnerFriend), UnitAt(6, 3, 1, OwnerFriend)};
  // Appended after the attacker, which has to stay at index 0 because the call below passes
  // enemyUnits[0] as the striking unit.
  units.enemyUnits.push_back(UnitAt(8, 1, 1, OwnerEnemy));
  units.playerUnits = {UnitAt(1, 2, 1, OwnerPlayer), UnitAt(7, 2, 2, OwnerPlayer)};
  MoveScratch scratch;
  // The friend at (3, 1) counts as the target's camp; at (2, 2) the player unit stands first.
  EXPECT_EQ(UnitsAffectedByAttack(grid, units, units.enemyUnits[0], MarkTypeCommon1, OfClass(TCSiegeWorks, 2),
                                  units.playerUnits[0], scratch),
            (std::vector<int>{1, 7, 6}));
  // Asking for the friend camp returns the player unit, since the two owners count as one camp and
  // player units are looked up first. Asking for the enemy camp on the same tile gives null.
  EXPECT_EQ(CampUnitInTile(units, {2, 2}, OwnerFriend)->id, 7);
  EXPECT_EQ(CampUnitInTile(units, {2, 2}, OwnerEnemy), nullptr);
}

// ---- Units a strategy and an item reach ----

// 'f' tiles forbid the strategy's type. The caster at (1, 3), the target enemy at (3, 3).
struct MagicField {
  // The first string is the row y = 0 and the column is x, so the two 'f' tiles are (3, 1) and (2,
  // 4).
  BattleGrid grid = GridFromRows({"........", "...f....", "........", "........", "..f.....", "........"});
  BattleUnits units;
  MagicTerrain terrain{{true, false}};

  MagicField() {
    units.playerUnits = {UnitAt(0, 1, 3, OwnerPlayer), UnitAt(20, 3, 2, OwnerPlayer)};
    units.enemyUnits = {UnitAt(1, 3, 3, OwnerEnemy), UnitAt(2, 3, 4, OwnerEnemy), UnitAt(3, 4, 3, OwnerEnemy),
                        UnitAt(4, 2, 3, OwnerEnemy), UnitAt(5, 4, 4, OwnerEnemy), UnitAt(6, 2, 4, OwnerEnemy),
                        UnitAt(7, 4, 2, OwnerEnemy), UnitAt(8, 5, 3, OwnerEnemy), UnitAt(9, 7, 3, OwnerEnemy),
                        UnitAt(10, 3, 1, OwnerEnemy)};
  }

  // Sets nothing but the range effect, so the shape is the one thing that differs between calls.
  // The caster's tile counts as well: together with the target's it gives the direction of the
  // line shape.
  std::vector<int> Reached(int rangeEffect) const {
    MagicData magic;
    magic.numRangeEffect = rangeEffect;
    return UnitsAffectedByMagic(grid, units, units.playerUnits[0].coord, &units.enemyUnits[0], magic, terrain);
  }
};

// Each list holds the target first, then the tiles in shape order. The line runs from the caster
// at (1, 3) through the target, so it takes 3, 8 and 9 on the far side and leaves out unit 4 at
// (2, 3), which stands between them. The empty tile (6, 3) does not stop it before unit 9 at (7,
// 3).
TEST(MagicReach, AreaUnitsOfTheTargetsCampInNeighbourOrderOnAllowedTerrain) {
  const MagicField field;
  // Five: up (3, 4), right (4, 3), down (3, 2) a player unit, left (2, 3).
  EXPECT_EQ(field.Reached(MarkEffectTypeFive), (std::vector<int>{1, 2, 3, 4}));
  // Around adds (4, 4), (4, 2); (2, 4) stands on forbidden terrain.
  EXPECT_EQ(field.Reached(MarkEffectTypeAround), (std::vector<int>{1, 2, 3, 4, 5, 7}));
  // Line: the five tiles beyond the target, (4, 3) .. (8, 3), off the map included.
  EXPECT_EQ(field.Reached(MarkEffectTypeLine), (std::vector<int>{1, 3, 8, 9}));
  EXPECT_EQ(field.Reached(MarkEffectTypeOne), (std::vector<int>{1}));
  // Here MarkEffectTypeAll gives just the target, the same as MarkEffectTypeOne. This function
  // does not widen it to the whole camp.
  EXPECT_EQ(field.Reached(MarkEffectTypeAll), (std::vector<int>{1}));
}

TEST(MagicReach, ForbiddenTerrainUnderAnAreaUnitLeavesItOut) {
  MagicField field;
  // (3, 4) above the target is now forbidden: the unit standing there is left out, the others stay.
  field.grid = GridFromRows({"........", "........", "........", "........", "...f....", "........"});
  EXPECT_EQ(field.Reached(MarkEffectTypeFive), (std::vector<int>{1, 3, 4}));
}

TEST(MagicReach, NoTargetReachesNobodyAndAnItemItsReceiverAlone) {
  const MagicField field;
  MagicData magic;
  magic.numRangeEffect = MarkEffectTypeAround;
  // The caster's tile is valid and enemies stand near it, yet a null target gives an empty list:
  // the shape is laid around the target and not around the caster.
  EXPECT_TRUE(UnitsAffectedByMagic(field.grid, field.units, {1, 3}, nullptr, magic, field.terrain).empty());
  // The receiver at (4, 3) has units of its own camp on neighbouring tiles, and none of them is
  // added.
  EXPECT_EQ(UnitsAffectedByItem(field.units.enemyUnits[2]), (std::vector<int>{3}));
}

// ---- The records of one common attack ----

// Generals from the demo hero table on even levels, so experience is 8 a blow and 32 a kill;
// their stats in force are set by hand for the damage.
class AttackRecordsTest : public testing::Test {
 protected:
  // The cache has to be filled before the first Fighter call, which copies hero 3 out of it
  // without a null check. A failed ASSERT in SetUp keeps the test body from running, so a missing
  // hero ends here and not in a null dereference.
  void SetUp() override {
    ResetGameForTests();
    DataCache::BuildNextWith(DemoContentText);
    DataCache::GetInstance().AddBaseDatas();
    ASSERT_NE(DataCache::GetInstance().HeroWithNum(3), nullptr);
  }
  // The components built from the cache's hero data are destroyed first, and the game state is
  // reset after them.
  void TearDown() override {
    infos_.clear();
    ResetGameForTests();
  }

  // A general with erupt 100 and the given HP, level 10, whose weapon and armour still earn.
  AttackFighter Fighter(int attack, int defence, int hp, int mp = 0, int x = 0, int y = 0) {
    // HP, MP and level are written twice, to the component and to the combatant, and have to
    // agree. A test that later changes a value held in both must change both. The maximum HP is
    // set before the current HP and is at least 1, even for a fighter made with 0 HP.
    auto info = std::make_unique<InfoComponent>(*DataCache::GetInstance().HeroWithNum(3));
    info->level = 10;
    info->maxHP = std::max(hp, 1);
    info->SetCurrentHP(hp);
    info->currentMP = mp;
    AttackFighter fighter;
    fighter.info = info.get();
    fighter.combatant.attack = attack;
    fighter.combatant.defence = defence;
    fighter.combatant.erupt = 100;
    fighter.combatant.level = 10;
    fighter.combatant.classType = TCWarrior;
    fighter.combatant.currentHP = hp;
    fighter.combatant.currentMP = mp;
    fighter.combatant.x = x;
    fighter.combatant.y = y;
    // The fighter keeps a raw pointer to the component. Moving the unique_ptr into the vector, or
    // growing the vector later, does not move the component itself, so the pointer stays valid
    // until TearDown.
    infos_.push_back(std::move(info));
    return fighter;
  }

  // Owns the components behind every AttackFighter of a test; the fighters themselves own nothing
  // of it.
  std::vector<std::unique_ptr<InfoComponent>> infos_;
};

// Attack 80 against defence 50 at level 10: raw damage 50.
TEST_F(AttackRecordsTest, DrawsCritThenBlockAndSpreadPerTargetAndKeepsTheLargestExperience) {
  const AttackFighter attacker = Fighter(80, 0, 100);
  AttackFighter blocker = Fighter(0, 50, 100, 0, 1, 0);
  blocker.combatant.erupt = 200;  // ratio 0.5: hit chance 60
  const std::vector<AttackFighter> targets{Fighter(0, 50, 100, 0, 1, 0), blocker, Fighter(0, 50, 40, 0, 1, 1)};
  // R1 crit? no (chance 2), R2 no; first: hit, spread 4; second: blocked at 61, no spread; third:
  // hit, spread -2, felled.
  engine::ScriptedRandom random = Draws({3, 3, 0, 4, 61, 0, -2});
  const auto records = CommonAttackRecords(attacker, targets, false, random);
  ASSERT_TRUE(records);
  EXPECT_EQ(random.RemainingInts(), 0u);
  // Two draws for the attack as a whole, two for each target hit and one for the blocked target: 2
  // + 2 + 1 + 2 = 7.
  EXPECT_EQ(random.Draws(), 7);
  ASSERT_EQ(records->targets.size(), 3u);
  const UnitAction& hit = records->targets[0];
  EXPECT_EQ(hit.hpDelta, -54);
  EXPECT_EQ(hit.damage, 50);
  EXPECT_FALSE(hit.isBlock);
  const UnitAction& blocked = records->targets[1];
  EXPECT_TRUE(blocked.isBlock);
  EXPECT_EQ(blocked.hpDelta, 0);
  EXPECT_EQ(blocked.damage, 50);
  EXPECT_EQ(records->targets[2].hpDelta, -40);
  // Armour experience by each target's record: 3 when struck, 1 when blocked.
  EXPECT_EQ(hit.armorExpDelta, 3);
  EXPECT_EQ(blocked.armorExpDelta, 1);
  for (const UnitAction& record : records->targets) {
    EXPECT_EQ(record.expDelta, 0);
    EXPECT_EQ(record.weaponExpDelta, 0);
  }
  // The kill of the third target gives the most.
  EXPECT_EQ(records->attacker.expDelta, 32);
  // Weapon experience: 2 a blow that lands, 1 a blocked one.
  EXPECT_EQ(records->attacker.weaponExpDelta, 2);
  EXPECT_EQ(records->attacker.hpDelta, 0);
  EXPECT_EQ(records->attacker.armorExpDelta, 0);
  EXPECT_FALSE(records->attacker.isCrit);
  EXPECT_FALSE(records->attacker.isParry);
}

// With a block draw the 4 would be used up as that draw, and the spread would no longer be the
// scripted one. The loss of 54 = 50 + 4 shows that the third value reached the spread.
TEST_F(AttackRecordsTest, TargetInChaosTakesNoBlockDraw) {
  AttackFighter target = Fighter(0, 50, 100, 0, 1, 0);
  target.combatant.inChaos = true;
  engine::ScriptedRandom random = Draws({50, 50, 4});
  const auto records = CommonAttackRecords(Fighter(80, 0, 100), {target}, false, random);
  ASSERT_TRUE(records);
  EXPECT_EQ(records->targets[0].hpDelta, -54);
  EXPECT_EQ(random.RemainingInts(), 0u);
}

struct SecondFlagCase {
  const char* name;
  // True when the blow is itself a counter, which never earns a second strike.
  bool isRetort;
  bool doubleAttackItem;
  int r2;
  bool expectedParry;
};

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class SecondStrikeFlagTest : public AttackRecordsTest, public testing::WithParamInterface<SecondFlagCase> {};

TEST_P(SecondStrikeFlagTest, FromR2TheItemAndTheCounter) {
  const SecondFlagCase& c = GetParam();
  AttackFighter attacker = Fighter(80, 0, 100);
  if (c.doubleAttackItem) attacker.combatant.items.push_back({EETwoAttack, 0});
  // Crit chance 2 (equal erupt and morale): R2 of 2 gives a second strike, 3 none.
  engine::ScriptedRandom random = Draws({99, c.r2, 0, 0});
  const auto records = CommonAttackRecords(attacker, {Fighter(0, 50, 100, 0, 1, 0)}, c.isRetort, random);
  ASSERT_TRUE(records);
  EXPECT_EQ(records->attacker.isParry, c.expectedParry);
  // Holds for the counter cases as well: a counter ignores the second strike draw but still takes
  // it, so the block and spread draws keep their places.
  EXPECT_EQ(random.RemainingInts(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, SecondStrikeFlagTest,
                         testing::Values(SecondFlagCase{"ByR2", false, false, 2, true},
                                         SecondFlagCase{"R2TooHigh", false, false, 3, false},
                                         SecondFlagCase{"Item", false, true, 99, true},
                                         SecondFlagCase{"CounterNeverByR2", true, false, 0, false},
                                         SecondFlagCase{"CounterNeverByItem", true, true, 0, false}),
                         [](const testing::TestParamInfo<SecondFlagCase>& info) {
                           return std::string(info.param.name);
                         });

// The spread is added before the factors: 50 + 4 = 54, one and a half times that is 81, and four
// fifths of 81 is 64.8, cut to 64. The item makes the blow critical although the first draw of 99
// would not.
TEST_F(AttackRecordsTest, CriticalCounterIsOneAndAHalfThenFourFifths) {
  AttackFighter attacker = Fighter(80, 0, 100);
  attacker.combatant.items.push_back({EEAttackCrit, 0});
  engine::ScriptedRandom random = Draws({99, 99, 0, 4});
  const auto records = CommonAttackRecords(attacker, {Fighter(0, 50, 100, 0, 1, 0)}, true, random);
  ASSERT_TRUE(records);
  EXPECT_TRUE(records->attacker.isCrit);
  EXPECT_EQ(records->targets[0].hpDelta, -64);
  EXPECT_EQ(random.RemainingInts(), 0u);
}

// The blow of 12 is first capped at the 3 HP, and then the MP pays that 3. HP stays at 3, so the
// attacker earns the 8 of a plain blow and not the 32 of a kill.
TEST_F(AttackRecordsTest, MpShieldTakesTheBlowAndAShieldedBlowFellsNobody) {
  // 3 HP and 5 MP under the shield, hit for 12: the MP loses 3 and the kill is no kill.
  AttackFighter shielded = Fighter(0, 126, 3, 5, 1, 0);  // raw (80 - 126) / 2 + 10 + 25 = 12
  shielded.combatant.items.push_back({EEReduceHPToMP, 0});
  engine::ScriptedRandom random = Draws({99, 99, 0, 0});
  const auto records = CommonAttackRecords(Fighter(80, 0, 100), {shielded}, false, random);
  ASSERT_TRUE(records);
  EXPECT_EQ(records->targets[0].hpDelta, 0);
  EXPECT_EQ(records->targets[0].mpDelta, -3);
  EXPECT_EQ(records->attacker.expDelta, 8);
}

// The empty target list is noticed before the critical and second strike draws. Both scripted
// values stay untouched, and later draws in a battle are not shifted.
TEST_F(AttackRecordsTest, AttackReachingNoUnitHasNoRecordsAndDrawsNothing) {
  engine::ScriptedRandom random = Draws({0, 0});
  EXPECT_FALSE(CommonAttackRecords(Fighter(80, 0, 100), {}, false, random));
  EXPECT_EQ(random.Draws(), 0);
}

// ---- The second strike ----

struct SecondCase {
  const char* name;
  // The damage stored in the first strike's record. The fighters' own stats would give 50, so the
  // cases with 1 and 13 show that the second strike reads the record and does not compute the
  // damage again.
  int raw;
  int spread;
  bool crit;  // the new critical draw
  int hp;
  int expectedHpDelta;
};

class SecondStrikeDamageTest : public AttackRecordsTest, public testing::WithParamInterface<SecondCase> {};

// The raw damage is scaled first and the spread added afterwards, unlike in a counter, where the
// spread is scaled too. Plain gives 50 * 4 / 5 + 4 = 44, and a critical turns that into 66. A raw
// 13 gives 10.4, cut to 10. A raw 1 with spread -2 falls below zero and is lifted to 1, and a
// critical on it still takes 1.
TEST_P(SecondStrikeDamageTest, FourFifthsOfTheRawDamagePlusSpread) {
  const SecondCase& c = GetParam();
  const AttackFighter attacker = Fighter(80, 0, 100);
  const std::vector<AttackFighter> targets{Fighter(0, 50, c.hp, 0, 1, 0)};
  AttackRecords first;
  // Set to the opposite of the expected result, so a second strike that merely copied the first
  // one's critical would fail.
  first.attacker.isCrit = !c.crit;
  first.targets.resize(1);
  first.targets[0].damage = c.raw;
  engine::ScriptedRandom random = Draws({c.crit ? 0 : 99, 99, 0, c.spread});
  const AttackRecords second = SecondStrikeRecords(attacker, targets, first, random);
  EXPECT_EQ(second.attacker.isCrit, c.crit);
  EXPECT_EQ(second.targets[0].hpDelta, c.expectedHpDelta);
  EXPECT_EQ(second.targets[0].mpDelta, 0);
  EXPECT_EQ(second.targets[0].damage, c.raw);
  EXPECT_EQ(random.RemainingInts(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, SecondStrikeDamageTest,
                         testing::Values(SecondCase{"Plain", 50, 4, false, 200, -44},
                                         SecondCase{"Critical", 50, 4, true, 200, -66},
                                         SecondCase{"LowSpread", 50, -2, false, 200, -38},
                                         SecondCase{"AtLeastOne", 1, -2, false, 200, -1},
                                         SecondCase{"AtLeastOneThenCritical", 1, -2, true, 200, -1},
                                         SecondCase{"TruncatedFourFifths", 13, 0, false, 200, -10},
                                         SecondCase{"CappedAtHp", 50, 4, true, 30, -30}),
                         [](const testing::TestParamInfo<SecondCase>& info) { return std::string(info.param.name); });

// Each immunity takes effect after a block draw of 0 that would have hit. A blow blocked this way
// draws no spread, which leaves the 4 for the third target. The range item works at two tiles, (0,
// 2), and not on the diagonal neighbour (1, 1). The other item blocks a second strike whether or
// not it is critical.
TEST_F(AttackRecordsTest, SecondStrikeImmunitiesBlockAfterTheBlockDrawEvenWithoutCritical) {
  const AttackFighter attacker = Fighter(80, 0, 100);
  AttackFighter twoProof = Fighter(0, 50, 100, 0, 1, 0);
  twoProof.combatant.items.push_back({EEIgnoreCritAndTwoAttack, 0});
  AttackFighter rangeProof = Fighter(0, 50, 100, 0, 0, 2);
  rangeProof.combatant.items.push_back({EEIgnoreDstAttack, 0});
  AttackFighter closeRangeProof = Fighter(0, 50, 100, 0, 1, 1);
  closeRangeProof.combatant.items.push_back({EEIgnoreDstAttack, 0});
  const std::vector<AttackFighter> targets{twoProof, rangeProof, closeRangeProof};
  AttackRecords first;
  // The records are matched to the targets by index, so the first strike must hold one record for
  // each target, in the same order.
  first.targets.resize(3);
  for (UnitAction& record : first.targets) {
    record.damage = 50;
    record.hpDelta = -50;
  }
  // R1, R2, then three block draws and one spread for the diagonal neighbour.
  engine::ScriptedRandom random = Draws({99, 99, 0, 0, 0, 4});
  const AttackRecords second = SecondStrikeRecords(attacker, targets, first, random);
  EXPECT_EQ(random.RemainingInts(), 0u);
  EXPECT_TRUE(second.targets[0].isBlock);
  EXPECT_EQ(second.targets[0].hpDelta, 0);
  EXPECT_TRUE(second.targets[1].isBlock);
  EXPECT_EQ(second.targets[1].hpDelta, 0);
  EXPECT_FALSE(second.targets[2].isBlock);
  EXPECT_EQ(second.targets[2].hpDelta, -44);
}

// The blow is 40 + 4 = 44 for each target. With 5 MP the shield loses those 5 and the other 39
// vanish, leaving HP untouched; with 0 MP the shield does nothing and HP takes the full 44.
TEST_F(AttackRecordsTest, SecondStrikeOnTheMpShieldAndInChaos) {
  const AttackFighter attacker = Fighter(80, 0, 100);
  AttackFighter shielded = Fighter(0, 50, 100, 5, 1, 0);
  shielded.combatant.items.push_back({EEReduceHPToMP, 0});
  AttackFighter drained = Fighter(0, 50, 100, 0, 1, 0);
  drained.combatant.items.push_back({EEReduceHPToMP, 0});
  AttackFighter confused = Fighter(0, 50, 100, 0, 1, 0);
  confused.combatant.inChaos = true;
  AttackRecords first;
  first.targets.resize(3);
  for (UnitAction& record : first.targets) record.damage = 50;
  // The target in chaos takes only its spread.
  engine::ScriptedRandom random = Draws({99, 99, 0, 4, 0, 4, 4});
  const AttackRecords second = SecondStrikeRecords(attacker, {shielded, drained, confused}, first, random);
  EXPECT_EQ(random.RemainingInts(), 0u);
  EXPECT_EQ(second.targets[0].mpDelta, -5);
  EXPECT_EQ(second.targets[0].hpDelta, 0);
  EXPECT_EQ(second.targets[1].mpDelta, 0);
  EXPECT_EQ(second.targets[1].hpDelta, -44);
  EXPECT_EQ(second.targets[2].hpDelta, -44);
}

struct SecondKillCase {
  const char* name;
  // HP before the first strike. The test does not lower it between the strikes, so the rule has to
  // add the first strike's loss itself.
  int hp;
  int firstHpDelta;
  int expectedExp;
};

class SecondStrikeExpTest : public AttackRecordsTest, public testing::WithParamInterface<SecondKillCase> {};

// The second blow takes 44. With 64 HP and 20 already lost, 44 remain and the blow fells the
// target exactly, which earns 32. With 65 one HP is left, so the gain stays at 8. A target brought
// from 50 to 0 by the first strike is not counted as a kill again.
TEST_P(SecondStrikeExpTest, KillOnlyWhenTheFirstStrikeLeftTheTargetAlive) {
  const SecondKillCase& c = GetParam();
  const AttackFighter attacker = Fighter(80, 0, 100);
  AttackRecords first;
  first.attacker.expDelta = 8;
  first.targets.resize(1);
  first.targets[0].damage = 50;
  first.targets[0].hpDelta = c.firstHpDelta;
  engine::ScriptedRandom random = Draws({99, 99, 0, 4});  // a second blow of 44
  const AttackRecords second = SecondStrikeRecords(attacker, {Fighter(0, 50, c.hp, 0, 1, 0)}, first, random);
  EXPECT_EQ(second.attacker.expDelta, c.expectedExp);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SecondStrikeExpTest,
    testing::Values(SecondKillCase{"FelledBySecond", 60, -20, 32}, SecondKillCase{"ExactlyFelled", 64, -20, 32},
                    SecondKillCase{"Survives", 65, -20, 8}, SecondKillCase{"FelledByFirst", 50, -50, 8}),
    [](const testing::TestParamInfo<SecondKillCase>& info) { return std::string(info.param.name); });

// ---- Follow-up decisions ----

TEST(MutiAttack, FirstMarkedUnitOtherThanTheTargetThatIsAliveAndActive) {
  Combatant attacker = OfClass(TCWarrior, 1, {{EEAttackMuti, 0}});
  const std::vector<MarkedUnit> marked{{5, 0, true}, {7, 0, true}, {8, 30, false}, {9, 30, true}, {10, 30, true}};
  EXPECT_EQ(MutiAttackTarget(attacker, 5, 0, marked), 9);
  EXPECT_EQ(MutiAttackTarget(attacker, 9, -3, marked), 10);
  EXPECT_EQ(MutiAttackTarget(attacker, 5, 1, marked), -1);  // the target stands
  EXPECT_EQ(MutiAttackTarget(attacker, 5, 0, {{5, 0, true}}), -1);
  EXPECT_EQ(MutiAttackTarget(attacker, 5, 0, {{5, 0, true}, {7, 0, true}}), -1);
  EXPECT_EQ(MutiAttackTarget(OfClass(TCWarrior), 5, 0, marked), -1);
}

struct RetortCase {
  const char* name;
  int targetHP;
  bool targetInChaos;
  bool noRetortItem;
  bool inRange;
  bool expected;
};

class RetortTest : public testing::TestWithParam<RetortCase> {};

// Apart from the case where the counter is due, each case breaks one condition and keeps the rest
// favourable, so a failure points at a single check. One HP is enough to strike back.
TEST_P(RetortTest, Due) {
  const RetortCase& c = GetParam();
  Combatant attacker = OfClass(TCWarrior);
  if (c.noRetortItem) attacker.items.push_back({EEAttackNORetort, 0});
  Combatant target = OfClass(TCWarrior);
  target.currentHP = c.targetHP;
  target.inChaos = c.targetInChaos;
  EXPECT_EQ(IsRetortAttackDue(attacker, target, c.inRange), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RetortTest,
                         testing::Values(RetortCase{"Due", 1, false, false, true, true},
                                         RetortCase{"Fallen", 0, false, false, true, false},
                                         RetortCase{"InChaos", 10, true, false, true, false},
                                         RetortCase{"NoRetortItem", 10, false, true, true, false},
                                         RetortCase{"OutOfRange", 10, false, false, false, false}),
                         [](const testing::TestParamInfo<RetortCase>& info) { return std::string(info.param.name); });

// The mark type passed in is the shape of the unit that would answer, laid around its own tile (2,
// 2); the archer's reach has no part in it. MarkTypeCommon1 does not stretch to (2, 0), while
// MarkTypeCommon2 does.
TEST(Retort, RangeIsTheTargetsShapeAroundTheTargetsTile) {
  BattleGrid grid = OpenGrid(5, 5);
  BattleUnits units;
  units.playerUnits = {UnitAt(0, 2, 0, OwnerPlayer)};
  units.enemyUnits = {UnitAt(1, 2, 2, OwnerEnemy)};
  MoveScratch scratch;
  Combatant attacker = OfClass(TCArcher);
  Combatant target = OfClass(TCWarrior);
  // Must be above 0, since a fallen target never answers and the range would then not be what
  // decides.
  target.currentHP = 10;
  // The archer shoots from two tiles away; the swordsman cannot answer, a long shape can.
  EXPECT_FALSE(IsRetortAttackDue(grid, units, units.playerUnits[0], attacker, units.enemyUnits[0], MarkTypeCommon1,
                                 target, scratch));
  EXPECT_TRUE(IsRetortAttackDue(grid, units, units.playerUnits[0], attacker, units.enemyUnits[0], MarkTypeCommon2,
                                target, scratch));
  target.inChaos = true;
  EXPECT_FALSE(IsRetortAttackDue(grid, units, units.playerUnits[0], attacker, units.enemyUnits[0], MarkTypeCommon2,
                                 target, scratch));
}

// Both conditions are needed: with the item 1 HP is enough and 0 is not, and without it 50 HP do
// not help.
TEST(RetortAgain, AliveAttackerWithTheItem) {
  Combatant attacker = OfClass(TCWarrior, 1, {{EEAttackRetort, 0}});
  attacker.currentHP = 1;
  EXPECT_TRUE(IsRetortAgainAttackDue(attacker));
  attacker.currentHP = 0;
  EXPECT_FALSE(IsRetortAgainAttackDue(attacker));
  Combatant plain = OfClass(TCWarrior);
  plain.currentHP = 50;
  EXPECT_FALSE(IsRetortAgainAttackDue(plain));
}

// ---- Item use ----

TEST(SundryRecord, TakesTheEffectsNumbersAndACure) {
  EffectAction effect;
  effect.hpDelta = 30;
  effect.mpDelta = 5;
  effect.expDelta = 12;
  effect.isCureState = true;
  effect.isLevelUp = true;
  const UnitAction record = SundryRecord(effect);
  EXPECT_EQ(record.hpDelta, 30);
  EXPECT_EQ(record.mpDelta, 5);
  EXPECT_EQ(record.expDelta, 12);
  EXPECT_EQ(record.stateChange, (std::vector<CharStateChange>{CharStateChangeRecover}));
  EXPECT_EQ(record.armorExpDelta, 0);
  EXPECT_EQ(record.weaponExpDelta, 0);
  effect.isCureState = false;
  EXPECT_TRUE(SundryRecord(effect).stateChange.empty());
}

}  // namespace
