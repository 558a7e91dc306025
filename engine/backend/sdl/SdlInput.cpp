// Mouse, touch, keyboard and text input from SDL events.
#include "engine/backend/sdl/SdlInput.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

void SdlInput::AdvanceTouches(InputState& state) {
  // Touch phases advance: what ended last frame is gone, what began is now stationary.
  std::erase_if(state.touches,
                [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (auto& touch : state.touches) {
    touch.phase = liftedEarly_.count(touch.fingerId) ? TouchPhase::Ended : TouchPhase::Stationary;
    touch.deltaPosition = {};
  }
  liftedEarly_.clear();
}

void SdlInput::Poll(InputState& state, double) {
  state.BeginFrame();
  AdvanceTouches(state);
  if (state.textInputWanted != textActive_) {
    textActive_ = state.textInputWanted;
    if (textActive_)
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
  }
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event, state);
}

void SdlInput::Handle(const SDL_Event& event, InputState& state) {
  auto flip = [&](int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(height_ - 1 - y)}; };
  switch (event.type) {
    case SDL_QUIT: quit_ = true; break;
    case SDL_WINDOWEVENT:
      // The event gives the size in window points, not pixels; the run loop sets the pixel size
      // from the renderer's output instead.
      break;
    case SDL_MOUSEMOTION: {
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      Vec2 now = flip(event.motion.x, event.motion.y);
      state.mouseDelta = state.mouseDelta + (now - state.mousePosition);
      state.mousePosition = now;
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) break;
      int button = event.button.button == SDL_BUTTON_LEFT ? 0 : event.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
      state.mousePosition = flip(event.button.x, event.button.y);
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        state.buttonDown[button] = true;
        state.buttonHeld[button] = true;
      } else {
        state.buttonUp[button] = true;
        state.buttonHeld[button] = false;
      }
      break;
    }
    case SDL_MOUSEWHEEL: state.wheel += static_cast<float>(event.wheel.y); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      long long id = static_cast<long long>(event.tfinger.fingerId);
      Vec2 at{event.tfinger.x * static_cast<float>(width_), (1.0f - event.tfinger.y) * static_cast<float>(height_)};
      auto found = std::find_if(state.touches.begin(), state.touches.end(),
                                [&](const Touch& t) { return t.fingerId == static_cast<int>(id); });
      if (event.type == SDL_FINGERUP && (found == state.touches.end() || found->phase == TouchPhase::Began)) {
        // Unseen: nothing to end. Down and up in one frame: Began shows this frame, Ended the next.
        if (found != state.touches.end()) {
          found->position = at;
          liftedEarly_.insert(found->fingerId);
        }
        break;
      }
      if (event.type == SDL_FINGERDOWN || found == state.touches.end()) {
        Touch touch;
        touch.fingerId = static_cast<int>(id);
        touch.position = at;
        touch.phase = TouchPhase::Began;
        state.touches.push_back(touch);
      } else {
        found->deltaPosition = found->deltaPosition + (at - found->position);
        found->position = at;
        // A finger that moves in the frame it went down still shows Began for that frame.
        if (event.type == SDL_FINGERUP)
          found->phase = TouchPhase::Ended;
        else if (found->phase != TouchPhase::Began)
          found->phase = TouchPhase::Moved;
      }
      break;
    }
    case SDL_KEYDOWN:
      if (!event.key.repeat) state.keysDown.emplace_back(SDL_GetKeyName(event.key.keysym.sym));
      break;
    case SDL_TEXTINPUT:
      state.textInput += event.text.text;
      state.composition.clear();
      break;
    case SDL_TEXTEDITING: state.composition = event.edit.text; break;
    default: break;
  }
}

}  // namespace engine
