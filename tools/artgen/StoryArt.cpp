// StoryArt: hero looks come from the set or portrait number, so every hero stays the same in
// every frame.
#include "tools/artgen/StoryArt.h"

#include <algorithm>
#include <cmath>

#include "tools/artgen/FigureArt.h"
#include "tools/artgen/Pen.h"
#include "tools/artgen/Rng.h"

namespace artgen {

namespace {
// Draws story figures, portraits and backdrops onto canvases, each decided entirely by its number
// or name. Figures and portraits both take clothes, hair and headgear from HeroOutfit, which draws
// them from a stream seeded by one number; the frame or mood then changes only pose, expression
// and a held sword. Shapes are painted back to front, so the order of the drawing calls decides
// what covers what. The colour tables are picked with literal counts that must match their sizes.
const uint32_t kClothes[] = {0x3A6ED8, 0xC8463C, 0x2F9E55, 0x8A4CC4, 0xD08A2A, 0x2A8A9A,
                             0x6A6A7A, 0xB04A7A, 0x4A5AA8, 0x7A8A3A, 0xA8683A, 0x3A4A5A};
// Rng::Int excludes its upper bound, so Int(0, 6) reaches all six entries here. Shortening a table
// without lowering the count in the calls would read past its end.
const uint32_t kHair[] = {0x2A1E18, 0x3C2A1C, 0x1C1C22, 0x5A3A22, 0x7A5A3A, 0xD8D8D8};
const uint32_t kSkin[] = {0xF2D0B0, 0xE8BE98, 0xD8A880, 0xF6DCC4};

// Traits are drawn in a fixed order from one stream, so a new draw belongs at the end; placed
// earlier, it would change the later traits of every hero.
Outfit HeroOutfit(int base) {
  Rng rng(HashOf("hero", static_cast<uint64_t>(base)));
  Outfit o;
  o.main = RgbaOf(kClothes[rng.Int(0, 12)]);
  // The trim is a separate draw and may pick the same cloth as the main colour; the shading is
  // then what sets it apart.
  o.trim = Shade(RgbaOf(kClothes[rng.Int(0, 12)]), 0.55f);
  o.hair = RgbaOf(kHair[rng.Int(0, 6)]);
  o.skin = RgbaOf(kSkin[rng.Int(0, 4)]);
  // The nine entries have equal odds. DrawPortrait also handles PlumedHelmet and Veil, but they
  // are not picked here.
  const Hat hats[] = {Hat::None, Hat::Topknot, Hat::Cap,     Hat::Helmet, Hat::Crown,
                      Hat::Hood, Hat::Turban,  Hat::Bandana, Hat::WideHat};
  o.hat = hats[rng.Int(0, 9)];
  o.hatColour = Shade(o.main, -0.35f);
  o.robe = rng.Int(0, 2) == 0;
  o.beard = rng.Int(0, 3) == 0;
  o.cape = rng.Int(0, 3) == 0;
  return o;
}
}  // namespace

Canvas DrawStoryFigure(int base, bool backHalf, int frame) {
  Canvas canvas(kFigureWidth, kFigureHeight);
  // The outfit depends on base alone, not on backHalf or frame. The caller must pass the same base
  // for both facings, or they become two different heroes.
  Outfit o = HeroOutfit(base);
  Pose p;
  p.facing = backHalf ? Facing::Up : Facing::Down;
  // The two facings lean to opposite sides, so any sideways value set for a frame below needs its
  // sign chosen from backHalf too.
  p.turn = backHalf ? 0.7f : -0.7f;
  p.weaponAngle = backHalf ? -2.8f : 2.8f;
  float footX = 24, footY = 61, scale = 1.12f;
  // Each case changes only what differs from the neutral standing pose; frame 1 and unknown frames
  // reach the default and keep it.
  switch (frame) {
    case 2:
      p.step = 1;
      p.bob = -1;
      break;
    case 3: p.step = -1; break;
    case 4: p.stance = Stance::Sit; break;
    case 5: p.blush = true; break;
    case 6: p.bothArmsUp = true; break;
    case 7:
      p.tears = true;
      p.eyesClosed = true;
      p.leanY = 1.5f;
      break;
    case 8: p.armsOut = true; break;
    case 9:
      p.handsTogether = true;
      p.leanY = 4;
      p.leanX = backHalf ? 2.0f : -2.0f;
      p.eyesClosed = true;
      break;
    case 10:
      p.stance = Stance::Sit;
      p.blush = true;
      break;
    case 11:
      p.stance = Stance::Sit;
      p.bothArmsUp = true;
      break;
    case 12:
      p.stance = Stance::Sit;
      p.tears = true;
      p.eyesClosed = true;
      break;
    // Lying down is the figure turned a quarter circle about its feet. The feet therefore move 20
    // pixels from the usual x of 24, to 4 or 44, and the body extends back across the canvas; the
    // smaller scale helps it fit.
    case 13:
      p.stance = Stance::Lie;
      p.tilt = backHalf ? 1.5708f : -1.5708f;
      p.eyesClosed = true;
      footX = backHalf ? 4 : 44;
      footY = 50;
      scale = 0.8f;
      break;
    case 14:
      p.stance = Stance::Kneel;
      p.leanY = 1;
      break;
    case 15:
      p.bound = true;
      p.sweat = true;
      break;
    // The sword goes into the local copy of the outfit, so frames 16 and 17 set it without
    // affecting the others.
    case 16:
      o.weapon = Weapon::Sword;
      p.weaponAngle = backHalf ? -0.15f : 0.15f;
      p.offArm = 0.2f;
      break;
    case 17:
      o.weapon = Weapon::Sword;
      p.weaponAngle = backHalf ? -2.2f : 2.2f;
      p.slashTrail = true;
      p.stance = Stance::Crouch;
      p.leanY = 2;
      break;
    case 18:
      p.coverFace = true;
      p.leanY = 1;
      break;
    case 19:
      p.stance = Stance::Crouch;
      p.offArm = 0.5f;
      p.bob = -1;
      break;
    case 20: p.offArm = 1.0f; break;
    default: break;
  }
  DrawPerson(canvas, footX, footY, scale, o, p);
  return canvas;
}

Canvas DrawPortrait(int number) {
  Canvas canvas(kHeadSize, kHeadSize);
  // Neighbouring numbers are the same person in another mood (head states move by one).
  int person = number / 2;
  bool alternate = number % 2 == 1;
  // Seeded by person, not number, so both moods get the same backdrop and hair style.
  Rng rng(HashOf("portrait", static_cast<uint64_t>(person)));
  // Spreads persons over the outfit seeds: person 5 uses base 38. A portrait matches a story
  // figure only where that figure's base is the same number.
  Outfit o = HeroOutfit(person * 7 + 3);
  Rgba backdrop = Shade(RgbaOf(kClothes[rng.Int(0, 12)]), 0.55f);
  canvas.FillRoundRect(2, 2, 124, 124, 14, Shade(backdrop, -0.25f));
  canvas.FillRoundRect(5, 5, 118, 118, 12, backdrop);
  Pen pen(canvas, 64, 64);
  // Shoulders and clothes.
  pen.Poly({{-52, 60}, {-46, 30}, {-20, 22}, {20, 22}, {46, 30}, {52, 60}}, o.main);
  pen.Poly({{-12, 22}, {12, 22}, {0, 40}}, o.trim);
  pen.Rect(-9, 8, 18, 16, Shade(o.skin, -0.12f));
  float headY = -10;
  int hairStyle = rng.Int(0, 4);
  // Painted before the face, which then covers its middle and leaves hair showing round the edge.
  if (hairStyle == 3) pen.Ellipse(0, headY + 14, 36, 36, o.hair);  // long hair behind
  pen.Ellipse(0, headY, 29, 33, o.skin);
  pen.Ellipse(-29, headY + 2, 5, 8, Shade(o.skin, -0.08f));
  pen.Ellipse(29, headY + 2, 5, 8, Shade(o.skin, -0.08f));
  // Hair on top.
  pen.Poly({{-31, headY + 2},
            {-29, headY - 18},
            {-16, headY - 32},
            {0, headY - 35},
            {16, headY - 32},
            {29, headY - 18},
            {31, headY + 2},
            {24, headY - 14},
            {8, headY - 20 + hairStyle * 2.0f},
            {-10, headY - 16},
            {-24, headY - 12}},
           o.hair);
  if (hairStyle == 1) pen.Circle(0, headY - 38, 9, o.hair);
  // Eyes, brows, nose, mouth.
  bool cheerful = alternate;
  // Mirrors the eyes and brows about the nose, but the pupil and highlight offsets are not
  // multiplied by side, so both eyes look the same way.
  for (float side : {-1.0f, 1.0f}) {
    float ex = side * 11;
    pen.Ellipse(ex, headY + 2, 6, 4.2f, RgbaOf(0xFFFFFF));
    pen.Circle(ex + 0.5f, headY + 2.3f, 3, RgbaOf(0x3A2A22));
    pen.Circle(ex + 1.5f, headY + 1.2f, 1, RgbaOf(0xFFFFFF));
    // Cheerful brows drop at their outer ends. Otherwise the tilt lies between -2.5 and -1.5,
    // drawn for each brow, which raises the outer ends for a stern look. Only one mood makes this
    // draw, so a shared trait drawn after it would differ between the two pictures of a person.
    float browTilt = cheerful ? 1.5f : -2.5f + rng.Range(0, 1);
    // Multiplying by side keeps the first point nearest the nose: x is 5 or -5 there, and 16 or
    // -16 at the outer end.
    pen.Line(ex - side * 6, headY - 7 - browTilt * 0.5f, ex + side * 5, headY - 7 + browTilt, 2.6f,
             Shade(o.hair, -0.1f));
  }
  pen.Poly({{0, headY + 5}, {-3, headY + 14}, {3, headY + 14}}, Shade(o.skin, -0.18f));
  if (cheerful) {
    pen.Poly({{-8, headY + 19}, {8, headY + 19}, {0, headY + 25}}, RgbaOf(0xA8404A));
  } else {
    pen.Line(-6, headY + 21, 6, headY + 21, 2.0f, RgbaOf(0x9A4A4A));
  }
  if (o.beard)
    pen.Poly({{-18, headY + 16},
              {-8, headY + 27},
              {0, headY + 40},
              {8, headY + 27},
              {18, headY + 16},
              {10, headY + 30},
              {0, headY + 33},
              {-10, headY + 30}},
             o.hair);
  // Headgear.
  switch (o.hat) {
    case Hat::Helmet:
    case Hat::PlumedHelmet:
      pen.Poly({{-33, headY - 8}, {-28, headY - 28}, {0, headY - 42}, {28, headY - 28}, {33, headY - 8}},
               RgbaOf(0x8A92A0));
      pen.Rect(-34, headY - 10, 68, 6, RgbaOf(0x6A707C));
      break;
    case Hat::Crown:
      pen.Poly({{-22, headY - 24},
                {-22, headY - 44},
                {-11, headY - 32},
                {0, headY - 48},
                {11, headY - 32},
                {22, headY - 44},
                {22, headY - 24}},
               RgbaOf(0xE8C040));
      pen.Circle(0, headY - 30, 3.5f, RgbaOf(0xD0303A));
      break;
    case Hat::Hood:
    case Hat::Veil:
      // The outline runs round the outside and back along the inside, leaving the face open
      // between the two sides.
      pen.Poly({{-36, headY + 30},
                {-36, headY - 16},
                {-18, headY - 38},
                {18, headY - 38},
                {36, headY - 16},
                {36, headY + 30},
                {28, headY + 30},
                {27, headY - 14},
                {0, headY - 26},
                {-27, headY - 14},
                {-28, headY + 30}},
               o.hatColour);
      break;
    case Hat::Turban:
      pen.Ellipse(0, headY - 24, 33, 13, o.hatColour);
      pen.Ellipse(0, headY - 32, 22, 9, Shade(o.hatColour, 0.2f));
      pen.Circle(0, headY - 24, 4, o.trim);
      break;
    case Hat::Cap: pen.Ellipse(0, headY - 26, 28, 12, o.hatColour); break;
    case Hat::Bandana: pen.Rect(-30, headY - 18, 60, 7, o.trim); break;
    case Hat::WideHat:
      pen.Ellipse(0, headY - 22, 50, 9, o.hatColour);
      pen.Poly({{-22, headY - 24}, {0, headY - 52}, {22, headY - 24}}, Shade(o.hatColour, 0.15f));
      break;
    case Hat::Topknot:
      pen.Circle(0, headY - 40, 9, o.hair);
      pen.Rect(-8, headY - 34, 16, 4, o.trim);
      break;
    case Hat::None: break;
  }
  if (alternate) {
    pen.Ellipse(-16, headY + 12, 5, 3, WithAlpha(RgbaOf(0xF07080), 120));
    pen.Ellipse(16, headY + 12, 5, 3, WithAlpha(RgbaOf(0xF07080), 120));
  }
  return canvas;
}

Canvas DrawBackground(const std::string& name) {
  const int width = 800, height = 400;
  Canvas canvas(width, height);
  // The seed uses the name as given while the theme is matched in lower case, so names differing
  // only in case share a theme but not a layout.
  Rng rng(HashOf("background:" + name));
  std::string lower = name;
  // The unsigned char parameter matters: std::tolower is undefined for negative values other than
  // EOF, which a plain char can hold for non-ASCII text.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  bool indoor = lower.find("palace") != std::string::npos || lower.find("hall") != std::string::npos;
  bool map = lower.find("map") != std::string::npos;
  Rgba sky = indoor ? RgbaOf(0x5A3A2A) : RgbaOf(0x8EC4EA);
  Rgba ground = indoor ? RgbaOf(0xB08A5A) : (map ? RgbaOf(0xD8C89A) : RgbaOf(0x8CC060));
  // Later matches win: a name with both "forest" and "town" gets the town ground, and either
  // replaces the indoor colour.
  if (lower.find("forest") != std::string::npos) ground = RgbaOf(0x5A9A48);
  if (lower.find("town") != std::string::npos || lower.find("camp") != std::string::npos) ground = RgbaOf(0xC8B48A);
  // A map is a complete picture of its own and returns early, so it gets no sky, grid, props or
  // river, even if the name also holds "hall" or "river".
  if (map) {
    canvas.Fill(RgbaOf(0x6AA8D8));
    for (int i = 0; i < 5; ++i)
      canvas.FillEllipse(rng.Range(100, 700), rng.Range(80, 320), rng.Range(90, 180), rng.Range(50, 110), ground);
    for (int i = 0; i < 14; ++i) {
      float x = rng.Range(80, 720), y = rng.Range(60, 340);
      canvas.FillPolygon({{x - 12, y + 8}, {x, y - 12}, {x + 12, y + 8}}, RgbaOf(0x8A7A5A));
    }
    for (int i = 0; i < 6; ++i) {
      float x = rng.Range(80, 720), y = rng.Range(60, 340);
      canvas.FillRect(x - 6, y - 6, 12, 12, RgbaOf(0xB8392E));
    }
    return canvas;
  }
  // One-pixel rows fade from a shade of -0.25 at the top to almost 0 at row 149, so the sky
  // reaches its plain colour at the horizon.
  for (int y = 0; y < 150; ++y) canvas.FillRect(0, static_cast<float>(y), width, 1, Shade(sky, -0.25f + y / 600.0f));
  canvas.FillRect(0, 150, width, 250, ground);
  // The stage's ground grid runs along the 2:1 diagonals.
  Rgba line = WithAlpha(Shade(ground, -0.3f), 70);
  // Each line runs 500 across and 250 down or up. Starting left of zero is needed to fill the left
  // side: the line from x0 = -480 only reaches x = 20 at its far end.
  for (int i = -20; i < 40; ++i) {
    float x0 = i * 40.0f;
    canvas.Line(x0, 150, x0 + 500, 400, 1.2f, line);
    canvas.Line(x0, 400, x0 + 500, 150, 1.2f, line);
  }
  int props = 6 + rng.Int(0, 4);
  for (int i = 0; i < props; ++i) {
    float x = rng.Range(40, 760), y = rng.Range(160, 190);
    // Pillars have a fixed height, from 36 down to 180, so only x places them and their feet stand
    // below the horizon at 150.
    if (indoor) {
      canvas.FillRect(x - 8, 40, 16, 140, RgbaOf(0xA8322A));
      canvas.FillRect(x - 12, 36, 24, 8, RgbaOf(0xE8C040));
    } else if (lower.find("town") != std::string::npos || lower.find("camp") != std::string::npos) {
      canvas.FillRect(x - 26, y - 30, 52, 34, RgbaOf(0xE8DCC0));
      canvas.FillPolygon({{x - 32, y - 28}, {x, y - 56}, {x + 32, y - 28}}, RgbaOf(0x9A4A2E));
    } else {
      canvas.FillRect(x - 3, y - 20, 6, 22, RgbaOf(0x6B4A2B));
      canvas.FillCircle(x, y - 32, 18, RgbaOf(0x3E8A3A));
    }
  }
  // Painted after the grid so the water hides its lines. Its upper edge is never above 240, while
  // the props end by about 194, so it does not cover them.
  if (lower.find("river") != std::string::npos)
    canvas.FillPolygon({{0, 300}, {800, 240}, {800, 290}, {0, 350}}, RgbaOf(0x5AA0DC));
  return canvas;
}

}  // namespace artgen
