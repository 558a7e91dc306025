// Whole battles auto-played through the turn driver, the action queue and the animations: each of
// the six battles ends under every seed, keeps the run rules, and repeats its trace for a seed.
#include <gtest/gtest.h>

#include <string>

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

}  // namespace

#endif
