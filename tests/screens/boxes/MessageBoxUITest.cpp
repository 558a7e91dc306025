// The timed message box on its real template: its three looks, its countdown in unscaled time
// only while shown, the tap that closes it, and messages that come while one is shown.
#include <memory>
#include <string>
#include <vector>

#include "battle/MessageBoxType.h"
#include "drama/DramaPanels.h"
#include "engine/Time.h"
#include "screens/boxes/HeroLvUpMessageUI.h"
#include "tests/screens/boxes/BoxFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

class MessageBoxUITest : public BoxFixture {
 protected:
  static constexpr const char* kPanel = "HeroLvUpMessageUI";
  // Opens the box as the message steps do and counts its closes.
  static HeroLvUpMessageUI* Show(const std::string& text, int kind, float seconds, int& closes) {
    // The time is in seconds. The close action goes to the opening just made, even if another
    // message is displayed, and it keeps a reference to the counter, which must outlive the box.
    auto* box =
        Manager().OpenPopUI<HeroLvUpMessageUI>(kHeroLvUpMessageUIPath, {UIArg(text), UIArg(kind), UIArg(seconds)});
    if (box) AddCloseAction(*box, [&closes] { ++closes; });
    return box;
  }
  static bool BoxShown() { return Shown(PopPath(kPanel, "")); }
  // The manual clock makes every frame last the given number of seconds, so tests can count frames
  // instead of waiting. The game speed is set separately, to tell scaled from unscaled time.
  static void UseFrames(double seconds, float timeScale) {
    engine::Engine& engine = engine::Engine::Get();
    engine.SetClock(std::make_unique<engine::ManualClock>(seconds));
    engine.time().timeScale = timeScale;
  }
};

TEST_F(MessageBoxUITest, NarrationAndMapMessagesHaveTheirOwnBoxTheOtherKindsTheNormalOne) {
  struct Case {
    int kind;
    const char* shownBox;
    const char* shownText;
  };
  const std::vector<Case> cases = {{kMessageBoxTypeMagicName, "back_obj", "back_obj/info_txt"},
                                   {kMessageBoxTypeHeroLvUp, "back_obj", "back_obj/info_txt"},
                                   {kMessageBoxTypeEquipLvUp, "back_obj", "back_obj/info_txt"},
                                   {kMessageBoxTypeMassWord, "dramaback_obj", "dramaback_obj/dramainfo_txt"},
                                   {kMessageBoxTypeMapMsg, "mapback_obj", "mapback_obj/mapinfo_txt"}};
  for (const Case& c : cases) {
    int closes = 0;
    // The long time leaves closing to the tap, and the text names the kind, so a text left from
    // the previous case would not match.
    HeroLvUpMessageUI* box = Show("kind " + std::to_string(c.kind), c.kind, 99999, closes);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->type, c.kind);
    // All three boxes are checked for each kind: the right one must show and the other two must be
    // hidden, including the one the previous case used.
    for (const char* part : {"back_obj", "mapback_obj", "dramaback_obj"})
      EXPECT_EQ(Shown(PopPath(kPanel, part)), std::string(part) == c.shownBox) << c.kind << " " << part;
    EXPECT_EQ(TextAt(PopPath(kPanel, c.shownText)), "kind " + std::to_string(c.kind));
    Tap(PopPath(kPanel, ""));
    EXPECT_EQ(closes, 1) << c.kind;
    EXPECT_FALSE(BoxShown());
  }
}

TEST_F(MessageBoxUITest, CountsDownInUnscaledTimeAndClosesOnceWhenTimeIsUp) {
  // 2 s at game speed 2, in frames of 0.25 s: still open after 8 frames, closed in the 9th.
  UseFrames(0.25, 2);
  int closes = 0;
  ASSERT_NE(Show("map", kMessageBoxTypeMapMsg, 2.0f, closes), nullptr);
  // Eight frames of 0.25 s use up exactly 2 s, and the box closes on the frame after that. In
  // scaled time each frame would count 0.5 s and the box would be gone by the fifth.
  RunFrames(8);
  EXPECT_TRUE(BoxShown());
  EXPECT_EQ(closes, 0);
  RunFrames(1);
  EXPECT_FALSE(BoxShown());
  EXPECT_EQ(closes, 1);
  // Further frames past the end must not run the close action again.
  RunFrames(8);
  EXPECT_EQ(closes, 1);
}

TEST_F(MessageBoxUITest, AHiddenBoxDoesNotCountDownAndResumesWhenShownAgain) {
  UseFrames(0.25, 1);
  int closes = 0;
  HeroLvUpMessageUI* box = Show("map", kMessageBoxTypeMapMsg, 1.0f, closes);
  ASSERT_NE(box, nullptr);
  // Hiding is not closing: the close action stays pending and the remaining time is kept.
  box->Hide();
  // Twenty frames are 5 s, far more than the message's 1 s, so a countdown that ran while hidden
  // would show up here.
  RunFrames(20);
  EXPECT_EQ(closes, 0);
  EXPECT_FLOAT_EQ(box->closeTime, 1.0f);
  box->gameObject()->SetActive(true);
  // Four frames use up the full second that was left, and the fifth closes the box, as if it had
  // never been hidden.
  RunFrames(4);
  EXPECT_EQ(closes, 0);
  RunFrames(1);
  EXPECT_EQ(closes, 1);
}

