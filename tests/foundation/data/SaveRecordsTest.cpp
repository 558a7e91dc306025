// Save records: a full story save and a battle save are written byte for byte as the files kept in
// tests/fixtures/saves and reload to the same bytes; a record that lacks a key the game always
// writes, or holds another kind of value there, is refused and leaves the running game untouched.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/data/GameLayerSaver.h"
#include "foundation/data/SaveFields.h"
#include "foundation/kit/GameHooks.h"
#include "foundation/shell/DataKey.h"
#include "foundation/shell/SaveCodec.h"
#include "tests/fixtures/TempFolder.h"
#include "tests/foundation/data/SaveFileFixture.h"

#include "tests/fixtures/SourceRoot.h"

using namespace items;

namespace {

const std::filesystem::path kFixtures = SourceRoot() / "tests" / "fixtures" / "saves";

// Binary mode keeps line ends as stored, which a byte comparison needs. A file that cannot be
// opened reads as an empty text.
std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The saved JSON object without a trailing "Digest" member, so the comparison covers the records
// whatever integrity check is appended after them.
std::string TextBeforeDigest(const std::string& text) {
  const std::string marker = ",\"Digest\":\"";
  // Searched from the end, since the digest is the last member: {"A":1,"Digest":"ab"} becomes
  // {"A":1}.
  size_t at = text.rfind(marker);
  // A text without the marker, or one that does not end in a quote and a brace, comes back
  // unchanged.
  if (at == std::string::npos || text.size() < 2 || text.substr(text.size() - 2) != "\"}") return text;
  return text.substr(0, at) + "}";
}

// The state a battle map would hand over: unit records carrying their status counters.
class FixedGameLayer : public GameLayerSaver {
 public:
  std::optional<engine::Json> GameLayerDictionary() override {
    CharState poisoned;
    poisoned.poison = 2;
    poisoned.buffAttack = -2;
    poisoned.buffMove = 1;
    poisoned.isWeak = true;
    engine::Json unit = engine::Json::object();
    unit["UnitID"] = 0;
    unit["CurrentHP"] = 17;
    unit["CharStateData"] = poisoned.DictionaryValue();
    // Starts as a copy, so both units share CurrentHP 17; only the id and the status record are
    // replaced, the latter by that of an untouched CharState.
    engine::Json other = unit;
    other["UnitID"] = 2;
    other["CharStateData"] = CharState{}.DictionaryValue();
    engine::Json layer = engine::Json::object();
    layer["Turn"] = 3;
    layer["BattleUnits"] = engine::Json::array({unit, other});
    layer["Weather"] = 0.5;
    return layer;
  }
};

}  // namespace

class SaveBytesTest : public SaveFileTest {
 protected:
  void SetUp() override {
    SaveFileTest::SetUp();
    // The hook points at a member of this fixture, so the layer stays valid while the test body
    // saves through it.
    GameHooks::Current().gameLayerSaver = &gameLayer;
  }

  // A game well under way: every kind of roster record, equipment in every list and slot, names
  // that need escaping, and values at the ends of their ranges.
  void PlayAWhile() {
    DataCache& data = hub();
    Bag& bag = Bag::GetInstance();
    // The kept files hold the outcome of these steps, so a value changed below changes the saved
    // text and no longer matches them. DamagedRecordsTest also uses this state as its running
    // game.
    bag.InitData();
    data.AddNewGameDatas();
    data.SetNextRDrama();
    data.SetDifficultLevel(2);
    // 255 and 256 lie on either side of a byte's range, so a flag number cut to eight bits would
    // show.
    for (int flag : {0, 7, 255, 256, 302, 4999}) data.SetVarWith(flag, true);
    data.currentSDrama = 12;
    data.nextSDrama = 13;
    data.chapterIndex = 4;
    data.placeName = "渡口 \"北\"\n\\";
    data.eventName = "夜袭";
    data.BGMName = "Music7";
    data.maxBattlePlayerNum = 8;

    InfoComponent& lead = *data.unitInfos[0];
    lead.isPlayer = true;
    lead.LevelUpToLevel(23);
    lead.currentExp = 99;
    lead.fightNum = 31;
    lead.exitNum = 2;
    lead.addAbility.attack = 4;
    lead.addAbility.move = -1;
    lead.addMaxHp = 2147483647;
    // Written as a subtraction because 2147483648 does not fit an int, so its negated literal
    // would have a wider type.
    lead.addMaxMp = -2147483647 - 1;
    lead.weapon->level = 3;
    lead.weapon->exp = 42;
    lead.EquipAssist(Unit(hub().AssistWithNum(kTreasureCharm)));
    InfoComponent& strategist = *data.unitInfos[1];
    strategist.isPlayer = true;
    // Emptied slots give the roster a record without equipment, beside the lead, who has all three
    // slots filled.
    strategist.EquipWeapon(nullptr);
    strategist.EquipArmor(nullptr);
    strategist.EquipAssist(nullptr);
    data.unitInfos[2]->hero.force = -3;
    // Listed against the roster order, so a save or load that sorted the sortie list would change
    // the bytes.
    data.battlePlayerUnits = {data.unitInfos[1], data.unitInfos[0]};
    data.unitsForceUnbattle = {data.unitInfos[2]};

    bag.BuyWeaponWith(hub().WeaponWithNum(kBow), 2);
    // Must come before the next AddWeapon: back() has to be the second bow, leaving the first one
    // as bought.
    bag.weaponUnits.back()->level = 2;
    bag.weaponUnits.back()->exp = 5;
    bag.AddWeapon(Unit(hub().WeaponWithNum(kTreasureSword), 9));
    bag.AddArmor(Unit(hub().ArmorWithNum(kTreasureChest), 4));
    bag.AddAssist(Unit(hub().AssistWithNum(kHpCharm)));
    bag.AddSundry(hub().SundryWithNum(12), 5);
    bag.AddSundry(hub().SundryWithNum(16), 2147483647);
    // Set after the purchase, so the saved amounts do not depend on what buying did to them.
    bag.money = 123456;
    bag.ambition = 73;
  }

