// Sprite renderers.
#include "engine/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Transform.h"

namespace engine {

// Looks up private material floats and computes the world rectangle that renderers and masks share
// through SpriteBounds.
float SpriteRenderer::GetMaterialFloat(const std::string& name) const {
  auto it = materialFloats_.find(name);
  return it == materialFloats_.end() ? 0.0f : it->second;
}

Rect SpriteRenderer::Bounds() const { return SpriteBounds(sprite.get(), transform()); }

Rect SpriteBounds(const Sprite* sprite, const Transform& transform) {
  if (!sprite) return {};
  Vec2 size = sprite->Size();
  Vec3 low = transform.TransformPoint({-sprite->pivot.x * size.x, -sprite->pivot.y * size.y, 0});
  Vec3 high = transform.TransformPoint({(1 - sprite->pivot.x) * size.x, (1 - sprite->pivot.y) * size.y, 0});
  // A negative scale swaps the corners, so min and fabs keep the size positive: corners at x 3 and
  // 1 give x 1, width 2.
  float x = std::min(low.x, high.x), y = std::min(low.y, high.y);
  return {x, y, std::fabs(high.x - low.x), std::fabs(high.y - low.y)};
}

}  // namespace engine
