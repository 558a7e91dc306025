// What real frames draw after each kind of change (sorting order, enabling, activation,
// destruction, sibling order, parent, canvas order): the change shows in the next drawn frame,
// and what was destroyed is neither drawn nor touched again (the tests run under ASan).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/SpriteRenderer.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "foundation/data/GameReset.h"

using namespace engine;

namespace {

// Runs a handler in its Update: a change made in the middle of a frame.
class DuringUpdate : public Component {
 public:
  // Set by a test step before the frame; empty means Update does nothing.
  std::function<void()> action;
  void Update() override {
    // The handler is moved out and the field emptied before the call, so it runs in one Update
    // only and could set a new action from inside itself. Calling it in place would repeat it
    // every frame.
    if (action) std::exchange(action, nullptr)();
  }
};

// Real frames of a 1200 × 750 engine drawn into a software surface: one world unit and one
// canvas unit are one pixel, y counted from the bottom.
class DrawOrderTest : public ::testing::Test {
 protected:
  // The pictures are written before any test loads a sprite, and the process id in the folder name
  // keeps parallel runs apart. The renderer is registered with the engine because these tests draw
  // through RunFrame.
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("wb_draw_order_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "image");
    // RGBA32 stores bytes in the order R, G, B, A, so on a little-endian machine the number reads
    // as ABGR: 0xFF0000FF is opaque red and 0xFF00FF00 opaque green.
    WritePicture("red", 0xFF0000FF);
    WritePicture("green", 0xFF00FF00);
    Engine& engine = ResetGameForTests();
    engine.screen().width = 1200;
    engine.screen().height = 750;
    engine.SetAssets(std::make_unique<FolderAssetSource>(folder));
    surface = SDL_CreateRGBSurfaceWithFormat(0, 1200, 750, 32, SDL_PIXELFORMAT_RGBA32);
    // The software renderer draws straight into the surface's memory, which is why ColourAt can
    // read the pixels there. The surface has to outlive it.
    sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr);
    renderer = std::make_unique<SdlRenderer>(sdl);
    renderer->SetPresent(false);
    engine.SetRenderer(renderer.get());
  }
  // The engine was given a plain pointer, so it is cleared before the renderer goes. SdlRenderer
  // goes before the SDL_Renderer it draws with, and the surface goes last.
  void TearDown() override {
    Engine::Get().SetRenderer(nullptr);
    renderer.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    ResetGameForTests();
    std::filesystem::remove_all(folder);
  }
  void WritePicture(const std::string& name, Uint32 abgr) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, abgr);
    IMG_SavePNG(s, (folder / "image" / (name + ".png")).c_str());
    SDL_FreeSurface(s);
  }
  static void AddWorldCamera() {
    GameObject* camera = CreateGameObject("Main Camera");
    // The orthographic size is half the visible height: 375 gives 750 units on 750 pixels. Centred
    // at (600, 375), the view has world (0, 0) at the lower-left corner, so a sprite's position is
    // also its probe point.
    camera->AddComponent<Camera>()->orthographicSize = 375;
    camera->transform().SetPosition({600, 375, -10});
  }
  static SpriteRenderer* AddSprite(const std::string& picture, Vec2 at) {
    GameObject* object = CreateGameObject(picture);
    object->transform().SetPosition({at.x, at.y, 0});
    auto* sprite = object->AddComponent<SpriteRenderer>();
    sprite->sprite = LoadSprite("Image/" + picture);
    return sprite;
  }
  static GameObject* Box(GameObject* parent, Vec2 lowerLeft, Vec2 size, Color colour) {
    GameObject* box = CreateGameObject("box", &parent->transform());
    Transform& t = box->transform();
    t.isRect = true;
    // With anchors and pivot at zero, anchoredPosition is the box's lower-left corner: {100, 100}
    // with size {200, 200} covers 100 to 300 on both axes.
    t.rect.anchorMin = t.rect.anchorMax = t.rect.pivot = {0, 0};
    t.rect.anchoredPosition = lowerLeft;
    t.rect.sizeDelta = size;
    box->AddComponent<Image>()->color = colour;
    return box;
  }
  // "red", "green", "blue", "none" (the background) or "mixed".
  std::string ColourAt(int x, int yFromBottom) const {
    // Surface rows run from the top, so y is flipped: y 0 is row 749 and y 300 is row 449. Rows
    // are stepped by pitch, which is in bytes and may be more than 1200 × 4.
    auto* p = static_cast<const Uint8*>(surface->pixels) + (749 - yFromBottom) * surface->pitch + x * 4;
    auto high = [](Uint8 v) { return v > 200; };
    auto low = [](Uint8 v) { return v < 40; };
    if (high(p[0]) && low(p[1]) && low(p[2])) return "red";
    if (low(p[0]) && high(p[1]) && low(p[2])) return "green";
    if (low(p[0]) && low(p[1]) && high(p[2])) return "blue";
    // The cleared background is dark but not black, so "none" allows up to 39 in each channel. A
    // half blend near 128 is neither high nor low and ends up as "mixed".
    if (low(p[0]) && low(p[1]) && low(p[2])) return "none";
    return "mixed";
  }

  // One change and the colour expected after it; the description labels a failure.
  struct Step {
    const char* what;
    std::function<void()> change;
    const char* colour;  // at the probe point after the next frame
  };
  // Steps build on each other: each starts from the scene the one before left, so their order
  // matters. Exactly one frame runs between a change and its check, so a change that shows a frame
  // late fails.
  void Check(const std::vector<Step>& steps, int x, int y) {
    for (const Step& step : steps) {
      step.change();
      Engine::Get().RunFrame();
      EXPECT_EQ(ColourAt(x, y), step.colour) << step.what;
    }
  }

  std::filesystem::path folder;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<SdlRenderer> renderer;
};

