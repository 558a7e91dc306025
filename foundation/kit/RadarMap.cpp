// The radar chart.
#include "foundation/kit/RadarMap.h"

#include <cmath>
#include <numbers>

#include "engine/GameObject.h"

// Builds the chart's mesh once, then moves its axis points every frame. SetVertices sizes the
// arrays and the mesh from the number of values and sets allAngle, which Direction depends on.
// Update rewrites positions 1 to n in place and leaves point 0 and the indices as they were. With
// five values allAngle is 72, so Direction(1) is about (-0.95, 0.31).
engine::Vec3 RadarMap::Direction(int i) const {
  float theta = allAngle * static_cast<float>(i) * std::numbers::pi_v<float> / 180.0f;
  return {-std::sin(theta), std::cos(theta), 0};
}

void RadarMap::SetVertices() {
  int n = static_cast<int>(element.size());
  canvas = GetComponent<engine::MeshGraphic>();
  if (!canvas) canvas = gameObject()->AddComponent<engine::MeshGraphic>();
  allAngle = n > 0 ? 360.0f / static_cast<float>(n) : 0;
  vertices.assign(static_cast<size_t>(n + 1), {});
  triangles.assign(static_cast<size_t>(3 * n + 3), 0);
  engine::MeshGraphic& mesh = *canvas.Get();
  mesh.vertices.clear();
  for (int i = 0; i <= n; ++i) {
    engine::Vec3 direction = Direction(i);
    vertices[static_cast<size_t>(i)] = direction * sideLength;
    // The uv of each point is its direction, as the chart's material expects.
    mesh.vertices.push_back({vertices[static_cast<size_t>(i)].XY(), material, direction.XY()});
  }
  // A fan around point 0; the last three entries stay 0, an empty triangle.
  for (int j = 1; j <= n; ++j) {
    size_t at = static_cast<size_t>(3 * (j - 1));
    triangles[at] = 0;
    // The last triangle wraps round to point 1: with n = 5, j = 5 gives 0, 1, 5.
    triangles[at + 1] = j < n ? j + 1 : 1;
    triangles[at + 2] = j < n ? j : n;
  }
  mesh.indices = triangles;
}

void RadarMap::Update() {
  engine::MeshGraphic* mesh = canvas.Get();
  int n = static_cast<int>(element.size());
  // If the number of values has changed since SetVertices ran, nothing moves until it runs again;
  // the indexing below relies on equal sizes.
  if (!mesh || static_cast<int>(vertices.size()) != n + 1 || mesh->vertices.size() != vertices.size()) return;
  for (int a = 1; a <= n; ++a) {
    sideLength = element[static_cast<size_t>(a - 1)] * scale;
    vertices[static_cast<size_t>(a)] = Direction(a) * sideLength;
    mesh->vertices[static_cast<size_t>(a)].position = vertices[static_cast<size_t>(a)].XY();
  }
}
