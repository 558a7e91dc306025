// The rect layout pass.
#include "engine/ui/RectLayout.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Turns anchors, pivot, anchored position and size delta into sizes and local positions, from
// parent to child. LayoutRect settles one rect, then passes its own rectangle to LayoutChildren,
// which lets an enabled layout group arrange before it recurses into the children. RefreshLayout
// picks where such a pass starts. Results stay in transform.layout, which LocalRect and
// RectContains read, so they answer for the last pass and not for later edits of the rect data.
Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
Vec2 LerpVec(Vec2 a, Vec2 b, Vec2 t) { return {Lerp(a.x, b.x, t.x), Lerp(a.y, b.y, t.y)}; }

// A disabled component counts as absent, so the next choice or the default applies.
template <class T>
T* EnabledComponent(const GameObject& object) {
  T* found = object.GetComponent<T>();
  return found && found->enabled() ? found : nullptr;
}

}  // namespace

Vec2 OffsetMin(const RectData& rect) { return rect.anchoredPosition - Mul(rect.sizeDelta, rect.pivot); }
Vec2 OffsetMax(const RectData& rect) {
  return rect.anchoredPosition + Mul(rect.sizeDelta, Vec2{1 - rect.pivot.x, 1 - rect.pivot.y});
}

// The upper-right corner stays put, so it is read before sizeDelta changes. With pivot 0.5,
// position 0 and size 100 that corner is at 50; offset -30 gives size 80 and position -30 + 40 =
// 10.
void SetOffsetMin(RectData& rect, Vec2 offset) {
  Vec2 max = OffsetMax(rect);
  rect.sizeDelta = max - offset;
  rect.anchoredPosition = offset + Mul(rect.sizeDelta, rect.pivot);
}

void SetOffsetMax(RectData& rect, Vec2 offset) {
  Vec2 min = OffsetMin(rect);
  rect.sizeDelta = offset - min;
  rect.anchoredPosition = min + Mul(rect.sizeDelta, rect.pivot);
}

void StretchToParent(RectData& rect) {
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  SetOffsetMin(rect, {0, 0});
  SetOffsetMax(rect, {0, 0});
}

// Anchors 0.25 to 0.75 in a parent 200 wide with size delta 10 give 200 * 0.5 + 10 = 110.
Vec2 RectSize(const RectData& rect, Vec2 parentSize) {
  return Mul(parentSize, rect.anchorMax - rect.anchorMin) + rect.sizeDelta;
}

Rect LocalRect(const Transform& transform) {
  Vec2 size = transform.layout.size;
  Vec2 pivot = transform.rect.pivot;
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

bool RectContains(const Transform& transform, Vec2 world) {
  Vec3 scale = transform.lossyScale();
  // A zero scale cannot be inverted, and a flattened object has no area to hit.
  if (scale.x == 0 || scale.y == 0) return false;
  return LocalRect(transform).Contains(transform.InverseTransformPoint({world.x, world.y, 0}).XY());
}

Vec2 PreferredSize(Transform& transform) {
  GameObject& object = *transform.gameObject();
  if (auto* group = EnabledComponent<LayoutGroup>(object)) return group->PreferredSize();
  if (auto* text = EnabledComponent<Text>(object)) return text->PreferredSize();
  if (auto* image = EnabledComponent<Image>(object))
    if (const Sprite* sprite = image->activeSprite()) return sprite->Size();
  return transform.layout.size;
}

static void LayoutChildren(Transform& transform, Rect own) {
  if (transform.isRect)
    if (auto* group = EnabledComponent<LayoutGroup>(*transform.gameObject())) group->ArrangeChildren(own);
  for (int i = 0; i < transform.childCount(); ++i) LayoutRect(*transform.GetChild(i), own);
}

void LayoutRect(Transform& transform, Rect parentRect) {
  if (!transform.isRect) {
    // Children of a plain object see an empty rectangle at its origin.
    LayoutChildren(transform, {});
    return;
  }
  RectData& rect = transform.rect;
  Vec2 parentSize{parentRect.width, parentRect.height};
  if (auto* fitter = EnabledComponent<ContentSizeFitter>(*transform.gameObject())) {
    // A provisional size for this parent, so that a wrapping text measured now uses the right
    // width; it is computed again below because Fit may change the rect.
    transform.layout.size = RectSize(rect, parentSize);
    fitter->Fit(parentSize);
  }
  Vec2 anchorPoint =
      Vec2{parentRect.x, parentRect.y} + Mul(parentSize, LerpVec(rect.anchorMin, rect.anchorMax, rect.pivot));
  Vec3 local = transform.localPosition();
  // A local position set since the last pass (a tween, a caller) moves the anchored position.
  if (transform.layout.placed &&
      (local.x != transform.layout.placedPosition.x || local.y != transform.layout.placedPosition.y))
    rect.anchoredPosition = local.XY() - anchorPoint;
  Vec2 placed = anchorPoint + rect.anchoredPosition;
  transform.SetLocalPosition({placed.x, placed.y, local.z});
  // Read back from the transform, so the next pass compares like with like and does not take a
  // rounding difference for a move from outside.
  transform.layout.placedPosition = transform.localPosition();
  transform.layout.placed = true;
  transform.layout.size = RectSize(rect, parentSize);
  LayoutChildren(transform, LocalRect(transform));
}

void RefreshLayout(Transform& transform) {
  Transform* top = &transform;
  for (Transform* at = &transform; at; at = at->parent()) {
    if (!at->parent())
      if (Canvas* canvas = at->gameObject()->GetComponent<Canvas>()) {
        canvas->Layout();
        return;
      }
    // The walk goes on past plain objects, so top ends as the highest rect even with plain ones in
    // between.
    if (at->isRect) top = at;
  }
  // Outside a canvas the topmost rect has no parent rectangle: its size delta is its size.
  top->layout.size = top->rect.sizeDelta;
  LayoutChildren(*top, LocalRect(*top));
}

}  // namespace engine
