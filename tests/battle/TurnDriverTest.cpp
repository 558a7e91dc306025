// The per-frame turn driver: when it waits, one computer unit at a time, units that leave while
// acting, and when a turn ends.
#include <gtest/gtest.h>

#include "tests/battle/TurnFixture.h"

namespace {

class TurnDriverTest : public TurnFixture {
 protected:
  void SetUp() override {
    TurnFixture::SetUp();
    hud.bannerBeginsTurn = false;
    map->turns = 1;
  }
  // The computer side's acting phase, as its turn start leaves it.
  void ComputerActing(int owner) {
    map->playerTurn = owner;
    map->actingUnits = owner == OwnerFriend ? map->friendUnits : map->enemyUnits;
    map->isUpDate = true;
  }
};

TEST_F(TurnDriverTest, TheLastUnitTakesItsTurnBeforeTheSideEnds) {
  Unit* only = AddUnit(OwnerEnemy, 8, 8);
  ComputerActing(OwnerEnemy);
  Frames(1);
  EXPECT_EQ(map->unitATK.Get(), only);
  EXPECT_TRUE(map->actingUnits.empty());
  EXPECT_EQ(map->playerTurn, OwnerEnemy);
  EXPECT_TRUE(hud.banners.empty());

  Frames(10);  // still acting
  EXPECT_EQ(map->playerTurn, OwnerEnemy);

  map->unitATK = nullptr;  // its action ended
  Frames(1);
  EXPECT_EQ(map->playerTurn, OwnerPlayer);
  ASSERT_EQ(hud.banners.size(), 1u);
  EXPECT_EQ(hud.infoMenusHidden, 1);
}

TEST_F(TurnDriverTest, UnitsActOneAtATimeInListOrder) {
  Unit* first = AddUnit(OwnerFriend, 8, 8);
  Unit* second = AddUnit(OwnerFriend, 9, 8);
  ComputerActing(OwnerFriend);
  Frames(1);
  EXPECT_EQ(map->unitATK.Get(), first);
  map->unitATK = nullptr;
  Frames(1);
  EXPECT_EQ(map->unitATK.Get(), second);
  EXPECT_EQ(map->playerTurn, OwnerFriend);
}

TEST_F(TurnDriverTest, AUnitThatLeavesWhileActingIsDroppedAndTheNextActs) {
  Unit* first = AddUnit(OwnerEnemy, 8, 8);
  Unit* second = AddUnit(OwnerEnemy, 9, 8);
  ComputerActing(OwnerEnemy);
  Frames(1);
  ASSERT_EQ(map->unitATK.Get(), first);
  first->gameObject()->SetActive(false);
  Frames(1);
  EXPECT_EQ(map->unitATK.Get(), second);
}

TEST_F(TurnDriverTest, NothingMovesWhileAScanRunsOrTheQueuePlays) {
  AddUnit(OwnerEnemy, 8, 8);
  ComputerActing(OwnerEnemy);
  map->isLogicalTesting = true;
  Frames(3);
  EXPECT_EQ(map->unitATK.Get(), nullptr);

  map->isLogicalTesting = false;
  map->actionQueue->AddWaitTime(0.5f);
  map->actionQueue->Excute();
  Frames(3);
  EXPECT_EQ(map->unitATK.Get(), nullptr);
  ASSERT_GE(FramesUntil([&] { return map->unitATK.Get() != nullptr; }), 0);
}

TEST_F(TurnDriverTest, ThePlayersTurnEndsByItselfOnlyWhenNoPlayerUnitIsLeft) {
  Unit* player = AddUnit(OwnerPlayer, 2, 2);
  map->isUpDate = true;
  Frames(5);
  EXPECT_EQ(map->playerTurn, OwnerPlayer);
  EXPECT_TRUE(hud.banners.empty());

  std::erase(map->playerUnits, player);
  Frames(1);
  EXPECT_EQ(map->playerTurn, OwnerEnemy);
  EXPECT_EQ(hud.infoMenusHidden, 1);
  EXPECT_FALSE(map->isUpDate);
}

}  // namespace
