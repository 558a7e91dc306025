// Small static helpers of the battle: sprites, time stamps, rectangle and screen tests.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/Sprite.h"

namespace Tools {
std::shared_ptr<engine::Sprite> CreatSprite(const std::string& path);
// Whole seconds since 1970-01-01 UTC.
std::int64_t GetTimestamp();
// Edges included; rect is (xMin, yMin, width, height).
bool IsPointInRectWithRect(engine::Rect rect, engine::Vec2 point);
// The main camera's viewport point of the world position lies in [0, 1] on both axes.
bool IsPointOnScreen(engine::Vec3 worldPosition);
}  // namespace Tools
