// The drama interpreter's scheduler frame by frame on a manual clock of 0.25 s: lazy records,
// synchronized groups, child dramas, stopping, the drama lock, steps without a target, dramas that
// run out of steps, and steps that tear down the interpreter's own object.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/rules/BattleUnits.h"
#include "drama/interpreter/DramaMessageControl.h"
#include "drama/script/InstructType.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/GameReset.h"
#include "tests/drama/FakeBattleMap.h"

namespace {

DramasData Record(int instructType) {
  DramasData record;
  record.instructType = instructType;
  return record;
}
DramasData Begin() { return Record(kInstructTypeDramaBegin); }
DramasData Over() { return Record(kInstructTypeDramaOver); }
// Tenths of a second, as the scripts give them.
DramasData Wait(int seconds) {
  DramasData record = Record(kInstructTypeWait);
  record.seconds = seconds;
  return record;
}
DramasData Sync(int nums) {
  DramasData record = Record(kInstructTypeSynchronization);
  record.nums = nums;
  return record;
}
// A unit set-up: acts on the map when its record is loaded and builds no step.
// A sortie placement: it acts while it loads and builds no step.
DramasData Placement() { return Record(kInstructTypeSetPlayerBattle); }
// A flag test with empty lists: it passes and runs its first branch as the child "dmc1".
DramasData Branch(std::vector<DramasData> passed) {
  DramasData record = Record(kInstructTypeVariableTest);
  record.subDrama1 = std::move(passed);
  record.subDrama2 = {Over()};
  return record;
}

// A step built by hand, for what no instruction builds: it counts its starts and waits until the
// test finishes it.
struct HandStep {
  ActionUnionPtr step = std::make_shared<ActionUnion>();
  int starts = 0;
  explicit HandStep(engine::Object* target, bool waits = true) {
    step->target = target;
    step->isDone = !waits;
    step->dspt = "hand step";
    step->action = [this] { ++starts; };
  }
};

class SchedulerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine& engine = ResetGameForTests();
    engine.SetClock(std::make_unique<engine::ManualClock>(0.25));
    DataCache::GetInstance().currentSDrama = 3;
  }
  void TearDown() override { ResetGameForTests(); }

  // A battle drama on an object of its own, as the trigger units make them.
  static DramaMessageControl* Play(const std::vector<DramasData>& records, const std::string& name = "drama") {
    engine::GameObject* object = engine::CreateGameObject(name);
    auto* dmc = object->AddComponent<DramaMessageControl>();
    dmc->SetData(records, nullptr, kDramaTypeS);
    return dmc;
  }
  static void Frame() { engine::Engine::Get().RunFrame(); }
  static void Frames(int count) { engine::Engine::Get().RunFrames(count); }
  // Runs frames until the drama ends; the frame it ended in (1 is the first), 0 when it did not by `limit`.
  static int FramesUntilEnd(DramaMessageControl& dmc, int done, int limit = 60) {
    for (int frame = done + 1; frame <= limit; ++frame) {
      Frame();
      if (dmc.dmcState == kDMCStateEnd) return frame;
    }
    return 0;
  }

  FakeBattleMap map;
  ScopedFakeBattleMap scoped{map};
};

TEST_F(SchedulerTest, BeginWaitOverRunFrameByFrame) {
  DramaMessageControl* dmc = Play({Begin(), Wait(10), Over()});
  ASSERT_TRUE(dmc->Excute());
  EXPECT_EQ(map.commands, (std::vector<std::string>{"DramaBegin"}));
  EXPECT_EQ(dmc->index, 0);
  for (int frame = 1; frame <= 4; ++frame) {
    Frame();
    EXPECT_EQ(dmc->index, 1) << frame;
    EXPECT_EQ(dmc->dmcState, kDMCStateExcute) << frame;
  }
  Frame();  // 5
  EXPECT_EQ(dmc->index, 2);
  EXPECT_EQ(dmc->dmcState, kDMCStateEnd);
  EXPECT_TRUE(dmc->isUpDate);
  Frame();  // 6: the End processing
  EXPECT_FALSE(dmc->isUpDate);
  EXPECT_EQ(map.commands, (std::vector<std::string>{"DramaBegin", "DramaOver"}));
}

