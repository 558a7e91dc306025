// A battle unit's known strategies on the demo tables: learnt by class and level (through the
// record's level and class changes too), the computer's usable list by MP and weather, and the
// strategy numbers read with each unit's tile and the gameplay draws.
#include <gtest/gtest.h>

#include <memory>

#include "battle/SkillComponet.h"
#include "battle/rules/StrategyRules.h"
#include "engine/Engine.h"
#include "foundation/data/DataCache.h"
#include "tests/battle/UnitMapFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

// Hero 2 leads class 22 (strategists), whose table teaches 1 and 3 at level 1, 5 and 7 at 5, 13 at
// 3, 2 at 15, 4 at 20, 6 at 25, 40 at 30 and 32 at 35, in that order.
constexpr int kStrategistHero = 2;
constexpr int kPriestClass = 25;

class SkillComponetTest : public UnitMapTest {
 protected:
  Unit* PlaceStrategist(int level, int x = 0, int y = 0, int owner = OwnerPlayer) {
    InfoComponentPtr info = Record(kStrategistHero);
    info->level = level;
    UnitData data;
    data.coordX = x;
    data.coordY = y;
    return PlaceWith(std::move(info), data, owner);
  }

  static std::vector<int> Nums(const std::vector<const MagicData*>& list) {
    std::vector<int> nums;
    for (const MagicData* magic : list) nums.push_back(magic->num);
    return nums;
  }
  static const MagicData& Magic(int num) { return *DataCache::GetInstance().MagicWithNum(num); }

  // The gameplay stream, scripted from here on.
  engine::ScriptedRandom& ScriptDraws() {
    auto draws = std::make_unique<engine::ScriptedRandom>();
    engine::ScriptedRandom& script = *draws;
    engine::Engine::Get().SetRandom(std::move(draws));
    return script;
  }
};

TEST_F(SkillComponetTest, ASetUpLearnsWhatTheLevelReachesSortedByNumber) {
  EXPECT_EQ(Nums(PlaceStrategist(1)->skills->magicList), (std::vector<int>{1, 3}));
  EXPECT_EQ(Nums(PlaceStrategist(5)->skills->magicList), (std::vector<int>{1, 3, 5, 7, 13}));
  EXPECT_EQ(Nums(PlaceStrategist(20)->skills->magicList), (std::vector<int>{1, 2, 3, 4, 5, 7, 13}));
  // A class without a table learns nothing.
  EXPECT_TRUE(Place(kFootHero, 3, 3, OwnerPlayer)->skills->magicList.empty());
}

TEST_F(SkillComponetTest, ALevelRaiseReturnsTheNewOnesInTableOrder) {
  Unit* unit = PlaceStrategist(1);
  const std::vector<const MagicData*> learnt = unit->info->LevelUpToLevel(20);
  EXPECT_EQ(Nums(learnt), (std::vector<int>{5, 7, 13, 2, 4}));
  EXPECT_EQ(Nums(unit->skills->magicList), (std::vector<int>{1, 2, 3, 4, 5, 7, 13}));
  // Nothing twice.
  EXPECT_TRUE(unit->LearnNewMagicWithLv(unit->info->hero.numTeam, 20).empty());
  EXPECT_EQ(unit->skills->magicList.size(), 7u);
}

TEST_F(SkillComponetTest, AClassChangeForgetsTheOldListAndLearnsTheNewClasss) {
  Unit* unit = PlaceStrategist(10);
  unit->info->TeamChangeTo(kPriestClass);
  EXPECT_EQ(Nums(unit->skills->magicList), (std::vector<int>{8, 10, 18, 19, 20}));
}

