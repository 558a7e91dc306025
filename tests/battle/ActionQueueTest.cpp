// The battle step player: when steps start, how groups wait, waits in game time, clears during a
// running step, and what it logs.
#include "battle/ActionQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleHud.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/data/GameReset.h"
#include "foundation/kit/GameHooks.h"

namespace {

class WeatherCallHud : public DefaultBattleHud {
 public:
  std::vector<int> calls;
  void AnimOfAddWeatherEffectWith(int weatherType) override { calls.push_back(weatherType); }
};

class ActionQueueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameForTests();
    GameHooks::Current().battleHud = &hud;
    queue = engine::CreateGameObject("actionQueue")->AddComponent<ActionQueue>();
  }
  void TearDown() override { ResetGameForTests(); }

  // An instant step that notes the frame it started in.
  void AddNoting(const std::string& name) {
    queue->AddFunction([this, name] { started.push_back(name + "@" + std::to_string(frame)); }, name);
  }
  // A step that waits until the test finishes it.
  ActionUnionPtr AddHeld(const std::string& name) {
    auto step = std::make_shared<ActionUnion>();
    step->isDone = false;
    step->dspt = name;
    step->action = [this, name] { started.push_back(name + "@" + std::to_string(frame)); };
    queue->actions.push_back(step);
    return step;
  }
  void AddMarker(int members) {
    auto marker = std::make_shared<ActionUnion>();
    marker->synchronizationNums = members;
    marker->dspt = "group";
    marker->action = [this] { started.push_back("marker"); };
    queue->actions.push_back(marker);
  }
  void Frame() {
    ++frame;
    engine::Engine::Get().RunFrame();
  }
  // Frames until the queue ends, at most `limit`; the frames it took, or -1.
  int FramesToEnd(int limit = 1000) {
    for (int count = 1; count <= limit; ++count) {
      Frame();
      if (queue->aqState == kAQStateEnd) return count;
    }
    return -1;
  }

  WeatherCallHud hud;
  ActionQueue* queue = nullptr;
  std::vector<std::string> started;
  int frame = 0;
};

TEST_F(ActionQueueTest, ANewQueueIsIdleAndWithoutStepsDoesNotStart) {
  EXPECT_EQ(queue->aqState, kAQStateEnd);
  EXPECT_EQ(queue->index, 0);
  EXPECT_TRUE(queue->actions.empty());
  EXPECT_FALSE(queue->Excute());
  EXPECT_EQ(queue->aqState, kAQStateEnd);
  Frame();
  EXPECT_EQ(queue->aqState, kAQStateEnd);
}

TEST_F(ActionQueueTest, InstantStepsStartOnePerUpdateAndTheQueueEndsAtTheUpdateAfterTheLast) {
  AddNoting("A");
  AddNoting("B");
  AddNoting("C");
  EXPECT_TRUE(queue->Excute());
  EXPECT_EQ(started, (std::vector<std::string>{"A@0"}));
  EXPECT_EQ(queue->aqState, kAQStateExcute);
  Frame();
  Frame();
  EXPECT_EQ(started, (std::vector<std::string>{"A@0", "B@1", "C@2"}));
  EXPECT_EQ(queue->aqState, kAQStateExcute);
  EXPECT_TRUE(queue->IsDone());
  Frame();
  EXPECT_EQ(queue->aqState, kAQStateEnd);
  EXPECT_EQ(queue->index, 2);
}

TEST_F(ActionQueueTest, AWaitingStepHoldsTheQueueUntilItIsFinished) {
  ActionUnionPtr held = AddHeld("held");
  AddNoting("after");
  queue->Excute();
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(started, (std::vector<std::string>{"held@0"}));
  held->isDone = true;
  Frame();
  EXPECT_EQ(started.back(), "after@6");
}

TEST_F(ActionQueueTest, AGroupStartsItsMembersTogetherAndWaitsOnlyForTheLast) {
  AddNoting("before");
  AddMarker(3);
  ActionUnionPtr a = AddHeld("A");
  AddNoting("B");
  AddNoting("C");
  AddNoting("next");
  queue->Excute();
  Frame();
  // The marker's own action never runs; its members start in the same update.
  EXPECT_EQ(started, (std::vector<std::string>{"before@0", "A@1", "B@1", "C@1"}));
  EXPECT_EQ(queue->index, 4);
  Frame();
  EXPECT_EQ(started.back(), "next@2");
  EXPECT_FALSE(a->isDone);  // A is still running while the queue went on
}

TEST_F(ActionQueueTest, AGroupAtTheStartRunsInsideExcute) {
  AddMarker(2);
  AddNoting("A");
  AddNoting("B");
  queue->Excute();
  EXPECT_EQ(started, (std::vector<std::string>{"A@0", "B@0"}));
  EXPECT_EQ(queue->index, 2);
  EXPECT_EQ(FramesToEnd(), 1);
}

TEST_F(ActionQueueTest, AShortGroupStartsTheStepsThereAre) {
  AddMarker(3);
  AddNoting("A");
  queue->Excute();
  EXPECT_EQ(started, (std::vector<std::string>{"A@0"}));
  EXPECT_EQ(queue->index, 1);
  EXPECT_EQ(FramesToEnd(), 1);
}

