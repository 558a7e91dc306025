// UnitArt: outfits per troop type and side, and the pose of every frame.
#include "tools/artgen/UnitArt.h"

#include <cmath>

#include "tools/artgen/FigureArt.h"
#include "tools/artgen/Pen.h"
#include "tools/artgen/Rng.h"

namespace artgen {

namespace {
constexpr float kFootX = 48, kFootY = 74;

Rgba StripeColour() { return RgbaOf(0x2A1A10); }

enum class Action { Walk, Stand, Attack, Defend, Struck, Raised, Weak };
struct FrameAction {
  Action action;
  Facing facing;
  int phase;  // walk 0/1, attack 1..4, weak 0/1
};

FrameAction ActionOf(const std::string& tag, int n) {
  const Facing byThird[3] = {Facing::Down, Facing::Up, Facing::Left};
  if (tag == "ATK-") return {Action::Attack, byThird[std::clamp((n - 1) / 4, 0, 2)], (n - 1) % 4 + 1};
  if (tag == "SPC-") {
    if (n <= 3) return {Action::Defend, byThird[n - 1], 0};
    return {n == 4 ? Action::Struck : Action::Raised, Facing::Down, 0};
  }
  if (n <= 6) return {Action::Walk, byThird[(n - 1) / 2], (n - 1) % 2};
  if (n <= 9) return {Action::Stand, byThird[n - 7], 0};
  return {Action::Weak, Facing::Down, n - 10};
}

enum class Body { Person, Beast, Cart };
struct TroopStyle {
  Body body = Body::Person;
  Hat hat = Hat::Helmet;
  Weapon weapon = Weapon::Spear;
  bool horse = false, robe = false, shield = false, cape = false, beard = false;
  uint32_t beastColour = 0x7A5A3A;
};

TroopStyle StyleOf(int troopType) {
  TroopStyle s;
  switch (troopType) {
    case 0: s = {Body::Person, Hat::Crown, Weapon::Sword, true, false, false, true}; break;
    case 1: s = {Body::Person, Hat::Helmet, Weapon::Spear, false, false, true}; break;
    case 2: s = {Body::Person, Hat::Cap, Weapon::Bow}; break;
    case 3: s = {Body::Person, Hat::Helmet, Weapon::Halberd, true}; break;
    case 4: s = {Body::Person, Hat::Cap, Weapon::Bow, true}; break;
    case 5: s.body = Body::Cart; break;
    case 6: s = {Body::Person, Hat::Bandana, Weapon::Axe, false, false, false, false, true}; break;
    case 7: s = {Body::Person, Hat::Bandana, Weapon::Club, false, false, false, false, true}; break;
    case 8: s = {Body::Person, Hat::Hood, Weapon::Staff, false, true}; break;
    case 9: s = {Body::Person, Hat::Veil, Weapon::Staff, false, true}; break;
    case 10: s = {Body::Person, Hat::Hood, Weapon::Staff, false, true, false, true}; break;
    case 11: s = {Body::Person, Hat::WideHat, Weapon::Fan, true, true}; break;
    case 12: s = {Body::Person, Hat::Topknot, Weapon::Ribbon, false, true}; break;
    case 13: s = {Body::Person, Hat::PlumedHelmet, Weapon::Halberd, true, false, true}; break;
    case 14: s = {Body::Person, Hat::Bandana, Weapon::Hoe}; break;
    case 15: s = {Body::Person, Hat::Bandana, Weapon::Sword, false, false, false, false, true}; break;
    case 16:
      s.body = Body::Beast;
      s.beastColour = 0x6B4A30;
      break;
    case 17:
      s.body = Body::Beast;
      s.beastColour = 0xE08A2A;
      break;
    case 18:
      s.body = Body::Beast;
      s.beastColour = 0x8A8E96;
      break;
    case 19: s = {Body::Person, Hat::WideHat, Weapon::Fan, false, true}; break;
    case 20: s = {Body::Person, Hat::Topknot, Weapon::Staff, false, true, false, false, true}; break;
    case 21:
    case 22: s.body = Body::Cart; break;
    case 23: s = {Body::Person, Hat::Cap, Weapon::Axe}; break;
    case 24: s = {Body::Person, Hat::Helmet, Weapon::Sword, false, false, true}; break;
    case 25: s = {Body::Person, Hat::Crown, Weapon::Sword, true, false, false, true, true}; break;
    case 26: s = {Body::Person, Hat::None, Weapon::None}; break;
    default: s = {Body::Person, Hat::Helmet, Weapon::Sword}; break;
  }
  return s;
}

struct SidePalette {
  Rgba main, trim, hat;
};

SidePalette PaletteOf(Side side) {
  switch (side) {
    case Side::Player: return {RgbaOf(0x3A6ED8), RgbaOf(0xE6ECF8), RgbaOf(0x5A6A88)};
    case Side::Friend: return {RgbaOf(0x2F9E55), RgbaOf(0xF2EEC8), RgbaOf(0x5A7A58)};
    case Side::Enemy: return {RgbaOf(0xCC3A34), RgbaOf(0xF4D8A8), RgbaOf(0x7A4A40)};
    case Side::Hero: return {RgbaOf(0x7C4CC4), RgbaOf(0xF0C850), RgbaOf(0x8A7A50)};
  }
  return {};
}

Outfit OutfitOf(const UnitLook& look, const TroopStyle& style, int setNumber) {
  SidePalette palette = PaletteOf(look.side);
  Outfit o;
  o.main = palette.main;
  o.trim = palette.trim;
  o.hatColour = style.hat == Hat::Hood || style.hat == Hat::Veil || style.hat == Hat::WideHat
                    ? Shade(palette.main, -0.35f)
                    : palette.hat;
  if (look.level >= 3 || look.side == Side::Hero) o.hatColour = Shade(RgbaOf(0xE8C040), -0.1f);
  o.hat = style.hat;
  if (look.level >= 2 && o.hat == Hat::Helmet) o.hat = Hat::PlumedHelmet;
  o.weapon = style.weapon;
  o.horse = style.horse;
  o.robe = style.robe;
  o.shield = style.shield;
  o.cape = style.cape || look.level >= 2;
  o.beard = style.beard;
  Rng rng(HashOf("unit", static_cast<uint64_t>(setNumber)));
  const uint32_t hair[] = {0x2A1E18, 0x3C2A1C, 0x1C1C22, 0x5A3A22};
  o.hair = look.troopType == 20 ? RgbaOf(0xE8E8E8) : RgbaOf(hair[rng.Int(0, 4)]);
  const uint32_t horses[] = {0x8A5A34, 0x5A3A26, 0xC8B89A, 0x3A3030};
  o.horseColour = RgbaOf(horses[(look.troopType + (look.side == Side::Hero ? 1 : 0)) % 4]);
  return o;
}

// Screen angle for a weapon pointing "forward" by an amount for each facing.
float Forward(Facing facing, float downAngle) {
  switch (facing) {
    case Facing::Down: return downAngle;
    case Facing::Up: return -downAngle;
    case Facing::Left: return -downAngle;
  }
  return downAngle;
}

Pose PoseOf(const FrameAction& fa, Weapon weapon) {
  Pose p;
  p.facing = fa.facing;
  float forwardX = fa.facing == Facing::Left ? -1.0f : 0.0f;
  float forwardY = fa.facing == Facing::Down ? 1.0f : (fa.facing == Facing::Up ? -1.0f : 0.0f);
  p.weaponAngle = Forward(fa.facing, 2.7f);
  switch (fa.action) {
    case Action::Walk:
      p.step = fa.phase == 0 ? 1.0f : -1.0f;
      p.bob = fa.phase == 0 ? -1.0f : 0.0f;
      p.horseStep = p.step;
      p.weaponAngle = Forward(fa.facing, fa.phase == 0 ? 2.4f : 2.9f);
      p.offArm = 0.1f;
      break;
    case Action::Stand: p.weaponAngle = Forward(fa.facing, 2.8f); break;
    case Action::Attack:
      if (weapon == Weapon::Bow) {
        p.weaponAngle = Forward(fa.facing, fa.facing == Facing::Left ? 1.6f : 2.2f);
        p.bowDraw = fa.phase == 1 ? 0.0f : (fa.phase == 2 ? 0.5f : (fa.phase == 3 ? 1.0f : -1.0f));
        p.arrowFlying = fa.phase == 4;
        p.offArm = 0.5f;
        p.leanX = forwardX * (fa.phase == 4 ? 2.0f : -1.0f);
        break;
      }
      if (fa.phase == 1) {  // ready
        p.weaponAngle = Forward(fa.facing, 1.2f);
        p.stance = Stance::Crouch;
      } else if (fa.phase == 2) {  // wind-up: weapon high behind the head
        p.weaponAngle = Forward(fa.facing, -0.5f);
        p.leanX = -forwardX * 2.5f;
        p.leanY = -forwardY * 1.5f - 1.0f;
        p.offArm = 0.4f;
      } else if (fa.phase == 3) {  // swing
        p.weaponAngle = Forward(fa.facing, 1.4f);
        p.leanX = forwardX * 3.0f;
        p.leanY = forwardY * 1.5f;
        p.slashTrail = true;
      } else {  // blow lands
        p.weaponAngle = Forward(fa.facing, 2.3f);
        p.leanX = forwardX * 5.0f;
        p.leanY = forwardY * 3.0f;
        p.stance = Stance::Crouch;
        p.slashTrail = true;
      }
      p.horseStep = fa.phase >= 3 ? 1.0f : 0.0f;
      break;
    case Action::Defend:
      p.guard = true;
      p.stance = Stance::Crouch;
      p.leanX = -forwardX * 1.5f;
      break;
    case Action::Struck:
      p.tilt = -0.22f;
      p.leanY = -1.0f;
      p.impact = true;
      p.eyesClosed = true;
      p.offArm = 0.6f;
      p.weaponAngle = 1.9f;
      break;
    case Action::Raised:
      p.bothArmsUp = true;
      p.sparkle = true;
      p.bob = -2.0f;
      break;
    case Action::Weak:
      p.stance = Stance::Kneel;
      p.leanY = fa.phase == 0 ? 1.5f : 3.0f;
      p.eyesClosed = true;
      p.sweat = true;
      p.weaponAngle = 2.2f;
      break;
  }
  return p;
}

void DrawBeast(Canvas& canvas, const UnitLook& look, const TroopStyle& style, const FrameAction& fa) {
  Rgba coat = RgbaOf(style.beastColour), dark = Shade(coat, -0.35f), belly = Shade(coat, 0.35f);
  Rgba collar = PaletteOf(look.side).main;
  Pen flat(canvas, kFootX, kFootY);
  flat.Ellipse(0, 0, 18, 4, WithAlpha(RgbaOf(0x000000), 55));
  float tilt = 0, lunge = 0, crouch = 0, g = 0;
  bool open = false;
  switch (fa.action) {
    case Action::Walk: g = fa.phase == 0 ? 1.0f : -1.0f; break;
    case Action::Attack:
      lunge = (fa.phase - 1) * 2.5f;
      open = fa.phase >= 3;
      crouch = fa.phase == 1 ? 3 : 0;
      break;
    case Action::Defend: crouch = 5; break;
    case Action::Struck: tilt = -0.2f; break;
    case Action::Raised:
      tilt = 0.35f;
      open = true;
      break;
    case Action::Weak: crouch = 9 + fa.phase; break;
    case Action::Stand: break;
  }
  Pen pen(canvas, kFootX, kFootY, 1.0f, fa.facing == Facing::Left ? tilt : tilt * 0.5f);
  auto leg = [&](float x, float y0, float dx, Rgba c) {
    pen.Line(x, y0, x + dx, -crouch * 0.3f, 5.0f, c);
    pen.Ellipse(x + dx, -crouch * 0.3f, 3.0f, 1.8f, Shade(c, -0.3f));
  };
  bool stripes = look.troopType == 17;
  bool tusks = look.troopType == 18;
  if (fa.facing == Facing::Left) {
    float bx = -lunge;
    leg(12 + bx * 0.3f, -14 + crouch, g * 3, dark);
    leg(-8 + bx, -14 + crouch, -g * 3, dark);
    pen.Ellipse(3 + bx * 0.5f, -20 + crouch, 18, 10, coat);
    pen.Ellipse(3 + bx * 0.5f, -15 + crouch, 13, 4, belly);
    if (stripes)
      for (int i = 0; i < 4; ++i)
        pen.Line(-6 + i * 6 + bx * 0.5f, -29 + crouch, -4 + i * 6 + bx * 0.5f, -19 + crouch, 2.0f, StripeColour());
    leg(15 + bx * 0.3f, -14 + crouch, -g * 3, coat);
    leg(-5 + bx, -14 + crouch, g * 3, coat);
    pen.Line(20, -24 + crouch, 27, -30 + crouch, 3.0f, dark);
    float hx = -17 + bx, hy = -26 + crouch;
    pen.Circle(hx, hy, 9, coat);
    pen.Ellipse(hx - 7, hy + 3, 5, open ? 4.5f : 3.5f, belly);
    if (open) pen.Ellipse(hx - 8, hy + 4.5f, 3.5f, 2.0f, RgbaOf(0x8A2A2A));
    pen.Circle(hx + 2, hy - 8, 3, dark);
    pen.Circle(hx - 4, hy - 2, 1.3f, RgbaOf(0x201818));
    if (tusks) pen.Poly({{hx - 9, hy + 5}, {hx - 14, hy + 1}, {hx - 8, hy + 3}}, RgbaOf(0xF4F0E0));
    pen.Rect(hx + 3, hy + 4, 6, 7, collar);
  } else {
    bool front = fa.facing == Facing::Down;
    float by = front ? lunge : -lunge;
    leg(-8, -12 + crouch, 0, dark);
    leg(8, -12 + crouch, 0, dark);
    pen.Ellipse(0, -20 + crouch + by * 0.3f, 14, 13, coat);
    if (stripes)
      for (int i = 0; i < 3; ++i) pen.Line(-10, -26 + i * 5 + crouch, -4, -24 + i * 5 + crouch, 2.0f, StripeColour());
    leg(-6, -10 + crouch, g * 1.5f, coat);
    leg(6, -10 + crouch, -g * 1.5f, coat);
    if (front) {
      float hy = -26 + crouch + by;
      pen.Circle(0, hy, 10, coat);
      pen.Circle(-7, hy - 8, 3.2f, dark);
      pen.Circle(7, hy - 8, 3.2f, dark);
      pen.Ellipse(0, hy + 4, 5.5f, open ? 5.0f : 3.8f, belly);
      if (open) pen.Ellipse(0, hy + 6, 3.5f, 2.2f, RgbaOf(0x8A2A2A));
      pen.Circle(-3.5f, hy - 2, 1.4f, RgbaOf(0x201818));
      pen.Circle(3.5f, hy - 2, 1.4f, RgbaOf(0x201818));
      if (tusks) {
        pen.Poly({{-4, hy + 6}, {-7, hy + 11}, {-2.5f, hy + 7}}, RgbaOf(0xF4F0E0));
        pen.Poly({{4, hy + 6}, {7, hy + 11}, {2.5f, hy + 7}}, RgbaOf(0xF4F0E0));
      }
      pen.Rect(-8, hy + 8, 16, 3.5f, collar);
    } else {
      pen.Line(0, -14 + crouch, 0, -4 + crouch, 3.5f, dark);
      float hy = -28 + crouch + by;
      pen.Circle(0, hy, 9, Shade(coat, -0.1f));
      pen.Circle(-7, hy - 6, 3.2f, dark);
      pen.Circle(7, hy - 6, 3.2f, dark);
      pen.Rect(-9, hy + 6, 18, 3.5f, collar);
    }
  }
  if (fa.action == Action::Struck) {
    Pen fx(canvas, kFootX + 8, kFootY - 36);
    std::vector<Point> star;
    for (int i = 0; i < 16; ++i) {
      float a = 3.14159f * i / 8.0f, r = i % 2 ? 4.0f : 11.0f;
      star.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    fx.Poly(star, WithAlpha(RgbaOf(0xFFF2A0), 230));
  }
  if (fa.action == Action::Raised)
    for (Point s : {Point{-20, -50}, Point{18, -54}, Point{0, -62}}) {
      flat.Line(s.x - 3, s.y, s.x + 3, s.y, 1.3f, RgbaOf(0xE8C040));
      flat.Line(s.x, s.y - 3, s.x, s.y + 3, 1.3f, RgbaOf(0xE8C040));
    }
}

void DrawCart(Canvas& canvas, const UnitLook& look, const FrameAction& fa) {
  SidePalette palette = PaletteOf(look.side);
  bool siege = look.troopType == 5;
  Rgba wood = RgbaOf(0x9A6A3A), darkWood = RgbaOf(0x6A4424);
  float wheel = fa.action == Action::Walk ? fa.phase * 0.7f : 0.0f;
  float tilt = fa.action == Action::Struck ? -0.15f : (fa.action == Action::Weak ? 0.25f : 0.0f);
  Pen flat(canvas, kFootX, kFootY);
  flat.Ellipse(0, 0, 20, 4, WithAlpha(RgbaOf(0x000000), 55));
  Pen pen(canvas, kFootX, kFootY, 1.0f, tilt);
  auto drawWheel = [&](float x, float y, float r) {
    pen.Circle(x, y, r, darkWood);
    pen.Circle(x, y, r - 2, wood);
    for (int i = 0; i < 3; ++i) {
      float a = wheel + i * 1.047f;
      pen.Line(x - std::cos(a) * (r - 2), y - std::sin(a) * (r - 2), x + std::cos(a) * (r - 2),
               y + std::sin(a) * (r - 2), 1.2f, darkWood);
    }
    pen.Circle(x, y, 1.6f, RgbaOf(0x3A2A1A));
  };
  // Its crew stands beside the machine, in the side's colours.
  Outfit crew;
  crew.main = palette.main;
  crew.trim = palette.trim;
  crew.hatColour = palette.hat;
  crew.hat = Hat::Cap;
  Pose crewPose = PoseOf(fa, Weapon::None);
  crewPose.weaponAngle = Forward(fa.facing, fa.action == Action::Attack ? 1.2f : 2.6f);
  if (fa.action == Action::Attack) crewPose.slashTrail = false;
  float armSwing = fa.action == Action::Attack ? (fa.phase - 1) / 3.0f : 0.0f;
  auto body = [&] {
    if (fa.facing == Facing::Left) {
      drawWheel(12, -8, 8);
      pen.Rect(-18, -24, 36, 12, wood);
      pen.Rect(-18, -26, 36, 3, darkWood);
      drawWheel(-10, -8, 8);
    } else {
      pen.Rect(-16, -26, 32, 16, wood);
      pen.Rect(-16, -28, 32, 3, darkWood);
      drawWheel(-15, -8, 7);
      drawWheel(15, -8, 7);
    }
    if (siege) {
      float a = -0.6f + armSwing * 2.2f;  // the throwing arm swings over on the attack
      float dir = fa.facing == Facing::Left ? -1.0f : 1.0f;
      pen.Line(0, -26, dir * std::sin(a) * 24, -26 - std::cos(a) * 24, 3.2f, darkWood);
      pen.Circle(dir * std::sin(a) * 24, -26 - std::cos(a) * 24, 4, RgbaOf(0x7A7A80));
      pen.Rect(-3, -32, 6, 7, darkWood);
    } else {
      int sacks = look.troopType == 22 ? 3 : 2;
      for (int i = 0; i < sacks; ++i) pen.Ellipse(-9 + i * 9.0f, -31, 5.5f, 5, RgbaOf(0xD8C89A));
    }
    pen.Rect(-5, -22, 10, 6, palette.main);
  };
  bool crewInFront = fa.facing == Facing::Down;
  if (!crewInFront)
    DrawPerson(canvas, kFootX + (fa.facing == Facing::Left ? 20.0f : -16.0f), kFootY - 2, 0.8f, crew, crewPose);
  body();
  if (crewInFront) DrawPerson(canvas, kFootX - 15, kFootY + 4, 0.8f, crew, crewPose);
}
}  // namespace

Rgba SideColour(Side side) { return PaletteOf(side).main; }

std::vector<UnitFrameName> UnitFrameNames() {
  std::vector<UnitFrameName> names;
  for (int i = 1; i <= 12; ++i) names.push_back({"ATK-", i});
  for (int i = 1; i <= 11; ++i) names.push_back({"MOV-", i});
  for (int i = 1; i <= 5; ++i) names.push_back({"SPC-", i});
  return names;
}

Canvas DrawUnitFrame(const UnitLook& look, int setNumber, const std::string& tag, int number) {
  Canvas canvas(kUnitFrameSize, kUnitFrameSize);
  FrameAction fa = ActionOf(tag, number);
  TroopStyle style = StyleOf(look.troopType);
  if (style.body == Body::Beast) {
    DrawBeast(canvas, look, style, fa);
  } else if (style.body == Body::Cart) {
    DrawCart(canvas, look, fa);
  } else {
    Outfit outfit = OutfitOf(look, style, setNumber);
    DrawPerson(canvas, kFootX, kFootY, 1.0f, outfit, PoseOf(fa, outfit.weapon));
  }
  return canvas;
}

}  // namespace artgen
