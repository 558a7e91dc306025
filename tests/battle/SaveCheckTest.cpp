// A battle save whose battle cannot be rebuilt is refused by the load, with the running battle and
// game untouched, and by the rebuild itself.
#include <gtest/gtest.h>

#include <functional>

#include "engine/Log.h"
#include "tests/battle/SaveFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

// Damaged copies of one good save are planted in turn, and each must be refused twice: by the
// hub's load, which leaves the roster and the running battle alone, and by the scene's own
// rebuild, which leaves no map. SetUp adds scripts that lack a map, name one that does not load,
// or cannot be parsed, and some cases point the save at them. Every case also names the text that
// the log must give as the reason. Each round ends by loading the good save, so the next one
// starts with a running battle again. A last test covers saving when no battle stands.
class BattleSaveCheckTest : public BattleSaveTest {
 protected:
  void SetUp() override {
    BattleSaveTest::SetUp();
    texts["Data/Dramas/SDrama90"] =
        R"({"PreSetting": [{"InstructType": 6, "PlaceName": 1}], "Story": [], "LastSetting": {"Dramas": []}})";
    texts["Data/Dramas/SDrama91"] =
        R"({"PreSetting": [{"InstructType": 46, "Weather": 0, "MaxTurns": 9, "MapIndex": 99, "Level": 0}],
            "LastSetting": {"Dramas": []}})";
    texts["Data/Dramas/SDrama92"] = "not a script";
  }
};

// One way to spoil a save: the edit is applied to a fresh copy of the good save, and the reason
// only has to appear somewhere in the log.
struct Damage {
  const char* what;
  std::function<void(engine::Json& save)> apply;
  const char* reason;  // in the refusal's log line
};

TEST_F(BattleSaveCheckTest, RefusesABattleThatCannotBeRebuiltAndKeepsTheRunningOne) {
  NewBattle(0);
  ASSERT_TRUE(Save("SaveData10"));
  const engine::Json good = ReadSave("SaveData10");
  // The return type is spelled out because a lambda would otherwise return a copy, and the edits
  // would never reach the save.
  auto dic = [](engine::Json& save) -> engine::Json& { return save["GameLayerDic"]; };
  const std::vector<Damage> damages = {
      {"a list for the map", [&](engine::Json& s) { dic(s) = engine::Json::array(); },
       "\"GameLayerDic\" is not an object"},
      {"no unit list", [&](engine::Json& s) { dic(s).erase("BattleUnits"); }, "\"BattleUnits\" is missing"},
      {"dead units as a number", [&](engine::Json& s) { dic(s)["DeathUnits"] = 3; }, "\"DeathUnits\" is not a list"},
      {"map objects as an object", [&](engine::Json& s) { dic(s)["MapObjects"] = engine::Json::object(); },
       "\"MapObjects\" is not a list"},
      {"no item list", [&](engine::Json& s) { dic(s).erase("GetItems"); }, "\"GetItems\" is missing"},
      {"no turn counter", [&](engine::Json& s) { dic(s).erase("Turns"); }, "\"Turns\" is missing"},
      {"a unit without its side", [&](engine::Json& s) { dic(s)["BattleUnits"][0].erase("Owner"); },
       "BattleUnits[0]: \"Owner\" is missing"},
      {"a unit's status as a text", [&](engine::Json& s) { dic(s)["BattleUnits"][1]["CharStateData"] = "none"; },
       "BattleUnits[1]: \"CharStateData\" is not an object"},
      {"a decision record without its target",
       [&](engine::Json& s) {
         // Player units have no decision part, so the loop strips the target from whichever units
         // carry one, and the expected reason names no index.
         for (engine::Json& unit : dic(s)["BattleUnits"])
           if (unit.contains("AIType")) unit["AIType"].erase("Target");
       },
       "\"Target\" is missing"},
      {"a task target unit as a text", [&](engine::Json& s) { dic(s)["TaskTargetUnits"] = {"x"}; },
       "\"TaskTargetUnits[0]\" is not a number"},
      {"one hero twice on the map", [&](engine::Json& s) { dic(s)["BattleUnits"].push_back(dic(s)["BattleUnits"][0]); },
       "holds hero 0 twice"},
      {"no such script", [&](engine::Json& s) { s["CurrentSDrama"] = 97; }, "Data/Dramas/SDrama97 cannot be read"},
      {"a script that is no script", [&](engine::Json& s) { s["CurrentSDrama"] = 92; },
       "Data/Dramas/SDrama92 cannot be read"},
      {"a script without a map", [&](engine::Json& s) { s["CurrentSDrama"] = 90; }, "has no map (no record 46)"},
      {"a script whose map does not load", [&](engine::Json& s) { s["CurrentSDrama"] = 91; },
       "the map 99 of battle script 91 does not load"},
  };

  DataCache& hub = DataCache::GetInstance();
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.what);
    GameLayer* running = &TheMap();
    const std::vector<int> players = Heroes(running->playerUnits);
    // This is a copy of the container, so a load that swapped roster records before refusing would
    // show up in the comparison below.
    const auto roster = hub.unitInfos;
    engine::Json save = good;
    damage.apply(save);
    PlantSave("SaveData20", save);
    engine::LogCapture log;
    EXPECT_FALSE(hub.LoadSaveWithDataFile("SaveData20"));
    EXPECT_TRUE(log.Contains("save SaveData20 refused")) << log.All();
    EXPECT_TRUE(log.Contains(damage.reason)) << log.All();
    // The running game and its battle stand as they were.
    EXPECT_EQ(hub.currentSDrama, 0);
    EXPECT_TRUE(hub.unitInfos == roster) << "the roster records are the same";
    EXPECT_EQ(Map(), running);
    EXPECT_EQ(Heroes(running->playerUnits), players);
    // Unit and hub must still share one record, or changes in the running battle would no longer
    // reach the roster.
    EXPECT_EQ(running->playerUnits[0]->info, hub.UnitInfoWithNum(players[0]));

    // The rebuild checks on its own too, and builds nothing.
    log.Clear();
    // The log was emptied just before, so the reason must come from this call and not from the
    // refused load.
    EXPECT_FALSE(GameScene::Instance()->InitWithDataFile("SaveData20"));
    EXPECT_TRUE(log.Contains(damage.reason)) << log.All();
    EXPECT_EQ(GameScene::Instance()->gameLayer.Get(), nullptr);
    // The failed rebuild leaves no map, and TheMap throws without one, so the good battle must be
    // back before the next round. The check is fatal for that reason.
    ASSERT_TRUE(Rebuild("SaveData10")) << "the good save still loads";
  }
}

// No battle is started here, so the saver returns no dictionary at all, which is different from an
// empty one. The hub must then report failure and leave no file behind.
TEST_F(BattleSaveCheckTest, TheSaverSavesNothingWithoutABattle) {
  EXPECT_EQ(saver.GameLayerDictionary(), std::nullopt);
  engine::LogCapture log;
  EXPECT_FALSE(Save("SaveData10"));
  EXPECT_FALSE(std::filesystem::exists(SaveFile("SaveData10")));
}

}  // namespace

#endif
