// A headless start-up on the built demo content: every table filled, the title requested, and
// nothing logged as an error.
#include <gtest/gtest.h>

#include <unistd.h>

#include "engine/Engine.h"
#include "engine/FileIO.h"
#include "engine/Log.h"
#include "foundation/data/Bag.h"
#include "foundation/data/CodeTables.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/GameReset.h"
#include "foundation/kit/GameHooks.h"
#include "foundation/shell/DataKey.h"
#include "foundation/shell/FirstScene.h"
#include "foundation/shell/GameLanch.h"
#include "foundation/shell/LaunchServices.h"
#include "tests/fixtures/TempFolder.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

// Takes the place of the real panel opener: it notes the requested paths in order and opens
// nothing, so start-up can run without a user interface.
struct RecordingPanels : PanelOpener {
  std::vector<std::string> opened;
  void OpenUI(const std::string& path) override { opened.push_back(path); }
};

class DemoStartUpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The hub reads the enciphered content through the resource service, as in the program.
    engine::Engine& engine = ResetGameForTests();
    engine.folders().builtin = WARBANNER_DEMO_RESOURCES;
    engine.folders().persistent = persistent.Path();
    // Start-up takes its language from the system's, which is why the first test expects zh.
    // Fixing it here keeps the result independent of the machine.
    engine.systemLanguage = engine::SystemLanguage::ChineseSimplified;
    // The hook is a plain pointer into the fixture, so the panels must live as long as the game
    // can call them. TearDown resets the game before the members are destroyed.
    GameHooks::Current().panels = &panels;
  }
  void TearDown() override { ResetGameForTests(); }
  RecordingPanels panels;
  TempFolder persistent;
};

TEST_F(DemoStartUpTest, ReachesTheTitleWithEveryTableFilled) {
  BuildFirstScene();
  engine::LogCapture log;
  // One frame has to carry start-up all the way from the built scene to the title.
  engine::Engine::Get().RunFrame();

  // The whole list is compared, so a second request for the title or another panel opened before
  // it fails as well.
  EXPECT_EQ(panels.opened, std::vector<std::string>{"Prefab/UI/BeginGameUI"});
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.All();

  DataCache& hub = DataCache::GetInstance();
  EXPECT_EQ(hub.nowLanguage, DataCache::zh);
  EXPECT_FALSE(hub.languageDic.empty());
  // These two are held by pointer: null means not loaded and is tested before the content.
  EXPECT_TRUE(hub.weathers && !hub.weathers->empty());
  EXPECT_TRUE(hub.randomMagics && !hub.randomMagics->empty());
  // A table that is empty shows as a size of 0. The list is written out by hand, so a table added
  // to the hub is covered once its size is added here.
  for (size_t size : {hub.magicDic.size(),
                      hub.sundrieDic.size(),
                      hub.weaponDic.size(),
                      hub.armorDic.size(),
                      hub.assistDic.size(),
                      hub.heroDic.size(),
                      hub.shopDic.size(),
                      hub.teamList.size(),
                      hub.terrainMagicsDic.size(),
                      hub.terrainBattleDic.size(),
                      hub.terrainMoveDic.size(),
                      hub.mcallMusic.size(),
                      hub.meffData.size(),
                      hub.seffData.size(),
                      hub.meffAnim.size(),
                      hub.seffAnim.size(),
                      hub.constantMagicTypeCode.size(),
                      hub.constantEquipEffectCode.size(),
                      hub.constantTeamTypeCode.size(),
                      hub.constantTileType.size(),
                      hub.constantMarkType.size(),
                      hub.constantWeaponType.size(),
                      hub.constantArmorType.size(),
                      hub.constantMagicEffectCode.size(),
                      hub.constantMarkEffectType.size()})
    EXPECT_GT(size, 0u);
  EXPECT_NE(hub.CurrentShop(), nullptr);
  // The random magics are only numbers; each of them must lead to an entry of the magic table.
  for (int magic : *hub.randomMagics) EXPECT_NE(hub.MagicWithNum(magic), nullptr) << magic;
}

TEST_F(DemoStartUpTest, AnotherKeyStopsStartUpNamingTheFirstText) {
  SetDataKeyOverride("0123456789abcdef");  // a usable length, but not the key the content was built with
  BuildFirstScene();
  engine::LogCapture log;
  engine::Engine::Get().RunFrame();
  EXPECT_TRUE(panels.opened.empty());
  // The language table is the first text read, so the wrong key has to be noticed there and its
  // path has to appear in the reason.
  EXPECT_NE(GameLanch::stopReason.find("Data/Language_zh"), std::string::npos) << GameLanch::stopReason;
  EXPECT_TRUE(log.Contains("start-up stopped")) << log.All();
}

