/*
 * Checks an orthographic camera's conversions between world, screen and viewport, its raycast
 * against box colliders by layer, and the bounds of a scaled box. Each test resets the engine
 * first, as the screen size and the objects made by the helpers belong to it. The screen size is
 * set before any conversion, because the camera's scale depends on it.
 */
#include <gtest/gtest.h>

#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Layers.h"

using namespace engine;

namespace {

// size is half the visible height in world units; the width follows from the screen's shape.
Camera* MakeCamera(Vec3 position, float size) {
  auto* camera = CreateGameObject("Main Camera")->AddComponent<Camera>();
  camera->transform().SetPosition(position);
  camera->orthographicSize = size;
  return camera;
}

// The layer is given by name and the box is centred on position, so a size of 600 reaches 300 to
// each side.
BoxCollider2D* MakeBox(const std::string& name, Vec3 position, Vec2 size, const char* layer) {
  GameObject* object = CreateGameObject(name);
  object->transform().SetPosition(position);
  object->SetLayer(NameToLayer(layer));
  auto* box = object->AddComponent<BoxCollider2D>();
  box->size = size;
  return box;
}

}  // namespace

TEST(CameraConversions, WorldAndScreenRoundTrip) {
  Engine& engine = Engine::Reset();
  engine.screen().width = 1600;
  engine.screen().height = 1000;
  Camera* camera = MakeCamera({480, 320, -10}, 350);
  // The camera's position is the screen's centre; 700 world units span the height.
  EXPECT_EQ(camera->WorldToScreenPoint({480, 320, 0}), (Vec3{800, 500, 10}));
  // Half the height is 350 and half the width 350 × 1600 / 1000 = 560, so the lower left corner
  // lies at (-80, -30). Screen z is the distance from the camera: 10 in front of z -10 is world z
  // 0.
  Vec3 corner = camera->ScreenToWorldPoint({0, 0, 10});
  EXPECT_NEAR(corner.x, 480 - 350 * 1.6f, 1e-3);
  EXPECT_NEAR(corner.y, 320 - 350, 1e-3);
  EXPECT_NEAR(corner.z, 0, 1e-6);
  // The last point lies outside the view, so the conversions must not clamp to the screen.
  for (Vec3 world : {Vec3{0, 0, 0}, Vec3{123.5f, -77, 3}, Vec3{2000, 900, 0}}) {
    Vec3 back = camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world));
    EXPECT_NEAR(back.x, world.x, 1e-2);
    EXPECT_NEAR(back.y, world.y, 1e-2);
    EXPECT_NEAR(back.z, world.z, 1e-4);
    Vec3 viewport = camera->WorldToViewportPoint(world);
    Vec3 again = camera->ViewportToWorldPoint(viewport);
    EXPECT_NEAR(again.x, world.x, 1e-2);
  }
  EXPECT_EQ(camera->ScreenToViewportPoint({400, 250, 0}), (Vec3{0.25f, 0.25f, 0}));
}

TEST(CameraRaycast, HitsTheColliderOnTheNamedLayerOnly) {
  Engine& engine = Engine::Reset();
  engine.screen().width = 1000;
  engine.screen().height = 1000;
  Camera* camera = MakeCamera({0, 0, -10}, 500);  // one pixel is one world unit
  BoxCollider2D* map = MakeBox("map", {0, 0, 0}, {600, 600}, "Game");
  BoxCollider2D* decor = MakeBox("decor", {200, 200, -1}, {100, 100}, "Default");
  (void)decor;

  // The screen's centre (500, 500) is world (0, 0), so this pixel is world (30, -40), inside the
  // map's ±300.
  auto hit = camera->Raycast({530, 460}, "Game");
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, map);
  EXPECT_NEAR(hit->point.x, 30, 1e-3);
  EXPECT_NEAR(hit->point.y, -40, 1e-3);
  EXPECT_NEAR(hit->point.z, 0, 1e-6);
  // The decoration in front is on another layer: the ray passes it and still finds the map.
  hit = camera->Raycast({700, 700}, "Game");
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, map);
  EXPECT_FALSE(camera->Raycast({950, 950}, "Game")) << "outside the map";
  EXPECT_FALSE(camera->Raycast({500, 500}, "UI"));
  // An unknown layer name is a plain miss and must not fall back to another layer.
  EXPECT_FALSE(camera->Raycast({500, 500}, "NoSuchLayer"));

  // Of two boxes on the layer, the nearer one wins; hidden ones and boxes behind the camera miss.
  BoxCollider2D* unit = MakeBox("unit", {0, 0, -2}, {40, 40}, "Game");
  // With the camera at z -10, the unit at z -2 is 8 away and the map at z 0 is 10 away.
  EXPECT_EQ(camera->Raycast({500, 500}, "Game")->collider, unit);
  unit->gameObject()->SetActive(false);
  EXPECT_EQ(camera->Raycast({500, 500}, "Game")->collider, map);
  // The unit is still inactive, so with the map moved behind the camera nothing is left to hit.
  map->transform().SetPosition({0, 0, -20});
  EXPECT_FALSE(camera->Raycast({500, 500}, "Game"));
}

TEST(CameraRaycast, ScaleAndOffsetMoveTheBox) {
  Engine::Reset();
  BoxCollider2D* box = MakeBox("tile", {100, 100, 0}, {48, 48}, "Game");
  box->offset = {10, 0};
  box->transform().SetLocalScale({2, 1, 1});
  // The scale applies to the offset as well as the size: the centre moves by 10 × 2 = 20 to x 120,
  // and the width becomes 48 × 2 = 96, so the left edge is at 72. The y axis has scale 1 and stays
  // 48 high from 76.
  EXPECT_EQ(box->Bounds(), (Rect{100 + 20 - 48, 100 - 24, 96, 48}));
  // The mask sets one bit per layer number, here Game 8 and UI 5, which makes 256 + 32 = 288.
  EXPECT_EQ(LayerMask({"Game", "UI"}), (1 << 8) | (1 << 5));
  EXPECT_EQ(LayerToName(8), "Game");
}