TEST_F(SchedulerTest, AMarkerStartsItsStepsTogetherAndWaitsForAll) {
  DramaMessageControl* dmc = Play({Begin(), Sync(2), Wait(10), Wait(20), Over()});
  ASSERT_TRUE(dmc->Excute());
  Frame();
  ASSERT_EQ(dmc->actions.size(), 4u);
  EXPECT_EQ(dmc->index, 3);
  EXPECT_FALSE(dmc->actions[2]->isDone);
  EXPECT_FALSE(dmc->actions[3]->isDone);
  EXPECT_EQ(dmc->dramaDataArray.size(), 1u);  // the Over waits behind the group
  EXPECT_EQ(FramesUntilEnd(*dmc, 1), 9);
}

TEST_F(SchedulerTest, AMarkerFirstOrOfZeroIsAPlainStep) {
  // First: Excute starts it as a plain step; the waits then run one after the other.
  DramaMessageControl* first = Play({Sync(2), Wait(10), Wait(20), Over()});
  ASSERT_TRUE(first->Excute());
  Frame();
  EXPECT_EQ(first->index, 1);
  EXPECT_EQ(first->actions.size(), 2u);
  EXPECT_EQ(FramesUntilEnd(*first, 1), 13);
  // Zero: passed over as a finished step in its own frame.
  DramaMessageControl* zero = Play({Begin(), Sync(0), Wait(10), Over()});
  ASSERT_TRUE(zero->Excute());
  Frame();
  EXPECT_EQ(zero->index, 1);
  EXPECT_EQ(zero->nowRunNum, 1);
  EXPECT_EQ(FramesUntilEnd(*zero, 1), 6);
}

TEST_F(SchedulerTest, AMarkerLoadsOnlyTheRecordsItLacksAndStartsOnlyStepsThatExist) {
  // The record before the queue built the marker and both its steps: nothing more is loaded.
  DramaMessageControl* dmc = Play({Begin(), Wait(10), Over()});
  ASSERT_TRUE(dmc->Excute());
  dmc->AddSynchronizationActionWithNums(2);
  HandStep a(dmc), b(dmc);
  dmc->AddAction(a.step);
  dmc->AddAction(b.step);
  Frame();
  EXPECT_EQ(a.starts, 1);
  EXPECT_EQ(b.starts, 1);
  EXPECT_EQ(dmc->dramaDataArray.size(), 2u);
  EXPECT_EQ(dmc->actions.size(), 4u);
  a.step->isDone = true;
  Frames(3);
  EXPECT_EQ(dmc->index, 3);  // b still runs
  b.step->isDone = true;
  Frame();
  EXPECT_EQ(dmc->index, 4);  // the Wait, from the next record
  EXPECT_EQ(dmc->dramaDataArray.size(), 1u);
  EXPECT_FALSE(dmc->actions[4]->isDone);

  // A marker of 3 with two records after it starts those two and no step beyond the list.
  engine::LogCapture log;
  DramaMessageControl* short3 = Play({Begin(), Sync(3), Wait(10), Wait(20)});
  ASSERT_TRUE(short3->Excute());
  Frame();
  EXPECT_EQ(short3->index, 3);
  EXPECT_EQ(short3->nowRunNum, 2);
  EXPECT_FALSE(short3->actions[3]->isDone);
  EXPECT_TRUE(log.Contains("has only 2 steps after it"));
}

TEST_F(SchedulerTest, SetDataOnlyQueuesAndExcuteBuildsUntilAStepExists) {
  DramaMessageControl* dmc = Play({Placement(), Placement(), Begin(), Wait(10), Over()});
  EXPECT_TRUE(dmc->actions.empty());
  EXPECT_EQ(dmc->dramaDataArray.size(), 5u);
  EXPECT_TRUE(map.commands.empty());
  ASSERT_TRUE(dmc->Excute());
  EXPECT_EQ(map.commands, std::vector<std::string>{"DramaBegin"});
  EXPECT_EQ(dmc->actions.size(), 1u);
  EXPECT_EQ(dmc->dramaDataArray.size(), 2u);
}

TEST_F(SchedulerTest, AStepWithoutATargetIsLoggedAndStartedLikeAnyOther) {
  DramaMessageControl* dmc = Play({Begin(), Over()});
  ASSERT_TRUE(dmc->Excute());
  HandStep lost(nullptr);
  dmc->AddAction(lost.step);
  engine::LogCapture log;
  Frame();
  EXPECT_EQ(lost.starts, 1);
  EXPECT_EQ(dmc->index, 1);
  EXPECT_EQ(dmc->dmcState, kDMCStateExcute);
  EXPECT_TRUE(log.Contains("now IsSkipWithTarget ====== 1   hand step"));
  Frames(4);
  EXPECT_EQ(dmc->index, 1);  // it waits like any step
  lost.step->isDone = true;
  Frame();
  EXPECT_EQ(dmc->dmcState, kDMCStateEnd);
}

