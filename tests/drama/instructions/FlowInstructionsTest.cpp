// Waits, drama begin and over on the battle map, jumps, the money, index and ambition setter and
// guiding, built from records and started on a controller.
#include <gtest/gtest.h>

#include "drama/script/InstructType.h"
#include "foundation/data/RecordCodes.h"
#include "tests/drama/FakeBattleMap.h"
#include "tests/drama/instructions/InstructionFixture.h"

namespace {

using FlowInstructions = InstructionFixture;

// The record's `seconds` field counts tenths of a second: `Wait(10)` is one second and gets the
// label "AddWaitTime 1" at speed 1.
DramasData Wait(int tenths) {
  DramasData record;
  record.instructType = kInstructTypeWait;
  record.seconds = tenths;
  return record;
}

// The speed counts twice. At speed 2 ten tenths become 1 / 2 = 0.5 s of scaled time, which passes
// in 0.25 s of real time, about 15 frames; at speed 1 it takes the full 60. The frame limits sit
// two frames to either side of those values, so the exact finishing frame does not matter.
TEST_F(FlowInstructions, AWaitIsDividedBySpeedAndRunsInScaledTime) {
  struct Case {
    float speed;
    const char* dspt;
    int framesStillWaiting;  // of 1/60 s
    int framesDone;
  };
  // At speed 2 the half-second tween itself runs at double speed: a quarter of a second.
  for (Case c : {Case{1, "AddWaitTime 1", 58, 62}, Case{2, "AddWaitTime 0.5", 13, 17}}) {
    SetUp();
    // The speed has to be set before the record is built, because the duration is worked out at
    // that moment and not when the step starts.
    engine::Engine::Get().time().timeScale = c.speed;
    ActionUnionPtr wait = BuildAndStart(Wait(10));
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(wait->dspt, c.dspt);
    EXPECT_FALSE(wait->isDone);
    RunFrames(c.framesStillWaiting);
    EXPECT_FALSE(wait->isDone) << c.speed;
    RunFrames(c.framesDone - c.framesStillWaiting);
    EXPECT_TRUE(wait->isDone) << c.speed;
  }
}

TEST_F(FlowInstructions, AWaitTakesTheSpeedWhenItsRecordIsReached) {
  DramasData record = Wait(10);
  engine::Engine::Get().time().timeScale = 2;
  auto steps = Build(record);
  // Dropping the speed after the build must not change the step. A label of "AddWaitTime 1" here
  // would mean that the division had moved to a later point.
  engine::Engine::Get().time().timeScale = 1;
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0]->dspt, "AddWaitTime 0.5");
}

TEST_F(FlowInstructions, BeginAndOverTakeAndFreeTheMapLockOfABattleDrama) {
  FakeBattleMap map;
  // Declared after the map so that it is destroyed first, while the map it refers to still exists.
  ScopedFakeBattleMap scoped(map);
  // `SetUp` makes `dmc` a `kDramaTypeR` controller, and one of that type sends the map nothing, so
  // the battle type has to be set before the records are built.
  dmc->dramaType = kDramaTypeS;
  ActionUnionPtr begin = BuildAndStart(Record(kInstructTypeDramaBegin));
  EXPECT_EQ(begin->dspt, "Drama Begin");
  EXPECT_EQ(dmc->dmcState, kDMCStateExcute);
  EXPECT_EQ(map.touchLocks, 1);
  ActionUnionPtr over = BuildAndStart(Record(kInstructTypeDramaOver));
  EXPECT_EQ(over->dspt, "Drama Over");
  EXPECT_EQ(dmc->dmcState, kDMCStateEnd);
  EXPECT_EQ(map.touchLocks, 0);
  EXPECT_EQ(map.commands, (std::vector<std::string>{"DramaBegin", "DramaOver"}));
}

