// The system clipboard through SDL.
#include "engine/backend/sdl/SdlClipboard.h"

#include <SDL.h>

namespace engine {

void SdlClipboard::SetText(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

std::string SdlClipboard::GetText() {
  char* text = SDL_GetClipboardText();
  std::string result = text ? text : "";
  SDL_free(text);
  return result;
}

}  // namespace engine
