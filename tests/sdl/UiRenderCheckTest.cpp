// Render checks of the game's UI drawings through the SDL backend's offscreen renderer, read back
// as pixels: the radar chart's vertices, the ends of clipped and filled bars, radial fills, the
// skin's 9-slice corners, a toast's box and a full-screen panel in the program's own scene. Only
// pixels are checked, so the drawing code behind them may change freely.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "engine/AssetSource.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/data/GameReset.h"
#include "foundation/kit/ExtendImage.h"
#include "foundation/kit/RadarMap.h"
#include "foundation/shell/FirstScene.h"
#include "foundation/ui/UIManager.h"

using namespace engine;

namespace {

struct Pixel {
  int r, g, b;
};

// The test's own pictures first, then the built demo content (templates and the UI skin).
class LayeredAssets : public AssetSource {
 public:
  LayeredAssets(std::filesystem::path own, std::filesystem::path content) : own_(own), content_(content) {}
  std::optional<std::string> Read(const std::string& path) override {
    if (auto bytes = own_.Read(path)) return bytes;
    return content_.Read(path);
  }
  std::optional<std::filesystem::path> FileOf(const std::string& path) override {
    if (auto file = own_.FileOf(path)) return file;
    return content_.FileOf(path);
  }

 private:
  FolderAssetSource own_, content_;
};

// Draws real frames into a software surface; at 1200 × 750 one canvas unit is one pixel. y counts
// from the bottom, as the canvas does.
class UiRenderCheckTest : public ::testing::Test {
 protected:
  static constexpr Pixel kBackground{16, 18, 24};  // what the renderer clears to

  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("wb_ui_render_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "image/test");
    std::filesystem::create_directories(folder / "prefab/ui");
    // 30 × 30 with a 10-pixel border: blue left third, green middle, yellow right third.
    WritePicture("bar", 30, 30, [](int x, int) {
      return x < 10 ? Pixel{0, 0, 255} : x < 20 ? Pixel{0, 255, 0} : Pixel{255, 255, 0};
    });
    std::ofstream(folder / "image/test/bar_sprite.json") << R"({"border": [10, 10, 10, 10]})";
    WritePicture("white", 8, 8, [](int, int) { return Pixel{255, 255, 255}; });
    ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(WARBANNER_DEMO_RESOURCES) / "data"))
        << "the demo content is built with the program";
    UseScreen(1200, 750);
  }
  void TearDown() override {
    Engine::Get().SetRenderer(nullptr);
    renderer.reset();
    if (sdl) SDL_DestroyRenderer(sdl);
    if (surface) SDL_FreeSurface(surface);
    ResetGameForTests();
    std::filesystem::remove_all(folder);
  }

  // A fresh engine drawing into a surface of this size.
  void UseScreen(int width, int height, int safeMargin = 0) {
    Engine::Get().SetRenderer(nullptr);
    renderer.reset();
    if (sdl) SDL_DestroyRenderer(sdl);
    if (surface) SDL_FreeSurface(surface);
    Engine& engine = ResetGameForTests();
    engine.settings().SetInt("safe_area_margin", safeMargin);
    engine.screen().Resize(width, height, engine.settings());
    engine.SetAssets(std::make_unique<LayeredAssets>(folder, WARBANNER_DEMO_RESOURCES));
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr);
    renderer = std::make_unique<SdlRenderer>(sdl);
    renderer->SetPresent(false);
    engine.SetRenderer(renderer.get());
  }
  void WritePicture(const std::string& name, int width, int height, Pixel (*colour)(int x, int y)) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        Pixel c = colour(x, y);
        auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
        p[0] = static_cast<Uint8>(c.r);
        p[1] = static_cast<Uint8>(c.g);
        p[2] = static_cast<Uint8>(c.b);
        p[3] = 255;
      }
    IMG_SavePNG(s, (folder / "image/test" / (name + ".png")).c_str());
    SDL_FreeSurface(s);
  }
  // Real frames: updates, late updates (meshes are built there) and the draw.
  void Frames(int count) {
    Engine::Get().RunFrames(count);
    // A person can look at what the test saw.
    if (const char* dump = std::getenv("RENDER_TEST_DUMP")) IMG_SavePNG(surface, dump);
  }

  Pixel At(int x, int yFromBottom) const {
    auto* p = static_cast<const Uint8*>(surface->pixels) + (surface->h - 1 - yFromBottom) * surface->pitch + x * 4;
    return {p[0], p[1], p[2]};
  }
  static bool Near(Pixel a, Pixel b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
  }
  bool IsBackground(int x, int y) const { return Near(At(x, y), kBackground, 2); }
  static std::string Describe(Pixel p) {
    return "(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) + ")";
  }

  static Canvas* MakeCanvas() { return CreateGameObject("Canvas")->AddComponent<Canvas>(); }
  // A rect placed by its lower-left corner in canvas units.
  static GameObject* Box(Transform& parent, float x, float y, float w, float h, Vec2 pivot = {0, 0}) {
    GameObject* box = CreateGameObject("box", &parent);
    Transform& t = box->transform();
    t.isRect = true;
    t.rect.anchorMin = t.rect.anchorMax = {0, 0};
    t.rect.pivot = pivot;
    t.rect.anchoredPosition = {x + w * pivot.x, y + h * pivot.y};
    t.rect.sizeDelta = {w, h};
    return box;
  }
  ExtendUI::ExtendImage* Bar(Transform& parent, float y, float fill) {
    auto* bar = Box(parent, 100, y, 300, 30)->AddComponent<ExtendUI::ExtendImage>();
    bar->sprite = LoadSprite("Image/Test/Bar");
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->m_SlicedClipMode = true;
    bar->SetFillAmount(fill);
    return bar;
  }

  std::filesystem::path folder;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<SdlRenderer> renderer;
};

