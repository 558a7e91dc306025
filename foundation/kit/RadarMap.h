// A five-axis radar chart drawn as a mesh on the canvas: a fan of triangles around point 0 whose
// axis points move to the current values every frame.
#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/MeshGraphic.h"

class RadarMap : public engine::Component {
 public:
  std::vector<int> triangles;
  std::vector<engine::Vec3> vertices;
  std::vector<float> element = {10, 10, 10, 10, 10};  // luck, command, intelligence, agility, force
  float sideLength = 10;
  float allAngle = 0;
  // The mesh drawn on the canvas; made on this object when it has none.
  engine::Ref<engine::MeshGraphic> canvas;
  engine::Color material = engine::Color::White();
  float scale = 1;

  // Axis i: up rotated counter-clockwise by allAngle × i degrees.
  engine::Vec3 Direction(int i) const;
  void SetVertices();
  void Start() override { SetVertices(); }
  void Update() override;
};
