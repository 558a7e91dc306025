// The program's battle fixture: the first scene on the built demo content, a new game with a sortie
// list, and a fresh battle through GameScene::InitWithDataFile. A test may put data texts and assets
// of its own in memory first (a script without a map, a template); everything else is the demo's.
#pragma once
#include <gtest/gtest.h>

#include "tests/battle/support/BattleProgram.h"

#ifdef WARBANNER_DEMO_RESOURCES

class BattleSceneFixture : public ::testing::Test, protected BattleProgram {
 protected:
  void SetUp() override { Start(); }
  void TearDown() override { Stop(); }
};

#endif
