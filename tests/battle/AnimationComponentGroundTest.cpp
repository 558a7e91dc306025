// What a unit shows of the ground and of its states: the mask over its feet, the boat on a big
// river, the acted and poisoned colours with the poison pulse, and the state icons above it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Sprite.h"
#include "foundation/data/CodeTables.h"
#include "tests/battle/AnimationFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

using engine::Vec2;

// One unit at (3, 3) serves the whole test. Tests change the tile under it or its states, then
// call Play, MoveByPath or CheckCharStateDisplay and read the result straight from its sprites.
class AnimationGroundTest : public AnimationFixture {
 protected:
  void SetUp() override {
    // The base goes first, since MakeUnit relies on what the base fixture has prepared.
    AnimationFixture::SetUp();
    unit = MakeUnit({3, 3}, SDramaObjectDirectionTagSouth);
    anim = unit->mySprite;
  }

  // An absent image reads as an empty string, so a check on it fails and does not crash.
  static std::string Texture(const std::shared_ptr<engine::Sprite>& sprite) { return sprite ? sprite->texture : ""; }
  static std::string Key(const std::string& path) { return engine::AssetKey(path); }
  // The renderer's setting is asked first: a mask image may still be assigned while the unit is
  // drawn without it, and that counts as "none".
  std::string MaskShape() const {
    return anim->spriteRenderer->maskInteraction == engine::MaskInteraction::VisibleInsideMask
               ? Texture(anim->mask->sprite)
               : "none";
  }
  bool BoatShown() const { return anim->boatSprite->gameObject()->activeSelf(); }
  std::vector<std::string> BoatFrames() const {
    std::vector<std::string> names;
    for (const auto& sprite : anim->boatFrame->GetFrames()) names.push_back(Texture(sprite));
    return names;
  }

  Unit* unit = nullptr;
  // Belongs to the unit and must not be used once the unit is destroyed.
  AnimationComponent* anim = nullptr;
};

