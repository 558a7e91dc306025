// Sliders.
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"

namespace engine {

// Keeps a value within a range, shows it through the anchors of the fill and handle, and turns
// pointer positions into values. The value changes only in Set, which clamps it, updates the
// anchors and can fire onValueChanged. Follow reaches Set through SetNormalizedValue, after
// mapping the pointer to a share of the track.
void Slider::Awake() {
  Selectable::Awake();
  UpdateVisuals();
}

void Slider::SetRange(float minValue, float maxValue) {
  minValue_ = minValue;
  // A maximum below the minimum collapses to it, since std::clamp needs its bounds in order.
  maxValue_ = std::max(minValue, maxValue);
  Set(value_, true);
}

float Slider::Clamp(float value) const {
  // NaN would pass through std::clamp unchanged, so it is replaced first.
  if (std::isnan(value)) value = minValue_;
  value = std::clamp(value, minValue_, maxValue_);
  return wholeNumbers ? std::round(value) : value;
}

float Slider::normalizedValue() const {
  // An empty range reads 0 and avoids a division by zero.
  return maxValue_ == minValue_ ? 0.0f : (value_ - minValue_) / (maxValue_ - minValue_);
}

void Slider::SetNormalizedValue(float share) { SetValue(Lerp(minValue_, maxValue_, std::clamp(share, 0.0f, 1.0f))); }

void Slider::Set(float value, bool notify) {
  float clamped = Clamp(value);
  if (clamped == value_) {
    // The anchors may be stale though the value is not: 5 in 0..10 sits at 0.5, but at 0.25 once
    // the range is 0..20.
    UpdateVisuals();
    return;
  }
  value_ = clamped;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
  float share = normalizedValue();
  bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
  auto axisOf = [](Vec2& v, bool y) -> float& { return y ? v.y : v.x; };
  if (GameObject* fill = fillRect.Get()) {
    RectData& rect = fill->transform().rect;
    // Only the sliding axis is touched. A share of 0.25 fills 0 to 0.25, or 0.75 to 1 when
    // reversed.
    axisOf(rect.anchorMin, vertical) = reverse ? 1 - share : 0;
    axisOf(rect.anchorMax, vertical) = reverse ? 1 : share;
  }
  if (GameObject* handle = handleRect.Get()) {
    RectData& rect = handle->transform().rect;
    float at = reverse ? 1 - share : share;
    axisOf(rect.anchorMin, vertical) = at;
    axisOf(rect.anchorMax, vertical) = at;
  }
}

void Slider::Follow(const PointerEventData& data) {
  if (!IsInteractable()) return;
  Canvas* canvas = CanvasOf(*gameObject());
  if (!canvas) return;
  RefreshLayout(transform());
  // The fill's parent is the track when there is one; else the slider itself.
  Transform* track = &transform();
  if (GameObject* fill = fillRect.Get(); fill && fill->transform().parent()) track = fill->transform().parent();
  Vec2 world = canvas->ScreenToCanvas(data.position);
  Vec2 local = track->InverseTransformPoint({world.x, world.y, 0}).XY();
  Rect area = LocalRect(*track);
  bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
  float length = vertical ? area.height : area.width;
  if (length <= 0) return;
  float share = vertical ? (local.y - area.y) / length : (local.x - area.x) / length;
  share = std::clamp(share, 0.0f, 1.0f);
  // The share was measured from the left or bottom, so reversed directions count from the other
  // end.
  if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) share = 1 - share;
  SetNormalizedValue(share);
}

}  // namespace engine
