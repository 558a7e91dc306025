// The trigger scan: triggers that hold fire one after the other, each the frame after the previous
// drama ended; a scan from a position skips the triggers before it; and the end of the list hands
// the battle back: the acting unit ends, an empty friend side ends its turn, a parked exit restarts.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "battle/rules/BattleUnits.h"
#include "drama/interpreter/DramaLogicalTest.h"
#include "drama/interpreter/DramaLogicalTestUnit.h"
#include "drama/interpreter/DramaMessageControl.h"
#include "drama/rules/ConditionRules.h"
#include "drama/script/InstructType.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/GameReset.h"
#include "tests/drama/FakeBattleMap.h"

namespace {

DramasData Record(int instructType, int seconds = 0) {
  DramasData record;
  record.instructType = instructType;
  record.seconds = seconds;
  return record;
}

class TriggerScanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine& engine = ResetGameForTests();
    engine.SetClock(std::make_unique<engine::ManualClock>(0.25));
  }
  void TearDown() override { ResetGameForTests(); }

  // `count` triggers, those in `holding` with no condition (always hold), the others with a flag
  // test that fails; each plays DramaBegin, a 1 s wait and DramaOver.
  DramaLogicalTest* Tester(int count, const std::set<int>& holding) {
    SDramaData script;
    for (int i = 0; i < count; ++i) {
      TriggerData trigger;
      trigger.index = i;
      trigger.information = "t";
      trigger.dramas = {Record(kInstructTypeDramaBegin), Record(kInstructTypeWait, 10), Record(kInstructTypeDramaOver)};
      if (!holding.count(i)) {
        ConditionData flag;
        flag.testType = kLogicalTestTypeVariable;
        flag.trueVariables = {40};
        trigger.condition = {flag};
      }
      script.trigger.push_back(trigger);
    }
    engine::GameObject* object = engine::CreateGameObject("DramaLogicalTest");
    auto* tester = object->AddComponent<DramaLogicalTest>();
    tester->SetData(script);
    return tester;
  }
  // Starts a scan as the battle map does.
  bool Scan(DramaLogicalTest& tester, TestType type, int checkIndex) {
    map.isLogicalTesting = true;
    return tester.BeginTestCondition(type, checkIndex);
  }
  static kDMCState StateOf(DramaLogicalTest& tester, int trigger) {
    return tester.testUnits[trigger]->CurrentDMCState();
  }
  static void Frame() { engine::Engine::Get().RunFrame(); }

  FakeBattleMap map;
  ScopedFakeBattleMap scoped{map};
};

TEST_F(TriggerScanTest, TriggersAreOneChildEachNamedByIndexAndInformation) {
  DramaLogicalTest* tester = Tester(3, {});
  ASSERT_EQ(tester->testUnits.size(), 3u);
  EXPECT_EQ(tester->testUnits[2]->gameObject()->name(), "DramaLogicalTestUnit-2t");
  EXPECT_EQ(tester->testUnits[2]->gameObject()->parent(), tester->gameObject());
  EXPECT_EQ(tester->currenTestUnit.Get(), nullptr);
}