// The lock count runs 1 after the parent's begin, still 1 after the over of `plain`, 1 again once
// `locking` has begun and ended, and 0 after the parent's own over. The command list holds two
// begins and two overs for three overs started, so the one from `plain` never reached the map.
TEST_F(FlowInstructions, ASubDramaFreesOnlyALockItTookItself) {
  FakeBattleMap map;
  ScopedFakeBattleMap scoped(map);
  dmc->dramaType = kDramaTypeS;
  BuildAndStart(Record(kInstructTypeDramaBegin));
  std::vector<DramasData> branch = {Record(kInstructTypeDramaOver)};

  DramaMessageControl* plain = dmc->AddSubDramaMessageControl(branch, "dmc1");
  ASSERT_NE(plain, nullptr);
  // The record is built on the child and not on `dmc`, so it is the child's state that ends; the
  // parent stays in its running state.
  Start(Build(*plain, Record(kInstructTypeDramaOver))[0]);
  EXPECT_EQ(plain->dmcState, kDMCStateEnd);
  EXPECT_EQ(map.touchLocks, 1) << "the parent's lock stays while the parent runs";

  DramaMessageControl* locking = dmc->AddSubDramaMessageControl(branch, "dmc2");
  Start(Build(*locking, Record(kInstructTypeDramaBegin))[0]);
  Start(Build(*locking, Record(kInstructTypeDramaOver))[0]);
  EXPECT_EQ(map.touchLocks, 1);

  BuildAndStart(Record(kInstructTypeDramaOver));
  EXPECT_EQ(map.touchLocks, 0);
  EXPECT_EQ(map.commands, (std::vector<std::string>{"DramaBegin", "DramaBegin", "DramaOver", "DramaOver"}));
}

// A battle map is present here, yet `dmc` keeps the `kDramaTypeR` it got in `SetUp`, so the
// controller's type decides and not the presence of a map. The controller still reaches its end
// state.
TEST_F(FlowInstructions, AStoryDramaLeavesTheBattleMapAlone) {
  FakeBattleMap map;
  ScopedFakeBattleMap scoped(map);
  BuildAndStart(Record(kInstructTypeDramaBegin));
  BuildAndStart(Record(kInstructTypeDramaOver));
  EXPECT_TRUE(map.commands.empty());
  EXPECT_EQ(dmc->dmcState, kDMCStateEnd);
  EXPECT_TRUE(StoryHudCalls().empty());
}

TEST_F(FlowInstructions, ACouncilsOverShowsTheStoryMenu) {
  // This controller has the same type as the fixture's but sits on an object named "council",
  // while the fixture's is named "drama" and ends without a call to the story HUD.
  DramaMessageControl* council = NewController("council", kDramaTypeR);
  Start(Build(*council, Record(kInstructTypeDramaOver))[0]);
  EXPECT_EQ(StoryHudCalls(), std::vector<std::string>{"DisplayUI"});
  ASSERT_FALSE(PanelOpenings().empty());
  EXPECT_EQ(PanelOpenings().back().panel, "DramaLayerUI");
  EXPECT_TRUE(PanelOpenings().back().args.empty());
}

// Expected indices after a jump to `index`. A story jump to 4 gives current story 4, next story 5
// and next battle 4; a battle jump to 4 gives current battle 4 and moves both next indices to 5.
struct JumpCase {
  int index;
  bool isRDrama;
  int currentRDrama, nextRDrama, currentSDrama, nextSDrama;
};

TEST_F(FlowInstructions, AJumpSetsTheIndicesAndOpensTheLoadingScreen) {
  // Untouched indices stay at the new game's -1 / 0.
  for (JumpCase c : {JumpCase{4, true, 4, 5, -1, 4}, JumpCase{4, false, -1, 5, 4, 5}}) {
    SetUp();
    DramasData jump = Record(kInstructTypeSetDramaJump);
    jump.index = c.index;
    jump.isRDrama = c.isRDrama;
    ActionUnionPtr step = BuildAndStart(jump);
    EXPECT_EQ(step->dspt, std::string("Set DramaJump index 4 isRDramaIndex ") + (c.isRDrama ? "True" : "False"));
    EXPECT_EQ(Data().currentRDrama, c.currentRDrama) << c.isRDrama;
    EXPECT_EQ(Data().nextRDrama, c.nextRDrama) << c.isRDrama;
    EXPECT_EQ(Data().currentSDrama, c.currentSDrama) << c.isRDrama;
    EXPECT_EQ(Data().nextSDrama, c.nextSDrama) << c.isRDrama;
    ASSERT_FALSE(PanelOpenings().empty());
    const PanelOpening& loading = PanelOpenings().back();
    EXPECT_EQ(loading.panel, "LoadingUI");
    ASSERT_EQ(loading.args.size(), 2u);
    EXPECT_EQ(loading.args[0].Get<bool>(), c.isRDrama);
    EXPECT_TRUE(loading.args[1].Is<std::string>());
    EXPECT_EQ(loading.args[1].Get<std::string>(), "");
  }
}

// `property` picks what is changed: 0 is the money, 1 the drama index, 2 the ambition and 3 a
// jump. `symbol` picks the operation, with the present value on its left and `value` on its right.
DramasData PurseRecord(int property, int symbol, int value) {
  DramasData record;
  record.instructType = kInstructTypeSetMoneyDramaAmbition;
  record.propertyType = property;
  record.symbolType = symbol;
  record.value = value;
  return record;
}

