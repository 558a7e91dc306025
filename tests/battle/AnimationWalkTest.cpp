// A unit walking a path: one tile per 0.1 s of game time with a step sound per tile, the hand-over
// at the end, the depth order on the way and the step sounds by terrain and troop.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "foundation/data/CodeTables.h"
#include "tests/battle/AnimationFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

using engine::Vec2;

// Walks units over plain or specially laid tiles and checks timing, sounds, HUD calls, facing and
// drawing order. A walk is started on the animator, the engine is then run frame by frame until
// isMoving clears, and the results are compared with exact frame numbers, six frames to a tile.
// The start tile counts as a step of its own, so a path of n tiles lasts 6n frames. The HUD notes
// calls for the watched animator alone, so a test sets hud.watched before it starts the walk.
class AnimationWalkTest : public AnimationFixture {
 protected:
  struct Heard {
    int frame;
    std::string sound;
    bool operator==(const Heard&) const = default;
    // GoogleTest finds this by argument lookup and uses it to print a mismatch as "Se23 at frame
    // 6" instead of raw bytes.
    friend void PrintTo(const Heard& heard, std::ostream* out) { *out << heard.sound << " at frame " << heard.frame; }
  };
  // Runs frames until the walk has ended; the sounds played, each with the frame it came in.
  std::vector<Heard> WalkToTheEnd(AnimationComponent* anim, int* frames = nullptr) {
    std::vector<Heard> heard;
    // Throws away sounds left from before, so that the list holds what this walk plays from here
    // on.
    TakeSounds();
    int frame = 0;
    // The limit of 600 frames turns a walk that does not end into a failed check instead of a
    // hanging test run.
    while (anim->isMoving && frame < 600) {
      engine::Engine::Get().RunFrame();
      ++frame;
      for (const std::string& sound : TakeSounds()) heard.push_back({frame, sound});
    }
    if (frames) *frames = frame;
    return heard;
  }
};

TEST_F(AnimationWalkTest, APathOfNTilesTakesNTenthsOfASecondWithASoundAsEachTileIsReached) {
  for (int n : {1, 2, 5}) {
    SCOPED_TRACE(n);
    Unit* unit = MakeUnit({1, 1}, SDramaObjectDirectionTagEast);
    AnimationComponent* anim = unit->mySprite;
    hud.watched = anim;
    hud.calls.clear();
    std::vector<Vec2> coords;  // the start tile first, as the searches give it
    // The path runs down the column from (1, 1), while the unit is made facing east. This tells
    // the two apart: with n = 1 it still plays walkRight, and from the second tile on it plays
    // walkDown.
    for (int i = 0; i < n; ++i) coords.push_back({1, static_cast<float>(1 + i)});
    anim->MoveByPath(Path(coords));
    EXPECT_TRUE(anim->isMoving);
    int frames = 0;
    std::vector<Heard> heard = WalkToTheEnd(anim, &frames);
    // 0.1 s is six frames of 1/60 s.
    std::vector<Heard> expected;
    for (int i = 1; i <= n; ++i) expected.push_back({6 * i, "Se23"});
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(frames, 6 * n);
    EXPECT_EQ(TileOf(unit), coords.back());
    EXPECT_TRUE(anim->movementPath.empty());
    // The start tile alone keeps the facing; one hand-over at the end.
    const char* walking = n == 1 ? "walkRight" : "walkDown";
    // The order of the hand-over: the action menu opens while isMoving is still set, then the flag
    // clears and the info menu is refreshed. The walk list is still playing at both calls, so the
    // stand pose comes after them.
    EXPECT_EQ(hud.calls, (std::vector<std::string>{std::string("DisplayActionMenu moving ") + walking,
                                                   std::string("RefreshInfoMenuWithUnit still ") + walking}));
    // The HUD reads through this pointer on its calls, so it must let go before the unit and its
    // animator are destroyed.
    hud.watched = nullptr;
    engine::Destroy(unit->gameObject());
  }
}

// Four tiles take 0.4 s of game time. At double speed that is 0.2 s of frames, 12 instead of 24,
// and no step sound is lost.
TEST_F(AnimationWalkTest, TheWalkRunsInGameTime) {
  engine::Engine::Get().time().timeScale = 2;
  Unit* unit = MakeUnit({1, 1}, SDramaObjectDirectionTagSouth);
  unit->mySprite->MoveByPath(Path({{1, 1}, {2, 1}, {3, 1}, {4, 1}}));
  int frames = 0;
  EXPECT_EQ(WalkToTheEnd(unit->mySprite, &frames).size(), 4u);
  EXPECT_EQ(frames, 12);
}