  // A save that does not decipher records a failure and yields an empty text, so the caller goes
  // on to its comparison instead of reading an empty optional.
  std::string SavedText(const std::string& name) {
    auto text = SaveCodec::Decode(ReadBytes(folder / name), DataKey());
    EXPECT_TRUE(text.has_value()) << name;
    return text ? TextBeforeDigest(*text) : std::string();
  }

  // Compares with the kept file; on a difference the text written is left beside the build.
  void ExpectFixture(const std::string& text, const std::string& fixture) {
    std::string kept = ReadBytes(kFixtures / fixture);
    if (text == kept) return;
    std::filesystem::path written = std::filesystem::temp_directory_path() / ("written-" + fixture);
    // The temporary stream closes at the end of the statement, so the file is complete when the
    // failure names it. A missing fixture reads as empty and ends up here as well.
    std::ofstream(written, std::ios::binary) << text;
    ADD_FAILURE() << fixture << " differs; the text written is in " << written;
  }

  FixedGameLayer gameLayer;
};

TEST_F(SaveBytesTest, StoryAndBattleSavesKeepTheirBytes) {
  PlayAWhile();
  engine::Json stage = engine::Json::parse(R"({"Queue":[1,2],"Pos":[1.5,-2],"MaxBattlePlayerNum":8})");
  ASSERT_TRUE(hub().SaveCouncilGamDatasWith(stage, "SaveData1"));
  hub().eventName.clear();  // the battle save writes language text 38 instead
  // Saved from the same game as the story save; the battle part comes from the fixed layer behind
  // the hook.
  ASSERT_TRUE(hub().SaveBattleGameDatasWithFileName("SaveData2"));
  ExpectFixture(SavedText("SaveData1"), "StorySave.json");
  ExpectFixture(SavedText("SaveData2"), "BattleSave.json");
}

TEST_F(SaveBytesTest, KeptSavesLoadAndSaveAgainToTheSameBytes) {
  for (const char* name : {"StorySave.json", "BattleSave.json"}) {
    std::string kept = ReadBytes(kFixtures / name);
    engine::Json json = engine::Json::parse(kept);
    // The save text carries its slot name, so the second save must go to the same slot for the
    // bytes to agree.
    std::string slot = json["FileName"];
    std::ofstream(folder / slot, std::ios::binary) << kept;  // plain JSON is read as it is
    // Resets the bag and the roster, so what is saved below has to come from the load and not from
    // the previous round.
    Bag::GetInstance().InitData();
    hub().AddNewGameDatas();
    ASSERT_TRUE(hub().LoadSaveWithDataFile(slot)) << name;
    // Removes the planted plain text, so SavedText can only read what the new save wrote.
    std::filesystem::remove(folder / slot);
    // A story save needs its stage handed back from the file. A battle save takes the layer from
    // the hook, which gives the same fixed units that went into the kept file.
    if (json["SaveType"] == "R")
      ASSERT_TRUE(hub().SaveCouncilGamDatasWith(json["DramaLayerData"], slot));
    else
      ASSERT_TRUE(hub().SaveBattleGameDatasWithFileName(slot));
    EXPECT_EQ(SavedText(slot), kept) << name;
  }
}