constexpr Pixel kBlue{0, 0, 255}, kGreen{0, 255, 0}, kYellow{255, 255, 0}, kRed{255, 0, 0};

TEST_F(UiRenderCheckTest, TheRadarChartReachesEachValueAlongItsAxis) {
  Canvas* canvas = MakeCanvas();
  GameObject* chart = Box(canvas->transform(), 450, 225, 300, 300, {0.5f, 0.5f});  // centre 600, 375
  auto* radar = chart->AddComponent<RadarMap>();
  radar->sideLength = 0;  // the hub at the centre
  radar->scale = 10;
  radar->material = Color(1, 0, 0, 1);
  radar->element = {10, 6, 12, 4, 8};  // luck, command, intelligence, agility, force
  Frames(2);
  EXPECT_TRUE(Near(At(600, 375), kRed, 10)) << Describe(At(600, 375));
  for (int axis = 1; axis <= 5; ++axis) {
    // Axis 1 points up-left, the others follow counter-clockwise, 72 degrees apart.
    float theta = 72.0f * static_cast<float>(axis) * std::numbers::pi_v<float> / 180.0f;
    Vec2 direction{-std::sin(theta), std::cos(theta)};
    float radius = radar->element[static_cast<size_t>(axis - 1)] * 10;
    auto at = [&](float r) { return Vec2{600 + direction.x * r, 375 + direction.y * r}; };
    Vec2 inside = at(radius - 6), outside = at(radius + 6);
    Pixel in = At(static_cast<int>(std::lround(inside.x)), static_cast<int>(std::lround(inside.y)));
    EXPECT_TRUE(Near(in, kRed, 10)) << "axis " << axis << " inside " << Describe(in);
    EXPECT_TRUE(IsBackground(static_cast<int>(std::lround(outside.x)), static_cast<int>(std::lround(outside.y))))
        << "axis " << axis << " beyond its value";
  }
}