TEST_F(MessageBoxUITest, ALongMessageStaysUntilTapped) {
  UseFrames(0.25, 1);
  int closes = 0;
  ASSERT_NE(Show("level up", kMessageBoxTypeHeroLvUp, 99999, closes), nullptr);
  // 400 frames are 100 s, still a small part of 99999. The box does count down, but only the tap
  // ends it here.
  RunFrames(400);
  EXPECT_TRUE(BoxShown());
  Tap(PopPath(kPanel, "close_btn"));
  EXPECT_FALSE(BoxShown());
  EXPECT_EQ(closes, 1);
}

// Opening alone must not close the box, even with no time left: the caller adds its close action
// after the opening and would miss the close. The first frame then ends it, whatever its length.
TEST_F(MessageBoxUITest, ATimeOfZeroClosesOnTheNextFrame) {
  int closes = 0;
  ASSERT_NE(Show("gone", kMessageBoxTypeMagicName, 0.0f, closes), nullptr);
  EXPECT_EQ(closes, 0);
  RunFrames(1);
  EXPECT_EQ(closes, 1);
}

TEST_F(MessageBoxUITest, MessagesThatComeWhileOneShowsFollowInTurnEachWithItsOwnTime) {
  UseFrames(0.25, 1);
  std::vector<std::string> closed;
  auto show = [&](const std::string& text, float seconds) {
    auto* box = Manager().OpenPopUI<HeroLvUpMessageUI>(kHeroLvUpMessageUIPath,
                                                       {UIArg(text), UIArg(kMessageBoxTypeMapMsg), UIArg(seconds)});
    ASSERT_NE(box, nullptr);
    AddCloseAction(*box, [&closed, text] { closed.push_back(text); });
  };
  // All three are opened before a frame runs. Only the first is displayed; the others wait with
  // their own text, time and close action.
  show("first", 1.0f);
  show("second", 0.5f);
  show("third", 99999);
  const std::string text = PopPath(kPanel, "mapback_obj/mapinfo_txt");
  EXPECT_EQ(TextAt(text), "first");
  // 1 s takes four frames and the fifth closes it. Had the second's 0.5 s run from its opening, it
  // would be over by now as well; instead it starts when it is displayed.
  RunFrames(5);  // 1.25 s
  EXPECT_EQ(closed, std::vector<std::string>{"first"});
  EXPECT_EQ(TextAt(text), "second");
  // Two frames use up the 0.5 s and the third closes it.
  RunFrames(3);  // 0.75 s of its own
  EXPECT_EQ(closed, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(TextAt(text), "third");
  EXPECT_TRUE(BoxShown());
  Tap(PopPath(kPanel, ""));
  EXPECT_EQ(closed, (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_FALSE(BoxShown());
}

TEST_F(MessageBoxUITest, AReleaseByASceneChangeRunsTheActionOfEveryOpeningOnce) {
  // A step waiting on a message must not wait for ever when the panels go with the scene.
  UseFrames(0.25, 1);
  std::vector<std::string> closed;
  for (const std::string text : {"shown", "waiting"}) {
    auto* box = Manager().OpenPopUI<HeroLvUpMessageUI>(kHeroLvUpMessageUIPath,
                                                       {UIArg(text), UIArg(kMessageBoxTypeHeroLvUp), UIArg(99999.0f)});
    ASSERT_NE(box, nullptr);
    AddCloseAction(*box, [&closed, text] { closed.push_back(text); });
  }
  // Releasing must end both openings, including the one that was never displayed, in the order
  // they were made.
  Manager().Release();
  // Lets frames pass so that the panel's objects are gone before the lookup, and so that an action
  // run twice would be noticed.
  RunFrames(2);
  EXPECT_EQ(closed, (std::vector<std::string>{"shown", "waiting"}));
  EXPECT_EQ(Find(PopPath(kPanel, "")), nullptr);
}

TEST_F(MessageBoxUITest, PuttingEveryPanelAwayEndsEveryOpeningAndTheNextOneStartsAfresh) {
  // Hidden and out of the history, the box would neither count down nor take a tap again.
  UseFrames(0.25, 1);
  std::vector<std::string> closed;
  auto show = [&](const std::string& text) {
    auto* box = Manager().OpenPopUI<HeroLvUpMessageUI>(kHeroLvUpMessageUIPath,
                                                       {UIArg(text), UIArg(kMessageBoxTypeMapMsg), UIArg(1.0f)});
    ASSERT_NE(box, nullptr);
    AddCloseAction(*box, [&closed, text] { closed.push_back(text); });
  };
  show("shown");
  show("waiting");
  Manager().CloseAllUI();
  // Checked with no frame in between: the close actions run within CloseAllUI itself.
  EXPECT_EQ(closed, (std::vector<std::string>{"shown", "waiting"}));
  EXPECT_FALSE(BoxShown());

  show("next");
  EXPECT_TRUE(BoxShown());
  EXPECT_EQ(TextAt(PopPath(kPanel, "mapback_obj/mapinfo_txt")), "next") << "nothing of the earlier openings";
  // 1 s in four frames, closed in the fifth. That "next" ends on time shows that no earlier
  // opening stood before it, and the list shows that the old actions did not run again.
  RunFrames(5);
  EXPECT_EQ(closed, (std::vector<std::string>{"shown", "waiting", "next"}));
  EXPECT_FALSE(BoxShown());
}

}  // namespace

#endif
