// Singleton bases and the routine host.
#include "foundation/data/GameReset.h"
#include "foundation/kit/SceneSingleton.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/kit/CoroutineTools.h"
#include "foundation/kit/ILRSingleton.h"
#include "foundation/kit/Singleton.h"

namespace {

class Tracker : public SceneSingleton<Tracker> {
 public:
  int setUps = 0;

 protected:
  // Counts set-ups, so the tests can show that an instance is set up once, and not again when a
  // duplicate turns up.
  void OnSingletonAwake() override { ++setUps; }
};

class Counter : public Singleton<Counter> {
 public:
  int value = 0;
};

class Panel : public ILRSingleton<Panel> {
 public:
  int value = 0;
};

class SingletonTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetGameForTests(); }
  void TearDown() override { ResetGameForTests(); }
};

// Looks at the scene's root objects only, so an object under a parent isn't counted. The IsAlive
// check leaves out destroyed objects that are still in the list.
int ObjectsNamed(const std::string& name) {
  int count = 0;
  for (auto& root : engine::CurrentScene().roots()) count += root->name() == name && root->IsAlive() ? 1 : 0;
  return count;
}

}  // namespace

TEST_F(SingletonTest, PlainSingletonIsMadeOnceAndFreshAfterTheTestReset) {
  Counter::Instance().value = 5;
  EXPECT_EQ(Counter::Instance().value, 5);
  EXPECT_EQ(&Counter::Instance(), &Counter::Instance());
  // The reset also drops plain singletons, which have no scene object; otherwise the 5 would leak
  // into the next test.
  ResetGameForTests();
  EXPECT_EQ(Counter::Instance().value, 0);
}

TEST_F(SingletonTest, InstanceMakesOneObjectNamedAfterTheType) {
  Tracker* first = Tracker::Instance();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->gameObject()->name(), "Tracker");
  EXPECT_EQ(Tracker::Instance(), first);
  EXPECT_EQ(ObjectsNamed("Tracker"), 1);
  EXPECT_EQ(first->setUps, 1);
}

TEST_F(SingletonTest, ComponentAlreadyInTheSceneBecomesTheInstance) {
  engine::GameObject* placed = engine::CreateGameObject("Placed");
  Tracker* tracker = placed->AddComponent<Tracker>();
  EXPECT_EQ(Tracker::Instance(), tracker);
  // Adding the component was enough to register it: Instance returned it and did not make an
  // object of its own.
  EXPECT_EQ(ObjectsNamed("Tracker"), 0);
}

TEST_F(SingletonTest, DuplicateDestroysItsOwnObjectWithAWarning) {
  Tracker* first = Tracker::Instance();
  engine::GameObject* other = engine::CreateGameObject("FromTemplate");
  // Taken before the duplicate is added, because that call destroys the object. A Ref then tests
  // false, while the raw pointer would tell nothing.
  engine::Ref<engine::GameObject> otherRef(other);
  engine::LogCapture log;
  engine::Ref<Tracker> duplicate(other->AddComponent<Tracker>());
  EXPECT_FALSE(otherRef) << "the duplicate's whole object is gone at once";
  EXPECT_FALSE(duplicate);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  EXPECT_EQ(Tracker::Instance(), first);
  EXPECT_EQ(first->setUps, 1);
  // Freeing the duplicate must not clear the registered instance, which belongs to the first one.
  engine::Engine::Get().RunFrame();  // frees the duplicate
  EXPECT_EQ(Tracker::Instance(), first);
}

TEST_F(SingletonTest, FreshEngineStartsWithoutAnInstance) {
  Tracker::Instance();
  ResetGameForTests();
  // Current only reports and creates nothing, so it can show that the reset left no instance
  // behind; Instance would make one.
  EXPECT_FALSE(Tracker::Current());
  Tracker* again = Tracker::Instance();
  EXPECT_EQ(again->setUps, 1);
  EXPECT_EQ(ObjectsNamed("Tracker"), 1);
}

namespace {

// The coroutine keeps the reference, not a copy, so the vector must live as long as the routine
// can still run. The values 1, 2 and 3 come at 0, 0.5 and 1 second.
engine::Routine Ticks(std::vector<int>& seen) {
  for (int i = 1; i <= 3; ++i) {
    seen.push_back(i);
    co_await engine::WaitSeconds{0.5f};
  }
}

}  // namespace

