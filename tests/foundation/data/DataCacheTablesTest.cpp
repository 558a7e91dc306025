// Base tables: row mapping, file order, reloads, effect frame lists and the lookups.
#include <gtest/gtest.h>

#include <climits>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/data/HeroInfoData.h"
#include "foundation/data/Test.h"
#include "tests/foundation/data/MemoryTexts.h"

namespace {

// Serves every base table from memory. The rows are small but chosen for their edge cases, and
// several tests depend on their order, so a row added or moved here can change results further
// down.
class TablesTest : public DataHubTest {
 protected:
  void SetUp() override {
    DataHubTest::SetUp();
    // Row 1 has fractions and a key no field matches, row 3 has numbers beyond the range of int,
    // and row 5 leaves everything but its number to the defaults.
    texts->Set("Data/MagicData", R"([
      {"num": 1, "consume": 6, "valueAlpha": 2.9, "valueC": -2.9, "name": 3001, "unknownKey": 5},
      {"num": 3, "consume": 1e12, "valueC": -1e12},
      {"num": 5}
    ])");
    // Hero 0 has sprites of its own; hero 1 has none and belongs to class 4, whose sprite is 40.
    texts->Set("Data/HeroData", R"([
      {"num": 0, "name": 5000, "numTeam": 2, "numSAnim": [7, 8], "force": 80, "general": 1, "dspt": 5100},
      {"num": 1, "name": 5001, "numTeam": 4}
    ])");
    // Number 2 appears twice with different types, and numbers 2 and 10 are both type 1 level 2.
    // The lookups must settle both by file order.
    texts->Set("Data/TeamData", R"([
      {"num": 4, "type": 1, "level": 1, "numSAnim": 40, "learnMagicLevel": [[1, 5], [3, 10]], "weaponType": [2, 3]},
      {"num": 2, "type": 1, "level": 2, "numSAnim": 20},
      {"num": 2, "type": 2, "level": 3, "numSAnim": 21},
      {"num": 9, "type": 1, "level": 3},
      {"num": 10, "type": 1, "level": 2}
    ])");
    texts->Set("Data/ShopData", R"([{"num": 0, "weaponsEnable": [1]}, {"num": 4, "sundriesEnable": [2, 3]}])");
    texts->Set("Data/SundryData", R"([{"num": 0, "numEffect": 46, "valueEffect": 300}])");
    texts->Set("Data/WeaponData", R"([{"num": 0, "type": 10, "itemType": 1}, {"num": 1, "type": 12}])");
    texts->Set("Data/ArmorData", R"([{"num": 0, "type": 2, "itemType": 2}])");
    texts->Set("Data/AssistData", R"([{"num": 0, "teamEnable": 3, "itemType": 3}])");
    // One row per kind of terrain magic; the position in "data" is the tile type. Row 1 is shorter
    // than row 0, so lookups meet arrays of different length.
    texts->Set("Data/TerrainMagicsData", R"([{"num": 0, "data": [1, 0, 1]}, {"num": 1, "data": [0, 1]}])");
    texts->Set("Data/TerrainData", R"([{"num": 1, "battle": [100, 120, 80], "move": [1, 2, 255]}])");
    texts->Set("Data/McallMusicData", R"([{"num": 5, "seff": 12}])");
    // Covers the three shapes of animIndex: a single number, several numbers and an empty list.
    // The last row reuses number 1.
    texts->Set("Data/MeffMusicData", R"([
      {"num": 1, "seff": 3, "animKey": 2, "animA": 0.5, "animIndex": [6]},
      {"num": 2, "animIndex": [2, 2, 5]},
      {"num": 3, "animIndex": []},
      {"num": 1, "animIndex": [9]}
    ])");
    texts->Set("Data/SeffMusicData", R"([
      {"num": 1, "animIndex": [], "animX": [0, 1, 2], "animY": [0]},
      {"num": 2, "animIndex": [], "animY": [0, 4]},
      {"num": 3, "animIndex": [3]},
      {"num": 4, "animIndex": [1, 4]}
    ])");
    for (const char* name : {"ConstantMagicTypeCode", "ConstantEquipEffectCode", "ConstantTeamTypeCode",
                             "ConstantTileType", "ConstantMarkType", "ConstantWeaponType", "ConstantArmorType",
                             "ConstantMagicEffectCode", "ConstantMarkEffectType"})
      texts->Set(std::string("Data/") + name, R"([{"num": 0, "dspt": 700}, {"num": 4, "dspt": 704.8}])");
  }
};

