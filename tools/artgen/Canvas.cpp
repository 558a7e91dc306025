// Canvas: anti-aliased scanline filling and compositing.
#include "tools/artgen/Canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace artgen {

namespace {
// Turns shapes into pixels in two stages: the shape methods build outlines, FillContours measures
// how much of each pixel they cover, and Blend mixes the colour in by that share. FillContours
// gathers its measurements in coverage_, a scratch row that belongs to the canvas and must be all
// zero between rows, so two threads must not fill shapes on the same canvas at once. Draw sends
// another canvas through the same Blend, while Scaled averages pixels into a new canvas. Colours
// are kept with straight alpha, not multiplied by it.
uint8_t Clamp255(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); }
}  // namespace

Rgba Shade(Rgba colour, float amount) {
  // Moves each channel the given share of the way to the target: 100 with amount 0.5 becomes 178,
  // with -0.5 it becomes 50. Alpha stays as it was.
  float target = amount > 0 ? 255.0f : 0.0f;
  float t = std::fabs(amount);
  return Rgba{Clamp255(colour.r + (target - colour.r) * t), Clamp255(colour.g + (target - colour.g) * t),
              Clamp255(colour.b + (target - colour.b) * t), colour.a};
}

Rgba WithAlpha(Rgba colour, uint8_t alpha) {
  colour.a = alpha;
  return colour;
}

// Sizes below 1 become 1, so there is always a pixel. The buffers are sized from width_ and
// height_, which must therefore stay declared before them. Pixels start fully transparent.
Canvas::Canvas(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<size_t>(width_) * height_ * 4, 0),
      coverage_(width_ + 2, 0.0f) {}

void Canvas::Fill(Rgba colour) {
  for (size_t i = 0; i < pixels_.size(); i += 4) {
    pixels_[i] = colour.r;
    pixels_[i + 1] = colour.g;
    pixels_[i + 2] = colour.b;
    pixels_[i + 3] = colour.a;
  }
}

Rgba Canvas::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Rgba{0, 0, 0, 0};
  const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  return Rgba{p[0], p[1], p[2], p[3]};
}

void Canvas::Blend(int x, int y, Rgba colour, float coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0.0f) return;
  // An opaque, fully covered pixel replaces what was there, which gives the same result as the
  // mixing below without the float work.
  if (coverage >= 1.0f && colour.a == 255) {
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = colour.r;
    p[1] = colour.g;
    p[2] = colour.b;
    p[3] = 255;
    return;
  }
  float sa = colour.a / 255.0f * std::min(coverage, 1.0f);
  if (sa <= 0.0f) return;
  uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  float da = p[3] / 255.0f;
  // Dividing by the resulting alpha keeps the colour straight. White at coverage 0.5 over an empty
  // pixel stays white with alpha 128; over opaque black it becomes grey 128 with alpha 255.
  float oa = sa + da * (1.0f - sa);
  if (oa <= 0.0f) return;
  auto mix = [&](uint8_t s, uint8_t d) { return Clamp255((s * sa + d * da * (1.0f - sa)) / oa); };
  p[0] = mix(colour.r, p[0]);
  p[1] = mix(colour.g, p[1]);
  p[2] = mix(colour.b, p[2]);
  p[3] = Clamp255(oa * 255.0f);
}

