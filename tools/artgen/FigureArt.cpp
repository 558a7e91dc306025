// FigureArt: the person painter. Local units: feet at (0, 0), head near y = -37, x to the right.
#include "tools/artgen/FigureArt.h"

#include <cmath>

#include "tools/artgen/Pen.h"

namespace artgen {

namespace {
constexpr float kPi = 3.14159265f;
const Rgba kLeather = RgbaOf(0x6B4A2B);
const Rgba kSteel = RgbaOf(0xDCE2EA);
const Rgba kGold = RgbaOf(0xE8C040);
const Rgba kInk = RgbaOf(0x2A2226);

// y grows downwards here, so a negative y offset moves the point up.
Point Add(Point a, float x, float y) { return {a.x + x, a.y + y}; }

// Working state for one DrawPerson call, handed to the helpers. It holds references to the pen,
// outfit and pose, so it must not outlive them. The heights start at the standing values, and
// DrawPerson shifts them for stance or mount before any helper reads them.
struct Frame {
  Pen& pen;
  const Outfit& o;
  const Pose& p;
  float hipY = -14, shoulderY = -30, headY = -37;
  // Points above the waist add up, points below it add low, so a lean slants the body between
  // shoulders and hips instead of sliding the whole figure.
  Point up{0, 0};   // upper body shift
  Point low{0, 0};  // lower body shift
  float seatLift = 0;

