// Save safety: what no game writes is refused at load; every save the loader accepts, saved again
// by the game, loads again to the same state; whole-block edits of the cipher are refused.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <fstream>
#include <functional>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/data/EquipmentData.h"
#include "foundation/shell/BackupBundle.h"
#include "foundation/shell/DataKey.h"
#include "foundation/shell/ResManager.h"
#include "foundation/shell/SaveCodec.h"
#include "tests/fixtures/TempFolder.h"
#include "tests/foundation/data/SaveFileFixture.h"

using namespace items;

namespace {

struct Mutation {
  std::string name;
  std::function<void(engine::Json&)> apply;
};

class SaveChecksTest : public SaveFileTest {
 protected:
  void SetUp() override {
    SaveFileTest::SetUp();
    StartGame();
    ASSERT_TRUE(hub().SaveCouncilGamDatasWith(stage, "SaveData10"));
    base = ReadSave("SaveData10");
  }

  // A game with something in every list: bought and levelled items in the bag, then the roster,
  // whose worn items carry the newest unit numbers.
  void StartGame() {
    Bag& bag = Bag::GetInstance();
    bag.InitData();
    bag.AddWeapon(Unit(hub().WeaponWithNum(kLance), 3));
    bag.AddWeapon(Unit(hub().WeaponWithNum(kTreasureSword), 7));
    bag.weaponUnits.back()->exp = 30;
    bag.AddSundry(hub().SundryWithNum(12), 2);
    bag.money = 4321;
    hub().AddNewGameDatas();
    hub().SetNextRDrama();
    hub().unitInfos[0]->isPlayer = true;
    hub().unitInfos[0]->LevelUpToLevel(12);
    hub().unitInfos[0]->currentExp = 40;
    hub().battlePlayerUnits = {hub().unitInfos[0], hub().unitInfos[2]};
    hub().unitsForceUnbattle = {hub().unitInfos[1]};
  }

  void WriteEnciphered(const std::string& name, const engine::Json& save) {
    WriteRaw(name, *SaveCodec::Encode(engine::Dump(save), DataKey()));
  }

  // The table a row really comes from, which the save image cannot show.
  std::string TableOf(const EquipmentUnitPtr& eu) {
    if (!eu || !eu->equipment) return "none";
    int num = eu->equipment->num;
    if (hub().WeaponWithNum(num) == eu->equipment) return "Weapon";
    if (hub().ArmorWithNum(num) == eu->equipment) return "Armor";
    if (hub().AssistWithNum(num) == eu->equipment) return "Assist";
    return "elsewhere";
  }
  // Everything a load sets, in one comparable value: what a story save holds (the flags as one
  // text, the event name as the writer shows it) and the table of every owned item, which the
  // save cannot show.
  engine::Json Image() {
    DataCache& data = hub();
    engine::Json image = engine::Json::object();
    for (const auto& info : data.unitInfos) image["Units"].push_back(info->DictionaryValue());
    std::string flags;
    for (bool flag : data.varArray) flags += flag ? '1' : '0';
    image["VarData"] = flags;
    image["Indices"] = {data.currentRDrama, data.currentSDrama,  data.nextRDrama,        data.nextSDrama,
                        data.chapterIndex,  data.difficultLevel, data.maxBattlePlayerNum};
    image["Names"] = {data.eventName.empty() ? data.languageDic["38"] : data.eventName, data.placeName, data.BGMName};
    image["Store"] = Bag::GetInstance().DictionaryValue();
    for (const auto* list : {&data.battlePlayerUnits, &data.unitsForceUnbattle}) {
      engine::Json nums = engine::Json::array();
      for (const auto& info : *list) nums.push_back(info->hero.num);
      image["Lists"].push_back(nums);
    }
    Bag& bag = Bag::GetInstance();
    for (const auto* list : {&bag.weaponUnits, &bag.armorUnits, &bag.assistUnits})
      for (const auto& eu : *list) image["Tables"].push_back(TableOf(eu));
    for (const auto& info : data.unitInfos)
      for (const auto* slot : {&info->weapon, &info->armor, &info->assist}) image["Tables"].push_back(TableOf(*slot));
    return image;
  }

