// The demo campaign's first battle on the built content, fresh from a new game: the opening sets
// the conditions and the armies before the first turn, the third turn brings the hidden
// reinforcement, hero 0 ending his action beside the enemy leader starts the duel that drives the
// leader off, the last enemy's exit pays the victory and hands over to the next story, and the
// fall of hero 0 ends in the defeat screen. Panels are stand-ins that close where a player taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleSaver.h"
#include "drama/DramaComponents.h"
#include "drama/DramaPanelInterfaces.h"
#include "drama/interpreter/GameDramaLayer.h"
#include "drama/interpreter/GameDramaLayerHost.h"
#include "foundation/ui/UIManager.h"
#include "tests/battle/BattleSceneFixture.h"
#include "tests/drama/campaign/BattlePlay.h"
#include "tests/drama/instructions/BattleStandIns.h"
#include "tests/fixtures/PanelErrors.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

using namespace battleplay;

class StandInRewards : public StandInPanel, public BattleRewardsPanel {
 public:
  static int& Money() {
    static int money = 0;
    return money;
  }
  static std::vector<WinRewardData>& Items() {
    static std::vector<WinRewardData> items;
    return items;
  }
  void SetMoney(int money) override { Money() = money; }
  void SetItemWithPlace(const std::vector<WinRewardData>& datas) override { Items() = datas; }
};
class StandInDefeat : public StandInPanel {};

std::vector<int> Heroes(const UnitList& units) {
  std::vector<int> heroes;
  for (const Unit* unit : units) heroes.push_back(unit->info->hero.num);
  std::sort(heroes.begin(), heroes.end());
  return heroes;
}

std::vector<std::string> DialogTexts() {
  std::vector<std::string> texts;
  for (const PanelOpening& opening : PanelOpenings())
    if (opening.panel == "DialogUI" && opening.args.size() >= 2) texts.push_back(opening.args[1].Get<std::string>());
  return texts;
}

std::string DuelJournal() {
  std::string text;
  for (const DuelCall& call : DuelCalls()) text += std::to_string(call.frame) + " " + call.what + "\n";
  return text;
}

// Error lines beyond the guide's and the closing of a panel with no battle screen under it.
std::vector<std::string> OtherErrors(const engine::LogCapture& log) {
  std::vector<std::string> left;
  for (const std::string& line : UnexpectedErrors(log))
    if (line != "这是最后一个ui") left.push_back(line);
  return left;
}

