// The battle map's tile geometry as the map answers it, and the battle's small static helpers.
#include <gtest/gtest.h>

#include "battle/GameLayer.h"
#include "battle/Tools.h"
#include "battle/Unit.h"
#include "engine/Engine.h"
#include "foundation/data/CodeTables.h"
#include "foundation/data/GameReset.h"
#include "tests/battle/TilesFixture.h"

namespace {

#ifdef WARBANNER_DEMO_RESOURCES

// Demo map 1: 20 × 15 tiles of 48 units; grass along the top rows, a small river down column 10.
class TilesTest : public TilesFixture {
 protected:
  void SetUp() override {
    TilesFixture::SetUp();
    map = &MakeMap(1);
  }
  // Puts a unit of the battle on a tile, as a walk would leave it.
  void Stand(Unit* unit, engine::Vec2 coord) {
    engine::Vec2 at = map->PositionForTileCoord(coord);
    unit->transform().SetPosition({at.x, at.y, 0});
  }
  GameLayer* map = nullptr;
};

TEST_F(TilesTest, TileCentresConvertBothWays) {
  EXPECT_EQ(map->PositionForTileCoord({2, 3}), engine::Vec2(120, 552));
  EXPECT_EQ(map->TileCoordForPosition({120, 552}), engine::Vec2(2, 3));
  for (const TileData& tile : map->grid.tiles) {
    EXPECT_EQ(map->TileCoordForPosition(tile.worldPos), tile.position);
    EXPECT_EQ(map->GetTileData(tile.position), &tile);
  }
}

TEST_F(TilesTest, PointsLeftOfOrAboveTheMapAreNoTile) {
  // Truncation would read these as tile (0, 0).
  EXPECT_EQ(map->TileCoordForPosition({-24, 744}), engine::Vec2(-1, -1));
  EXPECT_EQ(map->GetTileData({-0.5f, 0}), nullptr);
  EXPECT_EQ(map->GetTileData({20, 0}), nullptr);
  EXPECT_EQ(map->GetTileData({0, 15}), nullptr);
  EXPECT_EQ(map->GetTileData({19.5f, 14.5f}), &map->grid.tiles.back());
}

TEST_F(TilesTest, NeighbourListsHoldOnlyTilesOnTheMap) {
  using Coords = std::vector<engine::Vec2>;
  EXPECT_EQ(map->GetTilesNextToTile({0, 0}), (Coords{{0, 1}, {1, 0}}));
  EXPECT_EQ(map->GetTilesSpaceNextWithTile({1, 13}), (Coords{{3, 13}, {1, 11}}));
  EXPECT_EQ(map->GetTilesAroundWithTile({19, 14}), (Coords{{19, 13}, {18, 14}, {18, 13}}));
  EXPECT_EQ(map->GetTilesAroundWithTile({5, 5}).size(), 8u);
  // From off the map only the on-map tiles around it count.
  EXPECT_TRUE(map->GetTilesNextToTile({-1, -1}).empty());
  EXPECT_EQ(map->GetTilesAroundWithTile({-1, 0}), (Coords{{0, 0}, {0, 1}}));
}

TEST_F(TilesTest, FreeTileSpiralsOutFromATakenCornerPastUnitsOfEverySide) {
  RunSeconds(1.1f);  // the opening story brings the enemies
  ASSERT_GE(map->playerUnits.size(), 3u);
  ASSERT_FALSE(map->enemyUnits.empty());
  Unit* walker = map->playerUnits[0];
  for (engine::Vec2 coord : {engine::Vec2{0, 1}, engine::Vec2{1, 0}, engine::Vec2{1, 1}, engine::Vec2{1, 2}})
    ASSERT_TRUE(walker->CanWalkOverTile(*map->GetTileData(coord)));
  // The unit itself takes its tile.
  Stand(walker, {0, 0});
  EXPECT_EQ(map->GetFreeCoordFor(walker, {0, 0}), engine::Vec2(0, 1));
  Stand(map->playerUnits[1], {0, 1});
  EXPECT_EQ(map->GetFreeCoordFor(walker, {0, 0}), engine::Vec2(1, 0));
  Stand(map->playerUnits[2], {1, 0});
  EXPECT_EQ(map->GetFreeCoordFor(walker, {0, 0}), engine::Vec2(1, 1));
  Stand(map->enemyUnits[0], {1, 1});
  EXPECT_EQ(map->GetFreeCoordFor(walker, {0, 0}), engine::Vec2(1, 2));
  // A free origin is the answer; one off the map has none.
  EXPECT_EQ(map->GetFreeCoordFor(walker, {4, 0}), engine::Vec2(4, 0));
  EXPECT_EQ(map->GetFreeCoordFor(walker, {-1, 3}), engine::Vec2(-1, -1));
}

TEST_F(TilesTest, FreeTileIsNeverOneTheUnitCannotEnter) {
  Unit* walker = map->playerUnits[0];
  // A big river where the small one runs: (10, 5) and (10, 6), then the plain at (9, 6) on the
  // spiral.
  for (float y : {5.0f, 6.0f}) {
    TileData& river = *map->GetTileData({10, y});
    river.tileType = TileTypeBigRiver;
    ASSERT_FALSE(walker->CanWalkOverTile(river));
  }
  ASSERT_EQ(map->UnitByCoord({10, 5}), nullptr);
  ASSERT_TRUE(walker->CanWalkOverTile(*map->GetTileData({9, 6})));
  EXPECT_EQ(map->GetFreeCoordFor(walker, {10, 5}), engine::Vec2(9, 6));
  // Without a terrain test the river tile is simply empty.
  EXPECT_EQ(map->EmptyCoordFoundFrom({10, 5}), engine::Vec2(10, 5));
}

TEST_F(TilesTest, EmptyTileFromTheTakenCornerGoesDeepAndEnds) {
  Stand(map->playerUnits[0], {19, 14});
  Stand(map->playerUnits[1], {19, 13});
  ASSERT_EQ(map->UnitByCoord({19, 12}), nullptr);
  // (19, 13) is entered first; from there the corner it came from is skipped.
  EXPECT_EQ(map->EmptyCoordFoundFrom({19, 14}), engine::Vec2(19, 12));
  EXPECT_EQ(map->EmptyCoordFoundFrom({18, 14}), engine::Vec2(18, 14));
}

#endif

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
  mainCamera->orthographicSize = 350;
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