  // Ordinary play on a loaded game: nothing here may overflow, whatever the save held.
  void PlayALittle() {
    Bag& bag = Bag::GetInstance();
    for (const auto* list : {&bag.weaponUnits, &bag.armorUnits, &bag.assistUnits})
      for (const auto& eu : *list) {
        eu->LevelUp();
        eu->ValueAbility();
      }
    for (const auto& su : std::vector<SundryUnitPtr>(bag.sundriesUnits)) {
      bag.AddSundry(su->sundry, 1);
      bag.UseSundry(su->sundry->num);
    }
    bag.BuyWeaponWith(hub().WeaponWithNum(kSword), 1);
    bag.AddFairyFruitWithType(FairyFruitTypeForce);
    for (const auto& info : hub().unitInfos) {
      for (const auto& other : hub().unitInfos) {
        info->ExpAttackTo(other.get(), false, -5);
        info->ExpAttackTo(other.get(), true, 0);
        info->WeaponExpTo(other.get(), false, false);
        info->ArmorExpFrom(other.get(), true, false);
      }
      info->WeaponLevelUp();
      info->ArmorLevelUp();
      for (int effect = SEAddForce; effect <= SEAddLuck; ++effect) {
        EquipmentData fruit;
        fruit.numEffect = effect;
        fruit.valueEffect = 1;
        fruit.EffectForUnit(*info, nullptr);
      }
      info->LevelUpBy(1);
    }
    while (!bag.weaponUnits.empty()) bag.SellWeapon(bag.weaponUnits.front());
    while (!bag.armorUnits.empty()) bag.SellArmor(bag.armorUnits.front());
  }

  engine::Json stage = engine::Json::parse(R"({"Queue":[1,2]})");
  engine::Json base;
};

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// Every JSON pointer below `root` whose value is no object or array. Alike parts are sampled: the
// first two flags, and of the later roster records only their equipment.
std::vector<std::string> Leaves(const engine::Json& root) {
  std::vector<std::string> leaves;
  const engine::Json flat = root.flatten();
  for (auto& [pointer, value] : flat.items()) {
    if (StartsWith(pointer, "/VarData/") && std::stoi(pointer.substr(9)) >= 2) continue;
    if (StartsWith(pointer, "/Units/") && !StartsWith(pointer, "/Units/0/") &&
        pointer.find("Dic/") == std::string::npos)
      continue;
    leaves.push_back(pointer);
  }
  return leaves;
}

// Pointers of every object that holds "Type": the equipment records of the bag and the roster.
std::vector<std::string> EquipmentRecords(const std::vector<std::string>& leaves) {
  std::vector<std::string> records;
  for (const std::string& leaf : leaves)
    if (leaf.size() > 5 && leaf.compare(leaf.size() - 5, 5, "/Type") == 0)
      records.push_back(leaf.substr(0, leaf.size() - 5));
  return records;
}

// The edits a fuzzer makes to a save: extreme and wrong-typed values in every field, missing keys,
// records claiming another table, repeated heroes and stacks.
std::vector<Mutation> Mutations(const engine::Json& base) {
  std::vector<Mutation> mutations;
  const engine::Json values[] = {INT_MAX, INT_MIN, -1, 0, "12"};
  const std::vector<std::string> leaves = Leaves(base);
  for (size_t i = 0; i < leaves.size(); ++i) {
    const std::string& leaf = leaves[i];
    // Every value on the inventory and the top level; the many roster fields take turns.
    bool all = !StartsWith(leaf, "/Units/");
    for (size_t v = 0; v < std::size(values); ++v) {
      if (!all && v != i % std::size(values) && v != (i + 2) % std::size(values)) continue;
      const engine::Json& value = values[v];
      mutations.push_back({leaf + " = " + engine::Dump(value),
                           [leaf, value](engine::Json& s) { s[engine::Json::json_pointer(leaf)] = value; }});
    }
    mutations.push_back({"without " + leaf, [leaf](engine::Json& s) {
                           engine::Json::json_pointer pointer(leaf);
                           engine::Json& parent = s[pointer.parent_pointer()];
                           if (parent.is_array())
                             parent.erase(std::stoul(pointer.back()));
                           else
                             parent.erase(pointer.back());
                         }});
  }
  for (auto& [key, value] : base.items())
    mutations.push_back({"without " + key, [key = key](engine::Json& s) { s.erase(key); }});
  for (const std::string& record : EquipmentRecords(leaves))
    for (const char* type : {"Weapon", "Armor", "Assist"})
      mutations.push_back({record + " of Type " + type, [record, type](engine::Json& s) {
                             s[engine::Json::json_pointer(record + "/Type")] = type;
                           }});
  mutations.push_back({"an Assist record under Armor",
                       [](engine::Json& s) { s["Store"]["Armor"]["Armor7"] = s["Store"]["Assist"]["Assist0"]; }});
  mutations.push_back({"a hero twice", [](engine::Json& s) { s["Units"].push_back(s["Units"][0]); }});
  mutations.push_back({"no roster", [](engine::Json& s) { s["Units"] = engine::Json::array(); }});
  mutations.push_back({"a stack twice", [](engine::Json& s) { s["Store"]["Sundry"]["012"] = 1; }});
  mutations.push_back({"a sortie hero twice", [](engine::Json& s) { s["BFIndex"].push_back(0); }});
  return mutations;
}

}  // namespace

