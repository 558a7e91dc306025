/*
 * Checks the vertices, indices and texture coordinates built by a five-axis radar chart and by an
 * image that clips a nine-slice sprite to a fill amount. Expected values are worked out by hand
 * from small sizes. Some cases call the mesh builder directly on a rectangle sized by the test;
 * others run an engine frame, so that layout and the copy to the drawn mesh are covered too. The
 * last case builds both components from a JSON template. All of them share the global engine,
 * which is reset around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "engine/Engine.h"
#include "engine/TemplateLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "foundation/data/GameReset.h"
#include "foundation/kit/ExtendImage.h"
#include "foundation/kit/KitComponents.h"
#include "foundation/kit/RadarMap.h"
#include "tests/foundation/MemoryAssets.h"

using namespace engine;

namespace {

// Positions go through sine and cosine or fractions such as 1/6, so they are not exact: the sine
// of 360 degrees in float is tiny but not 0.
constexpr float kTolerance = 1e-4f;

void ExpectNear(Vec3 actual, Vec3 expected, const std::string& label) {
  EXPECT_NEAR(actual.x, expected.x, kTolerance) << label;
  EXPECT_NEAR(actual.y, expected.y, kTolerance) << label;
  EXPECT_NEAR(actual.z, expected.z, kTolerance) << label;
}

// The unit vector (0, 1, 0) turned counter-clockwise: 0 degrees gives straight up, 90 gives (-1,
// 0, 0).
Vec3 Up(float degrees) {
  float theta = degrees * std::numbers::pi_v<float> / 180;
  return {-std::sin(theta), std::cos(theta), 0};
}

class RadarMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameForTests();
    chart = CreateGameObject("Radar")->AddComponent<RadarMap>();
  }
  void TearDown() override { ResetGameForTests(); }
  RadarMap* chart = nullptr;
};

TEST_F(RadarMapTest, TheBuiltMeshIsAFanAroundPointZero) {
  chart->sideLength = 10;
  Engine::Get().RunFrame();
  ASSERT_EQ(chart->vertices.size(), 6u);
  // A full turn shared by five axes: 360 / 5 = 72 degrees.
  EXPECT_FLOAT_EQ(chart->allAngle, 72);
  ExpectNear(chart->vertices[0], {0, 10, 0}, "hub");
  // Each triangle joins the hub with two neighbouring points, the later one first; 0, 1, 5 closes
  // the ring. The list has three entries per vertex, 18 in all, and five triangles use 15, so the
  // last three stay 0 and cover no area.
  EXPECT_EQ(chart->triangles, (std::vector<int>{0, 2, 1, 0, 3, 2, 0, 4, 3, 0, 5, 4, 0, 1, 5, 0, 0, 0}));
  ASSERT_NE(chart->canvas.Get(), nullptr);
  EXPECT_EQ(chart->canvas->indices, chart->triangles);
  ASSERT_EQ(chart->canvas->vertices.size(), 6u);
}

TEST_F(RadarMapTest, AxisPointsFollowTheValuesAndTheHubStays) {
  chart->sideLength = 0;
  chart->scale = 2;
  chart->element = {1, 2, 3, 4, 5};
  Engine::Get().RunFrame();
  ExpectNear(chart->vertices[0], {0, 0, 0}, "hub");
  for (int a = 1; a <= 5; ++a) {
    // Point a lies at 72 * a degrees, at a distance of scale times its value. Point 1 is 2 * 1 = 2
    // units out, near (-1.90, 0.62); point 5 is 2 * 5 = 10 units out after a full turn.
    Vec3 expected = Up(72.0f * static_cast<float>(a)) * (2.0f * static_cast<float>(a));
    ExpectNear(chart->vertices[static_cast<size_t>(a)], expected, "point " + std::to_string(a));
    ExpectNear(chart->canvas->vertices[static_cast<size_t>(a)].position, expected, "mesh " + std::to_string(a));
  }
  // Point 1 lies up-left, 5 straight up.
  EXPECT_LT(chart->vertices[1].x, 0);
  EXPECT_GT(chart->vertices[1].y, 0);
  ExpectNear(chart->vertices[5], {0, 10, 0}, "point 5");

  chart->sideLength = 7;
  chart->SetVertices();
  // Points are measured from the origin, not from the hub. With all values 0 they meet at (0, 0,
  // 0), while the hub stays at (0, sideLength, 0), here 7 units up.
  chart->element = {0, 0, 0, 0, 0};
  Engine::Get().RunFrame();
  for (int a = 1; a <= 5; ++a)
    ExpectNear(chart->vertices[static_cast<size_t>(a)], {0, 0, 0}, "zero " + std::to_string(a));
  ExpectNear(chart->vertices[0], {0, 7, 0}, "hub after zeros");
}

// A 100 × 40 image with a 60 × 30 sprite whose borders are 10 (left), 20 (right), 5 (bottom and
// top): along x the bands are 10 | 70 | 20, shares a = 0.1, b = 0.7.
class ExtendImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameForTests();
    GameObject* object = CreateGameObject("Bar");
    image = object->AddComponent<ExtendUI::ExtendImage>();
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "bar";
    sprite->region = {0, 0, 60, 30};
    // The order is left, bottom, right, top. In texture coordinates the vertical cuts lie at 10 /
    // 60 = 1/6 and (60 - 20) / 60 = 2/3.
    sprite->border = {10, 5, 20, 5};
    image->sprite = sprite;
    image->type = Image::Type::Filled;
    image->fillMethod = Image::FillMethod::Horizontal;
    image->m_SlicedClipMode = true;
    Transform& transform = object->transform();
    // A pivot in the lower-left corner puts that corner at the origin, so a vertex's x is directly
    // its distance along the bar.
    transform.rect.pivot = {0, 0};
    // Build runs no engine frame, so the laid-out size has to be written here.
    transform.layout.size = {100, 40};
  }
  void TearDown() override { ResetGameForTests(); }
  // Fills a fresh helper on each call, so its vertex count belongs to this fill alone. An empty
  // helper means that the clipped mode did not apply.
  ExtendUI::VertexHelper Build(float fill) {
    image->SetFillAmount(fill);
    ExtendUI::VertexHelper mesh;
    image->OnPopulateMesh(mesh);
    return mesh;
  }
  // Lower-left and upper-right corners of quad q.
  static Vec2 Min(const ExtendUI::VertexHelper& mesh, int q) {
    // A quad is four vertices going round from the lower left, so 4q + 2 is the opposite corner:
    // quad 8 runs from vertex 32 to vertex 34.
    return mesh.vertices[static_cast<size_t>(4 * q)].position;
  }
  static Vec2 Max(const ExtendUI::VertexHelper& mesh, int q) {
    return mesh.vertices[static_cast<size_t>(4 * q + 2)].position;
  }
  static Vec2 UvMin(const ExtendUI::VertexHelper& mesh, int q) { return mesh.vertices[static_cast<size_t>(4 * q)].uv; }
  static Vec2 UvMax(const ExtendUI::VertexHelper& mesh, int q) {
    return mesh.vertices[static_cast<size_t>(4 * q + 2)].uv;
  }
  ExtendUI::ExtendImage* image = nullptr;
};

TEST_F(ExtendImageTest, AFullFillDrawsTheWholeNineSlice) {
  ExtendUI::VertexHelper mesh = Build(1);
  // Nine quads of four vertices, with six indices each. Quads go column by column from the left
  // and bottom to top within a column: quad 2 is the top of the left column, quad 3 the bottom of
  // the middle one.
  ASSERT_EQ(mesh.VertexCount(), 36);
  EXPECT_EQ(mesh.indices.size(), 54u);
  EXPECT_EQ((std::vector<int>(mesh.indices.begin(), mesh.indices.begin() + 6)), (std::vector<int>{0, 1, 2, 2, 3, 0}));
  EXPECT_EQ(Min(mesh, 0), Vec2(0, 0));
  EXPECT_EQ(Max(mesh, 8), Vec2(100, 40));
  EXPECT_EQ(UvMax(mesh, 8), Vec2(1, 1));
  // Without the centre eight quads remain: 8 * 4 = 32 vertices.
  image->fillCenter = false;
  EXPECT_EQ(Build(1).VertexCount(), 32);
}

TEST_F(ExtendImageTest, FillAmountsCutTheBandsAlongTheFillAxis) {
  ExtendUI::VertexHelper empty = Build(0);
  // A fill of 0 still gives the first column, three quads squeezed to zero width, rather than an
  // empty mesh.
  ASSERT_EQ(empty.VertexCount(), 12);
  EXPECT_FLOAT_EQ(Min(empty, 0).x, 0);
  EXPECT_FLOAT_EQ(Max(empty, 0).x, 0);

  // Just past the first cap: the cap keeps its width and its picture, the middle is narrow and
  // still shows the whole middle of the sprite.
  ExtendUI::VertexHelper justPast = Build(0.11f);
  ASSERT_EQ(justPast.VertexCount(), 24);
  EXPECT_NEAR(Max(justPast, 0).x, 10, kTolerance);
  EXPECT_NEAR(UvMax(justPast, 0).x, 1.0f / 6, kTolerance);
  EXPECT_NEAR(Max(justPast, 3).x, 11, kTolerance);
  EXPECT_NEAR(UvMin(justPast, 3).x, 1.0f / 6, kTolerance);
  EXPECT_NEAR(UvMax(justPast, 3).x, 2.0f / 3, kTolerance);
  EXPECT_EQ(Max(justPast, 2), Vec2(10, 40));

  // In the last cap: it is clipped, picture and all.
  ExtendUI::VertexHelper inEnd = Build(0.9f);
  ASSERT_EQ(inEnd.VertexCount(), 36);
  // The last cap spans 80 to 100, so a cut at 90 keeps half of it. Its texture range is halved
  // too: 2/3 + (1 - 2/3) / 2 = 5/6.
  EXPECT_NEAR(Max(inEnd, 8).x, 90, kTolerance);
  EXPECT_NEAR(UvMax(inEnd, 8).x, 5.0f / 6, kTolerance);

  image->fillMethod = Image::FillMethod::Vertical;
  ExtendUI::VertexHelper vertical = Build(0.5f);
  // Half of the height is 20, past the bottom border of 5 and short of the top one at 35. Two rows
  // of three quads are left, so 24 vertices.
  EXPECT_EQ(vertical.VertexCount(), 24);
}

TEST_F(ExtendImageTest, ZeroWidthBandsGiveNoNaN) {
  // With no right border the last band has zero width, and a cut's share of that band would be 0 /
  // 0. The empty rectangle below does the same to all bands.
  image->sprite->border = {10, 5, 0, 5};
  for (float fill : {0.0f, 0.5f, 1.0f}) {
    ExtendUI::VertexHelper mesh = Build(fill);
    for (auto& vertex : mesh.vertices) {
      EXPECT_FALSE(std::isnan(vertex.position.x) || std::isnan(vertex.position.y)) << fill;
      EXPECT_FALSE(std::isnan(vertex.uv.x) || std::isnan(vertex.uv.y)) << fill;
    }
  }
  image->transform().layout.size = {0, 0};
  for (float fill : {0.0f, 1.0f})
    for (auto& vertex : Build(fill).vertices) EXPECT_FALSE(std::isnan(vertex.position.x)) << "empty rect " << fill;
}

TEST_F(ExtendImageTest, BordersShrinkToFitASmallRect) {
  image->transform().layout.size = {15, 40};
  // The side borders need 10 + 20 = 30 but only 15 is there, so both are halved and keep their
  // ratio. Bottom and top need 10 of 40 and stay as they are. Each axis is fitted on its own.
  Border fitted = image->GetAdjustedBorders({10, 5, 20, 5}, {0, 0, 15, 40});
  EXPECT_FLOAT_EQ(fitted.left, 5);
  EXPECT_FLOAT_EQ(fitted.right, 10);
  EXPECT_FLOAT_EQ(fitted.bottom, 5);
}

TEST_F(ExtendImageTest, OtherModesLeaveTheImageToDrawItself) {
  image->m_SlicedClipMode = false;
  EXPECT_EQ(Build(0.5f).VertexCount(), 0);
  // Restored so that each check below has a single cause: first the radial method, then a sprite
  // without borders.
  image->m_SlicedClipMode = true;
  image->fillMethod = Image::FillMethod::Radial360;
  EXPECT_EQ(Build(0.5f).VertexCount(), 0);
  image->fillMethod = Image::FillMethod::Horizontal;
  image->sprite->border = {};
  EXPECT_EQ(Build(0.5f).VertexCount(), 0);
}

TEST_F(ExtendImageTest, TheMeshOnTheObjectFollowsTheImageEveryFrame) {
  auto* mesh = image->GetComponent<MeshGraphic>();
  ASSERT_NE(mesh, nullptr);
  EXPECT_FALSE(mesh->raycastTarget);
  // The mesh follows the rectangle's laid-out size, not a stale one.
  image->transform().rect.sizeDelta = {200, 40};
  image->SetFillAmount(0.5f);
  Engine::Get().RunFrame();
  ASSERT_EQ(mesh->vertices.size(), 24u);
  // Vertex 14 is 4 * 3 + 2, the upper-right corner of quad 3 and so the cut edge. Half of the new
  // width of 200 is 100; the size of 100 set by the fixture would have given 50.
  EXPECT_NEAR(mesh->vertices[14].position.x, 100, kTolerance);
  EXPECT_EQ(mesh->texture, image->sprite);
  image->m_SlicedClipMode = false;
  Engine::Get().RunFrame();
  // Leaving the clipped mode must also empty the mesh, or the old bar would be drawn along with
  // the image itself.
  EXPECT_TRUE(mesh->vertices.empty());
}

// A bar stretched over a 100 × 40 frame on a canvas, with the fixture's sprite.
TEST(ExtendImageOnCanvasTest, TheMeshIsRebuiltWhenItsFillSpriteOrSizeChangesAndOnlyThen) {
  Engine& engine = ResetGameForTests();
  engine.screen().width = 1200;
  engine.screen().height = 750;
  GameObject* canvas = CreateGameObject("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* frame = CreateGameObject("Frame", &canvas->transform());
  frame->transform().isRect = true;
  frame->transform().rect.sizeDelta = {100, 40};
  GameObject* bar = CreateGameObject("Bar", &frame->transform());
  bar->transform().isRect = true;
  StretchToParent(bar->transform().rect);
  auto* image = bar->AddComponent<ExtendUI::ExtendImage>();
  auto sprite = std::make_shared<Sprite>();
  sprite->region = {0, 0, 60, 30};
  sprite->border = {10, 5, 20, 5};
  image->sprite = sprite;
  image->type = Image::Type::Filled;
  image->m_SlicedClipMode = true;
  auto* mesh = image->GetComponent<MeshGraphic>();
  ASSERT_NE(mesh, nullptr);
  // Measures the span, so it doesn't depend on where the pivot puts the origin. An empty mesh
  // gives about -2e9, so a rebuild that did not happen fails the comparison clearly.
  auto width = [&] {
    float low = 1e9f, high = -1e9f;
    for (auto& v : mesh->vertices) {
      low = std::min(low, v.position.x);
      high = std::max(high, v.position.x);
    }
    return high - low;
  };
  engine.RunFrame();
  ASSERT_EQ(mesh->vertices.size(), 36u);
  EXPECT_NEAR(width(), 100, kTolerance);

  // A mesh wiped by hand shows whether the next frame built it again.
  mesh->vertices.clear();
  engine.RunFrame();
  EXPECT_TRUE(mesh->vertices.empty()) << "rebuilt with nothing changed";

  // An equal copy at another address: nothing but the sprite's identity changes, and that alone
  // must cause a rebuild.
  auto otherSprite = std::make_shared<Sprite>(*sprite);
  struct Case {
    const char* what;
    std::function<void()> change;
    float width;
  };
  // The changes add up, so their order matters. The fill of 0.5 gives 50 of 100, and it stays in
  // force when the frame grows to 200, which gives the 100 that the later cases keep.
  const Case cases[] = {
      {"fill", [&] { image->SetFillAmount(0.5f); }, 50},
      {"laid-out size",
       [&] {
         // Resizes only the parent. The bar is stretched over it, so its size changes through
         // layout without a call on the image.
         frame->transform().rect.sizeDelta = {200, 40};
       },
       100},
      {"override sprite", [&] { image->overrideSprite = otherSprite; }, 100},
      {"colour",
       [&] {
         image->color = Color{1, 0, 0, 1};
       },
       100},
  };
  for (const Case& c : cases) {
    mesh->vertices.clear();
    c.change();
    engine.RunFrame();
    EXPECT_NEAR(width(), c.width, kTolerance) << c.what;
  }
  EXPECT_EQ(mesh->texture, otherSprite);
  EXPECT_EQ(mesh->vertices.front().color, Color(1, 0, 0, 1));
  ResetGameForTests();
}

TEST(KitComponentsTest, TemplatesBuildTheChartAndTheImage) {
  ResetGameForTests();
  // The template names its components by type string, so they have to be registered before
  // Instantiate reads it.
  RegisterKitComponents();
  MemoryAssets& assets = MemoryAssets::Install();
  assets.Add("Prefab/Kit", R"({"name": "Kit", "rect": {}, "components": [
    {"type": "RadarMap", "sideLength": 0, "scale": 3, "color": "#FF0000"},
    {"type": "ExtendImage", "slicedClipMode": true, "imageType": "Filled", "fillAmount": 0.5}]})");
  GameObject* kit = Engine::Get().templates().Instantiate("Prefab/Kit");
  ASSERT_NE(kit, nullptr);
  auto* chart = kit->GetComponent<RadarMap>();
  ASSERT_NE(chart, nullptr);
  EXPECT_FLOAT_EQ(chart->scale, 3);
  EXPECT_EQ(chart->material, Color(1, 0, 0, 1));
  auto* bar = kit->GetComponent<ExtendUI::ExtendImage>();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->m_SlicedClipMode);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.5f);
  ResetGameForTests();
}

}  // namespace
