// Save games: the exact top level of story and battle saves, the cipher on disk, and a load that
// either restores the whole game or leaves the running one untouched.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/data/GameLayerSaver.h"
#include "foundation/kit/GameHooks.h"
#include "foundation/shell/DataKey.h"
#include "foundation/shell/SaveCodec.h"
#include "tests/fixtures/TempFolder.h"
#include "tests/foundation/data/SaveFileFixture.h"

using namespace items;

namespace {

// Takes the place of the battle map. DataCache reaches it through GameHooks::gameLayerSaver and
// gets `state` back unchanged. An empty optional is how it reports that there is no battle map,
// and `calls` lets a test check how often it was asked.
class FakeGameLayer : public GameLayerSaver {
 public:
  std::optional<engine::Json> GameLayerDictionary() override {
    ++calls;
    return state;
  }
  std::optional<engine::Json> state = engine::Json::parse(R"({"Turn":3,"Units":[{"Id":1}]})");
  int calls = 0;
};

// Returns the keys in the order the JSON iterates them, so comparing the result with a list checks
// the order as well as the names.
std::vector<std::string> Keys(const engine::Json& json) {
  std::vector<std::string> keys;
  for (auto& [key, value] : json.items()) keys.push_back(key);
  return keys;
}

// Keys shared by both kinds of save, in the order they are written. SaveGameData alone yields
// exactly this list; the tests append the keys of the kind of save after it, so a new shared key
// has to be added here at its right place.
const std::vector<std::string> kCommonKeys = {
    "Units",     "Level",     "VarData", "CurrentRDrama",  "CurrentSDrama", "NextRDrama", "NextSDrama", "ChapterIndex",
    "EventName", "PlaceName", "BGMName", "DifficultLevel", "Store",         "BFIndex",    "Time"};

}  // namespace

class SavesTest : public SaveFileTest {
 protected:
  void SetUp() override {
    SaveFileTest::SetUp();
    // The hook holds a plain pointer to a member of the fixture, so it is good only while this
    // test object lives.
    GameHooks::Current().gameLayerSaver = &gameLayer;
    StartGame();
  }
  DataCache& hub() { return DataCache::GetInstance(); }

  // A game in progress with something in every part of the state.
  void StartGame() {
    DataCache& data = hub();
    Bag::GetInstance().InitData();
    // Fills the roster, so it has to come before any line that indexes unitInfos. It also resets
    // names, which is why placeName and BGMName are set further down.
    data.AddNewGameDatas();
    data.SetNextRDrama();
    // Also raises flag 302, which mirrors the difficulty; the story save test expects that flag
    // although no line here sets it directly.
    data.SetDifficultLevel(1);
    data.SetVarWith(40, true);
    // The last valid flag: the saved list has 5000 entries, 0 to 4999.
    data.SetVarWith(4999, true);
    data.currentSDrama = 6;
    data.nextSDrama = 7;
    data.chapterIndex = 2;
    data.placeName = "渡口";
    data.BGMName = "Music3";
    data.maxBattlePlayerNum = 6;
    data.unitInfos[0]->isPlayer = true;
    data.unitInfos[0]->LevelUpToLevel(14);
    data.unitInfos[0]->currentExp = 55;
    data.unitInfos[2]->isPlayer = true;
    // The sortie order differs from the roster order, so BFIndex must come out as [2,0]; a save
    // that sorted the heroes would show up.
    data.battlePlayerUnits = {data.unitInfos[2], data.unitInfos[0]};
    data.unitsForceUnbattle = {data.unitInfos[1]};
    Bag::GetInstance().money = 777;
  }

