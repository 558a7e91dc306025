// A sprite mask: renderers with a mask interaction show only inside (or outside) its shape.
#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/Sprite.h"

namespace engine {

class SpriteMask : public Component {
 public:
  std::shared_ptr<Sprite> sprite;  // the shape

  Rect Bounds() const;
  bool Contains(Vec2 world) const { return IsActiveAndEnabled() && Bounds().Contains(world); }
};

}  // namespace engine
