/*
 * Pins down the order in which a scene runs component callbacks, and when destroyed objects vanish
 * from view and are freed. Recorder components write each callback into one shared journal, which
 * tests clear between phases and compare with an exact sequence. Destroy works in two stages:
 * callbacks run and lookups fail at once, while the memory stays until the end of a frame. Path
 * lookup, reparenting, creation by class name and messages, some posted from another thread, are
 * covered as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"

#include <thread>

using namespace engine;

namespace {

// Shared by all Recorders in the process, so a test sees only its own entries because SetUp
// empties it.
std::vector<std::string> journal;

// Records its lifecycle into the journal under its tag.
class Recorder : public Component {
 public:
  // The default tag lets the registry build a Recorder without arguments, as AddComponentByName
  // needs.
  explicit Recorder(std::string tag = "r") : tag(std::move(tag)) {}
  void Awake() override { journal.push_back(tag + ".Awake"); }
  void OnEnable() override { journal.push_back(tag + ".OnEnable"); }
  void Start() override { journal.push_back(tag + ".Start"); }
  void Update() override {
    journal.push_back(tag + ".Update");
    // The entry is written before the callback runs, so whatever the callback triggers appears
    // after it in the journal.
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { journal.push_back(tag + ".LateUpdate"); }
  void OnDisable() override {
    journal.push_back(tag + ".OnDisable");
    // The callback is moved out of the member before it is called. If it causes another OnDisable,
    // that one finds nothing to run, so there is no endless recursion.
    if (onDisable) std::exchange(onDisable, nullptr)();
  }
  void OnDestroy() override {
    journal.push_back(tag + ".OnDestroy");
    if (onDestroy) std::exchange(onDestroy, nullptr)();
  }
  std::string tag;
  std::function<void()> onUpdate;
  std::function<void()> onDisable;  // each runs once
  std::function<void()> onDestroy;
};

// Destroys another object when it is freed.
class DestroysInDestructor : public Component {
 public:
  // A raw pointer: the victim must not have been freed before this component is.
  GameObject* victim = nullptr;
  ~DestroysInDestructor() override {
    if (victim) Engine::Get().scene().Destroy(victim);
  }
};

// A button-like component whose click handler may destroy its own object.
class Clicker : public Component {
 public:
  std::function<void()> onClick;
  void Click() {
    if (onClick) onClick();
  }
};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset();
    // Cleared after the reset, so anything the reset itself records is dropped too.
    journal.clear();
  }
  void TearDown() override { Engine::Reset(); }
  Engine& engine() { return Engine::Get(); }
};

TEST_F(SceneTest, AwakeAndEnableRunInsideAddComponentAndStartWaitsForTheNextFrame) {
  GameObject* go = CreateGameObject("a");
  go->AddComponent<Recorder>("a");
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  journal.clear();
  engine().RunFrame();
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(SceneTest, ComponentAddedDuringUpdateFirstUpdatesNextFrame) {
  GameObject* go = CreateGameObject("a");
  auto* first = go->AddComponent<Recorder>("a");
  engine().RunFrame();
  journal.clear();
  first->onUpdate = [&] {
    first->onUpdate = nullptr;
    CreateGameObject("b")->AddComponent<Recorder>("b");
  };
  engine().RunFrame();
  // b is created in the middle of the pass: Awake and OnEnable run inside AddComponent, but it
  // gets neither Update nor LateUpdate in this frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate"}));
  journal.clear();
  engine().RunFrame();
  // Pending Starts run before the first Update of the frame, so b.Start precedes a.Update although
  // a is older.
  EXPECT_EQ(journal, (std::vector<std::string>{"b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(SceneTest, UpdatesRunInCreationOrderAcrossObjectsAndSkipInactiveOrDisabled) {
  GameObject* parent = CreateGameObject("p");
  GameObject* child = CreateGameObject("c", &parent->transform());
  child->AddComponent<Recorder>("c1");
  parent->AddComponent<Recorder>("p1");
  // Created after p1 although it sits on the same object as c1; updates must follow the
  // components' creation, not the objects or the hierarchy.
  auto* c2 = child->AddComponent<Recorder>("c2");
  engine().RunFrame();
  journal.clear();
  engine().scene().RunUpdates();
  EXPECT_EQ(journal, (std::vector<std::string>{"c1.Update", "p1.Update", "c2.Update"}));

  journal.clear();
  parent->SetActive(false);
  // Disabling goes down the hierarchy instead, with the parent's own components first, so p1 comes
  // before the older c1.
  EXPECT_EQ(journal, (std::vector<std::string>{"p1.OnDisable", "c1.OnDisable", "c2.OnDisable"}));
  // The child keeps its own flag and is inactive only through its parent, which is why activating
  // the parent alone brings it back.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  journal.clear();
  engine().scene().RunUpdates();
  EXPECT_TRUE(journal.empty());

  parent->SetActive(true);
  c2->SetEnabled(false);
  journal.clear();
  engine().scene().RunUpdates();
  EXPECT_EQ(journal, (std::vector<std::string>{"c1.Update", "p1.Update"}));
}

TEST_F(SceneTest, ComponentOnInactiveObjectStartsOnlyOnceActivated) {
  GameObject* go = CreateGameObject("a");
  go->SetActive(false);
  go->AddComponent<Recorder>("a");
  // Awake does not wait for activation; OnEnable and Start do.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake"}));
  engine().RunFrame();
  EXPECT_EQ(journal.size(), 1u);
  go->SetActive(true);
  engine().RunFrame();
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(SceneTest, DestroyInsideOwnClickHandlerIsSafeAndImmediatelyObservable) {
  GameObject* panel = CreateGameObject("Panel");
  GameObject* button = CreateGameObject("Button", &panel->transform());
  auto* clicker = button->AddComponent<Clicker>();
  button->AddComponent<Recorder>("b");
  Ref<GameObject> panelRef(panel);
  Ref<Clicker> clickerRef(clicker);
  bool firedLater = false;
  // The timer is tied to button, so destroying the panel above it must keep the callback from
  // firing during the 60 frames below.
  After(
      0.5f, [&] { firedLater = true; }, button);
  clicker->onClick = [&] {
    Destroy(panel);
    // Code runs on after the destroy: memory is still valid, but lookups and handles say gone.
    EXPECT_FALSE(panelRef);
    EXPECT_FALSE(clickerRef);
    EXPECT_EQ(engine().scene().Find("Panel"), nullptr);
    EXPECT_EQ(clicker->gameObject()->name(), "Button");
  };
  clicker->Click();
  // OnDestroy ran inside Destroy itself, as no frame has passed yet.
  EXPECT_EQ(journal.back(), "b.OnDestroy");
  EXPECT_EQ(engine().scene().FindObjectOfType<Clicker>(), nullptr);
  engine().RunFrames(60);
  EXPECT_FALSE(firedLater);
  EXPECT_EQ(engine().scene().PendingFreeCount(), 0u);
  EXPECT_FALSE(panelRef);
}

// OnDisable and OnDestroy run inside a's own Update, before b gets its turn. a then misses its
// LateUpdate, and b must not be skipped because a left the pass.
TEST_F(SceneTest, DestroyInsideOwnUpdateStopsFurtherCallsThatFrame) {
  GameObject* go = CreateGameObject("a");
  auto* recorder = go->AddComponent<Recorder>("a");
  CreateGameObject("b")->AddComponent<Recorder>("b");
  engine().RunFrame();
  journal.clear();
  recorder->onUpdate = [&] { Destroy(go); };
  engine().RunFrame();
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Update", "a.OnDisable", "a.OnDestroy", "b.Update", "b.LateUpdate"}));
  journal.clear();
  engine().RunFrame();
  EXPECT_EQ(journal, (std::vector<std::string>{"b.Update", "b.LateUpdate"}));
}

TEST_F(SceneTest, DestroyingAComponentKeepsItsObject) {
  GameObject* go = CreateGameObject("a");
  auto* recorder = go->AddComponent<Recorder>("a");
  Ref<Recorder> ref(recorder);
  Destroy(recorder);
  EXPECT_FALSE(ref);
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(engine().scene().Find("a"), go);
  engine().RunFrame();
  // Lookups lose the component at once, but its place in components() is checked only after a
  // frame has freed it.
  EXPECT_TRUE(go->components().empty());
}

TEST_F(SceneTest, PathLookupsSiblingOrderAndDepthFirstFind) {
  GameObject* canvas = CreateGameObject("Canvas");
  GameObject* area = CreateGameObject("DisplayArea", &canvas->transform());
  GameObject* lock = CreateGameObject("LockTouch", &area->transform());
  GameObject* spaced = CreateGameObject("Lock Touch 2", &area->transform());
  GameObject* deep = CreateGameObject("Item", &lock->transform());
  GameObject* shallowLater = CreateGameObject("Item", &area->transform());
  EXPECT_EQ(engine().scene().Find("Canvas/DisplayArea/LockTouch"), lock);
  EXPECT_EQ(engine().scene().Find("Canvas/DisplayArea/Lock Touch 2"), spaced);
  // Names are matched with their case, and the spaces in "Lock Touch 2" are part of the name.
  EXPECT_EQ(engine().scene().Find("Canvas/displayarea/LockTouch"), nullptr);
  EXPECT_EQ(engine().scene().Find("Canvas/DisplayArea/Missing"), nullptr);
  EXPECT_EQ(canvas->transform().Find("DisplayArea/LockTouch/Item"), &deep->transform());
  // Depth-first in child order: the item under LockTouch comes before the later sibling.
  EXPECT_EQ(canvas->transform().FindChild("Item"), &deep->transform());
  EXPECT_NE(shallowLater, deep);

  // The children were lock, spaced, Item. Moving lock last makes it index 2, and setting index 0
  // restores the first order, with spaced at 1.
  lock->transform().SetAsLastSibling();
  EXPECT_EQ(area->transform().GetChild(2), &lock->transform());
  lock->transform().SetSiblingIndex(0);
  EXPECT_EQ(area->transform().GetChild(0), &lock->transform());
  EXPECT_EQ(spaced->transform().GetSiblingIndex(), 1);
}

TEST_F(SceneTest, SetParentKeepsWorldPositionOrLocal) {
  GameObject* a = CreateGameObject("a");
  a->transform().SetLocalPosition({100, 50});
  a->transform().SetLocalScale({2, 2, 1});
  GameObject* b = CreateGameObject("b");
  b->transform().SetLocalPosition({110, 70});
  // Keeping the world position means undoing the parent's offset and scale: (110 - 100) / 2 = 5
  // and (70 - 50) / 2 = 10.
  b->transform().SetParent(&a->transform(), true);
  EXPECT_FLOAT_EQ(b->transform().localPosition().x, 5);
  EXPECT_FLOAT_EQ(b->transform().localPosition().y, 10);
  EXPECT_FLOAT_EQ(b->transform().position().x, 110);
  GameObject* c = CreateGameObject("c");
  c->transform().SetLocalPosition({1, 1});
  // With false the local position stays (1, 1), so the object moves in the world to 100 + 1 * 2 =
  // 102.
  c->transform().SetParent(&a->transform(), false);
  EXPECT_FLOAT_EQ(c->transform().position().x, 102);
  // A parent cannot become a child of its descendant.
  a->transform().SetParent(&b->transform());
  // The call is ignored and a stays a root; accepting it would make a and b each other's parent.
  EXPECT_EQ(a->parent(), nullptr);
}

TEST_F(SceneTest, RegistryCreatesComponentsByClassName) {
  // A class has to be registered before it can be created by name. An unknown name gives null and
  // a log entry that contains it.
  ComponentRegistry::Instance().Register<Recorder>("Recorder");
  GameObject* go = CreateGameObject("a");
  EXPECT_NE(go->AddComponentByName("Recorder"), nullptr);
  EXPECT_NE(go->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(go->GetComponent<Recorder>()->TypeName(), "Recorder");
  LogCapture log;
  EXPECT_EQ(go->AddComponentByName("NoSuchThing"), nullptr);
  EXPECT_TRUE(log.Contains("NoSuchThing"));
}

TEST_F(SceneTest, MessagesPostedFromAnotherThreadArriveOnceAtTheNextFrame) {
  GameObject* callBack = CreateGameObject("CallBack");
  auto* receiver = callBack->AddComponent<Clicker>();
  std::vector<std::string> received;
  receiver->RegisterMessage("AndroidGamePlaySaveSuccess", [&](const std::string& text) { received.push_back(text); });
  std::thread sender([&] { engine().scene().PostMessage("CallBack", "AndroidGamePlaySaveSuccess", "ok"); });
  // Joining first makes sure the message has been posted, so the empty vector shows that posting
  // does not run the handler on the sender's thread.
  sender.join();
  EXPECT_TRUE(received.empty());
  engine().RunFrame();
  // The second frame shows that the message is not delivered again.
  engine().RunFrame();
  EXPECT_EQ(received, std::vector<std::string>{"ok"});
  // SendMessage calls the handler at once and returns whether there was one.
  EXPECT_TRUE(callBack->SendMessage("AndroidGamePlaySaveSuccess", "direct"));
  EXPECT_FALSE(callBack->SendMessage("Unknown"));
  EXPECT_EQ(received.size(), 2u);
}

TEST_F(SceneTest, ComponentAddedToAnObjectBeingDestroyedIsBornDead) {
  // After Destroy, and from an OnDestroy handler while siblings are still being walked.
  GameObject* destroyed = CreateGameObject("destroyed");
  Destroy(destroyed);
  GameObject* dying = CreateGameObject("dying");
  auto* first = dying->AddComponent<Recorder>("first");
  dying->AddComponent<Recorder>("second");
  std::vector<Recorder*> added;
  first->onDestroy = [&] {
    // Eight additions can make the object's component storage grow while it is being walked, so
    // the walk must not rely on positions in memory staying put.
    for (int i = 0; i < 8; ++i) added.push_back(dying->AddComponent<Recorder>("late"));
  };
  LogCapture log;
  // No frame has run since Destroy, so the pointer is still valid to use here.
  added.push_back(destroyed->AddComponent<Recorder>("late"));
  Destroy(dying);
  ASSERT_EQ(added.size(), 9u);
  // AddComponent still returns a pointer, not null, so the caller can go on using it, but the
  // component is dead from the start and never awakes.
  for (Recorder* c : added) EXPECT_FALSE(c->IsAlive());
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "late.Awake"), 0);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "second.OnDestroy"), 1);
  // One warning for each late component: one on destroyed and eight on dying.
  EXPECT_EQ(log.Count(LogLevel::Warning), 9);
  engine().RunFrames(2);  // frees both objects; the update list must not keep the late ones
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "late.Update"), 0);
  EXPECT_EQ(engine().scene().PendingFreeCount(), 0u);
}

TEST_F(SceneTest, DestructorDestroyingAnotherObjectLeavesNothingInTheUpdateList) {
  GameObject* victim = CreateGameObject("victim");
  victim->AddComponent<Recorder>("victim");
  GameObject* go = CreateGameObject("a");
  go->AddComponent<DestroysInDestructor>()->victim = victim;
  engine().RunFrame();
  Destroy(go);
  // go's component still exists, as its destructor waits for the end of the next frame. That is
  // why victim gets one more Update and LateUpdate before it is destroyed.
  journal.clear();
  engine().RunFrame();  // freeing go destroys victim, which is freed in the same pass
  EXPECT_EQ(journal,
            (std::vector<std::string>{"victim.Update", "victim.LateUpdate", "victim.OnDisable", "victim.OnDestroy"}));
  EXPECT_EQ(engine().scene().PendingFreeCount(), 0u);
  journal.clear();
  engine().RunFrame();
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(engine().scene().roots().empty());
}

TEST_F(SceneTest, ClearInsideAnUpdateFreesOnlyAtTheEndOfTheFrame) {
  GameObject* go = CreateGameObject("a");
  auto* clearer = go->AddComponent<Recorder>("a");
  CreateGameObject("b")->AddComponent<Recorder>("b");
  engine().RunFrame();
  size_t pendingAfterClear = 0;
  clearer->onUpdate = [&] {
    // The pass is still running, so a and b are only queued, which makes 2 pending. b is already
    // dead and gets no Update, even though it comes later in the same pass.
    engine().scene().Clear();
    pendingAfterClear = engine().scene().PendingFreeCount();
    clearer->tag = "still here";  // the caller's own memory must outlive the Clear
  };
  journal.clear();
  engine().RunFrame();
  EXPECT_EQ(pendingAfterClear, 2u);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "b.Update"), 0);
  EXPECT_EQ(engine().scene().PendingFreeCount(), 0u);
  EXPECT_TRUE(engine().scene().roots().empty());
  // Outside a pass it frees at once.
  CreateGameObject("c");
  engine().scene().Clear();
  EXPECT_EQ(engine().scene().PendingFreeCount(), 0u);
}

TEST_F(SceneTest, SendMessageSkipsHandlersOfComponentsDestroyedByAnEarlierHandler) {
  GameObject* go = CreateGameObject("a");
  auto* first = go->AddComponent<Clicker>();
  auto* second = go->AddComponent<Clicker>();
  int secondRan = 0;
  first->RegisterMessage("Close", [&](const std::string&) { Destroy(go); });
  second->RegisterMessage("Close", [&](const std::string&) { ++secondRan; });
  // True because the first handler ran. That handler destroyed the object, so the second component
  // is dead by its turn and is passed over.
  EXPECT_TRUE(go->SendMessage("Close"));
  EXPECT_EQ(secondRan, 0);
}

TEST_F(SceneTest, ReactivatingInsideOnDisableKeepsEnableAndDisableInStep) {
  GameObject* go = CreateGameObject("a");
  auto* a = go->AddComponent<Recorder>("a");
  go->AddComponent<Recorder>("b");
  // Runs only on the first OnDisable, so the second deactivation below goes through and reaches
  // both components.
  a->onDisable = [go] { go->SetActive(true); };
  journal.clear();
  go->SetActive(false);
  EXPECT_TRUE(go->activeInHierarchy());
  // b never saw the deactivation that was undone; a saw it and was enabled again.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.OnDisable", "a.OnEnable"}));
  journal.clear();
  go->SetActive(false);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.OnDisable", "b.OnDisable"}));
}

}  // namespace
