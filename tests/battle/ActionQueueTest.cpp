// The battle step player: when steps start, how groups wait, waits in game time, clears during a
// running step, and what it logs.
#include "battle/ActionQueue.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleHud.h"
#include "battle/rules/UnitAction.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/data/GameReset.h"
#include "foundation/kit/GameHooks.h"

namespace {

// Drives an ActionQueue frame by frame on the test engine and checks which steps start, in which
// frame, and when the queue ends. The fixture's helpers append records to the queue's list. Excute
// starts the first step or group at once, and later ones start from the updates that Frame
// triggers. Steps report through the shared `started` list, stamped with the shared frame counter,
// so a string such as "B@1" gives both order and time. A test must fill the list before calling
// Excute, because an empty queue refuses to start.
class WeatherCallHud : public DefaultBattleHud {
 public:
  std::vector<int> calls;
  void AnimOfAddWeatherEffectWith(int weatherType) override { calls.push_back(weatherType); }
};

// The members are public because the edge-case lambdas reach them through an ActionQueueTest
// reference. Protected access from the derived class that TEST_F generates would not compile that
// way.
class ActionQueueTest : public ::testing::Test {
 public:
  void SetUp() override {
    ResetGameForTests();
    // The hook gets the plain address of a fixture member, which lives until after TearDown, so
    // the pointer is valid for the whole test.
    GameHooks::Current().battleHud = &hud;
    queue = engine::CreateGameObject("actionQueue")->AddComponent<ActionQueue>();
  }
  void TearDown() override { ResetGameForTests(); }

  // An instant step that notes the frame it started in.
  void AddNoting(const std::string& name) {
    // The name is copied into the closure, but `frame` is read through `this` when the step runs,
    // so the stamp shows the start and not the moment of adding.
    queue->AddFunction([this, name] { started.push_back(name + "@" + std::to_string(frame)); }, name);
  }
  // A step that waits until the test finishes it.
  ActionUnionPtr AddHeld(const std::string& name) {
    // The record is built by hand because the test needs its handle: the list and the caller share
    // one object, and setting isDone on it lets the queue go on.
    auto step = std::make_shared<ActionUnion>();
    step->isDone = false;
    step->dspt = name;
    step->action = [this, name] { started.push_back(name + "@" + std::to_string(frame)); };
    queue->actions.push_back(step);
    return step;
  }
  void AddMarker(int members) {
    auto marker = std::make_shared<ActionUnion>();
    // The count covers the steps that follow the marker in the list, not the marker itself.
    marker->synchronizationNums = members;
    marker->dspt = "group";
    // Should the marker's action ever run, "marker" would turn up in `started` and break the exact
    // list comparisons.
    marker->action = [this] { started.push_back("marker"); };
    queue->actions.push_back(marker);
  }
  void Frame() {
    // The counter goes up before the engine runs, so steps started inside Excute carry 0 and those
    // of the first update carry 1.
    ++frame;
    engine::Engine::Get().RunFrame();
  }
  // Frames until the queue ends, at most `limit`; the frames it took, or -1.
  int FramesToEnd(int limit = 1000) {
    // The state is checked after each frame, so 1 is the smallest result, and a queue that is
    // already idle gives 1 too.
    for (int count = 1; count <= limit; ++count) {
      Frame();
      if (queue->aqState == kAQStateEnd) return count;
    }
    return -1;
  }

