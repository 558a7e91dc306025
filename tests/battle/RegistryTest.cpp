// The battle map's unit registry on the demo's first battle: the queries in their list orders and
// the moves between the lists.
#include <gtest/gtest.h>

#include "battle/AnimationComponent.h"
#include "tests/battle/SetUpScripts.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

// Players 0 (3, 10), 1 (2, 9), 2 (1, 10); enemies 14 (7, 10), 20 (12, 7) and the helper 19
// (13, 8); 24 hidden at (16, 4); the friend 12 (6, 13).
class RegistryTest : public ScriptedBattleTest {
 protected:
  void SetUp() override {
    ScriptedBattleTest::SetUp();
    ASSERT_TRUE(StartBattle(0, {0, 1, 2}));
    RunSeconds(1.1f);
    map = Map();
    ASSERT_NE(map, nullptr);
    // The helper 19 stands last in the enemy list although its number is lower than 20. The
    // expectations below spell out this order, so a change to the battle's setup stops here first
    // instead of failing in each test.
    ASSERT_EQ(HeroNums(map->enemyUnits), (std::vector<int>{14, 20, 19}));
    ASSERT_EQ(HeroNums(map->hiddenUnits), (std::vector<int>{24}));
  }
  Unit* Hero(int num) const { return map->UnitByID(num); }
  // Sets only the transform and does not ask whether the tile is taken, so tests can stack several
  // units on one tile. The unit stays in its list at the same place.
  void MoveTo(Unit* unit, engine::Vec2 tile) const {
    engine::Vec2 position = map->PositionForTileCoord(tile);
    unit->transform().SetPosition({position.x, position.y, 0});
  }
  GameLayer* map = nullptr;
};