TEST_F(FlowInstructions, MoneyAndAmbitionTakeTheComputedValue) {
  struct Case {
    int property, symbol, value, money, ambition;
  };
  // Each row starts from a new game with money 500 and ambition 50. Division drops the remainder,
  // so 500 / 3 gives 166, and a product beyond the range of int stops at 2147483647 instead of
  // wrapping.
  const Case cases[] = {
      {0, kLogicalSymbolTypeMinus, 200, 300, 50},
      {0, kLogicalSymbolTypeDivide, 3, 166, 50},
      {0, kLogicalSymbolTypeMuti, 2147483647, 2147483647, 50},  // saturates
      {0, kLogicalSymbolTypeDivide, 0, 500, 50},                // a zero divisor keeps the money
      {0, kLogicalSymbolTypeEqual, 70, 70, 50},                 // any other symbol: the value itself
      {2, kLogicalSymbolTypePlus, 25, 500, 75},
      {1, kLogicalSymbolTypePlus, 3, 500, 50},  // the drama index is computed and left alone
  };
  for (const Case& c : cases) {
    SetUp();
    ActionUnionPtr step = BuildAndStart(PurseRecord(c.property, c.symbol, c.value));
    EXPECT_EQ(step->dspt, "Set Money Drama Ambition");
    EXPECT_EQ(Purse().money, c.money) << c.property << " " << c.symbol << " " << c.value;
    EXPECT_EQ(Purse().ambition, c.ambition) << c.property << " " << c.symbol << " " << c.value;
  }
  // This reads the state left by the last row, the one with property 1, so that row has to stay
  // last for the check to mean anything.
  EXPECT_EQ(Data().currentRDrama, -1);
}

TEST_F(FlowInstructions, MoneyIsComputedWhenTheRecordIsReached) {
  auto steps = Build(PurseRecord(0, kLogicalSymbolTypePlus, 100));
  // The build already computed 500 + 100 = 600. Starting the step writes that result over the
  // 9000, so a change of money between build and start is lost.
  Purse().SetMoney(9000);
  Start(steps[0]);
  EXPECT_EQ(Purse().money, 600);
}

TEST_F(FlowInstructions, NewAmbitionMovesTheOpenStoryHudsBar) {
  BuildAndStart(PurseRecord(2, kLogicalSymbolTypePlus, 10));
  EXPECT_TRUE(StoryHudCalls().empty()) << "no HUD was ever opened";
  UIManager::Instance().OpenUI(kDramaLayerUIPath);
  BuildAndStart(PurseRecord(2, kLogicalSymbolTypeMinus, 30));
  EXPECT_EQ(StoryHudCalls(), std::vector<std::string>{"DisplayLoyalBarDeltaAnimWith 30"});
}

// The sum starts from 0 in a new game, so adding 7 gives the odd 7 and adding 6 the even 6. The
// indices then move as in a plain jump, and the loading screen's first argument is true for a
// story.
TEST_F(FlowInstructions, AComputedJumpGoesToABattleWhenOddAndAStoryWhenEven) {
  BuildAndStart(PurseRecord(3, kLogicalSymbolTypePlus, 7));
  EXPECT_EQ(Data().currentSDrama, 7);
  EXPECT_EQ(Data().nextSDrama, 8);
  EXPECT_EQ(Data().nextRDrama, 8);
  EXPECT_EQ(Data().currentRDrama, -1);
  ASSERT_EQ(PanelOpenings().back().args.size(), 2u);
  EXPECT_FALSE(PanelOpenings().back().args[0].Get<bool>());

  // A new game is needed between the halves; otherwise `currentSDrama` would still hold the 7 of
  // the first jump.
  SetUp();
  BuildAndStart(PurseRecord(3, kLogicalSymbolTypePlus, 6));
  EXPECT_EQ(Data().currentRDrama, 6);
  EXPECT_EQ(Data().nextRDrama, 7);
  EXPECT_EQ(Data().nextSDrama, 6);
  EXPECT_EQ(Data().currentSDrama, -1);
  EXPECT_TRUE(PanelOpenings().back().args[0].Get<bool>());
}

TEST_F(FlowInstructions, GuidingIsSetOnlyOnABattleMap) {
  ActionUnionPtr step = BuildAndStart(Record(kInstructTypeStartGuiding));
  EXPECT_EQ(step->dspt, "AddStartGuiding");
  FakeBattleMap map;
  ScopedFakeBattleMap scoped(map);
  // The same step is started a second time, now with a map present. It was built without one, so
  // the map has to be looked up when the step runs; the earlier start without a map has to pass
  // quietly.
  Start(step);
  EXPECT_TRUE(map.isStartGuiding);
}

}  // namespace
