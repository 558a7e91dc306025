// A small RGBA picture with anti-aliased shape filling: the drawing surface of every generated
// sprite. Pure pixel code (no SDL), so the art is the same on every machine.
#pragma once
#include <cstdint>
#include <vector>

namespace artgen {

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 255;
};

constexpr Rgba RgbaOf(uint32_t rgb, uint8_t alpha = 255) {
  return Rgba{static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb), alpha};
}
// Mixes towards white (amount > 0) or black (amount < 0); amount in -1..1.
Rgba Shade(Rgba colour, float amount);
Rgba WithAlpha(Rgba colour, uint8_t alpha);

struct Point {
  float x = 0, y = 0;
};

class Canvas {
 public:
  Canvas(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Pixels as R, G, B, A bytes, row after row.
  const std::vector<uint8_t>& Bytes() const { return pixels_; }
  std::vector<uint8_t>& Bytes() { return pixels_; }

  void Fill(Rgba colour);
  // Source-over blend of one pixel with a coverage in 0..1; outside the picture nothing happens.
  void Blend(int x, int y, Rgba colour, float coverage = 1.0f);
  Rgba At(int x, int y) const;

  // Even-odd fill of one or more closed outlines, 4 sub-rows per pixel with exact horizontal
  // coverage: smooth edges at a fraction of the cost of full supersampling.
  void FillContours(const std::vector<std::vector<Point>>& contours, Rgba colour);
  void FillPolygon(const std::vector<Point>& points, Rgba colour);
  void FillRect(float x, float y, float w, float h, Rgba colour);
  void FillRoundRect(float x, float y, float w, float h, float radius, Rgba colour);
  void FillEllipse(float cx, float cy, float rx, float ry, Rgba colour);
  void FillCircle(float cx, float cy, float r, Rgba colour) { FillEllipse(cx, cy, r, r, colour); }
  void Ring(float cx, float cy, float r, float width, Rgba colour);
  // A straight stroke with round ends.
  void Line(float x0, float y0, float x1, float y1, float width, Rgba colour);
  void Polyline(const std::vector<Point>& points, float width, Rgba colour);

  // Composites another picture at (x, y), optionally mirrored, with an opacity.
  void Draw(const Canvas& source, int x, int y, bool flipX = false, float opacity = 1.0f);
  // Box-filtered copy at a smaller size (thumbnails on the contact sheet).
  Canvas Scaled(int width, int height) const;

 private:
  int width_;
  int height_;
  std::vector<uint8_t> pixels_;
  std::vector<float> coverage_;
};

std::vector<Point> EllipsePoints(float cx, float cy, float rx, float ry, int segments = 0);

}  // namespace artgen
