// IconArt: icon shapes by number, so neighbouring numbers look different.
#include "tools/artgen/IconArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/artgen/Pen.h"
#include "tools/artgen/Rng.h"
#include "tools/artgen/TerrainArt.h"
#include "tools/artgen/UnitArt.h"

namespace artgen {

namespace {
// Draws the small pictures of the generated art: item and magic icons, range diagrams, weather
// signs, marks, gates and unit masks. Each public Draw function makes its own Canvas, paints back
// to front so that later strokes cover earlier ones, and returns it; nothing is kept between
// calls, so pictures can be made in any order. Many shapes go through a Pen set at a chosen point
// of the canvas, so their coordinates are offsets from that point with y growing downwards. Item
// icons take the longest path: a shape is chosen, drawn on an empty canvas, given a dark rim and
// numbered last.
constexpr float kPi = 3.14159265f;
const Rgba kInk = RgbaOf(0x241C20);
const Rgba kSteel = RgbaOf(0xD8DEE8);
const Rgba kWood = RgbaOf(0x8A5A30);
const Rgba kGold = RgbaOf(0xE8C040);

// The text is anchored near the right edge of the 64-pixel icon, so a number with more digits
// grows to the left and stays inside.
void Badge(TextPainter& text, Canvas& c, int number) {
  text.Draw(c, std::to_string(number), 61, 53, 17, RgbaOf(0xFFFFFF), Align::Right, 2, kInk);
}

// Walks 2 × points corners, switching between the outer radius and an inner one of 0.45 r. Five
// points give ten corners, 36 degrees apart.
void Star(Pen& pen, float cx, float cy, float r, int points, Rgba colour) {
  std::vector<Point> pts;
  for (int i = 0; i < points * 2; ++i) {
    // Starting at minus a quarter turn puts the first tip straight up, as y grows downwards. The
    // product with kPi is already a float, so dividing by the whole number loses nothing.
    float a = -kPi / 2 + kPi * i / points;
    float rr = i % 2 ? r * 0.45f : r;
    pts.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
  }
  pen.Poly(pts, colour);
}

// (cx, cy) is the middle of the base and the tip stands 22 × s above it. The flicker moves single
// points and is not multiplied by s: the outer tip shifts sideways, one outer and one inner tongue
// shift up or down, and the base stays still between frames.
void Flame(Pen& pen, float cx, float cy, float s, float flicker) {
  pen.Poly({{cx - 9 * s, cy},
            {cx - 6 * s, cy - 12 * s},
            {cx - 1 * s + flicker, cy - 22 * s},
            {cx + 3 * s, cy - 12 * s},
            {cx + 7 * s, cy - 16 * s + flicker},
            {cx + 9 * s, cy}},
           RgbaOf(0xE8502A));
  // The inner flame is narrower, 10 × s at the base against 18 × s, and has to come second or the
  // outer one would hide it.
  pen.Poly({{cx - 5 * s, cy},
            {cx - 2 * s, cy - 12 * s + flicker},
            {cx + 1 * s, cy - 8 * s},
            {cx + 4 * s, cy - 13 * s},
            {cx + 5 * s, cy}},
           RgbaOf(0xF8C040));
}

// w is half the boat's length. bob is added to every y, so the boat rises and sinks as a whole
// between frames.
void Boat(Pen& pen, float cx, float cy, float w, float bob, bool side) {
  if (side) {
    pen.Poly(
        {{cx - w, cy - 6 + bob}, {cx + w, cy - 6 + bob}, {cx + w * 0.7f, cy + 5 + bob}, {cx - w * 0.75f, cy + 5 + bob}},
        kWood);
    pen.Rect(cx - w, cy - 7 + bob, 2 * w, 2.5f, RgbaOf(0x5A3A1C));
  } else {
    // The dark inside is smaller than the hull, 0.64 w against 0.8 w, which leaves a wooden rim.
    // The plank goes across last, or the inside would cover it.
    pen.Ellipse(cx, cy + bob, w * 0.8f, 11, kWood);
    pen.Ellipse(cx, cy + bob - 1.5f, w * 0.64f, 8, RgbaOf(0x5A3A1C));
    pen.Rect(cx - w * 0.8f, cy + bob - 1, w * 1.6f, 2, RgbaOf(0xB07A44));
  }
}
}  // namespace

// The cast for a missing look relies on ItemShape having ten values counted from 0, so a new shape
// means changing the 10 too. Adding 10 before the second remainder keeps negative numbers in
// range: -3 gives -3, then 7, which is Ring.
ItemShape ItemIconShape(int number, const ItemLook* look) {
  if (!look) return static_cast<ItemShape>((number % 10 + 10) % 10);
  switch (look->itemType) {
    case 1: {
      // Weapon kinds come in pairs, plain and treasure: sword, spear, bow, staff, cannon, fan, twin blades.
      const ItemShape weapons[] = {ItemShape::Sword, ItemShape::Spear,  ItemShape::Bow,  ItemShape::Spear,
                                   ItemShape::Book,  ItemShape::Scroll, ItemShape::Sword};
      // Halving folds each pair into one entry: kinds 4 and 5 both give 2, the Bow. Kinds past the
      // table, from 14 up, fall back to Sword.
      int pair = look->kind / 2;
      return pair >= 0 && pair < 7 ? weapons[pair] : ItemShape::Sword;
    }
    case 2: return look->kind == 1 ? ItemShape::Shield : ItemShape::Armour;
    // Here the kind is not looked at: odd numbers are rings and even ones books.
    case 3: return number % 2 ? ItemShape::Ring : ItemShape::Book;
    default: {
      const ItemShape consumables[] = {ItemShape::Potion, ItemShape::Pouch, ItemShape::Scroll};
      // The same double remainder as above: -1 becomes 2, a Scroll, and not an index before the
      // array.
      return consumables[(number % 3 + 3) % 3];
    }
  }
}

namespace {
// Item icons stand on a clear background, so a black tint leaves the item's own outline. Their
// number stays, small in the corner, to tell icons of one kind apart.
void SmallBadge(TextPainter& text, Canvas& c, int number) {
  text.Draw(c, std::to_string(number), 62, 56, 11, RgbaOf(0xFFFFFF), Align::Right, 1, kInk);
}

// A dark rim around everything drawn, so the shape reads on light and dark rows alike.
Canvas Outlined(const Canvas& shape, Rgba ink, int radius) {
  // Builds a new canvas and leaves the shape as it was. Each pixel looks at a square of (2 ×
  // radius + 1) cells a side, 25 for radius 2, so the cost grows fast with the radius.
  Canvas out(shape.Width(), shape.Height());
  for (int y = 0; y < shape.Height(); ++y)
    for (int x = 0; x < shape.Width(); ++x) {
      // Keeps the strongest alpha found nearby, so a soft edge of the shape gives an equally soft
      // rim.
      int reach = 0;
      // Near the border this asks for pixels up to radius outside the canvas, so At has to accept
      // such coordinates. The + 1 in the test rounds the disc: with radius 2 the limit is 5, so an
      // offset of (1, 2) counts and the corner (2, 2), with 8, does not.
      for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
          if (dx * dx + dy * dy <= radius * radius + 1) reach = std::max(reach, int{shape.At(x + dx, y + dy).a});
      if (reach > 0) out.Blend(x, y, ink, reach / 255.0f);
    }
  // The ink was also laid where the shape itself is, so the shape must be drawn over it afterwards
  // to keep its colours.
  out.Draw(shape, 0, 0);
  return out;
}

// Coordinates reach about 20 units from the pen's origin, which at the caller's scale of 1.3 still
// leaves room for the rim. The switch has no default, so a new ItemShape without a case here gives
// an icon with only its number. Sword, Spear and Bow do not use the accent.
void DrawItemShape(Pen& pen, ItemShape shape, Rgba accent) {
  const Rgba white = RgbaOf(0xFFFFFF);
  switch (shape) {
    case ItemShape::Sword:
      // The blade comes before guard, grip and pommel, which cover its lower end.
      pen.Line(-13, 13, 13, -13, 5.5f, kSteel);
      pen.Line(-10, 10, 13, -13, 1.6f, Shade(kSteel, -0.3f));
      pen.Poly({{9, -15}, {16, -16}, {15, -9}}, kSteel);
      pen.Line(-12, 4, -4, 12, 3.5f, kGold);
      pen.Line(-11, 5, -5, 11, 1.2f, Shade(kGold, 0.5f));
      pen.Line(-17, 17, -11, 11, 4, kWood);
      pen.Circle(-18, 18, 2.6f, kGold);
      break;
    case ItemShape::Spear:
      pen.Line(-17, 17, 9, -9, 3, kWood);
      pen.Line(-17, 17, 9, -9, 1, Shade(kWood, 0.35f));
      pen.Line(5, -5, 9, -9, 3.5f, kGold);
      pen.Poly({{7, -13}, {19, -19}, {13, -7}}, kSteel);
      // Shades exactly one half of the spearhead: (10, -10) is the middle of the edge from (7,
      // -13) to (13, -7). Moving the head means moving this point too.
      pen.Poly({{7, -13}, {19, -19}, {10, -10}}, Shade(kSteel, -0.25f));
      break;
    case ItemShape::Bow:
      // The string goes first so that the ends of the wooden limbs cover its ends.
      pen.Line(-8, -18, -8, 18, 1.2f, RgbaOf(0xF0ECE0));
      pen.Polyline({{-8, -18}, {1, -13}, {6, -4}, {6, 4}, {1, 13}, {-8, 18}}, 4, kWood);
      pen.Polyline({{-7, -17}, {1, -12}, {5, -4}}, 1.3f, Shade(kWood, 0.4f));
      pen.Rect(3.5f, -3, 5, 6, Shade(kWood, -0.4f));
      break;
    case ItemShape::Armour:
      pen.Poly({{-15, -14}, {-6, -18}, {6, -18}, {15, -14}, {12, 16}, {-12, 16}}, accent);
      // Repeats the right-hand corners of the coat above, cut at x = 0, to put that side in shade.
      // Both lists have to change together or the shade will stick out.
      pen.Poly({{0, -18}, {6, -18}, {15, -14}, {12, 16}, {0, 16}}, Shade(accent, -0.2f));
      pen.Poly({{-6, -18}, {0, -10}, {6, -18}}, Shade(accent, -0.5f));
      pen.Rect(-12, 2, 24, 3, kGold);
      pen.Line(-11, -12, -9, 0, 1.5f, Shade(accent, 0.45f));
      break;
    case ItemShape::Shield:
      pen.Poly({{-15, -17}, {15, -17}, {13, 4}, {0, 19}, {-13, 4}}, accent);
      pen.Poly({{-10, -12}, {10, -12}, {9, 2}, {0, 12}, {-9, 2}}, Shade(accent, 0.3f));
      // The right half of the inner plate again, cut at x = 0, a little darker than the left.
      pen.Poly({{0, -12}, {10, -12}, {9, 2}, {0, 12}}, Shade(accent, 0.1f));
      pen.Circle(0, -1, 3.5f, kGold);
      break;
    case ItemShape::Potion:
      pen.Circle(0, 6, 12.5f, accent);
      pen.Circle(2, 8, 9, Shade(accent, -0.2f));
      pen.Rect(-4, -16, 8, 11, Shade(accent, 0.4f));
      pen.Rect(-5.5f, -19, 11, 4, kWood);
      // The highlight is partly see-through, so the liquid's colour shows under it.
      pen.Ellipse(-5, 1, 3, 4.5f, WithAlpha(white, 170));
      break;
    case ItemShape::Scroll: {
      Rgba paper = RgbaOf(0xF0E4C4);
      pen.Rect(-12, -12, 24, 24, paper);
      pen.Rect(-12, 6, 24, 6, Shade(paper, -0.12f));
      // The rolled ends are 13.5 high each way against 12 for the sheet, so they stand out above
      // and below it.
      pen.Ellipse(-12, 0, 3.5f, 13.5f, Shade(paper, -0.25f));
      pen.Ellipse(12, 0, 3.5f, 13.5f, Shade(paper, -0.25f));
      pen.Line(-13, -10, -13, 10, 1.2f, Shade(paper, 0.4f));
      for (int i = 0; i < 3; ++i) pen.Line(-7, -6 + i * 6.0f, 7, -6 + i * 6.0f, 1.5f, accent);
      break;
    }
    case ItemShape::Ring:
      // The band's top lies at y = -7, where the stone drawn further down covers it.
      pen.Ring(0, 4, 11, 4.5f, kGold);
      pen.Ring(0, 4, 11, 1.4f, Shade(kGold, -0.3f));
      pen.Line(-9, 0, -6, -4, 1.4f, Shade(kGold, 0.6f));
      pen.Circle(0, -8, 5.5f, accent);
      pen.Circle(-1.5f, -9.5f, 1.8f, WithAlpha(white, 200));
      break;
    case ItemShape::Pouch: {
      Rgba cloth = RgbaOf(0xC8A870);
      pen.Ellipse(0, 5, 14, 12, cloth);
      pen.Ellipse(3, 8, 10, 8, Shade(cloth, -0.15f));
      pen.Poly({{-6, -6}, {-8, -14}, {8, -14}, {6, -6}}, Shade(cloth, -0.2f));
      // The cord lies over the joint between the bag and its neck, so it follows both.
      pen.Line(-8, -7, 8, -7, 2.2f, accent);
      pen.Ellipse(-6, 1, 2.5f, 4, Shade(cloth, 0.4f));
      break;
    }
    case ItemShape::Book: {
      // Open, so its silhouette is a book and not a block.
      Rgba paper = RgbaOf(0xF4F0E4);
      // The cover is wider than the pages, 19 against 17, and is drawn first, so a coloured edge
      // remains around them.
      pen.Poly({{-19, -9}, {0, -5}, {19, -9}, {19, 13}, {0, 17}, {-19, 13}}, Shade(accent, -0.3f));
      pen.Poly({{-17, -13}, {-1, -9}, {-1, 14}, {-17, 10}}, paper);
      pen.Poly({{1, -9}, {17, -13}, {17, 10}, {1, 14}}, Shade(paper, -0.1f));
      pen.Line(0, -8, 0, 15, 1.5f, Shade(accent, -0.5f));
      // Each line rises 2.5 over a width of 10, the same slope as the page's top edge, which rises
      // 4 over 16.
      for (int i = 0; i < 3; ++i) pen.Line(4, -4 + i * 5.0f, 14, -6.5f + i * 5.0f, 1.2f, accent);
      Star(pen, -9, 0, 5.5f, 5, accent);
      break;
    }
  }
}
}  // namespace

Canvas DrawItemIcon(TextPainter& text, int number, const ItemLook* look) {
  const uint32_t tones[] = {0x8A6AC8, 0x4A8AC8, 0x4AA878, 0xC88A4A, 0xC85A5A, 0x8A8A8A, 0x5AA8A8, 0xB87AB0};
  // Eight neighbouring numbers share a tone: 0 to 7 take entry 3, 8 to 15 entry 4, and 40 to 47
  // come round to entry 0.
  Rgba accent = Shade(RgbaOf(tones[(number / 8 + 3) % 8]), -0.1f);
  Canvas shape(kIconSize, kIconSize);
  Pen pen(shape, 32, 31, 1.3f);
  DrawItemShape(pen, ItemIconShape(number, look), accent);
  // The number is added after the rim; done before, its digits would be rimmed as part of the
  // shape.
  Canvas c = Outlined(shape, kInk, 2);
  SmallBadge(text, c, number);
  return c;
}

// The inner plate is 3 pixels smaller on each side, which leaves the outer one as a border. Both
// are partly see-through.
Canvas DrawEmptySlot() {
  Canvas c(kIconSize, kIconSize);
  c.FillRoundRect(1, 1, 62, 62, 9, RgbaOf(0x4A4450, 200));
  c.FillRoundRect(4, 4, 56, 56, 7, RgbaOf(0x6A6470, 160));
  c.Line(20, 20, 44, 44, 3, RgbaOf(0xA8A0B0, 200));
  c.Line(44, 20, 20, 44, 3, RgbaOf(0xA8A0B0, 200));
  return c;
}

// The remainder by 5 picks the element and the next digit in that base picks one of three
// variants. Number 14 gives element 4 and variant 2, a star with 7 points. Only the flame and the
// star use the variant, so other elements repeat their picture with a new number. The colour list
// and the switch must keep the same order.
Canvas DrawMagicIcon(TextPainter& text, int number) {
  Canvas c(kIconSize, kIconSize);
  // Element by number: earth, fire, wind, water, other (the strategy types).
  const uint32_t elements[] = {0xA8804A, 0xE0502A, 0x5AC0A0, 0x3A7AD8, 0xB060D0};
  Rgba tone = RgbaOf(elements[number % 5]);
  // Three discs of radius 31, 28 and 22 laid on each other leave a dark edge, a middle band and a
  // lighter field.
  c.FillCircle(32, 32, 31, Shade(tone, -0.5f));
  c.FillCircle(32, 32, 28, Shade(tone, -0.1f));
  c.FillCircle(32, 32, 22, Shade(tone, 0.25f));
  Pen pen(c, 32, 30);
  Rgba white = RgbaOf(0xFFFFFF);
  int variant = (number / 5) % 3;
  switch (number % 5) {
    case 0:  // rocks
      pen.Poly({{-14, 12}, {-8, -4}, {0, 4}, {6, -12}, {15, 12}}, Shade(tone, -0.4f));
      pen.Poly({{6, -12}, {15, 12}, {8, 12}}, Shade(tone, -0.6f));
      break;
    case 1: Flame(pen, 0, 13, 1.2f + variant * 0.1f, 0); break;
    case 2:  // swirl
      // Three spiral arms start 2.1 radians apart, about a third of a turn. Each turns through 5
      // radians while its radius grows from 4 to 16.
      for (int i = 0; i < 3; ++i) {
        std::vector<Point> arc;
        for (int k = 0; k <= 10; ++k) {
          float a = k * 0.5f + i * 2.1f;
          float r = 4 + k * 1.2f;
          arc.push_back({std::cos(a) * r, std::sin(a) * r});
        }
        pen.Polyline(arc, 2.4f, white);
      }
      break;
    case 3:  // drop
      pen.Poly({{0, -16}, {10, 2}, {8, 10}, {0, 14}, {-8, 10}, {-10, 2}}, white);
      pen.Poly({{0, -10}, {6, 2}, {0, 9}, {-6, 2}}, Shade(tone, 0.2f));
      break;
    default: Star(pen, 0, 0, 15, 5 + variant, white); break;
  }
  Badge(text, c, number);
  return c;
}

namespace {
// Cells of a 7 × 7 diagram around the centre (dx, dy in -3..3).
bool HitCell(int code, int dx, int dy) {
  // d counts steps along rows and columns, so a limit on d alone gives a diamond, while separate
  // limits on dx and dy give a square. The corners of the diagram have d = 6.
  int d = std::abs(dx) + std::abs(dy);
  bool straight = dx == 0 || dy == 0;
  switch (code) {
    case 0: return d == 1;
    case 1: return d > 0 && std::abs(dx) <= 1 && std::abs(dy) <= 1;
    case 2: return d == 2;
    // A lower bound on d leaves a hole round the unit: this code fills distances 2 and 3 but not
    // the four cells next to it.
    case 3: return d > 1 && d <= 3;
    case 4: return d > 1 && d <= 4;
    case 5: return straight && d > 0 && d <= 2;
    case 6: return d > 0 && d <= 2;
    case 7: return d == 4;
    case 8: return d > 3 && d <= 5;
    case 9: return straight && d == 2;
    case 10: return true;
    case 11: return d == 0;
    case 12: return d > 0 && d <= 3;
    case 13: return d > 0 && d <= 4;
    // Codes 14 and 15 also end here with no cell filled; AreaDiagram puts a question mark on them.
    default: return false;
  }
}

// Unlike most reach codes, each known code here includes the centre cell, the target's own. Code 3
// is a row running from the centre to the right edge, four cells long.
bool EffCell(int code, int dx, int dy) {
  int d = std::abs(dx) + std::abs(dy);
  switch (code) {
    case 0: return d == 0;
    case 1: return d <= 1;
    case 2: return std::abs(dx) <= 1 && std::abs(dy) <= 1;
    case 3: return dy == 0 && dx >= 0;
    case 4: return true;
    default: return false;
  }
}

// Both diagram kinds share this body; effect picks the cell test and the colour. Seven cells of 8
// pixels after a margin of 4 end at 60, which leaves the same margin on the far side.
Canvas AreaDiagram(TextPainter& text, int code, bool effect) {
  Canvas c(kIconSize, kIconSize);
  c.FillRoundRect(0, 0, 64, 64, 8, RgbaOf(0x2A2830, 230));
  const float cell = 8, origin = 4;
  Rgba on = effect ? RgbaOf(0x5AC86A) : RgbaOf(0xE8503A);
  for (int gy = -3; gy <= 3; ++gy)
    for (int gx = -3; gx <= 3; ++gx) {
      bool filled = effect ? EffCell(code, gx, gy) : HitCell(code, gx, gy);
      // Adding 3 turns -3..3 into 0..6: the middle column starts at 4 + 3 × 8 = 28 and the last at
      // 52.
      float x = origin + (gx + 3) * cell, y = origin + (gy + 3) * cell;
      // Each cell is inset by half a pixel on every side, so a gap of one pixel separates
      // neighbours.
      c.FillRect(x + 0.5f, y + 0.5f, cell - 1, cell - 1, filled ? on : RgbaOf(0x4A4852));
    }
  // The unit's (or target's) own tile.
  c.Ring(origin + 3.5f * cell, origin + 3.5f * cell, 2.6f, 1.6f, RgbaOf(0xFFFFFF));
  if (!effect && (code == 14 || code == 15)) text.Draw(c, "?", 32, 30, 26, RgbaOf(0xFFFFFF), Align::Center, 2, kInk);
  text.Draw(c, std::to_string(code), 62, 55, 13, RgbaOf(0xFFFFFF), Align::Right, 2, kInk);
  return c;
}
}  // namespace

Canvas DrawHitArea(TextPainter& text, int code) { return AreaDiagram(text, code, false); }
Canvas DrawEffArea(TextPainter& text, int code) { return AreaDiagram(text, code, true); }

Canvas DrawWeatherIcon(int weather) {
  Canvas c(kIconSize, kIconSize);
  Pen pen(c, 32, 32);
  Rgba sun = RgbaOf(0xF8C838), cloud = RgbaOf(0xF0F4F8), grey = RgbaOf(0x9AA4B0);
  // Three puffs joined by a bar. The bar ends at y + 11, level with the bottom of both outer
  // puffs, so the cloud gets a flat underside.
  auto cloudShape = [&](float x, float y, Rgba colour) {
    pen.Circle(x - 10, y + 2, 9, colour);
    pen.Circle(x + 1, y - 5, 12, colour);
    pen.Circle(x + 12, y + 3, 8, colour);
    pen.Rect(x - 10, y + 2, 22, 9, colour);
  };
  switch (weather) {
    case 0:
      for (int i = 0; i < 8; ++i) {
        // Eight rays, 45 degrees apart, start at radius 16, outside the sun's disc of 13.
        float a = kPi * i / 4;
        pen.Line(std::cos(a) * 16, std::sin(a) * 16, std::cos(a) * 26, std::sin(a) * 26, 4, sun);
      }
      pen.Circle(0, 0, 13, sun);
      pen.Circle(-3, -3, 6, Shade(sun, 0.4f));
      break;
    case 1:
      // The sun is drawn first so that the cloud hides part of it.
      pen.Circle(10, -10, 11, sun);
      cloudShape(-2, 4, Shade(cloud, -0.05f));
      break;
    case 2:
      cloudShape(0, -6, grey);
      for (int i = 0; i < 4; ++i) pen.Line(-12 + i * 8.0f, 12, -15 + i * 8.0f, 20, 2.5f, RgbaOf(0x5AA0E8));
      break;
    case 3:
      cloudShape(0, -8, Shade(grey, -0.35f));
      pen.Poly({{2, 2}, {-8, 16}, {-1, 16}, {-6, 28}, {10, 10}, {3, 10}, {8, 2}}, sun);
      for (int i = 0; i < 3; ++i) pen.Line(-18 + i * 22.0f, 10, -21 + i * 22.0f, 20, 2.5f, RgbaOf(0x5AA0E8));
      break;
    // Any number other than 0 to 3 is drawn as snow.
    default:
      cloudShape(0, -8, cloud);
      for (int i = 0; i < 3; ++i) {
        float x = -12 + i * 12.0f, y = 18;
        for (int k = 0; k < 3; ++k) {
          float a = kPi * k / 3;
          pen.Line(x - std::cos(a) * 4.5f, y - std::sin(a) * 4.5f, x + std::cos(a) * 4.5f, y + std::sin(a) * 4.5f, 1.6f,
                   RgbaOf(0xFFFFFF));
        }
      }
      break;
  }
  return c;
}

// Has to list the same numbers as DrawMark. For a number that is not listed, such as 1, DrawMark
// returns an empty tile.
bool IsMarkNumber(int n) {
  return n == 0 || n == 2 || n == 3 || n == 5 || n == 6 || (n >= 22 && n <= 33) || n == 65 || n == 66 || n == 69 ||
         n == 70;
}

// The canvas size depends on the number: 64 × 8 for bars, 16 × 16 for the small star, 96 × 96 for
// boats under a unit, and one tile for the rest. The special sizes return early, so what follows
// them can count on a tile canvas.
Canvas DrawMark(int n) {
  if (n == 0 || n == 2 || n == 3) {
    // HP bar fills: friend green, player blue, enemy red.
    Side side = n == 2 ? Side::Player : (n == 0 ? Side::Friend : Side::Enemy);
    Canvas c(64, 8);
    Rgba colour = SideColour(side);
    c.FillRect(0, 0, 64, 8, Shade(colour, 0.15f));
    c.FillRect(0, 0, 64, 3, Shade(colour, 0.45f));
    c.FillRect(0, 6, 64, 2, Shade(colour, -0.25f));
    return c;
  }
  if (n == 5) {  // task target tile
    Canvas c(kTileSize, kTileSize);
    c.FillRoundRect(2, 2, 44, 44, 6, RgbaOf(0xF8D048, 90));
    // The inner square runs the other way round from the outer one and cuts a hole, leaving a
    // frame 4 pixels wide.
    c.FillContours({{{2, 2}, {46, 2}, {46, 46}, {2, 46}}, {{6, 6}, {6, 42}, {42, 42}, {42, 6}}}, RgbaOf(0xF8D048));
    Pen pen(c, 24, 24);
    Star(pen, 0, 0, 10, 5, RgbaOf(0xF8D048));
    return c;
  }
  if (n == 6) {  // task target general
    Canvas c(16, 16);
    Pen pen(c, 8, 8.5f);
    // The larger dark star underneath shows as a rim round the bright one.
    Star(pen, 0, 0, 7.8f, 5, RgbaOf(0x4A3A10));
    Star(pen, 0, 0, 6.2f, 5, RgbaOf(0xF8D048));
    return c;
  }
  if (n >= 28 && n <= 33) {  // boat under a unit: 96 × 96 like the unit frames, two frames each
    Canvas c(96, 96);
    // Odd numbers are the second frame, with the boat 1.5 lower and the ripples moved 4 to the
    // right. Only 32 and 33 show the boat from the side.
    bool second = n % 2 == 1;
    Pen pen(c, 48, 76);
    pen.Ellipse(0, 4, 26, 5, WithAlpha(RgbaOf(0xFFFFFF), 90));
    Boat(pen, 0, 0, 24, second ? 1.5f : 0.0f, n >= 32);
    for (int i = 0; i < 3; ++i)
      pen.Line(-24 + i * 20.0f + (second ? 4.0f : 0.0f), 8, -16 + i * 20.0f + (second ? 4.0f : 0.0f), 8, 1.5f,
               WithAlpha(RgbaOf(0xFFFFFF), 200));
    return c;
  }
  Canvas c(kTileSize, kTileSize);
  // The origin sits low in the tile, so marks are built upwards from it with negative y.
  Pen pen(c, 24, 40);
  if (n >= 22 && n <= 25) {  // fire, four frames
    // The frame runs from 0 to 3. Over it the left flame grows from 0.9 to 1.14 and the right one
    // shrinks from 1.0 to 0.82, and they flicker in opposite directions. The middle flame comes
    // last and stands in front.
    float f = static_cast<float>(n - 22);
    Flame(pen, -8, 4, 0.9f + 0.08f * f, (n % 2 ? 2.0f : -2.0f));
    Flame(pen, 8, 4, 1.0f - 0.06f * f, (n % 2 ? -2.0f : 2.0f));
    Flame(pen, 0, 6, 1.25f + (n == 23 || n == 25 ? 0.12f : 0.0f), f - 1.5f);
  } else if (n == 26 || n == 27) {  // boat on a tile
    Boat(pen, 0, -6, 20, n == 27 ? 1.5f : 0.0f, true);
    pen.Line(0, -10, 0, -34, 2, kWood);
    pen.Poly({{1, -33}, {14, -18}, {1, -16}}, RgbaOf(0xF0ECE0));
  } else if (n == 65 || n == 66) {  // burning boat
    Boat(pen, 0, -6, 20, 0, true);
    Flame(pen, -6, -10, 0.8f, n == 66 ? 2.0f : -1.0f);
    Flame(pen, 7, -10, 0.9f, n == 66 ? -2.0f : 1.5f);
  } else if (n == 69 || n == 70) {  // poison cloud
    float s = n == 70 ? 1.1f : 1.0f;
    // Five puffs, 72 degrees apart, lie on a flattened ring; the second frame turns the ring by
    // 0.6 radians and widens it by a tenth.
    for (int i = 0; i < 5; ++i) {
      float a = i * 1.256f + (n == 70 ? 0.6f : 0.0f);
      pen.Circle(std::cos(a) * 10 * s, -16 + std::sin(a) * 7 * s, 9, RgbaOf(0x9A5AC8, 170));
    }
    pen.Circle(0, -16, 9, RgbaOf(0x7AC85A, 170));
    pen.Circle(-3, -18, 2, RgbaOf(0xE8F8D8));
  }
  return c;
}

// The index seeds the generator, so it decides the stone's shade, and whether it is odd decides
// whether the gate is open.
Canvas DrawGate(int index) {
  Canvas c(kTileSize, kTileSize);
  Rng rng(HashOf("gate", static_cast<uint64_t>(index)));
  Rgba stone = Shade(RgbaOf(0x9A9490), rng.Range(-0.1f, 0.1f));
  c.FillRect(0, 4, 48, 44, stone);
  // Odd rows are shifted by 7, and column -1 fills the gap this leaves at the left edge: it starts
  // at -6 and ends at 6.5. For that column the remainder can be -1, which still counts as true, so
  // the two shades keep alternating.
  for (int row = 0; row < 5; ++row)
    for (int col = -1; col < 4; ++col)
      c.FillRect(col * 14.0f + (row % 2) * 7.0f + 1, 5 + row * 8.5f, 12.5f, 7,
                 Shade(stone, ((row + col) % 2) ? 0.08f : -0.06f));
  bool open = index % 2 == 1;
  // The dark opening is always drawn; a closed gate puts its door over it, one pixel narrower on
  // each side.
  c.FillRect(12, 16, 24, 32, RgbaOf(0x2A1E18));
  c.FillEllipse(24, 16, 12, 9, RgbaOf(0x2A1E18));
  if (!open) {
    c.FillRect(13, 12, 22, 36, RgbaOf(0x8A5A30));
    for (int i = 0; i < 4; ++i) c.FillRect(13, 16 + i * 8.0f, 22, 1.6f, RgbaOf(0x5A3A1C));
    c.FillCircle(30, 32, 1.6f, kGold);
  }
  c.FillRect(0, 2, 48, 4, Shade(stone, -0.25f));
  for (int i = 0; i < 4; ++i) c.FillRect(2 + i * 12.0f, 0, 7, 4, Shade(stone, -0.15f));
  return c;
}

// Fills everything above a wavy line with white and leaves the rest empty. With the feet at 74,
// the line at 62 leaves out about the last 12 pixels of the unit, and the forest line at 66 about
// 8.
Canvas DrawUnitMask(bool forest) {
  Canvas c(96, 96);
  float line = forest ? 66 : 62;  // the unit's feet stand at 74
  std::vector<Point> outline{{0, 0}, {96, 0}, {96, line}};
  // The outline has already gone along the top and down the right side, so the wave must run from
  // right to left, x from 96 to 0. The other direction would make the polygon cross itself.
  for (int i = 24; i >= 0; --i) {
    float x = i * 4.0f;
    // Forest gets a jagged edge that switches between 3 up and 1.5 down every 4 pixels; the other
    // mask gets a gentle sine wave.
    float wobble = forest ? (i % 2 ? -3.0f : 1.5f) : std::sin(i * 0.9f) * 1.6f;
    outline.push_back({x, line + wobble});
  }
  c.FillPolygon(outline, RgbaOf(0xFFFFFF));
  return c;
}

}  // namespace artgen
