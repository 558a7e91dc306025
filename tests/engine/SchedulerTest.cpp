/*
 * Drives the scheduler through the global engine: delayed calls from After and coroutine routines
 * from StartRoutine, stepped one frame at a time. The fixture resets the engine around each test,
 * and the tests then schedule work, run a known number of frames and look at what was logged or
 * counted and what the handles report. Routines and callbacks write into locals of the test
 * through references, so those locals must outlive the work. The later tests stop, clear, destroy
 * or reset from inside the running work itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"

using namespace engine;

namespace {

class Host : public Component {};

class SchedulerTest : public ::testing::Test {
 protected:
  // The tests share the one engine behind Engine::Get, so a time scale, clock or pending call set
  // by one of them must not reach the next.
  void SetUp() override { Engine::Reset(); }
  void TearDown() override { Engine::Reset(); }
  Engine& engine() { return Engine::Get(); }
  // Turns seconds into whole frames at 60 per second. Adding 0.5 before the cast rounds to the
  // nearest frame, so a product that lands just under a whole number loses none: 0.45 gives 27
  // frames and 0.1 gives 6.
  void RunSeconds(double seconds) {
    int frames = static_cast<int>(seconds * 60 + 0.5);
    engine().RunFrames(frames);
  }
};

TEST_F(SchedulerTest, DelayedCallsInScaledAndUnscaledTimeUnderTimeScaleTwo) {
  // At scale 2 the scaled call is due after 30 frames and the unscaled one after 60. The checks
  // fall at 27 frames (0.9 s scaled), 33 (1.1 s scaled) and 63 (1.05 s real).
  engine().time().timeScale = 2;
  std::vector<std::string> fired;
  After(1.0f, [&] { fired.push_back("scaled"); });
  After(
      1.0f, [&] { fired.push_back("unscaled"); }, nullptr, true);
  RunSeconds(0.45);
  EXPECT_TRUE(fired.empty());
  RunSeconds(0.1);  // 0.55 s real = 1.1 s scaled
  EXPECT_EQ(fired, std::vector<std::string>{"scaled"});
  RunSeconds(0.5);
  EXPECT_EQ(fired, (std::vector<std::string>{"scaled", "unscaled"}));
  // Runs well past both due times to show that a call fires once and does not repeat.
  RunSeconds(2);
  EXPECT_EQ(fired.size(), 2u);
}

TEST_F(SchedulerTest, DueCallsRunInDueOrderAndCancelledOnesNever) {
  std::vector<int> fired;
  After(0.3f, [&] { fired.push_back(3); });
  After(0.1f, [&] { fired.push_back(1); });
  CallHandle cancelled = After(0.2f, [&] { fired.push_back(2); });
  After(0.1f, [&] { fired.push_back(11); });
  EXPECT_TRUE(cancelled.IsPending());
  cancelled.Cancel();
  EXPECT_FALSE(cancelled.IsPending());
  // The step of 1 s passes all the due times together, so the order within a single pass is what
  // gets checked. The two calls due at 0.1 s keep the order they were scheduled in, hence 1, 11,
  // 3.
  engine().SetClock(std::make_unique<ManualClock>(1.0));  // one large step
  engine().RunFrame();
  EXPECT_EQ(fired, (std::vector<int>{1, 11, 3}));
}

TEST_F(SchedulerTest, OwnersDestructionKillsItsCallsAndARescheduledCallWaitsAFrame) {
  GameObject* owner = CreateGameObject("owner");
  bool ownedFired = false;
  int chained = 0;
  After(
      0.1f, [&] { ownedFired = true; }, owner);
  // The inner call is scheduled with no delay from within a pass. It must wait for the next pass,
  // or a call that reschedules itself would keep one frame from ending.
  After(0.0f, [&] {
    ++chained;
    After(0.0f, [&] { ++chained; });
  });
  Destroy(owner);
  engine().RunFrame();
  EXPECT_EQ(chained, 1);
  engine().RunFrame();
  EXPECT_EQ(chained, 2);
  // Goes beyond the 0.1 s delay of the owned call, so that its silence comes from the dead owner
  // and not from too little time.
  RunSeconds(1);
  EXPECT_FALSE(ownedFired);
}

// Both parameters are references kept in the coroutine frame, so the log and the clock have to
// live until the last resume. The frame number in each entry shows in which pass the step ran.
Routine Steps(std::vector<std::string>& log, const Time& time) {
  log.push_back("begin@" + std::to_string(time.frameCount));
  co_await WaitFrame{};
  log.push_back("frame@" + std::to_string(time.frameCount));
  co_await WaitSeconds{0.5f};
  log.push_back("seconds@" + std::to_string(time.frameCount));
}

TEST_F(SchedulerTest, RoutinesRunToTheirFirstWaitAtOnceThenResumeAtSchedulerPasses) {
  GameObject* go = CreateGameObject("host");
  auto* host = go->AddComponent<Host>();
  std::vector<std::string> log;
  RoutineHandle handle = StartRoutine(host, Steps(log, engine().time()));
  EXPECT_EQ(log, std::vector<std::string>{"begin@0"});
  EXPECT_TRUE(handle.IsRunning());
  engine().RunFrame();
  EXPECT_EQ(log.back(), "frame@1");
  // 30 more frames after frame 1 cover the 0.5 s wait, so the last step lands on frame 31.
  RunSeconds(0.5);
  EXPECT_EQ(log.back(), "seconds@31");
  EXPECT_FALSE(handle.IsRunning());
}

Routine WaitForFlag(bool& flag, int& resumed) {
  co_await WaitUntil{[&] { return flag; }};
  ++resumed;
}

Routine Parent(std::vector<std::string>& log) {
  log.push_back("parent");
  // The log is passed as a parameter instead of captured: parameters are stored in the child's
  // coroutine frame, while captures would stay in the lambda object.
  co_await [](std::vector<std::string>& l) -> Routine {
    l.push_back("child");
    co_await WaitFrame{};
    l.push_back("child done");
  }(log);
  log.push_back("parent done");
}

TEST_F(SchedulerTest, WaitUntilNestedRoutinesAndStopping) {
  GameObject* go = CreateGameObject("host");
  auto* host = go->AddComponent<Host>();
  bool flag = false;
  int resumed = 0;
  StartRoutine(host, WaitForFlag(flag, resumed));
  engine().RunFrames(3);
  EXPECT_EQ(resumed, 0);
  flag = true;
  engine().RunFrame();
  EXPECT_EQ(resumed, 1);

  std::vector<std::string> log;
  StartRoutine(host, Parent(log));
  // No frame has run yet, so the nested routine starts within its parent's first step.
  EXPECT_EQ(log, (std::vector<std::string>{"parent", "child"}));
  engine().RunFrames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"parent", "child", "child done", "parent done"}));

  flag = false;
  resumed = 0;
  RoutineHandle stopped = StartRoutine(host, WaitForFlag(flag, resumed));
  // Stopped while waiting and before the flag turns true, so the condition can no longer wake it.
  stopped.Stop();
  flag = true;
  engine().RunFrames(2);
  EXPECT_EQ(resumed, 0);
}

TEST_F(SchedulerTest, RoutineDiesWithItsHost) {
  GameObject* go = CreateGameObject("host");
  auto* host = go->AddComponent<Host>();
  bool flag = false;
  int resumed = 0;
  RoutineHandle handle = StartRoutine(host, WaitForFlag(flag, resumed));
  Destroy(go);
  flag = true;
  engine().RunFrames(2);
  EXPECT_EQ(resumed, 0);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(engine().scheduler().RunningRoutines(), 0u);
}

Routine Forever(int& steps) {
  for (;;) {
    ++steps;
    co_await WaitFrame{};
  }
}

Routine AwaitsForever(int& steps) { co_await Forever(steps); }

TEST_F(SchedulerTest, StoppingAParentStopsItsNestedChild) {
  GameObject* go = CreateGameObject("host");
  auto* host = go->AddComponent<Host>();
  int steps = 0;
  RoutineHandle handle = StartRoutine(host, AwaitsForever(steps));
  engine().RunFrames(2);
  // Taken after the child has stepped; any step after Stop would make the two counts differ.
  int before = steps;
  handle.Stop();
  EXPECT_FALSE(handle.IsRunning());
  engine().RunFrames(5);
  EXPECT_EQ(steps, before);
  EXPECT_EQ(engine().scheduler().RunningRoutines(), 0u);
}

// Runs `action` at its second step, then tries to go on.
Routine ActsThenGoesOn(std::function<void()> action, std::vector<std::string>& log) {
  // This wait moves the action into a scheduler pass, where the routine is being resumed by the
  // very scheduler it acts on. The line after the action still uses the coroutine frame, so that
  // frame must survive until the next wait; only then may it go.
  co_await WaitFrame{};
  action();
  log.push_back("after action");
  co_await WaitFrame{};
  log.push_back("resumed");
}

TEST_F(SchedulerTest, ARoutineMayStopClearOrResetTheSchedulerItRunsIn) {
  struct Case {
    const char* name;
    std::function<void(GameObject*, Component*)> action;
  };
  const std::vector<Case> cases = {
      {"StopRoutines on its own host",
       [](GameObject*, Component* host) { Engine::Get().scheduler().StopRoutines(host); }},
      {"Scheduler::Clear", [](GameObject*, Component*) { Engine::Get().scheduler().Clear(); }},
      {"destroy its host", [](GameObject* go, Component*) { Destroy(go); }},
      {"Engine::Reset", [](GameObject*, Component*) { Engine::Reset(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Reset();
    GameObject* go = CreateGameObject("host");
    auto* host = go->AddComponent<Host>();
    std::vector<std::string> log, otherLog;
    RoutineHandle self = StartRoutine(host, ActsThenGoesOn([&, go, host] { c.action(go, host); }, log));
    RoutineHandle other = StartRoutine(host, ActsThenGoesOn([] {}, otherLog));
    // Taken before the frames run and used again afterwards, also in the case that calls
    // Engine::Reset in between, so the reference has to stay valid across a reset.
    Engine& running = engine();
    running.RunFrames(4);
    EXPECT_EQ(log, std::vector<std::string>{"after action"});
    EXPECT_FALSE(self.IsRunning());
    EXPECT_FALSE(other.IsRunning());
    EXPECT_EQ(running.scheduler().RunningRoutines(), 0u);
  }
}

Routine ResetsAtOnce(bool& goneOn) {
  Engine::Reset();
  goneOn = true;
  co_await WaitFrame{};
}

TEST_F(SchedulerTest, ARoutineMayResetTheEngineInItsFirstStep) {
  GameObject* go = CreateGameObject("host");
  bool goneOn = false;
  // The first step runs inside StartRoutine, so the reset happens before the handle is returned.
  // The handle must still report a routine that has ended.
  RoutineHandle handle = StartRoutine(go->AddComponent<Host>(), ResetsAtOnce(goneOn));
  EXPECT_TRUE(goneOn);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(engine().scheduler().RunningRoutines(), 0u);
}

TEST_F(SchedulerTest, ClearFromADelayedCallStopsTheRestOfThePass) {
  bool laterRan = false;
  // Both calls are due in the same pass and this one was scheduled first, so the second is already
  // due when the clear happens.
  After(0.0f, [] { Engine::Get().scheduler().Clear(); });
  CallHandle later = After(0.0f, [&] { laterRan = true; });
  engine().RunFrames(2);
  EXPECT_FALSE(laterRan);
  EXPECT_FALSE(later.IsPending());
}

Routine CountsSteps(int& steps) {
  ++steps;
  co_await WaitFrame{};
  ++steps;
}

TEST_F(SchedulerTest, RoutineOnADestroyedOrMissingHostNeverRuns) {
  GameObject* go = CreateGameObject("host");
  auto* host = go->AddComponent<Host>();
  Destroy(go);
  int steps = 0;
  EXPECT_FALSE(StartRoutine(host, CountsSteps(steps)).IsRunning());
  // Created only now, so the single error counted belongs to the null host and not to the
  // destroyed one.
  LogCapture log;
  EXPECT_FALSE(StartRoutine(nullptr, CountsSteps(steps)).IsRunning());
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  engine().RunFrames(2);
  // Zero means that not even the part before the first wait ran: calling the coroutine function
  // does not start its body.
  EXPECT_EQ(steps, 0);
  EXPECT_EQ(engine().scheduler().RunningRoutines(), 0u);
}

// Records into the log when the routine's frame is destroyed.
struct FrameGuard {
  std::vector<std::string>& log;
  ~FrameGuard() { log.push_back("frame destroyed"); }
};

Routine HoldsAGuard(std::vector<std::string>& log) {
  // A local that lives across the wait, so its destructor runs when the suspended frame is
  // destroyed; the 100 s are never reached here.
  FrameGuard guard{log};
  co_await WaitSeconds{100};
}

TEST_F(SchedulerTest, DeadOwnersAndHostsEndTheirWorkAtOnce) {
  GameObject* go = CreateGameObject("owner");
  auto* host = go->AddComponent<Host>();
  std::vector<std::string> log;
  CallHandle call = After(
      100, [] {}, go);
  RoutineHandle routine = StartRoutine(host, HoldsAGuard(log));
  After(0.0f, [&] { log.push_back("call"); });
  Destroy(go);
  EXPECT_FALSE(call.IsPending());
  EXPECT_FALSE(routine.IsRunning());
  engine().RunFrame();
  EXPECT_EQ(engine().scheduler().PendingCalls(), 0u);
  EXPECT_EQ(engine().scheduler().RunningRoutines(), 0u);
  // The dead host's frame goes before anything else in the pass runs.
  EXPECT_EQ(log, (std::vector<std::string>{"frame destroyed", "call"}));
}

}  // namespace
