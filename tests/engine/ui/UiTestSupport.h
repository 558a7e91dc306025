// Helpers for UI tests: a fresh engine with a chosen screen, rect objects, in-memory assets and
// scripted pointer input run through real frames.
#pragma once
#include <map>
#include <string>

#include "engine/Engine.h"
#include "engine/ScriptedInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"

namespace uitest {

using namespace engine;

// A screen of 1200 × 750 pixels makes one canvas unit one pixel.
inline Engine& FreshEngine(int width = 1200, int height = 750) {
  Engine& engine = Engine::Reset();
  engine.screen().width = width;
  engine.screen().height = height;
  return engine;
}

inline Canvas* MakeCanvas() { return CreateGameObject("Canvas")->AddComponent<Canvas>(); }

inline GameObject* MakeRect(const std::string& name, Transform* parent, Vec2 size, Vec2 position = {0, 0},
                            Vec2 anchorMin = {0.5f, 0.5f}, Vec2 anchorMax = {0.5f, 0.5f}, Vec2 pivot = {0.5f, 0.5f}) {
  GameObject* object = CreateGameObject(name, parent);
  Transform& t = object->transform();
  t.isRect = true;
  t.rect.anchorMin = anchorMin;
  t.rect.anchorMax = anchorMax;
  t.rect.pivot = pivot;
  t.rect.anchoredPosition = position;
  t.rect.sizeDelta = size;
  return object;
}

// An image that takes the pointer, sized and placed in its parent.
inline Image* MakeImage(const std::string& name, Transform* parent, Vec2 size, Vec2 position = {0, 0}) {
  return MakeRect(name, parent, size, position)->AddComponent<Image>();
}

// The object's rectangle in canvas units, after a layout pass.
inline Rect WorldRect(GameObject* object) {
  RefreshLayout(object->transform());
  Rect local = LocalRect(object->transform());
  Vec3 low = object->transform().TransformPoint({local.x, local.y, 0});
  Vec3 high = object->transform().TransformPoint({local.x + local.width, local.y + local.height, 0});
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Replays a script through real frames on the current engine.
inline void RunScript(const std::string& script, int frames) {
  std::string error;
  auto input = ScriptedInput::Parse(script, error);
  ASSERT_TRUE(input) << error;
  Engine::Get().SetInputProvider(std::move(input));
  Engine::Get().RunFrames(frames);
}

class MemoryAssets : public AssetSource {
 public:
  std::map<std::string, std::string> files;  // by asset key
  std::optional<std::string> Read(const std::string& path) override {
    auto it = files.find(AssetKey(path));
    if (it == files.end()) return std::nullopt;
    return it->second;
  }
  std::optional<std::filesystem::path> FileOf(const std::string&) override { return std::nullopt; }
};

}  // namespace uitest
