// Battle tests on the six named battles (the demo's SDrama0-2, the fixture's Map1-3): the fixture's
// officers and scripts are laid over the demo content before the program starts.
#pragma once
#include <cstdint>
#include <string_view>

#include "tests/battle/BattleSceneFixture.h"
#include "tests/battle/support/FixtureBattles.h"

#ifdef WARBANNER_DEMO_RESOURCES

class FixtureBattleTest : public BattleSceneFixture {
 protected:
  void SetUp() override {
    LayFixtureContent(*this);
    BattleSceneFixture::SetUp();
  }
  // The named battle with every unit placed; null (logged) when it cannot be started.
  static GameLayer* StartFixture(std::string_view name, std::uint64_t seed = 1, int difficulty = 0) {
    return StartFixtureBattle(name, seed, difficulty);
  }
};

#endif
