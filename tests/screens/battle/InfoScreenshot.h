// With INFO_SCREENSHOT set to a file name prefix, draws the current frame offscreen into
// "<prefix>.<name>.png" so the unit views can be looked at.
#pragma once
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/backend/sdl/SdlRenderer.h"

inline void InfoScreenshot(const std::string& name) {
  const char* prefix = std::getenv("INFO_SCREENSHOT");
  if (!prefix) return;
  auto& screen = engine::Engine::Get().screen();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, screen.width, screen.height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  {
    auto renderer = std::make_unique<engine::SdlRenderer>(sdl);
    renderer->SetPresent(false);
    engine::Engine::Get().SetRenderer(renderer.get());
    engine::Engine::Get().RunFrames(1);
    engine::Engine::Get().SetRenderer(nullptr);
  }
  IMG_SavePNG(surface, (std::string(prefix) + "." + name + ".png").c_str());
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}
