// Drawing one frame of a busy screen into a software surface: a 40 × 30 tile map, 60 unit
// sprites and a panel with 200 text glyphs; and a battle frame (map tiles, units, their clipped
// bars and labels) against a plain loop of SDL copies of the same textures and rectangles.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/SpriteRenderer.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshGraphic.h"
#include "engine/ui/Text.h"
#include "foundation/kit/ExtendImage.h"

using namespace engine;

namespace {

// The colour is written as a raw pixel of the RGBA32 surface, whose bytes lie in memory as red,
// green, blue, alpha. On a little-endian machine 0xFF40A040 is therefore alpha FF, blue 40, green
// A0, red 40: an opaque green. The target folder has to exist already.
void WritePicture(const std::filesystem::path& file, int size, Uint32 colour) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, colour);
  IMG_SavePNG(s, file.c_str());
  SDL_FreeSurface(s);
}

void BM_DrawBusyScreen(benchmark::State& state) {
  // The process id keeps two runs at the same time from writing into, or deleting, each other's
  // pictures.
  auto folder = std::filesystem::temp_directory_path() / ("wb_bench_draw_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "image");
  WritePicture(folder / "image/tile.png", 48, 0xFF40A040);
  WritePicture(folder / "image/unit.png", 48, 0xFF2020C0);

  Engine& engine = Engine::Reset();
  engine.screen().width = 1280;
  engine.screen().height = 800;
  // The pictures are on disk and the source is set before the first LoadSprite below, which looks
  // its sprites up there.
  engine.SetAssets(std::make_unique<FolderAssetSource>(folder));
  GameObject* cameraObject = CreateGameObject("Main Camera");
  // The size is half the visible height, so 720 shows 1440 units, exactly the 30 rows of 48. At
  // 1280 × 800 the view is 2304 units wide, so all 1920 units of the map are in sight and no tile
  // is left out of the frame.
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
    // Three rows of twenty: unit 59 lands at x = 19 * 96 + 24 = 1848, y = 2 * 240 + 200 = 680,
    // still on the map.
    u->transform().SetPosition({(i % 20) * 96.0f + 24, (i / 20) * 240.0f + 200, 0});
    auto* r = u->AddComponent<SpriteRenderer>();
    r->sprite = unit;
    r->sortingOrder = 10;
    // Every other unit is mirrored, so the frame holds both plain and flipped copies.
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
  // Latin and Chinese characters alternate, and the second hundred sits inside a colour tag, so
  // the label mixes scripts and rich text. The tags themselves are not among the 200 glyphs.
  for (int i = 0; i < 100; ++i) text += i % 2 ? "军" : "a";
  text += "<color=#FFD000>";
  for (int i = 0; i < 100; ++i) text += i % 2 ? "旗" : "b";
  text += "</color>";
  auto* t = label->AddComponent<Text>();
  t->text = text;
  t->fontSize = 24;

  // The software renderer draws into this surface, so no window is needed. Its size matches the
  // screen size given to the engine above.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 800, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  {
    // Lives in its own block so that it is destroyed before the SDL renderer it draws with.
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

// A unit figure: an opaque body on a transparent square, as the generated unit art is.
void WriteFigurePicture(const std::filesystem::path& file, int size) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Rows are stepped by pitch, since a surface may pad them, and the channels are written byte
      // by byte, which gives the same colour on either byte order.
      auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
      // For size 48 the body covers x 13 to 35 and y 7 to 47, that is 943 of 2304 pixels. The rest
      // keeps the same colour with zero alpha, so the sprite has to be blended.
      bool body = x > size / 4 && x < size * 3 / 4 && y > size / 8;
      p[0] = 32;
      p[1] = 32;
      p[2] = 192;
      p[3] = body ? 255 : 0;
    }
  IMG_SavePNG(s, file.c_str());
  SDL_FreeSurface(s);
}

// A 24 × 8 bar: 4-pixel caps around a lighter middle.
void WriteBarPicture(const std::filesystem::path& folder) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 24, 8, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 24; ++x) {
      auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
      bool cap = x < 4 || x >= 20;
      p[0] = cap ? 120 : 220;
      p[1] = cap ? 20 : 40;
      p[2] = 30;
      p[3] = 255;
    }
  IMG_SavePNG(s, (folder / "image/bar.png").c_str());
  SDL_FreeSurface(s);
  // The 4s equal the width of the caps drawn above, so the two have to change together. The
  // temporary stream closes at the end of the statement, which puts the file on disk before the
  // sprite is loaded.
  std::ofstream(folder / "image/bar_sprite.json") << R"({"border": [4, 2, 4, 2]})";
}

// Pass opaque only for pictures whose pixels all have full alpha: blending is then switched off
// and the copy overwrites what lies below. The texture keeps its own pixels, so the surface can go
// at once; the caller destroys the texture.
SDL_Texture* LoadTexture(SDL_Renderer* sdl, const std::filesystem::path& file, bool opaque) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  SDL_Texture* texture = SDL_CreateTextureFromSurface(sdl, loaded);
  SDL_FreeSurface(loaded);
  SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  return texture;
}

