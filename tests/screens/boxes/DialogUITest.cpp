// The dialogue box on its real template: pages turned by taps anywhere, the speaker's portrait and
// name, where the box stands, and dialogues that come while one is shown.
#include <string>
#include <vector>

#include "drama/DramaPanels.h"
#include "drama/interpreter/DramaMessageControl.h"
#include "drama/script/InstructType.h"
#include "engine/ui/Image.h"
#include "foundation/shell/GameLanch.h"
#include "foundation/ui/UITools.h"
#include "screens/boxes/DialogUI.h"
#include "screens/boxes/HeroLvUpMessageUI.h"
#include "tests/screens/boxes/BoxFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

class DialogUITest : public BoxFixture {
 protected:
  void SetUp() override {
    BoxFixture::SetUp();
    Data().AddNewGameDatas();
  }
  // Opens the box as the dialogue instruction does, with a counting close action.
  static DialogUI* Say(int hero, const std::string& text, bool low, int& closes) {
    UIBase* opened = nullptr;
    DialogBox* box = OpenDramaPanelAs<DialogBox>(kDialogUIPath, {UIArg(hero), UIArg(text), UIArg(low)}, true, &opened);
    if (!box) return nullptr;
    AddCloseAction(*opened, [&closes] { ++closes; });
    return dynamic_cast<DialogUI*>(opened);
  }
  static std::string Page() { return TextAt(PopPath("DialogUI", "back_obj/info_txt")); }
  static bool BoxShown() { return Shown(PopPath("DialogUI", "")); }
  static void TapBox() { Tap(PopPath("DialogUI", "close_btn")); }
};

TEST_F(DialogUITest, EveryPageTakesATapAnywhereAndTheLastTapClosesTheBoxOnce) {
  struct Case {
    std::string text;
    std::vector<std::string> pages;
  };
  const std::vector<Case> cases = {
      {"a\\nb\\nc\\nd", {"a\nb\nc", "d\n"}},
      {"a\\nb\\nc", {"a\nb\nc"}},
      {"", {""}},
  };
  for (const Case& c : cases) {
    int closes = 0;
    ASSERT_NE(Say(0, c.text, true, closes), nullptr);
    // One tap per page: with four lines, the first tap turns to "d\n" and the second closes the
    // box. The count is checked before each tap, so a box that closes a page early is caught.
    for (size_t k = 0; k < c.pages.size(); ++k) {
      EXPECT_EQ(Page(), c.pages[k]) << c.text << " page " << k;
      EXPECT_EQ(closes, 0) << c.text << " page " << k;
      // The panel's middle, far from the box: the tap area covers the whole screen.
      Tap(PopPath("DialogUI", ""));
    }
    EXPECT_EQ(closes, 1) << c.text;
    EXPECT_FALSE(BoxShown()) << c.text;
    // Extra frames give a delayed second close the chance to show itself.
    RunFrames(3);
    EXPECT_EQ(closes, 1) << c.text;
  }
}

TEST_F(DialogUITest, TheNextArrowTakesNoTapsTheTapAreaDoes) {
  int closes = 0;
  ASSERT_NE(Say(0, "a\\nb\\nc\\nd", false, closes), nullptr);
  // The tap aims at the arrow's centre but goes through the hit test. As the arrow is no raycast
  // target, the tap area receives it and turns the page once.
  Tap(PopPath("DialogUI", "back_obj/next_btn"));
  EXPECT_EQ(Page(), "d\n") << "the tap over the arrow turned the page through the tap area";
  engine::GameObject* arrow = Find(PopPath("DialogUI", "back_obj/next_btn"));
  ASSERT_NE(arrow, nullptr);
  EXPECT_FALSE(arrow->GetComponent<engine::Image>()->raycastTarget);
}

TEST_F(DialogUITest, ShowsTheSpeakersPortraitAndNameAndNothingForAnUnknownSpeaker) {
  auto hero = Data().UnitInfoWithNum(0);
  ASSERT_NE(hero, nullptr);
  int closes = 0;
  ASSERT_NE(Say(0, "x", true, closes), nullptr);
  // This pointer is used again after the box has closed and reopened, which works because closing
  // hides the panel and keeps its objects.
  engine::GameObject* head = Find(PopPath("DialogUI", "back_obj/head_image"));
  ASSERT_NE(head, nullptr);
  EXPECT_TRUE(head->activeInHierarchy());
  auto* portrait = head->GetComponent<engine::Image>();
  ASSERT_NE(portrait->sprite, nullptr);
  EXPECT_EQ(portrait->sprite->name, "Image/Others/Head/Head" + std::to_string(hero->hero.numHead));
  EXPECT_EQ(TextAt(PopPath("DialogUI", "back_obj/nameTxt_txt")), UITools::GetText(hero->hero.name));
  EXPECT_FALSE(TextAt(PopPath("DialogUI", "back_obj/nameTxt_txt")).empty());
  TapBox();

  // No unit has this number. The portrait and name left by the previous speaker must go, while the
  // text is still cut into pages: four lines give two pages and need two taps.
  ASSERT_NE(Say(9999, "who\\nis\\nthere\\nnow", true, closes), nullptr);
  EXPECT_FALSE(head->activeInHierarchy()) << "no record, no portrait";
  EXPECT_EQ(TextAt(PopPath("DialogUI", "back_obj/nameTxt_txt")), "");
  EXPECT_EQ(Page(), "who\nis\nthere");
  TapBox();
  EXPECT_EQ(Page(), "now\n");
  TapBox();
  // One close for each of the two dialogues, though the second took two taps.
  EXPECT_EQ(closes, 2);
}

