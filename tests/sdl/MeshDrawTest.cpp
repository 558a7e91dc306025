// Meshes of plain quads (the clipped nine-slice bars) are drawn as rectangle copies: neighbouring
// quads at fractional edges meet without a seam or an overlap, and cover what the triangles would.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/MeshGraphic.h"
#include "foundation/data/GameReset.h"

using namespace engine;

namespace {

TEST(MeshDrawTest, QuadsAtFractionalEdgesLeaveNoSeam) {
  auto folder = std::filesystem::temp_directory_path() / ("wb_mesh_draw_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "image");
  // The picture is solid opaque white, so a gap between quads shows up as dark background whatever
  // part of the texture a quad samples.
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 30, 10, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(picture, nullptr, 0xFFFFFFFF);
  IMG_SavePNG(picture, (folder / "image/bar.png").c_str());
  SDL_FreeSurface(picture);
  Engine& engine = ResetGameForTests();
  engine.screen().width = 1200;
  engine.screen().height = 750;
  engine.SetAssets(std::make_unique<FolderAssetSource>(folder));
  GameObject* canvas = CreateGameObject("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* bar = CreateGameObject("bar", &canvas->transform());
  Transform& t = bar->transform();
  t.isRect = true;
  t.rect.anchorMin = t.rect.anchorMax = t.rect.pivot = {0, 0};
  // Lifts the mesh by 100: its local y from 0 to 20 lands on canvas y 100 to 120, and the probe
  // row 110 runs through the middle.
  t.rect.anchoredPosition = {0, 100};
  auto* mesh = bar->AddComponent<MeshGraphic>();
  mesh->texture = LoadSprite("Image/bar");
  // Three bands along x as a clipped bar builds them: lower-left, upper-left, upper-right,
  // lower-right, then two triangles.
  const float edges[] = {10.6f, 50.3f, 90.5f, 130.7f};
  for (int band = 0; band < 3; ++band) {
    // Index of this band's first vertex. Band 1 starts at 4, so its triangles are 4, 5, 6 and 6,
    // 7, 4.
    int at = static_cast<int>(mesh->vertices.size());
    // Neighbouring bands take their shared edge from the same array entry, so band 0 ends exactly
    // where band 1 begins, at 50.3. Texture thirds follow the same way: band 1 samples from 1/3 to
    // 2/3.
    float x0 = edges[band], x1 = edges[band + 1], u0 = band / 3.0f, u1 = (band + 1) / 3.0f;
    mesh->vertices.push_back({{x0, 0}, Color::White(), {u0, 0}});
    mesh->vertices.push_back({{x0, 20}, Color::White(), {u0, 1}});
    mesh->vertices.push_back({{x1, 20}, Color::White(), {u1, 1}});
    mesh->vertices.push_back({{x1, 0}, Color::White(), {u1, 0}});
    mesh->indices.insert(mesh->indices.end(), {at, at + 1, at + 2, at + 2, at + 3, at});
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1200, 750, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(sdl, nullptr);
  {
    // The inner scope destroys this renderer before SDL_DestroyRenderer below takes away the SDL
    // renderer it works with.
    SdlRenderer renderer(sdl);
    renderer.SetPresent(false);
    renderer.Render(engine.scene());
  }
  auto lit = [&](int x) {
    auto* p = static_cast<const Uint8*>(surface->pixels) + (749 - 110) * surface->pitch + x * 4;
    return p[0] > 200;
  };
  // Edges 10.6 and 130.7 round to 11 and 131, so columns 11 to 130 must be lit, including those
  // around the inner edges at 50.3 and 90.5. Columns 10 and 131 are left unchecked, as the outer
  // edges pass through or next to them; 9 and 132 must stay dark.
  for (int x = 11; x <= 130; ++x) EXPECT_TRUE(lit(x)) << x;
  EXPECT_FALSE(lit(9));
  EXPECT_FALSE(lit(132));
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
  ResetGameForTests();
  std::filesystem::remove_all(folder);
}

}  // namespace
