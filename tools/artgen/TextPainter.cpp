// TextPainter: SDL_ttf glyphs blended onto a canvas.
#include "tools/artgen/TextPainter.h"

#include <cstdlib>
#include <filesystem>

namespace artgen {

std::optional<std::string> FindFont(const std::string& requested) {
  std::error_code error;
  if (!requested.empty()) {
    if (std::filesystem::is_regular_file(requested, error)) return requested;
    return std::nullopt;
  }
  if (const char* fromEnv = std::getenv("WARBANNER_ART_FONT"); fromEnv && *fromEnv) {
    if (std::filesystem::is_regular_file(fromEnv, error)) return std::string(fromEnv);
    return std::nullopt;
  }
  const char* candidates[] = {
      "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
      "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc",
      "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
      "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
  };
  for (const char* path : candidates)
    if (std::filesystem::is_regular_file(path, error)) return std::string(path);
  return std::nullopt;
}

TextPainter::TextPainter(std::string fontFile) : fontFile_(std::move(fontFile)) {
  // TTF_Init counts its callers, so painters may come and go (the tests make several).
  ok_ = TTF_Init() == 0;
  if (ok_) ok_ = Font(12, 0) != nullptr;
}

TextPainter::~TextPainter() {
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
  fonts_.clear();
  if (TTF_WasInit() > 0) TTF_Quit();
}

TTF_Font* TextPainter::Font(int size, int outline) {
  auto key = std::make_pair(size, outline);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(fontFile_.c_str(), size);
  if (!font) return nullptr;
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  if (outline > 0) TTF_SetFontOutline(font, outline);
  fonts_[key] = font;
  return font;
}

int TextPainter::Measure(const std::string& text, int size) {
  std::lock_guard lock(mutex_);
  TTF_Font* font = Font(size, 0);
  int w = 0, h = 0;
  if (font) TTF_SizeUTF8(font, text.c_str(), &w, &h);
  return w;
}

namespace {
// Blends a rendered glyph run (ARGB8888 from SDL_ttf's blended mode) at (left, top).
void Composite(Canvas& canvas, SDL_Surface* run, int left, int top, Rgba colour) {
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(run, SDL_PIXELFORMAT_RGBA32, 0);
  if (!converted) return;
  SDL_LockSurface(converted);
  const auto* bytes = static_cast<const uint8_t*>(converted->pixels);
  for (int y = 0; y < converted->h; ++y)
    for (int x = 0; x < converted->w; ++x) {
      uint8_t a = bytes[y * converted->pitch + x * 4 + 3];
      if (a) canvas.Blend(left + x, top + y, colour, a / 255.0f);
    }
  SDL_UnlockSurface(converted);
  SDL_FreeSurface(converted);
}
}  // namespace

void TextPainter::Draw(Canvas& canvas, const std::string& text, float x, float y, int size, Rgba colour, Align align,
                       int outlineWidth, Rgba outline) {
  if (text.empty()) return;
  std::lock_guard lock(mutex_);
  TTF_Font* font = Font(size, 0);
  if (!font) return;
  SDL_Color white{255, 255, 255, 255};
  SDL_Surface* run = TTF_RenderUTF8_Blended(font, text.c_str(), white);
  if (!run) return;
  int left = static_cast<int>(x);
  if (align == Align::Center) left = static_cast<int>(x - run->w / 2.0f + 0.5f);
  if (align == Align::Right) left = static_cast<int>(x) - run->w;
  int top = static_cast<int>(y - run->h / 2.0f + 0.5f);
  if (outlineWidth > 0) {
    if (TTF_Font* outlined = Font(size, outlineWidth)) {
      if (SDL_Surface* back = TTF_RenderUTF8_Blended(outlined, text.c_str(), white)) {
        Composite(canvas, back, left - outlineWidth, top - outlineWidth, outline);
        SDL_FreeSurface(back);
      }
    }
  }
  Composite(canvas, run, left, top, colour);
  SDL_FreeSurface(run);
}

}  // namespace artgen
