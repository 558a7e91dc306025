// Camera conversions.
#include "engine/Camera.h"

#include "engine/Engine.h"
#include "engine/Layers.h"

namespace engine {
namespace {

// Converts points between world, viewport and screen for an orthographic camera, and picks the
// camera the world is drawn through. World and screen conversions both go by way of the viewport,
// so the scaling by visible size and by pixels each sits in one pair of methods. The screen size
// is read from the engine on each call, so a resize takes effect at once.
Vec2 ScreenSize() {
  const Screen& screen = Engine::Get().screen();
  return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

}  // namespace

float Camera::Aspect() const {
  Vec2 size = ScreenSize();
  return size.y > 0 ? size.x / size.y : 1.0f;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  Vec3 eye = transform().position();
  float height = 2 * orthographicSize, width = height * Aspect();
  // With orthographicSize 5 and aspect 2 the view is 20 by 10 units, so a point 5 units right of
  // the camera lands at 5 / 20 + 0.5 = 0.75.
  return {(world.x - eye.x) / width + 0.5f, (world.y - eye.y) / height + 0.5f, world.z - eye.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  Vec3 eye = transform().position();
  float height = 2 * orthographicSize, width = height * Aspect();
  return {eye.x + (viewport.x - 0.5f) * width, eye.y + (viewport.y - 0.5f) * height, eye.z + viewport.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
  Vec2 size = ScreenSize();
  // A screen without size gives 0 instead of dividing by zero.
  return {size.x > 0 ? screen.x / size.x : 0, size.y > 0 ? screen.y / size.y : 0, screen.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
  Vec2 size = ScreenSize();
  return {viewport.x * size.x, viewport.y * size.y, viewport.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

// A screen z of 0 starts the ray at the camera's own z, so colliders behind the camera are not
// hit.
Ray Camera::ScreenPointToRay(Vec2 screen) const { return {ScreenToWorldPoint({screen.x, screen.y, 0}), {0, 0, 1}}; }

std::optional<RaycastHit> Camera::Raycast(Vec2 screen, const std::string& layerName) const {
  int layer = NameToLayer(layerName);
  // An unknown layer must stop here, as shifting by a negative count is undefined.
  if (layer < 0) return std::nullopt;
  return engine::Raycast(ScreenPointToRay(screen), 1 << layer);
}

Camera* MainCamera() {
  Camera* fallback = nullptr;
  for (Camera* camera : Engine::Get().scene().renderLists().Cameras()) {
    const std::string& name = camera->gameObject()->name();
    if (name == "Main Camera") return camera;
    if (!fallback && name != "UICamera") fallback = camera;
  }
  return fallback;
}

}  // namespace engine