TEST_F(UiRenderCheckTest, ClippedBarsCutTheirEndCapsAndStretchOnlyTheMiddle) {
  Canvas* canvas = MakeCanvas();
  // 300 wide with 10-unit caps: the caps hold 1/30 of the bar each.
  Bar(canvas->transform(), 600, 1);
  Bar(canvas->transform(), 550, 0.5f);
  Bar(canvas->transform(), 500, 0.98f);
  Bar(canvas->transform(), 450, 0.02f);
  Frames(2);
  struct Probe {
    int x, y;
    Pixel expected;
    bool background;
  };
  const std::vector<Probe> probes = {
      // Full: blue cap, green middle, yellow cap ending at 400.
      {105, 615, kBlue, false},
      {250, 615, kGreen, false},
      {395, 615, kYellow, false},
      {404, 615, {}, true},
      // Half: the middle ends at 250 and there is no right cap.
      {105, 565, kBlue, false},
      {245, 565, kGreen, false},
      {255, 565, {}, true},
      {395, 565, {}, true},
      // 0.98: the right cap is cut at 394, keeping its own colour.
      {385, 515, kGreen, false},
      {392, 515, kYellow, false},
      {397, 515, {}, true},
      // 0.02: only the left cap, cut at 106.
      {103, 465, kBlue, false},
      {109, 465, {}, true},
  };
  for (const Probe& p : probes) {
    std::string where = "at " + std::to_string(p.x) + ", " + std::to_string(p.y);
    if (p.background)
      EXPECT_TRUE(IsBackground(p.x, p.y)) << where << " " << Describe(At(p.x, p.y));
    else
      EXPECT_TRUE(Near(At(p.x, p.y), p.expected, 10)) << where << " " << Describe(At(p.x, p.y));
  }
}

TEST_F(UiRenderCheckTest, FilledExtendImagesDrawTheirRadialAndStraightShares) {
  Canvas* canvas = MakeCanvas();
  auto filled = [&](float x, float y, float w, float h, Image::FillMethod method, float amount) {
    auto* image = Box(canvas->transform(), x, y, w, h)->AddComponent<ExtendUI::ExtendImage>();
    image->sprite = LoadSprite("Image/Test/White");
    image->type = Image::Type::Filled;
    image->fillMethod = method;
    image->m_SlicedClipMode = true;  // without a bordered sprite it fills as a plain image does
    image->SetFillAmount(amount);
    image->color = Color(0, 1, 0, 1);
  };
  filled(800, 100, 200, 200, Image::FillMethod::Radial360, 0.25f);  // centre 900, 200
  filled(800, 400, 200, 200, Image::FillMethod::Radial360, 0.75f);  // centre 900, 500
  filled(200, 100, 200, 40, Image::FillMethod::Horizontal, 0.5f);
  Frames(2);
  auto lit = [&](int x, int y) { return Near(At(x, y), kGreen, 10); };
  // A quarter turn clockwise from the top: the upper-right quarter only.
  EXPECT_TRUE(lit(950, 250));
  EXPECT_TRUE(IsBackground(850, 250));
  EXPECT_TRUE(IsBackground(950, 150));
  EXPECT_TRUE(IsBackground(850, 150));
  // Three quarters: all but the upper-left quarter.
  EXPECT_TRUE(lit(950, 550));
  EXPECT_TRUE(lit(950, 450));
  EXPECT_TRUE(lit(850, 450));
  EXPECT_TRUE(IsBackground(850, 550));
  // Half of a straight fill from the left.
  EXPECT_TRUE(lit(295, 120));
  EXPECT_TRUE(IsBackground(305, 120));
}