  // Uses the game's own codec and key, so a load gets past the cipher and has to judge the text
  // itself.
  void WriteEnciphered(const std::string& name, const std::string& text) {
    WriteRaw(name, *SaveCodec::Encode(text, DataKey()));
  }
  // Everything a load may change, in one comparable text.
  std::string Snapshot() {
    DataCache& data = hub();
    // SaveGameData covers the shared keys only. The barred heroes, the sortie limit and the next
    // equipment number are added by hand below, since a load may change them too. "Time" is among
    // the shared keys, so two snapshots match only if the clock gives the same text for both.
    engine::Json all = data.SaveGameData();
    all["UnitsIDForceUnbattle"] = engine::Json::array();
    for (auto& info : data.unitsForceUnbattle) all["UnitsIDForceUnbattle"].push_back(info->hero.num);
    all["MaxBattlePlayerNum"] = data.maxBattlePlayerNum;
    all["NextEquipNum"] = EquipmentUnit::NextNum();
    return engine::Dump(all);
  }

  FakeGameLayer gameLayer;
};

TEST_F(SavesTest, StorySaveTopLevelAndCipher) {
  engine::Json stage = engine::Json::parse(R"({"Queue":[1,2],"MaxBattlePlayerNum":6})");
  ASSERT_TRUE(hub().SaveCouncilGamDatasWith(stage, "SaveData12"));
  std::string bytes = FileText("SaveData12");
  EXPECT_FALSE(SaveCodec::IsPlainJsonObject(bytes));
  engine::Json save = ReadSave("SaveData12");

  std::vector<std::string> expect = kCommonKeys;
  for (const char* key :
       {"FileName", "SaveType", "UnitsIDForceUnbattle", "DramaLayerData", "MaxBattlePlayerNum", "Digest"})
    expect.push_back(key);
  EXPECT_EQ(Keys(save), expect);
  // The level of hero 0, which StartGame raised to 14.
  EXPECT_EQ(save["Level"], 14);
  EXPECT_EQ(save["VarData"].size(), 5000u);
  EXPECT_EQ(save["VarData"][40], true);
  EXPECT_EQ(save["VarData"][302], true);
  EXPECT_EQ(save["EventName"], "序章");
  EXPECT_EQ(save["PlaceName"], "渡口");
  EXPECT_EQ(save["BGMName"], "Music3");
  EXPECT_EQ(save["DifficultLevel"], 1);
  EXPECT_EQ(save["Store"]["Money"], 777);
  EXPECT_EQ(save["BFIndex"], engine::Json::parse("[2,0]"));
  EXPECT_EQ(save["Time"], "03/07 09:05");
  EXPECT_EQ(save["FileName"], "SaveData12");
  EXPECT_EQ(save["SaveType"], "R");
  // Barred heroes are stored by hero number, here that of unitInfos[1].
  EXPECT_EQ(save["UnitsIDForceUnbattle"], engine::Json::parse("[1]"));
  EXPECT_EQ(save["DramaLayerData"], stage);
  EXPECT_EQ(save["MaxBattlePlayerNum"], 6);
  EXPECT_EQ(save["Units"][0], hub().unitInfos[0]->DictionaryValue());
}

TEST_F(SavesTest, NamesNeverSetAreEmptyTextsAndNoHeroZeroGivesLevelZero) {
  DataCache& data = hub();
  // Starting a new game clears the place and music names StartGame had set, so both read as empty
  // texts below.
  data.AddNewGameDatas();
  // Takes hero 0 out of the roster; the saved level then has no hero to come from and falls back
  // to 0.
  data.unitInfos.erase(data.unitInfos.begin());
  data.languageDic.erase("38");
  engine::Json save = data.SaveGameData();
  EXPECT_EQ(save["Level"], 0);
  EXPECT_EQ(save["PlaceName"], "");
  EXPECT_EQ(save["BGMName"], "");
  EXPECT_EQ(save["EventName"], "38");  // a missing text reads as its number
  EXPECT_EQ(Keys(save), kCommonKeys);
}

