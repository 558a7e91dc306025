// Whole rounds on a fresh battle: every computer unit acts and ends through its end-of-action scan,
// the driver moves on, and each side that ends is ready again for its next turn.
#include <gtest/gtest.h>

#include <vector>

#include "tests/battle/TurnFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

class TurnRoundTest : public TurnFixture {
 protected:
  std::vector<int> BannerSides() const {
    std::vector<int> sides;
    for (const TurnHud::Banner& banner : hud.banners) sides.push_back(banner.owner);
    return sides;
  }
};

// A computer unit that stays on its tile and has nobody in reach just ends its action.
Placement Defending(Placement unit) {
  unit.aiType = kAITypeDefend;
  return unit;
}

TEST_F(TurnRoundTest, ARoundWithFriendsPassesEverySideAndReadiesTheSidesThatEnded) {
  Build(TurnBattle({Defending(Computer(5, 7, 10)), Defending(Computer(6, 12, 7))}, {Defending(Computer(9, 6, 13))}));
  PlayToFirstTurn();
  Unit* ally = map->friendUnits.front();
  map->TurnOver();

  ASSERT_GE(FramesUntil([&] { return map->playerTurn == OwnerEnemy; }), 0);
  EXPECT_EQ(ally->logicalState, LogicalStateReady);  // it acted, and its side's end readied it
  ASSERT_GE(FramesUntil([&] { return map->playerTurn == OwnerPlayer; }), 0);
  for (Unit* enemy : map->enemyUnits) EXPECT_EQ(enemy->logicalState, LogicalStateReady);
  EXPECT_EQ(BannerSides(), (std::vector<int>{OwnerPlayer, OwnerFriend, OwnerEnemy, OwnerPlayer}));
  EXPECT_EQ(hud.banners.back().turns, 2);
  EXPECT_EQ(host.ScansOf(TestType::UnitEnd), 3);
  EXPECT_EQ(saver.savedAtTurns, (std::vector<int>{2}));

  ASSERT_GE(FramesUntil([&] { return map->isUpDate; }), 0);
  EXPECT_FALSE(OverlayShown());
  EXPECT_FALSE(ComputerTurnOverlayShown());
}

TEST_F(TurnRoundTest, AComputerUnitWithoutADecisionPartIsEndedAndTheTurnGoesOn) {
  Build(TurnBattle({Computer(5, 7, 10, false)}));
  PlayToFirstTurn();
  Unit* enemy = map->enemyUnits.front();
  ASSERT_EQ(enemy->AI, nullptr);
  map->TurnOver();
  ASSERT_GE(FramesUntil([&] { return host.ScansOf(TestType::UnitEnd) > 0; }), 0);
  EXPECT_EQ(host.scans.back().checkIndex, 0);
  EXPECT_EQ(map->unitATK.Get(), nullptr);
  ASSERT_GE(FramesUntil([&] { return map->playerTurn == OwnerPlayer; }, 60), 0);
  EXPECT_EQ(hud.banners.back().turns, 2);
}

}  // namespace

#endif
