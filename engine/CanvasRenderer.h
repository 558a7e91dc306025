// A mesh drawn on a UI canvas in the object's local space: points with uv and colour, and
// triangles. When an object holds one with a non-empty mesh, the mesh is what is drawn there in
// place of the object's image; the texture, when set, is sampled by uv in texture pixels.
#pragma once
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Sprite.h"

namespace engine {

struct UIVertex {
  Vec3 position;
  Vec2 uv;
  Color color;
};

struct UIMesh {
  std::vector<UIVertex> vertices;
  std::vector<int> triangles;  // three indices per triangle

  void Clear() {
    vertices.clear();
    triangles.clear();
  }
  int VertexCount() const { return static_cast<int>(vertices.size()); }
  void AddVert(Vec3 position, Color color, Vec2 uv) { vertices.push_back({position, uv, color}); }
  void AddTriangle(int a, int b, int c) { triangles.insert(triangles.end(), {a, b, c}); }
};

class CanvasRenderer : public Component {
 public:
  UIMesh mesh;
  std::shared_ptr<Sprite> texture;  // null: plain colour
  void SetMesh(const UIMesh& source) { mesh = source; }
};

}  // namespace engine
