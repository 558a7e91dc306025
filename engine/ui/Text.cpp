// UI texts.
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

// Parses and breaks the text anew on each call. Lines wraps at the width from the last layout
// pass, or passes -1 for no wrapping, so the height from PreferredSize is only as current as that
// pass.
std::vector<TextLine> Text::Break(float maxWidth) const {
  TextStyle base{color, false, false, static_cast<float>(fontSize)};
  return BreakLines(ParseRichText(text, base, richText), maxWidth, Engine::Get().textMetrics(), lineSpacing, base.size);
}

std::vector<TextLine> Text::Lines() const {
  return Break(horizontalOverflow == HorizontalOverflow::Wrap ? transform().layout.size.x : -1);
}

Vec2 Text::PreferredSize() const {
  float width = 0;
  for (auto& line : Break(-1)) width = std::max(width, line.width);
  float height = 0;
  for (auto& line : Lines()) height += line.height;
  return {width, height};
}

}  // namespace engine
