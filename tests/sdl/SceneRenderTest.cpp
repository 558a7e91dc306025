// Drawing scenes built in code into a software surface: alpha, nested canvases and masks, fonts
// shared between renderers, and the screenshot run's clean-up.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Engine.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/SdlRunner.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "foundation/data/GameReset.h"

using namespace engine;

namespace {

// One canvas unit is one pixel at 1200 × 750; y counts from the bottom.
class SceneRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine& engine = ResetGameForTests();
    engine.screen().width = 1200;
    engine.screen().height = 750;
    surface = SDL_CreateRGBSurfaceWithFormat(0, 1200, 750, 32, SDL_PIXELFORMAT_RGBA32);
    sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr);
    canvas = CreateGameObject("Canvas");
    canvas->AddComponent<Canvas>();
  }
  void TearDown() override {
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    ResetGameForTests();
  }
  static GameObject* Box(GameObject* parent, float x, float y, float w, float h) {
    GameObject* box = CreateGameObject("box", &parent->transform());
    Transform& t = box->transform();
    t.isRect = true;
    t.rect.anchorMin = {0, 0};
    t.rect.anchorMax = {0, 0};
    t.rect.pivot = {0, 0};
    t.rect.anchoredPosition = {x, y};
    t.rect.sizeDelta = {w, h};
    return box;
  }
  static Text* AddText(GameObject* object, const std::string& text, Color color) {
    auto* label = object->AddComponent<Text>();
    label->text = text;
    label->fontSize = 60;
    label->color = color;
    return label;
  }
  void Draw(SdlRenderer& renderer) {
    renderer.SetPresent(false);
    renderer.Render(Engine::Get().scene());
  }
  const Uint8* At(int x, int yFromBottom) const {
    return static_cast<const Uint8*>(surface->pixels) + (749 - yFromBottom) * surface->pitch + x * 4;
  }
  int BrightestRed() const {
    int best = 0;
    for (int y = 0; y < 750; ++y)
      for (int x = 0; x < 1200; ++x) best = std::max<int>(best, At(x, y)[0]);
    return best;
  }
  int LitPixels() const {
    int lit = 0;
    for (int y = 0; y < 750; ++y)
      for (int x = 0; x < 1200; ++x) lit += At(x, y)[0] > 100 || At(x, y)[1] > 100 ? 1 : 0;
    return lit;
  }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  GameObject* canvas = nullptr;
};

TEST_F(SceneRenderTest, HalfTransparentTextDrawsAtHalfStrength) {
  AddText(Box(canvas, 100, 100, 900, 200), "\xE2\x96\x88\xE2\x96\x88\xE2\x96\x88 WWW", Color{1, 1, 1, 0.5f});
  SdlRenderer renderer(sdl);
  Draw(renderer);
  // Over the background's 16: half of white lands near 135, a squared alpha near 76.
  int brightest = BrightestRed();
  EXPECT_GT(brightest, 115);
  EXPECT_LT(brightest, 155);
}

TEST_F(SceneRenderTest, TaggedColourFadesWithTheText) {
  AddText(Box(canvas, 100, 100, 900, 200), "<color=#FF0000>\xE2\x96\x88\xE2\x96\x88 WWW</color>", Color{1, 1, 1, 0.5f});
  SdlRenderer renderer(sdl);
  Draw(renderer);
  int brightest = BrightestRed();
  EXPECT_GT(brightest, 115);
  EXPECT_LT(brightest, 155);
}

TEST_F(SceneRenderTest, CanvasInsideACanvasIsDrawnOnceInSiblingOrder) {
  GameObject* inner = Box(canvas, 100, 100, 200, 200);
  inner->AddComponent<Canvas>();
  Box(inner, 0, 0, 200, 200)->AddComponent<Image>()->color = Color{1, 0, 0, 1};
  // A later sibling of the inner canvas lies above it.
  Box(canvas, 100, 100, 200, 200)->AddComponent<Image>()->color = Color{0, 1, 0, 1};
  SdlRenderer renderer(sdl);
  Draw(renderer);
  EXPECT_GT(At(200, 200)[1], 240);
  EXPECT_LT(At(200, 200)[0], 10);
  EXPECT_EQ(LitPixels(), 200 * 200);
}

