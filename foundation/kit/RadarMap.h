// A five-axis radar chart drawn as a mesh on the canvas: a fan of triangles around point 0 whose
// axis points move to the current values every frame.
#pragma once
#include <vector>

#include "engine/CanvasRenderer.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

class RadarMap : public engine::Component {
 public:
  std::vector<int> triangles;
  std::vector<engine::Vec3> vertices;
  std::vector<float> element = {10, 10, 10, 10, 10};  // luck, command, intelligence, agility, force
  float sideLength = 10;
  float allAngle = 0;
  engine::Ref<engine::CanvasRenderer> canvas;
  engine::Color material = engine::Color::White();
  engine::UIMesh mesh;
  float scale = 1;

  // Axis i: up rotated counter-clockwise by allAngle × i degrees.
  engine::Vec3 Direction(int i) const;
  void SetVertices();
  void Start() override { SetVertices(); }
  void Update() override;

 private:
  void Upload();
};
