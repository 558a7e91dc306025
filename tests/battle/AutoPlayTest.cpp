// Whole battles auto-played through the turn driver, the action queue and the animations: each of
// the six battles ends under seeds 1 to 3 and keeps the run rules, a seed repeats its trace and
// another seed gives another; and the harness's own checks catch what they are for.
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

struct AutoPlayCase {
  AutoPlayBattle battle;
  std::uint64_t seed = 1;
};

void PrintTo(const AutoPlayCase& c, std::ostream* out) { *out << c.battle.name << " seed " << c.seed; }

std::vector<AutoPlayCase> SixBattlesThreeSeeds() {
  std::vector<AutoPlayCase> cases;
  for (const AutoPlayBattle& battle : AutoPlayBattles())
    for (std::uint64_t seed = 1; seed <= 3; ++seed) cases.push_back({battle, seed});
  return cases;
}

AutoPlayResult Play(const AutoPlayBattle& battle, std::uint64_t seed, int turnLimit = 0) {
  AutoPlayOptions options;
  options.seed = seed;
  options.turnLimit = turnLimit;
  return PlayAutoBattle(battle, options);
}

// A run keeps every rule of the harness.
void ExpectSound(const AutoPlayResult& run) {
  SCOPED_TRACE(run.Line());
  ASSERT_TRUE(run.started);
  EXPECT_EQ(run.watchdog, "");
  EXPECT_TRUE(run.ended);
  EXPECT_TRUE(run.faults.empty()) << Joined(run.faults);
  EXPECT_TRUE(run.errors.empty()) << Joined(run.errors);
  EXPECT_GT(run.steps, 0);
}

// One battle and seed played to its end; seed 1 plays it twice, which must repeat step for step.
class AutoPlay : public testing::TestWithParam<AutoPlayCase> {};

TEST_P(AutoPlay, EndsAndKeepsTheRunRules) {
  const AutoPlayCase& c = GetParam();
  AutoPlayResult run = Play(c.battle, c.seed);
  ExpectSound(run);
  if (c.seed != 1) return;
  AutoPlayResult again = Play(c.battle, c.seed);
  EXPECT_EQ(run.traceHash, again.traceHash) << FirstDifference(run, again);
  EXPECT_EQ(run.Line(), again.Line());
}

INSTANTIATE_TEST_SUITE_P(SixBattles, AutoPlay, testing::ValuesIn(SixBattlesThreeSeeds()),
                         [](const testing::TestParamInfo<AutoPlayCase>& info) {
                           return info.param.battle.name + "_seed" + std::to_string(info.param.seed);
                         });

// Another seed plays another battle from its first turns on.
class AutoPlaySeeds : public testing::TestWithParam<AutoPlayBattle> {};

TEST_P(AutoPlaySeeds, AnotherSeedGivesAnotherTrace) {
  constexpr int kTurns = 3;
  AutoPlayResult first = Play(GetParam(), 1, kTurns);
  AutoPlayResult second = Play(GetParam(), 2, kTurns);
  ExpectSound(first);
  ExpectSound(second);
  EXPECT_NE(first.traceHash, second.traceHash);
}

INSTANTIATE_TEST_SUITE_P(SixBattles, AutoPlaySeeds, testing::ValuesIn(AutoPlayBattles()),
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
