// A sprite: a region of a texture with a pivot and an optional 9-slice border. One world unit is
// one pixel, so sizes are known headless from the image header without decoding the picture.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace engine {

struct Border {
  float left = 0, bottom = 0, right = 0, top = 0;
  constexpr bool operator==(const Border&) const = default;
  bool IsEmpty() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

struct Sprite {
  std::string name;
  std::string texture;     // asset path of the image
  Rect region;             // pixels within the texture
  Vec2 pivot{0.5f, 0.5f};  // share of the region
  Border border;           // 9-slice margins in pixels

  Vec2 Size() const { return {region.width, region.height}; }
};

// Width and height from a PNG's header; nothing when the bytes are no PNG.
struct PixelSize {
  int width = 0, height = 0;
};
std::optional<PixelSize> ReadPngSize(std::string_view bytes);

// Loads the sprite at `path` through the engine's assets: the whole image, named after its last
// path segment. An optional companion asset "<path>_sprite" (JSON: "region" [x, y, w, h],
// "pivot" [x, y], "border" [left, bottom, right, top]) refines it. Null, with a logged error,
// when the image is missing or no PNG.
std::shared_ptr<Sprite> LoadSprite(const std::string& path);

}  // namespace engine