TEST_F(DialogUITest, StandsLowWhenAskedOrFixedLowInTheSettings) {
  struct Case {
    bool low, fixDialog;
    float y;
  };
  // Low is the result of either flag, so only the first case stands at 260.
  for (Case c : {Case{false, false, 260}, Case{true, false, -260}, Case{false, true, -260}, Case{true, true, -260}}) {
    // A static setting that outlives the box, so each case sets it before opening instead of
    // relying on what the last one left.
    GameLanch::fixDialog = c.fixDialog;
    int closes = 0;
    ASSERT_NE(Say(0, "x", c.low, closes), nullptr);
    RunFrames(1);
    engine::GameObject* back = Find(PopPath("DialogUI", "back_obj"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->transform().localPosition().y, c.y) << c.low << " " << c.fixDialog;
    EXPECT_EQ(back->transform().localPosition().x, 0);
    EXPECT_EQ(back->transform().localPosition().z, 0);
    // The box must be gone before the next case: a dialogue opened over a shown one would wait,
    // and its place could not be read.
    TapBox();
    EXPECT_EQ(closes, 1);
  }
}

TEST_F(DialogUITest, TwoDialoguesInOneFrameShowInTurnEachFinishingItsOwnStepOnce) {
  RegisterDramaComponents();
  // The records below carry only a number; the step looks its text up here under that number
  // written as a string, so message 1 becomes "first\\nline two".
  Data().dramaLanguageDic = {{"1", "first\\nline two"}, {"2", "second"}};
  std::vector<std::string> finished;
  std::vector<ActionUnionPtr> steps;
  for (int k = 1; k <= 2; ++k) {
    engine::GameObject* holder = engine::CreateGameObject("drama" + std::to_string(k));
    auto* dmc = holder->AddComponent<DramaMessageControl>();
    dmc->dramaType = kDramaTypeR;
    DramasData record;
    record.instructType = kInstructTypeDialog;
    record.unitID = 0;
    record.message = k;
    size_t before = dmc->actions.size();
    dmc->LoadInstructWithDictionary(record);
    // Each instruction must add exactly one step, because the back of the list is taken as the
    // step for this record.
    ASSERT_EQ(dmc->actions.size(), before + 1);
    steps.push_back(dmc->actions.back());
  }
  // Both steps start before any frame runs, each adding its own mark to the box's close action.
  for (size_t k = 0; k < steps.size(); ++k) {
    // Running the step opens the box. For the second step the box still shows the first text, yet
    // the mark added next must go to the waiting opening; otherwise "step 1" would be noted at the
    // first tap.
    steps[k]->action();
    AddCloseAction(*Manager().GetUI(kDialogUIPath),
                   [&finished, k] { finished.push_back("step " + std::to_string(k)); });
  }
  EXPECT_EQ(Page(), "first\nline two\n");
  EXPECT_FALSE(steps[0]->isDone);
  TapBox();
  EXPECT_EQ(finished, std::vector<std::string>{"step 0"});
  // A step is done when its own dialogue closes, not when it has started. The first tap finishes
  // step 0 and shows step 1's text straight away, so the box never has to be opened again.
  EXPECT_TRUE(steps[0]->isDone);
  EXPECT_FALSE(steps[1]->isDone);
  EXPECT_TRUE(BoxShown());
  EXPECT_EQ(Page(), "second\n");
  TapBox();
  EXPECT_EQ(finished, (std::vector<std::string>{"step 0", "step 1"}));
  EXPECT_TRUE(steps[1]->isDone);
  EXPECT_FALSE(BoxShown());
}

TEST_F(DialogUITest, ADialogueOpenedUnderAnotherBoxWaitsForTheShownOne) {
  int first = 0, second = 0, message = 0;
  ASSERT_NE(Say(0, "one", true, first), nullptr);
  // 99999 seconds keeps the message's countdown out of the test; only a tap can close it.
  UIBase* box = Manager().OpenPopUI(kHeroLvUpMessageUIPath, {UIArg("note"), UIArg(1), UIArg(99999.0f)});
  ASSERT_NE(box, nullptr);
  box->closeAction = [&message] { ++message; };
  // The dialogue box is not on top now; a second line still waits its turn.
  ASSERT_NE(Say(0, "two", true, second), nullptr);
  EXPECT_EQ(Page(), "one\n");
  // The tap goes to whatever lies on top at that point. That first becomes 1 while message stays 0
  // shows that the dialogue box took it, not the message box.
  TapBox();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(Page(), "two\n");
  TapBox();
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(BoxShown()) << "a box with nothing left to show is hidden";
  EXPECT_EQ(message, 0);
  Tap(PopPath("HeroLvUpMessageUI", "close_btn"));
  EXPECT_EQ(message, 1);
  EXPECT_FALSE(BoxShown()) << "it does not come back when the message goes";
  // Nothing may stay behind in the history, or a later close could bring back a box that has
  // nothing to show.
  EXPECT_EQ(Manager().History().size(), 0u);
}

}  // namespace

#endif