TEST_F(SchedulerTest, ADramaOutOfStepsEndsAsItsDramaOverWould) {
  engine::LogCapture log;
  DramaMessageControl* dmc = Play({Begin(), Wait(10)}, "trigger drama");
  ASSERT_TRUE(dmc->Excute());
  EXPECT_EQ(map.touchLocks, 1);
  EXPECT_EQ(FramesUntilEnd(*dmc, 0), 5);
  EXPECT_EQ(map.touchLocks, 0);
  EXPECT_EQ(map.commands, (std::vector<std::string>{"DramaBegin", "DramaOver"}));
  EXPECT_TRUE(log.Contains("trigger drama"));
  EXPECT_TRUE(log.Contains("SDrama3"));
  Frame();
  EXPECT_FALSE(dmc->isUpDate);
}

TEST_F(SchedulerTest, TheLastRecordsSecondStepRunsToo) {
  DramaMessageControl* dmc = Play({Begin()});
  ASSERT_TRUE(dmc->Excute());
  HandStep first(dmc, false), second(dmc, false);
  dmc->AddAction(first.step);
  dmc->AddAction(second.step);
  Frames(2);
  EXPECT_EQ(first.starts, 1);
  EXPECT_EQ(second.starts, 1);
  EXPECT_EQ(dmc->dmcState, kDMCStateExcute);
  Frame();
  EXPECT_EQ(dmc->dmcState, kDMCStateEnd);
}

TEST_F(SchedulerTest, ADramaThatBuildsNoStepEndsAtOnce) {
  engine::LogCapture log;
  DramaMessageControl* dmc = Play({Placement()});
  EXPECT_FALSE(dmc->Excute());
  EXPECT_EQ(dmc->dmcState, kDMCStateEnd);
  EXPECT_TRUE(log.Contains("actions is empty"));
  EXPECT_EQ(map.Count("DramaOver"), 1);
}

TEST_F(SchedulerTest, AChildStartsAtOnceAndItsParentResumesTwoFramesAfterItsOver) {
  DramaMessageControl* parent = Play({Begin(), Branch({Wait(10), Over()}), Wait(10), Over()});
  ASSERT_TRUE(parent->Excute());
  Frame();  // 1: the branch starts the child, whose wait starts at once
  DramaMessageControl* child = parent->subDMCs.Get();
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->gameObject()->name(), "dmc1");
  EXPECT_EQ(child->Parent(), parent);
  EXPECT_EQ(child->dmcState, kDMCStateExcute);
  EXPECT_FALSE(child->actions[0]->isDone);
  EXPECT_EQ(parent->dmcState, kDMCStatePasue);
  EXPECT_EQ(FramesUntilEnd(*child, 1), 5);  // F
  EXPECT_EQ(parent->dmcState, kDMCStatePasue);
  Frame();  // F + 1
  EXPECT_EQ(parent->dmcState, kDMCStateExcute);
  EXPECT_EQ(parent->index, 1);
  Frame();  // F + 2
  EXPECT_EQ(parent->index, 2);
  EXPECT_FALSE(parent->actions[2]->isDone);
}

TEST_F(SchedulerTest, StoppingAParentStopsItsRunningChildAndNothingResumes) {
  DramaMessageControl* parent = Play({Begin(), Branch({Wait(10), Over()}), Wait(10), Over()});
  ASSERT_TRUE(parent->Excute());
  Frame();
  DramaMessageControl* child = parent->subDMCs.Get();
  ASSERT_NE(child, nullptr);
  parent->StopDrama();
  EXPECT_EQ(parent->dmcState, kDMCStateEnd);
  EXPECT_EQ(child->dmcState, kDMCStateEnd);
  EXPECT_FALSE(parent->isUpDate);
  EXPECT_FALSE(child->isUpDate);
  Frames(20);
  EXPECT_EQ(parent->dmcState, kDMCStateEnd);
  EXPECT_EQ(parent->index, 1);
  EXPECT_EQ(child->index, 0);
  EXPECT_EQ(map.commands, (std::vector<std::string>{"DramaBegin"}));
}

