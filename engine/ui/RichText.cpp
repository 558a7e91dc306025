// Rich-text parsing and line breaking.
#include "engine/ui/RichText.h"

#include <algorithm>
#include <charconv>

#include "engine/Utf8.h"
#include "engine/ui/TextMetrics.h"

namespace engine {
namespace {

// Turns marked-up text into styled runs, and runs into measured lines. ParseRichText finds tags
// with ReadTag, keeps a stack of the open ones and emits text through AppendWithBreaks. BreakLines
// spreads the runs into glyphs with their advances and regroups neighbours of equal style when a
// line ends. The two halves agree that a line break is a run holding exactly "\n".
enum class Tag { Color, Bold, Italic, Size };

// Reads a tag body ("b", "/color", "size=20"); false when it is no tag we know.
bool ReadTag(std::string_view body, bool& closing, Tag& tag, TextStyle& style) {
  closing = !body.empty() && body.front() == '/';
  if (closing) body.remove_prefix(1);
  std::string_view name = body.substr(0, body.find('='));
  std::string_view value = name.size() < body.size() ? body.substr(name.size() + 1) : std::string_view{};
  if (closing && !value.empty()) return false;
  if (name == "b" || name == "i") {
    if (!value.empty()) return false;
    tag = name == "b" ? Tag::Bold : Tag::Italic;
    (name == "b" ? style.bold : style.italic) = true;
    return true;
  }
  if (name == "color") {
    tag = Tag::Color;
    if (closing) return true;
    return value.size() > 1 && value.front() == '#' && ParseHexColor(value.substr(1), style.color);
  }
  if (name == "size") {
    tag = Tag::Size;
    if (closing) return true;
    int size = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    // from_chars stops at the first character that is no digit, so the end check is what rejects
    // "20px".
    if (error != std::errc() || end != value.data() + value.size() || size <= 0) return false;
    style.size = static_cast<float>(size);
    return true;
  }
  return false;
}

void Append(std::vector<TextRun>& runs, std::string_view text, const TextStyle& style) {
  if (text.empty()) return;
  // A break never merges with its neighbours, so two in a row stay two runs and give an empty line
  // between them.
  if (!runs.empty() && runs.back().style == style && runs.back().text != "\n" && text != "\n")
    runs.back().text += text;
  else
    runs.push_back({std::string(text), style});
}

void AppendWithBreaks(std::vector<TextRun>& runs, std::string_view text, const TextStyle& style) {
  size_t start = 0;
  // Runs one step past the end so that the text after the last break is flushed too: "a\nb" gives
  // "a", "\n", "b".
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != '\n') continue;
    Append(runs, text.substr(start, i - start), style);
    if (i < text.size()) Append(runs, "\n", style);
    start = i + 1;
  }
}

struct Glyph {
  char32_t c;
  size_t run;
  float advance;
};

}  // namespace

bool ParseHexColor(std::string_view hex, Color& out) {
  if (hex.size() != 6 && hex.size() != 8) return false;
  unsigned value = 0;
  auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
  if (error != std::errc() || end != hex.data() + hex.size()) return false;
  auto channel = [&](int shift) { return static_cast<float>((value >> shift) & 0xFF) / 255.0f; };
  // Six digits leave red at bit 16 and make alpha 1; "FF8000" gives green 128 / 255, about 0.5.
  out = hex.size() == 6 ? Color{channel(16), channel(8), channel(0), 1}
                        : Color{channel(24), channel(16), channel(8), channel(0)};
  return true;
}

float HeadlessTextMetrics::Advance(char32_t c, float size, bool, bool) const {
  // At size 14 a wide character takes 14 and any other 7; bold and italic do not count.
  return IsWideCodePoint(c) ? size : size * 0.5f;
}

std::string TextLine::Plain() const {
  std::string plain;
  for (auto& run : runs) plain += run.text;
  return plain;
}

