// A battle written, rebuilt from the save and written again: the key order, the same state back
// (list orders, dead and hidden units, terrain changes, weather, items), and a rebuild that skips
// what it cannot place.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "foundation/data/CodeTables.h"
#include "tests/battle/SaveFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

// Each test starts a demo battle on the shared fixture, saves it and reads the file back as JSON,
// and most then rebuild the battle from that file and compare. The rebuild closes the old scene,
// so hero lists and dumps needed later are copied before it and the map is fetched again through
// TheMap. Where the rebuilt battle is saved a second time, matching dumps cover the fields that no
// single check names. An edited save shows which unit records a rebuild leaves out while the load
// still succeeds.
std::vector<std::string> Keys(const engine::Json& object) {
  std::vector<std::string> keys;
  for (auto& [key, value] : object.items()) keys.push_back(key);
  return keys;
}

constexpr int kRainstorm = 3;

// The expected lists are not alphabetical, so the JSON object has to keep its keys in the order
// they were inserted. A new key in the saver needs its place in these lists too.
TEST_F(BattleSaveTest, WritesTheMapAndUnitRecordsInTheirKeyOrder) {
  GameLayer& map = NewBattle(0);
  ASSERT_TRUE(Save("SaveData10"));
  engine::Json dic = ReadSave("SaveData10")["GameLayerDic"];
  EXPECT_EQ(Keys(dic), (std::vector<std::string>{"WinMessage", "LoseMessage", "TaskTargetCoords", "TaskTargetUnits",
                                                 "MaxTurns", "Turns", "WeatherType", "WeatherConfig", "PlayerTurn",
                                                 "BattleUnits", "DeathUnits", "MapObjects", "GetItems"}));
  ASSERT_FALSE(map.playerUnits.empty());
  ASSERT_FALSE(map.enemyUnits.empty());
  const engine::Json& units = dic["BattleUnits"];
  ASSERT_EQ(units.size(), map.AllUnits().size());
  // A player unit has no decision part; the first enemy, after the player units, has one.
  EXPECT_EQ(Keys(units[0]),
            (std::vector<std::string>{"UnitID", "Owner", "IsActed", "CharStateData", "CurrentHP", "CurrentMP", "CoordX",
                                      "CoordY", "Direction", "IsHidden", "IsEnemyHelper"}));
  // Records count from 0, so the number of player units is the index of the first enemy: with
  // three player units, records 0 to 2 are theirs and record 3 is the enemy.
  const engine::Json& enemy = units[map.playerUnits.size()];
  EXPECT_EQ(enemy["Owner"], OwnerEnemy);
  EXPECT_EQ(Keys(enemy),
            (std::vector<std::string>{"UnitID", "Owner", "IsActed", "CharStateData", "AIType", "CurrentHP", "CurrentMP",
                                      "CoordX", "CoordY", "Direction", "IsHidden", "IsEnemyHelper"}));
  // The reference is const, so indexing cannot add a missing key. The fatal check stops the test
  // before the nested lookups below.
  ASSERT_TRUE(enemy.contains("AIType"));
  EXPECT_EQ(Keys(enemy["AIType"]), (std::vector<std::string>{"Type", "Target"}));
  EXPECT_EQ(Keys(enemy["AIType"]["Target"]), (std::vector<std::string>{"UnitID", "CoordX", "CoordY"}));
}

// The first tile of a type that no unit stands on.
engine::Vec2 FreeTileOfType(GameLayer& map, int tileType) {
  for (const TileData& tile : map.grid.tiles)
    if (tile.tileType == tileType && !map.UnitByCoord(tile.position)) return tile.position;
  // The fatal assertions need a function returning void, so this one records the failure and lets
  // the caller go on with a default coordinate.
  ADD_FAILURE() << "no free tile of type " << tileType;
  return {};
}

