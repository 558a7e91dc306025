// Drawing one frame of a busy screen into a software surface: a 40 × 30 tile map, 60 unit
// sprites and a panel with 200 text glyphs.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/SpriteRenderer.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

void WritePicture(const std::filesystem::path& file, int size, Uint32 colour) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, colour);
  IMG_SavePNG(s, file.c_str());
  SDL_FreeSurface(s);
}

void BM_DrawBusyScreen(benchmark::State& state) {
  auto folder = std::filesystem::temp_directory_path() / ("wb_bench_draw_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "image");
  WritePicture(folder / "image/tile.png", 48, 0xFF40A040);
  WritePicture(folder / "image/unit.png", 48, 0xFF2020C0);

  Engine& engine = Engine::Reset();
  engine.screen().width = 1280;
  engine.screen().height = 800;
  engine.SetAssets(std::make_unique<FolderAssetSource>(folder));
  GameObject* cameraObject = CreateGameObject("Main Camera");
  cameraObject->AddComponent<Camera>()->orthographicSize = 720;
  cameraObject->transform().SetPosition({960, 720, -10});
  auto tile = LoadSprite("Image/tile");
  auto unit = LoadSprite("Image/unit");
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) {
      GameObject* t = CreateGameObject("tile");
      t->transform().SetPosition({x * 48.0f + 24, y * 48.0f + 24, 0});
      t->AddComponent<SpriteRenderer>()->sprite = tile;
    }
  for (int i = 0; i < 60; ++i) {
    GameObject* u = CreateGameObject("unit");
    u->transform().SetPosition({(i % 20) * 96.0f + 24, (i / 20) * 240.0f + 200, 0});
    auto* r = u->AddComponent<SpriteRenderer>();
    r->sprite = unit;
    r->sortingOrder = 10;
    r->flipX = i % 2 == 0;
  }
  GameObject* canvas = CreateGameObject("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* panel = CreateGameObject("Panel", &canvas->transform());
  panel->transform().isRect = true;
  panel->transform().rect.sizeDelta = {800, 300};
  panel->AddComponent<Image>()->color = Color{0, 0, 0, 0.6f};
  GameObject* label = CreateGameObject("Text", &panel->transform());
  label->transform().isRect = true;
  label->transform().rect.sizeDelta = {780, 280};
  std::string text;
  for (int i = 0; i < 100; ++i) text += i % 2 ? "军" : "a";
  text += "<color=#FFD000>";
  for (int i = 0; i < 100; ++i) text += i % 2 ? "旗" : "b";
  text += "</color>";
  auto* t = label->AddComponent<Text>();
  t->text = text;
  t->fontSize = 24;

  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 800, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  {
    SdlRenderer renderer(sdl);
    renderer.SetPresent(false);
    renderer.Render(engine.scene());  // warm the texture caches
    for (auto _ : state) renderer.Render(engine.scene());
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
  Engine::Reset();
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_DrawBusyScreen)->Unit(benchmark::kMillisecond);

}  // namespace
