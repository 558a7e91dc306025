// The screens' start-up puts their hooks where the lower layers look for them.
#include "foundation/kit/GameHooks.h"
#include "tests/screens/ScreenFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

TEST_F(ScreenFixture, StartsOnTheProgramsScene) {
  EXPECT_NE(engine::Engine::Get().scene().Find("Canvas/DisplayArea/Pop"), nullptr);
}

#endif