  // Facing down without a lean, the weapon shoulder is at (8, -28) and the other at (-8, -28);
  // facing up swaps them. In the side view the weapon shoulder is the leading one, at x = -3.5,
  // because the figure looks towards negative x.
  Point Shoulder(bool weaponSide) const {
    float side = weaponSide ? 1.0f : -1.0f;
    float half = p.facing == Facing::Left ? 3.5f : 8.0f;
    if (p.facing == Facing::Up) side = -side;  // seen from behind the weapon hand is on the left
    if (p.facing == Facing::Left) side = weaponSide ? -1.0f : 1.0f;
    return {side * half + up.x, shoulderY + 2 + up.y};
  }
  // A full turn moves the head only 1.5 units sideways; most of the turning effect comes from
  // DrawHead shifting the features within the head.
  Point Head() const { return {up.x + p.turn * 1.5f, headY + up.y}; }
};

// Builds a weapon in its own axes, so that one set of shapes serves every angle. d points along
// the weapon and n across it: at angle 0, d is (0, -1) and n is (1, 0), so positive across lies to
// the right of an upright weapon. Negative along values lie behind the hand, such as a pommel or
// the butt of a shaft.
void DrawWeapon(Frame& f, Point hand, float angle) {
  Pen& pen = f.pen;
  Point d{std::sin(angle), -std::cos(angle)};
  Point n{-d.y, d.x};
  auto at = [&](float along, float across = 0) {
    return Point{hand.x + d.x * along + n.x * across, hand.y + d.y * along + n.y * across};
  };
  auto line = [&](Point a, Point b, float w, Rgba c) { pen.Line(a.x, a.y, b.x, b.y, w, c); };
  switch (f.o.weapon) {
    case Weapon::Sword:
      line(at(-2.5f), at(2), 2.2f, kLeather);
      line(at(2, -3.5f), at(2, 3.5f), 1.8f, kGold);
      pen.Poly({at(2.5f, -1.4f), at(15.5f, -1.2f), at(18.5f), at(15.5f, 1.2f), at(2.5f, 1.4f)}, kSteel);
      line(at(3.5f), at(15), 0.6f, Shade(kSteel, -0.3f));
      break;
    case Weapon::Spear:
    case Weapon::Halberd:
      line(at(-11), at(20), 1.9f, kLeather);
      pen.Poly({at(19, -2.2f), at(27), at(19, 2.2f)}, kSteel);
      // Both polearms share the shaft and point; the halberd adds a blade on the positive across
      // side only, the spear a band in the trim colour.
      if (f.o.weapon == Weapon::Halberd)
        pen.Poly({at(14, 0.8f), at(13, 6.5f), at(19, 6), at(18.5f, 0.8f)}, kSteel);
      else
        line(at(18.5f, -2.5f), at(18.5f, 2.5f), 1.5f, f.o.trim);
      break;
    // The bow stands across the arm's direction. Its limbs follow a parabola: t = -1 and 1 give
    // the tips at 11 units to either side, and t = 0 gives the grip, bulging 4 units ahead of the
    // hand.
    case Weapon::Bow: {
      std::vector<Point> arc;
      for (int i = 0; i <= 8; ++i) {
        float t = -1.0f + i / 4.0f;
        arc.push_back(at(4.0f * (1 - t * t), 11.0f * t));
      }
      pen.Polyline(arc, 2.1f, RgbaOf(0x8A5A2A));
      // A negative bowDraw means no draw at all, so the string is kept straight through the hand.
      // A full draw of 1 pulls the nock 8 units behind it.
      float draw = f.p.bowDraw < 0 ? 0 : f.p.bowDraw;
      Point nock = at(-draw * 8.0f);
      line(arc.front(), nock, 0.7f, RgbaOf(0xF0F0F0));
      line(nock, arc.back(), 0.7f, RgbaOf(0xF0F0F0));
      // Tests the pose value, not the clamped one, because 0 still shows an arrow on the string
      // while a negative value shows none. At a draw of 1 the shaft runs from -8 to 7 and the head
      // ends at 10.5.
      if (f.p.bowDraw >= 0) {
        line(nock, at(15 - draw * 8), 1.1f, RgbaOf(0x9A7A4A));
        pen.Poly({at(15 - draw * 8, -1.6f), at(18.5f - draw * 8), at(15 - draw * 8, 1.6f)}, kSteel);
      }
      // Independent of the draw, so a released bow can show its arrow already clear of it, with a
      // faint streak behind.
      if (f.p.arrowFlying) {
        line(at(24), at(38), 1.1f, RgbaOf(0x9A7A4A));
        pen.Poly({at(38, -1.8f), at(42), at(38, 1.8f)}, kSteel);
        line(at(16), at(22), 0.8f, WithAlpha(RgbaOf(0xFFFFFF), 150));
      }
      break;
    }
    case Weapon::Staff:
      line(at(-12), at(14), 2.0f, RgbaOf(0x7A5A34));
      pen.Circle(at(16).x, at(16).y, 4.5f, WithAlpha(f.o.trim, 90));
      pen.Circle(at(16).x, at(16).y, 2.8f, f.o.trim);
      break;
    // The first point is the pivot in the hand; the other seven come from turning d by -0.9 to 0.9
    // radians at a radius of 11.
    case Weapon::Fan: {
      std::vector<Point> fan{at(0)};
      for (int i = 0; i <= 6; ++i) {
        float t = -0.9f + i * 0.3f;
        fan.push_back({hand.x + (d.x * std::cos(t) - n.x * std::sin(t)) * 11,
                       hand.y + (d.y * std::cos(t) - n.y * std::sin(t)) * 11});
      }
      pen.Poly(fan, RgbaOf(0xF4F0E4));
      // Odd indices 1, 3, 5 and 7 carry the ribs, which puts one on each outer edge and two
      // between them. Index 0 is the pivot, where they all start.
      for (size_t i = 1; i < fan.size(); i += 2) line(fan[0], fan[i], 0.6f, f.o.trim);
      break;
    }
    case Weapon::Axe:
      line(at(-4), at(14), 2.2f, kLeather);
      pen.Poly({at(9, 1), at(7, 8), at(15, 8.5f), at(14, 1)}, kSteel);
      break;
    case Weapon::Hoe:
      line(at(-8), at(14), 2.0f, kLeather);
      pen.Poly({at(12, 1), at(12, 7), at(15.5f, 7), at(15.5f, 1)}, RgbaOf(0xA0A4AA));
      break;
    case Weapon::Ribbon: {
      std::vector<Point> wave;
      for (int i = 0; i <= 10; ++i) wave.push_back(at(i * 2.2f, std::sin(i * 1.1f) * 3.0f));
      pen.Polyline(wave, 2.0f, f.o.trim);
      break;
    }
    case Weapon::Club:
      pen.Poly({at(0, -1.3f), at(14, -3.2f), at(16), at(14, 3.2f), at(0, 1.3f)}, RgbaOf(0x7A5030));
      break;
    case Weapon::None: break;
  }
}

// Pass far for an arm on the other side of the body in the side view; the darker sleeve and hand
// set it back from the near one.
void DrawArm(Frame& f, Point shoulder, Point hand, bool far) {
  Rgba sleeve = Shade(f.o.main, far ? -0.3f : -0.08f);
  f.pen.Line(shoulder.x, shoulder.y, hand.x, hand.y, 4.2f, sleeve);
  f.pen.Circle(hand.x, hand.y, 2.3f, far ? Shade(f.o.skin, -0.2f) : f.o.skin);
}

// The flags are tested in order and the first one set decides, so bothArmsUp wins over guard.
// Without a flag the hand is 10 units from the shoulder along weaponAngle: the default 2.6 puts it
// about 5.2 to the right and 8.6 below.
Point WeaponHand(Frame& f) {
  Point s = f.Shoulder(true);
  const Pose& p = f.p;
  // Comparing the shoulder with the leaned body centre finds the outward side, which also holds in
  // the back view, where the shoulders are swapped.
  if (p.bothArmsUp) return Add(s, p.facing == Facing::Left ? -1.0f : (s.x >= f.up.x ? 3.0f : -3.0f), -15);
  if (p.armsOut) return Add(s, (s.x >= f.up.x ? 1 : -1) * 11.0f, -1);
  if (p.handsTogether) return {f.up.x + (p.facing == Facing::Left ? -5.0f : 0.0f), f.shoulderY + 9 + f.up.y};
  if (p.coverFace) return Add(f.Head(), p.facing == Facing::Left ? -6.0f : 2.5f, 3);
  if (p.bound) return Add(s, (s.x >= f.up.x ? 1.0f : -1.0f), 10);
  if (p.guard)
    return {f.up.x + (p.facing == Facing::Left ? -7.0f : (p.facing == Facing::Up ? -3.0f : 3.0f)),
            f.shoulderY + 8 + f.up.y};
  return {s.x + std::sin(p.weaponAngle) * 10.0f, s.y - std::cos(p.weaponAngle) * 10.0f};
}

// Tests the shared flags in the same order as WeaponHand, so both arms follow the same gesture
// when several are set.
Point OffHand(Frame& f) {
  Point s = f.Shoulder(false);
  const Pose& p = f.p;
  float side = s.x >= f.up.x ? 1.0f : -1.0f;
  if (p.bothArmsUp) return Add(s, side * 3.0f, -15);
  if (p.armsOut) return Add(s, side * 11.0f, -1);
  // The same point as in WeaponHand, so that the two hands meet in front of the chest.
  if (p.handsTogether) return {f.up.x + (p.facing == Facing::Left ? -5.0f : 0.0f), f.shoulderY + 9 + f.up.y};
  if (p.coverFace) return Add(f.Head(), p.facing == Facing::Left ? -6.0f : -2.5f, 3);
  if (p.bound) return Add(s, side, 10);
  // Guarding moves this arm only if it carries a shield; otherwise offArm still places it.
  if (p.guard && f.o.shield) return Add(s, p.facing == Facing::Left ? -6.0f : -side * 2.0f, 7);
  float raise = p.offArm;
  // With raise 0 the hand hangs 1.5 out and 10 below the shoulder, at 0.5 it is 4.5 out and 1
  // above, and at 1 it is 7.5 out and 12 above.
  return {s.x + side * (1.5f + raise * 6.0f), s.y + 10.0f - raise * 22.0f};
}

// Painted from the rim inwards, each smaller shape leaving a ring of the one beneath.
void DrawShield(Frame& f, Point at) {
  f.pen.Ellipse(at.x, at.y, 6.2f, 7.2f, Shade(f.o.trim, -0.15f));
  f.pen.Ellipse(at.x, at.y, 4.6f, 5.6f, f.o.main);
  f.pen.Circle(at.x, at.y, 1.6f, kGold);
}

// The mount is checked before the stance, so a rider's legs ignore crouching, kneeling and
// sitting. Stances without a branch of their own, including Lie, fall through to the walking legs
// at the end.
void DrawLegs(Frame& f) {
  Pen& pen = f.pen;
  const Pose& p = f.p;
  Rgba trousers = Shade(f.o.main, -0.35f);
  Rgba boot = RgbaOf(0x3A2C24);
  float hip = f.hipY + f.low.y;
  if (f.o.horse) {
    // Riders' legs hang along the horse's flanks.
    if (p.facing == Facing::Left) {
      pen.Line(0.5f, hip, -1.5f, hip + 9, 4.2f, trousers);
      pen.Ellipse(-2.5f, hip + 10, 2.8f, 1.8f, boot);
    } else {
      for (float side : {-1.0f, 1.0f}) {
        pen.Line(side * 6, hip, side * 9.5f, hip + 8, 4.0f, trousers);
        pen.Ellipse(side * 9.5f, hip + 9, 2.2f, 2.0f, boot);
      }
    }
    return;
  }
  if (p.stance == Stance::Sit) {
    // The seat goes down before the legs so that they hang over it. The sitting hip is at -8, so
    // this block spans -9 to 0 and rests on the ground.
    pen.Rect(-9, hip - 1, 18, 9, RgbaOf(0x8A6A44));
    pen.Rect(-9, hip - 2, 18, 2.5f, RgbaOf(0xA4825A));
    float lx = p.facing == Facing::Left ? -7.0f : 0.0f;
    for (float side : {-1.0f, 1.0f}) {
      float x = p.facing == Facing::Left ? lx + side * 1.5f : side * 4.0f;
      pen.Line(x, hip, x + (p.facing == Facing::Left ? -2.0f : 0.0f), hip + 7, 4.6f, trousers);
      pen.Ellipse(x + (p.facing == Facing::Left ? -3.0f : 0.0f), hip + 8, 2.8f, 1.9f, boot);
    }
    return;
  }
  if (p.stance == Stance::Kneel) {
    if (p.facing == Facing::Left) {
      pen.Line(0, hip, -7, hip + 1, 4.6f, trousers);  // thigh forward
      pen.Line(-7, hip + 1, -7, hip + 9, 4.4f, trousers);
      pen.Ellipse(-8.5f, hip + 9, 3, 1.8f, boot);
      // The rear leg bends at the knee and its shin lies along the ground behind the body, in a
      // darker shade than the front leg.
      pen.Line(1, hip, 3, hip + 9, 4.4f, Shade(trousers, -0.2f));
      pen.Line(3, hip + 9, 10, hip + 9, 4.0f, Shade(trousers, -0.2f));
    } else {
      pen.Line(-4, hip, -5, hip + 9, 4.6f, trousers);
      pen.Ellipse(-5, hip + 9.5f, 2.6f, 1.8f, boot);
      pen.Line(4, hip, 5, hip + 5, 4.6f, trousers);
      pen.Ellipse(5, hip + 6, 3.2f, 2.4f, Shade(trousers, -0.15f));
    }
    return;
  }
  // hipY is negative, so its negation is the distance from hip to ground. A crouch has already
  // lowered hipY to -11, so the leg shortens to 9.5 and the feet stay near the ground instead of
  // sinking below it.
  float length = -f.hipY + (p.stance == Stance::Crouch ? -1.5f : 0.0f);
  if (p.facing == Facing::Left) {
    // The far leg is drawn first and darker, so the near one overlaps it. With step at 1 the near
    // foot goes 5 units forward, to x = -5, and the far foot 5 units back.
    for (float side : {1.0f, -1.0f}) {
      float swing = side * p.step * 5.0f;
      Rgba c = side > 0 ? Shade(trousers, -0.2f) : trousers;
      pen.Line(0, hip, swing, hip + length, 4.8f, c);
      pen.Ellipse(swing - 1.5f, hip + length, 3.2f, 1.9f, boot);
    }
    return;
  }
  for (float side : {-1.0f, 1.0f}) {
    // A stride cannot be seen head-on, so a raised foot stands for it: step 1 lifts the foot at
    // positive x by 3, step -1 the other, and 0 neither.
    float lift = std::max(0.0f, side * p.step) * 3.0f;
    float x = side * (p.stance == Stance::Crouch ? 5.0f : 4.0f);
    pen.Line(x, hip, x + side * (p.stance == Stance::Crouch ? 1.5f : 0.0f), hip + length - lift, 4.8f, trousers);
    pen.Ellipse(x + side * 0.5f, hip + length - lift, 2.7f, 2.0f, boot);
  }
}

// Relies on running after DrawLegs: the robe covers the upper legs and its hem ends at y = -3,
// leaving the boots visible.
void DrawTorso(Frame& f) {
  Pen& pen = f.pen;
  const Pose& p = f.p;
  float hip = f.hipY + f.low.y;
  float top = f.shoulderY + f.up.y;
  float half = p.facing == Facing::Left ? 5.5f : 9.0f;
  float waist = p.facing == Facing::Left ? 5.0f : 7.5f;
  float ux = f.up.x;
  // Mounted, sitting and kneeling figures get the short body even in a robe, since the long one
  // would hide their bent or hanging legs.
  if (f.o.robe && !f.o.horse && p.stance != Stance::Sit && p.stance != Stance::Kneel) {
    float hem = p.facing == Facing::Left ? 7.5f : 11.0f;
    pen.Poly({{ux - half, top}, {ux + half, top}, {hem, -3 + f.low.y}, {-hem, -3 + f.low.y}}, f.o.main);
    pen.Rect(-hem + 1, -5.5f + f.low.y, 2 * hem - 2, 2.2f, f.o.trim);
  } else {
    pen.Poly({{ux - half, top}, {ux + half, top}, {waist, hip + 1}, {-waist, hip + 1}}, f.o.main);
  }
  // The belt is centred on the hips, not on the leaned chest, so it stays with the legs.
  pen.Rect(-waist, hip - 2.5f, 2 * waist, 2.6f, Shade(f.o.trim, -0.25f));
  // Collar or chest trim shows which way the body faces.
  if (p.facing == Facing::Down) {
    pen.Poly({{ux - 4, top}, {ux + 4, top}, {ux + p.turn * 2, top + 6}}, f.o.trim);
  } else if (p.facing == Facing::Left) {
    pen.Poly({{ux - half, top}, {ux - half + 3, top}, {ux - waist + 1.5f, hip - 2}, {ux - waist, hip - 2}}, f.o.trim);
  } else {
    pen.Rect(ux - half + 1, top, 2 * half - 2, 2.2f, Shade(f.o.main, -0.2f));
    pen.Line(ux - half + 2, top + 2, waist - 1, hip - 3, 2.6f, Shade(f.o.trim, -0.2f));
  }
}

// Layers the head from back to front: cloth, neck, face or back of the head, then headgear over
// the hair, and sweat last. Changing that order would let hair cover hats or cloth cover the face.
void DrawHead(Frame& f) {
  Pen& pen = f.pen;
  const Pose& p = f.p;
  const Outfit& o = f.o;
  Point c = f.Head();
  float r = 8.0f;
  // At 10.5 units this is wider than the face's 8, so a rim of cloth stays visible around it. It
  // has to come before the face.
  if (o.hat == Hat::Hood || o.hat == Hat::Veil) pen.Ellipse(c.x, c.y + 1, 10.5f, 10.5f, Shade(o.hatColour, -0.1f));
  // The neck joins the shoulders to the head and slants with a turn, so no gap opens between them.
  pen.Line(f.up.x, f.shoulderY + f.up.y, c.x, c.y + 5, 5, Shade(o.skin, -0.1f));
  if (p.facing == Facing::Up) {
    pen.Ellipse(c.x - 8, c.y + 1, 1.8f, 2.5f, o.skin);
    pen.Ellipse(c.x + 8, c.y + 1, 1.8f, 2.5f, o.skin);
    pen.Circle(c.x, c.y, r + 0.3f, o.hair);
    pen.Ellipse(c.x - 2 + p.turn * 2, c.y - 3, 4.5f, 3, Shade(o.hair, 0.25f));
    pen.Line(c.x - 3, c.y + 4, c.x + 3, c.y + 4, 1.2f, Shade(o.hair, 0.2f));
    // With no turn the side is -1. The cheek below is then left out, but the tears still need a
    // side for their larger drop.
    float side = p.turn > 0 ? 1.0f : -1.0f;
    if (p.turn != 0) pen.Ellipse(c.x + side * 6.8f, c.y + 1.5f, 2.0f, 4.5f, p.blush ? RgbaOf(0xF07080) : o.skin);
    // Seen from behind, a red face shows as flushed ears and fluster marks, tears as drops flying off.
    if (p.blush) {
      pen.Ellipse(c.x - 8, c.y + 1, 1.8f, 2.5f, RgbaOf(0xF07080));
      pen.Ellipse(c.x + 8, c.y + 1, 1.8f, 2.5f, RgbaOf(0xF07080));
      for (int i = -1; i <= 1; ++i)
        pen.Line(c.x + i * 4.0f, c.y - 11, c.x + i * 5.0f, c.y - 14, 1.0f, RgbaOf(0xD04050));
    }
    if (p.tears) {
      pen.Ellipse(c.x + side * 10, c.y + 2, 1.1f, 1.9f, RgbaOf(0x6AB0F0));
      pen.Ellipse(c.x - side * 10, c.y + 4, 1.0f, 1.7f, RgbaOf(0x6AB0F0));
    }
  } else if (p.facing == Facing::Left) {
    pen.Circle(c.x, c.y, r, o.skin);
    pen.Circle(c.x - 7.6f, c.y + 1, 1.7f, o.skin);
    pen.Poly({{c.x - 7, c.y - 4},
              {c.x - 2, c.y - 9},
              {c.x + 5, c.y - 8},
              {c.x + 8.6f, c.y - 2},
              {c.x + 7.5f, c.y + 5},
              {c.x + 2, c.y + 4},
              {c.x + 1, c.y - 2},
              {c.x - 6, c.y - 3}},
             o.hair);
    pen.Ellipse(c.x + 1.5f, c.y + 0.5f, 1.6f, 2.0f, Shade(o.skin, -0.15f));  // ear
    if (p.eyesClosed)
      pen.Line(c.x - 5.5f, c.y, c.x - 3.5f, c.y, 0.9f, kInk);
    else
      pen.Ellipse(c.x - 4.5f, c.y - 0.3f, 1.0f, 1.5f, kInk);
    pen.Line(c.x - 6.5f, c.y + 4.2f, c.x - 4.5f, c.y + 4.2f, 0.8f, Shade(o.skin, -0.45f));
    if (o.beard) pen.Poly({{c.x - 7, c.y + 3}, {c.x - 1, c.y + 3}, {c.x - 3, c.y + 10}, {c.x - 7.5f, c.y + 7}}, o.hair);
    if (p.blush) pen.Ellipse(c.x - 4, c.y + 2.5f, 2.2f, 1.3f, WithAlpha(RgbaOf(0xF05A6A), 170));
    if (p.tears) pen.Ellipse(c.x - 4.5f, c.y + 3.5f, 0.9f, 1.8f, RgbaOf(0x6AB0F0));
  } else {
    pen.Circle(c.x, c.y, r, o.skin);
    // Eyes, mouth, beard and parting all move by up to 2 units with the turn, while the skull
    // outline stays put, which makes the face seem to rotate.
    float t = p.turn * 2.0f;
    pen.Poly({{c.x - 8.4f, c.y + 1},
              {c.x - 8, c.y - 4},
              {c.x - 4, c.y - 8.4f},
              {c.x + 4, c.y - 8.4f},
              {c.x + 8, c.y - 4},
              {c.x + 8.4f, c.y + 1},
              {c.x + 6, c.y - 3 + t * 0.3f},
              {c.x + t, c.y - 4.5f},
              {c.x - 6, c.y - 3 - t * 0.3f}},
             o.hair);
    for (float side : {-1.0f, 1.0f}) {
      float ex = c.x + side * 3.0f + t;
      if (p.eyesClosed)
        pen.Line(ex - 1.2f, c.y + 0.5f, ex + 1.2f, c.y + 0.5f, 0.9f, kInk);
      else
        pen.Ellipse(ex, c.y + 0.3f, 1.05f, 1.5f, kInk);
      if (p.blush) pen.Ellipse(ex + side * 1.2f, c.y + 3.2f, 1.9f, 1.1f, WithAlpha(RgbaOf(0xF05A6A), 170));
      if (p.tears) pen.Ellipse(ex, c.y + 4.0f, 0.9f, 1.9f, RgbaOf(0x6AB0F0));
    }
    pen.Line(c.x - 1.3f + t, c.y + 4.4f, c.x + 1.3f + t, c.y + 4.4f, 0.8f, Shade(o.skin, -0.45f));
    if (o.beard) pen.Poly({{c.x - 5 + t, c.y + 3.5f}, {c.x + 5 + t, c.y + 3.5f}, {c.x + t, c.y + 10}}, o.hair);
  }
  // Headgear.
  Rgba hat = o.hatColour;
  // Angles from pi to 2 pi give the upper half of a circle, because y grows downwards. The
  // helmet's radius 9 and lift 1 put its top 10 units above the head's centre.
  auto dome = [&](float radius, float lift, Rgba colour) {
    std::vector<Point> pts;
    for (int i = 0; i <= 12; ++i) {
      float a = kPi + kPi * i / 12.0f;
      pts.push_back({c.x + std::cos(a) * radius, c.y - lift + std::sin(a) * radius});
    }
    pen.Poly(pts, colour);
  };
  // From behind, closed headgear covers the whole back of the head.
  bool coversBack = o.hat == Hat::Helmet || o.hat == Hat::PlumedHelmet || o.hat == Hat::Cap || o.hat == Hat::Hood;
  // Painted before the switch so that each hat's own dome, band or plume lies over this back
  // cover.
  if (p.facing == Facing::Up && coversBack) {
    pen.Circle(c.x, c.y - 0.5f, 8.9f, Shade(hat, -0.08f));
    pen.Ellipse(c.x, c.y + 5.5f, 8.4f, 2.6f, Shade(hat, -0.3f));
    pen.Line(c.x, c.y - 8.5f, c.x, c.y + 4, 1.4f, Shade(hat, 0.25f));
  }
  switch (o.hat) {
    case Hat::Helmet:
    case Hat::PlumedHelmet:
      dome(9.0f, 1.0f, hat);
      pen.Rect(c.x - 9.6f, c.y - 2.2f, 19.2f, 2.6f, Shade(hat, -0.25f));
      if (p.facing == Facing::Left) pen.Rect(c.x + 3, c.y - 2, 6.5f, 6, Shade(hat, -0.15f));
      if (p.facing == Facing::Down) pen.Rect(c.x - 0.8f + p.turn * 2, c.y - 9.5f, 1.6f, 7, Shade(hat, 0.3f));
      if (o.hat == Hat::PlumedHelmet) {
        // In the side view the plume starts further back and its tip sweeps 8 units behind, away
        // from the face; otherwise it rises straight.
        float px = p.facing == Facing::Left ? c.x + 4 : c.x;
        pen.Poly(
            {{px - 1.5f, c.y - 9}, {px + (p.facing == Facing::Left ? 8.0f : 0.0f), c.y - 19}, {px + 2.5f, c.y - 9}},
            o.trim);
      }
      break;
    case Hat::Crown:
      pen.Poly({{c.x - 7, c.y - 5},
                {c.x - 7, c.y - 12},
                {c.x - 3.5f, c.y - 8},
                {c.x, c.y - 13},
                {c.x + 3.5f, c.y - 8},
                {c.x + 7, c.y - 12},
                {c.x + 7, c.y - 5}},
               kGold);
      pen.Circle(c.x, c.y - 7, 1.4f, RgbaOf(0xD0303A));
      break;
    case Hat::Hood:
      if (p.facing == Facing::Up)
        pen.Circle(c.x, c.y, 9.5f, hat);
      else
        dome(9.6f, 0.5f, hat);
      break;
    case Hat::Veil:
      dome(9.2f, 0.5f, hat);
      pen.Rect(c.x - 8.5f, c.y - 3, 17, 2, o.trim);
      break;
    case Hat::Turban:
      pen.Ellipse(c.x, c.y - 6, 9.6f, 4.8f, hat);
      pen.Ellipse(c.x, c.y - 9.5f, 6.5f, 3.5f, Shade(hat, 0.15f));
      if (p.facing != Facing::Up) pen.Circle(c.x + (p.facing == Facing::Left ? -7.0f : 0.0f), c.y - 6, 1.6f, o.trim);
      break;
    case Hat::Cap:
      dome(8.4f, 3.0f, hat);
      if (p.facing == Facing::Left) pen.Rect(c.x - 11, c.y - 4.5f, 6, 1.8f, Shade(hat, -0.25f));
      break;
    case Hat::Bandana:
      pen.Rect(c.x - 8.4f, c.y - 5.5f, 16.8f, 3.0f, o.trim);
      if (p.facing != Facing::Down) pen.Line(c.x + 6, c.y - 4, c.x + 11, c.y + 2, 1.6f, o.trim);
      break;
    case Hat::WideHat:
      pen.Ellipse(c.x, c.y - 5, 14, 3.4f, hat);
      pen.Poly({{c.x - 7, c.y - 6}, {c.x, c.y - 15}, {c.x + 7, c.y - 6}}, Shade(hat, 0.1f));
      break;
    case Hat::Topknot:
      pen.Circle(c.x + (p.facing == Facing::Left ? 2.0f : 0.0f), c.y - 10, 3.2f, o.hair);
      pen.Rect(c.x - 2, c.y - 8.5f, 4, 1.5f, o.trim);
      break;
    case Hat::None: break;
  }
  if (p.sweat)
    pen.Poly({{c.x + 9, c.y - 7}, {c.x + 11, c.y - 3}, {c.x + 9, c.y - 1.5f}, {c.x + 7.3f, c.y - 3}}, RgbaOf(0x8CC8F8));
}

// front means that the cape is nearest to the viewer, as seen from behind, and gets the full trim
// colour. Otherwise a darker cape shows past the body's edges and must be drawn before the body.
// The side view uses one shape for both.
void DrawCape(Frame& f, bool front) {
  if (!f.o.cape) return;
  float top = f.shoulderY + f.up.y;
  Rgba colour = front ? f.o.trim : Shade(f.o.trim, -0.25f);
  if (f.p.facing == Facing::Left)
    f.pen.Poly({{f.up.x + 2, top}, {f.up.x + 5, top}, {13, -4 + f.low.y}, {5, -2 + f.low.y}}, colour);
  else if (front)
    f.pen.Poly({{f.up.x - 9.5f, top}, {f.up.x + 9.5f, top}, {12, -5 + f.low.y}, {-12, -5 + f.low.y}}, colour);
  else
    f.pen.Poly({{f.up.x - 10, top + 1}, {f.up.x + 10, top + 1}, {12, -7 + f.low.y}, {-12, -7 + f.low.y}}, colour);
}

// Called once before the rider and once after, with frontPart telling the passes apart. The
// coordinates are measured from the ground, so the horse ignores the rider's lift but follows the
// pen's bob and tilt.
void DrawHorse(Pen& pen, const Outfit& o, const Pose& p, bool frontPart) {
  Rgba coat = o.horseColour, dark = Shade(o.horseColour, -0.3f);
  float g = p.horseStep * 3.0f;
  auto leg = [&](float x0, float y0, float x1, float y1, Rgba c) {
    pen.Line(x0, y0, x1, y1, 3.4f, c);
    pen.Ellipse(x1, y1, 2.0f, 1.4f, RgbaOf(0x2A2020));
  };
  if (p.facing == Facing::Left) {
    // The side view is complete after the first pass, with the rider on top; drawing again would
    // cover the rider's leg.
    if (frontPart) return;
    // Diagonal pairs swing together: the far foreleg and near hind leg move by +g, the far hind
    // leg and near foreleg by -g. The far pair is darker and goes behind the belly.
    leg(10, -14, 11 - g, 0, dark);
    leg(-8, -14, -9 + g, 0, dark);
    pen.Line(19, -21, 24, -8, 3.5f, dark);  // tail
    pen.Ellipse(5, -19, 16, 7.5f, coat);
    leg(14, -14, 15 + g, 0, coat);
    leg(-5, -14, -6 - g, 0, coat);
    pen.Poly({{-8, -23}, {-16, -36}, {-11, -38}, {-3, -22}}, coat);
    pen.Poly({{-16, -38}, {-24, -32}, {-22, -29}, {-12, -33}}, coat);
    pen.Poly({{-14, -38}, {-13, -43}, {-11, -38}}, dark);
    pen.Poly({{-10, -38}, {-3, -25}, {-2, -28}, {-8, -39}}, dark);  // mane
    pen.Circle(-17, -35, 0.9f, kInk);
    pen.Rect(-2, -25, 13, 10, Shade(o.main, -0.1f));
    pen.Rect(-2, -17, 13, 2, o.trim);
    return;
  }
  bool front = p.facing == Facing::Down;
  if (!frontPart) {
    // Only the sign of the gait counts here: a positive g raises the left hoof by 1.5, a negative
    // one the right, and 0 leaves both down.
    leg(-6, -12, -6, -1 + (g > 0 ? -1.5f : 0.0f), dark);
    leg(6, -12, 6, -1 + (g < 0 ? -1.5f : 0.0f), dark);
    pen.Ellipse(0, -18, 10, 9, coat);
    pen.Rect(-11, -24, 4, 11, Shade(o.main, -0.1f));
    pen.Rect(7, -24, 4, 11, Shade(o.main, -0.1f));
    if (!front) {
      pen.Line(0, -18, 0, -5, 3.6f, dark);
      leg(-4, -10, -4, 0 + (g > 0 ? -1.5f : 0.0f), coat);
      leg(4, -10, 4, 0 + (g < 0 ? -1.5f : 0.0f), coat);
    }
    return;
  }
  // The head and forelegs come towards the viewer, in front of the rider.
  leg(-4, -10, -4, 1 + (g > 0 ? -2.0f : 0.0f), coat);
  leg(4, -10, 4, 1 + (g < 0 ? -2.0f : 0.0f), coat);
  pen.Ellipse(0, -16, 5.2f, 9.5f, coat);
  pen.Ellipse(0, -9, 3.6f, 3.0f, Shade(coat, 0.15f));
  pen.Poly({{-5, -25}, {-4, -30}, {-2.5f, -25}}, dark);
  pen.Poly({{5, -25}, {4, -30}, {2.5f, -25}}, dark);
  pen.Circle(-3.2f, -19, 0.9f, kInk);
  pen.Circle(3.2f, -19, 0.9f, kInk);
  pen.Rect(-1.5f, -25, 3, 8, dark);
}
}  // namespace

// Paints in strict back-to-front order, since later shapes cover earlier ones. It settles heights
// and lean first, derives both hands from them, then draws the horse's first pass, the rider in an
// order chosen by facing, the horse's second pass, and finally ropes and effects.
void DrawPerson(Canvas& canvas, float footX, float footY, float scale, const Outfit& outfit, const Pose& pose) {
  // A separate pen without bob or tilt keeps the shadow flat on the ground while the body moves.
  // Lie drops the shadow but otherwise draws a standing figure, so the caller has to lay it down
  // through tilt.
  Pen flat(canvas, footX, footY, scale);
  if (pose.stance != Stance::Lie)
    flat.Ellipse(0, 0, outfit.horse ? 17.0f : 12.0f, 3.5f, WithAlpha(RgbaOf(0x000000), 55));
  // footY is in canvas units and bob in figure units, hence the scaling: at scale 2 a bob of -3
  // raises the figure by 6.
  Pen pen(canvas, footX, footY + pose.bob * scale, scale, pose.tilt);
  Frame f{pen, outfit, pose};
  // Positive values lower the body: crouching takes the hip from -14 to -11, riding raises it to
  // -26. The mount is tested first, so stance does not change a rider's height.
  float lift = 0;
  if (outfit.horse)
    lift = -12;
  else if (pose.stance == Stance::Crouch)
    lift = 3;
  else if (pose.stance == Stance::Kneel)
    lift = 6;
  else if (pose.stance == Stance::Sit)
    lift = 6;
  f.hipY += lift;
  f.shoulderY += lift;
  f.headY += lift;
  f.up = {pose.leanX, pose.leanY};
  f.low = {0, 0};

  if (outfit.horse) DrawHorse(pen, outfit, pose, false);
  bool weaponBehind = pose.facing == Facing::Up;
  // Both hands are found only after lift and lean are in place, and the same points then serve the
  // arm, weapon and shield, so these stay attached.
  Point weaponHand = WeaponHand(f);
  Point offHand = OffHand(f);
  // Kept as a lambda because each view needs the weapon arm at a different depth. The trail comes
  // first, then the arm, then the weapon over the hand.
  auto weaponArm = [&] {
    if (pose.slashTrail) {
      Point s = f.Shoulder(true);
      // The trail begins 1.6 radians before the current angle and ends on it. Facing down, an
      // angle of 2.0 sweeps clockwise from 0.4; facing left, -2.0 sweeps the other way from -0.4.
      float a0 = pose.weaponAngle - (pose.facing == Facing::Left || pose.facing == Facing::Up ? -1.6f : 1.6f);
      std::vector<Point> arc;
      for (int i = 0; i <= 10; ++i) {
        float a = a0 + (pose.weaponAngle - a0) * i / 10.0f;
        arc.push_back({s.x + std::sin(a) * 24, s.y - std::cos(a) * 24});
      }
      // Ten segments grow in width from 1 to 4.15 and in alpha from 60 to 195, so the newest part
      // is strongest and the cast to a byte cannot overflow.
      for (size_t i = 0; i + 1 < arc.size(); ++i)
        pen.Line(arc[i].x, arc[i].y, arc[i + 1].x, arc[i + 1].y, 1.0f + i * 0.35f,
                 WithAlpha(RgbaOf(0xFFFFFF), static_cast<uint8_t>(60 + i * 15)));
    }
    DrawArm(f, f.Shoulder(true), weaponHand, false);
    float angle = pose.weaponAngle;
    // These poses put the hand at a fixed place, so the weapon needs a fixed angle too. bothArmsUp
    // is applied last and wins, matching the order in WeaponHand.
    if (pose.guard) angle = pose.facing == Facing::Left ? -0.5f : (pose.facing == Facing::Up ? 1.4f : -1.4f);
    if (pose.bothArmsUp) angle = pose.facing == Facing::Left ? -0.3f : 0.15f;
    // Tied, clasped or face-covering hands show no weapon, though the outfit still names one.
    if (!pose.bound && !pose.coverFace && !pose.handsTogether) DrawWeapon(f, weaponHand, angle);
  };

  if (pose.facing == Facing::Down) {
    DrawCape(f, false);
    DrawLegs(f);
    DrawTorso(f);
    if (!pose.coverFace) DrawArm(f, f.Shoulder(false), offHand, false);
    // A cosine above 0.5 means within about 60 degrees of straight up. Such an arm goes behind the
    // head: 0.9 counts as raised, the default 2.6 does not. Guarding keeps the weapon in front
    // whatever the angle.
    bool raised = std::cos(pose.weaponAngle) > 0.5f && !pose.guard;
    if (raised) weaponArm();
    DrawHead(f);
    if (pose.coverFace) DrawArm(f, f.Shoulder(false), offHand, false);  // hands over the face
    if (!raised) weaponArm();
    // Drawn last among the rider's parts so that it covers the arm; guarding brings it from the
    // hand to the chest.
    if (outfit.shield) DrawShield(f, pose.guard ? Point{f.up.x - 2, f.shoulderY + 9 + f.up.y} : Add(offHand, 0, 1));
  } else if (pose.facing == Facing::Up) {
    DrawLegs(f);
    // Seen from behind, weapon and shield are on the far side of the body, so the torso must be
    // painted over them.
    if (weaponBehind) weaponArm();
    if (outfit.shield) DrawShield(f, Add(offHand, 0, 1));
    DrawTorso(f);
    DrawArm(f, f.Shoulder(false), offHand, false);
    DrawHead(f);
    // The cape hangs on the side nearest the viewer here, so it goes over the torso, arm and head.
    DrawCape(f, true);
  } else {
    // The off arm is on the far side and goes first, with its shield; the weapon arm is nearest
    // and comes after the head. A guarding shield waits until the end, as it is held out in front.
    DrawArm(f, f.Shoulder(false), offHand, true);
    if (outfit.shield && !pose.guard) DrawShield(f, Add(offHand, 1, 0));
    DrawCape(f, false);
    DrawLegs(f);
    DrawTorso(f);
    DrawHead(f);
    weaponArm();
    if (outfit.shield && pose.guard) DrawShield(f, {f.up.x - 8, f.shoulderY + 9 + f.up.y});
  }
  // Has to follow the rider, because in the front view the horse's head and forelegs overlap the
  // rider's body.
  if (outfit.horse) DrawHorse(pen, outfit, pose, true);
  // The ropes come after the arms so that they wrap around them, 5 and 10 units below the shoulder
  // line, and they follow the lean.
  if (pose.bound) {
    for (float y : {f.shoulderY + 5, f.shoulderY + 10})
      pen.Line(f.up.x - 11, y + f.up.y, f.up.x + 11, y + f.up.y + 1, 1.6f, RgbaOf(0xC8A060));
  }
  if (pose.impact) {
    Point c = Add(f.Head(), pose.facing == Facing::Left ? -6.0f : 5.0f, 8);
    std::vector<Point> star;
    // Sixteen points at steps of 22.5 degrees alternate between radius 11 and 4, which gives a
    // star with eight spikes.
    for (int i = 0; i < 16; ++i) {
      float a = kPi * i / 8.0f, r = i % 2 ? 4.0f : 11.0f;
      star.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
    }
    pen.Poly(star, WithAlpha(RgbaOf(0xFFF2A0), 230));
    pen.Circle(c.x, c.y, 3.5f, RgbaOf(0xFFFFFF));
  }
  if (pose.sparkle) {
    Point c = f.Head();
    const Point spots[] = {{-15, -6}, {14, -10}, {-10, -16}, {11, 4}};
    // Four small crosses at fixed offsets from the head's centre, so they move with the lean and
    // turn.
    for (Point s : spots) {
      pen.Line(c.x + s.x - 3, c.y + s.y, c.x + s.x + 3, c.y + s.y, 1.3f, kGold);
      pen.Line(c.x + s.x, c.y + s.y - 3, c.x + s.x, c.y + s.y + 3, 1.3f, kGold);
    }
  }
}

}  // namespace artgen
