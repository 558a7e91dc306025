// Battle unit frames: 96 × 96 pictures per sprite set, ATK-1..12, MOV-1..11 and SPC-1..5,
// telling the facings (down, up, left) and poses (walk, stand, strike, guard, hit, cheer,
// weak) apart at a glance.
#pragma once
#include <string>
#include <vector>

#include "tools/artgen/Canvas.h"
#include "tools/artgen/Recipe.h"

namespace artgen {

constexpr int kUnitFrameSize = 96;

struct UnitFrameName {
  std::string tag;  // "ATK-", "MOV-", "SPC-"
  int number;
};
// Every frame of a set, in file order.
std::vector<UnitFrameName> UnitFrameNames();

Canvas DrawUnitFrame(const UnitLook& look, int setNumber, const std::string& tag, int number);
// Side colours (HP bars and marks use the same ones).
Rgba SideColour(Side side);

}  // namespace artgen
