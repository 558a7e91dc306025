// Routes the pointer to the UI each frame, right after input is polled: press, release, click,
// drag and wheel go to the topmost raycast target under the pointer (then up its parents to the
// first object that handles the event); typed text goes to the selected object.
#pragma once
#include <vector>

#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Canvas;
class GameObject;

class EventSystem {
 public:
  // Screen pixels the pointer must travel from the press before a drag begins.
  float dragThreshold = 10;

  void Process(const InputState& input);

  // The topmost raycast target under a screen point over every canvas, or null.
  GameObject* RaycastScreen(Vec2 screen);
  // Whether the pointer (the mouse, or on phones the first touch) is over a raycast target now.
  bool IsPointerOverUI();
  // The same for the touch with this finger id (false when there is none).
  bool IsPointerOverUI(int fingerId);

  GameObject* selected() const { return selected_.Get(); }
  void SetSelected(GameObject* object);

  void AddCanvas(Canvas* canvas);

 private:
  struct Pointer {
    bool down = false;
    Ref<GameObject> press;  // receives the release
    Ref<GameObject> click;  // receives the click when the release lands on it again
    Ref<GameObject> drag;
    bool dragging = false;
    Vec2 pressPosition;
    Vec2 lastPosition;
  };
  // The pointer this frame: position, down, held, up, from the mouse or the first touch.
  struct Sample {
    bool present = false;
    Vec2 position;
    bool pressed = false, held = false, released = false;
  };
  Sample Read(const InputState& input) const;
  std::vector<Canvas*> LiveCanvases();
  void Press(Vec2 position);
  void Move(Vec2 position);
  void Release(Vec2 position);
  PointerEventData Data(Vec2 position) const;

  const InputState* input_ = nullptr;
  std::vector<Ref<Canvas>> canvases_;
  Pointer pointer_;
  Ref<GameObject> selected_;
};

// Over the current engine.
bool IsPointerOverUI();

}  // namespace engine
