// Scroll views.
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"

namespace engine {
namespace {

// Share of the free travel the content has moved: view start minus content start over the
// difference in length. Content no longer than the view reads 0.
float Share(float viewMin, float viewSize, float contentMin, float contentSize) {
  float travel = contentSize - viewSize;
  return travel <= 0 ? 0.0f : std::clamp((viewMin - contentMin) / travel, 0.0f, 1.0f);
}

// How far the content must move on one axis to stay within the view: its start never inside
// the view and its end never inside it; shorter content keeps its top / left edge at the view's.
float Correction(float viewMin, float viewSize, float contentMin, float contentSize, bool topAligned) {
  if (contentSize <= viewSize)
    return topAligned ? (viewMin + viewSize) - (contentMin + contentSize) : viewMin - contentMin;
  if (contentMin > viewMin) return viewMin - contentMin;
  if (contentMin + contentSize < viewMin + viewSize) return (viewMin + viewSize) - (contentMin + contentSize);
  return 0;
}

}  // namespace

void ScrollRect::Awake() { transform().isRect = true; }

Transform* ScrollRect::ViewportTransform() {
  GameObject* view = viewport.Get();
  return view ? &view->transform() : &transform();
}

bool ScrollRect::Measure(Bounds& bounds) {
  if (!content.Get()) return false;
  RefreshLayout(transform());
  MeasureAsLaidOut(bounds);
  return true;
}

void ScrollRect::MeasureAsLaidOut(Bounds& bounds) {
  Transform* view = ViewportTransform();
  Transform& inner = content->transform();
  bounds.view = LocalRect(*view);
  Rect own = LocalRect(inner);
  Vec3 low = view->InverseTransformPoint(inner.TransformPoint({own.x, own.y, 0}));
  Vec3 high = view->InverseTransformPoint(inner.TransformPoint({own.x + own.width, own.y + own.height, 0}));
  bounds.content = {std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                    std::abs(high.y - low.y)};
}

Vec2 ScrollRect::PositionOf(const Bounds& b) {
  // Content no taller than the view sits at the top: vertical position 1.
  float y = b.content.height <= b.view.height ? 1.0f : Share(b.view.y, b.view.height, b.content.y, b.content.height);
  return {Share(b.view.x, b.view.width, b.content.x, b.content.width), y};
}

Vec2 ScrollRect::normalizedPosition() {
  Bounds b;
  if (!Measure(b)) return {0, 0};
  return PositionOf(b);
}

// The setters lay the canvas out once and measure that pass; nothing moves in between.
void ScrollRect::SetNormalizedPosition(Vec2 position) {
  Bounds b;
  if (Measure(b)) MoveTo(b, position);
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
  Bounds b;
  if (Measure(b)) MoveTo(b, {x, PositionOf(b).y});
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
  Bounds b;
  if (Measure(b)) MoveTo(b, {PositionOf(b).x, y});
}

void ScrollRect::MoveTo(const Bounds& b, Vec2 position) {
  Vec2 target{std::clamp(position.x, 0.0f, 1.0f), std::clamp(position.y, 0.0f, 1.0f)};
  float wantX = b.view.x - target.x * std::max(0.0f, b.content.width - b.view.width);
  float wantY = b.view.y - target.y * std::max(0.0f, b.content.height - b.view.height);
  MoveWithin(b, {horizontal ? wantX - b.content.x : 0, vertical ? wantY - b.content.y : 0});
}

void ScrollRect::MoveContent(Vec2 delta) {
  Bounds b;
  if (Measure(b)) MoveWithin(b, delta);
}

void ScrollRect::MoveWithin(const Bounds& b, Vec2 delta) {
  Vec2 before = PositionOf(b);
  if (!horizontal) delta.x = 0;
  if (!vertical) delta.y = 0;
  Rect moved{b.content.x + delta.x, b.content.y + delta.y, b.content.width, b.content.height};
  // Only the axes that scroll are kept within the view; the others stay where the layout put them.
  if (horizontal) delta.x += Correction(b.view.x, b.view.width, moved.x, moved.width, false);
  if (vertical) delta.y += Correction(b.view.y, b.view.height, moved.y, moved.height, true);
  if (delta.x == 0 && delta.y == 0) return;
  // The content is a child of the viewport; its anchored position moves in the viewport's units.
  Transform& inner = content->transform();
  inner.rect.anchoredPosition = inner.rect.anchoredPosition + delta;
  RefreshLayout(transform());
  Bounds after;
  MeasureAsLaidOut(after);
  Vec2 now = PositionOf(after);
  if (now != before) onValueChanged.Invoke(now);
}

void ScrollRect::OnDrag(PointerEventData& data) {
  Canvas* canvas = CanvasOf(*gameObject());
  if (!canvas) return;
  Vec3 scale = ViewportTransform()->lossyScale();
  Vec2 delta = canvas->ScreenToCanvas(data.delta);
  MoveContent({scale.x ? delta.x / scale.x : 0, scale.y ? delta.y / scale.y : 0});
}

void ScrollRect::OnScroll(PointerEventData& data) {
  // Wheel up shows what lies above: the content moves down.
  float step = -data.scroll * scrollSensitivity;
  if (vertical)
    MoveContent({0, step});
  else
    MoveContent({step, 0});
}

}  // namespace engine
