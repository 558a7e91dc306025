// Sprite masks.
#include "engine/SpriteMask.h"

#include "engine/SpriteRenderer.h"

namespace engine {

Rect SpriteMask::Bounds() const { return SpriteBounds(sprite.get(), transform()); }

}  // namespace engine
