// A side's turn start: what it resets, the steps it queues in order, the weather of a player turn
// and how long it delays the turn-begin scan, and the computer turn's overlay and acting list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/data/DataCache.h"
#include "tests/battle/TurnFixture.h"
#include "tests/fixtures/DemoContent.h"

namespace {

class TurnStartTest : public TurnFixture {
 protected:
  void SetUp() override {
    TurnFixture::SetUp();
    DataCache::BuildNextWith(DemoContentText);
    auto draws = std::make_unique<engine::ScriptedRandom>();
    random = draws.get();
    engine::Engine::Get().SetRandom(std::move(draws));
    random->PushInt(0);  // the battle's first weather: sunny stays sunny
    map->weather = std::make_unique<Weather>(WeatherConfigTagCommon);
    map->turns = 1;
  }
  // Seconds from the turn start to its turn-begin scan.
  double SecondsToScan() {
    double start = engine::GetTime().time;
    map->BeginTurn();
    EXPECT_GE(FramesUntil([&] { return host.ScansOf(TestType::BeginTurn) > 0; }), 0);
    return host.scans.empty() ? -1 : host.scans.back().time - start;
  }

  engine::ScriptedRandom* random = nullptr;
};

TEST_F(TurnStartTest, APlayerTurnQueuesItsStepsInOrderAndStartsThem) {
  AddUnit(OwnerPlayer, 2, 3);
  random->PushInt(1);  // sunny stays sunny
  engine::LogCapture log;
  map->BeginTurn();
  EXPECT_EQ(QueuedSteps(),
            (std::vector<std::string>{"AQ Func ClearAllGameTouch", "AQ Func SetAllUnitNormalAnim",
                                      "AQ Func TestCondition BeginTurn", "AQ Func isUpDate", "AddWaitTime 1"}));
  // The lock is taken, and the first step, played at once, clears it.
  EXPECT_TRUE(log.Contains("<color=#00ff00>Lock Touch === 1</color>"));
  EXPECT_TRUE(log.Contains("<color=#00ff00>clear touch ===== 0</color>"));
  EXPECT_EQ(map->touchLocks, 0);
  EXPECT_EQ(map->actionQueue->aqState, kAQStateExcute);
  EXPECT_FALSE(map->isUpDate);
  EXPECT_TRUE(hud.weatherCalls.empty());
  EXPECT_EQ(hud.menusShown, 1);
  EXPECT_FALSE(ComputerTurnOverlayShown());

  ASSERT_GE(FramesUntil([&] { return map->isUpDate; }), 0);
  EXPECT_EQ(host.ScansOf(TestType::BeginTurn), 1);
  EXPECT_EQ(host.scans.front().checkIndex, 0);
}

TEST_F(TurnStartTest, AChangedWeatherPlaysItsCallAndDelaysTheScanByTwoPointTwoSeconds) {
  AddUnit(OwnerPlayer, 2, 3);
  random->PushInt(1);  // unchanged
  double plain = SecondsToScan();
  EXPECT_TRUE(hud.weatherCalls.empty());

  Frames(120);  // let the first turn start end
  host.scans.clear();
  random->PushInt(4);  // sunny to cloudy
  double withWeather = SecondsToScan();
  EXPECT_EQ(hud.weatherCalls, (std::vector<int>{WeatherTypeCloud}));
  EXPECT_EQ(map->weather->weather, WeatherTypeCloud);
  // Each wait passes at the update after it completes: a frame or two on top.
  EXPECT_NEAR(withWeather - plain, 2.2, 3.5 / 60);
  EXPECT_EQ(QueuedSteps().front(), "Play Weather Animation");
  EXPECT_EQ(QueuedSteps()[1], "AddWaitTime 1");
}

TEST_F(TurnStartTest, AComputerTurnActsWithItsUnitsInListOrderBehindTheSecondOverlay) {
  AddUnit(OwnerPlayer, 2, 3);
  Unit* first = AddUnit(OwnerEnemy, 8, 8);
  Unit* second = AddUnit(OwnerEnemy, 9, 8);
  map->playerTurn = OwnerEnemy;
  int drawsBefore = random->Draws();
  map->BeginTurn();
  EXPECT_EQ(map->actingUnits, (UnitList{first, second}));
  EXPECT_TRUE(ComputerTurnOverlayShown());
  EXPECT_EQ(hud.menusHidden, 1);
  EXPECT_EQ(random->Draws(), drawsBefore);  // the weather changes at player turns only
  EXPECT_EQ(QueuedSteps()[2], "AQ Func TestCondition BeginTurn");
  ASSERT_GE(FramesUntil([&] { return map->isUpDate; }), 0);
  EXPECT_EQ(host.ScansOf(TestType::BeginTurn), 1);
}

TEST_F(TurnStartTest, AComputerSideWithoutUnitsQueuesNoScan) {
  AddUnit(OwnerPlayer, 2, 3);
  map->playerTurn = OwnerFriend;
  map->BeginTurn();
  EXPECT_EQ(QueuedSteps(), (std::vector<std::string>{"AQ Func ClearAllGameTouch", "AQ Func SetAllUnitNormalAnim",
                                                     "AQ Func isUpDate", "AddWaitTime 1"}));
}

TEST_F(TurnStartTest, ATurnStartDropsWhatTheLastTurnLeftBehind) {
  Unit* player = AddUnit(OwnerPlayer, 2, 3);
  Unit* enemy = AddUnit(OwnerEnemy, 8, 8);
  map->unitATK = enemy;
  map->actingUnits = {enemy};
  bool staleRan = false;
  map->actionQueue->AddFunction([&] { staleRan = true; }, "stale");
  map->LockAllGameTouch();
  map->LockAllGameTouch();
  random->PushInt(1);
  map->BeginTurn();
  EXPECT_EQ(map->unitATK.Get(), nullptr);
  EXPECT_TRUE(map->actingUnits.empty());
  EXPECT_FALSE(staleRan);
  EXPECT_EQ(map->touchLocks, 0);
  EXPECT_EQ(QueuedSteps().front(), "AQ Func ClearAllGameTouch");
  (void)player;
}

}  // namespace
