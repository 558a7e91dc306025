// A UI image that can draw a bordered picture filled along one axis as a clipped nine-slice: the
// end caps are cut, the middle band stretches.
#pragma once
#include <array>

#include "engine/CanvasRenderer.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/ui/Image.h"

namespace ExtendUI {

class ExtendImage : public engine::Image {
 public:
  bool m_SlicedClipMode = false;

  // Rebuilds the mesh; an empty mesh leaves the image to draw itself.
  void OnPopulateMesh(engine::UIMesh& vh);
  void GenerateSlicedSprite(engine::UIMesh& vh);
  // The borders scaled to fit `adjustedRect` (both borders of an axis shrink together).
  engine::Border GetAdjustedBorders(engine::Border border, engine::Rect adjustedRect) const;
  static void AddQuad(engine::UIMesh& vh, engine::Vec2 posMin, engine::Vec2 posMax, engine::Color color,
                      engine::Vec2 uvMin, engine::Vec2 uvMax);

  void Awake() override;
  void LateUpdate() override;

 private:
  std::array<engine::Vec2, 4> s_VertScratch{};
  std::array<engine::Vec2, 4> s_UVScratch{};
  engine::Ref<engine::CanvasRenderer> canvas_;
};

}  // namespace ExtendUI
