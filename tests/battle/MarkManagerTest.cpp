// The range marks: pooled reticles and tile marks in their colours, their removal, and the map's
// painting operations that place them only in the player's turn.
#include <gtest/gtest.h>

#include "battle/Unit.h"
#include "engine/TemplateLoader.h"
#include "tests/battle/TilesFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

// Gives each test map 1 and its mark manager, which belongs to the map. Tests read the marks from
// the manager's children, since the pools keep them there.
class MarkManagerTest : public TilesFixture {
 protected:
  void SetUp() override {
    TilesFixture::SetUp();
    map = &MakeMap(1);
    marks = map->markAnimation;
  }
  // The marks now shown, in the order the pools made them.
  std::vector<engine::GameObject*> Shown() const {
    std::vector<engine::GameObject*> shown;
    for (auto& child : marks->gameObject()->children())
      if (child->activeSelf()) shown.push_back(child.get());
    return shown;
  }
  // Reads the colour a template has before anything tints it, from a throwaway instance that is
  // destroyed again.
  static engine::Color TemplateColour(const std::string& path) {
    engine::GameObject* fresh = engine::InstantiateTemplate(path);
    engine::Color colour = ColourOf(fresh);
    engine::Destroy(fresh);
    return colour;
  }
  static engine::Color ColourOf(engine::GameObject* mark) {
    return mark->GetComponent<engine::SpriteRenderer>()->color;
  }
  GameLayer* map = nullptr;
  MarkManager* marks = nullptr;
};

TEST_F(MarkManagerTest, EachMarkStandsAtItsPositionInItsColour) {
  const engine::Vec2 at{24, 48};
  // The one mark shown, from the template, at the position, in the colour.
  auto expectOnly = [&](const std::string& templateName, engine::Color colour) {
    std::vector<engine::GameObject*> shown = Shown();
    ASSERT_EQ(shown.size(), 1u) << templateName;
    EXPECT_EQ(shown[0]->name(), templateName);
    EXPECT_EQ(shown[0]->transform().position(), engine::Vec3(at.x, at.y, 0));
    EXPECT_EQ(ColourOf(shown[0]), colour) << templateName;
    // Gives the mark back, so the next call again finds exactly one shown. It also means the same
    // reticle may be reused, so each call must set its colour anew.
    marks->StopAllAnimation();
  };
  // The flag picks green for true and red for false; the reticles for units that cannot be
  // targeted use the same two colours at 0.8 strength and 0.8 alpha.
  marks->RunMarkAnimationWithPos(at, true);
  expectOnly("mark_atk_tile", {0, 1, 0, 1});
  marks->RunMarkAnimationWithPos(at, false);
  expectOnly("mark_atk_tile", {1, 0, 0, 1});
  marks->RunForUnableMarkAnimationWithPos(at, true);
  expectOnly("mark_atk_tile", {0, 0.8f, 0, 0.8f});
  marks->RunForUnableMarkAnimationWithPos(at, false);
  expectOnly("mark_atk_tile", {0.8f, 0, 0, 0.8f});
  marks->RunTileMarkWithPos(at, {0, 0, 1, 0.4f});
  expectOnly("mark_tile", {0, 0, 1, 0.4f});
  marks->RunTileMarkAtkWithPos(at);
  // This mark takes no colour argument and keeps the one of its template.
  expectOnly("mark_tile_atk", TemplateColour("Prefab/mark_tile_atk"));
}

