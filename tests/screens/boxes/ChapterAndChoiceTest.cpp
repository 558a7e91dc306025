// The chapter card and the choice box on their real templates.
#include <string>
#include <vector>

#include "drama/DramaPanels.h"
#include "engine/Log.h"
#include "foundation/ui/UITools.h"
#include "screens/boxes/ChapterUI.h"
#include "screens/boxes/InteractionUI.h"
#include "tests/screens/boxes/BoxFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

using ChapterAndChoiceTest = BoxFixture;

// Opens the card as an ordinary panel and notes its name when that opening closes. The list is
// held by reference and must outlive the card; the name is copied, so each opening reports its
// own. Null means that the panel did not open or is not a chapter card.
UIBase* OpenChapter(int number, const std::string& name, std::vector<std::string>& closed) {
  UIBase* card = nullptr;
  if (!OpenDramaPanelAs<ChapterCard>(kChapterUIPath, {UIArg(number), UIArg(name)}, false, &card)) return nullptr;
  AddCloseAction(*card, [&closed, name] { closed.push_back(name); });
  return card;
}

TEST_F(ChapterAndChoiceTest, TheChapterCardShowsItsNumberTextAndNameUntilClosed) {
  std::vector<std::string> closed;
  ASSERT_NE(OpenChapter(5, "The long road", closed), nullptr);
  EXPECT_EQ(TextAt(NormalPath("ChapterUI", "num_txt")), UITools::GetText(235));
  EXPECT_EQ(TextAt(NormalPath("ChapterUI", "info_txt")), "The long road");
  // The card has no countdown: after 120 frames it must still be waiting for the player.
  RunFrames(120);
  EXPECT_TRUE(closed.empty());
  // Capturing starts only now, so the "close" line looked for below must come from the tap and not
  // from the opening.
  engine::LogCapture log;
  Tap(NormalPath("ChapterUI", ""));
  EXPECT_EQ(closed, std::vector<std::string>{"The long road"});
  EXPECT_FALSE(Shown(NormalPath("ChapterUI", "")));
  EXPECT_TRUE(log.Contains("close"));
}

TEST_F(ChapterAndChoiceTest, AChapterOpenedWhileOneShowsFollowsIt) {
  std::vector<std::string> closed;
  ASSERT_NE(OpenChapter(1, "one", closed), nullptr);
  // The second opening returns the same card while "one" is still displayed. Its close action must
  // attach to the waiting opening, or both names would be noted at the first tap.
  ASSERT_NE(OpenChapter(2, "two", closed), nullptr);
  EXPECT_EQ(TextAt(NormalPath("ChapterUI", "info_txt")), "one");
  Tap(NormalPath("ChapterUI", "close_btn"));
  EXPECT_EQ(closed, std::vector<std::string>{"one"});
  // The same tap that closes "one" shows the next chapter: 230 + 2 gives text 232. No new opening
  // is needed.
  EXPECT_EQ(TextAt(NormalPath("ChapterUI", "num_txt")), UITools::GetText(232));
  EXPECT_EQ(TextAt(NormalPath("ChapterUI", "info_txt")), "two");
  Tap(NormalPath("ChapterUI", "close_btn"));
  EXPECT_EQ(closed, (std::vector<std::string>{"one", "two"}));
  EXPECT_FALSE(Shown(NormalPath("ChapterUI", "")));
}

TEST_F(ChapterAndChoiceTest, TheChoiceBoxShowsTwoAnswersAndAThirdOnlyWhenThereIsOne) {
  struct Case {
    UIArgs args;
    bool third;
  };
  // "-1", an empty text, a missing argument and a number instead of a text all mean that there is
  // no third answer. The case with three answers comes last, so the third button has to appear
  // after openings that hid it.
  const std::vector<Case> cases = {{{UIArg("yes"), UIArg("no"), UIArg("-1")}, false},
                                   {{UIArg("yes"), UIArg("no"), UIArg("")}, false},
                                   {{UIArg("yes"), UIArg("no")}, false},
                                   {{UIArg("yes"), UIArg("no"), UIArg(3)}, false},
                                   {{UIArg("yes"), UIArg("no"), UIArg("maybe")}, true}};
  for (size_t k = 0; k < cases.size(); ++k) {
    auto* box = OpenPop<InteractionUI>(kInteractionUIPath, cases[k].args);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(TextAt(PopPath("InteractionUI", "title_txt")), UITools::GetText(148));
    EXPECT_EQ(TextAt(PopPath("InteractionUI", "select/select1_btn/select1Txt_txt")), "yes");
    EXPECT_EQ(TextAt(PopPath("InteractionUI", "select/select2_btn/select2Txt_txt")), "no");
    EXPECT_EQ(Shown(PopPath("InteractionUI", "select/select3_btn")), cases[k].third) << k;
    if (cases[k].third) EXPECT_EQ(TextAt(PopPath("InteractionUI", "select/select3_btn/select3Txt_txt")), "maybe");
    // Closed before the next case, so that the next opening is displayed at once with its own
    // answers.
    box->Close();
  }
}

TEST_F(ChapterAndChoiceTest, TheChoiceBoxBindsNothingItsOpenerBindsTheAnswersAndTheBackdropTakesStrayTaps) {
  auto* box = OpenPop<InteractionUI>(kInteractionUIPath, {UIArg("left"), UIArg("right"), UIArg("-1")});
  ASSERT_NE(box, nullptr);
  std::vector<int> chosen;
  for (int k = 1; k <= 3; ++k) {
    // The third button is looked up as well although "-1" hides it; the lookup must also find
    // inactive children.
    auto* button = box->AcquireComponent<engine::Button>("select/select" + std::to_string(k) + "_btn");
    ASSERT_NE(button, nullptr) << k;
    // Zero listeners before the test binds its own: a listener of the box's own would run in
    // addition to the opener's.
    EXPECT_EQ(button->onClick.ListenerCount(), 0u) << k;
    UIExtension::ButtonOnClickEvent(button, [&chosen, k] { chosen.push_back(k); });
  }
  // Aims at the label's centre, and the button around it must still get the click. Exactly one
  // entry, 2, shows that no other button reacted.
  Tap(PopPath("InteractionUI", "select/select2_btn/select2Txt_txt"));
  EXPECT_EQ(chosen, std::vector<int>{2});
  // Beside the panel: the backdrop takes the tap, nothing below sees it.
  engine::GameObject* backdrop = Find(PopPath("InteractionUI", ""));
  ASSERT_NE(backdrop, nullptr);
  // Checks the flag the hit test depends on, without making a tap: an image that is no raycast
  // target would let stray taps through.
  EXPECT_TRUE(backdrop->GetComponent<engine::Image>()->raycastTarget);
}

}  // namespace

#endif
