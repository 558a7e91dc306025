// The tip box and the ask box on their real templates, and the tip box the lower layers reach
// through the hooks.
#include <string>
#include <vector>

#include "foundation/kit/GameHooks.h"
#include "foundation/shell/FeedbackService.h"
#include "foundation/ui/UITools.h"
#include "screens/boxes/AskBoxUI.h"
#include "screens/boxes/TipsBoxUI.h"
#include "tests/screens/boxes/BoxFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

// Opens tip boxes and ask boxes, taps their buttons and reads back the text, the callbacks run and
// whether the box is still shown. Tips go in through the opener in the game hooks; questions go
// through the UI manager, or straight to the panel path when a test wants odd arguments. A tip or
// question that arrives while its box is in use waits for the box to close, then appears under the
// same path. Callbacks write into locals of the test by reference, so a test taps its box closed
// before it returns.
constexpr const char* kAskBoxPath = "Prefab/UI/AskBoxUI";

using TipsAndAskBoxTest = BoxFixture;

TEST_F(TipsAndAskBoxTest, TheHookOpensTheTipBoxWithTheTextAndOkClosesIt) {
  TipsBoxOpener* opener = GameHooks::Current().tipsBox;
  ASSERT_NE(opener, nullptr);
  EXPECT_TRUE(opener->OpenTipsBox("Your saves are back."));
  EXPECT_EQ(TextAt(PopPath("TipsBoxUI", "info_txt")), "Your saves are back.");
  EXPECT_EQ(TextAt(PopPath("TipsBoxUI", "define_btn/defineTxt_txt")), UITools::GetText(1));
  int closes = 0;
  // The action is hung on the panel after it opens, because GetUI needs a panel to return; the
  // count then shows that one tap closes it once.
  Manager().GetUI("Prefab/UI/TipsBoxUI")->closeAction = [&closes] { ++closes; };
  Tap(PopPath("TipsBoxUI", "define_btn"));
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(Shown(PopPath("TipsBoxUI", "")));
}

TEST_F(TipsAndAskBoxTest, TipsThatComeWhileOneShowsFollowInTurn) {
  TipsBoxOpener* opener = GameHooks::Current().tipsBox;
  ASSERT_NE(opener, nullptr);
  ASSERT_TRUE(opener->OpenTipsBox("first"));
  ASSERT_TRUE(opener->OpenTipsBox("second"));
  EXPECT_EQ(TextAt(PopPath("TipsBoxUI", "info_txt")), "first");
  Tap(PopPath("TipsBoxUI", "define_btn"));
  // The box is looked up by the same path after the tap, so the waiting tip took over the box
  // rather than opening behind it.
  EXPECT_EQ(TextAt(PopPath("TipsBoxUI", "info_txt")), "second");
  EXPECT_TRUE(Shown(PopPath("TipsBoxUI", "")));
  Tap(PopPath("TipsBoxUI", "define_btn"));
  EXPECT_FALSE(Shown(PopPath("TipsBoxUI", "")));
}

TEST_F(TipsAndAskBoxTest, EachAskButtonRunsItsActionWhileTheBoxIsOnTopThenCloses) {
  std::vector<std::string> events;
  // Evaluated inside the button's action, so the recorded text tells the order: had the box closed
  // before its action ran, the event would read "ok not on top".
  auto onTop = [] {
    UIBase* top = UIManager::Instance().GetCurrentUIBase();
    return top && top->selfType == "AskBoxUI" ? "on top" : "not on top";
  };
  Manager().ShowAskBoxUI(
      "End the turn?", [&] { events.push_back(std::string("ok ") + onTop()); },
      [&] { events.push_back(std::string("cancel ") + onTop()); });
  EXPECT_EQ(TextAt(PopPath("AskBoxUI", "info_txt")), "End the turn?");
  EXPECT_EQ(TextAt(PopPath("AskBoxUI", "define_btn/defineTxt_txt")), UITools::GetText(1));
  EXPECT_EQ(TextAt(PopPath("AskBoxUI", "cancel_btn/cancelTxt_txt")), UITools::GetText(2));
  Tap(PopPath("AskBoxUI", "define_btn"));
  EXPECT_EQ(events, std::vector<std::string>{"ok on top"});
  EXPECT_FALSE(Shown(PopPath("AskBoxUI", "")));

  events.clear();
  Manager().ShowAskBoxUI(
      "Again?", [&] { events.push_back("ok"); }, [&] { events.push_back(std::string("cancel ") + onTop()); });
  Tap(PopPath("AskBoxUI", "cancel_btn"));
  EXPECT_EQ(events, std::vector<std::string>{"cancel on top"});
  EXPECT_FALSE(Shown(PopPath("AskBoxUI", "")));
}

TEST_F(TipsAndAskBoxTest, AnAskBoxWithoutActionsStillClosesOnEitherButton) {
  struct Case {
    UIArgs args;
    const char* button;
  };
  int ran = 0;
  // The rows cover an OK action with an empty cancel slot, a text alone, ints where actions
  // belong, and a callback that holds no function.
  const std::vector<Case> cases = {
      {{UIArg("a"), UIArg([&ran] { ++ran; }), UIArg()}, "cancel_btn"},
      {{UIArg("b")}, "define_btn"},
      {{UIArg("c"), UIArg(5), UIArg(6)}, "define_btn"},
      {{UIArg("d"), UIArg(5), UIArg(6)}, "cancel_btn"},
      {{UIArg("e"), UIArg(UIArg::Callback())}, "define_btn"},
  };
  for (const Case& c : cases) {
    auto* box = OpenPop<AskBoxUI>(kAskBoxPath, c.args);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->cancelAction) << "an int or a missing argument is no action";
    Tap(PopPath("AskBoxUI", c.button));
    EXPECT_FALSE(Shown(PopPath("AskBoxUI", ""))) << c.button;
  }
  // Only row "a" carries a counting action, and its cancel button is the one tapped, so a count of
  // 1 would mean the two slots were mixed up.
  EXPECT_EQ(ran, 0) << "cancel does not run the OK action";
}

TEST_F(TipsAndAskBoxTest, AQuestionAskedFromAnAnswerFollowsOnceTheFirstHasClosed) {
  std::vector<std::string> events;
  Manager().ShowAskBoxUI(
      "Restore?",
      [&] {
        events.push_back("restore");
        Manager().ShowAskBoxUI(
            "Really?", [&] { events.push_back("really"); }, nullptr);
      },
      nullptr);
  // Set while the first question is up, so it marks the moment that box closes, between the two
  // questions.
  Manager().GetUI(kAskBoxPath)->closeAction = [&] { events.push_back("first closed"); };
  Tap(PopPath("AskBoxUI", "define_btn"));
  EXPECT_EQ(events, (std::vector<std::string>{"restore", "first closed"}));
  EXPECT_EQ(TextAt(PopPath("AskBoxUI", "info_txt")), "Really?");
  Tap(PopPath("AskBoxUI", "define_btn"));
  // "first closed" appears once although the box closes twice: the close action of the first
  // question does not carry over to the second.
  EXPECT_EQ(events, (std::vector<std::string>{"restore", "first closed", "really"}));
  EXPECT_FALSE(Shown(PopPath("AskBoxUI", "")));
}

}  // namespace

#endif
