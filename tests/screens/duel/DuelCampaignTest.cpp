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
#include "tests/drama/instructions/InstructionFixture.h"
#include "tests/fixtures/PanelErrors.h"
#include "tests/screens/TextLayoutChecks.h"
#include "tests/screens/duel/DuelFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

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

  static bool RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
      if (done()) return true;
      RunFrames(1);
    }
    return done();
  }
  static bool PlayerMayAct() {
    GameLayer* map = Map();
    return map && map->playerTurn == OwnerPlayer && map->isUpDate && !map->isLogicalTesting &&
           map->actionQueue->aqState != kAQStateExcute && !map->IsLockGameTouch() &&
           BattleScriptHost::Current().DmcStoryState() == kDMCStateEnd;
  }
  static void TapTile(engine::Vec2 coord) {
    GameLayer* map = Map();
    engine::Vec2 p = map->PositionForTileCoord(coord);
    std::vector<engine::Ref<Unit>> units;
    for (Unit* unit : map->AllDisplayUnits()) units.emplace_back(unit);
    for (auto& unit : units)
      if (unit) unit->TouchEnded(p);
    if (GameLayer* live = Map()) live->TouchEnded(p);
    BattleScriptHost::Current().TouchEnd(p.x, p.y);
  }
  // Hero 0 walks to a free tile beside hero 14 and stays there.
  static bool WalkBesideTheLeaderAndStay() {
    GameLayer* map = Map();
    Unit* hero = map->UnitDisplayedByID(0);
    Unit* leader = map->UnitDisplayedByID(14);
    if (!hero || !leader) return false;
    TapTile(hero->MyTileCoord());
    if (hero->logicalState != LogicalStateMovable) return false;
    std::optional<engine::Vec2> beside;
    for (engine::Vec2 coord : map->GetTilesAroundWithTile(leader->MyTileCoord())) {
      const TileData* tile = map->GetTileData(coord);
      if (tile && tile->selectedForMovement && !map->UnitByCoord(coord)) {
        beside = coord;
        break;
      }
    }
    if (!beside) return false;
    TapTile(*beside);
    if (!RunUntil([hero] { return hero->logicalState == LogicalStateAction && !Map()->isFollow; }, 600)) return false;
    hero->ToEnd(0);
    BattleHud::Current().CheckTurnOver();
    return true;
  }
  static GameArenaLayerUI* Overlay() {
    return dynamic_cast<GameArenaLayerUI*>(UIManager::Instance().GetUI(kGameArenaLayerUIPath));
  }
  // One frame drawn by the SDL backend into a software surface, written as a PNG.
  static void Screenshot(const std::string& file) {
    auto& screen = engine::Engine::Get().screen();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, screen.width, screen.height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    {
      auto renderer = std::make_unique<engine::SdlRenderer>(sdl);
      renderer->SetPresent(false);
      engine::Engine::Get().SetRenderer(renderer.get());
      RunFrames(1);
      engine::Engine::Get().SetRenderer(nullptr);
    }
    IMG_SavePNG(surface, file.c_str());
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }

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
  ASSERT_TRUE(WalkBesideTheLeaderAndStay()) << log.All();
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
  // The leader had stepped up to 0, so the charge met at 48 and ran each 336 on from his start;
  // the leader fell grey in face and figure.
  EXPECT_NEAR(overlay.playerFighter->transform().localPosition().x, 96 - 336, 0.5f);
  EXPECT_NEAR(overlay.enemyFighter->transform().localPosition().x, 0 + 336, 0.5f);
  EXPECT_EQ(overlay.midPointOfUnits.x, 48);
  EXPECT_NEAR(overlay.enemyFighter->sprite->color.r, 0.5f, 0.01f);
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
