// The SDL2 backend's run loops.
#include "engine/backend/sdl/SdlRunner.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ScriptedRun.h"
#include "engine/backend/sdl/SdlAudioBackend.h"
#include "engine/backend/sdl/SdlClipboard.h"
#include "engine/backend/sdl/SdlInput.h"
#include "engine/backend/sdl/SdlRenderer.h"

namespace engine {

// Drives the engine frame by frame, either in a live window or into a memory surface that is then
// saved as PNG. Both loops create their SDL target first, size the engine's screen to it, lend the
// engine a renderer living on the stack, take it back and then destroy the SDL objects in reverse
// order. A failed set-up releases what it had made, logs the error and returns 1.
int RunWindow(Engine& engine, const WindowOptions& options) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error(std::string("cannot start the display: ") + SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("warbanner", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                        options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    Log::Error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_Quit();
    return 1;
  }
  SDL_Renderer* sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // Falls back to software drawing where no accelerated renderer with vsync exists; the delay at
  // the end of the loop then paces the frames alone.
  if (!sdlRenderer) sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!sdlRenderer) {
    Log::Error(std::string("cannot draw in the window: ") + SDL_GetError());
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 1;
  }
  // With high DPI allowed, the window's size is in points and may be smaller than the renderer's
  // output, so the engine is sized from the output.
  int pixelWidth = options.width, pixelHeight = options.height;
  SDL_GetRendererOutputSize(sdlRenderer, &pixelWidth, &pixelHeight);
  engine.screen().Resize(pixelWidth, pixelHeight, engine.settings());

  SdlInput* sdlInput = nullptr;
  if (!options.keepInput) {
    auto input = std::make_unique<SdlInput>();
    // The engine takes ownership below; this raw pointer stays for the per-frame size updates, and
    // null means the existing provider was kept.
    sdlInput = input.get();
    sdlInput->SetWindowSize(pixelWidth, pixelHeight);
    engine.SetInputProvider(std::move(input));
  }
  engine.SetClipboard(std::make_unique<SdlClipboard>());
  engine.SetAudio(std::make_unique<SdlAudioBackend>());
  engine.SetClock(std::make_unique<RealClock>());
  {
    // Scoped: its textures and fonts belong to this SDL renderer and go before it does.
    SdlRenderer renderer(sdlRenderer);
    engine.SetRenderer(&renderer);

    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 frameTicks = frequency / 60;
    int run = 0;
    // A negative count runs until a quit; 0 runs no frame at all.
    while (options.frames < 0 || run < options.frames) {
      Uint64 start = SDL_GetPerformanceCounter();
      if (options.keepInput) {
        // A script drives the input; the window's own events only tell when it closes.
        SDL_Event event;
        bool quit = false;
        while (SDL_PollEvent(&event)) quit |= event.type == SDL_QUIT;
        if (quit) break;
      }
      // Tested before the frame, so a quit requested during one still lets that frame be counted
      // and reported to the script.
      if (engine.QuitRequested()) break;
      SDL_GetRendererOutputSize(sdlRenderer, &pixelWidth, &pixelHeight);
      if (pixelWidth != engine.screen().width || pixelHeight != engine.screen().height) {
        engine.screen().Resize(pixelWidth, pixelHeight, engine.settings());
      }
      // Input maps touches and flips y in renderer pixels, not window points.
      if (sdlInput) sdlInput->SetWindowSize(pixelWidth, pixelHeight);
      engine.RunFrame();
      ++run;
      if (options.scripted) options.scripted->AfterFrame(engine);
      Uint64 spent = SDL_GetPerformanceCounter() - start;
      // Multiplies before dividing to keep whole milliseconds: at 10,000,000 ticks per second the
      // budget is 166,666, so 50,000 spent leaves 116,666, an 11 ms wait. The test also keeps the
      // unsigned subtraction from wrapping.
      if (spent < frameTicks) SDL_Delay(static_cast<Uint32>((frameTicks - spent) * 1000 / frequency));
    }
    // The engine holds only a pointer, so it must let go before the block destroys the renderer.
    engine.SetRenderer(nullptr);
  }
  // Sounds and the clipboard go back to their headless forms before SDL shuts down.
  engine.SetAudio(std::make_unique<RecordingAudioBackend>());
  engine.SetClipboard(std::make_unique<MemoryClipboard>());
  if (sdlInput) engine.SetInputProvider(std::make_unique<NoInput>());
  SDL_DestroyRenderer(sdlRenderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

int RunScreenshot(Engine& engine, const ScreenshotOptions& options) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::Error(std::string("cannot make a drawing surface: ") + SDL_GetError());
    return 1;
  }
  SDL_Renderer* sdlRenderer = SDL_CreateSoftwareRenderer(surface);
  if (!sdlRenderer) {
    Log::Error(std::string("cannot draw offscreen: ") + SDL_GetError());
    SDL_FreeSurface(surface);
    return 1;
  }
  engine.screen().Resize(options.width, options.height, engine.settings());
  engine.SetClock(std::make_unique<ManualClock>());
  {
    // Scoped: its textures and fonts belong to this SDL renderer and go before it does.
    SdlRenderer renderer(sdlRenderer);
    renderer.SetPresent(false);
    int frames = options.frames < 1 ? 1 : options.frames;
    for (int i = 0; i < frames; ++i) {
      // Earlier frames only advance the engine: with 3 frames, i = 0 and 1 run before this
      // renderer is attached and i = 2 is drawn.
      if (i == frames - 1) engine.SetRenderer(&renderer);
      engine.RunFrame();
      if (options.scripted) options.scripted->AfterFrame(engine);
    }
    engine.SetRenderer(nullptr);
  }
  int result = 0;
  if (IMG_SavePNG(surface, options.file.c_str()) != 0) {
    Log::Error("cannot write " + options.file + ": " + IMG_GetError());
    // Recorded rather than returned at once, so the renderer and surface are still released.
    result = 1;
  }
  SDL_DestroyRenderer(sdlRenderer);
  SDL_FreeSurface(surface);
  return result;
}

}  // namespace engine