void Canvas::FillContours(const std::vector<std::vector<Point>>& contours, Rgba colour) {
  float minY = 1e9f, maxY = -1e9f;
  for (const auto& c : contours)
    for (const auto& p : c) {
      minY = std::min(minY, p.y);
      maxY = std::max(maxY, p.y);
    }
  // Without a single point the bounds keep their starting values, and nothing is drawn.
  if (minY > maxY) return;
  int y0 = std::max(0, static_cast<int>(std::floor(minY)));
  int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(maxY)));
  constexpr int kSubRows = 4;
  constexpr float kWeight = 1.0f / kSubRows;
  std::vector<float> crossings;
  for (int y = y0; y <= y1; ++y) {
    int spanMin = width_, spanMax = -1;
    for (int s = 0; s < kSubRows; ++s) {
      // Samples at the middle of each sub-row: row 10 is cut at 10.125, 10.375, 10.625 and 10.875.
      float sy = y + (s + 0.5f) * kWeight;
      crossings.clear();
      for (const auto& c : contours) {
        size_t n = c.size();
        for (size_t i = 0; i < n; ++i) {
          const Point& a = c[i];
          const Point& b = c[(i + 1) % n];
          // One end is inclusive and the other strict, so a corner lying exactly on the sample
          // line is not counted by both edges of a passing outline. Horizontal edges never match,
          // which also keeps the division below from dividing by zero.
          if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy))
            crossings.push_back(a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y));
        }
      }
      std::sort(crossings.begin(), crossings.end());
      // Sorted crossings pair up as enter and leave, which is the even-odd rule: an outline inside
      // another one cuts a hole.
      for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
        float a = std::clamp(crossings[i], 0.0f, static_cast<float>(width_));
        float b = std::clamp(crossings[i + 1], 0.0f, static_cast<float>(width_));
        if (b <= a) continue;
        int ia = static_cast<int>(a);
        int ib = static_cast<int>(b);
        spanMin = std::min(spanMin, ia);
        spanMax = std::max(spanMax, std::min(ib, width_ - 1));
        // A span from 2.25 to 4.5 gives pixel 2 a share of 0.75, pixel 3 a full one and pixel 4 a
        // half, each times the sub-row weight. A span that starts and ends in one pixel needs its
        // own case, or it would be counted from both ends.
        if (ia == ib) {
          coverage_[ia] += (b - a) * kWeight;
          continue;
        }
        coverage_[ia] += (ia + 1 - a) * kWeight;
        for (int x = ia + 1; x < ib; ++x) coverage_[x] += kWeight;
        if (ib < width_) coverage_[ib] += (b - ib) * kWeight;
      }
    }
    // Blending waits until the four sub-rows are summed, so a translucent colour is applied once
    // per pixel. If no span was found, spanMin is above spanMax and the loop does not run.
    for (int x = spanMin; x <= spanMax; ++x) {
      Blend(x, y, colour, coverage_[x]);
      coverage_[x] = 0.0f;  // leaves the row buffer clean for the next row
    }
  }
}

void Canvas::FillPolygon(const std::vector<Point>& points, Rgba colour) { FillContours({points}, colour); }

void Canvas::FillRect(float x, float y, float w, float h, Rgba colour) {
  FillPolygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, colour);
}

void Canvas::FillRoundRect(float x, float y, float w, float h, float radius, Rgba colour) {
  // Limits the radius to half the shorter side so that opposite corners cannot overlap.
  radius = std::min({radius, w / 2, h / 2});
  if (radius <= 0.5f) {
    FillRect(x, y, w, h, colour);
    return;
  }
  std::vector<Point> pts;
  const int steps = 6;
  auto corner = [&](float cx, float cy, float startAngle) {
    for (int i = 0; i <= steps; ++i) {
      float t = startAngle + (std::numbers::pi_v<float> / 2) * i / steps;
      pts.push_back({cx + std::cos(t) * radius, cy + std::sin(t) * radius});
    }
  };
  const float pi = std::numbers::pi_v<float>;
  // With y pointing down, angle -pi/2 is straight up, so the outline starts at the top right
  // corner and runs clockwise on screen. The straight sides come from joining one corner's last
  // point to the next corner's first.
  corner(x + w - radius, y + radius, -pi / 2);
  corner(x + w - radius, y + h - radius, 0);
  corner(x + radius, y + h - radius, pi / 2);
  corner(x + radius, y + radius, pi);
  FillPolygon(pts, colour);
}

std::vector<Point> EllipsePoints(float cx, float cy, float rx, float ry, int segments) {
  // The default grows with the larger radius: 40 gives 60 segments, 8 or less gives 12, and 64 or
  // more gives 96.
  if (segments <= 0) segments = std::clamp(static_cast<int>(std::max(rx, ry) * 1.5f), 12, 96);
  std::vector<Point> pts;
  pts.reserve(segments);
  for (int i = 0; i < segments; ++i) {
    float t = 2.0f * std::numbers::pi_v<float> * i / segments;
    pts.push_back({cx + std::cos(t) * rx, cy + std::sin(t) * ry});
  }
  return pts;
}

