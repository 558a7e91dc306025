// The UI skin the templates use: 9-slice panels and buttons, bars, toggles, slider parts, the
// battle's tile marks and cursor, and speech marks. Each piece has a name and, when it
// stretches, its 9-slice border.
#pragma once
#include <string>
#include <vector>

#include "tools/artgen/Canvas.h"

namespace artgen {

struct SkinPiece {
  std::string path;  // "Image/UI/Skin/Panel"
  Canvas picture;
  int border[4];  // left, top, right, bottom in pixels; all 0 for pieces that do not stretch
};

std::vector<SkinPiece> DrawUiSkin();

}  // namespace artgen
