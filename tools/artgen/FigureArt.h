// People drawn from simple shapes: the battle units' riders and foot soldiers and the story
// figures share this painter. A figure is an outfit (colours, headgear, weapon, mount) in a pose.
#pragma once
#include "tools/artgen/Canvas.h"

namespace artgen {

enum class Facing { Down, Up, Left };
enum class Hat { None, Helmet, PlumedHelmet, Crown, Hood, Turban, Cap, Bandana, WideHat, Topknot, Veil };
enum class Weapon { None, Sword, Spear, Bow, Staff, Fan, Axe, Hoe, Ribbon, Club, Halberd };
enum class Stance { Stand, Crouch, Kneel, Sit, Lie };

struct Outfit {
  Rgba main{60, 110, 210, 255};
  Rgba trim{230, 230, 240, 255};
  Rgba skin{240, 200, 160, 255};
  Rgba hair{50, 35, 25, 255};
  Rgba hatColour{150, 150, 160, 255};
  Hat hat = Hat::None;
  Weapon weapon = Weapon::None;
  bool robe = false;
  bool shield = false;
  bool cape = false;
  bool beard = false;
  bool horse = false;
  Rgba horseColour{140, 95, 60, 255};
};

struct Pose {
  Facing facing = Facing::Down;
  float turn = 0;              // -1 turned towards the image's left … 1 towards its right (story sets)
  float step = 0;              // -1..1: which leg is forward
  float bob = 0;               // up (negative) or down shift of the whole body
  float leanX = 0, leanY = 0;  // shift of the upper body
  float tilt = 0;              // rotation of the whole figure about its feet
  float weaponAngle = 2.6f;    // screen angle of the weapon arm, from straight up, clockwise
  float offArm = 0;            // 0 hangs down, 0.5 out to the side, 1 raised
  Stance stance = Stance::Stand;
  bool bothArmsUp = false;
  bool armsOut = false;
  bool handsTogether = false;
  bool coverFace = false;
  bool bound = false;
  bool blush = false;
  bool tears = false;
  bool sweat = false;
  bool eyesClosed = false;
  bool guard = false;  // weapon held across the body
  float bowDraw = -1;  // ≥ 0: bow string drawn by this much (0..1)
  bool arrowFlying = false;
  bool slashTrail = false;
  bool impact = false;
  bool sparkle = false;
  float horseStep = 0;  // -1..1 gait of the mount
};

// Draws a person with its feet at (footX, footY); `scale` 1 is the battle size (about 46 pixels tall).
void DrawPerson(Canvas& canvas, float footX, float footY, float scale, const Outfit& outfit, const Pose& pose);

}  // namespace artgen