TEST_F(MarkManagerTest, StopAllAnimationGivesEveryMarkBackForReuse) {
  for (int i = 0; i < 3; ++i) marks->RunTileMarkWithPos({24.0f + 48 * i, 24}, {0, 0, 1, 0.5f});
  marks->RunTileMarkAtkWithPos({72, 72});
  marks->RunMarkAnimationWithPos({120, 72}, false);
  // Three tile marks, one attack tile and one reticle, from three different templates.
  EXPECT_EQ(Shown().size(), 5u);
  marks->StopAllAnimation();
  EXPECT_TRUE(Shown().empty());
  // Counted after the marks were given back. The next three tile marks must come out of the pool,
  // so the number of children may not grow.
  size_t made = marks->gameObject()->children().size();
  for (int i = 0; i < 3; ++i) marks->RunTileMarkWithPos({24, 24.0f + 48 * i}, {0, 1, 0, 0.5f});
  EXPECT_EQ(Shown().size(), 3u);
  EXPECT_EQ(marks->gameObject()->children().size(), made);
}

TEST_F(MarkManagerTest, StopAllAnimationHidesTheHudsTileNumbersWhenShown) {
  marks->StopAllAnimation();
  // With no tile numbers on screen the manager must not call the HUD at all.
  EXPECT_TRUE(hud.calls.empty());
  hud.tileInfoShown = true;
  marks->StopAllAnimation();
  // The list holds the calls of both stops, so one entry means that only the second made a call.
  EXPECT_EQ(hud.calls, std::vector<std::string>{"HideTileInfo"});
}

TEST_F(MarkManagerTest, MovementTilesArePaintedOnceAndDrawnOnlyInThePlayersTurn) {
  TileData& tile = *map->GetTileData({3, 4});
  const engine::Color blue{0, 0, 1, 0.5f};
  // The result tells whether the tile newly joined the range. The second call below finds it
  // selected already, returns false and adds no second mark.
  EXPECT_TRUE(map->PaintMovementTile(tile, blue, true));
  EXPECT_TRUE(tile.selectedForMovement);
  EXPECT_FALSE(map->PaintMovementTile(tile, blue, true));
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0]->transform().position(), engine::Vec3(tile.worldPos.x, tile.worldPos.y, 0));
  EXPECT_EQ(ColourOf(Shown()[0]), blue);

  // Without isAnim, or in a computer turn, the tile joins the range unseen.
  EXPECT_TRUE(map->PaintMovementTile(*map->GetTileData({4, 4}), blue, false));
  // From here isAnim alone is not enough: the tile is selected, but no mark is drawn outside the
  // player's turn.
  map->playerTurn = OwnerEnemy;
  EXPECT_TRUE(map->PaintMovementTile(*map->GetTileData({5, 4}), blue, true));
  map->PaintAtkTile(*map->GetTileData({6, 4}));
  map->PaintUnableTargetTile(*map->GetTileData({7, 4}), false);
  // Still the single mark of (3, 4): neither the computer's movement tile nor its attack tile or
  // reticle was drawn.
  EXPECT_EQ(Shown().size(), 1u);
  EXPECT_TRUE(map->GetTileData({5, 4})->selectedForMovement);

  // A computer turn clears the range but leaves the player's marks to the player's turn.
  map->GetTileData({5, 4})->isZOC = true;
  map->UnPaintMovementTile();
  for (float x : {3.0f, 4.0f, 5.0f}) {
    const TileData& cleared = *map->GetTileData({x, 4});
    EXPECT_FALSE(cleared.selectedForMovement || cleared.isZOC || cleared.parentTile) << x;
  }
  EXPECT_EQ(Shown().size(), 1u);
  map->playerTurn = OwnerPlayer;
  // The range is empty by now, but the call still removes the mark left over from the player's
  // turn.
  map->UnPaintMovementTile();
  EXPECT_TRUE(Shown().empty());
}

