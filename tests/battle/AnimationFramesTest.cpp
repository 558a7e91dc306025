// A unit's frame lists, facings and poses on the demo's generated unit sprites.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Log.h"
#include "foundation/data/CodeTables.h"
#include "tests/battle/AnimationFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

using engine::Vec2;

// Checks how a unit's animator picks, times, mirrors and colours its frames, using one unit at (3,
// 3) that faces south. SetUp stores the unit and its animator after the base fixture has started
// the battle, so the tests begin from the same freshly placed unit. Most tests set the facing or a
// state flag directly, call a pose method and read back the list name, sprite, flip or colour.
// Where timing matters, NextShown runs the engine until the sprite animator moves on; the
// remaining tests need no frames to pass.
class AnimationFramesTest : public AnimationFixture {
 protected:
  void SetUp() override {
    AnimationFixture::SetUp();
    unit = MakeUnit({3, 3}, SDramaObjectDirectionTagSouth);
    anim = unit->mySprite;
  }
  // A missing sprite becomes the word "null", so a hole in a list shows up as a readable mismatch
  // instead of a crash.
  std::vector<std::string> Names(const SpriteList& list) const {
    std::vector<std::string> names;
    for (const auto& sprite : list) names.push_back(sprite ? sprite->name : "null");
    return names;
  }
  // Runs frames until the sprite animator shows its next frame; returns that sprite's name and mirroring.
  std::string NextShown() {
    // The index counts the frame due next, not the one on screen: Play leaves it at 0, and the
    // first step shows entry 0 and moves it to 1.
    int before = anim->spriteFrame->currentFrameIndex;
    // The limit of 120 frames is two seconds at 1/60 s, well above the slowest list's 0.5 s per
    // frame. When the animator has stopped, the loop gives up there and the sprite still on screen
    // is returned.
    for (int i = 0; i < 120 && anim->spriteFrame->currentFrameIndex == before; ++i) engine::Engine::Get().RunFrame();
    return anim->spriteRenderer->sprite->name + (anim->spriteRenderer->flipX ? " mirrored" : "");
  }
  Unit* unit = nullptr;
  AnimationComponent* anim = nullptr;
};

