// Content size fitters.
#include "engine/ui/ContentSizeFitter.h"

#include "engine/Transform.h"
#include "engine/ui/RectLayout.h"

namespace engine {

void ContentSizeFitter::Awake() { transform().isRect = true; }

// Minimum and preferred are the same here: our content has no flexible parts.
Vec2 ContentSizeFitter::FittedSize(Vec2 size) {
  Transform& own = transform();
  if (horizontalFit != FitMode::Unconstrained) size.x = PreferredSize(own).x;
  if (verticalFit != FitMode::Unconstrained) {
    // Width first: how tall a wrapped text is depends on the width it gets.
    float width = own.layout.size.x;
    own.layout.size.x = size.x;
    size.y = PreferredSize(own).y;
    own.layout.size.x = width;
  }
  return size;
}

void ContentSizeFitter::Fit(Vec2 parentSize) {
  if (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained) return;
  Transform& own = transform();
  Vec2 wanted = FittedSize(own.layout.size);
  RectData& rect = own.rect;
  if (horizontalFit != FitMode::Unconstrained)
    rect.sizeDelta.x = wanted.x - parentSize.x * (rect.anchorMax.x - rect.anchorMin.x);
  if (verticalFit != FitMode::Unconstrained)
    rect.sizeDelta.y = wanted.y - parentSize.y * (rect.anchorMax.y - rect.anchorMin.y);
}

}  // namespace engine
