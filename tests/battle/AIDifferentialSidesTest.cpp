// The game's analysis and walk against the plain one in whole side turns of the six named battles:
// the first turn of each is played rules-only (every side, both computer-controlled), and before each
// unit acts both decide on the very positions it decides on, with identically seeded generators, and
// must choose the same target, action and tile, walk the same path and make the same number of draws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/battle/AIAnalysisPlain.h"
#include "tests/battle/FixtureBattles.h"
#include "tests/battle/support/RulesDriver.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

constexpr int kSeeds = 20;

struct SideDecision {
  int unit = -1;
  int action = 0;
  int magic = -1;
  int x = 0, y = 0;
  bool walks = false;
  std::vector<int> path;
  long long draws = 0;
  bool operator==(const SideDecision&) const = default;
};

std::string Describe(const SideDecision& d) {
  std::string text = "unit " + std::to_string(d.unit) + " action " + std::to_string(d.action) + " magic " +
                     std::to_string(d.magic) + " tile " + std::to_string(d.x) + "," + std::to_string(d.y) + " draws " +
                     std::to_string(d.draws) + " path";
  if (!d.walks) text += " none";
  for (int tile : d.path) text += " " + std::to_string(tile);
  return text;
}

template <typename Analyse>
SideDecision Decide(AIBattle& battle, const UnitEntry& self, std::uint64_t seed, Analyse&& analyse,
                    AIAnalysis::AIPathSearches& searches) {
  CountingRandom random(seed);
  AIChoice choice = analyse(battle, self, random);
  AIAnalysis::AIWalk walk = AIAnalysis::ChooseWalk(battle, self, choice, searches);
  SideDecision made;
  made.unit = walk.unit ? walk.unit->id : -1;
  made.action = walk.action.kind;
  made.magic = walk.action.magic ? walk.action.magic->num : -1;
  made.x = static_cast<int>(walk.chosenTile.x);
  made.y = static_cast<int>(walk.chosenTile.y);
  made.walks = walk.path.has_value();
  if (walk.path)
    for (const TileData* tile : *walk.path) made.path.push_back(battle.grid->IndexOf(*tile));
  made.draws = random.draws;
  return made;
}

class AIDifferentialSidesTest : public FixtureBattleTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(AIDifferentialSidesTest, FastAndPlainDecideAlikeBeforeEachUnitActs) {
  int decisions = 0;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    GameLayer* map = StartFixture(GetParam(), static_cast<std::uint64_t>(seed));
    ASSERT_NE(map, nullptr) << GetParam() << " did not start";
    RulesDriverOptions options;
    options.seed = static_cast<std::uint64_t>(seed);
    options.turnLimit = map->turns;  // the present turn, every side
    RulesDriver driver(*map, options);
    driver.GiveDecisionParts(OwnerPlayer);
    driver.onDecision = [&](const RulesDecision& decision) {
      AIBattle& battle = decision.snapshot->battle;
      const UnitEntry* self = decision.snapshot->EntryOf(decision.unit);
      ASSERT_NE(self, nullptr);
      const std::uint64_t drawSeed = static_cast<std::uint64_t>(seed) * 1000 + static_cast<std::uint64_t>(decisions);
      AIAnalysisPlain::PlainPathSearches plainSearches(battle);
      SideDecision plain = Decide(battle, *self, drawSeed, AIAnalysisPlain::AIAnalyse, plainSearches);
      AIAnalysis::FastPathSearches fastSearches(battle);
      SideDecision fast = Decide(battle, *self, drawSeed, AIAnalysis::AIAnalyse, fastSearches);
      EXPECT_EQ(fast, plain) << "seed " << seed << ", " << decision.unit->UnitName() << "\nfast  " << Describe(fast)
                             << "\nplain " << Describe(plain);
      ++decisions;
    };
    driver.PlayBattle();
  }
  EXPECT_GT(decisions, 0);
  RecordProperty("decisions", decisions);
}

INSTANTIATE_TEST_SUITE_P(SixBattles, AIDifferentialSidesTest,
                         ::testing::Values("SDrama0", "SDrama1", "SDrama2", "Map1", "Map2", "Map3"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace

#endif
