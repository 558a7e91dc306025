// The UI in the program's own first scene: full-screen panels fill the reference box and take
// presses, the safe area narrows them, the touch lock swallows taps, and the fit follows resizes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectLayout.h"
#include "tests/foundation/ui/UIFixture.h"

using namespace engine;

namespace {

class UISceneTest : public UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    for (const char* name : {"Full", "FullPop"}) {
      UIManager::RegisterUIClass<RecordingPanel>(name);
      assets->Add(std::string("Prefab/UI/") + name, StretchedPanel(name));
    }
  }
  // A panel stretched over its root that takes presses over all of it.
  static std::string StretchedPanel(const std::string& name) {
    return R"({"name": ")" + name + R"(", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      "components": [{"type": "Image"}, {"type": "Button"}]})";
  }
  // Counts the clicks the panel's button gets.
  RecordingPanel* OpenCounted(const std::string& name, int& clicks, bool popUp = false) {
    RecordingPanel* panel = popUp ? OpenPop(name) : Open(name);
    if (panel) panel->gameObject()->GetComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });
    return panel;
  }
  // The object's rectangle in canvas units, laid out now.
  static Rect CanvasRect(GameObject* object) {
    RefreshLayout(object->transform());
    Rect local = LocalRect(object->transform());
    Vec3 low = object->transform().TransformPoint({local.x, local.y, 0});
    Vec3 high = object->transform().TransformPoint({local.x + local.width, local.y + local.height, 0});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
  }
  static void ClickAt(Vec2 pixel) {
    std::string error;
    auto script = ScriptedInput::Parse(
        "0 click " + std::to_string(static_cast<int>(pixel.x)) + " " + std::to_string(static_cast<int>(pixel.y)) + "\n",
        error);
    ASSERT_TRUE(script) << error;
    Engine::Get().SetInputProvider(std::move(script));
    Engine::Get().RunFrames(6);
  }
  static GameObject* HitAt(Vec2 pixel) { return Engine::Get().events().RaycastScreen(pixel); }
  static Vec2 CanvasSize() {
    GameObject* canvas = CurrentScene().Find("Canvas");
    RefreshLayout(canvas->transform());
    return canvas->GetComponent<Canvas>()->Size();
  }
};

TEST_F(UISceneTest, AStretchedPanelFillsTheReferenceBoxAndTakesAPressAtItsCentre) {
  int clicks = 0;
  RecordingPanel* panel = OpenCounted("Full", clicks);
  ASSERT_NE(panel, nullptr);
  struct Case {
    int width, height;
    Rect expected;  // canvas units
  };
  // The reference aspect, then screens wider and narrower: the panel covers the whole screen.
  const std::vector<Case> cases = {{1200, 750, {0, 0, 1200, 750}},
                                   {2400, 1500, {0, 0, 1200, 750}},
                                   {2000, 1000, {0, 0, 1500, 750}},
                                   {1000, 1000, {0, 0, 1200, 1200}}};
  for (const Case& c : cases) {
    SetScreen(c.width, c.height, static_cast<float>(c.width));
    std::string label = std::to_string(c.width) + " x " + std::to_string(c.height);
    Rect rect = CanvasRect(panel->gameObject());
    EXPECT_NEAR(rect.x, c.expected.x, 0.01) << label;
    EXPECT_NEAR(rect.y, c.expected.y, 0.01) << label;
    EXPECT_NEAR(rect.width, c.expected.width, 0.01) << label;
    EXPECT_NEAR(rect.height, c.expected.height, 0.01) << label;
    Vec2 centre{c.width / 2.0f, c.height / 2.0f};
    EXPECT_EQ(HitAt(centre), panel->gameObject()) << label;
    int before = clicks;
    ClickAt(centre);
    EXPECT_EQ(clicks, before + 1) << label;
  }
}

TEST_F(UISceneTest, TheSafeAreaInsetNarrowsAStretchedPanel) {
  // 2000 × 1000 pixels: the canvas is 1500 × 750 units, 4/3 pixels each; a safe area of 1800
  // pixels leaves 100 pixels (75 units) free on each side.
  SetScreen(2000, 1000, 1800);
  int clicks = 0;
  RecordingPanel* panel = OpenCounted("Full", clicks);
  ASSERT_NE(panel, nullptr);
  Rect rect = CanvasRect(panel->gameObject());
  EXPECT_NEAR(rect.x, 75, 0.01);
  EXPECT_NEAR(rect.width, 1350, 0.01);
  EXPECT_NEAR(rect.height, 750, 0.01);
  EXPECT_EQ(HitAt({90, 500}), nullptr);
  EXPECT_EQ(HitAt({110, 500}), panel->gameObject());
  EXPECT_EQ(HitAt({1910, 500}), nullptr);
  EXPECT_EQ(HitAt({1890, 500}), panel->gameObject());
  ClickAt({50, 500});
  EXPECT_EQ(clicks, 0);
}

