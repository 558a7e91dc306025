// Touch phases and window sizing of the SDL input, fed synthetic events.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "engine/backend/sdl/SdlInput.h"

using namespace engine;

namespace {

// SDL gives finger positions as fractions of the window, 0 to 1, with y counted from the top. The
// remaining fields are zero.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.fingerId = id;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

// Phases in the order of the touch list, so one comparison checks both the number of touches and
// their states.
std::vector<TouchPhase> Phases(const InputState& state) {
  std::vector<TouchPhase> phases;
  for (auto& touch : state.touches) phases.push_back(touch.phase);
  return phases;
}

class SdlInputTest : public ::testing::Test {
 protected:
  // Width and height differ, so mixing up the axes would show in the positions.
  SdlInputTest() { input.SetWindowSize(200, 100); }
  SdlInput input;
  InputState state;
};

TEST_F(SdlInputTest, FingerUpForAnUnseenFingerIsIgnored) {
  input.Handle(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f), state);
  EXPECT_TRUE(state.touches.empty());
  input.AdvanceTouches(state);
  EXPECT_TRUE(state.touches.empty());
}

TEST_F(SdlInputTest, TapWithinOneFrameBeginsThenEndsNextFrame) {
  input.Handle(Finger(SDL_FINGERDOWN, 1, 0.25f, 0.25f), state);
  // The release arrives before the frame has seen the press. The touch stays Began, and its end is
  // held back until AdvanceTouches, so a quick tap is not lost.
  input.Handle(Finger(SDL_FINGERUP, 1, 0.25f, 0.25f), state);
  EXPECT_EQ(Phases(state), std::vector<TouchPhase>{TouchPhase::Began});
  input.AdvanceTouches(state);
  EXPECT_EQ(Phases(state), std::vector<TouchPhase>{TouchPhase::Ended});
  input.AdvanceTouches(state);
  EXPECT_TRUE(state.touches.empty());
}

TEST_F(SdlInputTest, HeldFingerMovesAndEnds) {
  input.Handle(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.4f), state);
  // Motion in the frame of the press does not replace Began; the next AdvanceTouches makes it
  // Stationary.
  input.Handle(Finger(SDL_FINGERMOTION, 1, 0.5f, 0.5f), state);
  EXPECT_EQ(Phases(state), std::vector<TouchPhase>{TouchPhase::Began});
  input.AdvanceTouches(state);
  EXPECT_EQ(Phases(state), std::vector<TouchPhase>{TouchPhase::Stationary});
  input.Handle(Finger(SDL_FINGERMOTION, 1, 0.75f, 0.5f), state);
  EXPECT_EQ(Phases(state), std::vector<TouchPhase>{TouchPhase::Moved});
  // A quarter of the 200-pixel width: (0.75 - 0.5) × 200 = 50.
  EXPECT_FLOAT_EQ(state.touches[0].deltaPosition.x, 50);
  input.AdvanceTouches(state);
  // This press was reported in an earlier frame, so the release shows as Ended at once, and the
  // following AdvanceTouches removes the touch.
  input.Handle(Finger(SDL_FINGERUP, 1, 0.75f, 0.5f), state);
  EXPECT_EQ(Phases(state), std::vector<TouchPhase>{TouchPhase::Ended});
  input.AdvanceTouches(state);
  EXPECT_TRUE(state.touches.empty());
}

TEST_F(SdlInputTest, WindowSizeEventInPointsDoesNotChangeThePixelMapping) {
  SDL_Event resized{};
  resized.type = SDL_WINDOWEVENT;
  resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  resized.window.data1 = 100;  // points on a 2x display
  resized.window.data2 = 50;
  input.Handle(resized, state);
  input.Handle(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.25f), state);
  ASSERT_EQ(state.touches.size(), 1u);
  // Still mapped with 200 × 100: x is 0.5 × 200 = 100, and y, flipped to count from the bottom, is
  // (1 - 0.25) × 100 = 75. Taking the event's 100 × 50 would give 50 and 37.5.
  EXPECT_FLOAT_EQ(state.touches[0].position.x, 100);
  EXPECT_FLOAT_EQ(state.touches[0].position.y, 75);
}

}  // namespace
