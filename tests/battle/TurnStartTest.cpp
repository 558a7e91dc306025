// A side's turn start on a fresh battle: what it resets, the steps it queues in order, the weather
// of a player turn and how long it delays the turn-begin scan, and a computer turn's overlay and
// acting list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "tests/battle/TurnFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

class TurnStartTest : public TurnFixture {
 protected:
  void SetUp() override {
    TurnFixture::SetUp();
    // Dry draws are 0: from sunny, row 5, sunny again under the common tag.
    auto draws = std::make_unique<engine::ScriptedRandom>();
    random = draws.get();
    engine::Engine::Get().SetRandom(std::move(draws));
  }
  // Seconds from the turn start to its turn-begin scan.
  double SecondsToScan() {
    size_t before = host.scans.size();
    double start = engine::GetTime().time;
    BeginTurnOf(OwnerPlayer);
    EXPECT_GE(FramesUntil([&] { return host.scans.size() > before; }), 0);
    return host.scans.size() > before ? host.scans.back().time - start : -1;
  }

  engine::ScriptedRandom* random = nullptr;
};

TEST_F(TurnStartTest, APlayerTurnQueuesItsStepsInOrderAndStartsThem) {
  Build(TurnBattle({Computer(5, 7, 10)}));
  PlayToFirstTurn();
  int menusShown = hud.menusShown;
  random->PushInt(1);  // sunny stays sunny
  engine::LogCapture log;
  BeginTurnOf(OwnerPlayer);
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
  EXPECT_EQ(hud.menusShown, menusShown + 1);
  EXPECT_FALSE(ComputerTurnOverlayShown());

  size_t scans = host.scans.size();
  ASSERT_GE(FramesUntil([&] { return map->isUpDate; }), 0);
  ASSERT_EQ(host.scans.size(), scans + 1);
  EXPECT_EQ(host.scans.back().type, TestType::BeginTurn);
  EXPECT_EQ(host.scans.back().checkIndex, 0);
}

TEST_F(TurnStartTest, AChangedWeatherPlaysItsCallAndDelaysTheScanByTwoPointTwoSeconds) {
  Build(TurnBattle({}));
  PlayToFirstTurn();
  ASSERT_EQ(map->weather->weather, WeatherTypeSun);
  random->PushInt(1);  // unchanged
  double plain = SecondsToScan();
  EXPECT_TRUE(hud.weatherCalls.empty());

  RunSeconds(2);       // let that turn start end
  random->PushInt(4);  // sunny to cloudy
  double withWeather = SecondsToScan();
  EXPECT_EQ(hud.weatherCalls, (std::vector<int>{WeatherTypeCloud}));
  EXPECT_EQ(map->weather->weather, WeatherTypeCloud);
  // Each wait passes at the update after it completes: a frame or two on top.
  EXPECT_NEAR(withWeather - plain, 2.2, 3.5 / 60);
  EXPECT_EQ(QueuedSteps()[0], "Play Weather Animation");
  EXPECT_EQ(QueuedSteps()[1], "AddWaitTime 1");
}

TEST_F(TurnStartTest, AComputerTurnActsWithItsUnitsInListOrderBehindTheSecondOverlay) {
  Build(TurnBattle({Computer(5, 7, 10), Computer(6, 12, 7)}));
  PlayToFirstTurn();
  hud.bannerBeginsTurn = false;
  int drawsBefore = random->Draws();
  int menusHidden = hud.menusHidden;
  BeginTurnOf(OwnerEnemy);
  EXPECT_EQ(map->actingUnits, map->enemyUnits);
  EXPECT_EQ(map->actingUnits.size(), 2u);
  EXPECT_TRUE(ComputerTurnOverlayShown());
  EXPECT_EQ(hud.menusHidden, menusHidden + 1);
  EXPECT_EQ(random->Draws(), drawsBefore);  // the weather changes at player turns only
  EXPECT_EQ(QueuedSteps()[2], "AQ Func TestCondition BeginTurn");
  int scans = host.ScansOf(TestType::BeginTurn);
  ASSERT_GE(FramesUntil([&] { return map->isUpDate; }), 0);
  EXPECT_EQ(host.ScansOf(TestType::BeginTurn), scans + 1);
}

TEST_F(TurnStartTest, AComputerSideWithoutUnitsQueuesNoScan) {
  Build(TurnBattle({}));
  PlayToFirstTurn();
  hud.bannerBeginsTurn = false;
  BeginTurnOf(OwnerFriend);
  EXPECT_EQ(QueuedSteps(), (std::vector<std::string>{"AQ Func ClearAllGameTouch", "AQ Func SetAllUnitNormalAnim",
                                                     "AQ Func isUpDate", "AddWaitTime 1"}));
}

TEST_F(TurnStartTest, ATurnStartDropsWhatTheLastTurnLeftBehind) {
  Build(TurnBattle({Computer(5, 7, 10)}));
  PlayToFirstTurn();
  Unit* enemy = map->enemyUnits.front();
  map->unitATK = enemy;
  map->actingUnits = {enemy};
  bool staleRan = false;
  map->actionQueue->AddFunction([&] { staleRan = true; }, "stale");
  map->LockAllGameTouch();
  map->LockAllGameTouch();
  BeginTurnOf(OwnerPlayer);
  EXPECT_EQ(map->unitATK.Get(), nullptr);
  EXPECT_TRUE(map->actingUnits.empty());
  EXPECT_FALSE(staleRan);
  EXPECT_EQ(map->touchLocks, 0);
  EXPECT_EQ(QueuedSteps().front(), "AQ Func ClearAllGameTouch");
}

}  // namespace

#endif