// Reads the maps through the hub alone, with no scene built and no frame run.
TEST_F(DemoStartUpTest, DemoMapsLoad) {
  DataCache& hub = DataCache::GetInstance();
  engine::LogCapture log;
  for (int id = 1; id <= 3; ++id) {
    auto map = hub.LoadMapData(id);
    ASSERT_TRUE(map) << id;
    EXPECT_GT(map->m_Width, 0);
    // The data must hold at least one entry for each tile. The casts come before the product, so
    // it is computed in size_t and not in int.
    EXPECT_GE(map->data.size(), static_cast<size_t>(map->m_Width) * static_cast<size_t>(map->m_Height));
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.All();
}

// An interrupted save leaves its temporary; the next start-up removes the game's own and nothing
// else.
TEST_F(DemoStartUpTest, StartUpRemovesStaleSaveTemporaries) {
  // A save killed between writing its temporary and the rename.
  std::filesystem::path interrupted;
  // The hook runs when the temporary is written but not yet renamed; returning false makes the
  // write fail. The hard link keeps the bytes under another name, whatever the failed write does
  // with its temporary, and the rename below puts them back where a killed process would have left
  // them.
  engine::SetAtomicWriteHookForTests([&](const std::filesystem::path& temp) {
    interrupted = temp;
    std::filesystem::create_hard_link(temp, persistent / "held");
    return false;
  });
  EXPECT_FALSE(engine::WriteFileAtomic(persistent / "SaveData2", "the slot's cipher"));
  // Cleared before the next write: the hook refers to local variables and would make the writes
  // below fail too.
  engine::SetAtomicWriteHookForTests(nullptr);
  std::filesystem::rename(persistent / "held", interrupted);
  // rfind with position 0 asks whether the name starts with the prefix. This ties the test to the
  // names the real writer makes, which the clean-up has to recognise.
  ASSERT_EQ(interrupted.filename().string().rfind("SaveData2.tmp", 0), 0u) << interrupted;

  const std::string gone = "SaveData13.tmp4194305_7_99";  // a process number above any in use
  // Each name misses the pattern in one way: a finished save, a temporary of process 1, which is
  // running, a temporary of a file that is no save, one without numbers, one whose slot is not a
  // number, and an unrelated file.
  const std::vector<std::string> kept = {"SaveData2",     "SaveData2.tmp1_0_5",       "settings.json.tmp4194305_0_1",
                                         "SaveData2.tmp", "SaveDataX.tmp4194305_0_1", "notes.txt"};
  for (const std::string& name : kept) ASSERT_TRUE(engine::WriteFileAtomic(persistent / name, "x"));
  ASSERT_TRUE(engine::WriteFileAtomic(persistent / gone, "x"));
  BuildFirstScene();
  engine::Engine::Get().RunFrame();
  EXPECT_FALSE(std::filesystem::exists(interrupted));
  EXPECT_FALSE(std::filesystem::exists(persistent / gone));
  for (const std::string& name : kept) EXPECT_TRUE(std::filesystem::exists(persistent / name)) << name;
}

// The inventory rules hand out consumables by number: every one of them is in the demo tables.
TEST_F(DemoStartUpTest, SellingALevelThreeSwordGivesTheExperienceFruit) {
  BuildFirstScene();
  engine::Engine::Get().RunFrame();
  Bag& bag = Bag::GetInstance();
  // Needs the tables that start-up filled, so it comes after the frame. The bag then holds one
  // weapon, the sword used here.
  bag.InitData();
  ASSERT_EQ(bag.weaponUnits.size(), 1u);
  // A copy of the pointer and not a reference into weaponUnits, since the sale may change that
  // list while the sword is still used below.
  EquipmentUnitPtr sword = bag.weaponUnits[0];
  ASSERT_EQ(sword->equipment->type, WTSword);
  sword->level = 3;
  const int money = bag.money;
  engine::LogCapture log;
  const EquipmentData* fruit = bag.SellWeapon(sword);
  // At level 3 the sale pays three times the price.
  EXPECT_EQ(bag.money, money + 3 * sword->equipment->price);
  ASSERT_NE(fruit, nullptr);
  EXPECT_EQ(fruit->num, 16);
  EXPECT_EQ(bag.SundryNum(fruit), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.All();
}

}  // namespace

#endif