TEST_F(TriggerScanTest, TwoHoldingTriggersFireOneAfterTheOther) {
  DramaLogicalTest* tester = Tester(7, {2, 5});
  ASSERT_TRUE(Scan(*tester, TestType::BeginTurn, 0));
  EXPECT_EQ(tester->nowIndex, 2);
  EXPECT_EQ(tester->currenTestUnit.Get(), tester->testUnits[2].Get());
  EXPECT_EQ(StateOf(*tester, 2), kDMCStateExcute);
  int frame = 0;
  while (StateOf(*tester, 2) != kDMCStateEnd && frame < 20) {
    Frame();
    ++frame;
  }
  EXPECT_EQ(frame, 5);
  EXPECT_EQ(StateOf(*tester, 5), kDMCNone);
  Frame();  // the frame after trigger 2's end
  EXPECT_EQ(StateOf(*tester, 5), kDMCStateExcute);
  EXPECT_EQ(tester->nowIndex, 5);
  EXPECT_EQ(tester->nowTestType, TestType::BeginTurn);
  EXPECT_TRUE(map.isLogicalTesting);
  for (int i = 0; i < 6; ++i) Frame();
  EXPECT_EQ(StateOf(*tester, 5), kDMCStateEnd);
  EXPECT_EQ(tester->currenTestUnit.Get(), nullptr);
  EXPECT_EQ(tester->nowIndex, 7);
  EXPECT_FALSE(map.isLogicalTesting);
  for (int skipped : {0, 1, 3, 4, 6}) EXPECT_EQ(StateOf(*tester, skipped), kDMCNone) << skipped;
  // No fired flag: the next scan fires trigger 2 again, in a new interpreter.
  DramaMessageControl* first = tester->testUnits[2]->dmc.Get();
  ASSERT_TRUE(Scan(*tester, TestType::UnitEnd, 0));
  EXPECT_NE(tester->testUnits[2]->dmc.Get(), first);
  EXPECT_EQ(first->dmcState, kDMCStateEnd);
}

TEST_F(TriggerScanTest, AScanFromAPositionSkipsTheTriggersBeforeIt) {
  DramaLogicalTest* tester = Tester(5, {0, 1, 2});
  EXPECT_FALSE(Scan(*tester, TestType::UnitEnd, 3));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(StateOf(*tester, i), kDMCNone) << i;
  EXPECT_FALSE(map.isLogicalTesting);
  EXPECT_EQ(tester->nowIndex, 5);
}

TEST_F(TriggerScanTest, TheEndOfTheListEndsTheActingUnit) {
  DramaLogicalTest* tester = Tester(0, {});
  map.unitATK = map.AddUnit(4, OwnerPlayer, 1, 1);
  EXPECT_FALSE(Scan(*tester, TestType::UnitEnd, 0));
  EXPECT_EQ(map.commands, (std::vector<std::string>{"EndActingUnit 5", "CheckTurnOver"}));
  EXPECT_EQ(map.unitATK, 0);
  EXPECT_FALSE(map.isLogicalTesting);
  // Without an acting unit only the flag is cleared.
  map.commands.clear();
  EXPECT_FALSE(Scan(*tester, TestType::BeginTurn, 0));
  EXPECT_TRUE(map.commands.empty());
  EXPECT_FALSE(map.isLogicalTesting);
}

TEST_F(TriggerScanTest, AFriendTurnWithoutFriendsEndsAtTheEndOfTheList) {
  DramaLogicalTest* tester = Tester(2, {});
  map.playerTurn = OwnerFriend;
  EXPECT_FALSE(Scan(*tester, TestType::UnitExit, 0));
  EXPECT_EQ(map.commands, (std::vector<std::string>{"TurnOver"}));
  // With a friend left the turn goes on.
  map.commands.clear();
  map.AddUnit(9, OwnerFriend, 2, 2);
  EXPECT_FALSE(Scan(*tester, TestType::UnitExit, 0));
  EXPECT_TRUE(map.commands.empty());
}

TEST_F(TriggerScanTest, AParkedExitIsRestartedFromTheTriggerCount) {
  DramaLogicalTest* tester = Tester(4, {});
  map.aqState = kAQStateWaitLastProc;
  map.unitATK = map.AddUnit(4, OwnerPlayer, 1, 1);
  map.playerTurn = OwnerFriend;
  EXPECT_FALSE(Scan(*tester, TestType::UnitExit, 1));
  EXPECT_EQ(map.commands, (std::vector<std::string>{"RestartBattleLast 4"}));
  EXPECT_FALSE(map.isLogicalTesting);
  EXPECT_NE(map.unitATK, 0);
}

}  // namespace
