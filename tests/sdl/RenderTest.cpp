/*
 * Checks the drawing of a JSON template by reading single pixels back from memory. The fixture
 * lays out a temporary asset folder with the template and a generated sprite, then points a fresh
 * engine at it. Each test calls Draw once, which instantiates the template and renders the scene
 * directly, without running an engine frame, and then probes points inside and just outside the
 * expected shapes. The probe coordinates are tied to the template's layout, so the two have to
 * change together.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "engine/FileIO.h"
#include "engine/TemplateLoader.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "foundation/data/GameReset.h"

using namespace engine;

namespace {

// Channels are int and not Uint8, so a failed comparison prints numbers and not characters.
struct Pixel {
  int r, g, b;
};

// Draws the render-check template into a 1200 × 750 software surface (one canvas unit is one
// pixel) and reads pixels back, y counted from the bottom as the canvas does.
class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("wb_render_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "prefab/test");
    std::filesystem::create_directories(folder / "image/test");
    std::filesystem::copy_file(std::string(RENDER_FIXTURES) + "/Prefab/Test/RenderCheck.json",
                               folder / "prefab/test/rendercheck.json");
    // Has to be on disk before Draw instantiates the template and renders it.
    WriteSliceSprite();
    Engine& engine = ResetGameForTests();
    engine.screen().width = 1200;
    engine.screen().height = 750;
    engine.SetAssets(std::make_unique<FolderAssetSource>(folder));
    surface = SDL_CreateRGBSurfaceWithFormat(0, 1200, 750, 32, SDL_PIXELFORMAT_RGBA32);
    sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr);
  }
  void TearDown() override {
    // The renderer goes before the SDL renderer it was built on. The pointer is null if Draw never
    // ran, and reset then does nothing.
    renderer.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    ResetGameForTests();
    std::filesystem::remove_all(folder);
  }
  // 30 × 30: 10-pixel blue corners around red.
  void WriteSliceSprite() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 30, 30, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 30; ++x) {
        // Only where both axes are in an outer third is it a corner: (5, 5) is blue, while (15, 5)
        // lies on an edge and is red.
        bool corner = (x < 10 || x >= 20) && (y < 10 || y >= 20);
        auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
        p[0] = corner ? 0 : 255;
        p[1] = 0;
        p[2] = corner ? 255 : 0;
        p[3] = 255;
      }
    IMG_SavePNG(s, (folder / "image/test/slice.png").c_str());
    SDL_FreeSurface(s);
    // The temporary stream closes at the end of the statement, so the border file is complete
    // before anything loads the sprite.
    std::ofstream(folder / "image/test/slice_sprite.json") << R"({"border": [10, 10, 10, 10]})";
  }
  void Draw() {
    // A fatal assertion returns from the function it stands in, so Draw has to return void.
    ASSERT_NE(InstantiateTemplate("Prefab/Test/RenderCheck"), nullptr);
    renderer = std::make_unique<SdlRenderer>(sdl);
    renderer->SetPresent(false);
    renderer->Render(Engine::Get().scene());
    // A person can look at what the test saw.
    if (const char* dump = std::getenv("RENDER_TEST_DUMP")) IMG_SavePNG(surface, dump);
  }
  Pixel At(int x, int yFromBottom) const {
    // x must be 0 to 1199 and y 0 to 749; nothing checks the range. y 0 is the bottom row, 749 in
    // the surface.
    auto* p = static_cast<const Uint8*>(surface->pixels) + (749 - yFromBottom) * surface->pitch + x * 4;
    return {p[0], p[1], p[2]};
  }
  bool IsBackground(Pixel p) const { return p.r < 40 && p.g < 40 && p.b < 40; }

  std::filesystem::path folder;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<SdlRenderer> renderer;
};

TEST_F(RenderTest, OpaqueImageFillsItsRectangleAndNothingElse) {
  Draw();
  Pixel inside = At(200, 150);
  EXPECT_GT(inside.r, 240);
  EXPECT_LT(inside.g, 10);
  EXPECT_TRUE(IsBackground(At(90, 150)));
  EXPECT_TRUE(IsBackground(At(200, 210)));
}

TEST_F(RenderTest, MaskClipsChildrenAndHidesItsOwnGraphic) {
  Draw();
  EXPECT_GT(At(450, 150).g, 240);           // inside the mask
  EXPECT_TRUE(IsBackground(At(380, 150)));  // the child reaches here, the mask does not
  EXPECT_TRUE(IsBackground(At(600, 150)));
}

TEST_F(RenderTest, TextDrawsPixels) {
  Draw();
  // Counts lit pixels in a 400 × 60 area and does not compare shapes, so the test does not depend
  // on the exact glyphs.
  int lit = 0;
  for (int y = 400; y < 460; ++y)
    for (int x = 100; x < 500; ++x) lit += At(x, y).r > 128 ? 1 : 0;
  EXPECT_GT(lit, 200);
  EXPECT_TRUE(IsBackground(At(100, 300)));
}

TEST_F(RenderTest, SlicedImageKeepsCornersUnstretched) {
  Draw();
  // Panel at (700, 300), 300 × 150: corners stay 10 pixels, the rest is the stretched red.
  Pixel corner = At(705, 305);
  // Tells slicing from plain stretching: at ten times its width the picture's corner would be 100
  // pixels wide, and this point, 15 pixels in, would be blue.
  Pixel pastCorner = At(715, 305);
  // Five pixels inside the opposite corner, as the panel ends at (1000, 450).
  Pixel topRight = At(995, 445);
  EXPECT_GT(corner.b, 240);
  EXPECT_LT(corner.r, 10);
  EXPECT_GT(pastCorner.r, 240);
  EXPECT_LT(pastCorner.b, 10);
  EXPECT_GT(topRight.b, 240);
  EXPECT_GT(At(850, 375).r, 240);
}

}  // namespace
