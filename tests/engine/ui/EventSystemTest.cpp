/*
 * Builds small canvases and checks which object a screen position reaches and which listeners a
 * press, drag or click then calls. The hit tests query the event system directly without running a
 * frame, while the event tests play timed input lines for a number of frames and compare counters
 * raised by the listeners. Every test begins with FreshEngine, because the engine is global and an
 * earlier canvas could still take the hits. On the default screen 600, 375 is the middle of the
 * canvas, where images without a position are placed.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"

using namespace uitest;

namespace {

// Takes screen pixels and gives null where no raycast target lies under the point.
GameObject* HitAt(Vec2 screen) { return Engine::Get().events().RaycastScreen(screen); }

}  // namespace

TEST(UiHitTest, TheTopmostRaycastTargetWinsInSiblingOrder) {
  FreshEngine();
  Canvas* canvas = MakeCanvas();
  Image* back = MakeImage("Back", &canvas->transform(), {400, 400});
  Image* front = MakeImage("Front", &canvas->transform(), {100, 100});
  Image* child = MakeImage("BackChild", &back->transform(), {50, 50}, {150, 150});  // 725..775, 500..550
  EXPECT_EQ(HitAt({600, 375}), front->gameObject());
  // Inside the back panel, which spans 400 to 800 across, but left of the front one, which begins
  // at 550.
  EXPECT_EQ(HitAt({450, 300}), back->gameObject());
  EXPECT_EQ(HitAt({750, 525}), child->gameObject());
  EXPECT_EQ(HitAt({100, 100}), nullptr);

  // Moving the back panel last puts it, and its child, above the front one.
  back->transform().SetAsLastSibling();
  EXPECT_EQ(HitAt({600, 375}), back->gameObject());

  // A graphic that is no raycast target lets the press through to what lies beneath.
  back->transform().SetAsFirstSibling();
  front->raycastTarget = false;
  EXPECT_EQ(HitAt({600, 375}), back->gameObject());
  // So do hidden objects and disabled graphics.
  back->gameObject()->SetActive(false);
  // The front image is still no raycast target, so hiding the back one leaves nothing at this
  // point.
  EXPECT_EQ(HitAt({600, 375}), nullptr);
}

TEST(UiHitTest, MasksClipTheirChildrenAndScaleApplies) {
  FreshEngine();
  Canvas* canvas = MakeCanvas();
  Image* window = MakeImage("Window", &canvas->transform(), {100, 100});  // 550..650
  // Taking no hits itself does not stop the window from clipping: its mask still limits the child.
  window->raycastTarget = false;
  window->gameObject()->AddComponent<Mask>();
  Image* wide = MakeImage("Wide", &window->transform(), {400, 50});
  EXPECT_EQ(HitAt({600, 375}), wide->gameObject());
  // The child spans 400 to 800, so 700 lies on it, but the mask ends at 650.
  EXPECT_EQ(HitAt({700, 375}), nullptr) << "outside the mask";
  window->gameObject()->GetComponent<Mask>()->SetEnabled(false);
  EXPECT_EQ(HitAt({700, 375}), wide->gameObject());

  Image* scaled = MakeImage("Scaled", &canvas->transform(), {20, 20}, {-300, 0});  // centre 300, 375
  scaled->transform().SetLocalScale({3, 3, 1});
  // Scaled by 3 the image is 60 wide and spans 270 to 330. Unscaled it would end at 310 and miss
  // this point.
  EXPECT_EQ(HitAt({325, 375}), scaled->gameObject());
  EXPECT_EQ(HitAt({335, 375}), nullptr);
}

TEST(UiHitTest, PointerOverUiAnswersForThePointerNow) {
  FreshEngine();
  Canvas* canvas = MakeCanvas();
  Image* panel = MakeImage("Panel", &canvas->transform(), {200, 200});
  InputState& input = Engine::Get().input();
  // Written straight into the input state with no frame run, so the answer must be worked out at
  // the call and not taken from the last update.
  input.mousePosition = {600, 375};
  EXPECT_TRUE(IsPointerOverUI());
  input.mousePosition = {50, 50};
  EXPECT_FALSE(IsPointerOverUI());
  panel->raycastTarget = false;
  input.mousePosition = {600, 375};
  EXPECT_FALSE(IsPointerOverUI());

  // Phones ask by finger.
  panel->raycastTarget = true;
  input.isMobile = true;
  input.touches = {Touch{3, {600, 375}, {}, TouchPhase::Began}};
  EXPECT_TRUE(IsPointerOverUI());
  EXPECT_TRUE(Engine::Get().events().IsPointerOverUI(3));
  // No touch has the id 4, so the answer is false even though another finger is on the panel.
  EXPECT_FALSE(Engine::Get().events().IsPointerOverUI(4));
}

TEST(UiEvents, ClickGoesToTheButtonAboveTheHitChild) {
  FreshEngine();
  Canvas* canvas = MakeCanvas();
  Image* image = MakeImage("OK", &canvas->transform(), {200, 80});
  auto* button = image->gameObject()->AddComponent<Button>();
  // Covers the whole button and therefore takes the hit. It has no click handler, so the click has
  // to rise to the parent that has one.
  Image* label = MakeImage("Label", &image->transform(), {200, 80});  // raycast child
  (void)label;
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  // Twelve frames last 0.2 s, enough for both clicks. The second lands beside the button and must
  // not count.
  RunScript("0 click 600 375\n0.1 click 50 50\n", 12);
  EXPECT_EQ(clicks, 1);

  // Released elsewhere: no click. Not interactable: no click.
  RunScript("0 press 600 375\n0.05 release 10 10\n0.1 click 600 375\n", 3);
  button->interactable = false;
  Engine::Get().RunFrames(10);
  EXPECT_EQ(clicks, 1);
}

TEST(UiEvents, BindingAHandlerCanReplaceEveryEarlierListener) {
  FreshEngine();
  Canvas* canvas = MakeCanvas();
  auto* button = MakeImage("B", &canvas->transform(), {100, 100})->gameObject()->AddComponent<Button>();
  std::string calls;
  button->onClick.AddListener([&] { calls += "a"; });
  button->onClick.AddListener([&] { calls += "b"; });
  button->onClick.SetListener([&] { calls += "c"; });
  RunScript("0 click 600 375\n", 3);
  EXPECT_EQ(calls, "c");
}

TEST(UiEvents, AHandlerMayDestroyItsOwnPanel) {
  FreshEngine();
  Canvas* canvas = MakeCanvas();
  Image* panel = MakeImage("Panel", &canvas->transform(), {300, 300});
  auto* close = MakeImage("Close", &panel->transform(), {100, 100})->gameObject()->AddComponent<Button>();
  auto* trigger = close->gameObject()->AddComponent<EventTrigger>();
  // Becomes empty once the panel is destroyed, where a plain pointer would be left dangling.
  Ref<GameObject> panelRef(panel->gameObject());
  int after = 0, ups = 0;
  trigger->AddListener(PointerEventType::PointerUp, [&](PointerEventData&) { ++ups; });
  close->onClick.AddListener([&] { Destroy(panelRef.Get()); });
  close->onClick.AddListener([&] { ++after; });  // runs on although its panel is gone
  trigger->AddListener(PointerEventType::PointerClick, [&](PointerEventData&) { Destroy(panelRef.Get()); });
  // The first click raises both counters once. The second falls on the same spot after the panel
  // has gone, so they must stay at 1.
  RunScript("0 click 600 375\n0.2 click 600 375\n", 20);
  EXPECT_FALSE(panelRef);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(HitAt({600, 375}), nullptr);
}

TEST(UiEvents, ADragOfAScrollerTakesThePressFromTheButton) {
  FreshEngine();
  Canvas* canvas = MakeCanvas();
  Image* area = MakeImage("Area", &canvas->transform(), {400, 400});
  auto* dragged = area->gameObject()->AddComponent<EventTrigger>();
  auto* button = MakeImage("Row", &area->transform(), {300, 50})->gameObject()->AddComponent<Button>();
  int clicks = 0, begins = 0, drags = 0, ends = 0;
  button->onClick.AddListener([&] { ++clicks; });
  dragged->AddListener(PointerEventType::BeginDrag, [&](PointerEventData&) { ++begins; });
  dragged->AddListener(PointerEventType::Drag, [&](PointerEventData&) { ++drags; });
  dragged->AddListener(PointerEventType::EndDrag, [&](PointerEventData&) { ++ends; });
  // The button's object has no drag handler: the drag bubbles to the area's trigger.
  RunScript("0 drag 600 375 600 450 0.1\n", 15);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(begins, 1);
  EXPECT_GT(drags, 1);
  EXPECT_EQ(ends, 1);
}

TEST(UiEvents, AScriptedClickReachesAButtonInAHeadlessRun) {
  Engine& engine = FreshEngine(1920, 1080);  // canvas 1333.3 × 750, scale 1.44
  Canvas* canvas = MakeCanvas();
  GameObject* ok = MakeRect("OK", &canvas->transform(), {120, 60}, {-40, -30}, {1, 1}, {1, 1}, {1, 1});
  ok->AddComponent<Image>();
  int clicks = 0;
  ok->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  // The button's upper-right corner sits 40, 30 units in from the screen's: pixels 1862, 1036.
  std::string error;
  // At scale 1.44 the button covers about 1690 to 1862 across and 950 to 1037 in height, so the
  // click at 1800, 1000 is inside it.
  auto script = ScriptedInput::Parse("# tap the OK button, then quit\n0.5 click 1800 1000\n1.0 quit\n", error);
  ASSERT_TRUE(script) << error;
  // The engine takes ownership of the script, so it has to be checked for a parse error before
  // this line.
  engine.SetInputProvider(std::move(script));
  // The quit comes after about 60 frames; the limit of 600 ends the run should it never arrive.
  int frames = RunHeadless(engine, {600, 1.0 / 60});
  EXPECT_EQ(clicks, 1);
  EXPECT_LT(frames, 600) << "the script's quit ends the run";
}