TEST_F(RegistryTest, UnitsWithOwnerTypeListsBySide) {
  struct Case {
    int ownerType;
    std::vector<int> heroes;
  };
  // The combined types join the single lists in a fixed order: players before friends, enemies
  // before helpers. The last two values name no side and must give an empty list.
  const Case cases[] = {
      {OwnerTypePlayer, {0, 1, 2}},
      {OwnerTypeFriend, {12}},
      {OwnerTypeEnemy, {14, 20}},
      {OwnerTypeEnemyHelper, {19}},
      {OwnerTypePAndF, {0, 1, 2, 12}},
      {OwnerTypeEAndH, {14, 20, 19}},
      {OwnerTypeAll, {14, 20, 19, 0, 1, 2, 12}},  // enemies first
      {7, {}},
      {-1, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(HeroNums(map->UnitsWithOwnerType(c.ownerType)), c.heroes) << c.ownerType;
}

TEST_F(RegistryTest, HiddenUnitsAreFoundByIdOnly) {
  // Taken straight from the hidden list, so that the lookup by number below is compared with a
  // pointer it did not supply itself.
  Unit* hidden = map->hiddenUnits.at(0);
  EXPECT_EQ(map->UnitByID(24), hidden);
  EXPECT_EQ(map->UnitDisplayedByID(24), nullptr);
  EXPECT_FALSE(map->UnitDisplayedHasUnit(hidden));
  EXPECT_EQ(map->UnitByCoord({16, 4}), nullptr);
  EXPECT_EQ(map->UnitByID(999), nullptr);
  EXPECT_FALSE(map->UnitDisplayedHasUnit(nullptr));
  // One unit of each displayed kind: a player, an enemy, the helper and the friend. For these the
  // two lookups by number must agree.
  for (int num : {0, 14, 19, 12}) {
    EXPECT_EQ(map->UnitDisplayedByID(num), map->UnitByID(num)) << num;
    EXPECT_TRUE(map->UnitDisplayedHasUnit(map->UnitByID(num))) << num;
  }
  // Here the players come first, then the enemies and the friend, unlike OwnerTypeAll, which
  // starts with the enemies. AllUnits keeps the same order and adds the hidden units at the end.
  EXPECT_EQ(HeroNums(map->AllDisplayUnits()), (std::vector<int>{0, 1, 2, 14, 20, 19, 12}));
  EXPECT_EQ(HeroNums(map->AllUnits()), (std::vector<int>{0, 1, 2, 14, 20, 19, 12, 24}));
}

TEST_F(RegistryTest, TileQueriesTakeTheFirstUnitInListOrder) {
  EXPECT_EQ(map->UnitByCoord({3, 10}), Hero(0));
  EXPECT_EQ(map->UnitByCoord({7, 10}), Hero(14));
  EXPECT_EQ(map->UnitByCoord({4, 4}), nullptr);
  // A friend, an enemy and then a player on one tile.
  engine::Vec2 tile{5, 5};
  // The units arrive in the reverse of the search order. Each newcomer therefore takes over the
  // answer of UnitByCoord: first 12, then 20, then 1, which proves the order players, enemies,
  // friends.
  MoveTo(Hero(12), tile);
  EXPECT_EQ(map->UnitByCoord(tile), Hero(12));
  MoveTo(Hero(20), tile);
  EXPECT_EQ(map->UnitByCoord(tile), Hero(20));
  const TileData* td = map->GetTileData(tile);
  EXPECT_EQ(map->OtherUnitInTile(td), Hero(20));
  // No player stands here yet, so the enemy's foe on this tile is the friend 12. For the same
  // reason 12 is the unit of the player's own camp in the next check.
  EXPECT_EQ(map->OtherEnemyUnitInTile(td, OwnerEnemy), Hero(12));
  EXPECT_EQ(map->OtherOwnerUnitInTile(td, OwnerPlayer), Hero(12));
  MoveTo(Hero(1), tile);
  EXPECT_EQ(map->UnitByCoord(tile), Hero(1));
  // With 1 and 12 both on the tile, the player's unit is found ahead of the friend.
  EXPECT_EQ(map->OtherEnemyUnitInTile(td, OwnerEnemy), Hero(1));
  EXPECT_EQ(map->OtherEnemyUnitInTile(tile, OwnerPlayer), Hero(20));
  EXPECT_EQ(map->OtherEnemyUnitInTile(td, OwnerFriend), Hero(20));
  // Friends and players are one camp, so asking for the friend's own side gives player 1 and not
  // 12 itself, because the player list is searched first.
  EXPECT_EQ(map->OtherOwnerUnitInTile(td, OwnerFriend), Hero(1));
  EXPECT_EQ(map->OtherOwnerUnitInTile(tile, OwnerEnemy), Hero(20));
  // These values belong to no camp, so both queries answer null even though three units stand on
  // the tile.
  for (int owner : {3, -1}) {
    EXPECT_EQ(map->OtherEnemyUnitInTile(td, owner), nullptr);
    EXPECT_EQ(map->OtherOwnerUnitInTile(td, owner), nullptr);
  }
  for (int owner : {OwnerPlayer, OwnerEnemy}) {
    EXPECT_EQ(map->OtherEnemyUnitInTile(nullptr, owner), nullptr);
    EXPECT_EQ(map->OtherOwnerUnitInTile(nullptr, owner), nullptr);
  }
  EXPECT_EQ(map->OtherUnitInTile(nullptr), nullptr);
}

TEST_F(RegistryTest, CampsOfEachOwner) {
  // Players and friends share one camp and one list order, whichever of the two owners asks. The
  // helper counts with the enemies.
  EXPECT_EQ(HeroNums(map->FriendUnitsForOwner(OwnerPlayer)), (std::vector<int>{0, 1, 2, 12}));
  EXPECT_EQ(HeroNums(map->FriendUnitsForOwner(OwnerFriend)), (std::vector<int>{0, 1, 2, 12}));
  EXPECT_EQ(HeroNums(map->FriendUnitsForOwner(OwnerEnemy)), (std::vector<int>{14, 20, 19}));
  EXPECT_EQ(HeroNums(map->EnemyUnitsForOwner(OwnerPlayer)), (std::vector<int>{14, 20, 19}));
  EXPECT_EQ(HeroNums(map->EnemyUnitsForOwner(OwnerFriend)), (std::vector<int>{14, 20, 19}));
  EXPECT_EQ(HeroNums(map->EnemyUnitsForOwner(OwnerEnemy)), (std::vector<int>{0, 1, 2, 12}));
  for (int owner : {3, -1}) {
    EXPECT_TRUE(map->FriendUnitsForOwner(owner).empty());
    EXPECT_TRUE(map->EnemyUnitsForOwner(owner).empty());
  }
}

TEST_F(RegistryTest, RulesUnitsKeepTheListOrdersAndTheirUnits) {
  UnitList byId;
  // The call returns plain entries for the rules and fills byId, which leads from an entry's id
  // back to its unit. The hidden 24 is in neither, hence 3 + 1 + 3 = 7 ids.
  BattleUnits units = map->RulesUnits(&byId);
  ASSERT_EQ(units.playerUnits.size(), 3u);
  ASSERT_EQ(units.friendUnits.size(), 1u);
  ASSERT_EQ(units.enemyUnits.size(), 3u);
  EXPECT_EQ(byId.size(), 7u);
  for (const auto* list : {&units.playerUnits, &units.friendUnits, &units.enemyUnits})
    for (const UnitEntry& entry : *list) {
      // The map's at throws on an unknown id, so an entry without a unit fails the test here.
      Unit* unit = byId.at(entry.id);
      EXPECT_EQ(unit->owner, entry.owner);
      EXPECT_TRUE(IsSameCoord(unit->MyTileCoord(), entry.coord));
    }
  EXPECT_EQ(byId.at(units.playerUnits[2].id), Hero(2));
  EXPECT_EQ(byId.at(units.friendUnits[0].id), Hero(12));
  EXPECT_EQ(byId.at(units.enemyUnits[0].id), Hero(14));
  EXPECT_TRUE(IsSameCoord(units.enemyUnits[1].coord, {12, 7}));
}

TEST_F(RegistryTest, RemovedUnitsLeaveTheirSideAndTheActingList) {
  // The pointer is taken before the removal, because UnitByID no longer finds the unit afterwards.
  Unit* twenty = Hero(20);
  // The acting list is filled by hand with the unit in the middle, so the check below also shows
  // that the units around it keep their order.
  map->actingUnits = {Hero(14), twenty, Hero(19)};
  map->RemoveUnit(twenty);
  EXPECT_EQ(HeroNums(map->enemyUnits), (std::vector<int>{14, 19}));
  EXPECT_EQ(HeroNums(map->actingUnits), (std::vector<int>{14, 19}));
  EXPECT_EQ(HeroNums(map->deathUnits), (std::vector<int>{20}));
  EXPECT_FALSE(twenty->gameObject()->activeSelf());
  EXPECT_EQ(map->UnitByID(20), nullptr);  // the dead are no longer on the map
  // A second removal must not list the dead unit twice.
  map->RemoveUnit(twenty);
  EXPECT_EQ(HeroNums(map->deathUnits), (std::vector<int>{20}));
  // Hiding or showing does not bring it back.
  map->HideHiddenUnit(twenty);
  map->DisplayHidddenUnit(twenty);
  EXPECT_EQ(HeroNums(map->deathUnits), (std::vector<int>{20}));
  EXPECT_EQ(HeroNums(map->hiddenUnits), (std::vector<int>{24}));
  EXPECT_EQ(HeroNums(map->enemyUnits), (std::vector<int>{14, 19}));
  EXPECT_FALSE(twenty->gameObject()->activeSelf());
}

TEST_F(RegistryTest, HidingTwiceListsTheUnitOnce) {
  Unit* fourteen = Hero(14);
  map->actingUnits = {fourteen, Hero(20)};
  // The second pass meets a unit that is already hidden. It must neither add 14 to the hidden list
  // again nor take another unit out of its side.
  for (int i = 0; i < 2; ++i) map->HideHiddenUnit(fourteen);
  EXPECT_EQ(HeroNums(map->hiddenUnits), (std::vector<int>{24, 14}));
  EXPECT_EQ(HeroNums(map->enemyUnits), (std::vector<int>{20, 19}));
  EXPECT_EQ(HeroNums(map->actingUnits), (std::vector<int>{20}));
  EXPECT_TRUE(fourteen->isHidden);
  EXPECT_FALSE(fourteen->gameObject()->activeSelf());
  // The hide animation sets the flag before the map hides the unit: the list decides.
  Unit* twelve = Hero(12);
  twelve->isHidden = true;
  map->HideHiddenUnit(twelve);
  EXPECT_EQ(HeroNums(map->hiddenUnits), (std::vector<int>{24, 14, 12}));
  EXPECT_TRUE(map->friendUnits.empty());
}

TEST_F(RegistryTest, ShownUnitsGoBackToTheirSideOnAnEmptyTile) {
  // The cast to a reference throws if the engine runs with another audio backend. The calls are
  // cleared so that only the sound of showing the unit is counted.
  auto& audio = dynamic_cast<engine::RecordingAudioBackend&>(engine::Engine::Get().audio());
  audio.calls.clear();
  Unit* hidden = Hero(24);
  map->DisplayHidddenUnit(hidden);
  ASSERT_EQ(audio.calls.size(), 1u);
  EXPECT_EQ(audio.calls[0].op, "play");
  EXPECT_EQ(audio.calls[0].clip, "sound/se15");
  EXPECT_EQ(HeroNums(map->enemyUnits), (std::vector<int>{14, 20, 19, 24}));
  EXPECT_TRUE(map->hiddenUnits.empty());
  EXPECT_FALSE(hidden->isHidden);
  EXPECT_TRUE(hidden->gameObject()->activeSelf());
  EXPECT_TRUE(IsSameCoord(hidden->MyTileCoord(), {16, 4}));
  // Showing it again changes nothing.
  map->DisplayHidddenUnit(hidden);
  EXPECT_EQ(HeroNums(map->enemyUnits), (std::vector<int>{14, 20, 19, 24}));

  // A unit hidden where another then stands comes back beside it.
  Unit* lead = Hero(0);
  // Hiding takes the unit out of the player list and showing adds it at the end, so the order 0,
  // 1, 2 becomes 1, 2, 0.
  map->HideHiddenUnit(lead);
  // Unit 1 now holds the tile that the hidden unit left, so that unit has to come back somewhere
  // else.
  MoveTo(Hero(1), {3, 10});
  map->DisplayHidddenUnit(lead);
  EXPECT_EQ(HeroNums(map->playerUnits), (std::vector<int>{1, 2, 0}));
  EXPECT_FALSE(IsSameCoord(lead->MyTileCoord(), {3, 10}));
  // The tile it got must be its own: if another unit earlier in the search order stood there,
  // UnitByCoord would return that one.
  EXPECT_EQ(map->UnitByCoord(lead->MyTileCoord()), lead);

  // A woodman's troop comes back with its own sound.
  audio.calls.clear();
  map->HideHiddenUnit(Hero(12));
  // UnitByID also searches the hidden list, so the lookup still works between hiding and showing.
  map->DisplayHidddenUnit(map->UnitByID(12));
  ASSERT_EQ(audio.calls.size(), 1u);
  EXPECT_EQ(audio.calls[0].clip, "sound/se42");
}

TEST_F(RegistryTest, RevivalTakesAHiddenOrDeadUnitBackReady) {
  Unit* dead = Hero(20);
  // The unit dies with 0 HP and in the end state, so the full HP and the ready state checked below
  // can only come from the revival.
  dead->info->SetCurrentHP(0);
  dead->logicalState = LogicalStateEnd;
  map->RemoveUnit(dead);
  map->ResucitateUnitWithID(20, {5, 5}, SDramaObjectDirectionTagNorth);
  // Like a shown unit, the revived one joins the end of its list: 20 stood before 19 and now
  // stands after it.
  EXPECT_EQ(HeroNums(map->enemyUnits), (std::vector<int>{14, 19, 20}));
  EXPECT_TRUE(map->deathUnits.empty());
  EXPECT_TRUE(dead->gameObject()->activeSelf());
  EXPECT_TRUE(IsSameCoord(dead->MyTileCoord(), {5, 5}));
  EXPECT_EQ(dead->logicalState, LogicalStateReady);
  EXPECT_EQ(dead->info->currentHP(), dead->info->maxHP);
  EXPECT_EQ(dead->mySprite->currentDir, SDramaObjectDirectionTagNorth);

  // From the hidden list, onto a free tile beside the asked one.
  map->ResucitateUnitWithID(24, {5, 5}, SDramaObjectDirectionTagWest);
  Unit* revived = Hero(24);
  EXPECT_EQ(HeroNums(map->enemyUnits), (std::vector<int>{14, 19, 20, 24}));
  EXPECT_TRUE(map->hiddenUnits.empty());
  EXPECT_FALSE(IsSameCoord(revived->MyTileCoord(), {5, 5}));

  // A general neither dead nor hidden is left alone.
  map->ResucitateUnitWithID(14, {9, 9}, SDramaObjectDirectionTagWest);
  EXPECT_TRUE(IsSameCoord(Hero(14)->MyTileCoord(), {7, 10}));
  EXPECT_EQ(HeroNums(map->enemyUnits), (std::vector<int>{14, 19, 20, 24}));
}

// A map of two tiles, both taken by the player's units, and an enemy placed hidden on one of them.
class RegistryFullMapTest : public ScriptedBattleTest {
 protected:
  void SetUp() override {
    ScriptedBattleTest::SetUp();
    texts["Data/Map/Map9"] = PlainMapText(2, 1);
    ScriptBuilder script;
    // The hidden enemy shares (0, 0) with the player's unit 0, and unit 1 takes (1, 0), so the map
    // has no tile left for it.
    script.Global(9)
        .Players({{.x = 0, .y = 0, .bfIndex = 0}, {.x = 1, .y = 0, .bfIndex = 1}})
        .Story(48, {{.unitNum = 14, .x = 0, .y = 0, .hidden = true}});
    UseScript(kScript, script);
    ASSERT_TRUE(StartBattle(kScript, {0, 1}));
    RunSeconds(1.1f);
    map = Map();
    ASSERT_EQ(HeroNums(map->playerUnits), (std::vector<int>{0, 1}));
  }
  GameLayer* map = nullptr;
};

TEST_F(RegistryFullMapTest, WithoutAFreeTileAUnitStaysOffTheMap) {
  Unit* hidden = map->UnitByID(14);
  // The capture must exist before the call whose message it is to catch.
  engine::LogCapture log;
  map->DisplayHidddenUnit(hidden);
  // A failed showing leaves the unit as it was: still in the hidden list, out of the enemy list
  // and inactive.
  EXPECT_EQ(HeroNums(map->hiddenUnits), (std::vector<int>{14}));
  EXPECT_TRUE(map->enemyUnits.empty());
  EXPECT_FALSE(hidden->gameObject()->activeSelf());
  EXPECT_TRUE(log.Contains("no free tile")) << log.All();

  // Once a tile is free the hidden unit takes it, and the dead one finds none.
  map->RemoveUnit(map->UnitByID(1));
  map->DisplayHidddenUnit(hidden);
  EXPECT_EQ(HeroNums(map->enemyUnits), (std::vector<int>{14}));
  EXPECT_TRUE(IsSameCoord(hidden->MyTileCoord(), {1, 0}));
  // Both tiles are taken again, by 0 and 14. The failed revival must keep the unit in the dead
  // list and out of the player list.
  map->ResucitateUnitWithID(1, {1, 0}, SDramaObjectDirectionTagWest);
  EXPECT_EQ(HeroNums(map->deathUnits), (std::vector<int>{1}));
  EXPECT_EQ(HeroNums(map->playerUnits), (std::vector<int>{0}));
}

}  // namespace

#endif