TEST_F(AnimationWalkTest, ThePlayersActionMenuOpensBeforeTheUnitStandsStill) {
  Unit* unit = MakeUnit({4, 4}, SDramaObjectDirectionTagSouth);
  AnimationComponent* anim = unit->mySprite;
  hud.watched = anim;
  unit->logicalState = LogicalStateMovable;
  // One step to the east, then one up, so that the walk changes facing twice and ends north.
  anim->MoveByPath(Path({{4, 4}, {5, 4}, {5, 3}}));
  EXPECT_EQ(anim->nowAnimName, walkDown);  // the start tile keeps the facing
  // On a path the walk list runs at 0.1 s per frame, faster than the 0.25 s that GetDelayTime
  // gives for it.
  EXPECT_FLOAT_EQ(anim->spriteFrame->Framerate(), 0.1f);
  // Six frames are spent on the start tile, and the seventh is the first on the way to (5, 4).
  engine::Engine::Get().RunFrames(7);
  EXPECT_EQ(anim->nowAnimName, walkRight);
  EXPECT_EQ(anim->currentDir, SDramaObjectDirectionTagEast);
  WalkToTheEnd(anim);
  EXPECT_EQ(hud.calls,
            (std::vector<std::string>{"DisplayActionMenu moving walkUp", "RefreshInfoMenuWithUnit still walkUp"}));
  // The hand-over moves the unit from Movable on to Action, the state in which the player chooses
  // what it does.
  EXPECT_EQ(unit->logicalState, LogicalStateAction);
  EXPECT_EQ(anim->currentDir, SDramaObjectDirectionTagNorth);
  EXPECT_EQ(anim->nowAnimName, standUp);
  EXPECT_EQ(TileOf(unit), Vec2(5, 3));
}

