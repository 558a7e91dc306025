// The battle HUD on a demo battle built by the program's start-up: the turn banner and when it
// begins the turn, the end-of-turn questions, the unit panel's anchor, the command bar during a
// target choice, and the strategy-call and weather animations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "foundation/ui/UITools.h"
#include "screens/battle/GameHudItemUI.h"
#include "screens/battle/GameLayerUI.h"
#include "screens/battle/ScreensBattleHud.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/screens/battle/FirstTurn.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

// The ask box as the HUD opens it, recorded: its text and its two callbacks.
struct AskRecord {
  std::string text;
  UIArg confirm, cancel;
};
// The manager creates the ask box itself, so the tests have no box object to inspect. The records
// go into this one static list instead. It outlives a single test, which is why SetUp empties it
// before the battle starts.
std::vector<AskRecord>& Asked() {
  static std::vector<AskRecord> asked;
  return asked;
}
class RecordingAskBoxUI : public UIBase {
 public:
  void Events() override {}
  void Refresh() override {}
  void OnDisplay(const UIArgs& args) override {
    // Arguments are read by position: text, confirm, cancel. One that was not passed is stored as
    // an empty text or a null UIArg, so a question opened without a cancel callback can be told
    // apart by cancel.IsNull().
    Asked().push_back({args.size() > 0 ? args[0].Get<std::string>() : "", args.size() > 1 ? args[1] : UIArg(),
                       args.size() > 2 ? args[2] : UIArg()});
  }
};

// A normal panel that hides the HUD while it is open, as the information menu does.
class StandInMenuUI : public UIBase {
 public:
  void Events() override {}
  void Refresh() override {}
};

constexpr const char* kPanelTemplate = R"({"name": "Panel", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]}})";

// Each test starts with the player's first turn begun and the HUD at hand. The helpers, hud and
// log are public because the guard table's lambdas reach them through a plain GameLayerUITest
// reference, which protected access would not allow.
class GameLayerUITest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    Asked().clear();
    UIManager::RegisterUIClass<RecordingAskBoxUI>("AskBoxUI");
    UIManager::RegisterUIClass<StandInMenuUI>("StandInMenuUI");
    assets->Add("Prefab/UI/AskBoxUI.json", kPanelTemplate);
    assets->Add("Prefab/UI/StandInMenuUI.json", kPanelTemplate);
    ASSERT_TRUE(StartBattle(0));
    // The opening script plays, then the first banner begins the player's first turn.
    ASSERT_TRUE(PlayToFirstTurn()) << "the first turn never began";
    hud = ScreensBattleHud::Hud();
    ASSERT_NE(hud, nullptr);
  }

 public:
  // Turn starts seen by the log from here on.
  int TurnStarts() const {
    int count = 0;
    // A turn start is counted by the log line it leaves rather than by the map's state, because
    // the state could not tell one start from two. Tests call log.Clear() first, so the start made
    // during SetUp is not counted.
    for (const engine::LogLine& line : log.Lines())
      if (line.text.find("Lock Touch === 1<") != std::string::npos) ++count;
    return count;
  }
  // activeInHierarchy also turns false when a parent is hidden, so a banner inside a hidden HUD
  // counts as not shown.
  bool BannerShown() const { return hud->showTurnBtn->gameObject()->activeInHierarchy(); }
  Unit* FirstPlayerUnit() const { return Map()->playerUnits.front(); }
  void EndAllPlayerUnits() {
    for (Unit* unit : Map()->playerUnits) unit->logicalState = LogicalStateEnd;
  }

  GameLayerUI* hud = nullptr;
  engine::LogCapture log;
};

