// Tweens and sequences: start, timing and order of callbacks, kills, owners, loops and time kinds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Tween.h"

using namespace engine;

namespace {

// Base of the tween tests: each one starts with an empty log and a single object in a newly reset
// engine. Callbacks append their names to the log, so comparing it with a list checks which
// callbacks ran, how often and in what order.
class TweenTest : public ::testing::Test {
 protected:
  // The reset has to come first: the object must be created in the engine the test will use, not
  // in the one being thrown away.
  void SetUp() override {
    Engine::Reset();
    object = CreateGameObject("unit");
  }
  void TearDown() override { Engine::Reset(); }

  // One tween update of `seconds` in both time kinds, outside the frame loop.
  static void Step(double seconds) {
    // Both clocks advance equally, so a tween moves alike whichever it follows. Components,
    // delayed calls and the freeing of destroyed objects do not run here; a test that needs those
    // runs whole frames or calls them itself.
    Engine::Get().tweens().Update(static_cast<float>(seconds), static_cast<float>(seconds));
  }
  // The name is copied into the callback, so a temporary string may be passed. The fixture is
  // captured by pointer, so the callback may run only while the test object exists; TearDown
  // resets the engine before that ends.
  std::function<void()> Record(std::string what) {
    return [this, what] { log.push_back(what); };
  }
  float X() const { return object->transform().localPosition().x; }