TEST_F(TablesTest, RowsMapByFieldNameWithTruncationSaturationAndDefaults) {
  DataCache& hub = Hub();
  hub.AddBaseDatas();
  const MagicData* first = hub.MagicWithNum(1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->consume, 6);
  // Fractions are cut toward zero: 2.9 gives 2 and -2.9 gives -2, where rounding down would give
  // -3.
  EXPECT_EQ(first->valueAlpha, 2);
  EXPECT_EQ(first->valueC, -2);
  EXPECT_EQ(first->name, 3001);
  EXPECT_EQ(first->numAnimSeff, 0);  // missing number
  const MagicData* huge = hub.MagicWithNum(3);
  ASSERT_NE(huge, nullptr);
  // 1e12 does not fit an int and is held at the largest value; -1e12 is held at the smallest.
  EXPECT_EQ(huge->consume, 2147483647);
  // Written as a subtraction because 2147483648 itself does not fit an int.
  EXPECT_EQ(huge->valueC, -2147483647 - 1);

  const HeroData* hero = hub.HeroWithNum(1);
  ASSERT_NE(hero, nullptr);
  EXPECT_TRUE(hero->numSAnim.empty());  // missing list
  EXPECT_EQ(hub.TeamWithNum(4)->learnMagicLevel, (std::vector<std::vector<int>>{{1, 5}, {3, 10}}));
  EXPECT_EQ(hub.constantMagicEffectCode.at(4), 704);
  EXPECT_EQ(hub.terrainMoveDic.at(1), (std::vector<int>{1, 2, 255}));
  EXPECT_EQ(hub.terrainBattleDic.at(1), (std::vector<int>{100, 120, 80}));
  EXPECT_EQ(hub.mcallMusic.at(5), 12);
  EXPECT_FLOAT_EQ(hub.meffData.Find(1)->animA, 0.5f);
}

TEST_F(TablesTest, LoadingTwiceGivesNoDuplicatesAndKeepsFileOrder) {
  DataCache& hub = Hub();
  hub.AddBaseDatas();
  hub.AddBaseDatas();
  EXPECT_EQ(hub.magicDic.size(), 3u);
  EXPECT_EQ(hub.heroDic.size(), 2u);
  // The class list keeps both rows numbered 2, unlike the tables looked up by number, which keep
  // one row for each. A second load replaces the list, or it would hold ten.
  ASSERT_EQ(hub.teamList.size(), 5u);
  std::vector<int> order;
  for (const TeamData& team : hub.teamList) order.push_back(team.num);
  EXPECT_EQ(order, (std::vector<int>{4, 2, 2, 9, 10}));
  std::vector<int> magicOrder;
  for (const MagicData& magic : hub.magicDic) magicOrder.push_back(magic.num);
  EXPECT_EQ(magicOrder, (std::vector<int>{1, 3, 5}));
}

TEST_F(TablesTest, TestSceneComponentLoadsTheBaseTablesWhenItStarts) {
  DataCache& hub = Hub();
  engine::GameObject* scene = engine::CurrentScene().CreateGameObject("TestScene");
  scene->AddComponent<::Test>();      // the game's, not the test framework's
  EXPECT_TRUE(hub.magicDic.empty());  // not before its first frame
  // Adding the component loads nothing yet; the tables arrive when it starts in this frame.
  engine::Engine::Get().RunFrames(1);
  EXPECT_EQ(hub.magicDic.size(), 3u);
  EXPECT_EQ(hub.heroDic.size(), 2u);
}

TEST_F(TablesTest, NumberUsedTwiceKeepsTheFirstRowAndSaysSo) {
  engine::LogCapture log;
  DataCache& hub = Hub();
  hub.LoadMeffMusic();
  EXPECT_EQ(hub.meffData.size(), 3u);
  // The first row's list is {6}; the later row with {9} is dropped and only reported in the log.
  EXPECT_EQ(hub.meffData.Find(1)->animIndex, (std::vector<int>{6}));
  EXPECT_TRUE(log.Contains("Data/MeffMusicData lists num 1 twice"));
}

TEST_F(TablesTest, UnreadableTableKeepsWhatWasLoaded) {
  DataCache& hub = Hub();
  hub.LoadMagicData();
  // The array is never closed, so the text does not parse. The three rows of the first load must
  // survive instead of being cleared before the new text is read.
  texts->Set("Data/MagicData", "[{\"num\": 1},");
  engine::LogCapture log;
  hub.LoadMagicData();
  EXPECT_EQ(hub.magicDic.size(), 3u);
  EXPECT_TRUE(log.Contains("Data/MagicData"));
}