TEST_F(DrawOrderTest, WorldSpritesShowEveryChangeInTheNextFrame) {
  AddWorldCamera();
  SpriteRenderer* red = AddSprite("red", {300, 300});
  SpriteRenderer* green = AddSprite("green", {300, 300});
  // Carries the "destroyed during the frame" step: the step only stores the handler, and RunFrame
  // then calls it from Update, before the draw.
  auto* host = CreateGameObject("host")->AddComponent<DuringUpdate>();
  // Both sprites start with equal orders. Red at 1 beats green, and at -1 falls below it; once
  // green is destroyed, red is visible again although its order is still -1. The last step hides
  // red too, leaving the background.
  Check({{"equal orders: the later one on top", [] {}, "green"},
         {"a higher sorting order", [&] { red->sortingOrder = 1; }, "red"},
         {"disabled", [&] { red->SetEnabled(false); }, "green"},
         {"enabled again", [&] { red->SetEnabled(true); }, "red"},
         {"its object deactivated", [&] { red->gameObject()->SetActive(false); }, "green"},
         {"activated again", [&] { red->gameObject()->SetActive(true); }, "red"},
         {"an order lowered below", [&] { red->sortingOrder = -1; }, "green"},
         // Drawn that same frame without it; freed at its end, never touched after.
         {"destroyed during the frame",
          [&] { host->action = [&] { Engine::Get().scene().Destroy(green->gameObject()); }; }, "red"},
         {"the next frame", [] {}, "red"},
         {"hidden", [&] { red->visible = false; }, "none"}},
        300, 300);
}

TEST_F(DrawOrderTest, CanvasGraphicsShowEveryChangeInTheNextFrame) {
  GameObject* canvas = CreateGameObject("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* red = Box(canvas, {100, 100}, {200, 200}, {1, 0, 0, 1});
  GameObject* green = Box(canvas, {100, 100}, {200, 200}, {0, 1, 0, 1});
  // A mask away from the probe point: what moves below it is clipped away there.
  GameObject* mask = Box(canvas, {600, 100}, {200, 200}, {0, 0, 0, 0});
  // The mask spans x 600 to 800, so a child of it cannot show at the probe x of 200. Its own
  // graphic is kept out of the picture.
  mask->AddComponent<Mask>()->showMaskGraphic = false;
  GameObject* other = CreateGameObject("Other");
  auto* otherCanvas = other->AddComponent<Canvas>();
  GameObject* blue = Box(other, {100, 100}, {200, 200}, {0, 0, 1, 1});
  // Starts inactive so that the first steps see only red and green; a later step activates it.
  blue->SetActive(false);
  auto* host = CreateGameObject("host")->AddComponent<DuringUpdate>();
  // Moved back from the mask, green becomes the last child and so covers red again. Blue wins
  // while the canvases have equal orders, because its canvas was created later; order 1 then lifts
  // the first canvas over it. That is why destroying green uncovers red and not blue, and why
  // removing the other canvas changes nothing at the probe.
  Check({{"the later sibling on top", [] {}, "green"},
         {"moved last", [&] { red->transform().SetAsLastSibling(); }, "red"},
         {"moved first", [&] { red->transform().SetSiblingIndex(0); }, "green"},
         {"moved under the mask", [&] { green->transform().SetParent(&mask->transform(), true); }, "red"},
         {"moved back", [&] { green->transform().SetParent(&canvas->transform(), true); }, "green"},
         {"image disabled", [&] { green->GetComponent<Image>()->SetEnabled(false); }, "red"},
         {"image enabled", [&] { green->GetComponent<Image>()->SetEnabled(true); }, "green"},
         {"a later canvas above", [&] { blue->SetActive(true); }, "blue"},
         {"the first canvas ordered above", [&] { canvas->GetComponent<Canvas>()->sortingOrder = 1; }, "green"},
         {"its canvas disabled", [&] { canvas->GetComponent<Canvas>()->SetEnabled(false); }, "blue"},
         {"enabled again", [&] { canvas->GetComponent<Canvas>()->SetEnabled(true); }, "green"},
         {"destroyed during the frame", [&] { host->action = [&] { Engine::Get().scene().Destroy(green); }; }, "red"},
         {"the other canvas destroyed", [&] { Engine::Get().scene().Destroy(otherCanvas->gameObject()); }, "red"},
         {"the next frame", [] {}, "red"}},
        200, 200);
}

}  // namespace