  WeatherCallHud hud;
  ActionQueue* queue = nullptr;
  std::vector<std::string> started;
  int frame = 0;
};

TEST_F(ActionQueueTest, AWaitingStepHoldsTheQueueUntilItIsFinished) {
  ActionUnionPtr held = AddHeld("held");
  AddNoting("after");
  queue->Excute();
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(started, (std::vector<std::string>{"held@0"}));
  // Five frames have passed with the step unfinished; the next one is frame 6, hence "after@6".
  held->isDone = true;
  Frame();
  EXPECT_EQ(started.back(), "after@6");
}

// The scheduler's edge cases, each a small scene of steps and what must follow from it.
TEST_F(ActionQueueTest, EdgeCases) {
  using Strings = std::vector<std::string>;
  struct Case {
    const char* what;
    std::function<void(ActionQueueTest&)> run;
  };
  const Case cases[] = {
      {"without steps Excute refuses and the queue stays idle",
       [](ActionQueueTest& t) {
         EXPECT_EQ(t.queue->aqState, kAQStateEnd);
         EXPECT_FALSE(t.queue->Excute());
         EXPECT_EQ(t.queue->aqState, kAQStateEnd);
         t.Frame();
         EXPECT_EQ(t.queue->aqState, kAQStateEnd);
       }},
      {"three instant steps start one per update and the queue ends at the update after the last",
       [](ActionQueueTest& t) {
         t.AddNoting("A");
         t.AddNoting("B");
         t.AddNoting("C");
         EXPECT_TRUE(t.queue->Excute());
         EXPECT_EQ(t.started, Strings{"A@0"});
         t.Frame();
         t.Frame();
         EXPECT_EQ(t.started, (Strings{"A@0", "B@1", "C@2"}));
         // C started in frame 2 and is already done, yet the state changes only at the next
         // update. IsDone and the end state are therefore separate facts.
         EXPECT_EQ(t.queue->aqState, kAQStateExcute);
         EXPECT_TRUE(t.queue->IsDone());
         t.Frame();
         EXPECT_EQ(t.queue->aqState, kAQStateEnd);
         // The index stays on the last step (A 0, B 1, C 2) and does not run past the list.
         EXPECT_EQ(t.queue->index, 2);
       }},
      {"a group of three starts together and the queue moves on when its last finishes",
       [](ActionQueueTest& t) {
         t.AddNoting("before");
         t.AddMarker(3);
         ActionUnionPtr a = t.AddHeld("A");
         t.AddNoting("B");
         t.AddNoting("C");
         t.AddNoting("next");
         t.queue->Excute();
         t.Frame();
         EXPECT_EQ(t.started, (Strings{"before@0", "A@1", "B@1", "C@1"}));  // the marker's own action never runs
         // The marker sits at 1 and A, B, C at 2, 3, 4: the index rests on the group's last
         // member, and that member alone decides when the queue goes on.
         EXPECT_EQ(t.queue->index, 4);
         t.Frame();
         EXPECT_EQ(t.started.back(), "next@2");
         EXPECT_FALSE(a->isDone);  // A still runs while the queue went on
       }},
      {"a group at the start is started inside Excute",
       [](ActionQueueTest& t) {
         t.AddMarker(2);
         t.AddNoting("A");
         t.AddNoting("B");
         t.queue->Excute();
         EXPECT_EQ(t.started, (Strings{"A@0", "B@0"}));
         EXPECT_EQ(t.queue->index, 2);
         EXPECT_EQ(t.FramesToEnd(), 1);
       }},
      {"steps the last step appends are played before the queue ends",
       [](ActionQueueTest& t) {
         t.AddNoting("A");
         // This step is the last in the list when it starts. Its append lengthens the list before
         // the next update looks for a successor, so the queue plays on.
         t.queue->AddFunction(
             [&t] {
               t.started.push_back("grow@" + std::to_string(t.frame));
               t.AddNoting("appended");
             },
             "grow");
         t.queue->Excute();
         t.Frame();
         t.Frame();
         EXPECT_EQ(t.queue->aqState, kAQStateExcute);
         EXPECT_EQ(t.started, (Strings{"A@0", "grow@1", "appended@2"}));
         EXPECT_EQ(t.FramesToEnd(), 1);
       }},
      {"a wait cleared while running finishes only its own record",
       [](ActionQueueTest& t) {
         t.queue->AddWaitTime(0.5f);
         t.queue->Excute();
         // Holding the pointer keeps the record reachable after Clear has emptied the list, so its
         // later completion can be checked.
         ActionUnionPtr oldWait = t.queue->actions.front();
         t.Frame();
         t.queue->Clear();
         ActionUnionPtr held = t.AddHeld("held");
         t.queue->AddWaitTime(0.1f);
         t.queue->Excute();
         // At 1/60 s a frame, 60 frames make one second, well past the old wait's 0.5 s. The held
         // step blocks index 0, so the new 0.1 s wait never gets its turn.
         for (int i = 0; i < 60; ++i) t.Frame();
         EXPECT_TRUE(oldWait->isDone);
         // The old wait ran out while this step was current; finishing whatever is current instead
         // of its own record would have released it.
         EXPECT_FALSE(held->isDone);
         EXPECT_EQ(t.queue->index, 0);
         EXPECT_EQ(t.queue->aqState, kAQStateExcute);
       }},
      {"after Clear no unit is chosen",
       [](ActionQueueTest& t) {
         auto record = std::make_shared<UnitAction>();
         t.queue->unitDEFsDic = {record};
         t.queue->Clear();
         EXPECT_EQ(t.queue->UnitBeChosed(), nullptr);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one fixture, so the list, the notes and the frame counter start afresh, or
    // the "@" stamps would carry over.
    queue->Clear();
    started.clear();
    frame = 0;
    c.run(*this);
  }
}

// The marker asks for three members but one follows, so starting the group must stop at the end of
// the list, with the index on A at 1.
TEST_F(ActionQueueTest, AShortGroupStartsTheStepsThereAre) {
  AddMarker(3);
  AddNoting("A");
  queue->Excute();
  EXPECT_EQ(started, (std::vector<std::string>{"A@0"}));
  EXPECT_EQ(queue->index, 1);
  EXPECT_EQ(FramesToEnd(), 1);
}

// The members sit at marker 0, "resume" 1, "dropped" 2. After the swap, position 2 holds Z, so a
// group that carried on would start Z in frame 0 and move the index off X.
TEST_F(ActionQueueTest, AStepThatClearsAndStartsANewSequenceHandsOverToIt) {
  AddMarker(2);
  queue->AddFunction(
      [this] {
        started.push_back("resume");
        queue->Clear();
        AddNoting("X");
        AddNoting("Y");
        AddNoting("Z");
        // This Excute runs inside the outer one and starts X at once; the outer call must then
        // leave the new index and state alone.
        queue->Excute();
      },
      "resume");
  AddNoting("dropped");
  queue->Excute();
  // The group stops at the member that replaced the list, even where the new list is long enough
  // to hold the group's next position; the new sequence plays from its start.
  EXPECT_EQ(started, (std::vector<std::string>{"resume", "X@0"}));
  EXPECT_EQ(queue->index, 0);
  Frame();
  EXPECT_EQ(started.back(), "Y@1");
  Frame();
  EXPECT_EQ(started.back(), "Z@2");
  EXPECT_EQ(FramesToEnd(), 1);
}

TEST_F(ActionQueueTest, AWaitLastsItsSecondsInScaledGameTime) {
  struct Case {
    float seconds;
    float timeScale;
    int frames;  // at 1/60 s: the wait's frames and the update that ends the queue
  };
  // One second is 60 frames plus the ending update, 61. At scale 2 each frame counts double, so 30
  // plus 1.
  for (Case c : {Case{1, 1, 61}, Case{0.5f, 1, 31}, Case{1, 2, 31}}) {
    SCOPED_TRACE(std::to_string(c.seconds) + " s at scale " + std::to_string(c.timeScale));
    engine::Engine::Get().time().timeScale = c.timeScale;
    queue->Clear();
    queue->AddWaitTime(c.seconds);
    queue->Excute();
    int frames = FramesToEnd();
    // One frame of leeway either way allows for rounding in the summed frame times; the -1 of a
    // queue that never ends still fails here.
    EXPECT_GE(frames, c.frames - 1);
    EXPECT_LE(frames, c.frames + 1);
  }
}

// The queue is never started here, as the text is set when the wait is added. A fixed six-decimal
// format would give "2.200000" instead of "2.2".
TEST_F(ActionQueueTest, AWaitIsDescribedByTheShortestDecimalOfItsSeconds) {
  for (float seconds : {1.0f, 0.1f, 2.2f, 0.5f}) queue->AddWaitTime(seconds);
  std::vector<std::string> descriptions;
  for (const ActionUnionPtr& step : queue->actions) descriptions.push_back(step->dspt);
  EXPECT_EQ(descriptions,
            (std::vector<std::string>{"AddWaitTime 1", "AddWaitTime 0.1", "AddWaitTime 2.2", "AddWaitTime 0.5"}));
  // A wait is unfinished from the moment it is added, which is what makes the queue stop at it.
  EXPECT_FALSE(queue->actions.front()->isDone);
}

TEST_F(ActionQueueTest, TheWeatherStepPlaysTheHudCallAndWaitsOnePointTwoSeconds) {
  queue->AddWeatherCallAnimWith(3);
  EXPECT_EQ(queue->actions.front()->dspt, "Play Weather Animation");
  // Adding the step must not touch the hud; the call belongs to the step's start.
  EXPECT_TRUE(hud.calls.empty());
  queue->Excute();
  EXPECT_EQ(hud.calls, (std::vector<int>{3}));
  int frames = FramesToEnd();
  // 1.2 s at 60 frames a second is 72, plus the ending update makes 73, with one frame of leeway
  // each way.
  EXPECT_GE(frames, 72);
  EXPECT_LE(frames, 74);
}

TEST_F(ActionQueueTest, ClearResetsTheListAndTheRecordsButKeepsTheLastProcessedUnits) {
  AddNoting("A");
  AddNoting("B");
  queue->Excute();
  Frame();
  // Only the number of entries matters for the later check, so null units will do.
  queue->unitsLastProc.assign(2, nullptr);
  queue->Clear();
  EXPECT_TRUE(queue->actions.empty());
  EXPECT_EQ(queue->index, 0);
  EXPECT_EQ(queue->aqState, kAQStateEnd);
  EXPECT_TRUE(queue->unitDEFsDic.empty());
  EXPECT_EQ(queue->unitATKDic, nullptr);
  EXPECT_EQ(queue->unitDEF, nullptr);
  EXPECT_EQ(queue->unitsLastProc.size(), 2u);
  EXPECT_EQ(queue->UnitBeChosed(), nullptr);
}

TEST_F(ActionQueueTest, AParkedQueueDoesNotAdvance) {
  AddNoting("A");
  AddNoting("B");
  queue->Excute();
  // A is instant and B would start at the next update, so the parked state is the only thing
  // holding B back.
  queue->SetAqState(kAQStateWaitLastProc);
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(started, (std::vector<std::string>{"A@0"}));
}

TEST_F(ActionQueueTest, StepsAreLoggedAsTheyStart) {
  // The capture is opened before Excute, since the first messages are written inside that call.
  engine::LogCapture log;
  AddNoting("first");
  AddMarker(1);
  AddNoting("member");
  queue->Excute();
  Frame();
  // The marker counts as a list entry: "first", the group marker and "member" make 3.
  EXPECT_TRUE(log.Contains("actions.Count  ====  3"));
  EXPECT_TRUE(log.Contains("AQ Excute AQ Func first"));
  EXPECT_TRUE(log.Contains("dspt group synchronizationNums 1"));
  EXPECT_TRUE(log.Contains("dspt S-AQ Func member"));
}

}  // namespace

namespace {

TEST_F(ActionQueueTest, AWaitingStepWhoseTargetIsDestroyedCountsAsFinished) {
  engine::GameObject* owner = engine::CreateGameObject("unit");
  ActionUnionPtr held = AddHeld("held");
  // The step is tied to this object; once the object is destroyed, nothing needs to set isDone for
  // the queue to move on.
  held->target = owner;
  AddNoting("after");
  queue->Excute();
  Frame();
  EXPECT_EQ(started, (std::vector<std::string>{"held@0"}));
  engine::Destroy(owner);
  Frame();
  Frame();
  EXPECT_EQ(started.back(), "after@2");
  EXPECT_EQ(FramesToEnd(), 1);
}

TEST_F(ActionQueueTest, AStepMayDropItsOwnActionAndTheListWhileItRuns) {
  auto step = std::make_shared<ActionUnion>();
  // A shared pointer captured in the step's own action would make the record own itself and never
  // be freed.
  std::weak_ptr<ActionUnion> weakStep = step;
  std::string name = "self-replacing";
  step->action = [this, weakStep, name] {
    // Emptying the function destroys the stored closure, including its copy of `name`, while it is
    // running. The queue must therefore run the action from something it keeps alive itself, or
    // the push below would read a dead string.
    if (ActionUnionPtr self = weakStep.lock()) self->action = nullptr;
    queue->Clear();
    started.push_back(name);  // the callback's own captures are still there
  };
  queue->actions.push_back(step);
  // With the test's own reference gone, Clear inside the action drops the list's hold on the
  // record in mid-run.
  step.reset();
  // The result tells that playing began, even though the step emptied the list and the state is
  // back at the end when the call returns.
  EXPECT_TRUE(queue->Excute());
  EXPECT_EQ(started, (std::vector<std::string>{"self-replacing"}));
  EXPECT_EQ(queue->aqState, kAQStateEnd);
}

}  // namespace