TEST_F(TablesTest, EffectFrameLists) {
  DataCache& hub = Hub();
  // The frame lists are built from the rows of the music tables, so these have to be loaded first.
  hub.LoadMagicMusic();
  hub.LoadMagicAnimation();
  using Frames = std::vector<std::string>;
  // A single number is a count: [6] gives frames 1 to 6. Several numbers name the frames
  // themselves, so [2,2,5] below keeps its repeat and its gap.
  EXPECT_EQ(hub.meffAnim.at("Meff1"),
            (Frames{"Image/Meff/Meff/Meff1-1", "Image/Meff/Meff/Meff1-2", "Image/Meff/Meff/Meff1-3",
                    "Image/Meff/Meff/Meff1-4", "Image/Meff/Meff/Meff1-5", "Image/Meff/Meff/Meff1-6"}));
  EXPECT_EQ(hub.meffAnim.at("Meff2"),
            (Frames{"Image/Meff/Meff/Meff2-2", "Image/Meff/Meff/Meff2-2", "Image/Meff/Meff/Meff2-5"}));
  EXPECT_TRUE(hub.meffAnim.at("Meff3").empty());
  // Without frame numbers a single image is repeated once per position: three animX entries give
  // three frames for Seff1. Seff2 has no animX, so its two animY entries give two.
  EXPECT_EQ(hub.seffAnim.at("Seff1"), Frames(3, "Image/Meff/Meff/Seff1"));
  EXPECT_EQ(hub.seffAnim.at("Seff2"), Frames(2, "Image/Meff/Meff/Seff2"));
  EXPECT_EQ(hub.seffAnim.at("Seff3"),
            (Frames{"Image/Meff/Meff/Seff3-1", "Image/Meff/Meff/Seff3-2", "Image/Meff/Meff/Seff3-3"}));
  EXPECT_EQ(hub.seffAnim.at("Seff4"), (Frames{"Image/Meff/Meff/Seff4-1", "Image/Meff/Meff/Seff4-4"}));
}

TEST_F(TablesTest, TroopClassLookupsAndPromotion) {
  DataCache& hub = Hub();
  hub.LoadTeams();
  const TeamData* first = hub.TeamWithNum(2);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->type, 1);  // the first of the two rows numbered 2
  EXPECT_EQ(hub.TeamWithNum(77), nullptr);

  const TeamData* base = hub.TeamWithNum(4);
  // Promotion looks for the same type one level higher. Class 4 is type 1 level 1, so both 2 and
  // 10 would fit and the earlier row is taken.
  const TeamData* next = base->TeamLevelUpData();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next, first);  // type 1 level 2, first in file order (not num 10)
  // The second row numbered 2 has level 3 as well but is type 2, so it is passed over for class 9.
  EXPECT_EQ(next->TeamLevelUpData(), hub.TeamWithNum(9));
  EXPECT_EQ(hub.TeamWithNum(9)->TeamLevelUpData(), nullptr);

  TeamData top;
  top.type = 1;
  // One level above INT_MAX cannot be held in an int, so the search has to give up before adding.
  top.level = INT_MAX;  // a saturated level from the table has no class above it
  EXPECT_EQ(top.TeamLevelUpData(), nullptr);

  EXPECT_TRUE(base->CanWeapon(3));
  EXPECT_FALSE(base->CanWeapon(4));
  // The row lists no armour types at all, and a missing list permits nothing, not even type 0.
  EXPECT_FALSE(base->CanArmor(0));
}

TEST_F(TablesTest, CurrentShopFallsBackToShopZero) {
  DataCache& hub = Hub();
  hub.LoadShops();
  // The current story number doubles as the shop number. There is a row for 4 but none for 5,
  // which therefore gets shop 0.
  hub.currentRDrama = 4;
  EXPECT_EQ(hub.CurrentShop()->num, 4);
  hub.currentRDrama = 5;
  EXPECT_EQ(hub.CurrentShop()->num, 0);
}

TEST_F(TablesTest, RandomMagicDrawsOverTheWholeList) {
  texts->Set("Data/ConfigData", R"([{"key": "RandomMagics", "value": "[1, 3, 5]"}])");
  auto scripted = std::make_unique<engine::ScriptedRandom>();
  // Taken before the pointer is moved away. The object itself stays where it is, so the test can
  // still script draws after the engine owns it.
  engine::ScriptedRandom& random = *scripted;
  engine::Engine::Get().SetRandom(std::move(scripted));
  DataCache& hub = Hub();
  hub.LoadMagicData();
  // Draws are positions in [1, 3, 5]: 2 picks the last entry, magic 5, and 0 picks the first,
  // magic 1.
  random.PushInt(2);
  random.PushInt(0);
  const MagicData* last = hub.RandomMagic();
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->num, 5);
  EXPECT_EQ(hub.RandomMagic()->num, 1);
}