bool Shown(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

class CampaignBattle : public BattleSceneFixture {
 protected:
  void SetUp() override {
    BattleSceneFixture::SetUp();
    RegisterDramaComponents();
    GameHooks::Current().battleScriptHost = &host;
    GameHooks::Current().gameLayerSaver = &saver;  // the turn's autosave, as in the program
    PanelOpenings().clear();
    DuelCalls().clear();
    PanelsCloseThemselves() = false;
    StandInRewards::Money() = 0;
    StandInRewards::Items().clear();
    UseBattleStandIns<StandInDefeat>(*assets);
    UseStandIn<StandInConditions>(*assets, kWinMessageUIPath);
    UseStandIn<StandInRewards>(*assets, kWinRewardUIPath);
  }
  void TearDown() override {
    PanelsCloseThemselves() = false;
    BattleSceneFixture::TearDown();
  }

  // A new game as the opening story leaves it (its sortie, the next story), into battle 1.
  bool StartFirstBattle() {
    NewGame(0, {0, 2, 3});
    Data().SetNextRDrama();
    return BuildBattle();
  }
  // Starts the battle and plays its opening with panels that close themselves, into turn 1.
  bool PlayOpening() {
    PanelsCloseThemselves() = true;
    return StartFirstBattle() && RunUntil(PlayerMayAct, 60 * 60);
  }
  // Ends the player's turn as the HUD's end-of-turn answer does, and plays on to the next one.
  static bool PlayToNextPlayerTurn() {
    int turn = Map()->turns;
    Map()->TurnOver();
    return RunUntil([turn] { return Map() && Map()->turns == turn + 1 && PlayerMayAct(); }, 60 * 120);
  }

  GameDramaLayerHost host;
  BattleSaver saver;
};

TEST_F(CampaignBattle, TheOpeningSetsTheConditionsAndTheArmiesBeforeTheFirstTurn) {
  engine::LogCapture log;
  ASSERT_TRUE(StartFirstBattle()) << log.All();
  ASSERT_TRUE(RunUntil([] { return UIManager::Instance().GetUI(kWinMessageUIPath) != nullptr; }, 600)) << log.All();
  GameLayer* map = Map();
  EXPECT_EQ(map->winMessage, "击退全部叛军");
  EXPECT_EQ(map->loseMessage, "林照野撤退，或超过回合上限");
  EXPECT_EQ(Heroes(map->enemyUnits), (std::vector<int>{14, 19, 20}));
  EXPECT_EQ(Heroes(map->hiddenUnits), (std::vector<int>{24}));
  EXPECT_EQ(map->UnitDisplayedByID(24), nullptr);
  EXPECT_EQ(Heroes(map->friendUnits), (std::vector<int>{12}));
  EXPECT_EQ(Heroes(map->playerUnits), (std::vector<int>{0, 2, 3}));

  // The conditions hold the opening until the player closes them.
  RunSeconds(3);
  EXPECT_EQ(map->turns, 0);
  EXPECT_NE(BattleScriptHost::Current().DmcStoryState(), kDMCStateEnd);
  PanelsCloseThemselves() = true;
  UIManager::Instance().GetUI(kWinMessageUIPath)->Close();

  bool turnBeforeTheEnd = false;
  ASSERT_TRUE(RunUntil(
      [&] {
        if (Map()->turns > 0 && BattleScriptHost::Current().DmcStoryState() != kDMCStateEnd) turnBeforeTheEnd = true;
        return PlayerMayAct();
      },
      60 * 60))
      << log.All();
  EXPECT_FALSE(turnBeforeTheEnd) << "the first turn began before the opening's end";
  EXPECT_EQ(map->turns, 1);
  EXPECT_EQ(map->playerTurn, OwnerPlayer);
  std::vector<std::string> lines = DialogTexts();
  EXPECT_TRUE(Shown(lines, "小的们，过了这座桥，营里的粮草全是你们的！"));
  EXPECT_TRUE(Shown(lines, "守住桥头，一个也别放过去。"));
  // The targets marked after the conditions: the leader and the camp's six tiles.
  EXPECT_EQ(map->taskTargetUnits, (std::vector<int>{14}));
  EXPECT_EQ(map->taskTargetCoords.size(), 6u);
  EXPECT_TRUE(OtherErrors(log).empty()) << log.All();
}

TEST_F(CampaignBattle, TheThirdTurnBringsTheHiddenReinforcement) {
  engine::LogCapture log;
  ASSERT_TRUE(PlayOpening()) << log.All();
  ASSERT_TRUE(PlayToNextPlayerTurn()) << log.All();
  EXPECT_EQ(Map()->turns, 2);
  EXPECT_EQ(Map()->UnitDisplayedByID(24), nullptr) << "not before the third turn";

  ASSERT_TRUE(PlayToNextPlayerTurn()) << log.All();
  GameLayer* map = Map();
  EXPECT_EQ(map->turns, 3);
  Unit* reinforcement = map->UnitDisplayedByID(24);
  ASSERT_NE(reinforcement, nullptr) << log.All();
  EXPECT_EQ(reinforcement->owner, OwnerEnemy);
  EXPECT_FALSE(reinforcement->isHidden);
  EXPECT_TRUE(reinforcement->gameObject()->activeSelf());
  EXPECT_TRUE(map->hiddenUnits.empty());
  EXPECT_TRUE(Shown(DialogTexts(), "山里的兄弟来了！抢了粮草就走！"));

  // The trigger's flag keeps it to one firing.
  ASSERT_TRUE(PlayToNextPlayerTurn()) << log.All();
  std::vector<std::string> lines = DialogTexts();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "山里的兄弟来了！抢了粮草就走！"), 1);
  EXPECT_TRUE(OtherErrors(log).empty()) << log.All();
}

class CampaignBattleDuel : public CampaignBattle {
 protected:
  static bool DuelOver() {
    GameLayer* map = Map();
    return map && !map->UnitDisplayedByID(14) && !map->isLogicalTesting;
  }
};

