// The drama engine's start-up pieces: its components register by class name, and a test's fake
// map takes the game map's place for one scope.
#include <gtest/gtest.h>

#include "drama/DramaComponents.h"
#include "engine/ComponentRegistry.h"
#include "tests/drama/FakeBattleMap.h"

namespace {

TEST(DramaStartUp, ComponentsRegisterByClassName) {
  RegisterDramaComponents();
  auto& registry = engine::ComponentRegistry::Instance();
  for (const char* name : {"DramaMessageControl", "GameDramaLayer", "DramaLogicalTest", "DramaLogicalTestUnit"})
    EXPECT_TRUE(registry.Has(name)) << name;
}

TEST(DramaStartUp, AFakeMapReplacesTheGameMapForOneScope) {
  FakeBattleMap fake;
  {
    ScopedFakeBattleMap scoped(fake);
    EXPECT_EQ(DramaBattleMap::Current(), &fake);
  }
  EXPECT_EQ(DramaBattleMap::Current(), nullptr);
}

}  // namespace
