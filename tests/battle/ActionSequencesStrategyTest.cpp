// The steps a strategy puts into the action queue (a plain one, one cast without a target, the
// Turtle, the Dragon), the automatic healing item after the Dragon's hits, and a player turn start
// with a weather change, each played to the end on the manual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/SkillComponet.h"
#include "engine/Json.h"
#include "foundation/data/CodeTables.h"
#include "foundation/ui/UITools.h"
#include "tests/battle/ActionSequencesFixture.h"
#include "tests/fixtures/DemoContent.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

constexpr int kMageHero = 2;
constexpr int kFireMagic = 1;
constexpr int kDragonMagic = 33;
constexpr int kTurtleMagic = 34;
constexpr int kTigerMagic = 35;
constexpr int kKeyItemAssist = 26;   // opens the Dragon, the Turtle and the Tiger
constexpr int kAutoBeanAssist = 35;  // eats consumable 0 after a hit its wearer survives
constexpr int kPerTurnExpAssist = 4;

class StrategySequencesTest : public ActionSequencesTest {
 protected:
  Unit* Caster(const MagicData& magic) {
    Unit* caster = Place(kMageHero, 2, 2, OwnerPlayer);
    Equip(*caster, -1, kKeyItemAssist);
    caster->info->maxMP = std::max(caster->info->maxMP, magic.consume);
    caster->info->currentMP = caster->info->maxMP;
    return caster;
  }
  static const MagicData& Magic(int num) { return *DataCache::GetInstance().MagicWithNum(num); }
  // The caster's lead-in: its turn, its wind-up, the sound, the name, the gesture, the call.
  static StepList LeadIn(const MagicData& magic) {
    return {"AQ Swerve",        "AQ BattleAction",
            "AQ Center Camera", "AQ Message 3 " + UITools::GetText(magic.name),
            "AQ BattleAction",  "Play Magic Animation"};
  }
  static StepList Repeat(const StepList& steps, int times) {
    StepList all;
    for (int i = 0; i < times; ++i) all = all + steps;
    return all;
  }
  // Seconds the queue stood on the first step named, while played to the end.
  double SecondsOn(const std::string& name) {
    double start = -1, end = -1;
    for (int frame = 0; frame < 120 * 60 && Queue().aqState == kAQStateExcute; ++frame) {
      bool on = Queue().actions[static_cast<size_t>(Queue().index)]->dspt == name;
      double now = engine::GetTime().time;
      if (on && start < 0) start = now;
      if (!on && start >= 0 && end < 0) end = now;
      RunFrames(1);
    }
    return start >= 0 && end >= 0 ? end - start : -1;
  }
};

TEST_F(StrategySequencesTest, AStrategyOnAChosenEnemyCentresOnItThenShowsItsEffectAndBothDisplays) {
  const MagicData& fire = Magic(kFireMagic);
  Unit* caster = Caster(fire);
  map->weather->weather = WeatherTypeSun;
  Unit* enemy = Place(kEnemyHero, 2, 4, OwnerEnemy);
  int hp = enemy->info->currentHP();
  random->PushValue(0);  // the miss roll: a hit
  Acting(*caster);
  ASSERT_TRUE(caster->DoSubActionMagicWith(fire));
  Tap(2, 4);
  ASSERT_TRUE(PlayToEnd());
  EXPECT_EQ(Steps(), (LeadIn(fire) +
                      StepList{"Center to Unit Chosed", "AQ Synchronization", "Meff Anim", "AQ State Display",
                               "AQ State Display", "AQ Func AddBattleLastProcess"} +
                      Close(2)));
  EXPECT_LT(enemy->info->currentHP(), hp);
  EXPECT_EQ(caster->info->currentMP, caster->info->maxMP - fire.consume);
  ExpectSettled();
}

TEST_F(StrategySequencesTest, AStrategyCastWithoutATargetShowsItsEffectsWithoutCentring) {
  const MagicData& tiger = Magic(kTigerMagic);
  ASSERT_EQ(tiger.target, 2);
  Unit* caster = Caster(tiger);
  map->weather->weather = WeatherTypeSun;
  Acting(*caster);
  ASSERT_TRUE(caster->DoSubActionMagicWith(tiger));
  ASSERT_TRUE(PlayToEnd());
  // It reaches the caster's side, the caster among them, and shows their effects together.
  EXPECT_EQ(Steps(), (LeadIn(tiger) +
                      StepList{"AQ Synchronization", "Meff Anim", "Meff Anim", "AQ State Display", "AQ State Display",
                               "AQ State Display", "AQ Func AddBattleLastProcess"} +
                      Close(2)));
  ExpectSettled();
}

TEST_F(StrategySequencesTest, TheTurtlesStatesTakeHoldAtOnceAndOnlyItsCasterIsShownForHalfASecond) {
  const MagicData& turtle = Magic(kTurtleMagic);
  Unit* caster = Caster(turtle);
  map->weather->weather = WeatherTypeCloud;
  Unit* enemy = Place(kEnemyHero, 6, 6, OwnerEnemy);
  // The effect drawn for each unit: the enemy, then the player's units (the foot soldier, the caster).
  Draw({0, 1, 3});
  Acting(*caster);
  ASSERT_TRUE(caster->DoSubActionMagicWith(turtle));
  EXPECT_GT(enemy->info->charState.chaos, 0);
  EXPECT_GT(player->info->charState.poison, 0);
  EXPECT_GT(caster->info->charState.silent, 0);
  EXPECT_EQ(Steps(), (LeadIn(turtle) + StepList{"AQ Synchronization", "Meff Anim", "Meff Anim", "Meff Anim",
                                                "AQ State Display", "AQ Func AddBattleLastProcess"}));
  EXPECT_NEAR(SecondsOn("AQ State Display"), 0.5, 1.5 / 60);
  ASSERT_TRUE(PlayToEnd());
  EXPECT_EQ(Steps().size(), LeadIn(turtle).size() + 6 + Close(1).size());
  EXPECT_EQ(enemy->logicalState, LogicalStateReady);
  ExpectSettled();
}

