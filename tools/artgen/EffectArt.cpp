// EffectArt: effects grow, peak and fade over their frames so any frame count reads as motion.
#include "tools/artgen/EffectArt.h"

#include <cmath>

#include "tools/artgen/IconArt.h"
#include "tools/artgen/Pen.h"
#include "tools/artgen/Rng.h"

namespace artgen {

namespace {
// Draws the strategy effects, state icons, state effects, call animations and weather overlays. An
// animated drawing turns its frame number, counted from 1, into a progress t from 0 to 1, and
// sizes, positions and opacity follow from t, so the frame count can change without touching the
// shapes. Colours come from one table picked by the effect's number, and random placement is
// seeded from the kind of effect and its numbers instead of the clock.
constexpr float kPi = 3.14159265f;
// Indexed with a remainder of 8 throughout, so a change in length means changing those places too.
// The numbers passed in must not be negative, since a negative remainder would index before the
// table.
const uint32_t kElements[] = {0xB08850, 0xF06030, 0x60D0B0, 0x4088F0, 0xC070F0, 0xF0E060, 0x70E070, 0xF070A0};

uint8_t Fade(float t) {
  // Opacity is about 60 at both ends, 240 at a quarter and full in the middle, where the sum of
  // 315 is cut to 255. The added 60 keeps the first and last frames visible.
  return static_cast<uint8_t>(std::clamp(255.0f * std::sin(std::clamp(t, 0.0f, 1.0f) * kPi) + 60, 0.0f, 255.0f));
}

void Burst(Pen& pen, Rng& rng, float t, Rgba colour, int sparks, float reach) {
  for (int i = 0; i < sparks; ++i) {
    // The angle is drawn before the speed, and the order of these calls decides the picture. The
    // caller's seed includes the frame, so sparks take new directions in each frame rather than
    // following one path.
    float a = rng.Range(0, 2 * kPi), speed = rng.Range(0.5f, 1.0f);
    float r = reach * t * speed;
    float x = std::cos(a) * r, y = std::sin(a) * r;
    // Sparks shrink from 5.5 to 1.5 while they fly outwards.
    float size = (1 - t) * 4 + 1.5f;
    pen.Circle(x, y, size, WithAlpha(colour, Fade(t)));
  }
}
}  // namespace

Canvas DrawStrategyEffect(int animation, int frame, int frameCount) {
  Canvas c(kEffectSize, kEffectSize);
  // With 5 frames, frames 1, 3 and 5 give 0, 0.5 and 1. A single frame takes the middle, where the
  // effect is at full strength, and avoids a division by zero.
  float t = frameCount > 1 ? (frame - 1) / static_cast<float>(frameCount - 1) : 0.5f;
  Rgba colour = RgbaOf(kElements[animation % 8]);
  // The factor 131 keeps the seeds of neighbouring animations apart as long as frame numbers stay
  // below it: animation 2, frame 3 gives 265.
  Rng rng(HashOf("meff", static_cast<uint64_t>(animation) * 131 + static_cast<uint64_t>(frame)));
  Pen pen(c, 48, 52);
  uint8_t alpha = Fade(t);
  // The shape repeats every 4 numbers and the colour every 8, so animations 1 and 5 are both
  // pillars but differ in colour.
  switch (animation % 4) {
    case 0:  // expanding ring and sparks
      pen.Ring(0, 0, 6 + t * 34, 6 * (1 - t) + 2, WithAlpha(colour, alpha));
      pen.Circle(0, 0, 14 * (1 - t) + 2, WithAlpha(Shade(colour, 0.6f), alpha));
      Burst(pen, rng, t, Shade(colour, 0.3f), 10, 40);
      break;
    case 1:  // rising pillar
      pen.Poly({{-10 - t * 6, 30}, {-4, 30 - 70 * t - 10}, {4, 30 - 70 * t - 10}, {10 + t * 6, 30}},
               WithAlpha(colour, alpha));
      pen.Ellipse(0, 28, 22, 6, WithAlpha(Shade(colour, 0.5f), alpha));
      Burst(pen, rng, t, Shade(colour, 0.5f), 8, 34);
      break;
    case 2:  // swirl
      for (int k = 0; k < 3; ++k) {
        std::vector<Point> arc;
        for (int i = 0; i <= 12; ++i) {
          // The three arms start about a third of a turn apart, and t turns them by 6 radians,
          // nearly a full circle, over the animation. Their outer radius grows from 28 to 46
          // meanwhile.
          float a = i * 0.45f + k * 2.09f + t * 6;
          float r = 4 + i * (2 + 1.5f * t);
          arc.push_back({std::cos(a) * r, std::sin(a) * r * 0.8f});
        }
        pen.Polyline(arc, 3, WithAlpha(colour, alpha));
      }
      break;
    default: {  // falling shards
      for (int i = 0; i < 7; ++i) {
        // Each shard starts 13 further down than the one before, and the remainder sends it back
        // to the top after 80. Shard 0 ends at 90, wraps to 10 and stands at -34.
        float x = -30 + i * 10.0f, y = -44 + std::fmod(t * 90 + i * 13.0f, 80.0f);
        pen.Poly({{x - 3, y - 8}, {x + 3, y - 8}, {x, y + 8}}, WithAlpha(Shade(colour, 0.2f), alpha));
      }
      pen.Circle(0, 20, 10 * t + 2, WithAlpha(Shade(colour, 0.6f), alpha));
      break;
    }
  }
  return c;
}

Canvas DrawStateIcon(TextPainter& text, int state) {
  Canvas c(48, 48);
  Pen pen(c, 24, 24);
  Rgba ink = RgbaOf(0x241C20);
  switch (state) {
    case 13: text.Draw(c, "MISS", 24, 24, 15, RgbaOf(0xFFFFFF), Align::Center, 2, ink); return c;
    case 14:  // poison: green drop
      // The outline is a larger dark shape with the coloured one laid over it, so the dark one
      // must be drawn first. The other icons work the same way.
      pen.Poly({{0, -18}, {11, 2}, {9, 11}, {0, 15}, {-9, 11}, {-11, 2}}, ink);
      pen.Poly({{0, -14}, {8, 2}, {6, 9}, {0, 12}, {-6, 9}, {-8, 2}}, RgbaOf(0x5AC84A));
      pen.Circle(-3, 2, 2.5f, RgbaOf(0xD8F8C8));
      return c;
    case 15:  // chaos: spiral
      pen.Circle(0, 0, 17, ink);
      pen.Circle(0, 0, 15, RgbaOf(0xE8B040));
      for (int k = 0; k < 2; ++k) {
        std::vector<Point> arc;
        for (int i = 0; i <= 14; ++i) {
          float a = i * 0.6f + k * kPi;
          arc.push_back({std::cos(a) * (1 + i * 0.9f), std::sin(a) * (1 + i * 0.9f)});
        }
        pen.Polyline(arc, 2.2f, ink);
      }
      return c;
    case 16:  // stop: hourglass
      pen.Circle(0, 0, 17, ink);
      pen.Circle(0, 0, 15, RgbaOf(0x8AB8E8));
      pen.Poly({{-8, -11}, {8, -11}, {0, 0}}, RgbaOf(0xFFFFFF));
      pen.Poly({{-8, 11}, {8, 11}, {0, 0}}, RgbaOf(0xFFFFFF));
      pen.Rect(-9, -13, 18, 2.5f, ink);
      pen.Rect(-9, 10.5f, 18, 2.5f, ink);
      return c;
    case 17:  // silence: crossed speech bubble
      pen.Ellipse(0, -2, 16, 12, ink);
      pen.Ellipse(0, -2, 14, 10, RgbaOf(0xFFFFFF));
      pen.Poly({{-6, 7}, {-10, 16}, {2, 8}}, RgbaOf(0xFFFFFF));
      pen.Line(-12, 10, 12, -14, 3.5f, RgbaOf(0xD0303A));
      return c;
    default: {
      // Other states: an arrow up (raised) or down (lowered) in the state's colour.
      bool raise = state % 2 == 0;
      Rgba colour = RgbaOf(kElements[state % 8]);
      pen.Circle(0, 0, 17, ink);
      pen.Circle(0, 0, 15, colour);
      // Mirrors the arrow through its y values: state 4 is even and has its tip at -12, pointing
      // up, while state 7 has it at 12.
      float d = raise ? -1.0f : 1.0f;
      pen.Poly({{0, d * 12}, {10, d * 1}, {4, d * 1}, {4, -d * 11}, {-4, -d * 11}, {-4, d * 1}, {-10, d * 1}},
               RgbaOf(0xFFFFFF));
      text.Draw(c, std::to_string(state), 46, 41, 11, RgbaOf(0xFFFFFF), Align::Right, 1, ink);
      return c;
    }
  }
}

Canvas DrawStateEffect(TextPainter& text, int state, int frame, int frameCount) {
  Canvas c(kEffectSize, kEffectSize);
  float t = frameCount > 1 ? (frame - 1) / static_cast<float>(frameCount - 1) : 0.5f;
  // The shift by 3 gives the motes another table entry than the one the default icon uses for the
  // same state.
  Rgba colour = RgbaOf(kElements[(state + 3) % 8]);
  Rng rng(HashOf("seff", static_cast<uint64_t>(state) * 131 + static_cast<uint64_t>(frame)));
  Pen pen(c, 48, 60);
  // Motes rise around the unit, the state's icon on top.
  for (int i = 0; i < 9; ++i) {
    float x = rng.Range(-30, 30), y = -t * 50 - rng.Range(0, 20);
    pen.Circle(x, y, 2.5f + rng.Range(0, 2), WithAlpha(Shade(colour, 0.3f), Fade(t)));
  }
  pen.Ellipse(0, 10, 30 * (0.6f + 0.4f * t), 8 * (0.6f + 0.4f * t),
              WithAlpha(colour, static_cast<uint8_t>(Fade(t) / 2)));
  Canvas icon = DrawStateIcon(text, state);
  // The icon rises by 8 pixels and starts at opacity 0.3, reaching full strength at a t of about
  // 0.58. It is drawn last so that the motes don't cover it.
  c.Draw(icon, 24, static_cast<int>(10 - t * 8), false, std::clamp(0.3f + t * 1.2f, 0.0f, 1.0f));
  return c;
}

Canvas DrawCallFrame(TextPainter& text, int call, int frame, int frameCount) {
  Canvas c(kCallWidth, kCallHeight);
  float t = frameCount > 1 ? (frame - 1) / static_cast<float>(frameCount - 1) : 0.5f;
  // Growth is complete at t = 0.625; after that the size holds while the opacity goes on falling.
  float grow = std::min(1.0f, t * 1.6f);
  uint8_t alpha = Fade(t);
  Pen pen(c, 128, 96);
  if (call >= 9 && call <= 13) {
    // A weather change: the weather's icon swells in the middle of a soft halo.
    Canvas icon = DrawWeatherIcon(call - 9);
    // The side goes from 64 to 160, and half of it is taken off the centre below so that the icon
    // swells evenly to all sides.
    int size = static_cast<int>(64 + grow * 96);
    pen.Circle(0, 0, size * 0.7f, WithAlpha(RgbaOf(0xFFFFFF), static_cast<uint8_t>(alpha / 3)));
    c.Draw(icon.Scaled(size, size), 128 - size / 2, 96 - size / 2, false, alpha / 255.0f);
    return c;
  }
  Rgba colour = RgbaOf(kElements[call % 8]);
  // Twelve rays, 30 degrees apart, turn by one radian in all. They come first because the discs
  // drawn after them cover their inner ends.
  for (int i = 0; i < 12; ++i) {
    float a = i * kPi / 6 + t;
    pen.Line(std::cos(a) * 20, std::sin(a) * 20, std::cos(a) * (30 + grow * 60), std::sin(a) * (30 + grow * 50), 5,
             WithAlpha(Shade(colour, 0.4f), static_cast<uint8_t>(alpha * 0.6f)));
  }
  pen.Circle(0, 0, 20 + grow * 40, WithAlpha(Shade(colour, -0.3f), alpha));
  pen.Circle(0, 0, 16 + grow * 34, WithAlpha(colour, alpha));
  pen.Ring(0, 0, 22 + grow * 40, 3, WithAlpha(RgbaOf(0xFFFFFF), alpha));
  // The number waits until t passes about 0.19, when its size is about 20; it ends at 44. With 5
  // frames it first appears in frame 2.
  if (grow > 0.3f) {
    int size = static_cast<int>(10 + grow * 34);
    text.Draw(c, std::to_string(call), 128, 96, size, WithAlpha(RgbaOf(0xFFFFFF), alpha), Align::Center, 2,
              WithAlpha(RgbaOf(0x241C20), alpha));
  }
  return c;
}

Canvas DrawWeatherOverlay(const std::string& kind) {
  Canvas c(256, 256);
  Rng rng(HashOf("overlay:" + kind));
  bool snow = kind == "snowlight";
  // A kind other than the two named here is drawn as light rain with 60 strokes.
  int count = kind == "rainheavy" ? 140 : (snow ? 70 : 60);
  for (int i = 0; i < count; ++i) {
    float x = rng.Range(0, 256), y = rng.Range(0, 256), r = rng.Range(1.2f, 2.6f);
    // Drawn three times across the edges so the tile repeats without seams.
    for (float ox : {-256.0f, 0.0f, 256.0f})
      for (float oy : {-256.0f, 0.0f, 256.0f}) {
        // A stroke starting at x 2 leaves the left edge at -2; its copy shifted by 256 runs from
        // 258 to 254 and supplies the missing piece at the right edge. Copies wholly outside the
        // picture leave no pixels.
        if (snow)
          c.FillCircle(x + ox, y + oy, r, RgbaOf(0xFFFFFF, 210));
        else
          c.Line(x + ox, y + oy, x + ox - 4, y + oy + 16, kind == "rainheavy" ? 1.6f : 1.2f, RgbaOf(0xC8DCF0, 170));
      }
  }
  return c;
}

}  // namespace artgen