TEST_F(ActionQueueTest, AStepAppendedByTheLastStepIsPlayedBeforeTheQueueEnds) {
  AddNoting("A");
  queue->AddFunction(
      [this] {
        started.push_back("grow@" + std::to_string(frame));
        AddNoting("appended");
      },
      "grow");
  queue->Excute();
  Frame();
  EXPECT_EQ(queue->aqState, kAQStateExcute);
  Frame();
  EXPECT_EQ(started, (std::vector<std::string>{"A@0", "grow@1", "appended@2"}));
  EXPECT_EQ(FramesToEnd(), 1);
}

TEST_F(ActionQueueTest, AStepThatClearsAndStartsANewSequenceHandsOverToIt) {
  AddMarker(2);
  queue->AddFunction(
      [this] {
        started.push_back("resume");
        queue->Clear();
        AddNoting("X");
        AddNoting("Y");
        queue->Excute();
      },
      "resume");
  AddNoting("dropped");
  queue->Excute();
  // The group stops at the member that replaced the list; the new sequence plays from its start.
  EXPECT_EQ(started, (std::vector<std::string>{"resume", "X@0"}));
  EXPECT_EQ(queue->index, 0);
  Frame();
  EXPECT_EQ(started.back(), "Y@1");
  EXPECT_EQ(FramesToEnd(), 1);
}

TEST_F(ActionQueueTest, AWaitLastsItsSecondsInScaledGameTime) {
  struct Case {
    float seconds;
    float timeScale;
    int frames;  // at 1/60 s: the wait's frames and the update that ends the queue
  };
  for (Case c : {Case{1, 1, 61}, Case{0.5f, 1, 31}, Case{1, 2, 31}}) {
    SCOPED_TRACE(std::to_string(c.seconds) + " s at scale " + std::to_string(c.timeScale));
    engine::Engine::Get().time().timeScale = c.timeScale;
    queue->Clear();
    queue->AddWaitTime(c.seconds);
    queue->Excute();
    int frames = FramesToEnd();
    EXPECT_GE(frames, c.frames - 1);
    EXPECT_LE(frames, c.frames + 1);
  }
}

TEST_F(ActionQueueTest, AWaitIsDescribedByTheShortestDecimalOfItsSeconds) {
  for (float seconds : {1.0f, 0.1f, 2.2f, 0.5f}) queue->AddWaitTime(seconds);
  std::vector<std::string> descriptions;
  for (const ActionUnionPtr& step : queue->actions) descriptions.push_back(step->dspt);
  EXPECT_EQ(descriptions,
            (std::vector<std::string>{"AddWaitTime 1", "AddWaitTime 0.1", "AddWaitTime 2.2", "AddWaitTime 0.5"}));
  EXPECT_FALSE(queue->actions.front()->isDone);
}

TEST_F(ActionQueueTest, TheWeatherStepPlaysTheHudCallAndWaitsOnePointTwoSeconds) {
  queue->AddWeatherCallAnimWith(3);
  EXPECT_EQ(queue->actions.front()->dspt, "Play Weather Animation");
  EXPECT_TRUE(hud.calls.empty());
  queue->Excute();
  EXPECT_EQ(hud.calls, (std::vector<int>{3}));
  int frames = FramesToEnd();
  EXPECT_GE(frames, 72);
  EXPECT_LE(frames, 74);
}

TEST_F(ActionQueueTest, ALateCompletionOfAClearedWaitLeavesTheNextSequenceAlone) {
  queue->AddWaitTime(0.5f);
  queue->Excute();
  ActionUnionPtr oldWait = queue->actions.front();
  Frame();
  queue->Clear();
  EXPECT_EQ(queue->aqState, kAQStateEnd);
  ActionUnionPtr held = AddHeld("held");
  queue->AddWaitTime(0.1f);
  queue->Excute();
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_TRUE(oldWait->isDone);  // the orphaned record finished
  EXPECT_FALSE(held->isDone);
  EXPECT_EQ(queue->index, 0);
  EXPECT_EQ(queue->aqState, kAQStateExcute);
}

TEST_F(ActionQueueTest, ClearResetsTheListAndTheRecordsButKeepsTheLastProcessedUnits) {
  AddNoting("A");
  AddNoting("B");
  queue->Excute();
  Frame();
  queue->unitsLastProc.assign(2, nullptr);
  queue->Clear();
  EXPECT_TRUE(queue->actions.empty());
  EXPECT_EQ(queue->index, 0);
  EXPECT_EQ(queue->aqState, kAQStateEnd);
  EXPECT_TRUE(queue->unitDEFsDic.empty());
  EXPECT_EQ(queue->unitATKDic, nullptr);
  EXPECT_EQ(queue->unitDEF, nullptr);
  EXPECT_EQ(queue->unitsLastProc.size(), 2u);
  EXPECT_EQ(queue->UnitBeChosed(), nullptr);
}

TEST_F(ActionQueueTest, AParkedQueueDoesNotAdvance) {
  AddNoting("A");
  AddNoting("B");
  queue->Excute();
  queue->SetAqState(kAQStateWaitLastProc);
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(started, (std::vector<std::string>{"A@0"}));
}

TEST_F(ActionQueueTest, StepsAreLoggedAsTheyStart) {
  engine::LogCapture log;
  AddNoting("first");
  AddMarker(1);
  AddNoting("member");
  queue->Excute();
  Frame();
  EXPECT_TRUE(log.Contains("actions.Count  ====  3"));
  EXPECT_TRUE(log.Contains("AQ Excute AQ Func first"));
  EXPECT_TRUE(log.Contains("dspt group synchronizationNums 1"));
  EXPECT_TRUE(log.Contains("dspt S-AQ Func member"));
}

}  // namespace
