/*
 * Plays sprite lists through a FrameAnimator under a manual clock and checks which sprite shows,
 * where the index stands and how often the finish event fires. SetUp builds one object with a
 * renderer and an animator holding A, B and C, and RunFrames moves time on. Play shows its start
 * frame at once; each later step shows the sprite at the current index and then advances it, so
 * the start frame is shown twice and the index runs one ahead of the picture. A step that finds
 * the index past the end closes the pass.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/data/GameReset.h"
#include "foundation/kit/FrameAnimator.h"

using namespace engine;

namespace {

// Steps of 1/32 s against a frame time of 1/8 s: one animation step every fourth engine frame,
// with no rounding in the sums.
constexpr double kStep = 1.0 / 32;
constexpr float kRate = 0.125f;

// The width matters only where an Image takes the sprite's native size; the height is always 4.
std::shared_ptr<Sprite> MakeSprite(const std::string& name, float width = 8) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  sprite->region = {0, 0, width, 4};
  return sprite;
}

class FrameAnimatorTest : public ::testing::Test {
 protected:
  // One test also calls this directly to start afresh for each case, so everything a case depends
  // on, the finish counter included, is set again here. Init comes before any SetLoop, because it
  // puts the loop count back to endless.
  void SetUp() override {
    ResetGameForTests();
    finished = 0;
    Engine::Get().SetClock(std::make_unique<ManualClock>(kStep));
    object = CreateGameObject("unit");
    renderer = object->AddComponent<SpriteRenderer>();
    animator = object->AddComponent<FrameAnimator>();
    animator->Init(object);
    animator->SetFrames(Sprites({"A", "B", "C"}));
    animator->SetFramerate(kRate);
    animator->FinishEvent = [this] { ++finished; };
  }
  void TearDown() override { ResetGameForTests(); }
  static FrameAnimator::Frames Sprites(const std::vector<std::string>& names) {
    FrameAnimator::Frames list;
    for (auto& name : names) list.push_back(MakeSprite(name));
    return list;
  }
  // Gives "-" when the renderer has no sprite, so a missing picture shows up as a failed
  // comparison and not as a null access.
  std::string Shown() const { return renderer->sprite ? renderer->sprite->name : "-"; }
  void Frames(int n) { Engine::Get().RunFrames(n); }

  GameObject* object = nullptr;
  SpriteRenderer* renderer = nullptr;
  FrameAnimator* animator = nullptr;
  int finished = 0;
};

TEST_F(FrameAnimatorTest, OnePassShowsTheFirstFrameTwiceThenStopsOnTheLast) {
  animator->SetLoop(1);
  animator->Play(0);
  EXPECT_EQ(Shown(), "A");
  struct Expect {
    int frame;
    std::string shown;
    int index;
  };
  int at = 0;
  // Frame numbers count from Play, and the loop runs only the difference to the previous row. At
  // frame 4 the first step shows A again and moves the index to 1, at 8 it shows B, and at 12 it
  // shows C and leaves the index at 3, one past the last sprite.
  for (Expect e : {Expect{3, "A", 0}, Expect{4, "A", 1}, Expect{8, "B", 2}, Expect{12, "C", 3}, Expect{15, "C", 3}}) {
    Frames(e.frame - at);
    at = e.frame;
    EXPECT_EQ(Shown(), e.shown) << "frame " << e.frame;
    EXPECT_EQ(animator->currentFrameIndex, e.index) << "frame " << e.frame;
  }
  EXPECT_EQ(finished, 0);
  // Frame 16 brings the step that finds index 3 past the end. It raises the event and stops,
  // keeping both C and the index.
  Frames(1);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Shown(), "C");
  EXPECT_FALSE(animator->isPlay);
  EXPECT_TRUE(animator->IsOver());
  EXPECT_EQ(animator->currentFrameIndex, 3);
  Frames(20);
  EXPECT_EQ(finished, 1);
}

TEST_F(FrameAnimatorTest, EndlessAnimationFinishesOncePerPassAndStartsOver) {
  animator->Play(0);
  // The step that ends a pass also shows the first sprite of the next one. Only the first pass has
  // the doubled start frame, so it takes 16 engine frames and each later one 12, which puts the
  // second finish at 28.
  Frames(16);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Shown(), "A");
  Frames(8);
  EXPECT_EQ(Shown(), "C");
  EXPECT_EQ(finished, 1);
  Frames(4);
  EXPECT_EQ(finished, 2);
  EXPECT_EQ(Shown(), "A");
  EXPECT_TRUE(animator->isPlay);
  EXPECT_FALSE(animator->IsOver());
}

TEST_F(FrameAnimatorTest, FinitePassCounts) {
  struct Case {
    int loop, finishes, framesToEnd;
  };
  // Two passes take 16 + 12 = 28 frames. A loop count of 0 still plays one whole pass, just like
  // 1.
  for (Case c : {Case{2, 2, 28}, Case{0, 1, 16}, Case{1, 1, 16}}) {
    SetUp();
    animator->SetLoop(c.loop);
    animator->Play(0);
    Frames(c.framesToEnd - 1);
    EXPECT_TRUE(animator->isPlay) << "loop " << c.loop;
    Frames(1);
    EXPECT_FALSE(animator->isPlay) << "loop " << c.loop;
    Frames(40);
    EXPECT_EQ(finished, c.finishes) << "loop " << c.loop;
    EXPECT_EQ(Shown(), "C");
  }
}

TEST_F(FrameAnimatorTest, ALongEngineFrameStepsOnceAndCarriesTheRest) {
  // Each engine frame now brings 0.25 s, enough for two steps, but only one is taken. The unused
  // 0.125 s stays in nowFrameTime and adds up: 0.125 after one frame, 0.25 after two, 0.375 after
  // three.
  Engine::Get().SetClock(std::make_unique<ManualClock>(0.25));
  animator->Play(0);
  for (int frame = 1; frame <= 3; ++frame) {
    Frames(1);
    EXPECT_EQ(animator->currentFrameIndex, frame);
    EXPECT_FLOAT_EQ(animator->nowFrameTime, kRate * static_cast<float>(frame));
  }
  EXPECT_EQ(Shown(), "C");
}

TEST_F(FrameAnimatorTest, GameSpeedScalesTheFrameTimeUnlessIgnored) {
  // At double speed each engine frame counts as 1/16 s, so a step comes after two frames instead
  // of four.
  Engine::Get().time().timeScale = 2;
  animator->Play(0);
  Frames(2);
  EXPECT_EQ(animator->currentFrameIndex, 1);
  Frames(2);
  EXPECT_EQ(Shown(), "B");

  // With the scale ignored, the step is back at the fourth frame although timeScale is still 2.
  animator->SetIgnoreTimeScale(true);
  animator->Play(0);
  Frames(3);
  EXPECT_EQ(animator->currentFrameIndex, 0);
  Frames(1);
  EXPECT_EQ(animator->currentFrameIndex, 1);
}

TEST_F(FrameAnimatorTest, PauseAndStopRaiseFinishEvenWhenIdleAndStopRewinds) {
  // The index is set by hand and nothing is playing, which shows that Pause and Stop raise the
  // event regardless. Pause keeps the index, Stop sets it back to 0.
  animator->currentFrameIndex = 2;
  animator->Pause();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(animator->currentFrameIndex, 2);
  animator->Stop();
  EXPECT_EQ(finished, 2);
  EXPECT_EQ(animator->currentFrameIndex, 0);
  EXPECT_FALSE(animator->isPlay);
}

TEST_F(FrameAnimatorTest, PlayMinusOneContinuesWhereItWas) {
  animator->Play(0);
  Frames(8);
  EXPECT_EQ(Shown(), "B");
  animator->Pause();
  Frames(8);
  EXPECT_EQ(Shown(), "B");
  int playEvents = 0;
  animator->PlayEvent = [&] { ++playEvents; };
  // -1 keeps the stored index, here 2, so the next step goes on to C. It still counts as a start
  // and raises PlayEvent.
  animator->Play(-1);
  EXPECT_EQ(playEvents, 1);
  Frames(4);
  EXPECT_EQ(Shown(), "C");
}

TEST_F(FrameAnimatorTest, PlayMinusOneAfterAFiniteEndFinishesAtTheFirstStep) {
  animator->SetLoop(1);
  animator->Play(0);
  Frames(16);
  ASSERT_EQ(finished, 1);
  // The finished run left the index at 3, past the end, and -1 keeps it there. The first step
  // therefore closes the pass at once, without showing a sprite.
  animator->Play(-1);
  Frames(4);
  EXPECT_EQ(finished, 2);
  EXPECT_EQ(Shown(), "C");
  EXPECT_FALSE(animator->isPlay);
}

TEST_F(FrameAnimatorTest, WithoutFramesItKeepsPlayingAndLogsEveryFrame) {
  animator->SetFrames({});
  int playEvents = 0;
  animator->PlayEvent = [&] { ++playEvents; };
  // The capture has to exist before Play, which already logs its own message.
  LogCapture log;
  animator->Play(0);
  EXPECT_EQ(playEvents, 1);
  EXPECT_TRUE(animator->isPlay);
  EXPECT_TRUE(log.Contains("Play 帧数据 为空"));
  // Three engine frames are less than one animation step, so three messages prove that the check
  // runs on every engine frame.
  Frames(3);
  int updates = 0;
  for (auto& line : log.Lines()) updates += line.text == "Update 帧数据 为空";
  EXPECT_EQ(updates, 3);
  EXPECT_EQ(finished, 0);
  EXPECT_FLOAT_EQ(animator->FrameTime(), 0);
}

TEST_F(FrameAnimatorTest, OnlyTheFlipFrameIsMirrored) {
  animator->SetFrames(Sprites({"0", "1", "2", "3", "4"}));
  animator->flipXIndex = 3;
  // The flip starts switched on, so the test also proves that frames other than flipXIndex clear
  // it.
  renderer->flipX = true;
  animator->Play(0);
  for (int frame = 0; frame < 5; ++frame) {
    Frames(4);
    EXPECT_EQ(Shown(), std::to_string(frame));
    EXPECT_EQ(renderer->flipX, frame == 3) << frame;
  }
}

TEST_F(FrameAnimatorTest, PerFramePositionsHoldTheLastEntryAndClearToTheOrigin) {
  // The two axes may have lists of different length. Once the index passes the end of a list its
  // last entry stays in force: C, at index 2, still uses x = 20 and y = -5.
  animator->posX = {10, 20};
  animator->posY = {-5};
  animator->Play(0);
  EXPECT_EQ(object->transform().localPosition(), Vec3(10, -5, 0));
  Frames(8);
  EXPECT_EQ(object->transform().localPosition(), Vec3(20, -5, 0));
  Frames(4);
  EXPECT_EQ(Shown(), "C");
  EXPECT_EQ(object->transform().localPosition(), Vec3(20, -5, 0));
  // Clearing also moves the object back to the origin; emptying the lists alone would leave it at
  // the last position.
  animator->ClearPos();
  EXPECT_EQ(object->transform().localPosition(), Vec3(0, 0, 0));
  EXPECT_TRUE(animator->posX.empty());
}

TEST_F(FrameAnimatorTest, IndicesOutsideTheListShowNothingAndNegativeOnesRestartAtZero) {
  animator->posX = {1, 2};
  animator->Play(0);
  // No sprite exists at 5, so A stays visible, but the index is stored as given and the position
  // falls back to the last entry, 2.
  animator->SetCurrentFrameIndex(5);
  EXPECT_EQ(Shown(), "A");
  EXPECT_EQ(animator->currentFrameIndex, 5);
  EXPECT_FLOAT_EQ(object->transform().localPosition().x, 2);
  // Only -1 means continue; -2 restarts at 0 and shows A at x = 1.
  animator->Play(-2);
  EXPECT_EQ(Shown(), "A");
  EXPECT_FLOAT_EQ(object->transform().localPosition().x, 1);
  Frames(4);
  EXPECT_EQ(Shown(), "A");
  EXPECT_EQ(animator->currentFrameIndex, 1);
  Frames(4);
  EXPECT_EQ(Shown(), "B");
}

TEST_F(FrameAnimatorTest, ImageTargetsTakeTheSpriteAndItsNativeSize) {
  GameObject* picture = CreateGameObject("picture");
  auto* image = picture->AddComponent<Image>();
  auto* onImage = picture->AddComponent<FrameAnimator>();
  onImage->Init(picture);
  EXPECT_TRUE(onImage->setNativeSize);
  EXPECT_EQ(onImage->loop, -1);
  onImage->SetFrames({MakeSprite("wide", 30), MakeSprite("narrow", 6)});
  onImage->SetFramerate(kRate);
  // Starts at the second sprite, which is shown again at frame 4. At frame 8 the pass is over and
  // the endless loop wraps to "wide", so the size has to follow from 6 to 30.
  onImage->Play(1);
  EXPECT_EQ(image->sprite->name, "narrow");
  EXPECT_FLOAT_EQ(picture->transform().rect.sizeDelta.x, 6);
  Frames(8);
  EXPECT_EQ(image->sprite->name, "wide");
  EXPECT_FLOAT_EQ(picture->transform().rect.sizeDelta.x, 30);

  // A sprite renderer wins over an image on the same object.
  picture->AddComponent<SpriteRenderer>();
  auto* both = CreateGameObject("both");
  auto* bothRenderer = both->AddComponent<SpriteRenderer>();
  both->AddComponent<Image>();
  auto* onBoth = both->AddComponent<FrameAnimator>();
  // Init makes the choice between the two targets and leaves the other reference null.
  onBoth->Init(both);
  EXPECT_EQ(onBoth->spriteRenderer.Get(), bothRenderer);
  EXPECT_EQ(onBoth->image.Get(), nullptr);
}

TEST_F(FrameAnimatorTest, InitMakesTheAnimationEndlessWhateverTheTarget) {
  GameObject* plain = CreateGameObject("plain");
  // The null case attaches the animator to the fixture's object, which does have a renderer. Its
  // reference must still stay null, because Init looks only at the target it's given.
  for (GameObject* target : {plain, static_cast<GameObject*>(nullptr)}) {
    auto* animator = (target ? target : object)->AddComponent<FrameAnimator>();
    // Set before Init to show that it gets overwritten; a finite count has to be set after Init.
    animator->SetLoop(2);
    animator->Init(target);
    EXPECT_EQ(animator->loop, -1) << (target ? "plain object" : "no target");
    EXPECT_EQ(animator->nowLoop, -1);
    EXPECT_EQ(animator->spriteRenderer.Get(), nullptr);
    EXPECT_EQ(animator->image.Get(), nullptr);
  }
}

TEST_F(FrameAnimatorTest, AFinishHandlerThatPlaysOrStopsIsLeftInCharge) {
  // Chaining the next animation at the end of a finite one.
  animator->SetLoop(1);
  int chained = 0;
  // The handler starts a new run from inside the step that ended the old one. That step must not
  // stop or advance the animation afterwards, or D would be lost. The counter lets only the first
  // finish chain, so the second run can end.
  animator->FinishEvent = [this, &chained] {
    if (chained++ > 0) return;
    animator->SetFrames(Sprites({"D", "E", "F"}));
    animator->SetLoop(1);
    animator->Play(0);
  };
  animator->Play(0);
  Frames(16);  // A, A, B, C, then the end of the pass
  EXPECT_EQ(Shown(), "D");
  EXPECT_TRUE(animator->isPlay);
  EXPECT_EQ(animator->currentFrameIndex, 0);
  // Twelve frames show D again, then E, then F; the next four reach the end of the pass and the
  // second finish.
  Frames(12);
  EXPECT_EQ(Shown(), "F");
  EXPECT_TRUE(animator->isPlay);
  Frames(4);
  EXPECT_EQ(chained, 2);
  EXPECT_FALSE(animator->isPlay);
  EXPECT_TRUE(animator->IsOver());

  // Stopping an endless animation at the end of a pass rewinds it and shows nothing new.
  animator->SetFrames(Sprites({"A", "B", "C"}));
  animator->SetLoop(-1);
  bool stopping = false;
  // Stop raises FinishEvent itself, so without the flag this handler would call itself without
  // end.
  animator->FinishEvent = [this, &stopping] {
    if (stopping) return;
    stopping = true;
    animator->Stop();
  };
  animator->Play(0);
  Frames(16);
  // An endless run would normally wrap to A in this step. Since the handler stopped it, C stays
  // visible while the index is already back at 0.
  EXPECT_EQ(Shown(), "C");
  EXPECT_FALSE(animator->isPlay);
  EXPECT_EQ(animator->currentFrameIndex, 0);
}

TEST_F(FrameAnimatorTest, AFinishHandlerMayDestroyTheAnimatedObject) {
  animator->SetLoop(1);
  // The event fires from within the animator's own step, so the object is destroyed while that
  // step is still under way. The finish comes at frame 16, and the remaining four frames run with
  // the object destroyed.
  animator->FinishEvent = [this] { Destroy(object); };
  animator->Play(0);
  Frames(20);
  SUCCEED();
}

}  // namespace
