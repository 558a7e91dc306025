// The battle camera on the demo maps at 1280 × 800 with the orthographic size 350: half the view
// is 560 × 350 world units. Clamping, dragging, easing, centring on tiles and the tap dispatch.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/Unit.h"
#include "foundation/shell/GameLanch.h"
#include "tests/battle/TilesFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

class CameraTest : public TilesFixture {
 protected:
  engine::Vec3 CameraAt() const { return mainCamera->transform().position(); }
  void ExpectAt(engine::Vec3 expected) const {
    engine::Vec3 at = CameraAt();
    EXPECT_FLOAT_EQ(at.x, expected.x);
    EXPECT_FLOAT_EQ(at.y, expected.y);
    EXPECT_FLOAT_EQ(at.z, expected.z);
  }
  // Runs the battle on until the opening story has played and the player's first turn frees the map.
  static bool RunToThePlayersTurn(GameLayer& map) {
    engine::GameObject* lock = engine::CurrentScene().Find("Canvas/DisplayArea/LockTouch");
    engine::GameObject* lock2 = engine::CurrentScene().Find("Canvas/DisplayArea/LockTouch2");
    auto playable = [&] {
      return map.turns >= 1 && map.playerTurn == OwnerPlayer && !map.IsLockGameTouch() && !lock->activeSelf() &&
             !lock2->activeSelf();
    };
    for (int frame = 0; frame < 15 * 60 && !playable(); ++frame) engine::Engine::Get().RunFrame();
    return playable();
  }
  static bool RangeShown(const GameLayer& map) {
    return std::any_of(map.grid.tiles.begin(), map.grid.tiles.end(),
                       [](const TileData& t) { return t.selectedForMovement; });
  }
};

struct ClampCase {
  int map;
  engine::Vec2 request;
  engine::Vec2 expected;
};

TEST_F(CameraTest, RequestedCentresStayWithinTheMap) {
  GameLanch::camLerp = false;
  // Map 2 is 1440 × 960; Map 1 is 960 × 720, narrower than the 1120-wide view, so it stands at
  // 960 − 560 whatever is asked.
  const ClampCase cases[] = {
      {2, {100, 100}, {560, 350}},     {2, {2000, 2000}, {880, 610}}, {2, {700, 500}, {700, 500}},
      {1, {0, 100}, {400, 350}},       {1, {480, 360}, {400, 360}},   {1, {2000, 2000}, {400, 370}},
      {1, {-5000, -5000}, {400, 350}},
  };
  int built = 0;
  for (const ClampCase& c : cases) {
    if (c.map != built) MakeMap(built = c.map);
    GameCamera& camera = *Map()->cam;
    camera.SetPos(c.request.x, c.request.y, false);
    SCOPED_TRACE("map " + std::to_string(c.map) + " request " + std::to_string(c.request.x));
    ExpectAt({c.expected.x, c.expected.y, -10});
    EXPECT_EQ(camera.desPos, CameraAt());
  }
}

TEST_F(CameraTest, ViewSizeFollowsTheOrthographicSizeTakenAtCreation) {
  GameLanch::camLerp = false;
  GameCamera& camera = *MakeMap(2).cam;
  EXPECT_FLOAT_EQ(camera.oz, 350);
  // Zooming in to 200 halves... the view: 320 × 200.
  camera.Dis(-150);
  EXPECT_FLOAT_EQ(camera.oz, 200);
  EXPECT_FLOAT_EQ(mainCamera->orthographicSize, 200);
  camera.SetPos(0, 0, false);
  ExpectAt({320, 200, -10});
  camera.Dis(-1000);
  EXPECT_FLOAT_EQ(camera.oz, 160);
  camera.Dis(1000);
  EXPECT_FLOAT_EQ(camera.oz, 500);
}

TEST_F(CameraTest, DragMovesAgainstTheFingerAtOnceEvenWhenEasing) {
  ASSERT_TRUE(GameLanch::camLerp);
  GameCamera& camera = *MakeMap(2).cam;
  camera.SetPos(700, 500, false);
  mainCamera->transform().SetPosition(camera.desPos);
  camera.Drag(10, 0);
  ExpectAt({682.5f, 500, -10});
  camera.Drag(0, -4);
  ExpectAt({682.5f, 507, -10});
}

TEST_F(CameraTest, EasingCoversTenTimesTheFrameTimeOfTheDistanceAndSnapsAtTheEnd) {
  ASSERT_TRUE(GameLanch::camLerp);
  GameCamera& camera = *MakeMap(2).cam;
  mainCamera->transform().SetPosition({560, 350, -10});
  camera.SetPos(860, 410, false);
  ExpectAt({560, 350, -10});  // not yet
  engine::Engine::Get().RunFrame();
  // One frame of 1/60 s covers a sixth of the way.
  engine::Vec3 at = CameraAt();
  EXPECT_NEAR(at.x, 610, 1e-3);
  EXPECT_NEAR(at.y, 360, 1e-3);
  EXPECT_NEAR(at.z, -10, 1e-4);

  mainCamera->transform().SetPosition({860.06f, 410.05f, -10});
  engine::Engine::Get().RunFrame();
  ExpectAt({860, 410, -10});
}

