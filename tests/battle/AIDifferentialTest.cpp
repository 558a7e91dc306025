// The game's analysis and walk against the plain one on seeded random battles: for every computer
// unit of a side, in turn, both must choose the same target, action and tile, walk the same path and
// make the same number of draws from identically seeded generators. Each unit then stands where its
// walk ends, so later units decide on a changed map.
#include <gtest/gtest.h>

#include "tests/battle/AIAnalysisPlain.h"
#include "tests/battle/AIRandomBattle.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kBattles = 30;  // the sanitized debug build runs the plain searches many times slower
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int kBattles = 30;
#else
constexpr int kBattles = 120;
#endif
#else
constexpr int kBattles = 120;
#endif

// Counts the draws of a seeded generator.
class CountingRandom : public engine::Random {
 public:
  explicit CountingRandom(unsigned seed) : inner_(seed) {}
  int Range(int lo, int hi) override {
    ++draws;
    return inner_.Range(lo, hi);
  }
  float Value() override {
    ++draws;
    return inner_.Value();
  }
  int draws = 0;

 private:
  engine::SeededRandom inner_;
};

std::vector<int> Indices(const BattleGrid& grid, const std::vector<TileData*>& tiles) {
  std::vector<int> indices;
  for (const TileData* tile : tiles) indices.push_back(grid.IndexOf(*tile));
  return indices;
}

int IdOf(const UnitEntry* unit) { return unit ? unit->id : -1; }

struct Decision {
  AIChoice choice;
  AIAnalysis::AIWalk walk;
  int draws = 0;
};

template <typename Analyse>
Decision Decide(AIBattle& battle, const UnitEntry& unit, unsigned seed, Analyse&& analyse,
                AIAnalysis::AIPathSearches& searches) {
  CountingRandom random(seed);
  Decision decision;
  decision.choice = analyse(battle, unit, random);
  decision.walk = AIAnalysis::ChooseWalk(battle, unit, decision.choice, searches);
  decision.draws = random.draws;
  return decision;
}

// The computer units of one side in list order.
std::vector<UnitEntry*> Acting(BattleUnits& units, bool enemySide, const std::vector<AIUnitFacts>& facts) {
  std::vector<UnitEntry*> acting;
  auto add = [&](std::vector<UnitEntry>& list) {
    for (UnitEntry& unit : list)
      if (facts[unit.id].hasAI && facts[unit.id].charState.chaos == 0) acting.push_back(&unit);
  };
  if (enemySide) {
    add(units.enemyUnits);
  } else {
    add(units.friendUnits);
    add(units.playerUnits);
  }
  return acting;
}

TEST(AIDifferentialTest, FastAnalysisAndWalkMatchThePlainOnes) {
  int positions = 0, attacks = 0, strategies = 0, walks = 0, draws = 0;
  for (int seed = 1; seed <= kBattles; ++seed) {
    const int width = 40, height = 30;
    random_ai_battle::RandomAIBattle generated = random_ai_battle::MakeRandomAIBattle(
        static_cast<unsigned>(seed), width, height, 10 + seed % 21, 10 + (seed * 7) % 21);
    BattleGrid fastGrid = generated.grid;
    BattleGrid plainGrid = generated.grid;
    AIBattle fast, plain;
    generated.Fill(fast, fastGrid);
    generated.Fill(plain, plainGrid);
    AIAnalysis::FastPathSearches fastSearches(fast);
    AIAnalysisPlain::PlainPathSearches plainSearches(plain);
    BattleUnits& units = const_cast<BattleUnits&>(generated.units);
    for (bool enemySide : {true, false}) {
      for (UnitEntry* unit : Acting(units, enemySide, generated.facts)) {
        // A stopped unit defends for its action.
        AIUnitFacts& facts = generated.facts[unit->id];
        const int keptType = facts.aiType;
        if (facts.charState.stop > 0) facts.aiType = kAITypeDefend;
        fast.facts[unit->id] = facts;
        plain.facts[unit->id] = facts;
        const unsigned drawSeed = static_cast<unsigned>(seed * 1000 + unit->id);
        Decision a = Decide(fast, *unit, drawSeed, AIAnalysis::AIAnalyse, fastSearches);
        Decision b = Decide(plain, *unit, drawSeed, AIAnalysisPlain::AIAnalyse, plainSearches);
        SCOPED_TRACE(testing::Message() << "battle " << seed << " unit " << unit->id << " type " << facts.aiType);
        ASSERT_EQ(Indices(fastGrid, a.choice.movable), Indices(plainGrid, b.choice.movable));
        ASSERT_EQ(Indices(fastGrid, a.choice.weakTDList), Indices(plainGrid, b.choice.weakTDList));
        ASSERT_EQ(IdOf(a.choice.unit), IdOf(b.choice.unit));
        ASSERT_EQ(a.choice.action, b.choice.action);
        ASSERT_TRUE(IsSameCoord(a.choice.tile, b.choice.tile));
        ASSERT_EQ(a.draws, b.draws);
        ASSERT_EQ(IdOf(a.walk.unit), IdOf(b.walk.unit));
        ASSERT_EQ(a.walk.action, b.walk.action);
        ASSERT_TRUE(IsSameCoord(a.walk.chosenTile, b.walk.chosenTile));
        ASSERT_EQ(a.walk.path.has_value(), b.walk.path.has_value());
        if (a.walk.path) {
          ASSERT_EQ(Indices(fastGrid, *a.walk.path), Indices(plainGrid, *b.walk.path));
        }
        ++positions;
        attacks += a.choice.action.kind == AIAction::kAttack;
        strategies += a.choice.action.kind == AIAction::kMagic;
        walks += a.walk.path && a.walk.path->size() > 1;
        draws += a.draws;
        // The unit stands where its walk ends.
        facts.aiType = keptType;
        fast.facts[unit->id].aiType = keptType;
        plain.facts[unit->id].aiType = keptType;
        if (a.walk.path && !a.walk.path->empty()) {
          engine::Vec2 end = a.walk.path->back()->position;
          unit->coord = end;
          for (AIBattle* battle : {&fast, &plain}) {
            battle->facts[unit->id].mover.coord = end;
            battle->facts[unit->id].combatant.x = static_cast<int>(end.x);
            battle->facts[unit->id].combatant.y = static_cast<int>(end.y);
          }
          facts.mover.coord = end;
        }
      }
    }
  }
  // The random battles exercise every outcome.
  EXPECT_GE(positions, 500);
  EXPECT_GT(attacks, 0);
  EXPECT_GT(strategies, 0);
  EXPECT_GT(walks, 0);
  RecordProperty("positions", positions);
  RecordProperty("draws", draws);
}

}  // namespace
