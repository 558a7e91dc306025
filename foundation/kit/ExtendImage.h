// A UI image that can draw a bordered picture filled along one axis as a clipped nine-slice: the
// end caps are cut, the middle band stretches. The clipped picture is drawn as a mesh on the same
// object, which then stands in for the image's own drawing.
#pragma once
#include <array>
#include <optional>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshGraphic.h"

namespace ExtendUI {

// What the image builds: points (own rectangle space, pivot at the origin; uv 0..1 over the
// sprite) and triangles.
struct VertexHelper {
  std::vector<engine::MeshVertex> vertices;
  std::vector<int> indices;

  void Clear() {
    vertices.clear();
    indices.clear();
  }
  int VertexCount() const { return static_cast<int>(vertices.size()); }
  void AddVert(engine::Vec2 position, engine::Color color, engine::Vec2 uv) {
    vertices.push_back({position, color, uv});
  }
  void AddTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
};

class ExtendImage : public engine::Image {
 public:
  bool m_SlicedClipMode = false;

  // Filled along one axis in clip mode with a bordered sprite: the mesh draws the picture.
  bool ClipsItself() const;
  // Rebuilds the mesh; an empty one leaves the image to draw itself.
  void OnPopulateMesh(VertexHelper& vh);
  void GenerateSlicedSprite(VertexHelper& vh);
  // The borders scaled to fit `adjustedRect` (both borders of an axis shrink together).
  engine::Border GetAdjustedBorders(engine::Border border, engine::Rect adjustedRect) const;
  static void AddQuad(VertexHelper& vh, engine::Vec2 posMin, engine::Vec2 posMax, engine::Color color,
                      engine::Vec2 uvMin, engine::Vec2 uvMax);

  void Awake() override;
  void LateUpdate() override;

 private:
  // Everything the mesh is built from; the mesh is rebuilt only when one of them changed.
  struct MeshInputs {
    const engine::Sprite* sprite = nullptr;
    engine::Rect region;
    engine::Border border;
    engine::Vec2 size, pivot;
    float fill = 0;
    engine::Color color;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool clipMode = false, fillCenter = false;
    bool operator==(const MeshInputs&) const = default;
  };
  MeshInputs CurrentMeshInputs() const;

  std::optional<MeshInputs> builtFrom_;
  std::array<engine::Vec2, 4> s_VertScratch{};
  std::array<engine::Vec2, 4> s_UVScratch{};
  VertexHelper built_;
  engine::Ref<engine::MeshGraphic> mesh_;
};

}  // namespace ExtendUI