void Canvas::FillEllipse(float cx, float cy, float rx, float ry, Rgba colour) {
  if (rx <= 0 || ry <= 0) return;
  FillPolygon(EllipsePoints(cx, cy, rx, ry), colour);
}

void Canvas::Ring(float cx, float cy, float r, float width, Rgba colour) {
  float inner = std::max(0.0f, r - width / 2);
  float outer = r + width / 2;
  // The inner outline becomes the hole through the even-odd fill. When the width is at least twice
  // the radius, its points fall together, cross nothing, and the result is a full disc.
  FillContours({EllipsePoints(cx, cy, outer, outer), EllipsePoints(cx, cy, inner, inner)}, colour);
}

void Canvas::Line(float x0, float y0, float x1, float y1, float width, Rgba colour) {
  float dx = x1 - x0, dy = y1 - y0;
  float len = std::sqrt(dx * dx + dy * dy);
  float h = width / 2;
  // A stroke without length has no direction, and the normal below would divide by zero, so it
  // becomes a dot.
  if (len < 1e-4f) {
    FillCircle(x0, y0, h, colour);
    return;
  }
  float nx = -dy / len * h, ny = dx / len * h;
  // One outline: the band plus both round caps, so overlapping parts are not blended twice.
  std::vector<Point> pts;
  const int steps = 8;
  float base = std::atan2(ny, nx);
  const float pi = std::numbers::pi_v<float>;
  for (int i = 0; i <= steps; ++i) {
    float t = base + pi * i / steps;
    pts.push_back({x1 + std::cos(t) * h, y1 + std::sin(t) * h});
  }
  for (int i = 0; i <= steps; ++i) {
    float t = base + pi + pi * i / steps;
    pts.push_back({x0 + std::cos(t) * h, y0 + std::sin(t) * h});
  }
  FillPolygon(pts, colour);
}

void Canvas::Polyline(const std::vector<Point>& points, float width, Rgba colour) {
  for (size_t i = 0; i + 1 < points.size(); ++i)
    Line(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y, width, colour);
}

void Canvas::Draw(const Canvas& source, int x, int y, bool flipX, float opacity) {
  for (int sy = 0; sy < source.height_; ++sy) {
    for (int sx = 0; sx < source.width_; ++sx) {
      Rgba c = source.At(flipX ? source.width_ - 1 - sx : sx, sy);
      // Opacity travels as coverage and so multiplies the source's own alpha. Parts that fall
      // outside this canvas are dropped by Blend.
      if (c.a == 0) continue;
      Blend(x + sx, y + sy, c, opacity);
    }
  }
}

Canvas Canvas::Scaled(int width, int height) const {
  Canvas out(width, height);
  for (int y = 0; y < out.height_; ++y) {
    // Neighbouring boxes meet without gaps: 10 rows reduced to 4 use rows 0-1, 2-4, 5-6 and 7-9.
    // The lower limit of one row keeps n above zero when the copy is larger than the source.
    int sy0 = y * height_ / out.height_, sy1 = std::max(sy0 + 1, (y + 1) * height_ / out.height_);
    for (int x = 0; x < out.width_; ++x) {
      int sx0 = x * width_ / out.width_, sx1 = std::max(sx0 + 1, (x + 1) * width_ / out.width_);
      float r = 0, g = 0, b = 0, a = 0;
      int n = 0;
      for (int sy = sy0; sy < sy1; ++sy)
        for (int sx = sx0; sx < sx1; ++sx) {
          Rgba c = At(sx, sy);
          // Weighting by alpha keeps invisible pixels from tinting the mean: one opaque red and
          // one empty pixel give pure red with alpha 128, not a darker red.
          float ca = c.a / 255.0f;
          r += c.r * ca;
          g += c.g * ca;
          b += c.b * ca;
          a += ca;
          ++n;
        }
      uint8_t* p = &out.pixels_[(static_cast<size_t>(y) * out.width_ + x) * 4];
      if (a > 0) {
        p[0] = Clamp255(r / a);
        p[1] = Clamp255(g / a);
        p[2] = Clamp255(b / a);
      }
      p[3] = Clamp255(a / n * 255.0f);
    }
  }
  return out;
}

}  // namespace artgen