  GameObject* object = nullptr;
  std::vector<std::string> log;
};

using Lines = std::vector<std::string>;

TEST_F(TweenTest, StartsByItselfAtTheNextUpdateAndNeverInsideTheBuildingCall) {
  struct Case {
    const char* name;
    bool callPlay;
    bool pauseFirst;
  } cases[] = {{"built only", false, false}, {"built and played", true, false}, {"paused before it ran", false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    auto sequence = NewSequence(object);
    // The callback sits at 0 and has no length, so the move also starts at 0 and covers 10 units
    // in one second.
    sequence->AppendCallback(Record("at 0")).Append(TweenLocalMove(object->transform(), {10, 0, 0}, 1, Ease::Linear));
    if (c.pauseFirst) sequence->Pause();
    if (c.callPlay) sequence->Play();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(X(), 0);
    Step(0.5);
    EXPECT_EQ(log, c.pauseFirst ? Lines{} : Lines{"at 0"});
    if (c.pauseFirst) {
      EXPECT_FALSE(sequence->IsPlaying());
      sequence->Play();
      // Play only marks the sequence to go on; even the callback due at 0 waits for the next
      // update.
      EXPECT_TRUE(log.empty());
      Step(0.5);
      EXPECT_EQ(log, Lines{"at 0"});
    }
    // In all three cases the sequence has now run for 0.5 s, since the paused one took nothing
    // from its first step: 10 * 0.5 = 5.
    EXPECT_FLOAT_EQ(X(), 5);
    // The sequence is only half done and would keep writing the position during the next case. The
    // position goes back to zero because the next move reads its start from it.
    sequence->Kill();
    object->transform().SetLocalPosition({});
  }
}

// Frame order: Update (3), delayed calls (4), tweens (5), LateUpdate (6).
class Builder : public Component {
 public:
  // Must be set before the first frame runs, because both methods write through it unchecked.
  std::vector<std::string>* log = nullptr;
  int frame = 0;
  void Update() override {
    ++frame;
    log->push_back("update " + std::to_string(frame));
    if (frame == 1) {
      NewSequence(gameObject())->AppendCallback([this] { log->push_back("tween at 0"); });
      // Requested after the sequence but logged before it: the stage of the frame decides the
      // order, not the order of the requests.
      After(
          0, [this] { log->push_back("delayed"); }, gameObject());
    }
  }
  void LateUpdate() override {
    log->push_back("late " + std::to_string(frame));
    // The tween stage of frame 1 is already over here, so this callback waits for frame 2 and
    // lands between its Update and its LateUpdate.
    if (frame == 1) NewSequence(gameObject())->AppendCallback([this] { log->push_back("built in late"); });
  }
};

TEST_F(TweenTest, RunsBetweenDelayedCallsAndLateUpdateOfTheFrameItWasBuiltIn) {
  object->AddComponent<Builder>()->log = &log;
  Engine::Get().RunFrames(2);
  EXPECT_EQ(log, (Lines{"update 1", "delayed", "tween at 0", "late 1", "update 2", "built in late", "late 2"}));
}

TEST_F(TweenTest, OneLargeStepRunsEveryPassedCallbackInTimeOrder) {
  float seen = -1;
  // Shared ownership lets the getter and setter lambdas keep the number alive for as long as the
  // tween holds them.
  auto value = std::make_shared<float>(0.0f);
  auto sequence = NewSequence(object);
  auto early = NewSequence(object);
  early->InsertCallback(0.2f, Record("0.2")).InsertCallback(0.25f, Record("0.25"));
  auto other = NewSequence(object);
  other->InsertCallback(0.15f, Record("0.15"));
  // Items are inserted out of time order on purpose. The nested sequences start at 0, so their
  // callbacks keep their own times and must be merged with the parent's: 0.1, 0.15, 0.2, 0.25,
  // 0.3. The float tween makes the length 1, which is where the appended "end" goes.
  sequence->InsertCallback(0.3f, Record("0.3"))
      .InsertCallback(0.1f, Record("0.1"))
      .Insert(0, early)
      .Insert(0, other)
      .Insert(0, TweenFloat(
                     object, [value] { return *value; }, [value](float v) { *value = v; }, 10, 1, Ease::Linear))
      .InsertCallback(0.5f, [&] { seen = *value; })
      .AppendCallback(Record("end"))
      .OnComplete(Record("complete"));
  // Ten seconds pass the whole length of 1 at once, so the update has to stop at each callback's
  // time and bring the values there before calling it.
  Step(10);
  EXPECT_EQ(log, (Lines{"0.1", "0.15", "0.2", "0.25", "0.3", "end", "complete"}));
  EXPECT_FLOAT_EQ(seen, 5);  // the value as it stood at 0.5 s, not its end
  EXPECT_FLOAT_EQ(*value, 10);
  EXPECT_TRUE(sequence->IsComplete());
}

TEST_F(TweenTest, PlacesItemsAtTheLengthThatCountsLaterInsertsAndJoinsThePreviousItem) {
  auto sequence = NewSequence(object);
  // The timer fills 1 to 1.5, so the length is 1.5 and the callback goes there. The next timer
  // runs from 1.5 to 2.5 with the move beside it, and the interval brings the length to 3.
  sequence->Insert(1, TweenTimer(object, 0.5f))
      .AppendCallback(Record("after insert"))
      .Append(TweenTimer(object, 1))
      .Join(TweenLocalMove(object->transform(), {4, 0, 0}, 1, Ease::Linear))
      .AppendInterval(0.5f)
      .AppendCallback(Record("end"));
  EXPECT_FLOAT_EQ(sequence->Duration(), 3);
  Step(1.25);
  EXPECT_TRUE(log.empty());
  Step(0.25);
  EXPECT_EQ(log, Lines{"after insert"});
  EXPECT_FLOAT_EQ(X(), 0);  // joined to the timer that starts at 1.5
  // The time is now 2.0, half a second into the move: 4 * 0.5 = 2.
  Step(0.5);
  EXPECT_FLOAT_EQ(X(), 2);
  Step(0.75);
  EXPECT_EQ(log, Lines{"after insert"});
  Step(0.25);
  EXPECT_EQ(log, (Lines{"after insert", "end"}));
}

TEST_F(TweenTest, ANestedSequenceRunsOnlyInsideItsParent) {
  auto inner = NewSequence(object);
  inner->AppendCallback(Record("inner"));
  auto outer = NewSequence(object);
  outer->AppendInterval(1).Append(inner);
  // The inner callback is due at the inner sequence's own 0, so this step would run it if nesting
  // had not taken the sequence out of the independent updates. Within the parent it is due at 1.
  Step(0.5);
  EXPECT_TRUE(log.empty());
  inner->Kill(true);  // a nested sequence follows its parent only
  // The time reaches 1.1 and the callback runs once, so the Kill call on the nested handle neither
  // ran it early nor removed it.
  Step(0.6);
  EXPECT_EQ(log, Lines{"inner"});
  Step(5);
  EXPECT_EQ(log, Lines{"inner"});
  EXPECT_TRUE(outer->IsComplete());
}

TEST_F(TweenTest, ReadsTheStartValueWhenTheTweenStartsAndKeepsTheEndItWasBuiltWith) {
  Vec3 target{10, 0, 0};
  auto sequence = NewSequence(object);
  sequence->AppendInterval(1).Append(TweenLocalMove(object->transform(), target, 1, Ease::Linear));
  // The end value was copied when the tween was built, so changing the variable afterwards has no
  // effect.
  target = {100, 0, 0};
  Step(0.5);
  object->transform().SetLocalPosition({4, 0, 0});  // moved before the tween starts
  // This step goes from 0.5 to 1.5 and crosses the start of the move at 1, where the position 4 is
  // read. Half-way to 10 that gives 4 + 6 * 0.5 = 7.
  Step(1);
  EXPECT_FLOAT_EQ(X(), 7);
  Step(1);
  EXPECT_FLOAT_EQ(X(), 10);

  // Alone: built in one frame, moved before its first update.
  auto alone = TweenLocalMove(object->transform(), {20, 0, 0}, 1, Ease::Linear);
  object->transform().SetLocalPosition({0, 0, 0});
  // The start is read in this update, not when the tween was built: from 0 a quarter of the way to
  // 20 is 5, while from the 10 it had at building it would be 12.5.
  Step(0.25);
  EXPECT_FLOAT_EQ(X(), 5);
}

TEST_F(TweenTest, ADurationOfZeroOrLessSetsTheEndAtOnceWhenItRuns) {
  for (float duration : {0.0f, -1.0f}) {
    SCOPED_TRACE(duration);
    log.clear();
    object->transform().SetLocalPosition({});
    auto tween = TweenLocalMove(object->transform(), {3, 0, 0}, duration);
    tween->OnComplete(Record("complete"));
    EXPECT_FLOAT_EQ(X(), 0);
    // A step of no time is enough: the end value and the completion depend on the update taking
    // place, not on time passing.
    Step(0);
    EXPECT_FLOAT_EQ(X(), 3);
    EXPECT_EQ(log, Lines{"complete"});
    EXPECT_TRUE(tween->IsComplete());
  }
  // Inside a sequence it sets its value when the sequence reaches its time.
  auto sequence = NewSequence(object);
  sequence->AppendInterval(1).Append(TweenLocalMove(object->transform(), {-3, 0, 0}, 0));
  Step(0.75);
  EXPECT_FLOAT_EQ(X(), 3);
  // The time is now exactly 1, and an item is due as soon as its time is reached, not only once it
  // is passed. The 3 seen before this step was left by the loop above.
  Step(0.25);
  EXPECT_FLOAT_EQ(X(), -3);
}

TEST_F(TweenTest, AnEmptySequenceCompletes) {
  auto sequence = NewSequence(object);
  sequence->OnComplete(Record("complete"));
  EXPECT_FLOAT_EQ(sequence->Duration(), 0);
  // With a length of 0 the first update already reaches the end, so the completion callback still
  // runs.
  Step(1.0 / 60);
  EXPECT_EQ(log, Lines{"complete"});
  EXPECT_TRUE(sequence->IsComplete());
  EXPECT_FALSE(sequence->IsPlaying());
}

TEST_F(TweenTest, KillRunsNothingFurtherOrCompletesTheRestInOrder) {
  // The move covers 4 units in 2 s, so it stands at 1 when the kill comes at 0.5 s. A plain kill
  // leaves it there; a completing one runs the later callbacks in time order, sets the end value 4
  // and then calls the completion.
  struct Case {
    bool complete;
    Lines expected;
    float x;
  } cases[] = {
      {false, {"0.5"}, 1},
      {true, {"0.5", "1.0", "1.5", "complete"}, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.complete);
    log.clear();
    object->transform().SetLocalPosition({});
    auto sequence = NewSequence(object);
    sequence->InsertCallback(1.5f, Record("1.5"))
        .InsertCallback(0.5f, Record("0.5"))
        .InsertCallback(1.0f, Record("1.0"))
        .Insert(0, TweenLocalMove(object->transform(), {4, 0, 0}, 2, Ease::Linear))
        .OnComplete(Record("complete"));
    Step(0.5);
    sequence->Kill(c.complete);
    EXPECT_EQ(log, c.expected);
    EXPECT_FLOAT_EQ(X(), c.x);
    EXPECT_FALSE(sequence->IsActive());
    // Enough time for everything left to fall due, which shows that the killed sequence gets no
    // more updates.
    Step(5);
    EXPECT_EQ(log, c.expected);
    EXPECT_FLOAT_EQ(X(), c.x);
    sequence->Kill(true);  // a second kill does nothing
    EXPECT_EQ(log, c.expected);
  }
}

TEST_F(TweenTest, KillAllCompletingRunsEveryTweenToItsEndAndKillsTweensMadeMeanwhile) {
  GameObject* other = CreateGameObject("other");
  SequencePtr made;
  auto first = NewSequence(object);
  // Due at 1, while only 0.1 s is stepped before the kill, so it is the completing KillAll that
  // runs this callback and thereby creates a new sequence in the middle of its own work.
  first->InsertCallback(1, [&] {
    log.push_back("first");
    made = NewSequence(other);
    made->AppendCallback(Record("made")).Append(TweenLocalMove(other->transform(), {9, 0, 0}, 1));
  });
  auto second = TweenLocalMove(object->transform(), {2, 0, 0}, 1);
  second->OnComplete(Record("second"));
  auto paused = NewSequence(object);
  // Being paused does not spare a sequence from a completing kill: its callback is expected in the
  // log like the others.
  paused->AppendInterval(1).AppendCallback(Record("paused")).Pause();
  Step(0.1);
  Engine::Get().tweens().KillAll(true);
  // Tweens are completed in the order they were created. The one made during the kill is ended
  // without running: "made" is absent and the other object stays at 0.
  EXPECT_EQ(log, (Lines{"first", "second", "paused"}));
  EXPECT_FLOAT_EQ(X(), 2);
  ASSERT_TRUE(made);
  EXPECT_FALSE(made->IsActive());
  Step(2);
  EXPECT_EQ(log, (Lines{"first", "second", "paused"}));
  EXPECT_FLOAT_EQ(other->transform().localPosition().x, 0);
  EXPECT_EQ(Engine::Get().tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, KillAllFromInsideACallbackFinishesThatSequenceToo) {
  auto closing = NewSequence(object);
  // KillAll is called while this very sequence is being updated. Its remaining callbacks must
  // still run, but not before the callback that is now executing has returned.
  closing->InsertCallback(0.5f, [&] {
    log.push_back("close");
    Engine::Get().tweens().KillAll(true);
  });
  closing->InsertCallback(1, [&] {
    log.push_back("after close");
    NewSequence(object)->AppendCallback(Record("made during the kill"));
  });
  auto other = NewSequence(object);
  other->InsertCallback(2, Record("other"));
  // Only 0.6 s pass, so neither the callback at 1 nor the one at 2 is due by time; both come from
  // the kill. The calling sequence finishes last although it was created first, and the sequence
  // made meanwhile never logs.
  Step(0.6);
  EXPECT_EQ(log, (Lines{"close", "other", "after close"}));
  Step(1);
  EXPECT_EQ(log, (Lines{"close", "other", "after close"}));
  EXPECT_TRUE(closing->IsComplete());
}

TEST_F(TweenTest, KillAllWithoutCompletingRunsNothing) {
  auto sequence = NewSequence(object);
  sequence->AppendCallback(Record("at 0")).OnComplete(Record("complete"));
  // Called before the first update, so not even the callback due at 0 has run, and neither it nor
  // the completion may run afterwards.
  Engine::Get().tweens().KillAll(false);
  Step(1);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(sequence->IsActive());
}

// A component that destroys its object from its own Update once told to.
class SelfDestroyer : public Component {
 public:
  bool destroyNow = false;
  void Update() override {
    // Destroys the object while its own components are being updated, which in a frame comes
    // before the tween stage.
    if (destroyNow) Destroy(gameObject());
  }
};

TEST_F(TweenTest, ADestroyedOwnerKillsItsTweensWithoutCompletingThem) {
  enum class How { BeforeTheUpdate, InItsOwnCallback, InAComponentUpdate };
  for (How how : {How::BeforeTheUpdate, How::InItsOwnCallback, How::InAComponentUpdate}) {
    SCOPED_TRACE(static_cast<int>(how));
    log.clear();
    GameObject* owner = CreateGameObject("owner");
    auto* destroyer = owner->AddComponent<SelfDestroyer>();
    Engine::Get().RunFrame();
    auto sequence = NewSequence(owner);
    sequence->Append(TweenScale(owner->transform(), {3, 3, 3}, 1))
        .InsertCallback(0.5f,
                        [&, owner] {
                          log.push_back("0.5");
                          if (how == How::InItsOwnCallback) Destroy(owner);
                        })
        .InsertCallback(0.5f, Record("also 0.5"))
        .OnComplete(Record("complete"));
    auto tween = TweenLocalMove(owner->transform(), {5, 0, 0}, 1);
    // At 60 frames a second this is about 0.58 s: both callbacks at 0.5 are behind, the end at 1 s
    // is still ahead. The 60 frames run later would pass that end, so a sequence that survived
    // would log "complete".
    Engine::Get().RunFrames(35);
    if (how == How::BeforeTheUpdate) Destroy(owner);
    if (how == How::InAComponentUpdate) destroyer->destroyNow = true;
    Engine::Get().RunFrames(60);  // frees the object, then runs tweens on where it was
    EXPECT_FALSE(sequence->IsActive());
    EXPECT_FALSE(tween->IsActive());
    EXPECT_FALSE(sequence->IsComplete());
    EXPECT_EQ(log, how == How::InItsOwnCallback ? Lines{"0.5"} : (Lines{"0.5", "also 0.5"}));
  }
}

TEST_F(TweenTest, ANestedTweenWhoseOwnerDiesStopsWhileItsParentGoesOn) {
  GameObject* icon = CreateGameObject("icon");
  auto sequence = NewSequence(object);
  sequence->Append(TweenLocalMove(icon->transform(), {5, 0, 0}, 1)).AppendCallback(Record("parent goes on"));
  Step(0.5);
  Destroy(icon);
  // Step does not run the frame loop, so the destroyed object is freed by hand before the parent
  // reaches it again.
  Engine::Get().scene().FreeDestroyed();
  Step(1);
  EXPECT_EQ(log, Lines{"parent goes on"});
  EXPECT_TRUE(sequence->IsComplete());
}

TEST_F(TweenTest, EndlessLoopsRestartAndResumeWhereTheyWerePaused) {
  // The hop of a state icon: two positions set at once, a second apart, for ever.
  int passes = 0;
  auto hop = NewSequence(object);
  // Each pass lasts 2 s, as the moves take no time: x is 30 during the first second and -30 during
  // the second. The callback at 0 counts the passes begun.
  hop->AppendCallback([&] { ++passes; })
      .Append(TweenLocalMove(object->transform(), {30, 40, 0}, 0))
      .AppendInterval(1)
      .Append(TweenLocalMove(object->transform(), {-30, 40, 0}, 0))
      .AppendInterval(1)
      .SetLoops(-1)
      .OnComplete(Record("complete"));
  Step(0.5);
  EXPECT_EQ(passes, 1);
  EXPECT_FLOAT_EQ(X(), 30);
  Step(1);
  EXPECT_FLOAT_EQ(X(), -30);
  Step(1);
  EXPECT_EQ(passes, 2);
  EXPECT_FLOAT_EQ(X(), 30);
  // The time stands at 2.5, which is 0.5 into the second pass. The ten seconds stepped while
  // paused are not made up later.
  hop->Pause();
  EXPECT_FALSE(hop->IsPlaying());
  Step(10);
  EXPECT_EQ(passes, 2);
  EXPECT_FLOAT_EQ(X(), 30);
  hop->Play();
  Step(0.25);  // resumed half-way through the pass's first second
  EXPECT_FLOAT_EQ(X(), 30);
  Step(0.5);
  EXPECT_FLOAT_EQ(X(), -30);
  Step(1.0);
  EXPECT_EQ(passes, 3);
  // One step goes from 4.25 to 204.25 and crosses a hundred pass starts, at 6, 8 and so on to 204.
  // Each must run its callback, so the count rises from 3 to 103.
  Step(2.0 * 100);
  EXPECT_EQ(passes, 103);
  EXPECT_TRUE(hop->IsPlaying());
  EXPECT_TRUE(log.empty());
  hop->Kill(true);  // an endless sequence ends with its current pass
  EXPECT_EQ(log, Lines{"complete"});
  EXPECT_FLOAT_EQ(X(), -30);
}

TEST_F(TweenTest, FiniteLoopsRestartTheValueAndCompleteOnce) {
  auto pulse = TweenLocalMove(object->transform(), {2, 0, 0}, 1, Ease::Linear);
  pulse->SetLoops(3).OnComplete(Record("complete"));
  // Half-way through the second pass: the value went back to 0 and stands at 2 * 0.5 = 1. The next
  // step reaches 2.75, where the third pass gives 1.5.
  Step(1.5);
  EXPECT_FLOAT_EQ(X(), 1);  // restarted from the start value read at the first start
  Step(1.25);
  EXPECT_FLOAT_EQ(X(), 1.5);
  EXPECT_TRUE(log.empty());
  Step(5);
  EXPECT_FLOAT_EQ(X(), 2);
  EXPECT_EQ(log, Lines{"complete"});

  // Nested, its passes count in the parent's length; an endless one runs once there.
  log.clear();
  auto looped = TweenTimer(object, 0.5f);
  looped->SetLoops(3).OnComplete(Record("looped"));
  auto endless = TweenTimer(object, 0.25f);
  endless->SetLoops(-1);
  auto sequence = NewSequence(object);
  // The looped timer takes 3 * 0.5 = 1.5 s in the parent and the endless one counts as a single
  // 0.25 s, so the parent has a finite length and "after" lies at 1.5. The looped timer completes
  // only after its last pass.
  sequence->Append(looped).Join(endless).AppendCallback(Record("after"));
  EXPECT_FLOAT_EQ(sequence->Duration(), 1.5f);
  Step(1.25);
  EXPECT_TRUE(log.empty());
  Step(0.25);
  EXPECT_EQ(log, (Lines{"looped", "after"}));
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
  Engine::Get().time().timeScale = 2;
  auto scaled = NewSequence(object);
  scaled->InsertCallback(1, Record("scaled"));
  auto unscaled = NewSequence(object);
  unscaled->InsertCallback(1, Record("unscaled")).SetUpdate(true);
  // 31 frames are 0.52 s of real time but 1.03 s at double speed, so only the scaled callback is
  // due. The next 30 bring real time to 1.02 s. The odd frame keeps both checks off the exact
  // boundary.
  Engine::Get().RunFrames(31);  // a little over half a second of real time
  EXPECT_EQ(log, Lines{"scaled"});
  Engine::Get().RunFrames(30);
  EXPECT_EQ(log, (Lines{"scaled", "unscaled"}));
}

TEST_F(TweenTest, BuildingRulesRefuseWhatCannotWork) {
  LogCapture capture;
  auto running = TweenTimer(object, 1);
  Step(0.1);
  auto sequence = NewSequence(object);
  // Each refused item logs an error and adds no length, and the chain can go on after a refusal.
  sequence->Append(running).Append(sequence);  // a started tween, and itself
  EXPECT_FLOAT_EQ(sequence->Duration(), 0);
  // The still empty sequence runs and completes here, so the append after it is the third refused
  // call.
  Step(0.1);
  sequence->AppendCallback(Record("too late"));
  Step(1);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(capture.Count(LogLevel::Error), 3);
  EXPECT_TRUE(running->IsComplete());
}

TEST_F(TweenTest, HandlesStaySafeAfterTheEngineIsReset) {
  auto sequence = NewSequence(object);
  sequence->AppendCallback(Record("never"));
  // The handle outlives the engine that updated the sequence. The calls below must do nothing
  // rather than reach into that engine.
  Engine::Reset();
  sequence->Play();
  sequence->Kill(true);
  sequence->AppendInterval(1);
  EXPECT_FALSE(sequence->IsActive());
  EXPECT_TRUE(log.empty());
}

// ---- Kinds and easing ---------------------------------------------------------------------------

TEST_F(TweenTest, ValueKindsWriteThroughTheirSetters) {
  Color colour{1, 0, 0, 1};
  auto get = [&] { return colour; };
  auto set = [&](Color c) { colour = c; };
  // The returned handles are dropped: the engine keeps running tweens alive. At the half-way check
  // alpha is 0.5, the jump has covered 5 units and is at its full height of 8, and the scale has
  // gone from 1 to 2.
  TweenAlpha(object, get, set, 0, 1, Ease::Linear);
  TweenLocalJump(object->transform(), {10, 0, 0}, 8, 1, 1, Ease::Linear);
  TweenScale(object->transform(), {3, 3, 1}, 1, Ease::Linear);
  Step(0.5);
  EXPECT_FLOAT_EQ(colour.a, 0.5f);
  EXPECT_EQ(object->transform().localPosition(), (Vec3{5, 8, 0}));  // the top of the hop
  EXPECT_EQ(object->transform().localScale(), (Vec3{2, 2, 1}));
  colour.g = 1;  // another writer changes the colour meanwhile: only the alpha is the fade's
  Step(0.5);
  EXPECT_EQ(colour, (Color{1, 1, 0, 0}));
  EXPECT_EQ(object->transform().localPosition(), (Vec3{10, 0, 0}));

  Color tint = Color::White();
  TweenColor(
      object, [&] { return tint; }, [&](Color c) { tint = c; }, {0, 1, 0, 1}, 1, Ease::Linear);
  // From white to green, red and blue fall from 1 to 0, so a quarter of the way they are 0.75
  // while green and alpha do not change.
  Step(0.25);
  EXPECT_EQ(tint, (Color{0.75f, 1, 0.75f, 1}));
}

TEST(Easing, CurvesStartAtZeroEndAtOneAndShapeTheMiddle) {
  // Expected value at the middle of the curve. The power curves give 0.5 to the power n going in
  // and one minus that going out; the InOut curves cross at 0.5 by symmetry. The Back curves leave
  // the range 0 to 1 on purpose, so results must not be clamped.
  struct Case {
    Ease ease;
    float half;
  } cases[] = {
      {Ease::Linear, 0.5f},     {Ease::InQuad, 0.25f},           {Ease::OutQuad, 0.75f},
      {Ease::InOutQuad, 0.5f},  {Ease::InCubic, 0.125f},         {Ease::OutCubic, 0.875f},
      {Ease::InOutCubic, 0.5f}, {Ease::InQuart, 0.0625f},        {Ease::OutQuart, 0.9375f},
      {Ease::InOutQuart, 0.5f}, {Ease::InSine, 1 - 0.70710678f}, {Ease::OutSine, 0.70710678f},
      {Ease::InOutSine, 0.5f},  {Ease::InExpo, 1 / 32.0f},       {Ease::OutExpo, 1 - 1 / 32.0f},
      {Ease::InOutExpo, 0.5f},  {Ease::InBack, -0.0876975f},     {Ease::OutBack, 1.0876975f},
      {Ease::InOutBack, 0.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    // The ends are compared exactly, since a tween must finish on its target. A bare 2^(10(t - 1))
    // would give 1/1024 at 0, so the exponential curves need their ends treated apart.
    EXPECT_EQ(ApplyEase(c.ease, 0), 0);
    EXPECT_EQ(ApplyEase(c.ease, 1), 1);
    EXPECT_NEAR(ApplyEase(c.ease, 0.5f), c.half, 1e-5);
  }
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

TEST_F(TweenTest, ATweenWithoutANamedEasingUsesTheDefault) {
  TweenLocalMove(object->transform(), {8, 0, 0}, 1);
  Step(0.5);
  // Computed from the constant, so this test holds for whatever default is chosen; with OutQuad
  // the position is 8 * 0.75 = 6.
  EXPECT_FLOAT_EQ(X(), 8 * ApplyEase(kDefaultEase, 0.5f));
}

}  // namespace
