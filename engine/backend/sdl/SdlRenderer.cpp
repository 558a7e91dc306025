// Draws the scene with an SDL renderer.
#include "engine/backend/sdl/SdlRenderer.h"

#include <SDL.h>

namespace engine {

void SdlRenderer::Render(Scene& scene) {
  SDL_SetRenderDrawColor(renderer_, 24, 28, 36, 255);
  SDL_RenderClear(renderer_);
  if (present_) SDL_RenderPresent(renderer_);
}

}  // namespace engine
