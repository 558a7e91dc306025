// A 2D box collider, on its object's layer, and the ray cast against such boxes.
#pragma once
#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class BoxCollider2D : public Component {
 public:
  Vec2 size{1, 1};
  Vec2 offset{0, 0};

  // World-space box (scale applies; rotation is not used by the game's colliders).
  Rect Bounds() const;
};

struct Ray {
  Vec3 origin;
  Vec3 direction{0, 0, 1};
};

struct RaycastHit {
  Vec3 point;
  BoxCollider2D* collider = nullptr;
  float distance = 0;
};

// The nearest enabled collider on a layer of `layerMask` that the ray crosses within
// `maxDistance` along it; the hit point lies in the collider's plane.
std::optional<RaycastHit> Raycast(const Ray& ray, int layerMask, float maxDistance = 1e30f);

}  // namespace engine
