// The step record's construction state and its completion contract with a cleared scheduler.
#include "foundation/kit/ActionUnion.h"

#include <gtest/gtest.h>

#include <vector>

TEST(ActionUnionTest, FreshRecordIsFinishedWithNoActionAndNoMarker) {
  ActionUnion step;
  EXPECT_TRUE(step.isDone);
  EXPECT_FALSE(step.action);
  EXPECT_FALSE(step.target);
  EXPECT_EQ(step.synchronizationNums, 0);
  EXPECT_EQ(step.actionDirTag, 0);
  EXPECT_TRUE(step.dspt.empty());
  EXPECT_FALSE(step.IsSynchronizationMarker());
}

TEST(ActionUnionTest, LateCompletionAfterTheListWasClearedTouchesOnlyTheOrphan) {
  std::vector<ActionUnionPtr> list;
  auto step = std::make_shared<ActionUnion>();
  step->isDone = false;
  std::function<void()> completion = [held = step] { held->isDone = true; };
  list.push_back(step);
  step.reset();
  list.clear();
  completion();  // must not touch freed memory (ASan watches)
  EXPECT_TRUE(list.empty());
}