TEST_F(GameLayerUITest, BannerNamesTheSide) {
  struct Case {
    int side;
    std::string name;
  };
  // The text numbers do not follow the side numbers: sides 0, 1 and 2 use texts 137, 138 and 136.
  // Side 7 has no name, and the banner must still appear, with an empty name in its text.
  for (const Case& c :
       std::vector<Case>{{0, UITools::GetText(137)}, {1, UITools::GetText(138)}, {2, UITools::GetText(136)}, {7, ""}}) {
    hud->ShowTurn(c.side, 3, 20);
    EXPECT_EQ(hud->showTurn->text, UITools::GetText(139, {c.name, "3"})) << "side " << c.side;
    EXPECT_EQ(hud->turnLabel->text, UITools::GetText(140, {"3", "20"}));
    EXPECT_TRUE(BannerShown());
  }
}

TEST_F(GameLayerUITest, BannerWaitsTwoRealSecondsAndFadesInScaledTime) {
  // At double speed the two clocks can be told apart: a countdown in scaled time would end after 1
  // s, while a fade in real time would take 0.5 s instead of 0.25 s.
  engine::Engine::Get().time().timeScale = 2;
  log.Clear();
  hud->ShowTurn(OwnerPlayer, 2, 20);
  RunSeconds(1.95f);
  EXPECT_FLOAT_EQ(hud->showTurn->color.a, 1) << "the fade began before 2 s of real time";
  EXPECT_TRUE(BannerShown());
  RunSeconds(0.1f);
  EXPECT_LT(hud->showTurn->color.a, 1) << "the fade has not begun at 2 s";
  // The total is now 2.3 s: 2 s of waiting and 0.25 s of fade end at 2.25 s, so the banner must be
  // gone.
  RunSeconds(0.25f);
  EXPECT_FALSE(BannerShown()) << "at speed 2 the fade lasts 0.25 s";
  EXPECT_EQ(TurnStarts(), 1);
}

TEST_F(GameLayerUITest, ATapFadesAtOnceAndTapsDuringTheFadeBeginOneTurn) {
  log.Clear();
  hud->ShowTurn(OwnerPlayer, 2, 20);
  RunSeconds(0.1f);
  hud->showTurnBtn->onClick.Invoke();
  RunSeconds(0.2f);
  EXPECT_LT(hud->showTurn->color.a, 1);
  // These two taps land 0.2 s into the fade. If a tap restarted the fade or added another one, the
  // count below would show a second start or the banner would outlast the next 0.4 s.
  hud->showTurnBtn->onClick.Invoke();
  hud->showTurnBtn->onClick.Invoke();
  RunSeconds(0.4f);
  EXPECT_FALSE(BannerShown());
  EXPECT_EQ(TurnStarts(), 1);
  // Long enough for the original 2 s countdown to run out, so a countdown left going after the tap
  // would show up as a second start.
  RunSeconds(3);
  EXPECT_EQ(TurnStarts(), 1);
}

TEST_F(GameLayerUITest, AMenuOpenedAndClosedDuringTheBannerStillBeginsTheTurnOnce) {
  log.Clear();
  hud->ShowTurn(OwnerPlayer, 2, 20);
  // Uses up 0.5 s of the 2 s countdown, leaving 1.5 s for after the menu closes.
  RunSeconds(0.5f);
  UIBase* menu = Manager().OpenUI("Prefab/UI/StandInMenuUI");
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(hud->gameObject()->activeInHierarchy());
  // The countdown stands while the HUD is hidden.
  RunSeconds(4);
  EXPECT_EQ(TurnStarts(), 0);
  menu->Close();
  EXPECT_TRUE(BannerShown()) << "the banner whose turn has not begun comes back";
  // 0.5 s before the menu and 1.4 s after it make 1.9 s, just short of the countdown. The 0.7 s
  // that follow cover the last 0.1 s and the 0.5 s fade. A countdown restarted from zero would
  // still be waiting by then.
  RunSeconds(1.4f);
  EXPECT_EQ(TurnStarts(), 0) << "the countdown went on from where it stood";
  RunSeconds(0.7f);
  EXPECT_EQ(TurnStarts(), 1);
  EXPECT_FALSE(BannerShown());
}

