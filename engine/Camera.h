// An orthographic camera looking along +z (its rotation is not used): conversions between world,
// viewport (0..1) and screen pixels (origin bottom-left, the engine's screen size), and ray casts.
#pragma once
#include <optional>
#include <string>

#include "engine/BoxCollider2D.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Camera : public Component {
 public:
  float orthographicSize = 5;  // half the visible height in world units

  float Aspect() const;
  // z of a world point is its distance in front of the camera in the results, and the other way round.
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 ScreenToViewportPoint(Vec3 screen) const;
  Vec3 ViewportToScreenPoint(Vec3 viewport) const;
  Ray ScreenPointToRay(Vec2 screen) const;

  // The hit on colliders of the named layer ("Game") under a screen point; nothing on a miss or
  // an unknown layer name.
  std::optional<RaycastHit> Raycast(Vec2 screen, const std::string& layerName) const;
};

// The camera the world is drawn through: the active one on "Main Camera", else the first active
// camera that is not on "UICamera". Null when there is none.
Camera* MainCamera();

}  // namespace engine
