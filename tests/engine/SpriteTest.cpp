/*
 * Checks sprites from file header to screen: reading the size out of PNG bytes, loading an image
 * with its companion data, the bounds and sizes that follow from it, and an animator that writes
 * scale and alpha. Images come from an in-memory asset store holding bare headers, as only the
 * size is read. The tests that use components start from a fresh engine.
 */
#include <gtest/gtest.h>

#include "../engine/ui/UiTestSupport.h"
#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/SpriteMask.h"
#include "engine/SpriteRenderer.h"

using namespace uitest;

namespace {

// A PNG signature and IHDR chunk header: enough for the size.
std::string PngHeader(std::uint32_t width, std::uint32_t height) {
  std::string bytes("\x89PNG\r\n\x1a\n", 8);
  // The length is given because the literal contains zero bytes, at which a plain conversion to a
  // string would stop.
  bytes += std::string("\0\0\0\x0dIHDR", 8);
  // Writes both numbers with the highest byte first, as PNG does: 48 becomes 0, 0, 0, 48.
  for (std::uint32_t v : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((v >> shift) & 0xFF));
  bytes += std::string("\x08\x06\0\0\0", 5);
  return bytes;
}

}  // namespace

TEST(Sprites, SizeComesFromThePngHeader) {
  auto size = ReadPngSize(PngHeader(48, 96));
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 48);
  EXPECT_EQ(size->height, 96);
  // The width fills bytes 16 to 19 and the height 20 to 23, so 20 bytes hold the width but nothing
  // of the height.
  EXPECT_FALSE(ReadPngSize(PngHeader(48, 96).substr(0, 20))) << "cut short";
  EXPECT_FALSE(ReadPngSize("GIF89a" + PngHeader(1, 1)));
  EXPECT_FALSE(ReadPngSize(PngHeader(0, 5)));
}

TEST(Sprites, LoadReadsTheImageAndItsCompanionData) {
  Engine& engine = FreshEngine();
  auto assets = std::make_unique<MemoryAssets>();
  // Stored in lower case and without an extension, yet the load below asks with capitals and
  // ".png" and must still find it. The companion data sits under the same name plus "_sprite".
  assets->files["ui/skin/panel"] = PngHeader(64, 32);
  assets->files["ui/skin/panel_sprite"] = R"({"border": [8, 4, 8, 4], "pivot": [0.5, 0]})";
  assets->files["ui/skin/plain"] = PngHeader(10, 10);
  assets->files["ui/skin/bad"] = "not an image";
  engine.SetAssets(std::move(assets));

  auto panel = LoadSprite("UI/Skin/Panel.png");
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->name, "panel");
  EXPECT_EQ(panel->Size(), (Vec2{64, 32}));
  EXPECT_EQ(panel->border, (Border{8, 4, 8, 4}));
  EXPECT_EQ(panel->pivot, (Vec2{0.5f, 0}));
  // Without companion data the sprite still loads and has an empty border.
  EXPECT_TRUE(LoadSprite("ui/skin/plain")->border.IsEmpty());
  LogCapture capture;
  EXPECT_FALSE(LoadSprite("ui/skin/bad"));
  EXPECT_FALSE(LoadSprite("ui/skin/none"));
  EXPECT_EQ(capture.Count(LogLevel::Error), 2);
}

