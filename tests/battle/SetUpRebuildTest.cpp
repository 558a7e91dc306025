// The start of a battle rebuilt from a save: the opening drama is stopped, and the autosave slot
// replays the saved side's turn banner where a manual slot resumes with the end-of-turn check.
#include <gtest/gtest.h>

#include "battle/BattleHud.h"
#include "battle/BattleSaver.h"
#include "battle/BattleScriptHost.h"
#include "foundation/ui/UIManager.h"
#include "tests/battle/SetUpScripts.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

class StartingHud : public DefaultBattleHud {
 public:
  void ShowTurn(int owner, int turns, int) override {
    calls.push_back("ShowTurn " + std::to_string(owner) + " " + std::to_string(turns));
  }
  void CheckTurnOver() override { calls.push_back("CheckTurnOver"); }
  std::vector<std::string> calls;
};

class SetUpRebuildTest : public ScriptedBattleTest {
 protected:
  void SetUp() override {
    ScriptedBattleTest::SetUp();
    GameHooks::Current().gameLayerSaver = &saver;
    GameHooks::Current().battleHud = &hud;
    ASSERT_TRUE(StartBattle(0, {0, 1, 2}));
    RunSeconds(1.1f);
  }
  // As the load row and the loading screen do it.
  bool Rebuild(const std::string& fileName) {
    if (!Data().LoadSaveWithDataFile(fileName)) return false;
    Data().ClearUnitInfoParent();
    GameScene::Instance()->Close();
    UIManager::Instance().Release();
    hud.calls.clear();
    return GameScene::Instance()->InitWithDataFile(fileName);
  }
  BattleSaver saver;
  StartingHud hud;
};

TEST_F(SetUpRebuildTest, TheAutosaveReplaysTheSavedSidesBanner) {
  Map()->playerTurn = OwnerEnemy;
  Map()->turns = 3;
  ASSERT_TRUE(Data().SaveAutoSaveDatasWith(nullptr));
  ASSERT_TRUE(Rebuild("SaveData2"));
  EXPECT_EQ(GameScene::Instance()->fileName, "SaveData2");
  RunSeconds(1.1f);
  EXPECT_EQ(BattleScriptHost::Current().DmcStoryState(), kDMCStateEnd);
  EXPECT_FALSE(Map()->isUpDate);
  EXPECT_EQ(hud.calls, std::vector<std::string>{"ShowTurn 2 3"});
}

TEST_F(SetUpRebuildTest, AManualSlotResumesWithTheEndOfTurnCheck) {
  ASSERT_TRUE(Data().SaveBattleGameDatasWithFileName("SaveData15"));
  ASSERT_TRUE(Rebuild("SaveData15"));
  RunSeconds(1.1f);
  EXPECT_EQ(BattleScriptHost::Current().DmcStoryState(), kDMCStateEnd);
  EXPECT_EQ(hud.calls, std::vector<std::string>{"CheckTurnOver"});
  // The opening is not played again.
  EXPECT_EQ(HeroNums(Map()->enemyUnits), (std::vector<int>{14, 20, 19}));
}

}  // namespace

#endif