namespace {

// Paths of every key the game writes in each record of a story save, but for the few a save may
// lack: the sortie limit (older saves) and the equipment slots (only when filled).
std::vector<engine::Json::json_pointer> AlwaysWritten(const engine::Json& save) {
  using Pointer = engine::Json::json_pointer;
  std::vector<Pointer> paths;
  // Adds one path for each key directly under the record and does not descend; nested records have
  // to be listed on their own below.
  auto keysOf = [&](const Pointer& record, std::initializer_list<const char*> optional = {}) {
    for (auto& [key, value] : save.at(record).items()) {
      bool skip = false;
      for (const char* name : optional) skip = skip || key == name;
      if (!skip) paths.push_back(record / key);
    }
  };
  // The empty pointer names the whole document, so this yields the top-level keys, such as /Units.
  keysOf(Pointer(""), {"MaxBattlePlayerNum"});
  keysOf(Pointer("/Units/0"), {"WeaponDic", "ArmorDic", "AssistDic"});
  // Unit 0 is the lead, who wears an assist item, so /Units/0/AssistDic exists in the kept story
  // save. A record that is absent makes at() throw instead of being skipped.
  for (const char* record : {"/Units/0/Hero", "/Units/0/Ability", "/Units/0/AddAbility", "/Units/0/WeaponDic",
                             "/Units/0/AssistDic", "/Store", "/Store/Weapon/Weapon1", "/Store/Assist/Assist0"})
    keysOf(Pointer(record));
  return paths;
}

}  // namespace

class DamagedRecordsTest : public SaveBytesTest {
 protected:
  void SetUp() override {
    SaveBytesTest::SetUp();
    story = engine::Json::parse(ReadBytes(kFixtures / "StorySave.json"));
    battle = engine::Json::parse(ReadBytes(kFixtures / "BattleSave.json"));
    PlayAWhile();
    // The kept saves hold 8, so a limit of 3 tells a value left alone from one that was loaded.
    hub().maxBattlePlayerNum = 3;
  }

  // Everything a load may change, in one comparable text.
  std::string Snapshot() {
    engine::Json all = hub().SaveGameData();
    // Assigned and not appended to, so the list holds just the hero numbers added below. Numbers
    // are compared and not pointers, as a load may replace the unit objects.
    all["UnitsIDForceUnbattle"] = engine::Json::array();
    for (auto& info : hub().unitsForceUnbattle) all["UnitsIDForceUnbattle"].push_back(info->hero.num);
    all["MaxBattlePlayerNum"] = hub().maxBattlePlayerNum;
    // Shows a refused load that had already moved the unit counter.
    all["NextEquipNum"] = EquipmentUnit::NextNum();
    return engine::Dump(all);
  }
  bool Load(const engine::Json& save) {
    // Written as plain JSON without enciphering. The temporary stream closes with the statement,
    // so the load finds the whole text.
    std::ofstream(folder / "SaveData10", std::ios::binary) << engine::Dump(save);
    return hub().LoadSaveWithDataFile("SaveData10");
  }

  engine::Json story, battle;
};

TEST_F(DamagedRecordsTest, EveryKeyTheGameAlwaysWritesIsRequired) {
  // Taken once for all rounds: a refused load must leave the state as it was, so each round starts
  // from the same game.
  const std::string before = Snapshot();
  std::vector<engine::Json::json_pointer> paths = AlwaysWritten(story);
  // The loop below would pass on an empty or short list of paths; this bound guards against that.
  ASSERT_GT(paths.size(), 70u);
  for (const auto& path : paths) {
    engine::Json save = story;
    // A member is erased through its parent: for /Units/0/Hero/Num the object at /Units/0/Hero
    // loses "Num".
    save.at(path.parent_pointer()).erase(path.back());
    engine::LogCapture log;
    EXPECT_FALSE(Load(save)) << path.to_string();
    EXPECT_TRUE(log.Contains("\"" + path.back() + "\" is missing")) << path.to_string();
    EXPECT_TRUE(log.Contains("save SaveData10 refused")) << path.to_string();
    EXPECT_EQ(Snapshot(), before) << path.to_string();
  }
}

