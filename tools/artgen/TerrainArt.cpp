// TerrainArt: patterns per tile type. Coordinates are in 48ths of the tile so any size works.
#include "tools/artgen/TerrainArt.h"

#include <cmath>

#include "tools/artgen/Rng.h"

namespace artgen {

namespace {
constexpr uint32_t kBase[kTileTypeCount] = {
    0xC8C98A,  // 0 plain
    0x78B84E,  // 1 grass
    0x3E7A3A,  // 2 forest
    0xB49563,  // 3 waste land
    0x9BAA5C,  // 4 hill
    0x8C8A86,  // 5 mountain
    0x6E5A4A,  // 6 cliff
    0xE6EEF4,  // 7 snowfield
    0x4C8FD0,  // 8 bridge (over water)
    0x8FD3E0,  // 9 riffle
    0x6F7A45,  // 10 marsh
    0x4D96C8,  // 11 pool
    0x5AA0DC,  // 12 small river
    0x2D5FA6,  // 13 big river
    0xB7C27C,  // 14 fence
    0x9A9A9A,  // 15 rampart
    0xCFC6B0,  // 16 city zone
    0xA88F6A,  // 17 pass
    0xC9B89A,  // 18 city
    0x8E8E8E,  // 19 gate
    0x9C8B5A,  // 20 abatis
    0x8CC060,  // 21 village
    0xB5A98A,  // 22 barrack
    0xBFB29A,  // 23 housing
    0x93C46A,  // 24 tent
    0x2E6E78,  // 25 moat
    0xD9622B,  // 26 fire
    0x3C7CC0,  // 27 ship
    0xB9B2C8,  // 28 altar
    0x4A4458,  // 29 underground
};

struct TilePen {
  Canvas& c;
  float x, y, s;
  float X(float u) const { return x + u * s / 48.0f; }
  float Y(float v) const { return y + v * s / 48.0f; }
  float L(float d) const { return d * s / 48.0f; }
  void Rect(float u, float v, float w, float h, Rgba col) const { c.FillRect(X(u), Y(v), L(w), L(h), col); }
  void Circle(float u, float v, float r, Rgba col) const { c.FillCircle(X(u), Y(v), L(r), col); }
  void Ellipse(float u, float v, float rx, float ry, Rgba col) const { c.FillEllipse(X(u), Y(v), L(rx), L(ry), col); }
  void Line(float u0, float v0, float u1, float v1, float w, Rgba col) const {
    c.Line(X(u0), Y(v0), X(u1), Y(v1), L(w), col);
  }
  void Poly(std::initializer_list<Point> pts, Rgba col) const {
    std::vector<Point> out;
    for (auto p : pts) out.push_back({X(p.x), Y(p.y)});
    c.FillPolygon(out, col);
  }
};

void Waves(const TilePen& p, Rng& rng, Rgba colour, int rows, float amplitude) {
  for (int i = 0; i < rows; ++i) {
    float v = 6 + i * (40.0f / rows) + rng.Range(-1.5f, 1.5f);
    float u0 = rng.Range(2, 14);
    std::vector<Point> pts;
    for (float u = u0; u <= u0 + 22; u += 2) pts.push_back({p.X(u), p.Y(v + std::sin(u * 0.45f) * amplitude)});
    p.c.Polyline(pts, p.L(1.6f), colour);
  }
}

void House(const TilePen& p, float u, float v, float w, Rgba wall, Rgba roof) {
  p.Rect(u, v, w, w * 0.7f, wall);
  p.Poly({{u - 2, v + 1}, {u + w / 2, v - w * 0.55f}, {u + w + 2, v + 1}}, roof);
  p.Rect(u + w * 0.4f, v + w * 0.35f, w * 0.22f, w * 0.35f, Shade(wall, -0.45f));
}

void Tree(const TilePen& p, float u, float v, float r, Rgba leaf) {
  p.Rect(u - 1.2f, v, 2.4f, r * 0.9f, RgbaOf(0x6B4A2B));
  p.Circle(u, v - r * 0.2f, r, Shade(leaf, -0.15f));
  p.Circle(u - r * 0.25f, v - r * 0.45f, r * 0.6f, Shade(leaf, 0.15f));
}
}  // namespace

Rgba TerrainColour(int type) { return RgbaOf(kBase[(type % kTileTypeCount + kTileTypeCount) % kTileTypeCount]); }

void DrawTerrainTile(Canvas& canvas, float x, float y, float size, int type, uint64_t variation) {
  TilePen p{canvas, x, y, size};
  Rgba base = TerrainColour(type);
  Rng rng(HashOf("tile", variation * 31 + static_cast<uint64_t>(type)));
  p.Rect(0, 0, 48, 48, base);
  const Rgba dark = Shade(base, -0.25f), light = Shade(base, 0.25f);
  switch (type) {
    case 0:  // plain: sparse pale dots
      for (int i = 0; i < 7; ++i) p.Circle(rng.Range(4, 44), rng.Range(4, 44), 1.3f, light);
      for (int i = 0; i < 4; ++i) p.Circle(rng.Range(4, 44), rng.Range(4, 44), 1.0f, dark);
      break;
    case 1:  // grass: tufts
      for (int i = 0; i < 7; ++i) {
        float u = rng.Range(5, 43), v = rng.Range(8, 44);
        p.Line(u, v, u - 2.5f, v - 5, 1.4f, dark);
        p.Line(u, v, u, v - 6, 1.4f, dark);
        p.Line(u, v, u + 2.5f, v - 5, 1.4f, dark);
      }
      break;
    case 2:  // forest: three trees
      p.Rect(0, 0, 48, 48, Shade(base, -0.1f));
      Tree(p, 13 + rng.Range(-2, 2), 18, 9, RgbaOf(0x2F8A3A));
      Tree(p, 34 + rng.Range(-2, 2), 16, 9, RgbaOf(0x2F8A3A));
      Tree(p, 24 + rng.Range(-2, 2), 34, 10, RgbaOf(0x3C9A45));
      break;
    case 3:  // waste land: cracks
      for (int i = 0; i < 4; ++i) {
        float u = rng.Range(4, 40), v = rng.Range(4, 40);
        p.Line(u, v, u + rng.Range(4, 9), v + rng.Range(-3, 6), 1.2f, dark);
        p.Line(u + 4, v + 2, u + rng.Range(0, 6), v + rng.Range(5, 9), 1.0f, dark);
      }
      for (int i = 0; i < 5; ++i) p.Circle(rng.Range(4, 44), rng.Range(4, 44), 1.4f, light);
      break;
    case 4:  // hill: a rounded mound
      p.Ellipse(24, 34, 22, 15, Shade(base, -0.12f));
      p.Ellipse(24, 31, 19, 12, base);
      p.Ellipse(18, 27, 8, 4, light);
      break;
    case 5:  // mountain: peaks with snow caps
      p.Poly({{2, 44}, {17, 10}, {32, 44}}, RgbaOf(0x6F6C68));
      p.Poly({{16, 44}, {32, 6}, {47, 44}}, RgbaOf(0x7F7B76));
      p.Poly({{27, 18}, {32, 6}, {37, 18}, {32, 15}}, RgbaOf(0xF4F6F8));
      p.Poly({{13, 20}, {17, 10}, {21, 20}, {17, 18}}, RgbaOf(0xF4F6F8));
      break;
    case 6:  // cliff: strata
      for (int i = 0; i < 5; ++i) p.Rect(0, 4 + i * 9 + rng.Range(-1, 1), 48, 2.2f, dark);
      for (int i = 0; i < 5; ++i) p.Line(rng.Range(4, 44), 0, rng.Range(4, 44), 48, 1.2f, Shade(base, -0.4f));
      break;
    case 7:  // snowfield: soft drifts
      for (int i = 0; i < 5; ++i) p.Ellipse(rng.Range(6, 42), rng.Range(6, 42), 6, 2.5f, RgbaOf(0xCAD8E6));
      for (int i = 0; i < 6; ++i) p.Circle(rng.Range(4, 44), rng.Range(4, 44), 1.2f, RgbaOf(0xFFFFFF));
      break;
    case 8:  // bridge: planks over water
      Waves(p, rng, light, 3, 1.2f);
      p.Rect(0, 12, 48, 24, RgbaOf(0xA0703F));
      for (int i = 0; i < 7; ++i) p.Rect(i * 7.0f + 1, 12, 1.2f, 24, RgbaOf(0x6E4A26));
      p.Rect(0, 11, 48, 2, RgbaOf(0x6E4A26));
      p.Rect(0, 35, 48, 2, RgbaOf(0x6E4A26));
      break;
    case 9:  // riffle: shallows with pebbles
      Waves(p, rng, RgbaOf(0xE8F8FC), 4, 0.8f);
      for (int i = 0; i < 6; ++i) p.Ellipse(rng.Range(4, 44), rng.Range(4, 44), 2.2f, 1.5f, RgbaOf(0x9C9486));
      break;
    case 10:  // marsh: puddles and reeds
      for (int i = 0; i < 3; ++i) p.Ellipse(rng.Range(10, 38), rng.Range(10, 38), 8, 4, RgbaOf(0x3F5A48));
      for (int i = 0; i < 5; ++i) {
        float u = rng.Range(5, 43), v = rng.Range(14, 44);
        p.Line(u, v, u - 1, v - 9, 1.2f, RgbaOf(0x3D4A22));
        p.Ellipse(u - 1, v - 9, 1.2f, 2.5f, RgbaOf(0x7A5330));
      }
      break;
    case 11:  // pool: a round pond on grass
      p.Rect(0, 0, 48, 48, RgbaOf(0x7DB553));
      p.Ellipse(24, 24, 20, 16, RgbaOf(0x9C8A62));
      p.Ellipse(24, 24, 18, 14, base);
      p.Ellipse(19, 20, 6, 2, light);
      break;
    case 12:  // small river
      Waves(p, rng, light, 4, 1.5f);
      break;
    case 13:  // big river: deep with strong waves
      Waves(p, rng, Shade(base, 0.3f), 5, 2.2f);
      Waves(p, rng, Shade(base, -0.25f), 3, 1.5f);
      break;
    case 14:  // fence
      p.Rect(0, 20, 48, 3, RgbaOf(0x7A5230));
      p.Rect(0, 30, 48, 3, RgbaOf(0x7A5230));
      for (int i = 0; i < 5; ++i) p.Rect(3 + i * 10.0f, 14, 3.5f, 24, RgbaOf(0x8E6238));
      break;
    case 15:  // rampart: stone bricks
      for (int row = 0; row < 6; ++row)
        for (int col = -1; col < 4; ++col) {
          float u = col * 14.0f + (row % 2) * 7.0f + 1;
          p.Rect(u, row * 8.0f + 1, 12.5f, 6.5f, Shade(base, rng.Range(-0.12f, 0.12f)));
        }
      break;
    case 16:  // city zone: paving
      for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
          p.Rect(col * 12.0f + 1, row * 12.0f + 1, 10, 10, Shade(base, rng.Range(-0.08f, 0.1f)));
      break;
    case 17:  // pass: a path between rocks
      p.Poly({{0, 0}, {16, 0}, {12, 48}, {0, 48}}, RgbaOf(0x7D776C));
      p.Poly({{32, 0}, {48, 0}, {48, 48}, {36, 48}}, RgbaOf(0x7D776C));
      p.Poly({{4, 0}, {12, 0}, {8, 20}, {2, 14}}, RgbaOf(0x99928A));
      p.Poly({{38, 30}, {46, 24}, {48, 40}}, RgbaOf(0x99928A));
      break;
    case 18:  // city: a walled building with a red roof
      p.Rect(4, 22, 40, 22, RgbaOf(0xE2D6BC));
      p.Poly({{0, 24}, {24, 6}, {48, 24}}, RgbaOf(0xB8392E));
      p.Rect(20, 30, 8, 14, RgbaOf(0x6B4A2B));
      break;
    case 19:  // gate: a wall with a dark arch
      for (int row = 0; row < 6; ++row) p.Rect(0, row * 8.0f + 1, 48, 6.5f, Shade(base, row % 2 ? 0.08f : -0.05f));
      p.Rect(14, 18, 20, 30, RgbaOf(0x3A2A1E));
      p.Ellipse(24, 18, 10, 8, RgbaOf(0x3A2A1E));
      p.Rect(23, 14, 2, 34, RgbaOf(0x6B4A2B));
      break;
    case 20:  // abatis: crossed stakes
      for (int i = 0; i < 4; ++i) {
        float u = 6 + i * 12.0f;
        p.Line(u - 5, 40, u + 5, 10, 3, RgbaOf(0x7A5230));
        p.Line(u + 5, 40, u - 5, 10, 3, RgbaOf(0x6B4626));
      }
      p.Rect(0, 36, 48, 3, RgbaOf(0x5A3A1E));
      break;
    case 21:  // village: two small houses
      House(p, 5, 14, 16, RgbaOf(0xE8D9B8), RgbaOf(0x9A5B2E));
      House(p, 27, 28, 15, RgbaOf(0xE8D9B8), RgbaOf(0x8A4E2A));
      break;
    case 22:  // barrack: long hall with a flag
      p.Rect(4, 22, 40, 18, RgbaOf(0xCDBE9A));
      p.Poly({{1, 24}, {8, 12}, {40, 12}, {47, 24}}, RgbaOf(0x5E6A7A));
      p.Line(38, 12, 38, 0, 1.5f, RgbaOf(0x3A2A1E));
      p.Poly({{38, 1}, {46, 3.5f}, {38, 6}}, RgbaOf(0xC8342A));
      break;
    case 23:  // housing: many roofs
      for (int i = 0; i < 4; ++i)
        House(p, 3 + (i % 2) * 23.0f, 10 + (i / 2) * 20.0f, 13, RgbaOf(0xEADFC8), RgbaOf(0x6A5A8A));
      break;
    case 24:  // tent
      p.Poly({{6, 40}, {24, 8}, {42, 40}}, RgbaOf(0xEDE2C4));
      p.Poly({{24, 8}, {42, 40}, {30, 40}}, RgbaOf(0xC9B990));
      p.Poly({{20, 40}, {24, 26}, {28, 40}}, RgbaOf(0x5A4A30));
      break;
    case 25:  // moat: dark water with stone banks
      p.Rect(0, 0, 48, 5, RgbaOf(0x8A8A8A));
      p.Rect(0, 43, 48, 5, RgbaOf(0x8A8A8A));
      Waves(p, rng, Shade(base, 0.3f), 3, 1.2f);
      break;
    case 26:  // fire: flames
      p.Rect(0, 0, 48, 48, RgbaOf(0x6A3A22));
      for (int i = 0; i < 3; ++i) {
        float u = 10 + i * 14.0f + rng.Range(-2, 2);
        p.Poly({{u - 8, 44}, {u, 8 + rng.Range(0, 6)}, {u + 8, 44}}, RgbaOf(0xE8542A));
        p.Poly({{u - 5, 44}, {u, 20}, {u + 5, 44}}, RgbaOf(0xF6B53A));
      }
      break;
    case 27:  // ship: a deck over water
      Waves(p, rng, light, 3, 1.2f);
      p.Poly({{4, 14}, {44, 14}, {38, 38}, {10, 38}}, RgbaOf(0x8A5A30));
      for (int i = 0; i < 4; ++i) p.Rect(8, 18 + i * 5.0f, 32, 1.2f, RgbaOf(0x6A4422));
      break;
    case 28:  // altar: stone platform with a glowing sign
      p.Rect(6, 10, 36, 30, RgbaOf(0xD8D2E4));
      p.Rect(6, 36, 36, 4, RgbaOf(0x9A92AE));
      p.c.Ring(p.X(24), p.Y(24), p.L(9), p.L(2), RgbaOf(0xE0B040));
      p.Circle(24, 24, 3, RgbaOf(0xF0D070));
      break;
    case 29:  // underground: dark stone floor
      for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
          p.Rect(col * 16.0f + 1, row * 16.0f + 1, 14, 14, Shade(base, rng.Range(-0.1f, 0.15f)));
      break;
    default: break;
  }
  // A faint edge so single tiles still read as squares on a map.
  p.Rect(0, 47.2f, 48, 0.8f, WithAlpha(RgbaOf(0x000000), 40));
  p.Rect(47.2f, 0, 0.8f, 48, WithAlpha(RgbaOf(0x000000), 40));
}

}  // namespace artgen
