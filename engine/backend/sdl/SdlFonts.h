// The font the SDL backend draws with (found through a setting with a default search), opened
// per pixel size and style, and the text metrics measured with it.
#pragma once
#include <map>
#include <string>
#include <tuple>

#include "engine/ui/TextMetrics.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// $WARBANNER_FONT when it names a file, else the first CJK-capable font found in the usual
// Debian places; empty when none is found.
std::string FindFontFile();

class SdlFonts {
 public:
  SdlFonts();
  ~SdlFonts();
  SdlFonts(const SdlFonts&) = delete;
  SdlFonts& operator=(const SdlFonts&) = delete;

  bool HasFont() const { return !file_.empty(); }
  // Null when no font file was found or it cannot be opened at that size.
  TTF_Font* Get(int pixelSize, bool bold, bool italic);
  // Screen pixels per canvas unit of the canvas being drawn: texts are measured at the pixel
  // size they are drawn at, so hinted advances add up the same in layout and on screen.
  void SetPixelScale(float scale) { pixelScale_ = scale > 0 ? scale : 1; }
  float pixelScale() const { return pixelScale_; }

 private:
  std::string file_;
  bool ttfStarted_ = false;
  float pixelScale_ = 1;
  std::map<std::tuple<int, bool, bool>, TTF_Font*> fonts_;
};

// Advances measured with the real font, so layout matches what is drawn.
class SdlTextMetrics : public TextMetrics {
 public:
  explicit SdlTextMetrics(SdlFonts& fonts) : fonts_(fonts) {}
  float Advance(char32_t c, float size, bool bold, bool italic) const override;
  float LineHeight(float size) const override;

 private:
  SdlFonts& fonts_;
  HeadlessTextMetrics fallback_;
  mutable std::map<std::tuple<char32_t, int, bool, bool>, float> advances_;
};

}  // namespace engine