// The skin's panels drawn sliced much larger than their pictures: each corner is the picture's
// own corner pixel for pixel, the edges stretch along one axis only, the middle is the fill.
TEST_F(UiRenderCheckTest, SkinPanelsKeepTheirCornersWhenSliced) {
  struct Panel {
    const char* path;
    int border;
  };
  const std::vector<Panel> panels = {
      {"Image/UI/Skin/Panel", 20}, {"Image/UI/Skin/PanelDark", 20}, {"Image/UI/Skin/PanelLight", 14}};
  Canvas* canvas = MakeCanvas();
  const int x0 = 100, w = 300, h = 160;
  std::vector<int> bottoms;
  for (size_t i = 0; i < panels.size(); ++i) {
    int y0 = 40 + static_cast<int>(i) * 230;
    bottoms.push_back(y0);
    auto* image = Box(canvas->transform(), x0, static_cast<float>(y0), w, h)->AddComponent<Image>();
    image->sprite = LoadSprite(panels[i].path);
    ASSERT_NE(image->sprite, nullptr) << panels[i].path;
    image->type = Image::Type::Sliced;
  }
  Frames(1);

  for (size_t i = 0; i < panels.size(); ++i) {
    const Panel& panel = panels[i];
    auto file = Engine::Get().assets()->FileOf(panel.path);
    ASSERT_TRUE(file) << panel.path;
    SDL_Surface* loaded = IMG_Load(file->c_str());
    ASSERT_NE(loaded, nullptr) << panel.path;
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    const int size = picture->w, b = panel.border;
    ASSERT_EQ(picture->h, size);
    // The picture's pixel as drawn over the cleared background.
    auto expected = [&](int sx, int sy) {
      auto* p = static_cast<const Uint8*>(picture->pixels) + sy * picture->pitch + sx * 4;
      float a = p[3] / 255.0f;
      auto mix = [a](int src, int dst) { return static_cast<int>(std::lround(src * a + dst * (1 - a))); };
      return Pixel{mix(p[0], kBackground.r), mix(p[1], kBackground.g), mix(p[2], kBackground.b)};
    };
    // Panel pixel (column, row from its top) as drawn.
    const int y0 = bottoms[i];
    auto drawn = [&](int column, int rowFromTop) { return At(x0 + column, y0 + h - 1 - rowFromTop); };
    int wrongCorners = 0, wrongEdges = 0;
    std::string firstWrong;
    for (int sy = 0; sy < size; ++sy)
      for (int sx = 0; sx < size; ++sx) {
        bool left = sx < b, right = sx >= size - b, top = sy < b, bottom = sy >= size - b;
        if (!(left || right) || !(top || bottom)) continue;
        int column = left ? sx : w - (size - sx);
        int row = top ? sy : h - (size - sy);
        if (!Near(drawn(column, row), expected(sx, sy), 4)) {
          if (firstWrong.empty())
            firstWrong = std::to_string(sx) + ", " + std::to_string(sy) + ": " + Describe(drawn(column, row)) +
                         " for " + Describe(expected(sx, sy));
          ++wrongCorners;
        }
      }
    // The top and left edges halfway along: the picture's middle column and row.
    for (int k = 0; k < b; ++k) {
      wrongEdges += Near(drawn(w / 2, k), expected(size / 2, k), 4) ? 0 : 1;
      wrongEdges += Near(drawn(k, h / 2), expected(k, size / 2), 4) ? 0 : 1;
    }
    EXPECT_EQ(wrongCorners, 0) << panel.path << ", first at picture pixel " << firstWrong;
    EXPECT_EQ(wrongEdges, 0) << panel.path;
    EXPECT_TRUE(Near(drawn(w / 2, h / 2), expected(size / 2, size / 2), 4)) << panel.path;
    EXPECT_TRUE(IsBackground(x0 - 2, y0 + h / 2)) << panel.path;
    EXPECT_TRUE(IsBackground(x0 + w + 1, y0 + h / 2)) << panel.path;
    SDL_FreeSurface(picture);
  }
}

class FullPanel : public UIBase {
 public:
  void Events() override {}
  void Refresh() override {}
};

// The bounding box of every pixel that is not background.
struct Extent {
  int left = 1 << 30, right = -1, bottom = 1 << 30, top = -1;
  bool Empty() const { return right < 0; }
};

TEST_F(UiRenderCheckTest, AToastShowsItsBoxAndTextInTheProgramsScene) {
  // Wider than the reference: the canvas is 1500 × 750 units, 4/3 pixels each.
  UseScreen(2000, 1000);
  BuildFirstSceneObjects();
  UIManager::Instance().ShowMessage("军旗 Banner");
  Frames(30);  // half a second: the box has faded in and stands still
  Extent box;
  int white = 0;
  for (int y = 0; y < 1000; ++y)
    for (int x = 0; x < 2000; ++x) {
      if (IsBackground(x, y)) continue;
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
      box.bottom = std::min(box.bottom, y);
      box.top = std::max(box.top, y);
      Pixel p = At(x, y);
      white += p.r > 200 && p.g > 200 && p.b > 200 ? 1 : 0;
    }
  ASSERT_FALSE(box.Empty()) << "nothing drawn";
  // The box: 520 × 64 units, 120 (plus the clip's 15) above the centre.
  EXPECT_NEAR((box.left + box.right) / 2.0, 1000, 3);
  EXPECT_NEAR(box.right - box.left + 1, 520 * 4 / 3.0, 4);
  EXPECT_NEAR(box.top - box.bottom + 1, 64 * 4 / 3.0, 4);
  EXPECT_NEAR((box.bottom + box.top) / 2.0, (375 + 135) * 4 / 3.0, 4);
  // The text, white on the dark panel, inside the box.
  EXPECT_GT(white, 200);
}