// The edits fall into shards, each a test of its own, so that they run side by side.
constexpr int kShards = 6;
class SaveRoundTrip : public SaveChecksTest, public testing::WithParamInterface<int> {};

TEST_P(SaveRoundTrip, EveryAcceptedSaveSavesAndLoadsAgainToTheSameState) {
  int accepted = 0;
  const std::vector<Mutation> mutations = Mutations(base);
  for (size_t i = GetParam(); i < mutations.size(); i += kShards) {
    const Mutation& m = mutations[i];
    SCOPED_TRACE(m.name);
    engine::Json save = base;
    m.apply(save);
    save.erase("Digest");               // an older save, or one edited by hand
    auto flags = save.find("VarData");  // flags left out read false: a shorter list loads faster
    if (flags != save.end() && flags->is_array() && flags->size() > 8) flags->erase(flags->begin() + 8, flags->end());
    WriteEnciphered("SaveData13", save);
    engine::LogCapture log;
    if (!hub().LoadSaveWithDataFile("SaveData13")) continue;
    ++accepted;
    const engine::Json image = Image();
    ASSERT_TRUE(hub().SaveCouncilGamDatasWith(stage, "SaveData14"));
    ASSERT_TRUE(hub().LoadSaveWithDataFile("SaveData14")) << log.All();
    engine::Json again = Image();
    EXPECT_EQ(again, image) << engine::Dump(engine::Json::diff(image, again));
    // Play on the accepted game goes on being saved and loaded.
    PlayALittle();
    ASSERT_TRUE(hub().SaveCouncilGamDatasWith(stage, "SaveData14"));
    EXPECT_TRUE(hub().LoadSaveWithDataFile("SaveData14")) << log.All();
  }
  EXPECT_GT(accepted, 5);  // the property is not vacuous: many edits read back harmlessly
}

INSTANTIATE_TEST_SUITE_P(Edits, SaveRoundTrip, testing::Range(0, kShards));

