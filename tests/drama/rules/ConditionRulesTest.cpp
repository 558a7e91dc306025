// The trigger conditions: rectangles, turns and symbols, the loss rule, neighbours, selectors and
// the money test, through the evaluator the triggers and the condition instruction use.
#include <gtest/gtest.h>

#include "battle/BattleEnums.h"
#include "drama/interpreter/DramaLogicalTestUnit.h"
#include "drama/rules/ConditionRules.h"
#include "engine/Log.h"
#include "foundation/data/Bag.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/GameReset.h"
#include "foundation/data/RecordCodes.h"
#include "tests/drama/FakeBattleMap.h"

namespace {

// Builds condition records by hand, places units on a FakeBattleMap and checks the verdicts of
// DramaLogicalTestUnit's static evaluator. Rectangles, selectors and the loss rule are also called
// directly, through TileInRect, UnitsWithTestUnitIDType and TestBattleLose. The fake map is
// installed by a ScopedFakeBattleMap, so a test edits the map and asks again. Story flags, money
// and drama numbers sit in the global DataCache and Bag, so the tests that touch them reset the
// game before and after.
TEST(ConditionRect, CornersAreInsideAndMinusOneIsTheWholeMap) {
  const ConditionRect rect{2, 3, 4, 5};
  EXPECT_TRUE(TileInRect({2, 3}, rect));
  EXPECT_TRUE(TileInRect({4, 5}, rect));
  EXPECT_TRUE(TileInRect({3, 4}, rect));
  // Each miss is off by one on a single axis: x 5 is past 4, x 1 is before 2, y 6 is past 5.
  EXPECT_FALSE(TileInRect({5, 5}, rect));
  EXPECT_FALSE(TileInRect({1, 3}, rect));
  EXPECT_FALSE(TileInRect({2, 6}, rect));
  // The origin is ignored once both far corners are -1: (0, 0) lies before (3, 3) and still counts
  // as inside.
  EXPECT_TRUE(TileInRect({0, 0}, {3, 3, -1, -1}));
  EXPECT_TRUE(TileInRect({19, 14}, {0, 0, -1, -1}));
  // Only both corners at -1 mean the whole map; one alone is an ordinary, here empty, rectangle.
  for (int x = -1; x < 20; ++x)
    for (int y = 0; y < 15; ++y) EXPECT_FALSE(TileInRect({x, y}, {0, 0, -1, 4})) << x << " " << y;
}

class ConditionTest : public ::testing::Test {
 protected:
  // The members are built before SetUp runs, so this reset happens with the fake map already
  // installed, and the tests depend on the map staying installed through it.
  void SetUp() override { ResetGameForTests(); }
  void TearDown() override { ResetGameForTests(); }

  // The map is not passed in: the evaluator finds the installed one, so a change to `map` between
  // two calls shows in the second.
  static bool Holds(const ConditionData& condition) {
    return DramaLogicalTestUnit::LogicalTestWithConditionDic(TestType::BeginTurn, condition);
  }
  // Sets the kind alone; a test must fill in the fields that its kind reads.
  static ConditionData Kind(int testType) {
    ConditionData c;
    c.testType = testType;
    return c;
  }
  static ConditionData Turn(int symbol, int value) {
    ConditionData c = Kind(kLogicalTestTypeTurn);
    c.symbolType = symbol;
    c.value = value;
    return c;
  }
  // The loss rule with the first sortie general (-1: an empty sortie) and the whole-side switch.
  bool Lost(int firstSortieHero, bool isPlayerLose = false) const {
    // Calls the rule directly so that a test picks the general and the switch itself. The view is
    // built anew on each call, so earlier edits to the map count.
    return TestBattleLose(map.ConditionView(), LoseRuleInput{isPlayerLose, firstSortieHero});
  }

