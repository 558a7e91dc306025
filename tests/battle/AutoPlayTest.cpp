// Whole battles auto-played through the turn driver, the action queue and the animations: each of
// the six battles ends under every seed, keeps the run rules, and repeats its trace for a seed.
#include <gtest/gtest.h>

#include <string>

#include "battle/rules/UnitAction.h"
#include "tests/battle/support/AutoPlay.h"

#ifdef WARBANNER_DEMO_RESOURCES

void PrintTo(const AutoPlayBattle& battle, std::ostream* out) { *out << battle.name; }

namespace {

// The first line where two traces part, for the failure message.
std::string FirstDifference(const AutoPlayResult& a, const AutoPlayResult& b) {
  size_t n = std::min(a.trace.size(), b.trace.size());
  for (size_t i = 0; i < n; ++i)
    if (a.trace[i] != b.trace[i])
      return "line " + std::to_string(i) + ": \"" + a.trace[i] + "\" / \"" + b.trace[i] + "\"";
  return "lengths " + std::to_string(a.trace.size()) + " / " + std::to_string(b.trace.size());
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "\n  " + line;
  return text;
}

class AutoPlay : public testing::TestWithParam<AutoPlayBattle> {
 protected:
  static AutoPlayResult Play(std::uint64_t seed) {
    AutoPlayOptions options;
    options.seed = seed;
    return PlayAutoBattle(GetParam(), options);
  }

  // A run keeps every rule of the harness.
  static void ExpectSound(const AutoPlayResult& run) {
    SCOPED_TRACE(run.Line());
    ASSERT_TRUE(run.started);
    EXPECT_EQ(run.watchdog, "");
    EXPECT_TRUE(run.ended);
    EXPECT_TRUE(run.faults.empty()) << Joined(run.faults);
    EXPECT_TRUE(run.errors.empty()) << Joined(run.errors);
    EXPECT_GT(run.steps, 0);
  }
};

TEST_P(AutoPlay, EndsUnderEverySeedAndRepeatsItsTrace) {
  AutoPlayResult first = Play(1);
  ExpectSound(first);
  AutoPlayResult again = Play(1);
  EXPECT_EQ(first.traceHash, again.traceHash) << FirstDifference(first, again);
  EXPECT_EQ(first.Line(), again.Line());

  AutoPlayResult second = Play(2);
  ExpectSound(second);
  EXPECT_NE(first.traceHash, second.traceHash);
  ExpectSound(Play(3));
}

INSTANTIATE_TEST_SUITE_P(SixBattles, AutoPlay, testing::ValuesIn(AutoPlayBattles()),
                         [](const testing::TestParamInfo<AutoPlayBattle>& info) { return info.param.name; });

// The harness's own checks catch a battle that stands still, a step dropped while it waits and an
// action that keeps its lock. Each is staged on SDrama0 right after its opening.
class AutoPlayHarness : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(play.Start(*DemoAutoPlayBattle(0))); }
  ActionQueue& Queue() { return *play.Map()->actionQueue; }
  // A waiting step that nothing finishes.
  void QueueStuckStep(const std::string& dspt) {
    auto step = std::make_shared<ActionUnion>();
    step->isDone = false;
    step->dspt = dspt;
    Queue().actions.push_back(step);
  }
  AutoPlayResult PlaySeconds(double seconds) {
    while (play.Seconds() < seconds && play.Step()) {
    }
    return play.Finish();
  }
  ::AutoPlay play;
};

TEST_F(AutoPlayHarness, AScanThatNeverEndsFiresTheWatchdogWithWhereItStood) {
  play.Map()->isLogicalTesting = true;
  AutoPlayResult run = PlaySeconds(1000);
  EXPECT_NE(run.watchdog.find("120 s without progress"), std::string::npos) << run.watchdog;
  EXPECT_NE(run.watchdog.find("dspt \"AddWaitTime 1\""), std::string::npos) << run.watchdog;
  EXPECT_NE(run.watchdog.find("unitATK none turn 1 side"), std::string::npos) << run.watchdog;
  EXPECT_FALSE(run.ended);
  EXPECT_LT(run.seconds, 140);
}

TEST_F(AutoPlayHarness, AWaitingStepClearedWhileTheQueuePlaysIsReported) {
  Queue().Clear();
  QueueStuckStep("AQ Stuck");
  Queue().Excute();
  // The turn's start clears the queue while the step still waits.
  AutoPlayResult run = PlaySeconds(10);
  ASSERT_EQ(run.faults.size(), 1u) << Joined(run.faults);
  EXPECT_NE(run.faults[0].find("\"AQ Stuck\" was dropped unfinished"), std::string::npos) << run.faults[0];
}

TEST_F(AutoPlayHarness, AnActionThatKeepsItsLockIsReported) {
  Queue().Clear();
  Queue().unitATKDic = std::make_shared<UnitAction>();
  play.Map()->LockAllGameTouch();
  Queue().AddWaitTime(0.1f);
  Queue().Excute();
  AutoPlayResult run = PlaySeconds(10);
  ASSERT_EQ(run.faults.size(), 1u) << Joined(run.faults);
  EXPECT_NE(run.faults[0].find("after an action: lock counter 1"), std::string::npos) << run.faults[0];
  EXPECT_TRUE(run.watchdog.empty());
}

}  // namespace

#endif
