// Text on pictures (numbers on icons, labels on the contact sheet) through SDL_ttf, with a
// CJK-capable font found by setting or by a search of the usual Debian places.
#pragma once
#include <SDL_ttf.h>

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "tools/artgen/Canvas.h"

namespace artgen {

enum class Align { Left, Center, Right };

// The font file: `requested` when given, else $WARBANNER_ART_FONT, else the first Debian font
// that holds Chinese glyphs. Nothing when none exists.
std::optional<std::string> FindFont(const std::string& requested);

class TextPainter {
 public:
  explicit TextPainter(std::string fontFile);
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;
  bool Ok() const { return ok_; }

  // Draws UTF-8 text with its vertical centre at y; an outline of `outlineWidth` pixels keeps
  // numbers legible on any background. Safe to call from several threads.
  void Draw(Canvas& canvas, const std::string& text, float x, float y, int size, Rgba colour,
            Align align = Align::Center, int outlineWidth = 0, Rgba outline = Rgba{0, 0, 0, 255});
  int Measure(const std::string& text, int size);

 private:
  TTF_Font* Font(int size, int outline);
  std::string fontFile_;
  bool ok_ = false;
  std::mutex mutex_;
  std::map<std::pair<int, int>, TTF_Font*> fonts_;
};

}  // namespace artgen