TEST_F(CampaignBattleDuel, HeroZeroStayingBesideTheLeaderRunsTheDuelAndTheLeaderLeaves) {
  engine::LogCapture log;
  ASSERT_TRUE(PlayOpening()) << log.All();
  ASSERT_TRUE(WalkBesideAndStay(0, 14)) << log.All();
  ASSERT_TRUE(RunUntil(DuelOver, 60 * 60)) << log.All();

  // The overlay opened with both generals bound by their sides and played the script's steps.
  std::vector<std::string> played;
  for (const DuelCall& call : DuelCalls()) played.push_back(call.what);
  EXPECT_EQ(played, (std::vector<std::string>{"overlay open",
                                              "enemy SetArenaUnitWith 14",
                                              "player SetArenaUnitWith 0",
                                              "overlay versus",
                                              "up DialogAnimWithHero 14 乌图：让你见识草原的刀！",
                                              "enemy AnimOfDisplayWith True 2",
                                              "down DialogAnimWithHero 0 林照野：请！",
                                              "player AnimOfDisplayWith False 4",
                                              "up SetTalk 看刀！",
                                              "enemy AnimOfActionWithTag 14",
                                              "enemy AnimOfAttackAction1WithTag 1 True False",
                                              "player AnimOfAttackAction1WithTag 1 False False",
                                              "player AnimOfAttackAction1WithTag 0 True True",
                                              "enemy AnimOfAttackAction1WithTag 0 False True",
                                              "enemy AnimOfAttackAction1WithTag 4 True False",
                                              "player AnimOfAttackAction1WithTag 4 False False",
                                              "enemy AnimOfActionWithTag 13",
                                              "player AnimOfAttackAction2WithTag 2 True False",
                                              "enemy AnimOfAttackAction2WithTag 2 False False",
                                              "down SetTalk 胜负已分。",
                                              "up FaceDeadAnim",
                                              "enemy AnimOfDead",
                                              "enemy AnimOfActionWithTag 17"}))
      << DuelJournal();
  // The versus card and a line each hold the duel 1 s; the charge starts both fighters together.
  EXPECT_EQ(FrameOf("up DialogAnimWithHero") - FrameOf("overlay versus"), 60);
  EXPECT_EQ(FrameOf("enemy AnimOfActionWithTag") - FrameOf("up SetTalk"), 60);
  EXPECT_EQ(FrameOf("player AnimOfAttackAction2WithTag"), FrameOf("enemy AnimOfAttackAction2WithTag"));
  UIBase* overlay = UIManager::Instance().GetUI(kGameArenaLayerUIPath);
  ASSERT_NE(overlay, nullptr);
  EXPECT_FALSE(overlay->gameObject()->activeSelf());

  // The leader left the map, alive; the battle goes on with hero 0 done for the turn.
  GameLayer* map = Map();
  EXPECT_EQ(map->UnitByID(14), nullptr);
  EXPECT_TRUE(std::count(Data().unitsExit.begin(), Data().unitsExit.end(), 14)) << "the leader is listed as gone";
  EXPECT_EQ(Heroes(map->enemyUnits), (std::vector<int>{19, 20}));
  EXPECT_EQ(map->UnitDisplayedByID(0)->logicalState, LogicalStateEnd);
  EXPECT_TRUE(Shown(DialogTexts(), "贼首已退，追！"));
  EXPECT_TRUE(RunUntil(PlayerMayAct, 600));
  EXPECT_TRUE(OtherErrors(log).empty()) << log.All();
}

