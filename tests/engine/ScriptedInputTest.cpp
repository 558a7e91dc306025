/*
 * Feeds small text scripts to the parser and polls the result with chosen times, checking the
 * input state after each poll. Time is passed in by hand, so no engine runs. Poll applies the
 * commands that have come due and leaves the state as one frame would see it, which makes the
 * order and spacing of the polls part of each test.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ScriptedInput.h"

using namespace engine;

namespace {

// Parses a script that is expected to be valid; the parser's own message is shown if it is
// refused.
std::unique_ptr<ScriptedInput> Script(const std::string& text) {
  std::string error;
  auto script = ScriptedInput::Parse(text, error);
  EXPECT_TRUE(script) << error;
  return script;
}

}  // namespace

TEST(ScriptedInput, MalformedLinesAreRefusedWithTheirNumber) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"0 click 1 2\nsoon click 1 2\n", "line 2: starts with no time"},
      {"1 move 0 0\n0.5 move 1 1\n", "line 2: goes back in time"},
      {"# comment\n\n0 tickle 1 2\n", "line 3: unknown command \"tickle\""},
      {"0 click 1\n", "line 1: malformed \"click\" command"},
      {"0 press 1 2 7\n", "line 1: names no mouse button"},
      {"0 drag 0 0 10 10\n", "line 1: malformed \"drag\" command"},
      {"0 mobile maybe\n", "line 1: malformed \"mobile\" command"},
      {"0 text\n", "line 1: malformed \"text\" command"},
      {"0 quit now\n", "line 1: malformed \"quit\" command"},
      {"0 tap\n", "line 1: malformed \"tap\" command"},
      {"0 tap \t \n", "line 1: malformed \"tap\" command"},
      {"0 dump ui.json\n", "line 1: malformed \"dump\" command"},
      // A time that is no number would never come due and the script would never finish.
      {"nan click 1 2\n", "line 1: starts with no time"},
      {"0 click inf 2\n", "line 1: malformed \"click\" command"},
      {"0 drag 0 0 10 10 1e300\n", "line 1: malformed \"drag\" command"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ScriptedInput::Parse(c.text, error)) << c.text;
    // Looks for the expected text as a part of the message, so the message may say more than the
    // table does.
    EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave " << error;
  }
  std::string error;
  EXPECT_FALSE(ScriptedInput::Load("/nonexistent/script.txt", error));
  EXPECT_NE(error.find("/nonexistent/script.txt"), std::string::npos);
}

TEST(ScriptedInput, PressesDragsWheelAndTextReachTheInputState) {
  auto script = Script(
      "0 press 10 20\n"
      "0.1 release 10 20\n"
      "0.2 click 30 40\n"
      "0.3 drag 0 0 100 50 0.1\n"
      "0.5 wheel -1.5\n"
      "0.5 text 张飞 到\n"
      "0.5 key Return\n"
      "0.6 press 1 1 1\n"
      "0.7 quit\n");
  InputState state;
  auto at = [&](double t) { script->Poll(state, t); };
  at(0);
  EXPECT_TRUE(state.GetMouseButtonDown(0));
  EXPECT_TRUE(state.GetMouseButton(0));
  EXPECT_EQ(state.mousePosition, (Vec2{10, 20}));
  // A poll with nothing newly due clears the down edge but keeps the button held.
  at(0.05);
  EXPECT_FALSE(state.GetMouseButtonDown(0));
  EXPECT_TRUE(state.GetMouseButton(0));
  at(0.1);
  EXPECT_TRUE(state.GetMouseButtonUp(0));
  at(0.2);
  EXPECT_TRUE(state.GetMouseButtonDown(0));
  // The pointer jumped from (10, 20) to (30, 40).
  EXPECT_EQ(state.mouseDelta, (Vec2{20, 20}));
  at(0.21);
  EXPECT_TRUE(state.GetMouseButtonUp(0)) << "a click releases on the next frame";
  at(0.3);
  EXPECT_TRUE(state.GetMouseButtonDown(0));
  EXPECT_EQ(state.mousePosition, (Vec2{0, 0}));
  // Halfway through a drag of 0.1 s that began at 0.3, so halfway between its two points.
  at(0.35);
  EXPECT_EQ(state.mousePosition, (Vec2{50, 25}));
  EXPECT_TRUE(state.GetMouseButton(0));
  at(0.4);
  EXPECT_EQ(state.mousePosition, (Vec2{100, 50}));
  // The end point is reached first and the button released one poll later, so that a frame sees
  // the pointer there while it is still held.
  EXPECT_FALSE(state.GetMouseButtonUp(0));
  at(0.45);
  EXPECT_TRUE(state.GetMouseButtonUp(0)) << "the drag releases where it ended";
  EXPECT_EQ(state.mousePosition, (Vec2{100, 50}));
  // Three commands share this time and all take effect in one poll. The text command keeps the
  // space inside its text.
  at(0.5);
  EXPECT_EQ(state.wheel, -1.5f);
  EXPECT_EQ(state.textInput, "张飞 到");
  EXPECT_TRUE(state.KeyDown("Return"));
  at(0.6);
  EXPECT_TRUE(state.GetMouseButtonDown(1));
  EXPECT_FALSE(state.GetMouseButtonDown(0));
  EXPECT_FALSE(script->QuitRequested());
  EXPECT_FALSE(script->Finished());
  at(0.7);
  EXPECT_TRUE(script->QuitRequested());
  EXPECT_TRUE(script->Finished());
}

TEST(ScriptedInput, TimesCountFromTheFirstFrameAndPhonesGetTouches) {
  // Lines with the same time apply in file order, so mobile is already on when the drag begins and
  // it arrives as a touch.
  auto script = Script("0.5 mobile on\n0.5 drag 10 10 20 10 0\n");
  InputState state;
  script->Poll(state, 100.0);  // the run has been going for a while: this frame is time 0
  EXPECT_FALSE(state.GetMouseButtonDown(0));
  script->Poll(state, 100.5);
  EXPECT_TRUE(state.isMobile);
  ASSERT_EQ(state.touches.size(), 1u);
  EXPECT_EQ(state.touches[0].phase, TouchPhase::Began);
  // The drag lasts 0 s, yet its phases still come one per poll: began at (10, 10), moved by (10,
  // 0), ended, and then no touch at all.
  script->Poll(state, 100.52);
  ASSERT_EQ(state.touches.size(), 1u);
  EXPECT_EQ(state.touches[0].phase, TouchPhase::Moved);
  EXPECT_EQ(state.touches[0].deltaPosition, (Vec2{10, 0}));
  script->Poll(state, 100.54);
  ASSERT_EQ(state.touches.size(), 1u);
  EXPECT_EQ(state.touches[0].phase, TouchPhase::Ended);
  script->Poll(state, 100.56);
  EXPECT_TRUE(state.touches.empty());
}