TEST_F(DamagedRecordsTest, ValuesOfAnotherKindAreRefused) {
  struct Case {
    const char* fault;
    const char* logged;
    // A plain function pointer is enough, because the edits below capture nothing.
    void (*edit)(engine::Json&);
  };
  // The logged text is matched as a part of the log, so it may leave out the start of a message. A
  // null counts as missing and not as a wrong kind, as the place name shows.
  const Case cases[] = {
      {"a flag read as a number", "Units[0]: \"IsPlayer\" is not true or false",
       [](engine::Json& s) { s["Units"][0]["IsPlayer"] = 1; }},
      {"money as a text", "Store: \"Money\" is not a number", [](engine::Json& s) { s["Store"]["Money"] = "123456"; }},
      {"a place name that is null", "\"PlaceName\" is missing", [](engine::Json& s) { s["PlaceName"] = nullptr; }},
      {"a hero number as a text", "Units[1].Hero: \"Num\" is not a number",
       [](engine::Json& s) { s["Units"][1]["Hero"]["Num"] = "1"; }},
      {"stats that are no object", "Units[2]: \"Ability\" is not an object",
       [](engine::Json& s) { s["Units"][2]["Ability"] = engine::Json::array(); }},
      {"flags that are no list", "\"VarData\" is not a list", [](engine::Json& s) { s["VarData"] = true; }},
      {"a roster that is no list", "\"Units\" is not a list", [](engine::Json& s) { s["Units"] = s["Units"][0]; }},
      {"a consumable count as a text", "Store.Sundry.12 is not a number",
       [](engine::Json& s) { s["Store"]["Sundry"]["12"] = "5"; }},
      {"an assist item among the weapons", "where \"Weapon\" belongs",
       [](engine::Json& s) { s["Store"]["Weapon"]["Weapon0"]["Type"] = "Assist"; }},
      {"a weapon in the armour slot", "where \"Armor\" belongs",
       [](engine::Json& s) { s["Units"][0]["ArmorDic"]["Type"] = "Weapon"; }},
      {"an unknown kind of save", "\"SaveType\" is neither S nor R", [](engine::Json& s) { s["SaveType"] = "Q"; }},
      {"a story save without the stage", "\"DramaLayerData\" is missing from a story save",
       [](engine::Json& s) { s.erase("DramaLayerData"); }},
      {"a story save without the barred list", "\"UnitsIDForceUnbattle\" is missing",
       [](engine::Json& s) { s.erase("UnitsIDForceUnbattle"); }},
  };
  const std::string before = Snapshot();
  for (const Case& c : cases) {
    // A fresh copy for each case, so every refusal comes from a single fault.
    engine::Json save = story;
    c.edit(save);
    engine::LogCapture log;
    EXPECT_FALSE(Load(save)) << c.fault;
    EXPECT_TRUE(log.Contains(c.logged)) << c.fault;
    EXPECT_EQ(Snapshot(), before) << c.fault;
  }

  // Checked apart from the table, whose edits all start from the story save: GameLayerDic is
  // required of a battle save as DramaLayerData is of a story save.
  engine::Json save = battle;
  save.erase("GameLayerDic");
  engine::LogCapture log;
  EXPECT_FALSE(Load(save));
  EXPECT_TRUE(log.Contains("\"GameLayerDic\" is missing from a battle save"));
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(DamagedRecordsTest, KeysASaveMayLackAreNotRequired) {
  // Equipment slots are written only when filled; older saves lack the sortie limit; battle saves
  // have no barred list (the kept battle save has none).
  engine::Json save = story;
  for (const char* slot : {"WeaponDic", "ArmorDic", "AssistDic"}) save["Units"][0].erase(slot);
  save.erase("MaxBattlePlayerNum");
  ASSERT_TRUE(Load(save));
  // The running game's lead carried a weapon, so a null here shows that a missing slot is loaded
  // as empty and does not keep the old item.
  EXPECT_EQ(hub().unitInfos[0]->weapon, nullptr);
  // 3 is the value given in SetUp: without the key the current limit stays.
  EXPECT_EQ(hub().maxBattlePlayerNum, 3);
  EXPECT_EQ(hub().unitsForceUnbattle.size(), 1u);
  // Loaded on top of the story save, which left one barred unit. A missing barred list empties the
  // list, unlike the missing limit above, which changes nothing.
  ASSERT_TRUE(Load(battle));
  EXPECT_TRUE(hub().unitsForceUnbattle.empty());
  EXPECT_EQ(hub().maxBattlePlayerNum, 8);
}

TEST_F(DamagedRecordsTest, StatusCounterRecordsNeedEveryKey) {
  CharState state;
  // Values other than the defaults, so a field that was not read back would make the comparison
  // below fail.
  state.buffAll = -2;
  state.isWeak = true;
  const engine::Json good = state.DictionaryValue();
  CharState back;
  ASSERT_TRUE(SaveReader(good).Read(back));
  EXPECT_EQ(back, state);
  for (auto& [key, value] : good.items()) {
    // The key is erased from a copy, since the loop is still walking over the members of the good
    // record.
    engine::Json record = good;
    record.erase(key);
    // The second argument names the record, and the fault text starts with it.
    SaveReader reader(record, "CharStateData");
    CharState read;
    EXPECT_FALSE(reader.Read(read)) << key;
    // Compared whole and not as a part: with one key gone, the first fault must name that key and
    // nothing else.
    EXPECT_EQ(reader.FirstFault(), "CharStateData: \"" + key + "\" is missing");
  }
}
