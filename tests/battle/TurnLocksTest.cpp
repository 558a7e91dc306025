// The map's touch-lock counter and its overlay: paired locks and frees, frees without a lock, the
// turn start's clear, and the banner's re-check. The battle is built and not yet started.
#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "tests/battle/TurnFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

class TurnLocksTest : public TurnFixture {
 protected:
  void SetUp() override {
    TurnFixture::SetUp();
    Build(TurnBattle({}));
    ASSERT_NE(map, nullptr);
  }
};

TEST_F(TurnLocksTest, LocksAndFreesCountWithTheOverlayAndOneEndOfTurnCheckAtZero) {
  struct Step {
    char op;  // 'L' lock, 'F' free
    int count;
    bool shown;
    int checks;
  };
  const Step steps[] = {
      {'L', 1, true, 0},  {'L', 2, true, 0},   {'F', 1, true, 0},
      {'F', 0, false, 1}, {'F', -1, false, 2}, {'L', 1, true, 2},
  };
  int at = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE("step " + std::to_string(++at) + " " + step.op);
    if (step.op == 'L')
      map->LockAllGameTouch();
    else
      map->FreeAllGameTouch();
    EXPECT_EQ(map->touchLocks, step.count);
    EXPECT_EQ(map->IsLockGameTouch(), step.count > 0);
    EXPECT_EQ(OverlayShown(), step.shown);
    EXPECT_EQ(hud.turnOverChecks, step.checks);
  }
}

TEST_F(TurnLocksTest, ClearDropsEveryLockWithoutAnEndOfTurnCheck) {
  for (int i = 0; i < 3; ++i) map->LockAllGameTouch();
  engine::LogCapture log;
  map->ClearAllGameTouch();
  EXPECT_EQ(map->touchLocks, 0);
  EXPECT_FALSE(OverlayShown());
  EXPECT_EQ(hud.turnOverChecks, 0);
  EXPECT_TRUE(log.Contains("<color=#00ff00>clear touch ===== 0</color>"));

  // Below zero stays where it is.
  map->FreeAllGameTouch();
  map->ClearAllGameTouch();
  EXPECT_EQ(map->touchLocks, -1);
}

TEST_F(TurnLocksTest, TheLogLinesCarryTheCount) {
  engine::LogCapture log;
  map->LockAllGameTouch();
  map->LockAllGameTouch();
  map->FreeAllGameTouch();
  map->CheckLockGameTouch();
  EXPECT_TRUE(log.Contains("<color=#00ff00>Lock Touch === 1</color>"));
  EXPECT_TRUE(log.Contains("<color=#00ff00>Lock Touch === 2</color>"));
  EXPECT_TRUE(log.Contains("<color=#00ff00>free touch ===== 1</color>"));
  bool plainCheck = false;
  for (const engine::LogLine& line : log.Lines()) plainCheck |= line.text == "Lock Touch === 1";
  EXPECT_TRUE(plainCheck);
}

TEST_F(TurnLocksTest, TheCheckRaisesTheOverlayAgainOnlyWhileLocked) {
  map->LockAllGameTouch();
  UIManager::Instance().LockAllTouch(false);  // as the turn banner does
  map->CheckLockGameTouch();
  EXPECT_TRUE(OverlayShown());

  map->FreeAllGameTouch();
  map->CheckLockGameTouch();
  EXPECT_FALSE(OverlayShown());
}

}  // namespace

#endif
