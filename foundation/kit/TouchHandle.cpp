// Touch gestures.
#include "foundation/kit/TouchHandle.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/EventSystem.h"

namespace {

// Turns each frame's mouse or finger input into callbacks. Cycle drives it: it leaves out pointers
// over the UI, then calls Down, Drag and Up, which share the press, drag and double-click state.
// Once the movement passes dragMax, Drag sets isDrag, and the UI check stays off until that flag
// is cleared, so a drag may cross UI elements. A release starts the countdown that the next Down
// looks at. The test held here is shared by all handles and, when set, answers instead of the
// event system.
std::function<bool(int)>& PointerOverUITest() {
  static std::function<bool(int)> test;
  return test;
}

}  // namespace

TouchHandle::TouchHandle() {
  touches.reserve(4);
  current.reserve(4);
}

void TouchHandle::SetPointerOverUITest(std::function<bool(int)> test) { PointerOverUITest() = std::move(test); }

bool TouchHandle::OverUI(int fingerId) const {
  if (auto& test = PointerOverUITest()) return test(fingerId);
  engine::EventSystem& events = engine::Engine::Get().events();
  return fingerId < 0 ? events.IsPointerOverUI() : events.IsPointerOverUI(fingerId);
}

void TouchHandle::SetValue(float wDragValue, float wDisValue, float mDragValue, float mDisValue) {
  if (engine::Engine::Get().input().isMobile) {
    dragMax = 10;
    dragValue = mDragValue;
    disValue = mDisValue;
  } else {
    dragMax = 2;
    dragValue = wDragValue;
    disValue = wDisValue;
  }
}

bool TouchHandle::IsPointerOverGameObject(int touchIndex) const {
  if (!checkPointerOver || isDrag) return false;
  const engine::InputState& input = engine::Engine::Get().input();
  if (input.isMobile) {
    if (touchIndex < 0 || touchIndex >= static_cast<int>(input.touches.size())) return false;
    return OverUI(input.touches[static_cast<size_t>(touchIndex)].fingerId);
  }
  return OverUI(-1);
}

bool TouchHandle::TouchInUse(int fingerId) const {
  return std::find(useTouches.begin(), useTouches.end(), fingerId) != useTouches.end();
}

void TouchHandle::Down() {
  dragTempX = dragTempY = 0;
  isDrag = false;
  isPressDown = true;
  if (down) down();
  // A countdown still running means the last release was under 0.2 seconds ago; doubleClick then
  // follows down within the same press.
  if (doubleClickTime > 0) {
    doubleClickTime = 0;
    if (doubleClick) doubleClick();
  }
}

void TouchHandle::Drag(float x, float y) {
  if (alwaysDrag) alwaysDrag(x, y);
  if (isDrag) {
    if (drag) drag(dragValue * x, dragValue * y);
    return;
  }
  // Absolute movement adds up, so going back and forth counts too. With dragMax 2, steps of 1.5
  // and 1 make 2.5 and start the drag; that call raises dragBegin, and drag follows from the next
  // one.
  dragTempX += std::fabs(x);
  dragTempY += std::fabs(y);
  if (dragTempX + dragTempY > static_cast<float>(dragMax)) {
    doubleClickTime = 0;
    isDrag = true;
    if (dragBegin) dragBegin();
  }
}

void TouchHandle::Up() {
  doubleClickTime = doubleClickTimeMax;
  // Raised before isDrag is cleared, so the callback can still tell the end of a drag from a tap.
  if (up) up();
  isDrag = false;
  isPressDown = false;
}

void TouchHandle::Cycle() {
  // While disabled, nothing advances: the double-click countdown and any press in progress stay as
  // they are.
  if (!enable) return;
  engine::Engine& engine = engine::Engine::Get();
  const engine::InputState& input = engine.input();
  const float realDelta = engine.time().unscaledDeltaTime;
  if (doubleClickTime > 0) doubleClickTime -= realDelta;

  if (!input.isMobile) {
    // As with a finger, a press that began over the UI is not the map's: its release is no tap
    // even when the element it hit has gone meanwhile (a button that closes its own menu).
    if (!IsPointerOverGameObject(0)) {
      if (input.GetMouseButtonDown(0)) Down();
      if (input.GetMouseButton(0) && isPressDown) {
        engine::Vec2 axis = input.MouseAxis();
        Drag(axis.x, axis.y);
      }
      if (input.GetMouseButtonUp(0) && isPressDown) Up();
    } else if (input.GetMouseButtonUp(0)) {
      // A press that began on the map and ended over the UI is no tap; without this a later
      // release over the map would end it after all.
      isPressDown = false;
    }
    float wheel = input.WheelAxis();
    if (wheel != 0 && dis) dis(-(wheel * disValue) * realDelta);
    return;
  }

  // The release waits until the last finger has left the screen. touches still holds the previous
  // frame's fingers here, so an up callback can ask GetPosition.
  if (input.touches.empty()) {
    if (state == TouchState::Down) {
      Up();
      state = TouchState::None;
    }
    useTouches.clear();
    return;
  }

  touches.clear();
  // Forget fingers that have lifted, so that a new touch with a reused id is tested afresh.
  std::erase_if(useTouches, [&](int id) {
    return std::none_of(input.touches.begin(), input.touches.end(),
                        [&](const engine::Touch& t) { return t.fingerId == id; });
  });
  for (size_t i = 0; i < input.touches.size(); ++i) {
    const engine::Touch& touch = input.touches[i];
    if (TouchInUse(touch.fingerId)) continue;
    // A finger caught over the UI is ignored until it lifts, even if it slides off. The index
    // refers to input.touches, not to the filtered list.
    if (IsPointerOverGameObject(static_cast<int>(i)))
      useTouches.push_back(touch.fingerId);
    else
      touches.push_back(touch);
  }
  if (touches.size() == 1) {
    if (state == TouchState::None) {
      state = TouchState::Down;
      Down();
    }
    // When one of two fingers lifts, state is still Down, so the remaining finger carries on the
    // same press without a second Down.
    if (state == TouchState::Down) Drag(touches[0].deltaPosition.x, touches[0].deltaPosition.y);
  } else if (touches.size() == 2) {
    const engine::Touch& a = touches[0];
    const engine::Touch& b = touches[1];
    if (b.phase == engine::TouchPhase::Began) oldDistance = (a.position - b.position).Length();
    bool moved = a.phase == engine::TouchPhase::Moved || b.phase == engine::TouchPhase::Moved;
    if (moved && dis) {
      float distance = (a.position - b.position).Length();
      // The change is measured from the distance at the start of the pinch, not from the last
      // frame: from 100 to 150 with disValue 1 and a delta of 0.02 gives -1.
      dis(-((distance - oldDistance) * disValue) * realDelta);
    }
  }
}

engine::Vec2 TouchHandle::GetPosition() const {
  if (engine::Engine::Get().input().isMobile)
    return touches.empty() ? engine::Vec2{100000, 100000} : touches.front().position;
  return engine::Engine::Get().input().mousePosition;
}
