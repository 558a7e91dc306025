// Small static helpers of the battle.
#include "battle/Tools.h"

#include "engine/Camera.h"
#include "engine/Engine.h"

namespace Tools {

// The engine's asset source is the resource service in the program, so sprites come from its
// archives and built-in store.
std::shared_ptr<engine::Sprite> CreatSprite(const std::string& path) { return engine::LoadSprite(path); }

std::int64_t GetTimestamp() { return engine::Engine::Get().wallClock().UnixSeconds(); }

bool IsPointInRectWithRect(engine::Rect rect, engine::Vec2 point) { return rect.Contains(point); }

bool IsPointOnScreen(engine::Vec3 worldPosition) {
  engine::Camera* camera = engine::MainCamera();
  if (!camera) return false;
  engine::Vec3 viewport = camera->WorldToViewportPoint(worldPosition);
  return viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
}

}  // namespace Tools