TEST_F(AnimationFramesTest, FacingFromOneTileToAnotherTakesTheLargerAxisAndTiesGoHorizontal) {
  struct Case {
    Vec2 from, to;
    SDramaObjectDirectionTag expected;
    const char* word;
  };
  // West differs from the south facing the unit was made with, so the rows that expect the facing
  // to be kept cannot pass on a default of south.
  anim->currentDir = SDramaObjectDirectionTagWest;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // From (3, 3) to (4, 5) the column differs by 1 and the row by 2, so the row decides and the
  // answer is south. The 3.000001f row differs from 3 by a tiny but non-zero amount, so an exact
  // test for zero would turn the unit east. With a NaN column the facing stays, although the rows
  // alone would say south.
  const Case cases[] = {
      {{3, 3}, {5, 1}, SDramaObjectDirectionTagEast, "Right"},  // |dx| = |dy|
      {{3, 3}, {3, 5}, SDramaObjectDirectionTagSouth, "Down"},  // rows grow downward
      {{3, 3}, {3, 1}, SDramaObjectDirectionTagNorth, "Up"},
      {{3, 3}, {1, 5}, SDramaObjectDirectionTagWest, "Left"},   // tie, leftwards
      {{3, 3}, {4, 5}, SDramaObjectDirectionTagSouth, "Down"},  // the rows win
      {{3, 3}, {3, 3}, SDramaObjectDirectionTagWest, "Left"},   // the same tile keeps the facing
      {{3, 3}, {3.000001f, 3}, SDramaObjectDirectionTagWest, "Left"},
      {{3, 3}, {nan, 5}, SDramaObjectDirectionTagWest, "Left"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(anim->DirectionTagFrom(c.from, c.to), c.expected) << c.to.x << "," << c.to.y;
    EXPECT_EQ(anim->DirectionFrom(c.from, c.to), c.word) << c.to.x << "," << c.to.y;
  }
}

// The four tags 0 to 3 must survive the trip to a word and back. The words are case-sensitive, so
// "right" is not "Right", and the value 4 lies just past the last tag; both fall back to south
// with a log entry.
TEST_F(AnimationFramesTest, DirectionWordsAreExactAndAnythingElseIsLoggedAsDown) {
  for (int dir = 0; dir < 4; ++dir) {
    auto tag = static_cast<SDramaObjectDirectionTag>(dir);
    EXPECT_EQ(AnimationComponent::DramaDirectionWith(AnimationComponent::DirectionWith(tag)), tag);
  }
  engine::LogCapture log;
  EXPECT_EQ(AnimationComponent::DramaDirectionWith("right"), SDramaObjectDirectionTagSouth);
  EXPECT_TRUE(log.Contains("Wrong Dir")) << log.All();
  EXPECT_EQ(AnimationComponent::DirectionWith(static_cast<SDramaObjectDirectionTag>(4)), "Down");
  EXPECT_TRUE(log.Contains("Wrong SDramaObjectDirectionTag")) << log.All();
}

// Two words, "atk" and "attack", lead to the same lists, and "defendFailed" has one list for all
// four facings.
TEST_F(AnimationFramesTest, AnimationWordsByFacing) {
  struct Case {
    const char* word;
    Anim east, west, south, north;
  };
  const Case cases[] = {
      {"stand", standRight, Anim::standLeft, standDown, standUp},
      {"atk", atkRight, atkLeft, atkDown, atkUp},
      {"attack", atkRight, atkLeft, atkDown, atkUp},
      {"walk", walkRight, walkLeft, walkDown, walkUp},
      {"defend", defendRight, defendLeft, defendDown, defendUp},
      {"defendFailed", defendFailed, defendFailed, defendFailed, defendFailed},
  };
  engine::LogCapture log;
  for (const Case& c : cases) {
    EXPECT_EQ(anim->GetAnim(c.word, SDramaObjectDirectionTagEast), c.east) << c.word;
    EXPECT_EQ(anim->GetAnim(c.word, SDramaObjectDirectionTagWest), c.west) << c.word;
    EXPECT_EQ(anim->GetAnim(c.word, SDramaObjectDirectionTagSouth), c.south) << c.word;
    EXPECT_EQ(anim->GetAnim(c.word, SDramaObjectDirectionTagNorth), c.north) << c.word;
    // A tag outside the four facings gives standDown for every word in the table, even for
    // "defendFailed", which otherwise ignores the facing. The error count below shows that this
    // fallback is silent.
    EXPECT_EQ(anim->GetAnim(c.word, static_cast<SDramaObjectDirectionTag>(4)), standDown) << c.word;
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.All();

  for (const char* word : {"run", "Stand", "defendfailed", ""})
    for (int dir = 0; dir < 4; ++dir)
      EXPECT_EQ(anim->GetAnim(word, static_cast<SDramaObjectDirectionTag>(dir)), standDown) << word;
  EXPECT_TRUE(log.Contains("未知的动画类型 ====== run")) << log.All();
  // Four unknown words times four facings make 16 errors, one for each call. The same capture held
  // none before this loop, so the count belongs to the loop alone.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 16);
}

// The row number is the Anim value, so reordering the enum or the lists breaks this table. Left
// and right rows name the same images because the right side is drawn by mirroring. The attack
// rows repeat their fourth image, which holds the final blow for two frame times.
TEST_F(AnimationFramesTest, TheTwentyListsHoldTheSetsFramesAndShareImagesBetweenFacings) {
  const std::vector<std::vector<std::string>> expected = {
      {"ATK-1", "ATK-2", "ATK-3", "ATK-4", "ATK-4"},
      {"ATK-5", "ATK-6", "ATK-7", "ATK-8", "ATK-8"},
      {"ATK-9", "ATK-10", "ATK-11", "ATK-12", "ATK-12"},
      {"ATK-9", "ATK-10", "ATK-11", "ATK-12", "ATK-12"},
      {"MOV-1", "MOV-2"},
      {"MOV-3", "MOV-4"},
      {"MOV-5", "MOV-6"},
      {"MOV-5", "MOV-6"},
      {"MOV-7"},
      {"MOV-8"},
      {"MOV-9"},
      {"MOV-9"},
      {"MOV-7", "MOV-9", "MOV-8", "MOV-9", "MOV-7"},
      {"MOV-10", "MOV-11"},
      {"SPC-1"},
      {"SPC-2"},
      {"SPC-3"},
      {"SPC-3"},
      {"SPC-4"},
      {"SPC-5"},
  };
  ASSERT_EQ(anim->animDatas.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(Names(anim->animDatas[i]), expected[i]) << i;
  // These compare the sprites themselves rather than their names: the two facings, and the
  // repeated last attack frame, share one loaded object.
  EXPECT_EQ(anim->animDatas[atkRight][0], anim->animDatas[atkLeft][0]);
  EXPECT_EQ(anim->animDatas[atkDown][3], anim->animDatas[atkDown][4]);
  EXPECT_EQ(anim->standLeft, anim->animDatas[Anim::standLeft]);
  // Equal addresses show that the lookup hands out the stored list and not a copy of it.
  EXPECT_EQ(&anim->GetAnimSprite("walk", SDramaObjectDirectionTagEast), &anim->animDatas[walkRight]);
  EXPECT_EQ(anim->animNum, unit->GetNumSAnim());
  EXPECT_EQ(anim->nowAnimName, standDown);
}

TEST_F(AnimationFramesTest, SecondsPerFrameAndOnePassDurations) {
  struct Case {
    Anim anim;
    float perFrame, pass;
  };
  const Case cases[] = {
      {atkDown, 0.1f, 0.5f},
      {atkRight, 0.1f, 0.5f},
      {walkUp, 0.25f, 0.5f},
      {walkRight, 0.25f, 0.5f},
      {standDown, 0.25f, 0.25f},
      {standRight, 0.25f, 0.25f},
      {rotateAround, 0.1f, 0.5f},
      {standWeak, 0.25f, 0.5f},
      {defendDown, 0.5f, 0.5f},
      {defendRight, 0.5f, 0.5f},
      {defendFailed, 0.5f, 0.5f},
      {defendLiveup, 0.5f, 0.5f},
      {static_cast<Anim>(20), 0.25f, 0},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(AnimationComponent::GetDelayTime(c.anim), c.perFrame) << c.anim;
    EXPECT_FLOAT_EQ(anim->GetFramesDelayTime(c.anim), c.pass) << c.anim;
  }
  // The overloads that take a word find the list through currentDir, so the facing has to be set
  // first; here they resolve to defendRight and atkRight.
  anim->currentDir = SDramaObjectDirectionTagEast;
  EXPECT_FLOAT_EQ(anim->GetDelayTime("defend"), 0.5f);
  EXPECT_FLOAT_EQ(anim->GetFramesDelayTime("atk"), 0.5f);
}

TEST_F(AnimationFramesTest, RightFacingListsShowTheLeftImagesMirrored) {
  anim->Play(walkRight, true);
  EXPECT_TRUE(anim->spriteRenderer->flipX);
  EXPECT_EQ(anim->spriteFrame->nowAnim, "walkRight");
  EXPECT_EQ(Names(anim->spriteFrame->GetFrames()), (std::vector<std::string>{"MOV-5", "MOV-6"}));
  EXPECT_EQ(anim->spriteRenderer->sprite->name, "MOV-5");
  // Play has already put MOV-5 on screen with the index at 0, so the first step shows MOV-5 again
  // and MOV-6 comes with the second.
  EXPECT_EQ(NextShown(), "MOV-5 mirrored");
  EXPECT_EQ(NextShown(), "MOV-6 mirrored");
  EXPECT_EQ(NextShown(), "MOV-5 mirrored");  // endless

  for (Anim right : {atkRight, standRight, defendRight}) {
    anim->Play(right, true);
    EXPECT_TRUE(anim->spriteRenderer->flipX) << right;
    EXPECT_TRUE(anim->boatSprite->flipX) << right;
  }
  // The left pose uses the same image as the right one, so the flip left over from the right lists
  // has to be cleared on both the unit and its boat.
  anim->Play(Anim::standLeft, true);
  EXPECT_FALSE(anim->spriteRenderer->flipX);
  EXPECT_FALSE(anim->boatSprite->flipX);
}

// The turn shows MOV-9 twice, first as it is and then mirrored for the opposite side. Starting
// from a mirrored pose proves that the other frames clear the flip. The loop count is set to 1
// beforehand because playing this list leaves the count alone.
TEST_F(AnimationFramesTest, RotateAroundMirrorsOnlyItsFourthFrame) {
  anim->Play(standRight, true);  // mirrored before
  anim->spriteFrame->SetLoop(1);
  anim->Play(rotateAround, true);
  EXPECT_FLOAT_EQ(anim->spriteFrame->Framerate(), 0.1f);
  std::vector<std::string> shown;
  // Six calls for five frames: the last one finds the pass over and MOV-7 still on screen.
  for (int i = 0; i < 6; ++i) shown.push_back(NextShown());
  EXPECT_EQ(shown, (std::vector<std::string>{"MOV-7", "MOV-9", "MOV-8", "MOV-9 mirrored", "MOV-7", "MOV-7"}));
  EXPECT_FALSE(anim->spriteFrame->isPlay);  // one pass, as the animator was set
}

TEST_F(AnimationFramesTest, OnlyTheWalksAndTheWeakPoseBecomeEndless) {
  // A count of 2 is neither a single pass nor endless, so an unwanted write to it would be
  // noticed.
  anim->spriteFrame->SetLoop(2);
  for (Anim kept : {atkDown, standUp, rotateAround, defendLeft, defendFailed}) {
    anim->Play(kept, true);
    EXPECT_EQ(anim->spriteFrame->Loop(), 2) << kept;
  }
  for (Anim endless : {walkDown, walkUp, walkLeft, walkRight, standWeak}) {
    // The count is put back to 2 in every round; otherwise the -1 left by the previous list would
    // let the next check pass without Play doing anything.
    anim->spriteFrame->SetLoop(2);
    anim->Play(endless, true);
    EXPECT_EQ(anim->spriteFrame->Loop(), -1) << endless;
  }
}

// Playing the list that is already running must not rewind it, even with autoSet true, or repeated
// calls would hold the unit on its first image. After two steps the index is 2, the length of the
// list, and it stays there. A different list with autoSet starts again at 0.
TEST_F(AnimationFramesTest, ReplayingKeepsTheFrameAndAnotherListRestarts) {
  anim->Play(walkDown, true);
  NextShown();
  NextShown();
  int at = anim->spriteFrame->currentFrameIndex;
  ASSERT_EQ(at, 2);
  anim->Play(walkDown, true);
  EXPECT_EQ(anim->spriteFrame->currentFrameIndex, at);

  anim->Play(walkUp, true);
  EXPECT_EQ(anim->spriteFrame->currentFrameIndex, 0);
  EXPECT_EQ(anim->spriteRenderer->sprite->name, "MOV-3");
  EXPECT_EQ(anim->oldAnimName, walkDown);
  EXPECT_EQ(anim->nowAnimName, walkUp);

  // Without autoSet even another list goes on from the frame position.
  NextShown();
  // The index 1 carries over from walkUp, so the next image is the second entry of atkUp.
  anim->Play(atkUp, false);
  EXPECT_EQ(anim->spriteFrame->currentFrameIndex, 1);
  EXPECT_EQ(NextShown(), "ATK-6");
}

// Wraps the asset source in one that counts reads, then reloads the frame set and plays every
// list. Loading may read files, but playing and changing poses must not.
TEST_F(AnimationFramesTest, SpritesLoadWithTheSetNeverWhenPlaying) {
  struct CountingAssets : engine::AssetSource {
    explicit CountingAssets(std::unique_ptr<engine::AssetSource> inner) : inner(std::move(inner)) {}
    std::optional<std::string> Read(const std::string& path) override {
      ++reads;
      return inner->Read(path);
    }
    std::optional<std::filesystem::path> FileOf(const std::string& path) override { return inner->FileOf(path); }
    std::unique_ptr<engine::AssetSource> inner;
    int reads = 0;
  };
  auto counting = std::make_unique<CountingAssets>(std::make_unique<ResManagerAssetSource>(ResManager::Instance()));
  // The reference is taken before ownership moves to the engine; moving the pointer leaves the
  // object where it is, so the counter stays readable.
  CountingAssets& assets = *counting;
  engine::Engine::Get().SetAssets(std::move(counting));

  anim->SetData(anim->animNum);
  int perSet = assets.reads;
  EXPECT_GE(perSet, 28);      // the 28 images of a set
  EXPECT_LE(perSet, 2 * 28);  // each once (with at most its sprite data beside it)
  for (int anim20 = 0; anim20 < 20; ++anim20) anim->Play(static_cast<Anim>(anim20), true);
  anim->SetStand();
  anim->SetNormalAnimation();
  anim->SetStaticAnimation();
  engine::Engine::Get().RunFrames(30);
  EXPECT_EQ(assets.reads, perSet);
}

// A weak unit takes standWeak in all three poses whatever its facing. Without the flag, the normal
// pose is the walk on the spot and the other two are the stand for the facing.
TEST_F(AnimationFramesTest, PosesFollowTheWeakFlagAndTheFacing) {
  anim->currentDir = SDramaObjectDirectionTagNorth;
  anim->SetNormalAnimation();
  EXPECT_EQ(anim->nowAnimName, walkUp);
  EXPECT_TRUE(anim->spriteFrame->isPlay);
  anim->SetStaticAnimation();
  EXPECT_EQ(anim->nowAnimName, standUp);
  anim->SetStand();
  EXPECT_EQ(anim->nowAnimName, standUp);

  unit->info->charState.isWeak = true;
  anim->SetNormalAnimation();
  EXPECT_EQ(anim->nowAnimName, standWeak);
  anim->SetStaticAnimation();
  EXPECT_EQ(anim->nowAnimName, standWeak);
  anim->SetStand();
  EXPECT_EQ(anim->nowAnimName, standWeak);

  // Turning changes currentDir and returns the stand for the new side. It returns standLeft
  // although the unit is still weak, and leaves the list being played untouched.
  EXPECT_EQ(anim->AnimOfSwerveWithTag(SDramaObjectDirectionTagWest), Anim::standLeft);
  EXPECT_EQ(anim->currentDir, SDramaObjectDirectionTagWest);
  EXPECT_EQ(anim->nowAnimName, standWeak);  // the caller plays it
}

TEST_F(AnimationFramesTest, AStaticPoseWaitsWhileTheUnitWalks) {
  anim->Play(walkLeft, true);
  // The flag is set by hand with no path behind it, which shows that isMoving alone holds the pose
  // back.
  anim->isMoving = true;
  anim->SetStaticAnimation();
  EXPECT_EQ(anim->nowAnimName, walkLeft);
  EXPECT_TRUE(anim->spriteFrame->isPlay);
}

// The colour depends on two things together, whether the unit has acted and whether it is
// poisoned. Curing the poison of an acted unit therefore brings back grey, not white; white
// returns once TurnBegin makes the unit ready again.
TEST_F(AnimationFramesTest, ColoursOfReadyActedAndPoisonedUnits) {
  const engine::Color grey{0.5f, 0.5f, 0.5f, 1}, poisonedActed{0, 0.5f, 0, 1};
  unit->logicalState = LogicalStateEnd;
  anim->TurnOver();
  EXPECT_EQ(anim->spriteRenderer->color, grey);
  EXPECT_EQ(anim->nowAnimName, standDown);

  unit->info->charState.poison = 2;
  anim->TurnOver();
  EXPECT_EQ(anim->spriteRenderer->color, poisonedActed);
  anim->CheckCharStateDisplay();
  EXPECT_EQ(anim->spriteRenderer->color, poisonedActed);

  unit->info->charState.poison = 0;
  anim->CheckCharStateDisplay();
  EXPECT_EQ(anim->spriteRenderer->color, grey);
  anim->SetNormalAnimation();  // an acted unit ends in the stand pose
  EXPECT_EQ(anim->nowAnimName, standDown);

  anim->TurnBegin();
  EXPECT_EQ(unit->logicalState, LogicalStateReady);
  EXPECT_EQ(anim->spriteRenderer->color, engine::Color::White());
  EXPECT_EQ(anim->nowAnimName, walkDown);
  EXPECT_TRUE(anim->spriteFrame->isPlay);
  anim->CheckCharStateDisplay();
  EXPECT_EQ(anim->spriteRenderer->color, engine::Color::White());
}

TEST_F(AnimationFramesTest, TheEffectAndBoatSpritesStartHiddenAndStopAllHidesTheEffect) {
  EXPECT_FALSE(anim->skillAnimSprite->gameObject()->activeSelf());
  EXPECT_FALSE(anim->boatSprite->gameObject()->activeSelf());
  EXPECT_TRUE(anim->debuffAnimSprite->gameObject()->activeSelf());
  EXPECT_EQ(anim->skillFrame->Loop(), 1);
  EXPECT_FLOAT_EQ(anim->skillFrame->Framerate(), 0.06f);
  EXPECT_FLOAT_EQ(anim->debuffFrame->Framerate(), 1.0f);
  EXPECT_FLOAT_EQ(anim->boatFrame->Framerate(), 0.5f);
  EXPECT_NE(anim->mask, nullptr);

  // The effect is switched on by hand first, since it starts hidden and StopAllAction would
  // otherwise have nothing to change.
  anim->skillAnimSprite->gameObject()->SetActive(true);
  anim->Play(walkDown, true);
  anim->StopAllAction();
  EXPECT_FALSE(anim->skillAnimSprite->gameObject()->activeSelf());
  EXPECT_FALSE(anim->spriteFrame->isPlay);
}

}  // namespace

#endif
