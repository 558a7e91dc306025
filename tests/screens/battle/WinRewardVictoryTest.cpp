// The victory rewards opened by the demo campaign's first battle when its last enemy leaves: the
// real panel, filled by the battle-win step with the win's money and its items, and closed by the
// player, after which the closing drama hands over to the next story. The other panels the battle
// opens are stand-ins that close themselves.
#include <functional>
#include <string>
#include <vector>

#include "battle/BattleSaver.h"
#include "drama/DramaPanelInterfaces.h"
#include "drama/interpreter/GameDramaLayerHost.h"
#include "engine/ScriptedInput.h"
#include "foundation/ui/UITools.h"
#include "screens/battle/WinRewardItemUI.h"
#include "screens/battle/WinRewardUI.h"
#include "tests/drama/campaign/BattlePlay.h"
#include "tests/drama/instructions/BattleStandIns.h"
#include "tests/screens/ScreenFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

using namespace battleplay;

class WinRewardVictoryTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    GameHooks::Current().battleScriptHost = &host;
    GameHooks::Current().gameLayerSaver = &saver;
    PanelOpenings().clear();
    PanelsCloseThemselves() = true;
    UseBattleStandIns(*assets);
    UseStandIn<StandInConditions>(*assets, kWinMessageUIPath);
  }
  void TearDown() override {
    PanelsCloseThemselves() = false;
    ScreenFixture::TearDown();
  }
  static void Fell(const std::vector<int>& heroes) { battleplay::FellHeroes(heroes); }

  static WinRewardUI* ShownRewards() {
    auto* panel = dynamic_cast<WinRewardUI*>(UIManager::Instance().GetUI(kWinRewardUIPath));
    return panel && panel->gameObject()->activeInHierarchy() ? panel : nullptr;
  }

  GameDramaLayerHost host;
  BattleSaver saver;
};

TEST_F(WinRewardVictoryTest, TheWinFillsThePanelAndItsCloseLetsTheBattleEnd) {
  NewGame(0, {0, 2, 3});
  Data().SetNextRDrama();
  ASSERT_TRUE(BuildBattle());
  ASSERT_TRUE(RunUntil(PlayerMayAct, 60 * 60));
  Fell({14, 19, 20});
  ASSERT_TRUE(RunUntil([] { return ShownRewards() != nullptr; }, 60 * 30));
  WinRewardUI& panel = *ShownRewards();
  EXPECT_EQ(panel.moneyNum->text, "2000") << "the script's 1000 and the victory's own 1000";
  std::vector<std::string> names;
  for (const auto& row : panel.itemPool->itemList)
    if (row && row->gameObject()->activeSelf())
      names.push_back(dynamic_cast<WinRewardItemUI*>(row.Get())->nameTxt->text);
  // The demo win's twelve items: more rows than the pool made at first, in the script's order.
  ASSERT_EQ(names.size(), 12u);
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 2),
            (std::vector<std::string>{UITools::GetText(Data().SundryWithNum(2)->name),
                                      UITools::GetText(Data().WeaponWithNum(2)->name)}));
  // The battle waits for the player.
  RunSeconds(3);
  ASSERT_NE(ShownRewards(), nullptr);
  ASSERT_NE(Map(), nullptr);

  // A player's tap on the corner cross: nothing lies over the panel.
  std::string error;
  auto tap = engine::ScriptedInput::Parse("0 tap Canvas/DisplayArea/Pop/WinRewardUI/Close2_btn\n", error);
  ASSERT_TRUE(tap) << error;
  engine::Engine::Get().SetInputProvider(std::move(tap));
  RunFrames(6);
  EXPECT_EQ(ShownRewards(), nullptr);
  ASSERT_TRUE(RunUntil([] { return GameScene::Instance()->gameLayer.Get() == nullptr; }, 60 * 30));
  ASSERT_FALSE(PanelOpenings().empty());
  EXPECT_EQ(PanelOpenings().back().panel, "LoadingUI");
}

}  // namespace

#endif