TEST_F(SkillComponetTest, TheComputerUsesScoredStrategiesItCanPayInTheWeather) {
  // Level 30: 1, 2, 3, 4, 5, 6, 7, 13 and 40; Thinking (13) and the Zhuque (40) are never scored.
  Unit* unit = PlaceStrategist(30);
  unit->info->currentMP = 10;
  map->weather->weather = WeatherTypeSun;
  EXPECT_EQ(Nums(unit->skills->MagicsEnableByAI()), (std::vector<int>{1, 3, 5, 7}));
  // Fire (1, 2) is out in the rain.
  map->weather->weather = WeatherTypeRain;
  EXPECT_EQ(Nums(unit->skills->MagicsEnableByAI()), (std::vector<int>{3, 5, 7}));
  unit->info->currentMP = 14;
  EXPECT_EQ(Nums(unit->skills->MagicsEnableByAI()), (std::vector<int>{3, 4, 5, 6, 7}));
  unit->info->currentMP = 5;
  EXPECT_TRUE(unit->skills->MagicsEnableByAI().empty());
}

TEST_F(SkillComponetTest, TheNumbersReadEachUnitsTerrainBonus) {
  // A strategist on a mountain fights at 120 %, a foot soldier on plain ground at 100 %.
  SetMapRows({"m.", ".."});
  Unit* caster = PlaceStrategist(20, 0, 0);
  Unit* target = Place(kFootHero, 1, 0, OwnerEnemy);
  const MagicData& blast = Magic(3);
  const StrategyUnit onMountain = StrategyRules::StrategyUnitFrom(*caster->info, 120);
  const StrategyUnit onPlain = StrategyRules::StrategyUnitFrom(*target->info, 100);
  EXPECT_FLOAT_EQ(SkillComponet::ComputerDamageWithUnitA(*caster, *target, blast),
                  StrategyRules::ComputerDamage(onMountain, onPlain, blast));
  EXPECT_NE(SkillComponet::ComputerDamageWithUnitA(*caster, *target, blast),
            StrategyRules::ComputerDamage(StrategyRules::StrategyUnitFrom(*caster->info, 100), onPlain, blast));
  EXPECT_FLOAT_EQ(SkillComponet::MagicHitPercentWithMagic(blast, *caster, *target),
                  StrategyRules::MagicHitPercent(blast, onMountain, onPlain));
}

TEST_F(SkillComponetTest, TheEffectIsAskedOfTheTargetAndDrawsFromTheGameplayStream) {
  Unit* caster = PlaceStrategist(20, 0, 0);
  Unit* target = Place(kFootHero, 1, 0, OwnerEnemy);
  target->info->SetCurrentHP(10);
  engine::ScriptedRandom& draws = ScriptDraws();
  draws.PushValue(0.0f);
  // Strategy 3 on a 10 HP target: the damage is capped at the target's HP, not the caster's.
  const std::array<int, 6> effect = target->skills->EffectFromUnit(*caster, Magic(3));
  EXPECT_EQ(effect, (std::array<int, 6>{-10, 0, 0, 0, CharStateChangeNone, -1}));
  EXPECT_EQ(draws.RemainingValues(), 0u);

  draws.PushValue(1.0f);
  EXPECT_TRUE(SkillComponet::IsMagicBlockWithMagic(Magic(3), *caster, *target));
  EXPECT_EQ(draws.RemainingValues(), 0u);
}

TEST_F(SkillComponetTest, TheRandomStrategyDrawsFromTheConfiguredList) {
  // The configured list starts 1, 3, 5: index 2 is strategy 5.
  Unit* caster = PlaceStrategist(35, 0, 0);
  Unit* target = Place(kFootHero, 1, 0, OwnerEnemy);
  engine::ScriptedRandom& draws = ScriptDraws();
  draws.PushInt(2);
  draws.PushValue(1.0f);
  const std::array<int, 6> effect = target->skills->EffectFromUnit(*caster, Magic(32));
  EXPECT_EQ(effect, (std::array<int, 6>{0, 0, 0, 0, CharStateChangeMiss, 5}));
  EXPECT_EQ(draws.RemainingInts() + draws.RemainingValues(), 0u);
}

}  // namespace

#endif