TEST_F(SingletonTest, CoroutineToolsRunsAndStopsRoutinesOfPlainObjects) {
  std::vector<int> seen, stopped;
  CoroutineTools::Instance()->DoCoroutine(Ticks(seen));
  engine::RoutineHandle handle = CoroutineTools::Instance()->DoCoroutine(Ticks(stopped));
  // The routine has already run to its first wait when DoCoroutine returns, so 1 is there before
  // any frame. This is also why the stopped routine below has a 1 and nothing more.
  EXPECT_EQ(seen, std::vector<int>{1});
  CoroutineTools::Instance()->DelCoroutine(handle);
  EXPECT_FALSE(handle.IsRunning());
  engine::Engine::Get().RunFrames(120);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(stopped, std::vector<int>{1});
  EXPECT_EQ(ObjectsNamed("CoroutineTools"), 1);
}

TEST_F(SingletonTest, GameComponentSingletonIsMadeOnceOnAnObjectNamedAfterTheType) {
  Panel* first = Panel::Instance();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->gameObject()->name(), "Panel");
  first->value = 3;
  EXPECT_EQ(Panel::Instance(), first);
  EXPECT_EQ(ObjectsNamed("Panel"), 1);
  ResetGameForTests();
  Panel* again = Panel::Instance();
  // A value of 0 shows that this is a new component and not the one set to 3 before the reset.
  EXPECT_EQ(again->value, 0);
  EXPECT_EQ(ObjectsNamed("Panel"), 1);
}

TEST_F(SingletonTest, GameComponentSingletonIsTheFirstRegisteredAndDuplicatesRemoveTheirObject) {
  // One placed in the scene registers when it is created, so Instance returns it and makes none.
  engine::GameObject* placed = engine::CreateGameObject("Placed");
  Panel* registered = placed->AddComponent<Panel>();
  EXPECT_EQ(Panel::Instance(), registered);
  EXPECT_EQ(ObjectsNamed("Panel"), 0);

  engine::GameObject* other = engine::CreateGameObject("FromTemplate");
  engine::Ref<engine::GameObject> otherRef(other);
  // Capturing starts before the duplicate is added, since the warning is logged during
  // AddComponent.
  engine::LogCapture log;
  other->AddComponent<Panel>();
  EXPECT_FALSE(otherRef) << "the duplicate's whole object is gone at once";
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  EXPECT_EQ(Panel::Instance(), registered);

  // Once its object is gone, the next Instance makes a new one.
  engine::Destroy(placed);
  Panel* made = Panel::Instance();
  ASSERT_TRUE(made);
  EXPECT_NE(made->gameObject(), placed);
  EXPECT_EQ(made->gameObject()->name(), "Panel");
}

TEST_F(SingletonTest, CoroutineToolsStopsARoutineByItsId) {
  std::vector<int> kept, stopped;
  engine::Routine first = Ticks(stopped);
  // The id is read before the routine is moved into DoCoroutine, because the local no longer owns
  // it afterwards.
  const engine::RoutineId firstId = first.Id();
  CoroutineTools::Instance()->DoCoroutine(std::move(first));
  engine::Routine second = Ticks(kept);
  const engine::RoutineId secondId = second.Id();
  CoroutineTools::Instance()->DoCoroutine(std::move(second));
  ASSERT_NE(firstId, secondId);
  CoroutineTools::Instance()->DelCoroutine(firstId);
  CoroutineTools::Instance()->DelCoroutine(engine::RoutineId{999999});  // never ran here: ignored
  engine::Engine::Get().RunFrames(120);
  EXPECT_EQ(stopped, std::vector<int>{1});
  EXPECT_EQ(kept, (std::vector<int>{1, 2, 3}));
  // An ended routine's id stops nothing, also not a later routine.
  CoroutineTools::Instance()->DelCoroutine(secondId);
  std::vector<int> later;
  engine::RoutineHandle handle = CoroutineTools::Instance()->DoCoroutine(Ticks(later));
  // Repeated while another routine is running: an old id must not match the newer one, so ids
  // can't simply be positions in a list that are used again.
  CoroutineTools::Instance()->DelCoroutine(secondId);
  EXPECT_TRUE(handle.IsRunning());
}