// The seven watery grounds share one mask, forest has its own, and open ground has none. The boat
// belongs to the big river alone.
TEST_F(AnimationGroundTest, TheMaskAndTheBoatFollowTheGroundWhenAListIsPlayed) {
  struct Case {
    const char* name;
    int tileType;
    std::string mask;
    bool boat;
  };
  const std::string plainMask = Key("Mask"), forestMask = Key("Mask1");
  const Case cases[] = {
      {"big river", TileTypeBigRiver, plainMask, true}, {"small river", TileTypeSmallRiver, plainMask, false},
      {"snow", TileTypeSnowfield, plainMask, false},    {"riffle", TileTypeRiffle, plainMask, false},
      {"marsh", TileTypeMarsh, plainMask, false},       {"pool", TileTypePool, plainMask, false},
      {"moat", TileTypeMoat, plainMask, false},         {"forest", TileTypeForest, forestMask, false},
      {"plain", TileTypePlain, "none", false},          {"mountain", TileTypeMountain, "none", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case begins afloat, so a ground without a boat has to hide it and not merely leave it
    // hidden.
    SetTile({3, 3}, TileTypeBigRiver);
    anim->Play(walkDown, true);  // from a boat each time
    SetTile({3, 3}, c.tileType);
    // Changing the tile does nothing by itself: the boat is still there until the next list is
    // played.
    EXPECT_TRUE(BoatShown());
    anim->Play(standDown, true);
    EXPECT_EQ(MaskShape(), c.mask);
    EXPECT_EQ(BoatShown(), c.boat);
  }
}

// West and east use the same two images, and the east one is mirrored.
TEST_F(AnimationGroundTest, ABoatTakesTheFramesOfTheFacingAndTurnsWithTheUnit) {
  SetTile({3, 3}, TileTypeBigRiver);
  struct Case {
    SDramaObjectDirectionTag dir;
    std::vector<std::string> frames;
    bool mirrored;
  };
  const Case cases[] = {
      {SDramaObjectDirectionTagSouth, {Key("Image/Mark/Mark28"), Key("Image/Mark/Mark29")}, false},
      {SDramaObjectDirectionTagNorth, {Key("Image/Mark/Mark30"), Key("Image/Mark/Mark31")}, false},
      {SDramaObjectDirectionTagWest, {Key("Image/Mark/Mark32"), Key("Image/Mark/Mark33")}, false},
      {SDramaObjectDirectionTagEast, {Key("Image/Mark/Mark32"), Key("Image/Mark/Mark33")}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dir);
    anim->Play(anim->AnimOfSwerveWithTag(c.dir), true);
    EXPECT_TRUE(BoatShown());
    EXPECT_EQ(BoatFrames(), c.frames);
    EXPECT_EQ(anim->boatSprite->flipX, c.mirrored);
  }
  // The boat rocks, half a second a frame.
  EXPECT_TRUE(anim->boatFrame->isPlay);
  std::string first = Texture(anim->boatSprite->sprite);
  EXPECT_FALSE(first.empty());
  // Just past one change of image. With two images in the loop, running past a second change would
  // bring back the first and the check would fail.
  RunSeconds(0.55f);
  EXPECT_NE(Texture(anim->boatSprite->sprite), first);
}

// Boat and mask are settled separately when the unit stops: on the small river the first goes and
// the second stays.
TEST_F(AnimationGroundTest, StoppingOnASmallRiverAfterABigOneHidesTheBoatAndKeepsTheMask) {
  SetTile({3, 3}, TileTypeBigRiver);
  SetTile({3, 4}, TileTypeSmallRiver);
  anim->Play(standDown, true);
  ASSERT_TRUE(BoatShown());
  anim->MoveByPath(Path({{3, 3}, {3, 4}}));
  RunSeconds(0.5f);
  ASSERT_FALSE(anim->isMoving);
  EXPECT_FALSE(BoatShown());
  EXPECT_EQ(MaskShape(), Key("Mask"));
  // And stopping on plain ground takes the mask away.
  anim->MoveByPath(Path({{3, 4}, {3, 5}}));
  RunSeconds(0.5f);
  EXPECT_EQ(MaskShape(), "none");
}

TEST_F(AnimationGroundTest, WalkingStraightThroughPoolsShowsNoMaskUntilTheUnitStops) {
  SetTile({2, 1}, TileTypePool);
  SetTile({3, 1}, TileTypePool);
  // The unit was made at (3, 3), so it is put on the path's first tile by hand before walking.
  unit->transform().SetLocalPosition({layer->PositionForTileCoord({1, 1}).x, layer->PositionForTileCoord({1, 1}).y, 0});
  anim->currentDir = SDramaObjectDirectionTagEast;
  anim->Play(standRight, true);
  anim->MoveByPath(Path({{1, 1}, {2, 1}, {3, 1}}));
  std::vector<std::string> onTheWay;
  for (int frame = 0; frame < 60 && anim->isMoving; ++frame) {
    engine::Engine::Get().RunFrame();
    // Asked again after the frame has run, so the frame in which the unit stops, and gets its
    // mask, is not counted as part of the way.
    if (anim->isMoving) onTheWay.push_back(MaskShape());
  }
  ASSERT_FALSE(anim->isMoving);
  EXPECT_EQ(onTheWay, std::vector<std::string>(onTheWay.size(), "none"));
  // Without this the comparison above would also pass for a walk that yielded no samples.
  EXPECT_FALSE(onTheWay.empty());
  EXPECT_EQ(MaskShape(), Key("Mask"));
}

// One round is 1 + 0.2 + 1 + 0.2 = 2.4 s. The sample at 1.7 is half a second into the way back,
// and the one at 3.5 is 1.1 s into the second round, so it must match the sample at 1.1.
TEST_F(AnimationGroundTest, AReadyPoisonedUnitPulsesGreenEvery2Point4Seconds) {
  unit->info->charState.poison = 2;
  anim->CheckCharStateDisplay();
  struct Sample {
    float at;
    engine::Color colour;
    // On the slopes red and blue change by 1 in a second, so 0.03 allows 0.03 s of frame timing.
    // In the held stretches the colour is exact.
    float within;
  };
  // 1 s linear to green, 0.2 s held, 1 s back to white, 0.2 s held, and again.
  const engine::Color half{0.5f, 1, 0.5f, 1}, green{0, 1, 0, 1};
  const Sample samples[] = {{0.5f, half, 0.03f},
                            {1.1f, green, 1e-3f},
                            {1.7f, half, 0.03f},
                            {2.3f, engine::Color::White(), 1e-3f},
                            {3.5f, green, 1e-3f}};
  float now = 0;
  for (const Sample& s : samples) {
    RunSeconds(s.at - now);
    now = s.at;
    SCOPED_TRACE(s.at);
    EXPECT_NEAR(anim->spriteRenderer->color.r, s.colour.r, s.within);
    EXPECT_NEAR(anim->spriteRenderer->color.g, s.colour.g, s.within);
    EXPECT_NEAR(anim->spriteRenderer->color.b, s.colour.b, s.within);
  }
}

TEST_F(AnimationGroundTest, ActedColoursHoldStillAndTheTurnBeginMakesTheUnitWhite) {
  const engine::Color grey{0.5f, 0.5f, 0.5f, 1}, poisonedActed{0, 0.5f, 0, 1};
  unit->info->charState.poison = 1;
  anim->CheckCharStateDisplay();
  // Leaves the pulse halfway to green, so that ending the turn has to stop it and not just set a
  // colour over it.
  RunSeconds(0.5f);
  unit->logicalState = LogicalStateEnd;
  anim->TurnOver();
  EXPECT_EQ(anim->spriteRenderer->color, poisonedActed);
  // Longer than a full 2.4 s round, so a pulse still running would be seen to move the colour.
  RunSeconds(3);
  EXPECT_EQ(anim->spriteRenderer->color, poisonedActed);
  anim->CheckCharStateDisplay();
  EXPECT_EQ(anim->spriteRenderer->color, poisonedActed);

  // Poisoned and acted is the grey without its red and blue. With the poison gone the plain grey
  // must return, not white, as the unit has still acted.
  unit->info->charState.poison = 0;
  anim->CheckCharStateDisplay();
  RunSeconds(1);
  EXPECT_EQ(anim->spriteRenderer->color, grey);

  anim->TurnBegin();
  RunSeconds(1);
  EXPECT_EQ(anim->spriteRenderer->color, engine::Color::White());
}

// The icons follow a fixed order, chaos (15) before poison (14), while the animation is named
// after the last state in that order.
TEST_F(AnimationGroundTest, ChaosAndPoisonCycleTheirIconsASecondEachWhileTheIconHops) {
  unit->info->charState.chaos = 2;
  unit->info->charState.poison = 3;
  anim->CheckCharStateDisplay();
  EXPECT_EQ(anim->debuffFrame->nowAnim, "CharStateChangePoison");
  std::vector<std::string> frames;
  for (const auto& sprite : anim->debuffFrame->GetFrames()) frames.push_back(Texture(sprite));
  EXPECT_EQ(frames, (std::vector<std::string>{Key("Image/Meff/Meff/Seff15"), Key("Image/Meff/Meff/Seff14")}));
  EXPECT_TRUE(anim->debuffAnimSprite->gameObject()->activeSelf());
  // The first icon shows at once, for its second like the others.
  EXPECT_EQ(Texture(anim->debuffAnimSprite->sprite), frames[0]);

  std::vector<std::string> shown;
  std::vector<float> sides;
  // Sampling a second apart takes one look at each icon and each side, so neighbouring samples
  // must differ in image and in the sign of x.
  for (int second = 0; second < 5; ++second) {
    RunSeconds(1);
    shown.push_back(Texture(anim->debuffAnimSprite->sprite));
    sides.push_back(anim->debuffAnimSprite->transform().localPosition().x);
  }
  // A new icon each second, the two in turn.
  for (size_t i = 1; i < shown.size(); ++i) EXPECT_NE(shown[i], shown[i - 1]) << i;
  for (const std::string& icon : shown) EXPECT_TRUE(icon == frames[0] || icon == frames[1]) << icon;
  // 30 px right and left of the centre in turn, 40 px up.
  for (size_t i = 1; i < sides.size(); ++i) EXPECT_FLOAT_EQ(sides[i], -sides[i - 1]) << i;
  // The side it starts on is left open; the distance is what counts.
  EXPECT_FLOAT_EQ(std::abs(sides[0]), 30);
  EXPECT_FLOAT_EQ(anim->debuffAnimSprite->transform().localPosition().y, 40);
}

// The order is chaos, silent, stop, poison, and the name is that of the last one present: silent
// with stop gives icons 17 and 16 and the name of stop.
TEST_F(AnimationGroundTest, StateIconsInOrderWithoutHoppingWhenActedAndHiddenWithoutStates) {
  struct Case {
    int chaos, silent, stop, poison;
    std::vector<int> icons;
    const char* label;
  };
  const Case cases[] = {
      {1, 1, 1, 1, {15, 17, 16, 14}, "CharStateChangePoison"},
      {0, 2, 1, 0, {17, 16}, "CharStateChangeStop"},
      {0, 1, 0, 0, {17}, "CharStateChangeSilent"},
  };
  // A unit that has acted keeps its icons but not the hop, so x is still -30 after 2.5 s.
  unit->logicalState = LogicalStateEnd;
  for (const Case& c : cases) {
    CharState& state = unit->info->charState;
    state.chaos = c.chaos, state.silent = c.silent, state.stop = c.stop, state.poison = c.poison;
    anim->CheckCharStateDisplay();
    std::vector<std::string> icons, expected;
    for (const auto& sprite : anim->debuffFrame->GetFrames()) icons.push_back(Texture(sprite));
    for (int n : c.icons) expected.push_back(Key("Image/Meff/Meff/Seff" + std::to_string(n)));
    EXPECT_EQ(icons, expected);
    EXPECT_EQ(anim->debuffFrame->nowAnim, c.label);
    RunSeconds(2.5f);
    EXPECT_EQ(anim->debuffAnimSprite->transform().localPosition(), (engine::Vec3{-30, 40, 0}));
  }
  // Clearing the states must hide the sprite that the last case left shown.
  unit->info->charState = CharState{};
  anim->CheckCharStateDisplay();
  EXPECT_FALSE(anim->debuffAnimSprite->gameObject()->activeSelf());
}

TEST_F(AnimationGroundTest, BothLoopsEndWithTheUnit) {
  unit->info->charState.poison = 1;
  anim->CheckCharStateDisplay();
  RunSeconds(0.5f);
  // The handles are copied out first, because the component holding them is gone when they are
  // asked again.
  auto pulse = anim->poisonTween, hop = anim->debuffTween;
  ASSERT_TRUE(pulse && pulse->IsPlaying());
  ASSERT_TRUE(hop && hop->IsPlaying());
  engine::Destroy(unit->gameObject());
  // Checked before another frame runs: both loops must end in the destruction itself, not at their
  // next update.
  EXPECT_FALSE(pulse->IsActive());
  EXPECT_FALSE(hop->IsActive());
  RunSeconds(3);  // nothing runs on a freed sprite (the sanitizers watch)
}

}  // namespace

#endif