TEST_F(TablesTest, RandomMagicWithoutAListGivesNone) {
  DataCache& hub = Hub();
  hub.LoadMagicData();
  EXPECT_EQ(hub.RandomMagic(), nullptr);
  // A list that is present but empty must also give none, as there is no position to draw.
  hub.randomMagics = std::vector<int>{};
  EXPECT_EQ(hub.RandomMagic(), nullptr);
}

TEST_F(TablesTest, TerrainLookups) {
  DataCache& hub = Hub();
  hub.LoadTerrains();
  EXPECT_TRUE(hub.IsEnableMagic(MTLand, TileTypePlain));
  EXPECT_FALSE(hub.IsEnableMagic(MTLand, TileTypeGrass));
  EXPECT_FALSE(hub.IsEnableMagic(MTLand, TileTypeUnderground));  // past the array
  EXPECT_FALSE(hub.IsEnableMagic(MTOther, TileTypePlain));       // no row
  // Reads down a column: at position 1 row 0 holds 0 and row 1 holds 1.
  EXPECT_EQ(hub.magicEnableWithTerrainNum(TileTypeGrass), (std::vector<int>{0, 1}));
  // Terrain row 1 is indexed by troop type: position 1 of "move" is 2, and position 1 of "battle"
  // is 120.
  EXPECT_EQ(hub.MoveConsumeWithTeam(TCFootman, TileTypeGrass), 2);
  EXPECT_EQ(hub.BuffValueWithTeam(TCFootman, TileTypeGrass), 120);
  // Gaps in the data never read past an array: impassable, no modifier.
  EXPECT_EQ(hub.MoveConsumeWithTeam(TCKing, TileTypeGrass), 255);
  EXPECT_EQ(hub.MoveConsumeWithTeam(TCFootman, None), 255);
  EXPECT_EQ(hub.BuffValueWithTeam(TCFootman, 30), 100);
}

TEST_F(TablesTest, WeaponKinds) {
  DataCache& hub = Hub();
  hub.LoadWeaponData();
  EXPECT_TRUE(hub.WeaponWithNum(0)->IsFan());
  EXPECT_FALSE(hub.WeaponWithNum(0)->IsDSword());
  EXPECT_TRUE(hub.WeaponWithNum(1)->IsDSword());
  EXPECT_FALSE(hub.WeaponWithNum(1)->IsFan());
}

TEST_F(TablesTest, HeroInfoFromTheTable) {
  DataCache& hub = Hub();
  hub.AddBaseDatas();
  HeroInfoData own(*hub.HeroWithNum(0));
  // The table has a list of sprites, [7, 8], but the record keeps a single number, the first.
  EXPECT_EQ(own.numSAnim, 7);
  EXPECT_EQ(own.force, 80);
  EXPECT_EQ(own.general, 1);
  HeroInfoData borrowed(*hub.HeroWithNum(1));
  EXPECT_EQ(borrowed.numSAnim, 40);  // empty list: the troop class's sprite
}

TEST_F(TablesTest, HeroInfoJsonRoundTripWithTheExactKeyOrder) {
  DataCache& hub = Hub();
  hub.AddBaseDatas();
  HeroInfoData info(*hub.HeroWithNum(0));
  info.hp = 321;
  info.luck = 44;
  engine::Json json = info.DictionaryValue();
  // Compared as text, since the order of the keys counts here as well as the values. The sprite is
  // written as the resolved 7.
  EXPECT_EQ(engine::Dump(json),
            R"({"Num":0,"Agile":0,"Command":0,"Force":80,"Luck":44,"Intelligence":0,"HP":321,"MP":0,)"
            R"("NumHead":0,"NumMsgCrit":0,"NumMsgDeath":0,"NumRAnim":0,"NumSAnim":7,"NumTeam":2})");
  HeroInfoData back(json);
  EXPECT_EQ(back.DictionaryValue(), json);
  // These three are not in the JSON; they are looked up again in the hero table by "Num", so the
  // base tables must be loaded before a record is read.
  EXPECT_EQ(back.general, 1);
  EXPECT_EQ(back.name, 5000);
  EXPECT_EQ(back.dspt, 5100);

  HeroInfoData sparse(engine::Json::parse(R"({"Num": 1, "HP": 12.9})"));
  EXPECT_EQ(sparse.hp, 12);
  EXPECT_EQ(sparse.force, 0);
  EXPECT_EQ(sparse.name, 5001);
  HeroInfoData unknown(engine::Json::parse(R"({"Num": 99})"));
  // Number 99 has no row. The record is still built, with its table fields left at 0.
  EXPECT_EQ(unknown.name, 0);
}

}  // namespace