TEST_F(SaveChecksTest, WhatNoGameWritesIsRefused) {
  int newestWorn = 0;
  for (const auto& info : hub().unitInfos)
    for (const auto* slot : {&info->weapon, &info->armor, &info->assist})
      if (*slot) newestWorn = std::max(newestWorn, (*slot)->num);
  const int newestInBag = Bag::GetInstance().weaponUnits.back()->num;
  const Mutation cases[] = {
      {"an Assist record under Armor", [](engine::Json& s) { s["Store"]["Armor"]["Armor0"]["Type"] = "Assist"; }},
      {"a weapon slot of Type Assist", [](engine::Json& s) { s["Units"][1]["WeaponDic"]["Type"] = "Assist"; }},
      {"an armour slot of Type Weapon", [](engine::Json& s) { s["Units"][2]["ArmorDic"]["Type"] = "Weapon"; }},
      {"a count of 0", [](engine::Json& s) { s["Store"]["Sundry"]["0"] = 0; }},
      {"a negative count", [](engine::Json& s) { s["Store"]["Sundry"]["12"] = -3; }},
      {"two stacks of one consumable", [](engine::Json& s) { s["Store"]["Sundry"]["012"] = 1; }},
      {"negative money", [](engine::Json& s) { s["Store"]["Money"] = -1; }},
      {"negative ambition", [](engine::Json& s) { s["Store"]["Ambition"] = -50; }},
      {"the next unit number taken in the bag",
       [newestInBag](engine::Json& s) { s["Store"]["NextEquipNum"] = newestInBag; }},
      {"the next unit number taken by a worn item",
       [newestWorn](engine::Json& s) { s["Store"]["NextEquipNum"] = newestWorn; }},
      {"the next unit number below a worn item",
       [newestWorn](engine::Json& s) { s["Store"]["NextEquipNum"] = newestWorn - 1; }},
      {"two records of one hero", [](engine::Json& s) { s["Units"][2] = s["Units"][0]; }},
      {"an empty roster", [](engine::Json& s) { s["Units"] = engine::Json::array(); }},
  };
  const engine::Json before = Image();
  for (const Mutation& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Json save = base;
    c.apply(save);
    save.erase("Digest");
    WriteEnciphered("SaveData13", save);
    engine::LogCapture log;
    EXPECT_FALSE(hub().LoadSaveWithDataFile("SaveData13"));
    EXPECT_TRUE(log.Contains("save SaveData13 refused: ")) << log.All();
    EXPECT_EQ(Image(), before);
  }
  // The unedited save and the next number just above every unit are fine.
  base["Store"]["NextEquipNum"] = newestWorn + 1;
  base.erase("Digest");
  WriteEnciphered("SaveData13", base);
  EXPECT_TRUE(hub().LoadSaveWithDataFile("SaveData13"));
}

// The unit counter stops at the int limit, so the items acquired there share its number: the
// game's own saves of such a game load again.
TEST_F(SaveChecksTest, ASaveAtTheLastUnitNumberStaysLoadable) {
  base["Store"]["NextEquipNum"] = INT_MAX;
  base.erase("Digest");
  WriteEnciphered("SaveData13", base);
  ASSERT_TRUE(hub().LoadSaveWithDataFile("SaveData13"));
  ASSERT_TRUE(Bag::GetInstance().BuyWeaponWith(hub().WeaponWithNum(kSword), 2));
  hub().unitInfos[0]->weapon = Bag::GetInstance().weaponUnits.back();
  Bag::GetInstance().weaponUnits.pop_back();
  const engine::Json image = Image();
  ASSERT_TRUE(hub().SaveCouncilGamDatasWith(stage, "SaveData14"));
  engine::LogCapture log;
  ASSERT_TRUE(hub().LoadSaveWithDataFile("SaveData14")) << log.All();
  EXPECT_EQ(Image(), image);
}

TEST_F(SaveChecksTest, TooDeepADocumentIsNamedAsSuch) {
  std::string text = R"({"Units":)" + std::string(300, '[') + std::string(300, ']') + "}";
  WriteRaw("SaveData13", *SaveCodec::Encode(text, DataKey()));
  engine::LogCapture log;
  EXPECT_FALSE(hub().LoadSaveWithDataFile("SaveData13"));
  EXPECT_TRUE(log.Contains("save SaveData13 refused: nested too deep")) << log.All();
}

// AES-ECB enciphers each 16-byte block alone, so whole blocks can be deleted, swapped or repeated
// and the file may still decipher to valid JSON with data lost.
TEST_F(SaveChecksTest, BlockEditedSavesAreRefused) {
  const std::string cipher = FileText("SaveData10");
  const std::string plain = *SaveCodec::Decode(cipher, DataKey());
  ASSERT_EQ(cipher.size() % 16, 0u);
  const size_t blocks = cipher.size() / 16;
  const size_t flagsFrom = plain.find("\"VarData\"") / 16, flagsTo = plain.find("\"CurrentRDrama\"") / 16;
  auto block = [&](size_t i) { return cipher.substr(i * 16, 16); };
  std::vector<std::pair<std::string, std::string>> edits;
  for (size_t i = 0; i < blocks; ++i) {
    if (i > flagsFrom && i < flagsTo && i % 100 != 0) continue;  // thousands of alike flag blocks: a sample
    std::string deleted = cipher, repeated = cipher;
    deleted.erase(i * 16, 16);
    repeated.insert(i * 16, block(i));
    edits.push_back({"delete block " + std::to_string(i), deleted});
    edits.push_back({"repeat block " + std::to_string(i), repeated});
    for (size_t j : {i + 1, blocks - 1}) {
      if (j <= i || j >= blocks) continue;
      std::string swapped = cipher;
      swapped.replace(i * 16, 16, block(j));
      swapped.replace(j * 16, 16, block(i));
      edits.push_back({"swap blocks " + std::to_string(i) + " and " + std::to_string(j), swapped});
    }
  }
  for (const auto& [name, bytes] : edits) {
    WriteRaw("SaveData13", bytes);
    engine::LogCapture log;
    EXPECT_FALSE(hub().LoadSaveWithDataFile("SaveData13")) << name;
  }
  WriteRaw("SaveData13", cipher);
  EXPECT_TRUE(hub().LoadSaveWithDataFile("SaveData13"));
}