// With no tiles there is nothing to wait for: MoveByPath does the whole hand-over before it
// returns. That is why both calls are noted as "still", unlike after a real walk, where the menu
// opens while the unit is moving.
TEST_F(AnimationWalkTest, WithoutAPathTheHandOverComesAtOnceAndSilently) {
  Unit* unit = MakeUnit({4, 4}, SDramaObjectDirectionTagWest);
  AnimationComponent* anim = unit->mySprite;
  hud.watched = anim;
  anim->MoveByPath({});
  EXPECT_FALSE(anim->isMoving);
  EXPECT_EQ(hud.calls,
            (std::vector<std::string>{"DisplayActionMenu still standLeft", "RefreshInfoMenuWithUnit still standLeft"}));
  EXPECT_EQ(anim->nowAnimName, Anim::standLeft);
  engine::Engine::Get().RunFrames(30);
  EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(AnimationWalkTest, AClosedHudIsNotRefreshed) {
  hud.open = false;
  Unit* unit = MakeUnit({4, 4}, SDramaObjectDirectionTagWest);
  hud.watched = unit->mySprite;
  unit->mySprite->MoveAIByPath(Path({{4, 4}}));
  WalkToTheEnd(unit->mySprite);
  // The recording HUD would note an action menu whether open or closed, so an empty list means
  // that this walk asked for neither the menu nor the refresh.
  EXPECT_TRUE(hud.calls.empty());
  EXPECT_EQ(unit->mySprite->nowAnimName, Anim::standLeft);
}

// A second tap on the painted range during a walk starts another walk: it takes over from the
// step on the way, so one walk ends, once.
TEST_F(AnimationWalkTest, ANewWalkTakesOverFromTheStepOnTheWay) {
  Unit* unit = MakeUnit({1, 1}, SDramaObjectDirectionTagSouth);
  AnimationComponent* anim = unit->mySprite;
  hud.watched = anim;
  anim->MoveByPath(Path({{1, 1}, {1, 2}, {1, 3}}));
  engine::Engine::Get().RunFrames(8);  // the start tile reached, a third of the way to (1, 2)
  EXPECT_EQ(TakeSounds().size(), 1u);
  ASSERT_EQ(TileOf(unit), Vec2(1, 1));
  // The new path begins at (1, 1) again, the tile the unit still counts as standing on, although
  // it has already moved a little towards (1, 2).
  anim->MoveByPath(Path({{1, 1}, {2, 1}}));
  int frames = 0;
  EXPECT_EQ(WalkToTheEnd(anim, &frames), (std::vector<Heard>{{6, "Se23"}, {12, "Se23"}}));
  EXPECT_EQ(frames, 12);
  // Half a second more gives a leftover step of the first walk time to show itself by a late sound
  // or a second pair of HUD calls.
  engine::Engine::Get().RunFrames(30);
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(hud.calls, (std::vector<std::string>{"DisplayActionMenu moving walkRight",
                                                 "RefreshInfoMenuWithUnit still walkRight"}));
  EXPECT_EQ(TileOf(unit), Vec2(2, 1));
}

// During a walk the order is 10000 minus the unit's y, cut to a whole number: y = 150.5 gives
// 9849. A smaller y gives a higher order, so that unit is drawn in front. At rest the order
// belongs to whoever sets it, which the values 7 and 3 check before and after the walk.
TEST_F(AnimationWalkTest, AWalkingUnitIsDrawnByItsHeightOnTheMapAndKeepsItsOrderAtRest) {
  Unit* unit = MakeUnit({2, 2}, SDramaObjectDirectionTagSouth);
  AnimationComponent* anim = unit->mySprite;
  anim->spriteRenderer->sortingOrder = 7;
  engine::Engine::Get().RunFrame();
  EXPECT_EQ(anim->spriteRenderer->sortingOrder, 7);
  anim->MoveByPath(Path({{2, 2}, {2, 3}, {2, 4}}));
  while (anim->isMoving) {
    // The order is taken in the frame's update, before its tweens move the unit on.
    float y = unit->transform().position().y;
    engine::Engine::Get().RunFrame();
    EXPECT_EQ(anim->spriteRenderer->sortingOrder, static_cast<int>(10000 - y));
  }
  anim->spriteRenderer->sortingOrder = 3;
  engine::Engine::Get().RunFrames(3);
  EXPECT_EQ(anim->spriteRenderer->sortingOrder, 3);
}

TEST_F(AnimationWalkTest, AScriptedWalkCallsItsCallbackOnceBeforeTheFinalFacing) {
  Unit* unit = MakeUnit({1, 4}, SDramaObjectDirectionTagSouth);
  AnimationComponent* anim = unit->mySprite;
  std::vector<std::string> seen;
  // The callback records the state at the moment it runs: the walk is already over, but the facing
  // is still that of the last step, to the right. The requested north facing is applied
  // afterwards.
  anim->AnimOfMoveWithCoord({4, 4}, SDramaObjectDirectionTagNorth, [&] {
    seen.push_back(AnimationComponent::DirectionWith(anim->currentDir) + (anim->isMoving ? " moving" : " still"));
  });
  EXPECT_TRUE(anim->isMoving);
  std::vector<Heard> heard = WalkToTheEnd(anim);
  EXPECT_EQ(seen, (std::vector<std::string>{"Right still"}));
  EXPECT_EQ(anim->currentDir, SDramaObjectDirectionTagNorth);
  EXPECT_EQ(anim->nowAnimName, standUp);
  EXPECT_EQ(TileOf(unit), Vec2(4, 4));
  EXPECT_EQ(heard.size(), 4u);  // the start tile and three more
  EXPECT_FALSE(anim->moveFin);

  // A later walk does not call it again.
  anim->MoveByPath(Path({{4, 4}}));
  WalkToTheEnd(anim);
  EXPECT_EQ(seen.size(), 1u);
}

// Scripts chain walks: the next one may start from the callback of the last.
TEST_F(AnimationWalkTest, AWalkStartedFromTheCallbackKeepsItsFacingAndTheCamera) {
  Unit* unit = MakeUnit({1, 4}, SDramaObjectDirectionTagSouth);
  AnimationComponent* anim = unit->mySprite;
  int secondDone = 0;
  anim->AnimOfMoveWithCoord({3, 4}, SDramaObjectDirectionTagNorth, [&] {
    anim->AnimOfMoveWithCoord({3, 2}, SDramaObjectDirectionTagWest, [&] { ++secondDone; });
  });
  // The first walk has three tiles, 18 frames; the second spends 6 on its start tile and is then 3
  // frames into the step to (3, 3).
  engine::Engine::Get().RunFrames(3 * 6 + 6 + 3);  // the second walk on its way up
  EXPECT_TRUE(anim->isMoving);
  EXPECT_EQ(anim->currentDir, SDramaObjectDirectionTagNorth);
  // If the end of the first walk still applied its own final pose after the callback, this would
  // be standUp.
  EXPECT_EQ(anim->nowAnimName, walkUp);
  // The second walk has already claimed the camera inside the callback, so the first must not
  // release it while finishing. It is released when the second walk ends.
  EXPECT_TRUE(layer->isFollow);
  EXPECT_EQ(layer->unitFollowed.Get(), unit);
  WalkToTheEnd(anim);
  EXPECT_EQ(secondDone, 1);
  EXPECT_EQ(TileOf(unit), Vec2(3, 2));
  EXPECT_EQ(anim->currentDir, SDramaObjectDirectionTagWest);
  EXPECT_EQ(anim->nowAnimName, Anim::standLeft);
  EXPECT_FALSE(layer->isFollow);
}

TEST_F(AnimationWalkTest, AScriptedWalkOntoAnotherUnitEndsOnTheFreeTileNearIt) {
  Unit* walker = MakeUnit({1, 4}, SDramaObjectDirectionTagSouth);
  Unit* standing = MakeUnit({4, 4}, SDramaObjectDirectionTagSouth);
  // MakeUnit itself only creates and places a unit, so both are put among the player's units here
  // before the free tile is asked for.
  layer->playerUnits.push_back(walker);
  layer->playerUnits.push_back(standing);
  Vec2 free = layer->GetFreeCoordFor(walker, {4, 4});
  ASSERT_NE(free, Vec2(4, 4));
  int calls = 0;
  // The -1 stands in place of a facing and lies outside the four tags 0 to 3.
  walker->mySprite->AnimOfMoveWithCoord({4, 4}, -1, [&] { ++calls; });
  WalkToTheEnd(walker->mySprite);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(TileOf(walker), free);
}

// Forest, snowfield, riffle, marsh and big river choose the sound whatever the troop in these
// rows, so siege works on a big river give Se29 and not their own Se25. On the other tiles the
// troop decides, and troops without a sound of their own get Se23.
TEST_F(AnimationWalkTest, StepSoundsGoByTerrainBeforeTroop) {
  struct Case {
    int troop, tile;
    const char* sound;
  };
  const Case cases[] = {
      {TCKnight, TileTypeGrass, "Se24"},       {TCKnight, TileTypeForest, "Se27"},
      {TCKnight, TileTypeSnowfield, "Se26"},   {TCFootman, TileTypeRiffle, "Se28"},
      {TCFootman, TileTypeMarsh, "Se28"},      {TCSiegeWorks, TileTypeBigRiver, "Se29"},
      {TCKing, TileTypePlain, "Se24"},         {TCArchKnight, TileTypeBridge, "Se24"},
      {TCWindMage, TileTypeGrass, "Se24"},     {TCXLKnight, TileTypeGrass, "Se24"},
      {TCSiegeWorks, TileTypeGrass, "Se25"},   {TCForage1, TileTypePlain, "Se25"},
      {TCForage2, TileTypeSmallRiver, "Se25"}, {TCFootman, TileTypePool, "Se23"},
      {TCMage, TileTypeGrass, "Se23"},
  };
  Unit* unit = MakeUnit({0, 0}, SDramaObjectDirectionTagSouth);
  for (const Case& c : cases) {
    TeamData troop;
    troop.type = c.troop;
    unit->info->team = &troop;
    // Empties the record first, so that the comparison below also proves that exactly one sound
    // was played.
    TakeSounds();
    unit->mySprite->PlayMoveSoundWithTileType(c.tile);
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{c.sound}) << c.troop << " on " << c.tile;
  }
}

TEST_F(AnimationWalkTest, AKnightWalkingFromGrassIntoTheForest) {
  for (Vec2 c : {Vec2(3, 1), Vec2(3, 2)}) SetTile(c, TileTypeGrass);
  for (Vec2 c : {Vec2(3, 3), Vec2(3, 4)}) SetTile(c, TileTypeForest);
  Unit* unit = MakeUnit({3, 1}, SDramaObjectDirectionTagSouth, TCKnight);
  // MakeUnit leaves the hero's own troop in place when no row of the wanted type exists, so the
  // type is confirmed before the sounds are judged.
  ASSERT_EQ(unit->info->team->type, TCKnight);
  unit->mySprite->MoveByPath(Path({{3, 1}, {3, 2}, {3, 3}, {3, 4}}));
  std::vector<std::string> sounds;
  for (const Heard& h : WalkToTheEnd(unit->mySprite)) sounds.push_back(h.sound);
  // The sound follows the tile being reached, not the one being left: the start tile and (3, 2)
  // give grass, and the step onto (3, 3) already sounds like forest.
  EXPECT_EQ(sounds, (std::vector<std::string>{"Se24", "Se24", "Se27", "Se27"}));
}

}  // namespace

#endif
