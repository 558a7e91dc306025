// The victory conditions pop-up as the condition step opens it: its fixed labels, the condition
// texts as given, both close buttons running the step's close action once, and texts that fit.
#include <string>
#include <vector>

#include "battle/BattleSaver.h"
#include "battle/GameLayer.h"
#include "drama/DramaPanelInterfaces.h"
#include "drama/DramaPanels.h"
#include "drama/interpreter/GameDramaLayerHost.h"
#include "foundation/ui/UITools.h"
#include "screens/battle/WinMessageUI.h"
#include "tests/drama/instructions/BattleStandIns.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/screens/TextLayoutChecks.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

// Opens the pop-up through the drama panel interface rather than by its own type, so the tests
// take the same route as a battle script.
class WinMessageUITest : public ScreenFixture {
 protected:
  // Opened the way the condition step opens it.
  static WinMessageUI* OpenConditions(UIBase** opened = nullptr) {
    // The caller gets the panel as the interface, and the cast leads back to the concrete class
    // for its labels and buttons. A failed opening gives null. The optional out parameter receives
    // the same panel as a UIBase, which AddCloseAction needs.
    BattleConditionsPanel* panel = OpenDramaPanelAs<BattleConditionsPanel>(kWinMessageUIPath, {}, true, opened);
    return dynamic_cast<WinMessageUI*>(panel);
  }
};

TEST_F(WinMessageUITest, ShowsTheLabelsAndTheConditionsAsGiven) {
  ASSERT_TRUE(StartBattle(0));
  WinMessageUI* panel = OpenConditions();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->uiType, UIType::PopUp);
  EXPECT_EQ(panel->title->text, UITools::GetText(15));
  EXPECT_EQ(panel->winTitle->text, UITools::GetText(68));
  EXPECT_EQ(panel->loseTitle->text, UITools::GetText(69));

  // Markup and braces stay as the script wrote them.
  panel->DisplayWithWinMsg("击败<color=red>全部</color>敌军 {0}", "");
  EXPECT_EQ(panel->win->text, "击败<color=red>全部</color>敌军 {0}");
  // An empty condition is valid and is written as an empty text, not replaced by a default.
  EXPECT_EQ(panel->lose->text, "");
  // A second call replaces both texts, including the one that was empty.
  panel->DisplayWithWinMsg("a", "b");
  EXPECT_EQ(panel->win->text, "a");
  EXPECT_EQ(panel->lose->text, "b");
}

TEST_F(WinMessageUITest, EitherButtonClosesItAndFinishesTheStepOnce) {
  ASSERT_TRUE(StartBattle(0));
  // One pass per button. The second pass works on the cached panel from the first, so it also
  // shows that an earlier opening leaves no close action behind.
  for (bool second : {false, true}) {
    UIBase* opened = nullptr;
    WinMessageUI* panel = OpenConditions(&opened);
    ASSERT_NE(panel, nullptr);
    engine::Button* button = second ? panel->close2.Get() : panel->close.Get();
    ASSERT_NE(button, nullptr);
    int finished = 0;
    // The action refers to a local counter, so it must not run after this pass; the click below
    // uses it up.
    AddCloseAction(*opened, [&finished] { ++finished; });
    button->onClick.Invoke();
    EXPECT_EQ(finished, 1) << second;
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << second;
    // The button can still be invoked on the closed panel, for instance by a quick double click,
    // and the step must not be finished twice.
    button->onClick.Invoke();
    EXPECT_EQ(finished, 1) << "the close action runs once";
    EXPECT_EQ(OpenConditions(), panel) << "the cached panel opens again";
    // Leaves the panel closed, so the next pass begins with a real opening.
    panel->Close();
  }
}

TEST_F(WinMessageUITest, LongConditionsFitInBothLanguages) {
  ASSERT_TRUE(StartBattle(0));
  for (DataCache::Language language : {DataCache::zh, DataCache::zhtw}) {
    Data().SetLanguage(language);
    // Drops the cached panel, so the next opening builds it with the texts of the language just
    // set. Pointers from the previous pass are not reused.
    Manager().Release();
    WinMessageUI* panel = OpenConditions();
    ASSERT_NE(panel, nullptr) << language;
    panel->DisplayWithWinMsg("击败敌军主将，或在第二十回合结束之前守住城门并让全部我军存活",
                             "我军主将撤退，或回合数超过上限，或城门被敌军攻破");
    for (const std::string& problem : TextLayoutProblems(*panel->gameObject()))
      ADD_FAILURE() << "language " << language << ": " << problem;
  }
}

// The first battle's opening with the real pop-up; the other panels it opens are stand-ins that
// close themselves.
class WinMessageOpeningTest : public WinMessageUITest {
 protected:
  void SetUp() override {
    WinMessageUITest::SetUp();
    GameHooks::Current().battleScriptHost = &host;
    GameHooks::Current().gameLayerSaver = &saver;
    PanelOpenings().clear();
    PanelsCloseThemselves() = true;
    UseBattleStandIns(*assets);
  }
  void TearDown() override {
    // The switch is shared state, so it is turned off again; otherwise panels in later tests would
    // close themselves.
    PanelsCloseThemselves() = false;
    WinMessageUITest::TearDown();
  }
  // A closed panel stays cached, so finding it is not enough: it counts as shown only while it is
  // active together with its parents.
  static WinMessageUI* Shown() {
    auto* panel = dynamic_cast<WinMessageUI*>(UIManager::Instance().GetUI(kWinMessageUIPath));
    return panel && panel->gameObject()->activeInHierarchy() ? panel : nullptr;
  }
  // Checks before each frame, so a condition that already holds costs no frame, and once more at
  // the end, so a result reached in the last frame counts. A plain function pointer is taken, so
  // the lambda passed in cannot capture anything.
  static bool RunUntil(bool (*done)(), int maxFrames) {
    for (int frame = 0; frame < maxFrames && !done(); ++frame) RunFrames(1);
    return done();
  }

  // The hooks hold the addresses of these two members, so they have to live as long as the battle
  // runs.
  GameDramaLayerHost host;
  BattleSaver saver;
};

TEST_F(WinMessageOpeningTest, TheOpeningShowsTheConditionsAndGoesOnOnlyOnceTheyAreClosed) {
  ASSERT_TRUE(StartBattle(0));
  // Waits at most 600 frames and stops as soon as the pop-up appears.
  ASSERT_TRUE(RunUntil([] { return Shown() != nullptr; }, 60 * 10));
  WinMessageUI& panel = *Shown();
  EXPECT_FALSE(panel.win->text.empty());
  EXPECT_EQ(panel.win->text, Map()->winMessage) << "the map keeps what the pop-up shows";
  EXPECT_EQ(panel.lose->text, Map()->loseMessage);

  // The opening highlights its targets right after the conditions; it waits for the player.
  RunSeconds(3);
  ASSERT_EQ(Shown(), &panel);
  EXPECT_TRUE(Map()->taskTargetUnits.empty() && Map()->taskTargetCoords.empty());

  panel.close2->onClick.Invoke();
  EXPECT_EQ(Shown(), nullptr);
  RunSeconds(1);
  // One filled list is enough, as a battle may target generals, tiles or both.
  EXPECT_FALSE(Map()->taskTargetUnits.empty() && Map()->taskTargetCoords.empty()) << "the opening went on";
}

}  // namespace

#endif
