// The battle map's tile geometry as the map answers it, and the battle's small static helpers.
#include <gtest/gtest.h>

#include "battle/GameLayer.h"
#include "battle/Tools.h"
#include "engine/Engine.h"
#include "foundation/data/GameReset.h"
#include "tests/battle/TilesFixture.h"

namespace {

class TilesGeometryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameForTests();
    map = engine::CreateGameObject("gamelayer")->AddComponent<GameLayer>();
    map->grid = MakeBattleGrid(12, 10, 48, 48, std::vector<int>(120, 0));
  }
  void TearDown() override { ResetGameForTests(); }
  GameLayer* map = nullptr;
};

TEST_F(TilesGeometryTest, TileCentresConvertBothWays) {
  EXPECT_EQ(map->PositionForTileCoord({2, 3}), engine::Vec2(120, 312));
  EXPECT_EQ(map->TileCoordForPosition({120, 312}), engine::Vec2(2, 3));
  for (const TileData& tile : map->grid.tiles) {
    EXPECT_EQ(map->TileCoordForPosition(tile.worldPos), tile.position);
    EXPECT_EQ(map->GetTileData(tile.position), &tile);
  }
}

TEST_F(TilesGeometryTest, PointsLeftOfOrAboveTheMapAreNoTile) {
  // Truncation would read these as tile (0, 0).
  EXPECT_EQ(map->TileCoordForPosition({-24, 504}), engine::Vec2(-1, -1));
  EXPECT_EQ(map->GetTileData({-0.5f, 0}), nullptr);
  EXPECT_EQ(map->GetTileData({12, 0}), nullptr);
  EXPECT_EQ(map->GetTileData({0, 10}), nullptr);
  EXPECT_EQ(map->GetTileData({11.5f, 9.5f}), &map->grid.tiles.back());
}

TEST_F(TilesGeometryTest, NeighbourListsHoldOnlyTilesOnTheMap) {
  using Coords = std::vector<engine::Vec2>;
  EXPECT_EQ(map->GetTilesNextToTile({0, 0}), (Coords{{0, 1}, {1, 0}}));
  EXPECT_EQ(map->GetTilesSpaceNextWithTile({1, 8}), (Coords{{3, 8}, {1, 6}}));
  EXPECT_EQ(map->GetTilesAroundWithTile({11, 9}), (Coords{{11, 8}, {10, 9}, {10, 8}}));
  EXPECT_EQ(map->GetTilesAroundWithTile({5, 5}).size(), 8u);
  // From off the map only the on-map tiles around it count.
  EXPECT_TRUE(map->GetTilesNextToTile({-1, -1}).empty());
  EXPECT_EQ(map->GetTilesAroundWithTile({-1, 0}), (Coords{{0, 0}, {0, 1}}));
}

TEST(BattleTools, RectangleTestIncludesItsEdges) {
  const engine::Rect rect{10, 20, 30, 40};
  struct Case {
    engine::Vec2 point;
    bool inside;
  };
  for (const Case& c : {Case{{10, 20}, true}, Case{{40, 60}, true}, Case{{25, 20}, true}, Case{{40.01f, 60}, false},
                        Case{{9.99f, 30}, false}, Case{{20, 60.5f}, false}})
    EXPECT_EQ(Tools::IsPointInRectWithRect(rect, c.point), c.inside) << c.point.x << "," << c.point.y;
}

TEST(BattleTools, TimestampIsTheWallClocksUnixSeconds) {
  ResetGameForTests();
  engine::Engine::Get().SetWallClock(std::make_unique<engine::FixedWallClock>(1767003117));
  EXPECT_EQ(Tools::GetTimestamp(), 1767003117);
  ResetGameForTests();
}

#ifdef WARBANNER_DEMO_RESOURCES

class BattleToolsOnScreenTest : public TilesFixture {};

TEST_F(BattleToolsOnScreenTest, PointsOnScreenLieInTheMainCamerasView) {
  // At (560, 350) with size 350 at 1280 × 800 the view spans 0..1120 × 0..700.
  mainCamera->transform().SetPosition({560, 350, -10});
  struct Case {
    engine::Vec3 world;
    bool onScreen;
  };
  for (const Case& c : {Case{{0, 0, 0}, true}, Case{{1120, 700, 0}, true}, Case{{560, 350, 0}, true},
                        Case{{1121, 10, 0}, false}, Case{{-1, 10, 0}, false}, Case{{10, 701, 0}, false}})
    EXPECT_EQ(Tools::IsPointOnScreen(c.world), c.onScreen) << c.world.x << "," << c.world.y;
}

TEST_F(BattleToolsOnScreenTest, SpritesComeThroughTheResourceService) {
  auto sprite = Tools::CreatSprite("Image/Mark/Mark22");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->name, "mark22");
  EXPECT_EQ(Tools::CreatSprite("Image/Mark/NoSuchMark"), nullptr);
}

#endif

}  // namespace
