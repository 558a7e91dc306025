// The first demo battle played to its duel on the real overlay: hero 0 ends his action beside the
// enemy leader, the camp duel runs on the real fighters and speech boxes, and the leader leaves.
// With DUEL_SCREENSHOT set to a file, the overlay mid-duel is drawn offscreen into that PNG (and
// the versus card into the same name + ".versus.png").
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "battle/BattleHud.h"
#include "battle/BattleSaver.h"
#include "battle/GameLayer.h"
#include "drama/interpreter/GameDramaLayerHost.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "tests/drama/campaign/BattlePlay.h"
#include "tests/drama/instructions/InstructionFixture.h"
#include "tests/fixtures/PanelErrors.h"
#include "tests/screens/Screenshot.h"
#include "tests/screens/TextLayoutChecks.h"
#include "tests/screens/duel/DuelFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

using namespace battleplay;

class StandInConditions : public StandInPanel, public BattleConditionsPanel {
 public:
  void DisplayWithWinMsg(const std::string&, const std::string&) override {}
};
class StandInRewards : public StandInPanel, public BattleRewardsPanel {
 public:
  void SetMoney(int) override {}
  void SetItemWithPlace(const std::vector<WinRewardData>&) override {}
};

// The battle on the real duel overlay; the other panels of the battle close where a player taps.
class DuelCampaignTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    GameHooks::Current().battleScriptHost = &host;
    GameHooks::Current().gameLayerSaver = &saver;
    PanelsCloseThemselves() = true;
    UIManager::RegisterUIClass<StandInDialog>("DialogUI");
    UIManager::RegisterUIClass<StandInMessage>("HeroLvUpMessageUI");
    UIManager::RegisterUIClass<StandInLoading>("LoadingUI");
    UIManager::RegisterUIClass<StandInConditions>("WinMessageUI");
    UIManager::RegisterUIClass<StandInRewards>("WinRewardUI");
    UIManager::RegisterUIClass<StandInPanel>("BattleLoseUI");
    for (const char* path : {kDialogUIPath, kHeroLvUpMessageUIPath, kLoadingUIPath, kWinMessageUIPath, kWinRewardUIPath,
                             kBattleLoseUIPath}) {
      std::string name = std::string(path).substr(std::string(path).rfind('/') + 1);
      assets->Add(path, R"({"name": ")" + name + R"(", "rect": {}})");
    }
  }
  void TearDown() override {
    PanelsCloseThemselves() = false;
    ScreenFixture::TearDown();
  }

  static GameArenaLayerUI* Overlay() {
    return dynamic_cast<GameArenaLayerUI*>(UIManager::Instance().GetUI(kGameArenaLayerUIPath));
  }
  // One frame drawn by the SDL backend into a software surface, written as a PNG.
  static void Screenshot(const std::string& file) { RenderScreenshot(file); }

  GameDramaLayerHost host;
  BattleSaver saver;
};

TEST_F(DuelCampaignTest, TheCampDuelPlaysOnTheRealOverlayAndTheLeaderLeaves) {
  engine::LogCapture log;
  NewGame(0, {0, 2, 3});
  Data().SetNextRDrama();
  ASSERT_TRUE(BuildBattle());
  ASSERT_TRUE(RunUntil(PlayerMayAct, 60 * 60)) << log.All();
  PanelsCloseThemselves() = false;
  ASSERT_TRUE(WalkBesideAndStay(0, 14)) << log.All();
  PanelsCloseThemselves() = true;

  // The versus card, then the leader appears with his line in the upper box.
  ASSERT_TRUE(RunUntil([] { return Overlay() && Overlay()->vs->activeSelf(); }, 60 * 30)) << log.All();
  GameArenaLayerUI& overlay = *Overlay();
  if (const char* file = std::getenv("DUEL_SCREENSHOT")) Screenshot(std::string(file) + ".versus.png");
  EXPECT_EQ(overlay.pname->text, UITools::GetText(DataCache::GetInstance().HeroWithNum(0)->name));
  ASSERT_TRUE(RunUntil([&] { return overlay.dialogUp->gameObject()->activeSelf(); }, 60 * 5));
  EXPECT_FALSE(overlay.vs->activeSelf());
  EXPECT_EQ(overlay.enemyFighter->BoundUnit(), Map()->UnitDisplayedByID(14));
  EXPECT_EQ(overlay.playerFighter->BoundUnit(), Map()->UnitDisplayedByID(0));
  // Both generals on stage, each facing the other.
  ASSERT_TRUE(RunUntil([&] { return overlay.dialogDown->gameObject()->activeSelf(); }, 60 * 10));
  RunSeconds(1.2f);
  EXPECT_FLOAT_EQ(overlay.enemyFighter->sprite->transform().localScale().x, -1);
  EXPECT_FLOAT_EQ(overlay.playerFighter->sprite->transform().localScale().x, 1);
  EXPECT_TRUE(overlay.playerFighter->gameObject()->activeInHierarchy());
  EXPECT_TRUE(overlay.enemyFighter->sprite->sprite) << "the leader's own frames";
  for (const std::string& problem : TextLayoutProblems(*overlay.gameObject())) ADD_FAILURE() << problem;
  if (const char* file = std::getenv("DUEL_SCREENSHOT")) Screenshot(file);

  ASSERT_TRUE(RunUntil([] { return Map() && !Map()->UnitDisplayedByID(14) && !Map()->isLogicalTesting; }, 60 * 60))
      << log.All();
  // The leader had stepped up to 0; hero 0 tumbled past him to -96 and both turned, so the charge
  // met at -48 and ran each 336 on from his start; the leader fell grey in face and figure and
  // faded away.
  EXPECT_NEAR(overlay.playerFighter->transform().localPosition().x, -96 + 336, 0.5f);
  EXPECT_NEAR(overlay.enemyFighter->transform().localPosition().x, 0 - 336, 0.5f);
  EXPECT_EQ(overlay.midPointOfUnits.x, -48);
  EXPECT_FLOAT_EQ(overlay.playerFighter->sprite->transform().localScale().x, -1) << "turned by the tumble";
  EXPECT_FLOAT_EQ(overlay.enemyFighter->sprite->transform().localScale().x, 1) << "turned to face him";
  EXPECT_NEAR(overlay.enemyFighter->sprite->color.r, 0.5f, 0.01f);
  EXPECT_NEAR(overlay.enemyFighter->sprite->color.a, 0.0f, 0.01f) << "withdrawn";
  EXPECT_NEAR(overlay.dialogUp->head->color.r, 0.5f, 0.01f);
  EXPECT_EQ(overlay.dialogDown->dialog->text, "胜负已分。");
  EXPECT_FALSE(overlay.gameObject()->activeSelf()) << "closed by the duel's end";
  EXPECT_TRUE(RunUntil(PlayerMayAct, 600));
  std::vector<std::string> errors;
  for (const std::string& line : UnexpectedErrors(log))
    if (line != "这是最后一个ui") errors.push_back(line);
  EXPECT_TRUE(errors.empty()) << log.All();
}

}  // namespace

#endif
