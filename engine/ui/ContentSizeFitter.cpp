// Content size fitters.
#include "engine/ui/ContentSizeFitter.h"

#include "engine/Transform.h"
#include "engine/ui/RectLayout.h"

namespace engine {

void ContentSizeFitter::Awake() { transform().isRect = true; }

void ContentSizeFitter::Fit(Vec2 parentSize) {
  if (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained) return;
  Transform& own = transform();
  Vec2 wanted = PreferredSize(own);
  RectData& rect = own.rect;
  // Minimum and preferred are the same here: our content has no flexible parts.
  if (horizontalFit != FitMode::Unconstrained) rect.sizeDelta.x = wanted.x - parentSize.x * (rect.anchorMax.x - rect.anchorMin.x);
  if (verticalFit != FitMode::Unconstrained) rect.sizeDelta.y = wanted.y - parentSize.y * (rect.anchorMax.y - rect.anchorMin.y);
}

}  // namespace engine