TEST_F(SavesTest, BattleSaveTopLevel) {
  // With no stage given, the auto save is a battle save in SaveData2 and asks the game layer for
  // its dictionary once.
  ASSERT_TRUE(hub().SaveAutoSaveDatasWith(nullptr));
  EXPECT_EQ(gameLayer.calls, 1);
  engine::Json save = ReadSave("SaveData2");
  std::vector<std::string> expect = kCommonKeys;
  for (const char* key : {"FileName", "SaveType", "GameLayerDic", "MaxBattlePlayerNum", "Digest"})
    expect.push_back(key);
  EXPECT_EQ(Keys(save), expect);
  EXPECT_EQ(save["SaveType"], "S");
  EXPECT_EQ(save["FileName"], "SaveData2");
  EXPECT_EQ(save["GameLayerDic"], *gameLayer.state);

  // Without a battle map no battle save is written: it would read back as a story save.
  gameLayer.state.reset();
  engine::LogCapture log;
  EXPECT_FALSE(hub().SaveBattleGameDatasWithFileName("SaveData11"));
  EXPECT_FALSE(std::filesystem::exists(folder / "SaveData11"));
}

TEST_F(SavesTest, StoryAndBattleRoundTrips) {
  engine::Json stage = engine::Json::parse(R"({"Queue":[1]})");
  ASSERT_TRUE(hub().SaveCouncilGamDatasWith(stage, "SaveData10"));
  ASSERT_TRUE(hub().SaveBattleGameDatasWithFileName("SaveData11"));
  // Taken before the loop spoils the state; both files hold this same game.
  const std::string saved = Snapshot();

  for (const char* name : {"SaveData10", "SaveData11"}) {
    // Everything from here to the load moves the running game away from the saved one, so a part
    // that the load forgot to restore keeps its wrong value and fails the comparison. It is
    // repeated for each file, as the first load has already put the state right.
    Bag::GetInstance().InitData();
    hub().AddNewGameDatas();
    hub().SetDifficultLevel(-1);
    hub().maxBattlePlayerNum = 0;
    EquipmentUnit::SetNextNumWithValue(99);
    ASSERT_TRUE(hub().LoadSaveWithDataFile(name)) << name;
    engine::Json loaded = engine::Json::parse(Snapshot());
    engine::Json expect = engine::Json::parse(saved);
    // A battle save carries no barred list, so loading one leaves the list empty, while the story
    // save brings back [1].
    if (std::string(name) == "SaveData11") expect["UnitsIDForceUnbattle"] = engine::Json::array();
    EXPECT_EQ(loaded, expect) << name;
    EXPECT_EQ(hub().battlePlayerUnits[0], hub().unitInfos[2]);  // the sortie refers to roster records
  }
  // A loaded record has full HP and MP and no status.
  EXPECT_EQ(hub().unitInfos[0]->currentHP(), hub().unitInfos[0]->maxHP);
}