TEST_F(GameLayerUITest, ABannerReplacedDuringItsFadeBeginsOnlyTheNewTurn) {
  log.Clear();
  hud->ShowTurn(OwnerPlayer, 2, 20);
  // CloseTurn starts the fade directly, without waiting for the countdown.
  hud->CloseTurn();
  RunSeconds(0.3f);
  hud->ShowTurn(OwnerPlayer, 2, 20);
  EXPECT_FLOAT_EQ(hud->showTurn->color.a, 1);
  // The first fade had 0.2 s left when it was replaced, so after 0.5 s it would have ended and
  // begun a turn had it survived.
  RunSeconds(0.5f);
  EXPECT_EQ(TurnStarts(), 0) << "the killed fade began a turn";
  // 2.7 s after the second ShowTurn, past its own 2 s wait and 0.5 s fade, exactly one start is
  // due.
  RunSeconds(2.2f);
  EXPECT_EQ(TurnStarts(), 1);
}

TEST_F(GameLayerUITest, ClosingTheBattleDuringTheFadeBeginsNothing) {
  hud->ShowTurn(OwnerPlayer, 2, 20);
  hud->CloseTurn();
  RunSeconds(0.2f);
  // Cleared in the middle of the fade, so only what happens from the scene's closing onwards is
  // counted. The second that follows is longer than the 0.3 s the fade still had.
  log.Clear();
  GameScene::Instance()->Close();
  RunSeconds(1);
  EXPECT_EQ(TurnStarts(), 0);
  EXPECT_FALSE(BannerShown());
}

TEST_F(GameLayerUITest, EndOfTurnQuestionIsAskedOnceWhenEveryUnitIsDone) {
  EndAllPlayerUnits();
  hud->CheckTurnOver();
  // The second call must stop at isShowOver, which the first one set when it opened the question.
  hud->CheckTurnOver();
  ASSERT_EQ(Asked().size(), 1u);
  EXPECT_EQ(Asked()[0].text, UITools::GetText(142));
  EXPECT_TRUE(Asked()[0].cancel.IsNull());

  // A chaotic unit counts as done too; confirming passes the turn.
  Manager().GetUI("Prefab/UI/AskBoxUI")->Close();
  Asked().clear();
  // The first box was closed without confirming, so the flag is still set and would block the next
  // question.
  hud->isShowOver = false;
  // The unit is made ready again so that its chaos counter alone can make it count as done.
  FirstPlayerUnit()->logicalState = LogicalStateReady;
  FirstPlayerUnit()->info->charState.chaos = 2;
  hud->CheckTurnOver();
  ASSERT_EQ(Asked().size(), 1u);
  Asked()[0].confirm.Invoke();
  EXPECT_FALSE(hud->isShowOver);
  EXPECT_NE(Map()->playerTurn, OwnerPlayer);
}

TEST_F(GameLayerUITest, EndOfTurnQuestionGuardsEachStopIt) {
  // Every round starts from a state in which the question would be asked and changes one thing, so
  // an empty record can be put down to that guard.
  struct Guard {
    const char* name;
    std::function<void(GameLayerUITest&)> apply;
  };
  const std::vector<Guard> guards = {
      {"won", [](GameLayerUITest&) { GameScene::Instance()->isGameWin = true; }},
      {"asked", [](GameLayerUITest& t) { t.hud->isShowOver = true; }},
      {"lock", [](GameLayerUITest&) { Map()->touchLocks = 1; }},
      {"no units", [](GameLayerUITest&) { Map()->playerUnits.clear(); }},
      {"not the player's turn", [](GameLayerUITest&) { Map()->playerTurn = OwnerEnemy; }},
      {"one ready unit", [](GameLayerUITest& t) { t.FirstPlayerUnit()->logicalState = LogicalStateReady; }},
  };
  for (const Guard& guard : guards) {
    EndAllPlayerUnits();
    UnitList units = Map()->playerUnits;
    GameScene::Instance()->isGameWin = false;
    hud->isShowOver = false;
    Map()->touchLocks = 0;
    Map()->playerTurn = OwnerPlayer;
    guard.apply(*this);
    hud->CheckTurnOver();
    EXPECT_TRUE(Asked().empty()) << guard.name;
    // The list goes back before the next round because EndAllPlayerUnits walks it and
    // FirstPlayerUnit takes its front, and the "no units" guard has emptied it.
    Map()->playerUnits = units;
    Asked().clear();
  }
  Map()->touchLocks = 0;
}

