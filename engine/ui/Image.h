// A UI image: a sprite (or an override sprite) drawn simple, 9-sliced or filled up to an amount;
// drawn mirrored along an axis whose lossy scale is negative.
#pragma once
#include <memory>

#include "engine/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  std::shared_ptr<Sprite> sprite;
  std::shared_ptr<Sprite> overrideSprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  bool fillCenter = true;
  bool preserveAspect = false;
  // 0 draws the sprite as it is; higher values wash it towards white (a flash), as a sprite's
  // "_Lightness" does. A tween may drive it.
  float lightness = 0;

  // The override sprite when set, else the sprite.
  const Sprite* activeSprite() const { return overrideSprite ? overrideSprite.get() : sprite.get(); }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);  // clamped to 0..1
  // Sizes the rectangle to the sprite's pixels (nothing without a sprite).
  void SetNativeSize();

 private:
  float fillAmount_ = 1;
};

}  // namespace engine