std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base, bool richText) {
  std::vector<TextRun> runs;
  if (!richText) {
    AppendWithBreaks(runs, text, base);
    return runs;
  }
  struct Open {
    Tag tag;
    TextStyle before;
  };
  std::vector<Open> open;
  TextStyle style = base;
  size_t plainStart = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '<') continue;
    size_t close = text.find('>', i);
    // With no '>' left, no later '<' can be a tag either, so the rest goes out as text.
    if (close == std::string_view::npos) break;
    bool closing = false;
    Tag tag{};
    // A copy, because ReadTag can write to the style even for a closing tag such as </b>; it is
    // used only when a tag opens.
    TextStyle next = style;
    // Scanning resumes at the next character, so "<<b>" keeps its first '<' as text and still
    // opens bold.
    if (!ReadTag(text.substr(i + 1, close - i - 1), closing, tag, next)) continue;
    // Only the innermost open tag can close: in "<b><i></b>" the "</b>" stays as text.
    if (closing && (open.empty() || open.back().tag != tag)) continue;
    // The text before the tag goes out first, while style is still the one it was written under.
    AppendWithBreaks(runs, text.substr(plainStart, i - plainStart), style);
    if (closing) {
      style = open.back().before;
      open.pop_back();
    } else {
      open.push_back({tag, style});
      style = next;
    }
    plainStart = close + 1;
    i = close;
  }
  AppendWithBreaks(runs, text.substr(plainStart), style);
  return runs;
}

std::vector<TextLine> BreakLines(const std::vector<TextRun>& runs, float maxWidth, const TextMetrics& metrics,
                                 float lineSpacing, float baseSize) {
  std::vector<TextLine> lines;
  std::vector<Glyph> glyphs;
  auto finish = [&](std::vector<Glyph>& line) {
    TextLine out;
    float tallest = 0;
    for (const Glyph& g : line) {
      const TextRun& run = runs[g.run];
      std::string piece = EncodeUtf8(std::u32string(1, g.c));
      if (!out.runs.empty() && out.runs.back().style == run.style)
        out.runs.back().text += piece;
      else
        out.runs.push_back({piece, run.style});
      out.width += g.advance;
      tallest = std::max(tallest, run.style.size);
    }
    // An empty line has no glyph to measure, so it takes its height from the base size.
    out.height = metrics.LineHeight(tallest > 0 ? tallest : baseSize) * lineSpacing;
    lines.push_back(std::move(out));
    line.clear();
  };
  float width = 0;
  for (size_t r = 0; r < runs.size(); ++r) {
    if (runs[r].text == "\n") {
      finish(glyphs);
      width = 0;
      continue;
    }
    for (char32_t c : DecodeUtf8(runs[r].text)) {
      const TextStyle& style = runs[r].style;
      float advance = metrics.Advance(c, style.size, style.bold, style.italic);
      // The first glyph of a line is accepted however narrow the width, so no empty line is made
      // for it.
      if (maxWidth >= 0 && !glyphs.empty() && width + advance > maxWidth) {
        // Break after the last space when there is one; the space itself is dropped.
        auto space = std::find_if(glyphs.rbegin(), glyphs.rend(), [](const Glyph& g) { return g.c == U' '; });
        std::vector<Glyph> rest;
        if (space != glyphs.rend() && c != U' ') {
          // base() points just after the space found. With 7 per character and width 30, "ab cd"
          // overflows at 'd': "c" moves to rest, "ab" is finished, and 'd' joins "c" on the next
          // line.
          auto at = space.base();
          rest.assign(at, glyphs.end());
          glyphs.erase(at - 1, glyphs.end());
        }
        finish(glyphs);
        glyphs = std::move(rest);
        width = 0;
        for (const Glyph& g : glyphs) width += g.advance;
        // A space that would overflow ends the line itself and is not carried to the next.
        if (c == U' ') continue;
      }
      glyphs.push_back({c, r, advance});
      width += advance;
    }
  }
  // Runs even with no glyphs left, so empty text gives one empty line and a trailing break adds
  // one.
  finish(glyphs);
  return lines;
}

}  // namespace engine
