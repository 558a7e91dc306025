// UI images.
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/Transform.h"

namespace engine {

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
  const Sprite* shown = activeSprite();
  if (!shown) return;
  RectData& rect = transform().rect;
  // The anchors meet so that the size delta is the size, whatever the parent's size.
  rect.anchorMax = rect.anchorMin;
  rect.sizeDelta = shown->Size();
  transform().layout.size = shown->Size();
}

}  // namespace engine