// The plaintext (what `warbanner-data decrypt` prints) ends in the digest of the text before it;
// the hash is checked against coreutils' sha256sum.
TEST_F(SaveChecksTest, TheDigestIsTheLastKeyOverTheTextBeforeIt) {
  const std::string plain = *SaveCodec::Decode(FileText("SaveData10"), DataKey());
  const std::string marker = R"(,"Digest":")";
  const size_t at = plain.rfind(marker);
  ASSERT_NE(at, std::string::npos);
  const std::string digest = plain.substr(at + marker.size(), 64);
  EXPECT_EQ(plain.substr(at + marker.size() + 64), "\"}");
  const std::string before = plain.substr(0, at) + "}";
  engine::Json parsed = engine::Json::parse(plain);
  EXPECT_EQ((--parsed.end()).key(), "Digest");
  parsed.erase("Digest");
  EXPECT_EQ(engine::Dump(parsed), before);

  WriteRaw("before.txt", before);
  FILE* pipe = ::popen(("sha256sum " + (folder / "before.txt").string()).c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  char line[128] = {};
  ASSERT_NE(std::fgets(line, sizeof line, pipe), nullptr);
  ::pclose(pipe);
  EXPECT_EQ(std::string(line).substr(0, 64), digest);
}

TEST_F(SaveChecksTest, AWrongDigestIsRefusedAndNoDigestIsReadAsBefore) {
  engine::Json save = base;
  save["Store"]["Money"] = 999999;  // edited, the digest left as it was
  WriteEnciphered("SaveData13", save);
  {
    engine::LogCapture log;
    EXPECT_FALSE(hub().LoadSaveWithDataFile("SaveData13"));
    EXPECT_TRUE(log.Contains("save SaveData13 refused: wrong \"Digest\"")) << log.All();
  }
  for (const engine::Json& digest : {engine::Json(5), engine::Json(nullptr), engine::Json("")}) {
    save["Digest"] = digest;
    WriteEnciphered("SaveData13", save);
    engine::LogCapture log;
    EXPECT_FALSE(hub().LoadSaveWithDataFile("SaveData13")) << digest;
  }
  save.erase("Digest");  // an older save
  WriteEnciphered("SaveData13", save);
  ASSERT_TRUE(hub().LoadSaveWithDataFile("SaveData13"));
  EXPECT_EQ(Bag::GetInstance().money, 999999);
}

// A backup restored from the support side carries the digest of its time; the restore writes it
// afresh, so the restored slot loads.
TEST_F(SaveChecksTest, ARestoredBackupGetsAFreshDigest) {
  engine::Json entry = base;
  entry["FileName"] = "SaveData12";
  entry["Store"]["Money"] = 55;
  const std::string where = folder.Path().string();
  int written =
      BackupBundle::RestoreSaves(engine::Json::array({entry}), [&](const std::string& name, const std::string& text) {
        return ResManager::Instance()->SaveFile(where, name, text);
      });
  EXPECT_EQ(written, 1);
  ASSERT_TRUE(hub().LoadSaveWithDataFile("SaveData12"));
  EXPECT_EQ(Bag::GetInstance().money, 55);
  const std::string stored = *SaveCodec::Decode(FileText("SaveData12"), DataKey());
  EXPECT_EQ(SaveCodec::CheckDigest(stored, engine::Json::parse(stored)), SaveCodec::Digest::Matches);
  entry.erase("Digest");
  EXPECT_EQ(stored, SaveCodec::SealedText(entry));
}