TEST(Sprites, RendererBoundsMaterialAndImageNativeSize) {
  FreshEngine();
  auto sprite = std::make_shared<Sprite>();
  sprite->region = {0, 0, 48, 64};
  sprite->pivot = {0.5f, 0};
  GameObject* unit = CreateGameObject("unit");
  unit->transform().SetPosition({100, 200, 0});
  auto* renderer = unit->AddComponent<SpriteRenderer>();
  renderer->sprite = sprite;
  renderer->flipX = true;
  // The pivot (0.5, 0) sits at (100, 200), so the left edge is 100 - 0.5 x 48 = 76 and the bottom
  // is 200. Flipping about a pivot in the middle does not move the bounds.
  EXPECT_EQ(renderer->Bounds(), (Rect{76, 200, 48, 64}));
  EXPECT_EQ(renderer->GetMaterialFloat("_Lightness"), 0);
  renderer->SetMaterialFloat("_Lightness", 2);
  auto* other = CreateGameObject("other")->AddComponent<SpriteRenderer>();
  EXPECT_EQ(renderer->GetMaterialFloat("_Lightness"), 2);
  EXPECT_EQ(other->GetMaterialFloat("_Lightness"), 0) << "each renderer has its own material";

  auto* mask = unit->AddComponent<SpriteMask>();
  mask->sprite = sprite;
  EXPECT_TRUE(mask->Contains({100, 230}));
  EXPECT_FALSE(mask->Contains({100, 190}));

  Canvas* canvas = MakeCanvas();
  Image* image = MakeRect("Icon", &canvas->transform(), {0, 0}, {0, 0}, {0, 0}, {1, 1})->AddComponent<Image>();
  image->sprite = sprite;
  image->SetNativeSize();
  EXPECT_EQ(WorldRect(image->gameObject()).width, 48);
  EXPECT_EQ(WorldRect(image->gameObject()).height, 64);
  auto swap = std::make_shared<Sprite>();
  swap->region = {0, 0, 10, 10};
  // The override takes precedence over the sprite, so the native width changes from 48 to 10.
  image->overrideSprite = swap;
  image->SetNativeSize();
  EXPECT_EQ(WorldRect(image->gameObject()).width, 10);
  // Values outside 0 to 1 are clamped, not refused.
  image->SetFillAmount(1.5f);
  EXPECT_EQ(image->fillAmount(), 1);
  image->SetFillAmount(-1);
  EXPECT_EQ(image->fillAmount(), 0);
}

TEST(ClipAnimator, PlayResetsTheClipTimeAtOnce) {
  FreshEngine();
  GameObject* box = CreateGameObject("box");
  auto* animator = box->AddComponent<Animator>();
  AnimationClip pop;
  pop.name = "ui_message_box";
  pop.length = 1;
  pop.scale = {{0, {0, 0, 1}}, {0.5f, {1, 1, 1}}};
  // The alpha is the first of the three numbers. The track has no key before 0.5, so earlier times
  // take the value of its first key, 1.
  pop.alpha = {{0.5f, {1, 0, 0}}, {1, {0, 0, 0}}};
  animator->AddClip(pop);
  auto* sprite = box->AddComponent<SpriteRenderer>();
  animator->Play("ui_message_box");
  EXPECT_EQ(animator->normalizedTime(), 0);
  EXPECT_EQ(box->transform().localScale(), (Vec3{0, 0, 1}));
  Engine::Get().RunFrames(15);  // 15 updates of 1/60 s
  EXPECT_NEAR(animator->normalizedTime(), 0.25f, 1e-4);
  // A quarter of the 1 s clip is halfway between the scale keys at 0 and 0.5, hence 0.5.
  EXPECT_NEAR(box->transform().localScale().x, 0.5f, 1e-3);
  EXPECT_FALSE(animator->IsInTransition());
  Engine::Get().RunFrames(45);
  EXPECT_NEAR(animator->normalizedTime(), 1, 1e-4);
  EXPECT_NEAR(sprite->color.a, 0, 1e-3);
  animator->Play("ui_message_box");
  EXPECT_EQ(animator->normalizedTime(), 0) << "replaying starts over at once";
  // No frame has run since Play, so it must apply the clip's starting pose itself; otherwise the
  // faded alpha of 0 would show for a frame.
  EXPECT_EQ(sprite->color.a, 1);
  LogCapture capture;
  // An unknown name is logged and leaves the current state as it was.
  animator->Play("missing");
  EXPECT_EQ(animator->currentState(), "ui_message_box");
  EXPECT_TRUE(capture.Contains("missing"));
}