TEST_F(UISceneTest, TheTouchLocksCoverTheNormalPanelsButNotThePopUps) {
  int normalClicks = 0, popClicks = 0;
  ASSERT_NE(OpenCounted("Full", normalClicks), nullptr);
  Manager().LockAllTouch(true);
  for (Vec2 pixel : {Vec2{600, 375}, Vec2{1, 1}, Vec2{1199, 749}}) {
    EXPECT_EQ(HitAt(pixel), Manager().lockTouch.Get());
    ClickAt(pixel);
  }
  EXPECT_EQ(normalClicks, 0);
  EXPECT_TRUE(IsPointerOverUI());

  // A pop-up opened under the lock (a battle drama's dialogue) is answered all the same.
  ASSERT_NE(OpenCounted("FullPop", popClicks, true), nullptr);
  ClickAt({600, 375});
  EXPECT_EQ(popClicks, 1);
  EXPECT_EQ(normalClicks, 0);

  // The second lock lies over the HUD the same way; the loading overlay over everything.
  Manager().LockAllTouch(false);
  Manager().lockTouch2->SetActive(true);
  UIBase* pop = Manager().GetUI("Prefab/UI/FullPop");
  ASSERT_NE(pop, nullptr);
  pop->Hide();
  EXPECT_EQ(HitAt({600, 375}), Manager().lockTouch2.Get());
  pop->Active();
  Manager().loading->SetActive(true);
  EXPECT_EQ(HitAt({600, 375}), Manager().loading.Get());
  ClickAt({600, 375});
  EXPECT_EQ(normalClicks + popClicks, 1);
}

TEST_F(UISceneTest, AfterAResizeTheWholeReferenceBoxIsOnScreenAndTheInsetFollows) {
  Engine& engine = Engine::Get();
  engine.settings().SetInt("safe_area_margin", 100);
  engine.screen().Resize(2000, 1000, engine.settings());
  int clicks = 0;
  RecordingPanel* panel = OpenCounted("Full", clicks);
  ASSERT_NE(panel, nullptr);
  EXPECT_NEAR(CanvasSize().x, 1500, 0.01);
  EXPECT_NEAR(CanvasRect(panel->gameObject()).x, 75, 0.01);

  // Narrower than the reference aspect: the width is matched now, and 1200 units span 1000 pixels,
  // already before the next layout (a renderer may read the scale first).
  engine.screen().Resize(1000, 1000, engine.settings());
  EXPECT_NEAR(Manager().canvas->ScaleFactor(), 1000 / 1200.0, 1e-4);
  Vec2 size = CanvasSize();
  EXPECT_NEAR(size.x, 1200, 0.01);
  EXPECT_NEAR(size.y, 1200, 0.01);
  EXPECT_GE(size.x, 1200);
  EXPECT_GE(size.y, 750);
  // 100 of 1000 pixels on each side: 120 units.
  Rect rect = CanvasRect(panel->gameObject());
  EXPECT_NEAR(rect.x, 120, 0.01);
  EXPECT_NEAR(rect.width, 960, 0.01);
  EXPECT_EQ(HitAt({500, 500}), panel->gameObject());
  EXPECT_EQ(HitAt({90, 500}), nullptr);

  // Without the margin the display area is whole again.
  engine.settings().SetInt("safe_area_margin", 0);
  engine.screen().Resize(1000, 1000, engine.settings());
  rect = CanvasRect(panel->gameObject());
  EXPECT_NEAR(rect.x, 0, 0.01);
  EXPECT_NEAR(rect.width, 1200, 0.01);
  ClickAt({20, 500});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UISceneTest, ADisplayAreaThatIsNoRectIsStretchedWithALogLine) {
  // A scene made by hand with plain objects where rects belong.
  ResetGameForTests();
  SetScreen(1200, 750, 1200);
  UIManager::RegisterUIClass<RecordingPanel>("A");
  MemoryAssets::Install().Add("Prefab/UI/A", PanelTemplate("A"));
  GameObject* canvas = CreateGameObject("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* area = CreateGameObject("DisplayArea", &canvas->transform());
  CreateGameObject("Normal", &area->transform());
  LogCapture log;
  RecordingPanel* panel = Open("A");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(log.Contains("\"DisplayArea\" is no rect"));
  EXPECT_TRUE(log.Contains("\"Normal\" is no rect"));
  Rect rect = CanvasRect(panel->gameObject());
  EXPECT_NEAR(rect.width, 1200, 0.01);
  EXPECT_NEAR(rect.height, 750, 0.01);
}

}  // namespace
