// Mouse, touch, keyboard and text input from SDL events.
#pragma once
#include <map>
#include <set>

#include "engine/Input.h"

union SDL_Event;

namespace engine {

class SdlInput : public InputProvider {
 public:
  // Window size in pixels, to flip y (the engine's origin is bottom-left) and scale touches.
  void SetWindowSize(int width, int height) {
    width_ = width;
    height_ = height;
  }
  void Poll(InputState& state, double now) override;
  // The start of a frame: ended touches go, the rest turn stationary, and fingers lifted in the
  // frame they went down end now. Poll calls it first.
  void AdvanceTouches(InputState& state);
  bool QuitRequested() const override { return quit_; }
  // Handles one event; Poll calls it for every pending event. Public for tests.
  void Handle(const SDL_Event& event, InputState& state);

 private:
  int width_ = 1280;
  int height_ = 800;
  bool quit_ = false;
  bool textActive_ = false;
  std::map<long long, Vec2> lastTouch_;
  std::set<int> liftedEarly_;  // went up in the frame they began; they end next frame
};

}  // namespace engine
