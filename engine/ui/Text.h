// A UI text: UTF-8 (Chinese included), font size, alignment, line spacing, colour and rich-text
// tags, measured through the engine's text metrics.
#pragma once
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Text : public Graphic {
 public:
  enum class HorizontalOverflow { Wrap, Overflow };
  enum class VerticalOverflow { Truncate, Overflow };

  std::string text;
  std::string font;  // the backend's font name; empty for the default
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1;
  bool richText = true;
  HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
  VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;

  // The lines as drawn in the current rectangle (wrapped at its width when wrapping).
  std::vector<TextLine> Lines() const;
  // Unwrapped width and the height of the lines at the current width.
  Vec2 PreferredSize() const;
  float preferredWidth() const { return PreferredSize().x; }
  float preferredHeight() const { return PreferredSize().y; }

 private:
  std::vector<TextLine> Break(float maxWidth) const;
};

}  // namespace engine
