// Draws the next frame through the SDL backend's software renderer into a PNG, so a screen test can
// leave a picture of what it built for a person to look at.
#pragma once
#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/backend/sdl/SdlRenderer.h"

inline void RenderScreenshot(const std::string& file) {
  auto& screen = engine::Engine::Get().screen();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, screen.width, screen.height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  {
    // Its textures and fonts belong to this SDL renderer and go before it does.
    auto renderer = std::make_unique<engine::SdlRenderer>(sdl);
    renderer->SetPresent(false);
    engine::Engine::Get().SetRenderer(renderer.get());
    engine::Engine::Get().RunFrames(1);
    engine::Engine::Get().SetRenderer(nullptr);
  }
  IMG_SavePNG(surface, file.c_str());
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}
