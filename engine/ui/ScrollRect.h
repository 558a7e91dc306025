// A scroll view: content moved inside a viewport by dragging and the wheel, kept within it, with
// normalized positions (0 left / bottom, 1 right / top).
#pragma once
#include "engine/Object.h"
#include "engine/ui/Event.h"
#include "engine/ui/PointerEvents.h"

#include "engine/Component.h"

namespace engine {

class GameObject;

class ScrollRect : public Component,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
 public:
  Ref<GameObject> content;   // a child of the viewport
  Ref<GameObject> viewport;  // this object when unset
  bool horizontal = true;
  bool vertical = true;
  float scrollSensitivity = 20;  // canvas units per wheel step
  Event<Vec2> onValueChanged;

  Vec2 normalizedPosition();
  void SetNormalizedPosition(Vec2 position);
  float horizontalNormalizedPosition() { return normalizedPosition().x; }
  float verticalNormalizedPosition() { return normalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float x);
  void SetVerticalNormalizedPosition(float y);

  void Awake() override;
  void OnBeginDrag(PointerEventData&) override {}
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData&) override {}
  void OnScroll(PointerEventData& data) override;

 private:
  struct Bounds {
    Rect view, content;  // both in the viewport's space
  };
  // Lays the canvas out, then measures; false without content.
  bool Measure(Bounds& bounds);
  void MeasureAsLaidOut(Bounds& bounds);
  static Vec2 PositionOf(const Bounds& bounds);
  void MoveTo(const Bounds& bounds, Vec2 position);
  // Moves the content by `delta` (viewport units), kept within the viewport; fires on a change.
  void MoveContent(Vec2 delta);
  void MoveWithin(const Bounds& bounds, Vec2 delta);
  Transform* ViewportTransform();
};

}  // namespace engine
