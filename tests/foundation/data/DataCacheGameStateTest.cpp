// The data hub's game state: new game, story flags, roster lookups and the collection sets.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "tests/foundation/data/RecordFixture.h"

// Checks the state the hub carries through a playthrough: drama positions, story flags, the roster
// and the collection sets. Tests change the shared hub directly, call one of its operations and
// read the fields back. Collection sets also live in the engine settings, so they outlast a single
// hub and a second one can read them.
class GameStateTest : public RecordTest {
 protected:
  DataCache& hub() { return DataCache::GetInstance(); }
};

TEST_F(GameStateTest, NewGameState) {
  DataCache& data = hub();
  // The fields are filled with old values first, because a reset that missed one would go
  // unnoticed on a new hub.
  data.SetVarWith(7, true);
  data.SetVarWith(4999, true);
  data.chapterIndex = 4;
  data.placeName = "old place";
  data.eventName = "old event";
  data.BGMName = "old music";
  data.maxBattlePlayerNum = 8;
  data.currentSDrama = 12;
  data.unitsExit = {1, 2};

  data.AddNewGameDatas();
  // This call advances only the R sequence, to 0 with 1 next. The S sequence stays before its
  // first entry, at −1 with 0 next, although it stood at 12.
  data.SetNextRDrama();
  EXPECT_EQ(data.currentRDrama, 0);
  EXPECT_EQ(data.nextRDrama, 1);
  EXPECT_EQ(data.currentSDrama, -1);
  EXPECT_EQ(data.nextSDrama, 0);
  for (int i = 0; i < DataCache::VARARRAY_MAX; ++i) ASSERT_FALSE(data.VarValueWith(i)) << i;
  ASSERT_EQ(data.unitInfos.size(), 3u);
  EXPECT_EQ(data.unitInfos[1]->hero.num, 1);
  EXPECT_TRUE(data.unitsExit.empty());
  EXPECT_EQ(data.chapterIndex, 0);
  EXPECT_EQ(data.placeName, "");
  EXPECT_EQ(data.eventName, "");
  EXPECT_EQ(data.BGMName, "");
  EXPECT_EQ(data.maxBattlePlayerNum, 0);
}

TEST_F(GameStateTest, DifficultyMirrorFlag) {
  const int levels[] = {-1, 0, 1, 2};
  const bool flag[] = {false, false, true, true};
  for (int i = 0; i < 4; ++i) {
    hub().SetDifficultLevel(levels[i]);
    EXPECT_EQ(hub().difficultLevel, levels[i]);
    // Setting the difficulty also writes story flag 302: false for −1 and 0, true for 1 and 2.
    EXPECT_EQ(hub().VarValueWith(302), flag[i]) << levels[i];
  }
}

TEST_F(GameStateTest, LocalFlagsAndRange) {
  // The chosen indexes sit on both sides of each boundary: 0 to 255 are local and get cleared,
  // while 256 to 4999 survive.
  for (int i : {0, 255, 256, 4999}) hub().SetVarWith(i, true);
  hub().InitLocalVariable();
  EXPECT_FALSE(hub().VarValueWith(0));
  EXPECT_FALSE(hub().VarValueWith(255));
  EXPECT_TRUE(hub().VarValueWith(256));
  EXPECT_TRUE(hub().VarValueWith(4999));

  engine::LogCapture log;
  hub().SetVarWith(-1, true);
  hub().SetVarWith(5000, true);
  EXPECT_FALSE(hub().VarValueWith(-1));
  EXPECT_FALSE(hub().VarValueWith(5000));
  // Two writes and two reads out of range log one error each. The reads return false instead of
  // touching memory outside the array.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 4);
  EXPECT_TRUE(log.Contains("num beyond the range"));
}

TEST_F(GameStateTest, RosterLookups) {
  DataCache& data = hub();
  data.AddNewGameDatas();
  data.unitInfos[0]->isPlayer = true;
  data.unitInfos[2]->isPlayer = true;
  EXPECT_EQ(data.UnitInfoWithNum(2), data.unitInfos[2]);
  EXPECT_EQ(data.UnitInfoWithNum(9), nullptr);
  EXPECT_EQ(data.AllPlayerUnits(), (std::vector<InfoComponentPtr>{data.unitInfos[0], data.unitInfos[2]}));
  FakeUnit unit;
  data.unitInfos[1]->unit.Set(&unit);
  // The call cuts the link from the roster entry to its unit even though the unit itself is still
  // alive.
  data.ClearUnitInfoParent();
  EXPECT_FALSE(data.unitInfos[1]->unit);

  // Without a configured list the answer is no. With {3, 7} it depends on whether the current S
  // drama is in the list, so 7 matches and 4 does not.
  EXPECT_FALSE(data.IsPlayerLose());
  data.playerLose = std::vector<int>{3, 7};
  data.currentSDrama = 7;
  EXPECT_TRUE(data.IsPlayerLose());
  data.currentSDrama = 4;
  EXPECT_FALSE(data.IsPlayerLose());
}

TEST_F(GameStateTest, CollectionSets) {
  DataCache& data = hub();
  auto item = [](int num, int itemType) {
    EquipmentData e;
    e.num = num;
    e.itemType = itemType;
    return e;
  };
  data.SaveGem(item(12, 1));
  data.SaveGem(item(3, 1));
  data.SaveGem(item(12, 1));
  data.SaveGem(item(5, 2));
  data.SaveGem(item(9, 3));
  data.SaveGem(item(4, 0));
  // Six calls give five flushes: the repeated 12 is not stored twice but still flushes, while type
  // 0 belongs to no set and writes nothing.
  EXPECT_EQ(flushes, 5);
  engine::Settings& settings = engine::Engine::Get().settings();
  EXPECT_EQ(settings.GetString("weapon_gem"), "[12,3]");
  EXPECT_EQ(settings.GetString("armor_gem"), "[5]");
  EXPECT_EQ(settings.GetString("assist_gem"), "[9]");
  EXPECT_EQ(data.weaponGemIds, (std::vector<int>{12, 3}));

  // Damaging one stored set must empty only that one when the settings are read again.
  settings.SetString("armor_gem", "[5, oops");
  DataCache reread(texts->Loader());  // a second hub over the same settings
  EXPECT_EQ(reread.weaponGemIds, (std::vector<int>{12, 3}));
  EXPECT_TRUE(reread.armorGemIds.empty());
  EXPECT_EQ(reread.assistGemIds, std::vector<int>{9});
}
