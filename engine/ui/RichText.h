// Rich text: the tags <color=#RRGGBB> (or #RRGGBBAA), <b>, <i> and <size=N> with their closing
// tags, and line breaks; then the text broken into lines within a width. A tag that is malformed
// or closes nothing stays as plain text.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

class TextMetrics;

struct TextStyle {
  Color color = Color::White();
  bool bold = false;
  bool italic = false;
  float size = 14;
  bool operator==(const TextStyle&) const = default;
};

struct TextRun {
  std::string text;  // UTF-8, without line breaks
  TextStyle style;
};

struct TextLine {
  std::vector<TextRun> runs;
  float width = 0;
  float height = 0;
  std::string Plain() const;
};

// "RRGGBB" or "RRGGBBAA" (no leading #).
bool ParseHexColor(std::string_view hex, Color& out);

// Runs in order; a "\n" run marks each line break.
std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base, bool richText = true);
// Breaks runs into lines; `maxWidth` < 0 breaks only at line breaks. Lines break after a space
// when one is on the line, else between characters.
std::vector<TextLine> BreakLines(const std::vector<TextRun>& runs, float maxWidth, const TextMetrics& metrics,
                                 float lineSpacing, float baseSize);

}  // namespace engine
