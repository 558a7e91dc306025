// Turns pointer input into press, drag (with a start threshold), release, double tap and zoom,
// raised through callbacks; the owner polls it once per frame with Cycle.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Input.h"
#include "engine/Math.h"

enum class TouchState : std::uint8_t { None = 0, Down = 1 };

class TouchHandle {
 public:
  TouchHandle();

  void SetValue(float wDragValue, float wDisValue, float mDragValue, float mDisValue);
  void SetCheckPointerOver(bool check) { checkPointerOver = check; }
  void Cycle();
  engine::Vec2 GetPosition() const;
  const std::vector<engine::Touch>& GetTouches() const { return touches; }
  bool IsDrag() const { return isDrag; }
  bool IsPressDown() const { return isPressDown; }
  void Down();
  void Drag(float x, float y);
  void Up();
  bool TouchInUse(int fingerId) const;
  bool IsPointerOverGameObject(int touchIndex) const;

  // Whether a pointer is over a UI element: finger id on phones, -1 for the mouse. The UI event
  // system answers it; without one nothing is over UI.
  static void SetPointerOverUITest(std::function<bool(int fingerId)> test);

  bool enable = true;
  bool checkPointerOver = true;
  float dragTempX = 0, dragTempY = 0;
  bool isDrag = false;
  bool isPressDown = false;
  float oldDistance = 0;
  float doubleClickTime = 0;
  static constexpr float doubleClickTimeMax = 0.2f;
  TouchState state = TouchState::None;

  std::function<void()> down;
  std::function<void()> dragBegin;
  std::function<void(float, float)> drag;
  std::function<void(float, float)> alwaysDrag;
  std::function<void()> up;
  std::function<void()> doubleClick;
  std::function<void(float)> dis;

  float dragValue = 1;
  float disValue = 1;
  int dragMax = 1;

 private:
  bool OverUI(int fingerId) const;
  std::vector<int> useTouches;
  std::vector<engine::Touch> touches;
  std::vector<engine::Touch> current;
};