TEST_F(GameLayerUITest, EndTurnButtonAsksWhileAUnitCanActAndCancelShowsIt) {
  EndAllPlayerUnits();
  Unit* waiting = Map()->playerUnits.back();
  waiting->logicalState = LogicalStateReady;
  // The view starts at the map's corner, so a label showing the waiting unit's tile afterwards
  // comes from the cancel callback.
  Map()->CenterAt({0, 0}, true);
  hud->TurnOver();
  ASSERT_EQ(Asked().size(), 1u);
  EXPECT_EQ(Asked()[0].text, UITools::GetText(141));
  Asked()[0].cancel.Invoke();
  engine::Vec2 tile = waiting->MyTileCoord();
  // The label counts tiles from 1: a unit on tile (4, 7) is shown as "(5,8)".
  EXPECT_NE(hud->posLabel->text.find("(" + std::to_string(static_cast<int>(tile.x) + 1) + "," +
                                     std::to_string(static_cast<int>(tile.y) + 1) + ")"),
            std::string::npos)
      << hud->posLabel->text;
  EXPECT_EQ(Map()->playerTurn, OwnerPlayer);

  // With every unit ended or chaotic the turn passes without a question.
  Asked().clear();
  // The unit is still in the ready state, so the chaos counter is what lets the turn pass unasked.
  waiting->info->charState.chaos = 1;
  hud->TurnOver();
  EXPECT_TRUE(Asked().empty());
  EXPECT_NE(Map()->playerTurn, OwnerPlayer);
}

TEST_F(GameLayerUITest, TheCommandBarWaitsForThePlayersTurn) {
  Map()->playerTurn = OwnerEnemy;
  // With all units ended TurnOver would pass the turn without a question, so only the check of
  // whose turn it is can hold it back here.
  EndAllPlayerUnits();
  log.Clear();
  hud->TurnOver();
  hud->Menu();
  hud->SaveOnClick();
  hud->LoadOnClick();
  EXPECT_EQ(Map()->playerTurn, OwnerEnemy);
  EXPECT_TRUE(Asked().empty());
  for (const char* panel : {"BattleInfoMenuUI", "SaveUI", "LoadUI"})
    EXPECT_FALSE(log.Contains(panel)) << panel << " was asked for";
  EXPECT_EQ(Manager().GetCurrentUIBase(), static_cast<UIBase*>(hud)) << "no panel opened over the HUD";
}

TEST_F(GameLayerUITest, UnitPanelSitsLowForTheTopTwoRows) {
  Unit* unit = FirstPlayerUnit();
  // Rows 1 and 2 lie on either side of the border: rows 0 and 1 use the lower anchor, rows from 2
  // on the upper one.
  for (int row : {0, 1, 2, 5}) {
    engine::Vec2 at = Map()->PositionForTileCoord({3, static_cast<float>(row)});
    unit->transform().SetPosition({at.x, at.y, 0});
    hud->DisplayInfoMenuWithUnit(*unit);
    engine::GameObject* expected = row > 1 ? hud->gameHudPosUp : hud->gameHudPosDown;
    EXPECT_EQ(hud->HUDHead->gameObject()->parent(), expected) << "row " << row;
    EXPECT_TRUE(hud->HUDHead->gameObject()->activeSelf());
    EXPECT_EQ(hud->unitCursor.Get(), unit);
  }
  hud->HideInfoMenu();
  EXPECT_FALSE(hud->HUDHead->gameObject()->activeSelf());
}

