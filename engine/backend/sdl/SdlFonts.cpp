// Fonts and text metrics for the SDL backend.
#include "engine/backend/sdl/SdlFonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/Log.h"

namespace engine {

std::string FindFontFile() {
  std::error_code error;
  if (const char* configured = std::getenv("WARBANNER_FONT"); configured && *configured) {
    // The error_code overload reports a failed lookup as false instead of throwing. A configured
    // path that is no file only warns, and the search goes on with the default places.
    if (std::filesystem::is_regular_file(configured, error)) return configured;
    Log::Warning(std::string("WARBANNER_FONT names no file: ") + configured);
  }
  for (const char* candidate :
       {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"})
    if (std::filesystem::is_regular_file(candidate, error)) return candidate;
  return "";
}

SdlFonts::SdlFonts() {
  // Counted: each SdlFonts starts and quits the font renderer once, so one going does not close
  // the fonts of another.
  if (TTF_Init() != 0) {
    // Leaves `file_` empty, so Get returns null for every size and the metrics use their fallback.
    Log::Error(std::string("cannot start the font renderer: ") + TTF_GetError());
    return;
  }
  ttfStarted_ = true;
  file_ = FindFontFile();
  if (file_.empty()) Log::Error("no font found: texts will not be drawn (set WARBANNER_FONT)");
}

SdlFonts::~SdlFonts() {
  // Fonts must be closed while the font renderer is still running, so TTF_Quit comes last.
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
  if (ttfStarted_) TTF_Quit();
}

TTF_Font* SdlFonts::Get(int pixelSize, bool bold, bool italic) {
  if (file_.empty() || pixelSize <= 0) return nullptr;
  auto key = std::make_tuple(pixelSize, bold, italic);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(file_.c_str(), pixelSize);
  if (font) {
    TTF_SetFontStyle(font, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
    // Layout adds up single advances; kerning would make drawn runs differ from it.
    TTF_SetFontKerning(font, 0);
  }
  // Null is stored as well: a size that failed to open is not tried again for every glyph.
  fonts_[key] = font;
  return font;
}

float SdlTextMetrics::Advance(char32_t c, float size, bool bold, bool italic) const {
  float scale = fonts_.pixelScale();
  // Same rounding as the renderer uses for drawing: size 16 at scale 1.5 is 24 pixels. Tiny sizes
  // become 1, since Get refuses 0.
  int pixelSize = std::max(1, static_cast<int>(std::lround(size * scale)));
  auto key = std::make_tuple(c, pixelSize, bold, italic);
  float advance = 0;
  if (auto it = advances_.find(key); it != advances_.end()) {
    advance = it->second;
  } else {
    // The estimate stands when there is no font or it gives no metrics for the character;
    // otherwise the measured advance replaces it.
    advance = fallback_.Advance(c, static_cast<float>(pixelSize), bold, italic);
    if (TTF_Font* font = fonts_.Get(pixelSize, bold, italic)) {
      int minX, maxX, minY, maxY, glyphAdvance;
      if (TTF_GlyphMetrics32(font, static_cast<Uint32>(c), &minX, &maxX, &minY, &maxY, &glyphAdvance) == 0)
        advance = static_cast<float>(glyphAdvance);
    }
    advances_[key] = advance;  // in pixels at that size
  }
  // The cache is keyed by pixel size, not by scale, so the division comes after it: 12 pixels at
  // scale 1.5 are 8 canvas units.
  return advance / scale;
}

float SdlTextMetrics::LineHeight(float size) const {
  float scale = fonts_.pixelScale();
  int pixelSize = std::max(1, static_cast<int>(std::lround(size * scale)));
  if (TTF_Font* font = fonts_.Get(pixelSize, false, false)) return static_cast<float>(TTF_FontLineSkip(font)) / scale;
  // The fallback is asked in canvas units, so nothing is divided by the scale here.
  return fallback_.LineHeight(size);
}

}  // namespace engine