TEST_F(CameraTest, WithoutACentringTheCameraStaysWhereItStands) {
  mainCamera->transform().SetPosition({300, 200, -10});
  mainCamera->gameObject()->AddComponent<GameCamera>();
  engine::Engine::Get().RunFrames(30);
  ExpectAt({300, 200, -10});
}

TEST_F(CameraTest, CenterAtPutsTheTileMidViewAndTheCursorOnIt) {
  GameLanch::camLerp = false;
  GameLayer& map = MakeMap(2);
  engine::Vec3 cursor = map.cursor->position();
  map.CenterAt({15, 10}, false);
  // Tile (15, 10) of a 20-high map: (15 × 48 + 24, 10 × 48 − 24).
  ExpectAt({744, 456, -10});
  EXPECT_EQ(map.cursor->position(), cursor);

  map.CenterAt({0, 0}, true);
  ExpectAt({560, 610, -10});
  EXPECT_TRUE(map.cursor->gameObject()->activeSelf());
  EXPECT_EQ(map.cursor->position(), engine::Vec3(24, 936, 0));
}

TEST_F(CameraTest, CenterAtOffTheMapChangesNothing) {
  GameLanch::camLerp = false;
  GameLayer& map = MakeMap(2);
  map.CenterAt({3, 4}, true);
  engine::Vec3 camera = CameraAt();
  engine::Vec3 cursor = map.cursor->position();
  size_t labels = hud.calls.size();
  for (engine::Vec2 off : {engine::Vec2{-1, 4}, engine::Vec2{30, 4}, engine::Vec2{3, 20}, engine::Vec2{3, -0.5f}}) {
    map.CenterAt(off, true);
    EXPECT_EQ(CameraAt(), camera) << off.x << "," << off.y;
    EXPECT_EQ(map.cursor->position(), cursor);
  }
  EXPECT_EQ(hud.calls.size(), labels);
}

TEST_F(CameraTest, PositionLabelNamesTheTerrainAndCountsFromOne) {
  GameLayer& map = MakeMap(1);
  DataCache& data = DataCache::GetInstance();
  std::string terrain = data.LanguageText(data.constantTileType.at(map.GetTileData({0, 0})->tileType));
  ASSERT_FALSE(terrain.empty());
  map.SetCursorWithCoord({0, 0});
  map.SetCursor(map.PositionForTileCoord({7, 12}));
  std::string terrain712 = data.LanguageText(data.constantTileType.at(map.GetTileData({7, 12})->tileType));
  EXPECT_EQ(hud.calls,
            (std::vector<std::string>{"SetPosLabel " + terrain + " (1,1)", "SetPosLabel " + terrain712 + " (8,13)"}));
}

TEST_F(CameraTest, TapReachesTheMapBeforeTheScriptHost) {
  GameLanch::camLerp = false;
  GameLayer& map = MakeMap(2);
  map.CenterAt({10, 10}, false);
  engine::Vec2 tile{12, 9};
  ASSERT_EQ(map.UnitByCoord(tile), nullptr);
  engine::Vec2 world = map.PositionForTileCoord(tile);
  engine::Vec3 cursorAtHostTap;
  host.onTap = [&] { cursorAtHostTap = map.cursor->position(); };
  engine::Vec2 screen = ScreenOf(world);
  Play(Click(screen));
  ASSERT_EQ(host.taps.size(), 1u);
  EXPECT_NEAR(host.taps[0].x, world.x, 1);
  EXPECT_NEAR(host.taps[0].y, world.y, 1);
  EXPECT_EQ(map.TileCoordForPosition(host.taps[0]), tile);
  // The map had moved its cursor to the tapped tile by then.
  EXPECT_EQ(cursorAtHostTap, engine::Vec3(world.x, world.y, 0));
  EXPECT_EQ(hud.calls.back(), "HideInfoMenu");
}

TEST_F(CameraTest, ADragIsNeverATap) {
  GameLanch::camLerp = false;
  GameLayer& map = MakeMap(2);
  map.CenterAt({15, 10}, true);
  engine::Vec3 cursor = map.cursor->position();
  float before = CameraAt().x;
  Play("0 move 600 400\n0.1 drag 600 400 700 400 0.25\n");
  EXPECT_TRUE(host.taps.empty());
  EXPECT_EQ(map.cursor->position(), cursor);
  // The map followed the finger to the right: the view moved left.
  EXPECT_LT(CameraAt().x, before);
}

TEST_F(CameraTest, ATapOnAShownTouchOverlayNeverReachesTheMap) {
  GameLanch::camLerp = false;
  GameLayer& map = MakeMap(2);
  map.CenterAt({10, 10}, true);
  engine::Vec3 cursor = map.cursor->position();
  engine::CurrentScene().Find("Canvas/DisplayArea/LockTouch2")->SetActive(true);
  Play(Click(ScreenOf(map.PositionForTileCoord({11, 11}))));
  EXPECT_TRUE(host.taps.empty());
  EXPECT_EQ(map.cursor->position(), cursor);
}

