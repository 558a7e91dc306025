// Save records: a full story save and a battle save are written byte for byte as the files kept in
// tests/fixtures/saves, and loading those files and saving again gives the same bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/data/GameLayerSaver.h"
#include "foundation/shell/DataKey.h"
#include "foundation/shell/SaveCodec.h"
#include "tests/fixtures/TempFolder.h"
#include "tests/foundation/data/RecordFixture.h"

using namespace items;

namespace {

const std::filesystem::path kFixtures =
    std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "fixtures" / "saves";

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The saved JSON object without a trailing "Digest" member, so the comparison covers the records
// whatever integrity check is appended after them.
std::string TextBeforeDigest(const std::string& text) {
  const std::string marker = ",\"Digest\":\"";
  size_t at = text.rfind(marker);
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

class SaveBytesTest : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    engine::Engine::Get().folders().persistent = folder.Path();
    engine::Engine::Get().SetWallClock(std::make_unique<engine::FixedWallClock>(1772874300));  // 03/07 09:05
    DataCache::SetGameLayerSaver(&gameLayer);
    hub().languageDic["38"] = "序章";
  }
  void TearDown() override {
    DataCache::SetGameLayerSaver(nullptr);
    RecordTest::TearDown();
  }

  // A game well under way: every kind of roster record, equipment in every list and slot, names
  // that need escaping, and values at the ends of their ranges.
  void PlayAWhile() {
    DataCache& data = hub();
    Bag& bag = Bag::GetInstance();
    bag.InitData();
    data.AddNewGameDatas();
    data.SetNextRDrama();
    data.SetDifficultLevel(2);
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
    lead.addMaxMp = -2147483647 - 1;
    lead.weapon->level = 3;
    lead.weapon->exp = 42;
    lead.EquipAssist(Unit(hub().AssistWithNum(kTreasureCharm)));
    InfoComponent& strategist = *data.unitInfos[1];
    strategist.isPlayer = true;
    strategist.EquipWeapon(nullptr);
    strategist.EquipArmor(nullptr);
    strategist.EquipAssist(nullptr);
    data.unitInfos[2]->hero.force = -3;
    data.battlePlayerUnits = {data.unitInfos[1], data.unitInfos[0]};
    data.unitsForceUnbattle = {data.unitInfos[2]};

    bag.BuyWeaponWith(hub().WeaponWithNum(kBow), 2);
    bag.weaponUnits.back()->level = 2;
    bag.weaponUnits.back()->exp = 5;
    bag.AddWeapon(Unit(hub().WeaponWithNum(kTreasureSword), 9));
    bag.AddArmor(Unit(hub().ArmorWithNum(kTreasureChest), 4));
    bag.AddAssist(Unit(hub().AssistWithNum(kHpCharm)));
    bag.AddSundry(hub().SundryWithNum(12), 5);
    bag.AddSundry(hub().SundryWithNum(16), 2147483647);
    bag.money = 123456;
    bag.ambition = 73;
  }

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
    std::ofstream(written, std::ios::binary) << text;
    ADD_FAILURE() << fixture << " differs; the text written is in " << written;
  }

  TempFolder folder;
  FixedGameLayer gameLayer;
};

TEST_F(SaveBytesTest, StoryAndBattleSavesKeepTheirBytes) {
  PlayAWhile();
  engine::Json stage = engine::Json::parse(R"({"Queue":[1,2],"Pos":[1.5,-2],"MaxBattlePlayerNum":8})");
  ASSERT_TRUE(hub().SaveCouncilGamDatasWith(stage, "SaveData1"));
  hub().eventName.clear();  // the battle save writes language text 38 instead
  ASSERT_TRUE(hub().SaveBattleGameDatasWithFileName("SaveData2"));
  ExpectFixture(SavedText("SaveData1"), "StorySave.json");
  ExpectFixture(SavedText("SaveData2"), "BattleSave.json");
}

TEST_F(SaveBytesTest, KeptSavesLoadAndSaveAgainToTheSameBytes) {
  for (const char* name : {"StorySave.json", "BattleSave.json"}) {
    std::string kept = ReadBytes(kFixtures / name);
    engine::Json json = engine::Json::parse(kept);
    std::string slot = json["FileName"];
    std::ofstream(folder / slot, std::ios::binary) << kept;  // plain JSON is read as it is
    Bag::GetInstance().InitData();
    hub().AddNewGameDatas();
    ASSERT_TRUE(hub().LoadSaveWithDataFile(slot)) << name;
    std::filesystem::remove(folder / slot);
    if (json["SaveType"] == "R")
      ASSERT_TRUE(hub().SaveCouncilGamDatasWith(json["DramaLayerData"], slot));
    else
      ASSERT_TRUE(hub().SaveBattleGameDatasWithFileName(slot));
    EXPECT_EQ(SavedText(slot), kept) << name;
  }
}