// The order matters: the battle is changed, its lists are noted, it is saved and rebuilt, and it
// is saved again before the revival at the end changes it.
TEST_F(BattleSaveTest, ARebuiltBattleSavesTheSameState) {
  GameLayer& map = NewBattle(0);
  // The size checks guard the fixed positions used below, such as playerUnits[2], and leave an
  // enemy standing after the first one falls.
  ASSERT_GE(map.playerUnits.size(), 3u);
  ASSERT_GE(map.enemyUnits.size(), 2u);
  ASSERT_FALSE(map.friendUnits.empty());
  ASSERT_FALSE(map.hiddenUnits.empty()) << "the demo battle places a hidden enemy";

  // What a battle goes through before it is saved.
  Unit* fallen = map.enemyUnits.front();
  // This gives the dead list an entry, which the comparison and the revival at the end both work
  // on.
  fallen->info->SetCurrentHP(0);
  map.RemoveUnit(fallen);
  Unit* acted = map.playerUnits[0];
  acted->logicalState = LogicalStateEnd;
  acted->info->charState.poison = 2;
  acted->info->SetCurrentHP(acted->info->maxHP / 2);
  acted->info->currentMP = 1;
  // A unit of the player is hidden as well, so hidden units are not tested with the demo's enemy
  // alone.
  map.HideHiddenUnit(map.playerUnits[2]);
  const engine::Vec2 forest = FreeTileOfType(map, TileTypeForest);
  map.AnimOfAddObjectWithType(BattleObjectTypeFire, TileTypeFire, forest, 0, false);
  map.weather->SetCurrentWeather(kRainstorm);
  // The values are number, item type and level, so this entry must come back as num 3, itemType 1
  // and level 2. The next one has the number 0 and must still be kept, as the size check of 2
  // shows.
  map.getItems.push_back({3, 1, 2});
  map.getItems.push_back({0, 0, 1});
  // The fraction is cut off, not rounded: (5.7, 3.2) comes back as (5, 3). As the two dumps must
  // match, the first file already has to hold the whole numbers.
  map.taskTargetCoords.push_back({5.7f, 3.2f});
  map.taskTargetUnits.push_back(14);
  map.winMessage = "击败全部敌军";
  map.loseMessage = "主将撤退";
  map.turns = 3;
  RunSeconds(0.1);
  // The fire must have replaced the forest before the save, or the same check after the rebuild
  // would prove nothing about the save.
  ASSERT_EQ(map.GetTileData(forest)->tileType, TileTypeFire);

  // Hero numbers are noted instead of unit pointers, because the rebuilt battle has units of its
  // own.
  const std::vector<int> players = Heroes(map.playerUnits), enemies = Heroes(map.enemyUnits),
                         friends = Heroes(map.friendUnits), hidden = Heroes(map.hiddenUnits),
                         dead = Heroes(map.deathUnits);
  ASSERT_TRUE(Save("SaveData10"));
  const engine::Json first = ReadSave("SaveData10")["GameLayerDic"];

  ASSERT_TRUE(Rebuild("SaveData10"));
  GameLayer& rebuilt = TheMap();
  // Only the address of the old map is used here. Nothing is read from it once its scene has been
  // closed.
  EXPECT_NE(&rebuilt, &map);
  EXPECT_EQ(Heroes(rebuilt.playerUnits), players);
  EXPECT_EQ(Heroes(rebuilt.enemyUnits), enemies);
  EXPECT_EQ(Heroes(rebuilt.friendUnits), friends);
  EXPECT_EQ(Heroes(rebuilt.hiddenUnits), hidden);
  EXPECT_EQ(Heroes(rebuilt.deathUnits), dead);
  for (Unit* unit : rebuilt.deathUnits) EXPECT_FALSE(unit->gameObject()->activeSelf()) << "dead units stay inactive";
  for (Unit* unit : rebuilt.hiddenUnits) {
    EXPECT_FALSE(unit->gameObject()->activeSelf());
    EXPECT_TRUE(unit->isHidden);
  }
  // This is the unit that was marked as acted and poisoned above, looked up by hero number because
  // its old pointer belongs to the closed battle.
  Unit* again = rebuilt.UnitByID(players[0]);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->logicalState, LogicalStateEnd);
  EXPECT_EQ(again->info->charState.poison, 2);
  // Unit and roster record point at each other, and the record's side must lead to the new unit.
  EXPECT_EQ(again->info->unit.Get(), again);
  // The burnt forest keeps its fire and its terrain; the storm shows at once.
  EXPECT_EQ(rebuilt.GetTileData(forest)->tileType, TileTypeFire);
  ASSERT_EQ(rebuilt.objects.size(), 1u);
  EXPECT_EQ(rebuilt.objects[0].objectType, BattleObjectTypeFire);
  EXPECT_EQ(rebuilt.weather->weather, kRainstorm);
  ASSERT_NE(rebuilt.rainHeavy, nullptr);
  EXPECT_TRUE(rebuilt.rainHeavy->activeSelf());
  ASSERT_EQ(rebuilt.getItems.size(), 2u);
  EXPECT_EQ(rebuilt.getItems[0].num, 3);
  EXPECT_EQ(rebuilt.getItems[0].itemType, 1);
  EXPECT_EQ(rebuilt.getItems[0].level, 2);
  EXPECT_EQ(rebuilt.turns, 3);
  EXPECT_EQ(rebuilt.taskTargetCoords, (std::vector<engine::Vec2>{{5, 3}}));

  ASSERT_TRUE(Save("SaveData11"));
  const engine::Json second = ReadSave("SaveData11")["GameLayerDic"];
  // Comparing the text makes key order count and also covers values not checked above, such as
  // both messages, the task target unit and the halved health.
  EXPECT_EQ(engine::Dump(second), engine::Dump(first));

  // A script can still bring the dead back.
  rebuilt.ResucitateUnitWithID(dead[0], {10, 10}, SDramaObjectDirectionTagWest);
  EXPECT_NE(rebuilt.UnitDisplayedByID(dead[0]), nullptr);
  // The revived general must leave the dead list, or he would be listed as fallen while he stands
  // on the map.
  EXPECT_TRUE(rebuilt.deathUnits.empty());
}

