// The input state one frame sees, filled by a backend or by a script of timed inputs.
#pragma once
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

struct InputState {
  static constexpr int kButtons = 3;
  bool buttonDown[kButtons] = {};  // pressed this frame
  bool buttonHeld[kButtons] = {};
  bool buttonUp[kButtons] = {};  // released this frame
  Vec2 mousePosition;            // screen pixels, origin bottom-left
  Vec2 mouseDelta;               // movement this frame
  float wheel = 0;               // scroll this frame
  std::vector<Touch> touches;
  std::string textInput;              // text typed this frame (UTF-8)
  std::string composition;            // IME text being composed, not yet committed
  bool textInputWanted = false;       // set by a focused input field; backends open the IME for it
  std::vector<std::string> keysDown;  // key names pressed this frame ("Return", "Escape", ...)
  bool isMobile = false;              // phone input paths (touches) instead of the desktop's mouse

  // The mouse movement and wheel as axes: a tenth of a pixel (or of a wheel notch) per unit.
  static constexpr float kAxisSensitivity = 0.1f;
  Vec2 MouseAxis() const { return mouseDelta * kAxisSensitivity; }
  float WheelAxis() const { return wheel * kAxisSensitivity; }

  bool GetMouseButtonDown(int b) const { return b >= 0 && b < kButtons && buttonDown[b]; }
  bool GetMouseButton(int b) const { return b >= 0 && b < kButtons && buttonHeld[b]; }
  bool GetMouseButtonUp(int b) const { return b >= 0 && b < kButtons && buttonUp[b]; }
  bool KeyDown(const std::string& key) const {
    for (auto& k : keysDown)
      if (k == key) return true;
    return false;
  }
  // Clears what lasts one frame; held buttons and the position stay.
  void BeginFrame() {
    for (int b = 0; b < kButtons; ++b) buttonDown[b] = buttonUp[b] = false;
    mouseDelta = {};
    wheel = 0;
    textInput.clear();
    keysDown.clear();
  }
};

// Fills the input state at the start of each frame.
class InputProvider {
 public:
  virtual ~InputProvider() = default;
  // `now` is the unscaled time of the frame being started.
  virtual void Poll(InputState& state, double now) = 0;
  // True when the provider asks the program to stop (window closed, script finished and asked to quit).
  virtual bool QuitRequested() const { return false; }
};

class NoInput : public InputProvider {
 public:
  void Poll(InputState& state, double) override { state.BeginFrame(); }
};

}  // namespace engine