TEST_F(UiRenderCheckTest, AStretchedPanelCoversTheScreenInsideTheSafeArea) {
  // 100 pixels of each side kept free, as a phone's notch would.
  UseScreen(2000, 1000, 100);
  std::ofstream(folder / "prefab/ui/fullpanel.json") << R"({"name": "FullPanel",
    "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    "components": [{"type": "Image", "color": "#FF0000FF"}]})";
  BuildFirstSceneObjects();
  UIManager::RegisterUIClass<FullPanel>("FullPanel");
  ASSERT_NE(UIManager::Instance().OpenUI("Prefab/UI/FullPanel"), nullptr);
  Frames(1);
  for (auto [x, y] : {std::pair{101, 1}, {1898, 1}, {101, 998}, {1898, 998}, {1000, 500}})
    EXPECT_TRUE(Near(At(x, y), kRed)) << x << ", " << y << " " << Describe(At(x, y));
  for (auto [x, y] : {std::pair{98, 500}, {1901, 500}})
    EXPECT_TRUE(IsBackground(x, y)) << x << ", " << y << " " << Describe(At(x, y));

  // The touch locks and the loading overlay take presses but draw nothing over the panel.
  UIManager& manager = UIManager::Instance();
  manager.LockAllTouch(true);
  manager.lockTouch2->SetActive(true);
  manager.loading->SetActive(true);
  Frames(1);
  for (auto [x, y] : {std::pair{101, 1}, {1000, 500}, {1898, 998}})
    EXPECT_TRUE(Near(At(x, y), kRed)) << "under the overlays " << x << ", " << y << " " << Describe(At(x, y));
}

}  // namespace

namespace {

TEST_F(UiRenderCheckTest, AnImageMirrorsOnANegativeScaleAndLightensTowardsWhite) {
  Canvas* canvas = MakeCanvas();
  // Blue | green | yellow from left to right, 300 wide; the mirrored one through its parent.
  auto* plain = Box(canvas->transform(), 100, 500, 300, 60)->AddComponent<Image>();
  plain->sprite = LoadSprite("Image/Test/Bar");
  GameObject* holder = CreateGameObject("holder", &canvas->transform());
  Transform& h = holder->transform();
  h.isRect = true;
  h.rect.anchorMin = {0, 0};
  h.rect.anchorMax = {1, 1};
  h.rect.sizeDelta = {0, 0};
  h.SetLocalScale({-1, 1, 1});  // about the canvas's centre: 800..1100 lands on 100..400
  auto* mirrored = Box(h, 800, 400, 300, 60)->AddComponent<Image>();
  mirrored->sprite = plain->sprite;
  auto* flipped = Box(canvas->transform(), 100, 300, 300, 60)->AddComponent<Image>();
  flipped->sprite = plain->sprite;
  flipped->transform().SetLocalScale({1, -1, 1});
  auto* lit = Box(canvas->transform(), 600, 500, 300, 60)->AddComponent<Image>();
  lit->sprite = plain->sprite;
  lit->lightness = 0.5f;
  auto* white = Box(canvas->transform(), 600, 400, 300, 60)->AddComponent<Image>();
  white->sprite = plain->sprite;
  white->lightness = 1.5f;
  Frames(2);
  EXPECT_TRUE(Near(At(120, 530), kBlue)) << Describe(At(120, 530));
  EXPECT_TRUE(Near(At(380, 530), kYellow)) << Describe(At(380, 530));
  EXPECT_TRUE(Near(At(120, 430), kYellow)) << "mirrored " << Describe(At(120, 430));
  EXPECT_TRUE(Near(At(380, 430), kBlue)) << "mirrored " << Describe(At(380, 430));
  EXPECT_TRUE(Near(At(120, 300 - 30), kBlue)) << "flipped upside down keeps left and right " << Describe(At(120, 270));
  Pixel half = At(620, 530);
  EXPECT_GT(half.r, 100);
  EXPECT_GT(half.g, 100);
  EXPECT_EQ(half.b, 255) << Describe(half);
  EXPECT_TRUE(Near(At(620, 430), Pixel{255, 255, 255})) << Describe(At(620, 430));
  EXPECT_TRUE(Near(At(880, 430), Pixel{255, 255, 255})) << Describe(At(880, 430));
}

}  // namespace