  FakeBattleMap map;
  // Must stay below `map`: members are destroyed in reverse order, so the installation ends while
  // the map still exists.
  ScopedFakeBattleMap scoped{map};
};

TEST_F(ConditionTest, TurnComparesTheCounterAndSymbolZeroNeverHolds) {
  const struct {
    int turns;
    bool geFive;
  } cases[] = {{4, false}, {5, true}, {6, true}};
  for (const auto& c : cases) {
    map.turns = c.turns;
    EXPECT_EQ(Holds(Turn(kLogicalSymbolTypeGreaterEqual, 5)), c.geFive) << c.turns;
    // 0 and the division symbol are no comparisons, so the condition fails even at turn 5, where
    // the counter equals the value.
    EXPECT_FALSE(Holds(Turn(0, 5))) << c.turns;
    EXPECT_FALSE(Holds(Turn(kLogicalSymbolTypeDivide, 5))) << c.turns;
  }
}

TEST_F(ConditionTest, LocationInARectangleAndOnATile) {
  map.AddUnit(10, OwnerPlayer, 4, 5);
  map.AddUnit(20, OwnerEnemy, 5, 5);
  ConditionData range = Kind(kLogicalTestTypeLocationOfRange);
  // The rectangle runs from (2, 3) to (4, 5): hero 10 stands on its far corner, hero 20 one column
  // outside.
  range.originX = 2, range.originY = 3, range.dstX = 4, range.dstY = 5;
  range.unitID = 10;
  EXPECT_TRUE(Holds(range));
  range.unitID = 20;
  EXPECT_FALSE(Holds(range));
  // A side selector holds if a unit of that side is inside. The only enemy is at (5, 5), so this
  // fails, while the friendly selector below finds hero 10.
  range.unitID = kTestUnitIDTypeEnemy;
  EXPECT_FALSE(Holds(range));
  range.unitID = kTestUnitIDTypeFriendSelf;
  EXPECT_TRUE(Holds(range));
  range.unitID = kTestUnitIDTypeNone;
  EXPECT_FALSE(Holds(range));
  // Now the whole map counts, so the same enemy at (5, 5) is found.
  range.dstX = range.dstY = -1;
  range.unitID = kTestUnitIDTypeEnemy;
  EXPECT_TRUE(Holds(range));

  ConditionData tile = Kind(kLogicalTestTypeLocationOfCoord);
  // Only hero 20 stands on (5, 5), so just the selectors that reach him hold. No acting unit was
  // named in this test and no unit bears the number 518, so both select nobody and fail.
  tile.coordX = 5, tile.coordY = 5;
  for (auto [selector, holds] : std::vector<std::pair<int, bool>>{{20, true},
                                                                  {10, false},
                                                                  {kTestUnitIDTypeAny, true},
                                                                  {kTestUnitIDTypeEnemy, true},
                                                                  {kTestUnitIDTypeFriendSelf, false},
                                                                  {kTestUnitIDTypeUnitATK, false},
                                                                  {kTestUnitIDTypeNone, false},
                                                                  {518, false}}) {
    tile.unitID = selector;
    EXPECT_EQ(Holds(tile), holds) << selector;
  }
}

TEST_F(ConditionTest, HiddenUnitsStandNowhere) {
  MapUnitId hidden = map.AddUnit(10, OwnerEnemy, 3, 3);
  // The unit stays in the map's list on the tested tile; the flag alone makes it unreachable, even
  // by its own number.
  map.Find(hidden)->isHidden = true;
  ConditionData tile = Kind(kLogicalTestTypeLocationOfCoord);
  tile.coordX = tile.coordY = 3;
  for (int selector : {10, int(kTestUnitIDTypeAny), int(kTestUnitIDTypeEnemy)}) {
    tile.unitID = selector;
    EXPECT_FALSE(Holds(tile)) << selector;
  }
}

TEST_F(ConditionTest, SelectorsNameTheirUnits) {
  map.AddUnit(1, OwnerPlayer, 0, 0);
  map.AddUnit(2, OwnerEnemy, 1, 0);
  map.AddUnit(3, OwnerFriend, 2, 0);
  map.AddUnit(4, OwnerPlayer, 3, 0);
  map.units.back().isHidden = true;
  // unitATK takes a map unit id, not a hero number, hence the conversion; 0 stands for no acting
  // unit.
  map.unitATK = MapUnitOfHero(2);
  // Hero 2 becomes a helper and is still found by the enemy selector below, whereas the amount
  // condition counts helpers apart from enemies.
  map.units[1].unit.isEnemyHelper = true;
  ConditionMap view = map.ConditionView();
  auto heroes = [&](int selector) {
    std::vector<int> found;
    for (const ConditionUnit* unit : UnitsWithTestUnitIDType(view, selector)) found.push_back(unit->heroNum);
    return found;
  };
  EXPECT_EQ(heroes(kTestUnitIDTypeAny), (std::vector<int>{1, 2, 3}));
  // Player and friend sides together: heroes 1 and 3. Hero 4 is the player's too, but hidden.
  EXPECT_EQ(heroes(kTestUnitIDTypeFriendSelf), (std::vector<int>{1, 3}));
  EXPECT_EQ(heroes(kTestUnitIDTypeEnemy), (std::vector<int>{2}));
  EXPECT_EQ(heroes(kTestUnitIDTypeUnitATK), (std::vector<int>{2}));
  EXPECT_EQ(heroes(kTestUnitIDTypeNone), (std::vector<int>{}));
  EXPECT_EQ(heroes(600), (std::vector<int>{}));
  EXPECT_EQ(heroes(3), (std::vector<int>{3}));
  EXPECT_EQ(heroes(4), (std::vector<int>{}));  // hidden
  map.unitATK = 0;
  // The lambda holds `view` by reference, so it searches this new one, built after the acting unit
  // was cleared.
  view = map.ConditionView();
  EXPECT_EQ(heroes(kTestUnitIDTypeUnitATK), (std::vector<int>{}));
}

TEST_F(ConditionTest, ANeighbourMayStandDiagonally) {
  map.AddUnit(1, OwnerPlayer, 5, 5);
  map.AddUnit(2, OwnerEnemy, 6, 6);
  map.AddUnit(3, OwnerEnemy, 7, 5);
  ConditionData near = Kind(kLogicalTestTypeNeightbour);
  // Hero 1 at (5, 5) and hero 2 at (6, 6) touch diagonally, as do 2 and 3 at (7, 5); 1 and 3 are
  // two columns apart. For the side selectors one touching pair is enough. A unit is not its own
  // neighbour.
  const struct {
    int first, second;
    bool holds;
  } cases[] = {{1, 2, true},
               {2, 1, true},
               {1, 3, false},
               {2, 3, true},
               {kTestUnitIDTypeFriendSelf, kTestUnitIDTypeEnemy, true},
               {1, kTestUnitIDTypeNone, false},
               {1, 1, false}};
  for (const auto& c : cases) {
    near.unitID1 = c.first;
    near.unitID2 = c.second;
    EXPECT_EQ(Holds(near), c.holds) << c.first << " " << c.second;
  }
}

TEST_F(ConditionTest, StateComparesTheNamedAttribute) {
  map.AddUnit(1, OwnerPlayer, 0, 0);
  map.units[0].unit.attributes[kAttributeTypeMaxMP] = 40;
  map.units[0].unit.attributes[kAttributeTypeCurHP] = 12;
  ConditionData state = Kind(kLogicalTestTypeState);
  state.unitID = 1;
  state.symbolType = kLogicalSymbolTypeEqual;
  state.attributeType = kAttributeTypeMaxMP;
  state.value = 40;
  EXPECT_TRUE(Holds(state));
  // The value is still 40 while current HP is 12, so a verdict taken from the wrong attribute
  // would show here.
  state.attributeType = kAttributeTypeCurHP;
  EXPECT_FALSE(Holds(state));
  state.value = 12;
  EXPECT_TRUE(Holds(state));
  state.attributeType = 16;
  EXPECT_FALSE(Holds(state));
  // Back to the attribute that matched, so the failure comes from the selector: this kind does not
  // search the units for a match, although the only one on the map has 12.
  state.attributeType = kAttributeTypeCurHP;
  state.unitID = kTestUnitIDTypeAny;
  EXPECT_FALSE(Holds(state));
}

TEST_F(ConditionTest, AmountCountsTheSideInTheRectangle) {
  map.AddUnit(1, OwnerEnemy, 1, 1);
  map.AddUnit(2, OwnerEnemy, 2, 2);
  map.AddUnit(3, OwnerEnemy, 9, 9);
  map.units[1].unit.isEnemyHelper = true;
  ConditionData amount = Kind(kLogicalTestTypeAmount);
  amount.originX = amount.originY = 0;
  amount.dstX = amount.dstY = 3;
  amount.symbolType = kLogicalSymbolTypeEqual;
  // Heroes 1 and 2 are within 0 to 3, hero 3 at (9, 9) is not. Hero 2 is a helper, so enemies and
  // helpers count 1 each and both together 2. A side with nobody there counts 0, which is still
  // compared.
  const struct {
    int ownerType, count;
  } cases[] = {{OwnerTypeEnemy, 1}, {OwnerTypeEnemyHelper, 1}, {OwnerTypeEAndH, 2}, {OwnerTypePlayer, 0}};
  for (const auto& c : cases) {
    amount.owner = c.ownerType;
    amount.value = c.count;
    EXPECT_TRUE(Holds(amount)) << c.ownerType;
  }
  // The whole map brings hero 3 back in, and all sides together give 3.
  amount.dstX = amount.dstY = -1;
  amount.owner = OwnerTypeAll;
  amount.value = 3;
  EXPECT_TRUE(Holds(amount));
}

TEST_F(ConditionTest, OwnerWinAndPlaceholder) {
  map.playerTurn = OwnerFriend;
  ConditionData owner = Kind(kLogicalTestTypeOwner);
  // Here the field holds a side to compare with map.playerTurn; the amount condition reads
  // OwnerType values from the same field.
  owner.owner = OwnerFriend;
  EXPECT_TRUE(Holds(owner));
  owner.owner = OwnerPlayer;
  EXPECT_FALSE(Holds(owner));
  // No enemy has been added yet, so the battle counts as won; the one added next undoes that.
  EXPECT_TRUE(Holds(Kind(kLogicalTestTypeWin)));
  map.AddUnit(9, OwnerEnemy, 0, 0);
  EXPECT_FALSE(Holds(Kind(kLogicalTestTypeWin)));
  EXPECT_TRUE(Holds(Kind(kLogicalTestTypePlaceholder)));
}

TEST_F(ConditionTest, UnknownKindsFailAndAreLogged) {
  engine::LogCapture log;
  // 12 is one past the kinds 0 to 11 that the fixture scripts must cover.
  EXPECT_FALSE(Holds(Kind(12)));
  EXPECT_FALSE(Holds(Kind(-1)));
  // The text is matched letter by letter, so the evaluator's wording and this string have to
  // change together.
  EXPECT_TRUE(log.Contains("The type hasn't been definded 12"));
}

TEST_F(ConditionTest, LoseByTurnsFirstGeneralOrWholeSide) {
  map.AddUnit(1, OwnerPlayer, 0, 0);
  map.AddUnit(2, OwnerPlayer, 1, 0);
  // Turn 20 can still be played; the battle is lost from turn 21, even with the general alive.
  map.turns = 20;
  EXPECT_FALSE(Lost(1));
  map.turns = 21;
  EXPECT_TRUE(Lost(1));
  EXPECT_TRUE(Holds(Kind(kLogicalTestTypeLose)));  // the evaluator passes the map's turns through
  // Well within the turn limit again, so the checks below depend on the units alone.
  map.turns = 3;
  // The first sortie general dead while another lives: lost.
  map.units[0].isDead = true;
  EXPECT_TRUE(Lost(1));
  // The same map is not lost when hero 2 leads the sortie: only the first general's death counts.
  EXPECT_FALSE(Lost(2));
  // Hidden is still on the map.
  map.units[0].isDead = false;
  map.units[0].isHidden = true;
  EXPECT_FALSE(Lost(1));
  // Without a sortie nobody's loss counts.
  map.units[0].isDead = true;
  EXPECT_FALSE(Lost(-1));
}

TEST_F(ConditionTest, ABattleLostOnlyWithTheWholeSide) {
  map.AddUnit(1, OwnerPlayer, 0, 0);
  map.AddUnit(2, OwnerPlayer, 1, 0);
  map.units[0].isDead = true;
  EXPECT_FALSE(Lost(1, true));
  // With the switch on, a hidden unit counts as gone, unlike the first general above. One dead and
  // one hidden leave nobody, so the battle is lost.
  map.units[1].isHidden = true;
  EXPECT_TRUE(Lost(1, true));
  // The switch comes from the data hub's list of such battles.
  DataCache& data = DataCache::GetInstance();
  data.currentSDrama = 7;
  // The current battle, 7, is on the list, so the evaluator applies the whole-side rule without
  // being told.
  data.playerLose = std::vector<int>{7};
  EXPECT_TRUE(Holds(Kind(kLogicalTestTypeLose)));
  map.units[1].isHidden = false;
  EXPECT_FALSE(Holds(Kind(kLogicalTestTypeLose)));
}

TEST_F(ConditionTest, VariableReadsTheStoryFlags) {
  DataCache& data = DataCache::GetInstance();
  data.SetVarWith(3, true);
  ConditionData flags = Kind(kLogicalTestTypeVariable);
  // With both lists empty there is nothing to fail, so the condition holds.
  EXPECT_TRUE(Holds(flags));
  flags.trueVariables = {3};
  flags.falseVariables = {4};
  EXPECT_TRUE(Holds(flags));
  // Flag 3 is now in both lists: it satisfies the first and breaks the second, and both must pass.
  flags.falseVariables = {3};
  EXPECT_FALSE(Holds(flags));
}

TEST(ConditionMoney, TypeOneReadsTheBattleIndexInABattleAndTheStoryIndexElsewhere) {
  // A plain TEST without the fixture, because the first half needs no battle map installed; it
  // therefore resets the game itself.
  ResetGameForTests();
  DataCache& data = DataCache::GetInstance();
  data.currentSDrama = 4;
  data.currentRDrama = 9;
  Bag::GetInstance().money = 300;
  Bag::GetInstance().ambition = 60;
  ConditionData money;
  money.testType = kLogicalTestTypeMoneyDramaAmbition;
  money.symbolType = kLogicalSymbolTypeEqual;
  auto holds = [&](int type, int value) {
    money.propertyType = type;
    money.value = value;
    return DramaLogicalTestUnit::LogicalTestWithConditionDic(TestType::Drama, money);
  };
  // No battle map: the story index.
  EXPECT_TRUE(holds(1, 9));
  EXPECT_TRUE(holds(0, 300));
  EXPECT_TRUE(holds(2, 60));
  // Type 3 picks none of the three amounts set above, yet the test against 0 holds.
  EXPECT_TRUE(holds(3, 0));
  // A map kind without a map fails.
  ConditionData turn;
  turn.testType = kLogicalTestTypeTurn;
  turn.symbolType = kLogicalSymbolTypeGreaterEqual;
  EXPECT_FALSE(DramaLogicalTestUnit::LogicalTestWithConditionDic(TestType::Drama, turn));
  {
    // The map lives only in this block. While it is installed, type 1 reads battle index 4 instead
    // of story index 9.
    FakeBattleMap map;
    ScopedFakeBattleMap scoped(map);
    EXPECT_TRUE(holds(1, 4));
    EXPECT_FALSE(holds(1, 9));
  }
  ResetGameForTests();
}

TEST(ConditionList, AllMustHoldAndTheFirstFailureStops) {
  ResetGameForTests();
  FakeBattleMap map;
  ScopedFakeBattleMap scoped(map);
  // An empty list holds, which lets a trigger without conditions fire.
  EXPECT_TRUE(DramaLogicalTestUnit::IsPassTestWithConditions(TestType::Drama, {}));
  ConditionData win, unknown;
  win.testType = kLogicalTestTypeWin;
  unknown.testType = 40;
  // One capture serves both calls below, so the silent case has to run first.
  engine::LogCapture log;
  // An enemy makes the win condition fail, so the unknown kind after it must not be reached, and
  // the empty log proves it.
  map.AddUnit(1, OwnerEnemy, 0, 0);
  EXPECT_FALSE(DramaLogicalTestUnit::IsPassTestWithConditions(TestType::Drama, {win, unknown}));
  EXPECT_FALSE(log.Contains("definded"));
  // Without enemies the win condition holds, the scan goes on to kind 40, and that one fails and
  // logs.
  map.units.clear();
  EXPECT_FALSE(DramaLogicalTestUnit::IsPassTestWithConditions(TestType::Drama, {win, unknown}));
  EXPECT_TRUE(log.Contains("definded"));
  ResetGameForTests();
}

}  // namespace
