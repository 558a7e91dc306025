// A slider: a value clamped to its range, shown by a fill child (and a handle), set by pressing
// or dragging along the slider.
#pragma once
#include "engine/Object.h"
#include "engine/ui/Event.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

namespace engine {

class GameObject;

class Slider : public Selectable, public PointerDownHandler, public DragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Event<float> onValueChanged;
  Ref<GameObject> fillRect;    // its anchors follow the value
  Ref<GameObject> handleRect;  // placed at the value
  Direction direction = Direction::LeftToRight;
  bool wholeNumbers = false;

  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  void SetRange(float minValue, float maxValue);
  float value() const { return value_; }
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float normalizedValue() const;
  void SetNormalizedValue(float share);

  void Awake() override;
  void OnPointerDown(PointerEventData& data) override { Follow(data); }
  void OnDrag(PointerEventData& data) override { Follow(data); }

 private:
  void Set(float value, bool notify);
  float Clamp(float value) const;
  void UpdateVisuals();
  void Follow(const PointerEventData& data);

  float minValue_ = 0, maxValue_ = 1, value_ = 0;
};

}  // namespace engine