TEST_F(CampaignBattleDuel, TheLastEnemysExitPaysTheVictoryAndHandsOverToTheNextStory) {
  engine::LogCapture log;
  ASSERT_TRUE(PlayOpening()) << log.All();
  ASSERT_TRUE(WalkBesideAndStay(0, 14)) << log.All();
  ASSERT_TRUE(RunUntil(DuelOver, 60 * 60)) << log.All();
  ASSERT_TRUE(RunUntil(PlayerMayAct, 600)) << log.All();

  Bag& bag = Bag::GetInstance();
  const int moneyBefore = bag.money;
  auto countOf = [](const auto& list, int num) {
    return std::count_if(list.begin(), list.end(), [num](const auto& item) { return item->equipment->num == num; });
  };
  const auto weaponsBefore = countOf(bag.weaponUnits, 2);
  int sundriesBefore = 0;
  for (const auto& stack : bag.sundriesUnits)
    if (stack->sundry->num == 2) sundriesBefore += stack->sum;

  // The first of the two is not the last: nothing is paid yet.
  Fell({Map()->UnitDisplayedByID(20)});
  ASSERT_TRUE(RunUntil(PlayerMayAct, 600)) << log.All();
  EXPECT_EQ(bag.money, moneyBefore);
  EXPECT_FALSE(GameScene::Instance()->isGameWin);

  PanelOpenings().clear();
  Fell({Map()->UnitDisplayedByID(19)});
  ASSERT_TRUE(RunUntil([] { return StandInRewards::Items().size() > 0; }, 600)) << log.All();
  EXPECT_TRUE(GameScene::Instance()->isGameWin);
  EXPECT_EQ(bag.money, moneyBefore + 1000 + 1000) << "the script's 1000 and the victory's own 1000";
  EXPECT_EQ(StandInRewards::Money(), 2000);
  ASSERT_EQ(StandInRewards::Items().size(), 12u);
  EXPECT_EQ(StandInRewards::Items()[0].num, 2);
  EXPECT_EQ(StandInRewards::Items()[0].level, 0) << "a consumable";
  EXPECT_EQ(StandInRewards::Items()[1].num, 2);
  EXPECT_GE(StandInRewards::Items()[1].level, 1) << "a weapon";
  EXPECT_EQ(countOf(bag.weaponUnits, 2), weaponsBefore + 1);
  int sundriesAfter = 0;
  for (const auto& stack : bag.sundriesUnits)
    if (stack->sundry->num == 2) sundriesAfter += stack->sum;
  EXPECT_EQ(sundriesAfter, sundriesBefore + 1);

  // The closing drama, then the loading screen of the next story scene.
  ASSERT_TRUE(RunUntil([] { return GameScene::Instance()->gameLayer.Get() == nullptr; }, 60 * 30)) << log.All();
  EXPECT_TRUE(Shown(DialogTexts(), "叛军退了。只是乌图这一走，必会卷土重来。"));
  std::vector<std::string> order;
  for (const PanelOpening& opening : PanelOpenings()) order.push_back(opening.panel);
  ASSERT_FALSE(order.empty());
  EXPECT_EQ(order.back(), "LoadingUI");
  EXPECT_EQ(std::count(order.begin(), order.end(), "LoadingUI"), 1);
  const UIArgs& args = PanelOpenings().back().args;
  ASSERT_EQ(args.size(), 2u);
  EXPECT_TRUE(args[0].Get<bool>());
  EXPECT_EQ(args[1].Get<std::string>(), "");
  EXPECT_EQ(Data().currentRDrama, 1);
  EXPECT_EQ(Data().nextRDrama, 2);
  EXPECT_TRUE(Data().VarValueWith(4)) << "the victory's flag";
  EXPECT_TRUE(OtherErrors(log).empty()) << log.All();
}

TEST_F(CampaignBattle, TheFallOfHeroZeroEndsInTheDefeatScreenAlone) {
  engine::LogCapture log;
  ASSERT_TRUE(PlayOpening()) << log.All();
  PanelsCloseThemselves() = false;
  PanelOpenings().clear();
  Fell({Map()->UnitDisplayedByID(0)});
  ASSERT_TRUE(RunUntil([] { return GameScene::Instance()->gameLayer.Get() == nullptr; }, 600)) << log.All();
  RunSeconds(2);
  std::vector<std::string> opened;
  for (const PanelOpening& opening : PanelOpenings()) opened.push_back(opening.panel);
  EXPECT_EQ(opened, (std::vector<std::string>{"BattleLoseUI"}));
  std::vector<UIBase*> history = UIManager::Instance().History();
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(history[0]->path, kBattleLoseUIPath);
  EXPECT_EQ(host.RunningLayer(), nullptr);
  EXPECT_FALSE(GameScene::Instance()->isGameWin);
  EXPECT_TRUE(OtherErrors(log).empty()) << log.All();
}

}  // namespace

#endif
