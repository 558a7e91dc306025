/*
 * Exercises an object pool and a touch and mouse gesture handler against a real scene and input
 * state, without running engine frames. The pool cases spawn, give back and destroy instances,
 * then compare pointers and counts to see which instance comes out next. The gesture cases write
 * fingers, buttons and mouse movement into the shared InputState, step the handler through the
 * fixture's Frame, and compare the strings its callbacks appended to a list. Scene, input and
 * engine time are global, so both fixtures reset the game before and after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/data/GameReset.h"
#include "foundation/kit/GameObjectPool.h"
#include "foundation/kit/TouchHandle.h"
#include "tests/foundation/MemoryAssets.h"

using namespace engine;

namespace {

class PoolTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetGameForTests(); }
  void TearDown() override { ResetGameForTests(); }
  int made = 0;
  // Numbers each new object, so made counts real creations and a test can tell reuse from
  // creation: the first is Mark0, the second Mark1. The lambda holds this, so pools built from it
  // must not outlive the fixture.
  PoolTemplate prefab = [this](Transform* parent) { return CreateGameObject("Mark" + std::to_string(made++), parent); };
};

TEST_F(PoolTest, SpawnReusesTheLastGivenBackInstanceInactiveWithItsOldParent) {
  GameObject* parentA = CreateGameObject("A");
  GameObject* parentB = CreateGameObject("B");
  int inits = 0;
  // The 4 does not fill the pool ahead of time: after one spawn and one give-back, one instance is
  // available, not four. The callback runs when an instance is created, not when it is reused, so
  // inits stays at 1.
  GameObjectPool pool(prefab, 4, [&](GameObject*) { ++inits; });
  GameObject* first = pool.Spawn({10, 20, 0}, 0, &parentA->transform());
  EXPECT_TRUE(first->activeSelf());
  EXPECT_EQ(first->parent(), parentA);
  EXPECT_EQ(inits, 1);
  EXPECT_TRUE(pool.Destroy(first));
  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(pool.numAvailable(), 1);
  // Reuse applies the new position but neither activates the object nor moves it under parentB. A
  // caller that needs either must do it itself after Spawn.
  GameObject* again = pool.Spawn({5, 6, 0}, 0, &parentB->transform());
  EXPECT_EQ(again, first);
  EXPECT_FALSE(again->activeSelf());
  EXPECT_EQ(again->parent(), parentA);
  EXPECT_FLOAT_EQ(again->transform().position().x, 5);
  EXPECT_EQ(inits, 1);
}

TEST_F(PoolTest, LastInFirstOutAndGivingBackTwiceIsIgnored) {
  GameObjectPool pool(prefab, 0);
  GameObject* a = pool.Spawn({}, 0, nullptr);
  GameObject* b = pool.Spawn({}, 0, nullptr);
  GameObject* c = pool.Spawn({}, 0, nullptr);
  pool.Destroy(a);
  pool.Destroy(c);
  EXPECT_FALSE(pool.Destroy(c));
  // The free instances were given back in the order a, c, and DestroyAll adds the remaining b on
  // top. Spawning therefore yields b, c, a, and a fourth call has to create Mark3, which brings
  // made to 4.
  pool.DestroyAll();
  EXPECT_EQ(pool.numAvailable(), 3);
  EXPECT_EQ(pool.numActive(), 0);
  EXPECT_EQ(pool.Spawn({}, 0, nullptr), b);
  EXPECT_EQ(pool.Spawn({}, 0, nullptr), c);
  EXPECT_EQ(pool.Spawn({}, 0, nullptr), a);
  GameObject* fresh = pool.Spawn({}, 0, nullptr);
  EXPECT_NE(fresh, a);
  EXPECT_EQ(made, 4);

  std::vector<GameObject*> visited;
  fresh->SetActive(true);
  // With true, ForEach visits active instances only. The reused a, b and c are handed out too, but
  // reuse left them inactive, so just fresh is seen.
  pool.ForEach([&](GameObject* o) { visited.push_back(o); }, true);
  EXPECT_EQ(visited, std::vector<GameObject*>{fresh});
  pool.Clear();
  EXPECT_EQ(pool.GetAllObj().size(), 0u);
  EXPECT_NE(CurrentScene().Find("Mark0"), nullptr);  // still in the scene, just forgotten
  EXPECT_FALSE(CurrentScene().Find("Mark0")->activeSelf());
}

TEST_F(PoolTest, InstancesTheSceneDestroyedAreNoLongerCounted) {
  GameObjectPool pool(prefab, 0);
  GameObject* out = pool.Spawn({}, 0, nullptr);
  GameObject* back = pool.Spawn({}, 0, nullptr);
  pool.Spawn({}, 0, nullptr);
  // Gives the instance back to the pool, unlike the free Destroy function used further down, which
  // removes the object from the scene behind the pool's back.
  pool.Destroy(back);
  EXPECT_EQ(pool.numActive(), 2);
  EXPECT_EQ(pool.numAvailable(), 1);
  // A scene switch or an owner takes instances with it, handed out or given back.
  Destroy(out);
  Destroy(back);
  EXPECT_EQ(pool.numActive(), 1);
  EXPECT_EQ(pool.numAvailable(), 0);
  // Destroyed instances must leave the full list as well as the two counts: 1 active + 0 available
  // = 1 listed.
  EXPECT_EQ(pool.numActive() + pool.numAvailable(), static_cast<int>(pool.GetAllObj().size()));
  // The instance that was waiting for reuse is dead, so Spawn has to create one instead of handing
  // out the destroyed object.
  GameObject* fresh = pool.Spawn({}, 0, nullptr);
  EXPECT_NE(fresh, nullptr);
  EXPECT_EQ(pool.numActive(), 2);
}

TEST_F(PoolTest, InstancesComeFromAnObjectTemplate) {
  MemoryAssets::Install().Add("Prefab/Mark", R"({"name": "Mark", "children": [{"name": "Dot"}]})");
  GameObject* parent = CreateGameObject("Marks");
  GameObjectPool pool(TemplateAt("Prefab/Mark"), 0);
  GameObject* mark = pool.Spawn({3, 4, 0}, 0, &parent->transform());
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->parent(), parent);
  EXPECT_NE(mark->transform().Find("Dot"), nullptr);
  EXPECT_FLOAT_EQ(mark->transform().position().x, 3);
  // A template path with no asset makes Spawn return null, so callers with optional templates must
  // check the result.
  GameObjectPool missing(TemplateAt("Prefab/None"), 0);
  EXPECT_EQ(missing.Spawn({0, 0, 0}, 0, nullptr), nullptr);
}

class TouchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameForTests();
    handle.down = [&] { events.push_back("down"); };
    handle.dragBegin = [&] { events.push_back("dragBegin"); };
    handle.drag = [&](float x, float y) { events.push_back("drag(" + Fmt(x) + "," + Fmt(y) + ")"); };
    // Asks IsDrag inside the callback: the drag state has to last until up has run, so that a
    // handler can tell a tap from the end of a drag.
    handle.up = [&] { events.push_back(std::string("up") + (handle.IsDrag() ? "+drag" : "")); };
    handle.doubleClick = [&] { events.push_back("double"); };
    handle.dis = [&](float) { events.push_back("dis"); };
  }
  void TearDown() override { ResetGameForTests(); }
  static std::string Fmt(float v) {
    char text[32];
    // %g drops trailing zeros, so 1.0f becomes "1" and the expected strings can read "drag(1,0)".
    std::snprintf(text, sizeof text, "%g", v);
    return text;
  }
  InputState& input() { return Engine::Get().input(); }
  // Tests set the input first and then call this, so Cycle must come before BeginFrame moves the
  // input on. BeginFrame leaves the touches in the list, so their movement and phase are reset
  // here; otherwise one Began or one delta would be seen again in the next frame.
  void Frame(float realDelta = 1.0f / 60) {
    Engine::Get().time().unscaledDeltaTime = realDelta;
    handle.Cycle();
    input().BeginFrame();
    for (auto& t : input().touches) {
      t.deltaPosition = {};
      t.phase = TouchPhase::Stationary;
    }
  }
  // Updates the finger with this id in place, or appends it, so the list keeps the order in which
  // fingers landed.
  void Finger(int id, Vec2 at, Vec2 delta, TouchPhase phase) {
    for (auto& t : input().touches)
      if (t.fingerId == id) {
        t.position = at;
        t.deltaPosition = delta;
        t.phase = phase;
        return;
      }
    input().touches.push_back({id, at, delta, phase});
  }
  // Removes the touches without an ended phase, so the handler has to notice a lift by the
  // finger's absence.
  void Lift() { input().touches.clear(); }
  TouchHandle handle;
  std::vector<std::string> events;
};

TEST_F(TouchTest, PhoneTapBelowThresholdThenDragAcrossIt) {
  input().isMobile = true;
  handle.SetValue(15, 10000, 0.5, 10000);
  Finger(1, {100, 100}, {}, TouchPhase::Began);
  Frame();
  Finger(1, {103, 104}, {3, 4}, TouchPhase::Moved);
  Frame();
  Vec2 positionInUp;
  // The finger is already gone from the input when up runs, so GetPosition must still give its
  // last place, (103, 104).
  handle.up = [&] {
    events.push_back(handle.IsDrag() ? "up+drag" : "up");
    positionInUp = handle.GetPosition();
  };
  Lift();
  Frame();
  EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
  EXPECT_EQ(positionInUp, (Vec2{103, 104}));

  events.clear();
  Frame(0.5f);  // out of the double-tap window
  Finger(2, {0, 0}, {}, TouchPhase::Began);
  Frame();
  // The earlier (3, 4) move stayed a tap; this one crosses the threshold. The crossing frame
  // reports dragBegin alone and its movement is not passed on as a drag. The next delta of 2
  // arrives as 1 with these SetValue numbers.
  Finger(2, {6, 5}, {6, 5}, TouchPhase::Moved);
  Frame();
  Finger(2, {8, 5}, {2, 0}, TouchPhase::Moved);
  Frame();
  EXPECT_EQ(events, (std::vector<std::string>{"down", "dragBegin", "drag(1,0)"}));
}

TEST_F(TouchTest, DesktopThresholdIsStrictAndDefaultThresholdIsOne) {
  handle.SetValue(15, 10000, 0.5, 10000);
  input().buttonDown[0] = input().buttonHeld[0] = true;
  Frame();
  input().buttonHeld[0] = true;
  input().mouseDelta = {20, 0};  // axis 2
  Frame();
  EXPECT_EQ(events, (std::vector<std::string>{"down"}));
  input().buttonHeld[0] = true;
  input().mouseDelta = {0.1f, 0};  // axis total 2.01
  Frame();
  EXPECT_EQ(events.back(), "dragBegin");

  TouchHandle plain;
  bool sawDrag = false;
  plain.up = [&] { sawDrag = plain.IsDrag(); };
  input().buttonDown[0] = input().buttonHeld[0] = true;
  // Movement in the press frame itself must count, since the release follows in the very next
  // Cycle with no more movement set. This second handler is cycled by hand because Frame drives
  // only the fixture's own.
  input().mouseDelta = {15, 0};  // axis 1.5 > default threshold 1
  plain.Cycle();
  input().BeginFrame();
  input().buttonUp[0] = true;
  plain.Cycle();
  EXPECT_TRUE(sawDrag);
}

TEST_F(TouchTest, DoubleTapCountsInRealTimeOnly) {
  input().isMobile = true;
  Engine::Get().time().timeScale = 2;
  Finger(1, {1, 1}, {}, TouchPhase::Began);
  Frame();
  Lift();
  Frame();
  // At time scale 2 these 0.15 real seconds would be 0.3 game seconds, longer than the 0.25 that
  // is too late below. Getting "double" here shows that scaled time is not used. It fires on the
  // second press, right after "down", not on the release.
  Frame(0.15f);
  Finger(1, {1, 1}, {}, TouchPhase::Began);
  Frame();
  EXPECT_EQ(events, (std::vector<std::string>{"down", "up", "down", "double"}));
  events.clear();
  Lift();
  Frame();
  Frame(0.25f);
  Finger(1, {1, 1}, {}, TouchPhase::Began);
  Frame();
  EXPECT_EQ(events, (std::vector<std::string>{"up", "down"}));
}

TEST_F(TouchTest, UIFingersTwoAndThreeFingersWheelAndDisabled) {
  input().isMobile = true;
  handle.SetValue(15, 10000, 0.5, 10000);
  bool overUI = true;
  // The test function is static, so it serves every handler. It captures a local by reference and
  // must not be called once this test has returned.
  TouchHandle::SetPointerOverUITest([&](int) { return overUI; });
  Finger(1, {1, 1}, {}, TouchPhase::Began);
  Frame();
  overUI = false;  // moved off the element: still ignored until lifted
  Finger(1, {50, 1}, {49, 0}, TouchPhase::Moved);
  Frame();
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(handle.TouchInUse(1));
  Lift();
  Frame();

  // One finger drags, a second lands (no drag, zoom only), the second lifts: the drag goes on.
  Finger(1, {0, 0}, {}, TouchPhase::Began);
  Frame();
  Finger(1, {20, 0}, {20, 0}, TouchPhase::Moved);
  Frame();
  Finger(2, {100, 0}, {}, TouchPhase::Began);
  Frame();
  Finger(2, {120, 0}, {20, 0}, TouchPhase::Moved);
  Frame();
  // Finger 2 landed last, so it is at index 1. Taking it away gives no "up", and finger 1 resumes
  // its drag without a second dragBegin.
  input().touches.erase(input().touches.begin() + 1);
  Finger(1, {22, 0}, {2, 0}, TouchPhase::Moved);
  Frame();
  EXPECT_EQ(events, (std::vector<std::string>{"down", "dragBegin", "dis", "drag(1,0)"}));

  events.clear();
  // Finger 1 is still down, which makes three fingers: neither drag nor zoom may fire.
  Finger(2, {1, 1}, {5, 5}, TouchPhase::Moved);
  Finger(3, {2, 2}, {5, 5}, TouchPhase::Moved);
  Frame();
  EXPECT_TRUE(events.empty());

  input().touches.clear();
  input().isMobile = false;
  overUI = true;
  // The wheel zooms even while the pointer counts as over the UI; that check holds back presses,
  // not the wheel.
  input().wheel = 1;
  Frame();
  EXPECT_EQ(events.back(), "dis");

  events.clear();
  handle.enable = false;
  input().buttonDown[0] = true;
  input().wheel = 1;
  Frame();
  EXPECT_TRUE(events.empty());
}

TEST_F(TouchTest, APressOnARealUIElementNeverReachesTheHandler) {
  Screen& screen = Engine::Get().screen();
  screen.width = 1200;
  screen.height = 750;
  GameObject* canvasObject = CreateGameObject("Canvas");
  auto* canvas = canvasObject->AddComponent<Canvas>();
  GameObject* button = CreateGameObject("button", &canvasObject->transform());
  button->AddComponent<Image>();
  button->transform().rect.sizeDelta = {100, 100};
  // Frame steps only the handler and the input, so the rectangles are laid out by hand before the
  // pointer is tested against them. The point (600, 375) is the middle of the screen, on the
  // button; (10, 10) is off it.
  canvas->Layout();

  input().mousePosition = {600, 375};
  input().buttonDown[0] = input().buttonHeld[0] = true;
  Frame();
  EXPECT_TRUE(events.empty());
  input().mousePosition = {10, 10};
  input().buttonDown[0] = true;
  Frame();
  EXPECT_EQ(events, std::vector<std::string>{"down"});
}

TEST_F(TouchTest, AReleaseAfterAPressOverTheUIIsNoTapWhenTheElementHasGone) {
  bool overUI = true;
  TouchHandle::SetPointerOverUITest([&](int) { return overUI; });
  input().buttonDown[0] = input().buttonHeld[0] = true;
  Frame();
  overUI = false;  // the button's handler closed its menu
  input().buttonHeld[0] = true;
  // A delta of 5 is 0.5 on the axis, under the default threshold of 1. It would not make a drag,
  // so only the memory of where the press began keeps the release from being a tap.
  input().mouseDelta = {5, 0};
  Frame();
  input().buttonUp[0] = true;
  Frame();
  EXPECT_TRUE(events.empty());
  input().buttonDown[0] = input().buttonHeld[0] = true;
  Frame();
  input().buttonUp[0] = true;
  Frame();
  EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
}

TEST_F(TouchTest, APressFromTheMapReleasedOverTheUIEndsThereAndNoLaterReleaseTaps) {
  bool overUI = false;
  TouchHandle::SetPointerOverUITest([&](int) { return overUI; });
  input().buttonDown[0] = input().buttonHeld[0] = true;
  Frame();
  overUI = true;  // a box came up under the pointer
  // The release over the UI gives no "up" but must still end the press. If the press were left
  // open, the later release on the map would be reported as its tap.
  input().buttonUp[0] = true;
  Frame();
  EXPECT_EQ(events, std::vector<std::string>{"down"});
  // A press on a button that closes its menu: its release lands on the map, and is no tap.
  input().buttonDown[0] = input().buttonHeld[0] = true;
  Frame();
  overUI = false;
  input().buttonUp[0] = true;
  Frame();
  EXPECT_EQ(events, std::vector<std::string>{"down"});
}

}  // namespace
