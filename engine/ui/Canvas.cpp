// The canvas, its scaler and the UI hit test.
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectLayout.h"

namespace engine {
namespace {

// Relates screen pixels to canvas units through one scale factor, fits the root rectangle to the
// screen and finds the graphic under a point. Layout first reports screen changes, then sizes the
// root and passes its rectangle down to the children. Hit tests walk the same tree in draw order.
Vec2 ScreenPixels() {
  const Screen& screen = Engine::Get().screen();
  return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

void Collect(GameObject& object, Vec2 point, GameObject*& top) {
  if (!object.activeInHierarchy()) return;
  // A point outside the mask drops the whole subtree, the mask's own graphics included.
  if (Mask* mask = object.GetComponent<Mask>();
      mask && mask->IsActiveAndEnabled() && !RectContains(object.transform(), point))
    return;
  for (Graphic* graphic : object.GetComponents<Graphic>())
    if (graphic->raycastTarget && graphic->IsActiveAndEnabled() && RectContains(object.transform(), point))
      top = &object;
  for (auto& child : object.children()) Collect(*child, point, top);
}

}  // namespace

void Canvas::SetMatch(float match) {
  autoMatch_ = false;
  match_ = std::clamp(match, 0.0f, 1.0f);
}

float Canvas::Match() const {
  if (!autoMatch_) return match_;
  Vec2 screen = ScreenPixels();
  float aspect = screen.y > 0 ? screen.x / screen.y : 1;
  // A 1600 × 900 screen (1.78) is wider than 1200 × 750 (1.6), so height decides: the scale is 900
  // / 750 = 1.2.
  return aspect < referenceResolution.x / referenceResolution.y ? 0.0f : 1.0f;
}

float Canvas::ScaleFactor() const {
  Vec2 screen = ScreenPixels();
  // Guards the divisions and logarithms here, and the callers that divide by the result.
  if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  // Blend in log space so a half match scales by the geometric mean.
  float byWidth = std::log2(screen.x / referenceResolution.x), byHeight = std::log2(screen.y / referenceResolution.y);
  return std::exp2(Lerp(byWidth, byHeight, Match()));
}

Vec2 Canvas::Size() const { return ScreenPixels() * (1 / ScaleFactor()); }
Vec2 Canvas::ScreenToCanvas(Vec2 screen) const { return screen * (1 / ScaleFactor()); }
Vec2 Canvas::CanvasToScreen(Vec2 canvas) const { return canvas * ScaleFactor(); }

void Canvas::Awake() {
  transform().isRect = true;
  Engine::Get().events().AddCanvas(this);
}

void Canvas::FollowScreen() {
  const Screen& screen = Engine::Get().screen();
  Vec2 pixels = ScreenPixels();
  if (pixels == seenPixels_ && screen.safeArea == seenSafeArea_) return;
  // Stored before the callback, so a layout started from inside it sees no change and doesn't call
  // it again.
  seenPixels_ = pixels;
  seenSafeArea_ = screen.safeArea;
  if (onScreenChanged) onScreenChanged(*this);
}

void Canvas::Layout() {
  FollowScreen();
  Transform& root = transform();
  Vec2 size = Size();
  root.isRect = true;
  root.rect.anchorMin = root.rect.anchorMax = root.rect.pivot = {0.5f, 0.5f};
  root.rect.anchoredPosition = {0, 0};
  root.rect.sizeDelta = size;
  // The pivot is the centre, so half the size puts the lower-left corner at the origin.
  root.SetLocalPosition({size.x / 2, size.y / 2, 0});
  root.SetLocalRotation(0);
  root.SetLocalScale({1, 1, 1});
  root.layout = {size, root.localPosition(), true};
  Rect own = LocalRect(root);
  for (int i = 0; i < root.childCount(); ++i) LayoutRect(*root.GetChild(i), own);
}

void Canvas::LayoutOncePerFrame() {
  std::int64_t frame = Engine::Get().time().frameCount;
  if (laidOutInFrame_ == frame) return;
  // Marked before the pass, so a request made during it returns at once. A direct Layout call
  // ignores this mark.
  laidOutInFrame_ = frame;
  Layout();
}

GameObject* Canvas::Raycast(Vec2 canvasPoint) {
  GameObject* top = nullptr;
  if (IsActiveAndEnabled()) Collect(*gameObject(), canvasPoint, top);
  return top;
}

Canvas* CanvasOf(const GameObject& object) {
  const GameObject* at = &object;
  while (at->parent()) at = at->parent();
  // Only the topmost ancestor is asked; a canvas further down is not found.
  return at->GetComponent<Canvas>();
}

}  // namespace engine
