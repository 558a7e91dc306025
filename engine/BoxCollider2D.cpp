// Box colliders and the ray cast.
#include "engine/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace engine {

// Turns box colliders into world rectangles and finds the nearest one a ray meets. Raycast takes
// each box as flat at its object's z, moves the ray to that plane and tests the point against
// Bounds. Absolute values keep a mirrored box's width positive: size 2 at scale -3 gives 6.
Rect BoxCollider2D::Bounds() const {
  Vec3 scale = transform().lossyScale();
  Vec3 center = transform().TransformPoint({offset.x, offset.y, 0});
  float width = std::fabs(size.x * scale.x), height = std::fabs(size.y * scale.y);
  return {center.x - width / 2, center.y - height / 2, width, height};
}

std::optional<RaycastHit> Raycast(const Ray& ray, int layerMask, float maxDistance) {
  std::optional<RaycastHit> best;
  for (BoxCollider2D* collider : Engine::Get().scene().FindObjectsOfType<BoxCollider2D>()) {
    if (!collider->IsActiveAndEnabled() || !(layerMask & (1 << collider->gameObject()->layer()))) continue;
    float planeZ = collider->transform().position().z;
    float distance = 0;
    Vec3 point = ray.origin;
    if (ray.direction.z != 0) {
      distance = (planeZ - ray.origin.z) / ray.direction.z;
      // The plane lies behind the ray's start.
      if (distance < 0) continue;
      point = ray.origin + ray.direction * distance;
    } else if (ray.origin.z != planeZ) {
      // A ray running parallel to the plane can hit only if it starts in it, and then only at its
      // origin.
      continue;
    }
    // `distance` counts direction vectors, not world units: from z -10 to 0 with direction (0, 0,
    // 2) it is 5, and the length travelled is 10.
    float travelled = distance * ray.direction.Length();
    if (travelled > maxDistance || !collider->Bounds().Contains(point.XY())) continue;
    if (!best || travelled < best->distance) best = RaycastHit{{point.x, point.y, planeZ}, collider, travelled};
  }
  return best;
}

}  // namespace engine