TEST_F(CameraTest, ATapOutsideTheMapCollidersDoesNothing) {
  GameLayer& map = MakeMap(2);
  engine::Vec3 cursor = map.cursor->position();
  // Standing at the map's corner, the view's lower-left quarter lies off the map.
  map.cam->desPos = {0, 0, -10};
  mainCamera->transform().SetPosition(map.cam->desPos);
  Play(Click({100, 100}));
  EXPECT_TRUE(host.taps.empty());
  EXPECT_EQ(map.cursor->position(), cursor);
  EXPECT_TRUE(hud.calls.empty());
}

TEST_F(CameraTest, OutsideThePlayersTurnTheMapIgnoresTapsButTheHostGetsThem) {
  GameLanch::camLerp = false;
  GameLayer& map = MakeMap(2);
  map.CenterAt({10, 10}, true);
  engine::Vec3 cursor = map.cursor->position();
  hud.calls.clear();
  map.playerTurn = OwnerEnemy;
  engine::Vec2 screen = ScreenOf(map.PositionForTileCoord({11, 11}));
  Play(Click(screen));
  EXPECT_EQ(host.taps.size(), 1u);
  EXPECT_EQ(map.cursor->position(), cursor);
  EXPECT_TRUE(hud.calls.empty());
}

TEST_F(CameraTest, ATapReachesTheUnitsThenTheMapThenTheHost) {
  GameLanch::camLerp = false;
  GameLayer& map = MakeMap(1);
  // The opening story places the enemies; then the player's first turn begins and frees the map.
  ASSERT_TRUE(RunToThePlayersTurn(map));
  ASSERT_FALSE(map.enemyUnits.empty());
  Unit* enemy = map.enemyUnits[0];
  engine::Vec2 tile = enemy->MyTileCoord();
  map.CenterAt(tile, false);
  auto rangeShown = [&] { return RangeShown(map); };
  bool shownAtHostTap = false;
  host.onTap = [&] { shownAtHostTap = rangeShown(); };
  hud.calls.clear();
  Play(Click(ScreenOf(map.PositionForTileCoord(tile))));
  // The enemy's own share of the tap clears any shown range; the map, after it, shows the enemy's
  // panel and paints its range; the host hears of the tap last.
  ASSERT_EQ(host.taps.size(), 1u);
  EXPECT_EQ(map.nowSelect.Get(), enemy);
  EXPECT_NE(std::find(hud.calls.begin(), hud.calls.end(), "DisplayInfoMenuWithUnit"), hud.calls.end());
  EXPECT_TRUE(rangeShown());
  EXPECT_TRUE(shownAtHostTap);

  // A tap on the empty tile above it, where the enemy's tall picture reaches, selects no unit and
  // removes that range.
  hud.unitCursor = enemy;
  engine::Vec2 empty{tile.x, tile.y - 1};
  ASSERT_EQ(map.UnitByCoord(empty), nullptr);
  Play(Click(ScreenOf(map.PositionForTileCoord(empty))));
  EXPECT_FALSE(map.nowSelect);
  EXPECT_FALSE(rangeShown());
  EXPECT_EQ(hud.calls.back(), "HideInfoMenu");
}

TEST_F(CameraTest, WithoutAnOpenHudAnEmptyTileStillRemovesAComputerUnitsRange) {
  // The program runs with no battle HUD open until the battle screens come.
  GameHooks::Current().battleHud = nullptr;
  GameLanch::camLerp = false;
  GameLayer& map = MakeMap(1);
  ASSERT_TRUE(RunToThePlayersTurn(map));
  ASSERT_FALSE(map.enemyUnits.empty());
  engine::Vec2 tile = map.enemyUnits[0]->MyTileCoord();
  map.CenterAt(tile, false);
  Play(Click(ScreenOf(map.PositionForTileCoord(tile))));
  ASSERT_TRUE(RangeShown(map));

  engine::Vec2 empty{tile.x, tile.y - 1};
  ASSERT_EQ(map.UnitByCoord(empty), nullptr);
  Play(Click(ScreenOf(map.PositionForTileCoord(empty))));
  EXPECT_FALSE(map.nowSelect);
  EXPECT_FALSE(RangeShown(map));
}

TEST_F(CameraTest, FollowModeHoldsOneTouchLockHoweverOftenItStarts) {
  GameLanch::camLerp = false;
  GameLayer& map = MakeMap(2);
  int locks = map.touchLocks;
  Unit* unit = map.playerUnits[0];
  map.FollowUnitWith(unit);
  map.FollowUnitWith(unit);
  EXPECT_EQ(map.touchLocks, locks + 1);
  EXPECT_TRUE(map.isFollow);
  // While it walks the camera keeps the unit mid-view.
  engine::Vec2 far = map.PositionForTileCoord({16, 12});
  unit->transform().SetPosition({far.x, far.y, 0});
  engine::Engine::Get().RunFrame();
  ExpectAt({far.x, far.y, -10});

  map.StopFollowUnit();
  EXPECT_EQ(map.touchLocks, locks);
  EXPECT_FALSE(map.isFollow);
  EXPECT_FALSE(map.unitFollowed);
}

}  // namespace

#endif