TEST_F(SchedulerTest, ADramaOverFreesOnlyTheLockItsOwnDramaTook) {
  // A child without a DramaBegin of its own leaves its parent's lock alone.
  DramaMessageControl* plain = Play({Begin(), Branch({Over()}), Wait(10), Over()});
  ASSERT_TRUE(plain->Excute());
  Frames(2);
  EXPECT_EQ(map.touchLocks, 1);
  // The child ends in frame 1, the parent takes up in 2 and waits in frames 3 to 6.
  EXPECT_EQ(FramesUntilEnd(*plain, 2), 7);
  EXPECT_EQ(map.touchLocks, 0);
  EXPECT_EQ(map.Count("DramaOver"), 1);
  // A child that took a lock of its own frees it.
  map.commands.clear();
  DramaMessageControl* locking = Play({Begin(), Branch({Begin(), Over()}), Over()});
  ASSERT_TRUE(locking->Excute());
  Frame();
  EXPECT_EQ(map.touchLocks, 2);
  EXPECT_NE(FramesUntilEnd(*locking, 1), 0);
  EXPECT_EQ(map.touchLocks, 0);
  EXPECT_EQ(map.commands, (std::vector<std::string>{"DramaBegin", "DramaBegin", "DramaOver", "DramaOver"}));
}

TEST_F(SchedulerTest, AFinishedBranchLeavesItsParentsObject) {
  // Long scripts run thousands of branches: a finished child must not stay in the scene and be
  // updated every frame for the rest of the drama.
  DramaMessageControl* dmc = Play({Begin(), Branch({Over()}), Branch({Wait(10), Over()}), Branch({Over()}), Over()});
  ASSERT_TRUE(dmc->Excute());
  engine::GameObject* object = dmc->gameObject();
  Frame();  // 1: the first child runs its DramaOver at once
  EXPECT_EQ(object->transform().childCount(), 1);
  EXPECT_NE(FramesUntilEnd(*dmc, 1), 0);
  EXPECT_EQ(dmc->index, 4);
  Frame();
  EXPECT_EQ(object->transform().childCount(), 0);
  EXPECT_EQ(dmc->subDMCs.Get(), nullptr);
  EXPECT_EQ(map.commands, (std::vector<std::string>{"DramaBegin", "DramaOver"}));
}

TEST_F(SchedulerTest, AStepOnAUnitAnimatorCentresTheMapOnTheUnitAfterItsAction) {
  engine::GameObject* animator = engine::CreateGameObject("unit sprite");
  MapUnitId unit = map.AddUnit(7, OwnerEnemy, 3, 4);
  map.Find(unit)->animator = animator;
  DramaMessageControl* dmc = Play({Begin(), Over()});
  ASSERT_TRUE(dmc->Excute());
  HandStep onUnit(animator, false);
  onUnit.step->action = [&] { map.commands.push_back("action"); };
  dmc->AddAction(onUnit.step);
  Frame();
  EXPECT_EQ(map.commands, (std::vector<std::string>{"DramaBegin", "action", "CenterAt 3 4 blink"}));

  // An animator whose unit is gone: logged, not centred.
  engine::GameObject* orphan = engine::CreateGameObject("orphan sprite");
  map.orphanAnimators.push_back(orphan);
  DramaMessageControl* other = Play({Begin(), Over()});
  ASSERT_TRUE(other->Excute());
  HandStep onOrphan(orphan, false);
  other->AddAction(onOrphan.step);
  engine::LogCapture log;
  Frame();
  EXPECT_EQ(onOrphan.starts, 1);
  EXPECT_TRUE(log.Contains("mySprite.unit is null"));
  EXPECT_EQ(map.Count("CenterAt 3 4 blink"), 1);
}

TEST_F(SchedulerTest, AStepThatDestroysItsOwnStageEndsTheFrameCleanly) {
  // The stage object holds the drama; a step tears the stage down, and a group member after it
  // must not start.
  engine::GameObject* stage = engine::CreateGameObject("stage");
  engine::GameObject* object = engine::CreateGameObject("drama", &stage->transform());
  auto* dmc = object->AddComponent<DramaMessageControl>();
  dmc->SetData({Begin(), Wait(10), Over()}, nullptr, kDramaTypeS);
  ASSERT_TRUE(dmc->Excute());
  engine::Ref<DramaMessageControl> watched(dmc);
  dmc->AddSynchronizationActionWithNums(2);
  HandStep tearDown(dmc, false), after(dmc, false);
  tearDown.step->action = [stage] { engine::Destroy(stage); };
  dmc->AddAction(tearDown.step);
  dmc->AddAction(after.step);
  Frame();
  EXPECT_FALSE(watched);
  EXPECT_EQ(after.starts, 0);
  Frames(10);
  EXPECT_EQ(map.Count("DramaOver"), 0);
}

}  // namespace