TEST_F(MarkManagerTest, AttackTilesReticlesAndScriptHighlights) {
  map->PaintAtkTile(*map->GetTileData({1, 1}));
  map->PaintUnableTargetTile(*map->GetTileData({2, 1}), true);
  std::vector<engine::GameObject*> shown = Shown();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0]->name(), "mark_tile_atk");
  EXPECT_EQ(shown[1]->name(), "mark_atk_tile");
  // The flag true gives the dim green, not the full green of a valid target.
  EXPECT_EQ(ColourOf(shown[1]), engine::Color(0, 0.8f, 0, 0.8f));
  map->UnPaintTiles();
  EXPECT_TRUE(Shown().empty());

  // A script's highlight is drawn in any turn.
  map->playerTurn = OwnerFriend;
  map->PaintTileCoord({2, 3}, {1, 1, 0, 0.5f});
  ASSERT_EQ(Shown().size(), 1u);
  engine::Vec2 at = map->PositionForTileCoord({2, 3});
  EXPECT_EQ(Shown()[0]->transform().position(), engine::Vec3(at.x, at.y, 0));
}

TEST_F(MarkManagerTest, TargetUnitsAreMarkedAndGetAReticleOnlyInThePlayersTurn) {
  ASSERT_GE(map->playerUnits.size(), 2u);
  Unit* first = map->playerUnits[0];
  Unit* second = map->playerUnits[1];
  // A position set by hand shows that the reticle goes to where the unit stands in the world.
  first->transform().SetPosition({120, 264, 0});
  map->PaintTargetUnit(first, true, true);
  // With the last argument false the unit is marked and listed but gets no reticle, hence one mark
  // for two units.
  map->PaintTargetUnit(second, true, false);
  EXPECT_TRUE(first->isMarked && second->isMarked);
  EXPECT_EQ(map->markedUnits, (UnitList{first, second}));
  std::vector<engine::GameObject*> shown = Shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->name(), "mark_atk_tile");
  EXPECT_EQ(shown[0]->transform().position(), engine::Vec3(120, 264, 0));
  EXPECT_EQ(ColourOf(shown[0]), engine::Color(0, 1, 0, 1));

  // A computer turn marks without drawing, and leaves the drawn marks alone when it clears.
  map->playerTurn = OwnerEnemy;
  // The flag asks for a reticle, but in the enemy's turn the unit is only marked, so the count
  // stays at 1.
  map->PaintTargetUnit(map->playerUnits.back(), false, true);
  EXPECT_EQ(Shown().size(), 1u);
  // Clears the flag on every unit, while the reticle drawn in the player's turn stays on screen.
  map->UnPaintMarkAllUnit();
  for (Unit* unit : map->AllDisplayUnits()) EXPECT_FALSE(unit->isMarked);
  EXPECT_EQ(Shown().size(), 1u);
  map->playerTurn = OwnerPlayer;
  map->PaintTargetUnit(first, false, true);
  // In the player's turn the same call also removes the reticles, both the new one and the one
  // left from before.
  map->UnPaintMarkAllUnit();
  EXPECT_FALSE(first->isMarked);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(MarkManagerTest, MarkAnimTurnsWhilePlayingAndStandsStraightWhenStopped) {
  engine::GameObject* object = engine::CreateGameObject("reticle");
  // The renderer comes first, because MarkAnim already holds it right after being added.
  object->AddComponent<engine::SpriteRenderer>();
  auto* anim = object->AddComponent<MarkAnim>();
  EXPECT_EQ(anim->spriteRenderer, object->GetComponent<engine::SpriteRenderer>());
  // Frames before Play must not turn the mark.
  engine::Engine::Get().RunFrames(2);
  EXPECT_FLOAT_EQ(object->transform().localRotation(), 0);
  anim->Play();
  engine::Engine::Get().RunFrames(3);
  // Three frames at 5 degrees each; negative angles turn clockwise.
  EXPECT_FLOAT_EQ(object->transform().localRotation(), -15);
  anim->Stop();
  // Stop sets the angle back at once, without waiting for a frame, and the frame after it must not
  // turn the mark again.
  EXPECT_FLOAT_EQ(object->transform().localRotation(), 0);
  engine::Engine::Get().RunFrame();
  EXPECT_FLOAT_EQ(object->transform().localRotation(), 0);
}

}  // namespace

#endif