TEST_F(StrategySequencesTest, TheDragonHitsItsOnlyMarkedUnitFiveMoreTimesWithItsNumbersFromTheStart) {
  const MagicData& dragon = Magic(kDragonMagic);
  Unit* caster = Caster(dragon);
  map->weather->weather = WeatherTypeRain;
  Unit* enemy = Place(kEnemyHero, 6, 6, OwnerEnemy);
  int hp = enemy->info->currentHP();
  int blow = static_cast<int>(SkillComponet::ComputerDamageWithUnitA(*caster, *enemy, dragon));
  ASSERT_GT(blow, 0);
  ASSERT_LT(6 * blow, hp);
  Acting(*caster);
  ASSERT_TRUE(caster->DoSubActionMagicWith(dragon));
  ASSERT_EQ(map->markedUnits, (UnitList{enemy}));
  Tap(6, 6);
  const StepList hit{"Center to Unit Chosed", "AQ Synchronization", "Meff Anim", "AQ State Display"};
  EXPECT_EQ(Steps(), (LeadIn(dragon) + Repeat(hit, 6) + StepList{"AQ State Display", "AQ Func AddBattleLastProcess"}));
  ASSERT_TRUE(PlayToEnd());
  EXPECT_EQ(enemy->info->currentHP(), hp - 6 * blow);
  ExpectSettled();
}

TEST_F(StrategySequencesTest, ADragonWithNobodyMarkedHasNoExtraHits) {
  const MagicData& dragon = Magic(kDragonMagic);
  Unit* caster = Caster(dragon);
  map->weather->weather = WeatherTypeRain;
  Unit* enemy = Place(kEnemyHero, 6, 6, OwnerEnemy);
  Acting(*caster);
  ASSERT_TRUE(caster->DoSubActionMagicWith(dragon));
  map->markedUnits.clear();
  enemy->BeChoosed();
  EXPECT_EQ(StepsNamed("Meff Anim"), 1);
  EXPECT_EQ(random->Draws(), 0);
  ASSERT_TRUE(PlayToEnd());
  ExpectSettled();
}

// Consumable 0 heals 10 here.
class BeanOfTenTest : public StrategySequencesTest {
 protected:
  void SetUp() override {
    engine::Json rows = engine::Json::parse(*DemoContentText("Data/SundryData", "json"));
    for (engine::Json& row : rows)
      if (row["num"] == 0) row["valueEffect"] = 10;
    texts["Data/SundryData"] = rows.dump();
    StrategySequencesTest::SetUp();
  }
};

TEST_F(BeanOfTenTest, AUnitFelledByADragonHitEatsNoMoreBeansAndLeavesTheMap) {
  ASSERT_EQ(DataCache::GetInstance().SundryWithNum(0)->valueEffect, 10);
  const MagicData& dragon = Magic(kDragonMagic);
  Unit* caster = Caster(dragon);
  map->weather->weather = WeatherTypeRain;
  Unit* enemy = Place(kEnemyHero, 6, 6, OwnerEnemy);
  Equip(*enemy, -1, kAutoBeanAssist);
  int blow = static_cast<int>(SkillComponet::ComputerDamageWithUnitA(*caster, *enemy, dragon));
  ASSERT_GE(blow, 11);
  // Each hit alone leaves it alive, so every hit is followed by a bean. Played: the strategy's hit
  // leaves blow - 9, a bean 1 more, the first extra hit 1, a bean 11, the second extra hit fells it.
  enemy->info->SetCurrentHP(2 * blow - 9);
  Acting(*caster);
  ASSERT_TRUE(caster->DoSubActionMagicWith(dragon));
  Tap(6, 6);
  EXPECT_EQ(StepsNamed("AQ Self Use Sundry"), 6);
  ASSERT_TRUE(PlayToEnd());
  EXPECT_EQ(enemy->info->currentHP(), 0);
  EXPECT_TRUE(IsGone(enemy));
  ExpectSettled();
}

TEST_F(ActionSequencesTest, APlayerTurnStartPlaysEachUnitsStepsThenTheWeatherThenTheTurnsOwnSteps) {
  Equip(*player, -1, kPerTurnExpAssist);
  player->info->charState.poison = 3;
  player->info->SetCurrentHP(player->info->maxHP / 2);
  int hp = player->info->currentHP();
  int exp = player->info->currentExp;
  map->weather->weather = WeatherTypeSun;
  Draw({99, 4});  // the poison stays; sunny turns cloudy
  map->playerTurn = OwnerPlayer;
  map->BeginTurn();
  ASSERT_NE(map->weather->weather, WeatherTypeSun);
  EXPECT_EQ(Steps(), (StepList{"AQ State Display", "AQ State Display", "Play Weather Animation", "AddWaitTime 1",
                               "AQ Func ClearAllGameTouch", "AQ Func SetAllUnitNormalAnim",
                               "AQ Func TestCondition BeginTurn", "AQ Func isUpDate", "AddWaitTime 1"}));
  ASSERT_TRUE(PlayToEnd());
  EXPECT_LT(player->info->currentHP(), hp);
  EXPECT_GT(player->info->currentExp, exp);
  EXPECT_TRUE(map->isUpDate);
  ExpectSettled();
}

}  // namespace

#endif