TEST_F(SceneRenderTest, MaskInsideADisjointMaskShowsNothing) {
  GameObject* outer = Box(canvas, 100, 100, 100, 100);
  outer->AddComponent<Image>()->color = Color{0, 0, 0, 0};
  outer->AddComponent<Mask>()->showMaskGraphic = false;
  GameObject* inner = Box(outer, 200, 0, 100, 100);
  inner->AddComponent<Image>()->color = Color{0, 0, 0, 0};
  inner->AddComponent<Mask>()->showMaskGraphic = false;
  Box(inner, -400, -100, 1000, 400)->AddComponent<Image>()->color = Color{0, 1, 0, 1};
  AddText(Box(inner, -400, -100, 1000, 400), "WWWWWWWWWWWWWWWW\nWWWWWWWWWWWWWWWW", Color{1, 0, 0, 1});
  SdlRenderer renderer(sdl);
  Draw(renderer);
  EXPECT_EQ(LitPixels(), 0);
}

TEST_F(SceneRenderTest, FontsOutliveAnotherRendererGoing) {
  Text* label = AddText(Box(canvas, 100, 100, 900, 200), "Banner", Color{1, 0, 0, 1});
  SdlRenderer kept(sdl);
  {
    SdlRenderer other(sdl);
    Draw(other);
  }
  label->text = "Other";  // a new text texture from the kept renderer's fonts
  Draw(kept);
  EXPECT_GT(LitPixels(), 100);
}

TEST(ScreenshotRunTest, ReleasesItsTexturesBeforeTheirRenderer) {
  ResetGameForTests();
  GameObject* canvas = CreateGameObject("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* label = CreateGameObject("label", &canvas->transform());
  label->transform().isRect = true;
  label->AddComponent<Text>()->text = "Banner";
  ScreenshotOptions options;
  options.width = 320;
  options.height = 200;
  options.frames = 2;
  options.file = (std::filesystem::temp_directory_path() / ("wb_shot_" + std::to_string(::getpid()) + ".png")).string();
  SDL_ClearError();
  EXPECT_EQ(RunScreenshot(Engine::Get(), options), 0);
  // Destroying a text texture after its renderer reads freed memory, and SDL says so.
  EXPECT_STREQ(SDL_GetError(), "");
  EXPECT_TRUE(std::filesystem::is_regular_file(options.file));
  std::filesystem::remove(options.file);
  ResetGameForTests();
}

// Layout measures at the pixel size the screen gets, at any canvas scale: a right-aligned line
// ends at its box's right edge, never past it and not far short of it.
TEST(TextPlacementTest, RightAlignedLineEndsAtTheBoxEdgeAtEveryScale) {
  for (auto [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}, std::pair{2560, 1440}}) {
    SCOPED_TRACE(width);
    Engine& engine = ResetGameForTests();
    engine.screen().width = width;
    engine.screen().height = height;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr);
    float right = 0, lineWidth = 0;
    {
      SdlRenderer renderer(sdl);
      renderer.SetPresent(false);
      GameObject* canvasObject = CreateGameObject("Canvas");
      auto* canvas = canvasObject->AddComponent<Canvas>();
      GameObject* box = CreateGameObject("label", &canvasObject->transform());
      Transform& t = box->transform();
      t.isRect = true;
      t.rect.anchorMin = t.rect.anchorMax = t.rect.pivot = {0, 0};
      t.rect.anchoredPosition = {100, 100};
      t.rect.sizeDelta = {1000, 100};
      auto* label = box->AddComponent<Text>();
      label->fontSize = 20;
      label->alignment = TextAnchor::UpperRight;
      // Ends in a letter whose ink reaches close to its advance.
      label->text = "The quick brown fox jumps over the lazy dog, AVAWAY To Ty \xE5\x86\x9B\xE6\x97\x97 H";
      renderer.Render(engine.scene());
      right = 1100 * canvas->ScaleFactor();
      lineWidth = label->Lines()[0].width * canvas->ScaleFactor();
    }
    int inkRight = -1;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        if (static_cast<const Uint8*>(surface->pixels)[y * surface->pitch + x * 4] > 100)
          inkRight = std::max(inkRight, x);
    EXPECT_LE(inkRight, right + 1);
    // The shaper places glyphs a little tighter than whole-pixel advances add up to, and the
    // last letter keeps its side bearing.
    EXPECT_GE(inkRight, right - 4 - lineWidth * 0.01f);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  ResetGameForTests();
}

}  // namespace
