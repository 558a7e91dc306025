// A transformed pen over a canvas: figures are drawn in their own units around a foot point and
// placed, scaled, tilted or mirrored as a whole.
#pragma once
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "tools/artgen/Canvas.h"

namespace artgen {

// Places figures on a canvas: callers draw in the figure's own units, and the pen mirrors, turns,
// scales and moves each point before the canvas paints it. Shapes with corners are turned into
// polygons, while lines and rings map their points and scale their width. The pen holds only a
// reference, so the canvas must outlive it.
class Pen {
 public:
  Pen(Canvas& canvas, float originX, float originY, float scale = 1.0f, float rotation = 0.0f, bool mirror = false)
      : canvas_(canvas),
        ox_(originX),
        oy_(originY),
        s_(scale),
        cos_(std::cos(rotation)),
        sin_(std::sin(rotation)),
        mirror_(mirror) {}

  Canvas& canvas() { return canvas_; }
  float scale() const { return s_; }
  // The order counts: mirror, turn, scale, then move. With origin (32, 31), scale 1.3 and no turn,
  // (10, -10) lands on (45, 18).
  Point Map(float x, float y) const {
    if (mirror_) x = -x;
    return {ox_ + s_ * (x * cos_ - y * sin_), oy_ + s_ * (x * sin_ + y * cos_)};
  }
  void Poly(const std::vector<Point>& points, Rgba colour) {
    std::vector<Point> out;
    out.reserve(points.size());
    for (auto p : points) out.push_back(Map(p.x, p.y));
    canvas_.FillPolygon(out, colour);
  }
  void Poly(std::initializer_list<Point> points, Rgba colour) { Poly(std::vector<Point>(points), colour); }
  void Ellipse(float cx, float cy, float rx, float ry, Rgba colour) {
    // The number of corners follows the size on the canvas: radius 12.5 at scale 1.3 gives 24. The
    // limits keep small ellipses round and large ones cheap.
    Poly(EllipsePoints(cx, cy, rx, ry, std::clamp(static_cast<int>(std::max(rx, ry) * s_ * 1.5f), 12, 64)), colour);
  }
  void Circle(float cx, float cy, float r, Rgba colour) { Ellipse(cx, cy, r, r, colour); }
  void Rect(float x, float y, float w, float h, Rgba colour) {
    Poly({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, colour);
  }
  void Line(float x0, float y0, float x1, float y1, float width, Rgba colour) {
    Point a = Map(x0, y0), b = Map(x1, y1);
    canvas_.Line(a.x, a.y, b.x, b.y, width * s_, colour);
  }
  void Polyline(const std::vector<Point>& points, float width, Rgba colour) {
    // Comparing i + 1 with the size keeps an empty list from wrapping round, as size() - 1 would.
    for (size_t i = 0; i + 1 < points.size(); ++i)
      Line(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y, width, colour);
  }
  // Only the centre needs mapping, because a circle looks the same turned or mirrored.
  void Ring(float cx, float cy, float r, float width, Rgba colour) {
    Point c = Map(cx, cy);
    canvas_.Ring(c.x, c.y, r * s_, width * s_, colour);
  }

 private:
  Canvas& canvas_;
  float ox_, oy_, s_, cos_, sin_;
  bool mirror_;
};

}  // namespace artgen