// The key test above shows no level bonus and no map index in GameLayerDic, so the rebuild has to
// get both from elsewhere. Battle index 1 stands for a bonus of 1 and map 2.
TEST_F(BattleSaveTest, ARebuildKeepsTheBattlesLevelBonus) {
  GameLayer& map = NewBattle(1);
  ASSERT_EQ(map.globalLevelAdd, 1) << "the demo's second battle gives level 1";
  ASSERT_TRUE(Save("SaveData12"));
  ASSERT_TRUE(Rebuild("SaveData12"));
  EXPECT_EQ(TheMap().globalLevelAdd, 1) << "reinforcements after a load are levelled as before it";
  EXPECT_EQ(TheMap().mapIndex, 2);
}

TEST_F(BattleSaveTest, ARebuildSkipsUnitsOfUnknownHeroesOrSides) {
  GameLayer& map = NewBattle(0);
  ASSERT_TRUE(Save("SaveData10"));
  const std::vector<int> players = Heroes(map.playerUnits);
  // Two records are spoiled below, so a third player unit is needed to show that the rest still
  // load.
  ASSERT_GE(players.size(), 3u);
  engine::Json save = ReadSave("SaveData10");
  engine::Json& units = save["GameLayerDic"]["BattleUnits"];
  units[0]["UnitID"] = 999;
  units[1]["Owner"] = 5;
  // The edited save gets a fresh digest and cipher, so it loads as an intact file and the rebuild
  // has to deal with the two records itself.
  PlantSave("SaveData13", save);

  engine::LogCapture log;
  ASSERT_TRUE(Rebuild("SaveData13"));
  // With heroes 0, 1 and 2 saved, the first is lost to the number 999 and the second to the side
  // 5, so only hero 2 remains, in his old place in the order.
  EXPECT_EQ(Heroes(TheMap().playerUnits), std::vector<int>(players.begin() + 2, players.end()));
  EXPECT_EQ(TheMap().UnitByID(players[1]), nullptr) << "a unit of no side is not drawn outside every list";
  EXPECT_NE(log.All().find("no roster record for hero 999"), std::string::npos) << log.All();
  EXPECT_NE(log.All().find("has the side 5"), std::string::npos) << log.All();
}

// One hero may be in the dead list and on the map at the same time. Only a second record among the
// battle units counts as a duplicate that refuses the save.
TEST_F(BattleSaveTest, AFallenGeneralPlacedAgainIsSavedAndRebuiltWithHisRecordOnTheMap) {
  GameLayer& map = NewBattle(0);
  Unit* fallen = map.enemyUnits.front();
  const int hero = fallen->info->hero.num;
  fallen->info->SetCurrentHP(0);
  map.RemoveUnit(fallen);
  // A later wave of the script brings the same general back: only a shown or hidden unit of his
  // keeps a placement off the map.
  map.LoadAIUnitsWithUnitsDic({UnitData{.coordY = 3, .coordX = 10, .unitNum = hero}}, OwnerEnemy);
  ASSERT_NE(map.UnitDisplayedByID(hero), nullptr);
  ASSERT_TRUE(Save("SaveData10"));
  const engine::Json first = ReadSave("SaveData10")["GameLayerDic"];

  ASSERT_TRUE(Rebuild("SaveData10")) << "the save of a battle as the game plays it loads";
  GameLayer& rebuilt = TheMap();
  // Placing him again does not take his first unit off the dead list, so the rebuild has to make
  // both units for one roster record.
  EXPECT_EQ(Heroes(rebuilt.deathUnits), std::vector<int>{hero});
  Unit* standing = rebuilt.UnitDisplayedByID(hero);
  ASSERT_NE(standing, nullptr);
  // Both units belong to the same hero, so rebuilding the dead one must not leave the record
  // pointing at it.
  EXPECT_EQ(standing->info->unit.Get(), standing) << "the record follows the general on the map, as before the save";
  ASSERT_TRUE(Save("SaveData11"));
  EXPECT_EQ(engine::Dump(ReadSave("SaveData11")["GameLayerDic"]), engine::Dump(first));
}

}  // namespace

#endif
