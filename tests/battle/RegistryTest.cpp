// The battle map's unit registry on a built battle: the queries in their list orders and the moves
// between the lists.
#include <gtest/gtest.h>

#include "tests/battle/SetUpScripts.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

// Players 1, 2, 3; enemies 5, 6 and the helper 7; 8 hidden; the friend 9.
class RegistryTest : public ScriptedBattleTest {
 protected:
  void SetUp() override {
    ScriptedBattleTest::SetUp();
    UseScript(kScript, FirstBattle());
    ASSERT_TRUE(StartBattle(kScript, {1, 2, 3}));
    RunSeconds(1.1f);
    map = Map();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(HeroNums(map->enemyUnits), (std::vector<int>{5, 6, 7}));
  }
  Unit* Hero(int num) const { return map->UnitByID(num); }
  GameLayer* map = nullptr;
};

TEST_F(RegistryTest, UnitsWithOwnerTypeListsBySide) {
  // The enemy helper flag decides between types 2 and 3; make 5 a helper as well.
  Hero(5)->isEnemyHelper = true;
  Hero(6)->isEnemyHelper = false;
  Hero(7)->isEnemyHelper = true;
  struct Case {
    int ownerType;
    std::vector<int> heroes;
  };
  const Case cases[] = {
      {OwnerTypePlayer, {1, 2, 3}},
      {OwnerTypeFriend, {9}},
      {OwnerTypeEnemy, {6}},
      {OwnerTypeEnemyHelper, {5, 7}},
      {OwnerTypePAndF, {1, 2, 3, 9}},
      {OwnerTypeEAndH, {5, 6, 7}},
      {OwnerTypeAll, {5, 6, 7, 1, 2, 3, 9}},  // enemies first
      {7, {}},
      {-1, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(HeroNums(map->UnitsWithOwnerType(c.ownerType)), c.heroes) << c.ownerType;
}

TEST_F(RegistryTest, HiddenUnitsAreFoundByIdOnly) {
  Unit* hidden = map->hiddenUnits.at(0);
  EXPECT_EQ(map->UnitByID(8), hidden);
  EXPECT_EQ(map->UnitDisplayedByID(8), nullptr);
  EXPECT_FALSE(map->UnitDisplayedHasUnit(hidden));
  EXPECT_EQ(map->UnitByID(999), nullptr);
  EXPECT_FALSE(map->UnitDisplayedHasUnit(nullptr));
  for (int num : {1, 5, 7, 9}) {
    EXPECT_EQ(map->UnitDisplayedByID(num), map->UnitByID(num)) << num;
    EXPECT_TRUE(map->UnitDisplayedHasUnit(map->UnitByID(num))) << num;
  }
  EXPECT_EQ(HeroNums(map->AllDisplayUnits()), (std::vector<int>{1, 2, 3, 5, 6, 7, 9}));
  EXPECT_EQ(HeroNums(map->AllUnits()), (std::vector<int>{1, 2, 3, 5, 6, 7, 9, 8}));
}

TEST_F(RegistryTest, CampsOfEachOwner) {
  EXPECT_EQ(HeroNums(map->FriendUnitsForOwner(OwnerPlayer)), (std::vector<int>{1, 2, 3, 9}));
  EXPECT_EQ(HeroNums(map->FriendUnitsForOwner(OwnerFriend)), (std::vector<int>{1, 2, 3, 9}));
  EXPECT_EQ(HeroNums(map->FriendUnitsForOwner(OwnerEnemy)), (std::vector<int>{5, 6, 7}));
  EXPECT_EQ(HeroNums(map->EnemyUnitsForOwner(OwnerPlayer)), (std::vector<int>{5, 6, 7}));
  EXPECT_EQ(HeroNums(map->EnemyUnitsForOwner(OwnerFriend)), (std::vector<int>{5, 6, 7}));
  EXPECT_EQ(HeroNums(map->EnemyUnitsForOwner(OwnerEnemy)), (std::vector<int>{1, 2, 3, 9}));
  for (int owner : {3, -1}) {
    EXPECT_TRUE(map->FriendUnitsForOwner(owner).empty());
    EXPECT_TRUE(map->EnemyUnitsForOwner(owner).empty());
  }
}

TEST_F(RegistryTest, RulesUnitsKeepTheListOrdersAndTheirUnits) {
  UnitList byId;
  BattleUnits units = map->RulesUnits(&byId);
  ASSERT_EQ(units.playerUnits.size(), 3u);
  ASSERT_EQ(units.friendUnits.size(), 1u);
  ASSERT_EQ(units.enemyUnits.size(), 3u);
  EXPECT_EQ(byId.size(), 7u);
  for (const auto* list : {&units.playerUnits, &units.friendUnits, &units.enemyUnits})
    for (const UnitEntry& entry : *list) EXPECT_EQ(byId.at(entry.id)->owner, entry.owner);
  EXPECT_EQ(byId.at(units.playerUnits[2].id), Hero(3));
  EXPECT_EQ(byId.at(units.friendUnits[0].id), Hero(9));
  EXPECT_EQ(byId.at(units.enemyUnits[0].id), Hero(5));
}

TEST_F(RegistryTest, RemovedUnitsLeaveTheirSideAndTheActingList) {
  Unit* six = Hero(6);
  map->actingUnits = {Hero(5), six, Hero(7)};
  map->RemoveUnit(six);
  EXPECT_EQ(HeroNums(map->enemyUnits), (std::vector<int>{5, 7}));
  EXPECT_EQ(HeroNums(map->actingUnits), (std::vector<int>{5, 7}));
  EXPECT_EQ(HeroNums(map->deathUnits), (std::vector<int>{6}));
  EXPECT_FALSE(six->gameObject()->activeSelf());
  EXPECT_EQ(map->UnitByID(6), nullptr);  // the dead are no longer on the map
  map->RemoveUnit(six);
  EXPECT_EQ(HeroNums(map->deathUnits), (std::vector<int>{6}));
}

TEST_F(RegistryTest, HidingTwiceListsTheUnitOnce) {
  Unit* five = Hero(5);
  map->actingUnits = {five, Hero(6)};
  for (int i = 0; i < 2; ++i) map->HideHiddenUnit(five);
  EXPECT_EQ(HeroNums(map->hiddenUnits), (std::vector<int>{8, 5}));
  EXPECT_EQ(HeroNums(map->enemyUnits), (std::vector<int>{6, 7}));
  EXPECT_EQ(HeroNums(map->actingUnits), (std::vector<int>{6}));
  EXPECT_TRUE(five->isHidden);
  EXPECT_FALSE(five->gameObject()->activeSelf());
  // The hide animation sets the flag before the map hides the unit: the list decides.
  Unit* nine = Hero(9);
  nine->isHidden = true;
  map->HideHiddenUnit(nine);
  EXPECT_EQ(HeroNums(map->hiddenUnits), (std::vector<int>{8, 5, 9}));
  EXPECT_TRUE(map->friendUnits.empty());
}

TEST_F(RegistryTest, ShowingAShownUnitChangesNothing) {
  Unit* seven = Hero(7);
  map->DisplayHidddenUnit(seven);
  EXPECT_EQ(HeroNums(map->enemyUnits), (std::vector<int>{5, 6, 7}));
  EXPECT_EQ(HeroNums(map->hiddenUnits), (std::vector<int>{8}));
}

}  // namespace

#endif