// Processor time used by the calling thread, so time spent waiting or preempted is left out. Only
// the difference of two readings means anything.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// What the reference draws: one texture region into one screen rectangle (origin top-left).
struct Copy {
  // Not owned: the textures are destroyed at the end of the benchmark, after the last draw of the
  // list.
  SDL_Texture* texture;
  SDL_Rect source;
  SDL_FRect dest;
};

// 200 map tiles of 60 pixels, 60 units on them with a clipped hit-point bar each, and 30 unit
// labels; one world unit and one canvas unit are one pixel of the 1200 × 750 surface.
void BM_DrawBattleFrame(benchmark::State& state) {
  auto folder = std::filesystem::temp_directory_path() / ("wb_bench_battle_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "image");
  WritePicture(folder / "image/tile.png", 60, 0xFF40A040);
  WriteFigurePicture(folder / "image/unit.png", 48);
  WriteBarPicture(folder);

  Engine& engine = Engine::Reset();
  engine.screen().width = 1200;
  engine.screen().height = 750;
  engine.SetAssets(std::make_unique<FolderAssetSource>(folder));
  GameObject* cameraObject = CreateGameObject("Main Camera");
  // Half of the 750-pixel height, which with the centre at (600, 375) makes world coordinates
  // equal pixels counted from the lower left. The reference rectangles below rely on this.
  cameraObject->AddComponent<Camera>()->orthographicSize = 375;
  cameraObject->transform().SetPosition({600, 375, -10});
  auto tile = LoadSprite("Image/tile");
  auto unit = LoadSprite("Image/unit");
  auto bar = LoadSprite("Image/bar");
  // Kept because bars, labels and the reference copies are all placed from the same centres.
  std::vector<Vec2> tileCentres, unitCentres;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) {
      GameObject* t = CreateGameObject("tile");
      tileCentres.push_back({x * 60.0f + 30, y * 60.0f + 30});
      t->transform().SetPosition({tileCentres.back().x, tileCentres.back().y, 0});
      t->AddComponent<SpriteRenderer>()->sprite = tile;
    }
  for (int i = 0; i < 60; ++i) {
    GameObject* u = CreateGameObject("unit");
    // Rows at y 90, 270 and 450, each of them a tile centre: unit 25 stands at (330, 270).
    unitCentres.push_back({(i % 20) * 60.0f + 30, (i / 20) * 180.0f + 90});
    u->transform().SetPosition({unitCentres.back().x, unitCentres.back().y, 0});
    auto* r = u->AddComponent<SpriteRenderer>();
    r->sprite = unit;
    r->sortingOrder = 10;
  }
  GameObject* canvas = CreateGameObject("Canvas");
  canvas->AddComponent<Canvas>();
  // With anchors and pivot all at zero, the position is the lower-left corner measured from the
  // canvas's own, and sizeDelta is the plain size. World centres can thus be used directly as
  // canvas positions.
  auto place = [&](GameObject* object, Vec2 lowerLeft, Vec2 size) {
    Transform& t = object->transform();
    t.isRect = true;
    t.rect.anchorMin = t.rect.anchorMax = t.rect.pivot = {0, 0};
    t.rect.anchoredPosition = lowerLeft;
    t.rect.sizeDelta = size;
  };
  std::vector<ExtendUI::ExtendImage*> bars;
  for (int i = 0; i < 60; ++i) {
    GameObject* b = CreateGameObject("bar", &canvas->transform());
    place(b, {unitCentres[i].x - 24, unitCentres[i].y + 28}, {48, 8});
    auto* image = b->AddComponent<ExtendUI::ExtendImage>();
    image->sprite = bar;
    image->type = Image::Type::Filled;
    image->fillMethod = Image::FillMethod::Horizontal;
    image->m_SlicedClipMode = true;
    // Fills run from 0.1 to 1.0 in tenths and repeat every ten bars, so the frame has bars cut at
    // many widths as well as full ones.
    image->SetFillAmount(static_cast<float>(i % 10 + 1) / 10);
    bars.push_back(image);
  }
  std::vector<Text*> labels;
  for (int i = 0; i < 30; ++i) {
    GameObject* l = CreateGameObject("label", &canvas->transform());
    place(l, {unitCentres[i].x - 40, unitCentres[i].y - 50}, {80, 20});
    auto* text = l->AddComponent<Text>();
    text->text = (i % 2 ? "军旗 " : "Lance ") + std::to_string(10 + i);
    text->fontSize = 14;
    labels.push_back(text);
  }
  // Has to come before the reference is built, which reads its quads from these meshes.
  engine.RunFrame();  // the bars build their meshes

  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1200, 750, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  {
    SdlRenderer renderer(sdl);
    renderer.SetPresent(false);
    renderer.Render(engine.scene());  // warm the texture caches

    // The reference: the same pictures, regions and rectangles, copied in the same order.
    SDL_Texture* tileTexture = LoadTexture(sdl, folder / "image/tile.png", true);
    SDL_Texture* unitTexture = LoadTexture(sdl, folder / "image/unit.png", false);
    SDL_Texture* barTexture = LoadTexture(sdl, folder / "image/bar.png", true);
    std::vector<SDL_Texture*> labelTextures;
    std::vector<Copy> copies;
    // World y grows upwards and SDL's downwards, so the top edge is 750 minus the centre minus
    // half the height: a tile centred at y 30 starts at 690, the bottom row of the surface.
    for (Vec2 c : tileCentres) copies.push_back({tileTexture, {0, 0, 60, 60}, {c.x - 30, 750 - c.y - 30, 60, 60}});
    for (Vec2 c : unitCentres) copies.push_back({unitTexture, {0, 0, 48, 48}, {c.x - 24, 750 - c.y - 24, 48, 48}});
    for (ExtendUI::ExtendImage* image : bars) {
      const MeshGraphic* mesh = image->GetComponent<MeshGraphic>();
      // Four vertices make a quad; the first and third are taken as its lower-left and upper-right
      // corners. The bound skips an incomplete last group, and an empty mesh adds no copies.
      for (size_t q = 0; q + 3 < mesh->vertices.size(); q += 4) {
        Vec3 low = image->transform().TransformPoint({mesh->vertices[q].position.x, mesh->vertices[q].position.y, 0});
        Vec3 high =
            image->transform().TransformPoint({mesh->vertices[q + 2].position.x, mesh->vertices[q + 2].position.y, 0});
        Vec2 uvLow = mesh->vertices[q].uv, uvHigh = mesh->vertices[q + 2].uv;
        // Texture coordinates become pixels of the 24 × 8 picture, with v turned over because SDL
        // counts rows from the top. A quad from (0, 0) to (0.5, 1) gives the source {0, 0, 12, 8};
        // the casts cut off fractions.
        SDL_Rect source{static_cast<int>(uvLow.x * 24), static_cast<int>((1 - uvHigh.y) * 8),
                        static_cast<int>((uvHigh.x - uvLow.x) * 24), static_cast<int>((uvHigh.y - uvLow.y) * 8)};
        copies.push_back({barTexture, source, {low.x, 750 - high.y, high.x - low.x, high.y - low.y}});
      }
    }
    for (Text* text : labels) {
      TTF_Font* font = renderer.fonts().Get(text->fontSize, false, false);
      // Rendered once here, so the reference times only the copying of finished text. A label with
      // no font or no surface is left out of the list, which the copies counter shows.
      SDL_Surface* rendered = font ? TTF_RenderUTF8_Blended(font, text->text.c_str(), {255, 255, 255, 255}) : nullptr;
      if (!rendered) continue;
      SDL_Texture* texture = SDL_CreateTextureFromSurface(sdl, rendered);
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      // The top-left corner of the 20-unit-high label, as its pivot is the lower left. Label 0
      // begins at (-10, 40), so its top is at 60 and the copy starts at screen y 690.
      Vec3 at = text->transform().TransformPoint({0, 20, 0});
      copies.push_back({texture,
                        {0, 0, rendered->w, rendered->h},
                        {at.x, 750 - at.y, static_cast<float>(rendered->w), static_cast<float>(rendered->h)}});
      labelTextures.push_back(texture);
      SDL_FreeSurface(rendered);
    }
    // Draws in list order, tiles, then units, bars and labels, so later copies cover earlier ones.
    auto drawReference = [&] {
      SDL_SetRenderDrawColor(sdl, 16, 18, 24, 255);
      SDL_RenderClear(sdl);
      for (const Copy& copy : copies) SDL_RenderCopyF(sdl, copy.texture, &copy.source, &copy.dest);
    };

    double engineSeconds = 0, rawSeconds = 0;
    for (auto _ : state) {
      // Interleaved and timed on this thread's clock, so a busy machine weighs on both alike.
      double start = ThreadSeconds();
      renderer.Render(engine.scene());
      double middle = ThreadSeconds();
      drawReference();
      double end = ThreadSeconds();
      engineSeconds += middle - start;
      rawSeconds += end - middle;
      // Only the engine's part is reported as the iteration's time; the reference shows up just in
      // the counters.
      state.SetIterationTime(middle - start);
    }
    state.counters["copies"] = static_cast<double>(copies.size());
    state.counters["raw_ms"] = rawSeconds * 1000 / static_cast<double>(state.iterations());
    state.counters["ratio_to_raw"] = rawSeconds > 0 ? engineSeconds / rawSeconds : 0;
    // Textures belong to the SDL renderer, so they are destroyed while it still exists; the
    // surface it draws into goes after it.
    for (SDL_Texture* t : labelTextures) SDL_DestroyTexture(t);
    for (SDL_Texture* t : {tileTexture, unitTexture, barTexture}) SDL_DestroyTexture(t);
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
  Engine::Reset();
  std::filesystem::remove_all(folder);
}
// UseManualTime makes the benchmark take the times given to SetIterationTime instead of timing the
// whole loop body, which also contains the reference.
BENCHMARK(BM_DrawBattleFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
