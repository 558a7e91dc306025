// A graphic drawn as triangles given in its own rectangle's space (charts and stretched images):
// subclasses fill the vertex list; the SDL backend draws it, tests read the numbers.
#pragma once
#include <memory>
#include <vector>

#include "engine/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct MeshVertex {
  Vec2 position;  // local units, pivot at the origin
  Color color = Color::White();
  Vec2 uv;  // 0..1 over the texture's region
};

class MeshGraphic : public Graphic {
 public:
  std::shared_ptr<Sprite> texture;  // none: vertex colours only
  std::vector<MeshVertex> vertices;
  std::vector<int> indices;  // three per triangle
};

}  // namespace engine
