// Small static helpers of the battle.
#include "battle/Tools.h"

namespace Tools {
std::shared_ptr<engine::Sprite> CreatSprite(const std::string&) { return nullptr; }
std::int64_t GetTimestamp() { return 0; }
bool IsPointInRectWithRect(engine::Rect, engine::Vec2) { return false; }
bool IsPointOnScreen(engine::Vec3) { return false; }
}  // namespace Tools