TEST_F(GameLayerUITest, SaveDuringATargetChoiceOnlyBacksOutOfIt) {
  Unit* unit = FirstPlayerUnit();
  // Atk() needs a commanded unit with its action menu open. Only from there does it bring the unit
  // to the choosing state that SaveOnClick is to leave.
  Map()->unitATK = unit;
  unit->logicalState = LogicalStateAction;
  hud->DisplayActionMenu();
  hud->Atk();
  ASSERT_EQ(unit->logicalState, LogicalStateChoose);
  log.Clear();
  hud->SaveOnClick();
  EXPECT_NE(unit->logicalState, LogicalStateChoose);
  EXPECT_FALSE(log.Contains("Prefab/UI/SaveUI")) << "the save screen was asked for";
}

TEST_F(GameLayerUITest, StrategyCallLastsByItsFrames) {
  // Twenty frames of call animation 5 (the demo has fewer: copies of its first).
  std::string frame = *assets->Read("Image/Meff/Mcall/Mcall5/Mcall5-1");
  // The frames must exist before the call is built, since its duration depends on how many are
  // found.
  for (int i = 1; i <= 20; ++i) assets->Add("Image/Meff/Mcall/Mcall5/Mcall5-" + std::to_string(i) + ".png", frame);
  std::shared_ptr<engine::Sequence> call = hud->AnimOfAddMagicEffectWith(5);
  ASSERT_NE(call, nullptr);
  // The waits take 0.6 s, as the call without frames shows below, so the twenty frames share the
  // other 2.4 s, which is 0.12 s a frame.
  EXPECT_NEAR(call->Duration(), 3.0f, 1e-4);
  RunSeconds(0.05f);
  EXPECT_TRUE(hud->dramaMagicEffect->gameObject()->activeSelf());
  EXPECT_GT(hud->dramaMagicEffect->transform().localPosition().x, 100) << "animation 5 starts at the corner";
  RunSeconds(1.4f);
  EXPECT_NEAR(hud->dramaMagicEffect->transform().localPosition().x, 0, 1e-3);
  EXPECT_NEAR(hud->dramaMagicEffect->transform().localPosition().y, 0, 1e-3);
  // 3.15 s have now run, just past the 3 s duration, so the effect must have hidden itself.
  RunSeconds(1.7f);
  EXPECT_FALSE(hud->dramaMagicEffect->gameObject()->activeSelf());

  // Without frames the waits alone remain.
  EXPECT_NEAR(hud->AnimOfAddMagicEffectWith(77)->Duration(), 0.6f, 1e-4);
}

TEST_F(GameLayerUITest, WeatherFramesLoadOnceAndSetTheIcon) {
  hud->AnimOfAddWeatherEffectWith(2);
  ASSERT_FALSE(hud->weatherFrame->frames.empty());
  const engine::Sprite* first = hud->weatherFrame->frames.front().get();
  EXPECT_TRUE(hud->weatherShow->gameObject()->activeSelf());
  hud->AnimOfAddWeatherEffectWith(2);
  // The same sprite pointer, not just an equal picture, shows that the second call reused the
  // stored frames.
  EXPECT_EQ(hud->weatherFrame->frames.front().get(), first);
  EXPECT_EQ(hud->weatherDic.size(), 1u);
  ASSERT_NE(hud->weatherSprite->sprite, nullptr);
  EXPECT_EQ(hud->weatherSprite->sprite->name, "Image/UI/Rain");
  // Weather 9 has no icon of its own, so the previous one stays.
  hud->SetWeather(9);
  EXPECT_EQ(hud->weatherSprite->sprite->name, "Image/UI/Rain");
}

}  // namespace

#endif