TEST_F(SavesTest, DamagedSavesLeaveTheRunningGameUntouched) {
  ASSERT_TRUE(hub().SaveCouncilGamDatasWith(engine::Json::object(), "SaveData10"));
  const engine::Json good = ReadSave("SaveData10");
  // Each call starts from a fresh copy of the good save, so the damages do not add up. With the
  // digest gone, a refusal must come from the change itself; LoadCases shows that a save without a
  // digest is accepted.
  auto edited = [&](auto change) {
    engine::Json save = good;
    save.erase("Digest");  // edited by hand
    change(save);
    return engine::Dump(save);
  };
  // Written raw, so the failure has to be caught while deciphering, before there is any text to
  // parse.
  WriteRaw("BadPadding", std::string(32, '\x5a'));
  WriteEnciphered("Malformed", R"({"Units":[{"Hero":)");
  WriteEnciphered("NotAnObject", "[1,2,3]");
  WriteEnciphered("UnknownEquipmentType",
                  edited([](engine::Json& s) { s["Store"]["Weapon"]["Weapon0"]["Type"] = "Shield"; }));
  // Only the second unit is bad. A load that replaced the roster while still reading would already
  // have taken in the first one, which the snapshot would reveal.
  WriteEnciphered("UnknownHero", edited([](engine::Json& s) { s["Units"][1]["Hero"]["Num"] = 321; }));
  WriteEnciphered("UnknownItem", edited([](engine::Json& s) { s["Store"]["Sundry"]["404"] = 1; }));
  WriteEnciphered("NoUnits", edited([](engine::Json& s) { s.erase("Units"); }));
  WriteEnciphered("NoStore", edited([](engine::Json& s) { s.erase("Store"); }));
  WriteEnciphered("FlagsNotAList", edited([](engine::Json& s) { s["VarData"] = 5; }));
  WriteEnciphered("SortieNotAList", edited([](engine::Json& s) { s["BFIndex"] = "0"; }));
  WriteRaw("Empty", "");

  const std::string before = Snapshot();
  for (const char* name : {"Missing", "BadPadding", "Malformed", "NotAnObject", "UnknownEquipmentType", "UnknownHero",
                           "UnknownItem", "NoUnits", "NoStore", "FlagsNotAList", "SortieNotAList", "Empty"}) {
    engine::LogCapture log;
    EXPECT_FALSE(hub().LoadSaveWithDataFile(name)) << name;
    // The refusal alone is not enough: the whole state, including the equipment counter, must be
    // what it was before the attempt.
    EXPECT_EQ(Snapshot(), before) << name;
    EXPECT_GT(log.Count(engine::LogLevel::Error), 0) << name;
  }
  engine::LogCapture log;
  EXPECT_FALSE(hub().LoadSaveWithDataFile("Missing"));
  EXPECT_TRUE(log.Contains("存档文件未找到 Missing"));
}

TEST_F(SavesTest, LoadCases) {
  ASSERT_TRUE(hub().SaveCouncilGamDatasWith(engine::Json::object(), "SaveData10"));
  engine::Json save = ReadSave("SaveData10");
  save.erase("Digest");  // edited by hand

  // The stored difficulty decides the mirror flag; an unknown sortie hero, and an entry that is no
  // number, is skipped (not read as hero 0).
  save["DifficultLevel"] = 0;
  // Contradicts the difficulty of 0 on purpose. After the load the flag is false, so the stored
  // difficulty wins over the stored flag.
  save["VarData"][302] = true;
  // Of the five entries, 2 and 0 name roster heroes, 88 names none, and "x" and null are no
  // numbers. The result is heroes 2 and 0 in that order.
  save["BFIndex"] = engine::Json::parse(R"([2,88,"x",null,0])");
  save["MaxBattlePlayerNum"] = 9;
  WriteEnciphered("SaveData13", engine::Dump(save));
  ASSERT_TRUE(hub().LoadSaveWithDataFile("SaveData13"));
  EXPECT_FALSE(hub().VarValueWith(302));
  EXPECT_EQ(hub().difficultLevel, 0);
  EXPECT_EQ(hub().battlePlayerUnits, (std::vector<InfoComponentPtr>{hub().unitInfos[2], hub().unitInfos[0]}));
  EXPECT_EQ(hub().maxBattlePlayerNum, 9);

  // A battle save has no barred list; an older save without the sortie limit keeps the current one.
  save["SaveType"] = "S";
  save.erase("UnitsIDForceUnbattle");
  save.erase("DramaLayerData");
  save.erase("MaxBattlePlayerNum");
  save["GameLayerDic"] = engine::Json::object();
  // Bars a hero in the running game, so the empty list after the load proves that it was cleared
  // and not merely never filled.
  hub().unitsForceUnbattle = {hub().unitInfos[1]};
  WriteRaw("SaveData14", engine::Dump(save));  // plain JSON is read as it is
  ASSERT_TRUE(hub().LoadSaveWithDataFile("SaveData14"));
  EXPECT_TRUE(hub().unitsForceUnbattle.empty());
  // The 9 comes from the SaveData13 load above; this file has no limit of its own.
  EXPECT_EQ(hub().maxBattlePlayerNum, 9);
}
