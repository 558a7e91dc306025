#include <gtest/gtest.h>

#include <functional>

#include "UiTestSupport.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using namespace uitest;

namespace {

Toggle* MakeToggle(const std::string& name, Transform* parent, std::string& log, Vec2 position = {0, 0}) {
  GameObject* object = MakeImage(name, parent, {50, 50}, position)->gameObject();
  auto* toggle = object->AddComponent<Toggle>();
  toggle->onValueChanged.AddListener([&log, name](bool on) { log += name + (on ? "+" : "-") + " "; });
  return toggle;
}

}  // namespace

TEST(ToggleRules, EventsOnlyOnARealChangeAndASilentSetter) {
  FreshEngine();
  Canvas* canvas = MakeCanvas();
  std::string log;
  Toggle* toggle = MakeToggle("A", &canvas->transform(), log);
  auto* mark = MakeImage("Check", &toggle->transform(), {20, 20});
  toggle->graphic = mark;
  toggle->SetIsOn(true);
  toggle->SetIsOn(true);
  EXPECT_EQ(log, "A+ ");
  EXPECT_TRUE(mark->enabled());
  toggle->SetIsOnWithoutNotify(false);
  EXPECT_EQ(log, "A+ ");
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FALSE(mark->enabled());
  RunScript("0 click 600 375\n", 3);
  EXPECT_EQ(log, "A+ A+ ");
}

TEST(ToggleRules, InAGroupTheOldToggleTurnsOffBeforeTheNewOneTurnsOn) {
  FreshEngine();
  Canvas* canvas = MakeCanvas();
  auto* group = MakeRect("Tabs", &canvas->transform(), {300, 100})->AddComponent<ToggleGroup>();
  std::string log;
  Toggle* a = MakeToggle("A", &group->transform(), log, {-100, 0});
  Toggle* b = MakeToggle("B", &group->transform(), log, {0, 0});
  Toggle* c = MakeToggle("C", &group->transform(), log, {100, 0});
  for (Toggle* t : {a, b, c}) t->SetGroup(group);
  a->SetIsOn(true);
  log.clear();
  b->SetIsOn(true);
  EXPECT_EQ(log, "A- B+ ");
  // The last toggle on stays on: no switching off in this group, by code or by a click.
  log.clear();
  b->SetIsOn(false);
  RunScript("0 click 600 375\n", 3);
  EXPECT_TRUE(b->isOn());
  EXPECT_EQ(log, "");
  // A click on another one moves the choice.
  RunScript("0 click 700 375\n", 3);
  EXPECT_EQ(log, "B- C+ ");
  EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{c});
  // Silently: nobody hears either side.
  log.clear();
  a->SetIsOnWithoutNotify(true);
  EXPECT_EQ(log, "");
  EXPECT_FALSE(c->isOn());
  // Allowing an empty group lets the last one go.
  group->allowSwitchOff = true;
  a->SetIsOn(false);
  EXPECT_FALSE(group->AnyTogglesOn());
  EXPECT_EQ(log, "A- ");
}

TEST(ToggleRules, ADestroyedToggleLeavesItsGroup) {
  FreshEngine();
  Canvas* canvas = MakeCanvas();
  auto* group = MakeRect("Tabs", &canvas->transform(), {300, 100})->AddComponent<ToggleGroup>();
  std::string log;
  Toggle* a = MakeToggle("A", &group->transform(), log);
  Toggle* b = MakeToggle("B", &group->transform(), log);
  a->SetGroup(group);
  b->SetGroup(group);
  a->SetIsOn(true);
  Destroy(a->gameObject());
  Engine::Get().RunFrame();
  b->SetIsOn(true);
  EXPECT_EQ(group->toggles().size(), 1u);
  EXPECT_EQ(log, "A+ B+ ");
}

TEST(DropdownRules, ValueChangesAreClampedAndHeardOnce) {
  FreshEngine();
  Canvas* canvas = MakeCanvas();
  GameObject* object = MakeImage("Sort", &canvas->transform(), {200, 40}, {0, 100})->gameObject();
  auto* caption = MakeRect("Label", &object->transform(), {200, 40})->AddComponent<Text>();
  auto* dropdown = object->AddComponent<Dropdown>();
  dropdown->captionText = caption;
  dropdown->AddOptions({"等级", "攻击", "防御"});
  std::vector<int> heard;
  dropdown->onValueChanged.AddListener([&](int v) { heard.push_back(v); });
  EXPECT_EQ(caption->text, "等级");
  dropdown->SetValue(2);
  dropdown->SetValue(2);
  dropdown->SetValue(9);
  dropdown->SetValueWithoutNotify(0);
  dropdown->SetValue(-4);
  EXPECT_EQ(heard, std::vector<int>{2});
  EXPECT_EQ(caption->text, "等级");

  // Opening lists one item per option below it; clicking one chooses it and closes the list.
  RunScript("0 click 600 475\n", 3);
  ASSERT_TRUE(dropdown->IsExpanded());
  ASSERT_EQ(dropdown->Items().size(), 3u);
  Rect second = WorldRect(dropdown->Items()[1]);
  EXPECT_NEAR(second.y + second.height, 455 - 40, 1e-3);
  RunScript("0 click 600 " + std::to_string(second.Center().y) + "\n", 3);
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(dropdown->value(), 1);
  EXPECT_EQ(caption->text, "攻击");
  EXPECT_EQ(heard, (std::vector<int>{2, 1}));
  // A click beside an open list closes it and changes nothing.
  RunScript("0 click 600 475\n0.1 click 50 50\n", 10);
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(heard.size(), 2u);
  // Hiding the panel takes its open list (and the click blocker) with it.
  dropdown->Show();
  ASSERT_TRUE(dropdown->IsExpanded());
  object->SetActive(false);
  EXPECT_FALSE(dropdown->IsExpanded());
  Engine::Get().RunFrame();
  EXPECT_EQ(canvas->transform().childCount(), 1);
}

TEST(SliderRules, ValuesAreClampedToTheRange) {
  FreshEngine();
  Canvas* canvas = MakeCanvas();
  GameObject* object = MakeImage("Volume", &canvas->transform(), {200, 20})->gameObject();  // x 500..700
  GameObject* fill = MakeRect("Fill", &object->transform(), {0, 0}, {0, 0}, {0, 0}, {1, 1});
  auto* slider = object->AddComponent<Slider>();
  slider->fillRect = fill;
  std::vector<float> heard;
  slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
  slider->SetValue(1.5f);
  slider->SetValue(7);
  slider->SetValue(-1);
  EXPECT_EQ(heard, (std::vector<float>{1, 0}));
  slider->SetRange(10, 20);
  EXPECT_EQ(slider->value(), 10);
  slider->wholeNumbers = true;
  slider->SetValue(12.6f);
  EXPECT_EQ(slider->value(), 13);
  EXPECT_NEAR(slider->normalizedValue(), 0.3f, 1e-6);
  EXPECT_NEAR(fill->transform().rect.anchorMax.x, 0.3f, 1e-6);
  // Pressing three quarters along sets 17.5, rounded to 18; dragging past the end stops at 20.
  RunScript("0 press 650 375\n", 1);
  EXPECT_EQ(slider->value(), 18);
  RunScript("0 drag 650 375 900 375 0.05\n", 8);
  EXPECT_EQ(slider->value(), 20);
}

TEST(InputFieldRules, MultiByteTextIsEditedByWholeCharacters) {
  FreshEngine();
  Canvas* canvas = MakeCanvas();
  GameObject* object = MakeImage("Name", &canvas->transform(), {300, 40})->gameObject();
  auto* shown = MakeRect("Text", &object->transform(), {300, 40})->AddComponent<Text>();
  auto* hint = MakeRect("Placeholder", &object->transform(), {300, 40})->AddComponent<Text>();
  auto* field = object->AddComponent<InputField>();
  field->textComponent = shown;
  field->placeholder = hint;
  field->characterLimit = 4;
  std::vector<std::string> changes, ends;
  field->onValueChanged.AddListener([&](const std::string& t) { changes.push_back(t); });
  field->onEndEdit.AddListener([&](const std::string& t) { ends.push_back(t); });

  // Typing before the field is selected goes nowhere.
  RunScript("0 text 无\n0.02 click 600 375\n0.1 text 赵云\n0.15 text 子龙将军\n0.2 key Backspace\n", 20);
  EXPECT_TRUE(field->isFocused());
  EXPECT_TRUE(Engine::Get().input().textInputWanted) << "the backend opens its text input and IME";
  EXPECT_EQ(field->text(), "赵云子");
  EXPECT_EQ(shown->text, "赵云子");
  EXPECT_FALSE(hint->enabled());
  EXPECT_EQ(changes, (std::vector<std::string>{"赵云", "赵云子龙", "赵云子"}));

  // Return ends a single-line edit; a press elsewhere would too.
  RunScript("0 key Return\n", 2);
  EXPECT_FALSE(field->isFocused());
  EXPECT_FALSE(Engine::Get().input().textInputWanted);
  EXPECT_EQ(ends, std::vector<std::string>{"赵云子"});
  field->SetText("");
  EXPECT_TRUE(hint->enabled());

  // Quantities take digits only; a multi-line field keeps line breaks.
  field->contentType = InputField::ContentType::IntegerNumber;
  field->SetText("1a2");
  EXPECT_EQ(field->text(), "12");
  field->contentType = InputField::ContentType::Standard;
  field->lineType = InputField::LineType::MultiLineNewline;
  field->characterLimit = 0;
  RunScript("0 click 600 375\n0.05 text 第一行\n0.1 key Return\n0.15 text 第二行\n", 15);
  EXPECT_EQ(field->text(), "12第一行\n第二行");
  // A field hidden while focused closes the text input too.
  object->SetActive(false);
  EXPECT_FALSE(field->isFocused());
  EXPECT_FALSE(Engine::Get().input().textInputWanted);
}

TEST(ScrollRectRules, NormalizedPositionsFollowTheContent) {
  FreshEngine();
  Canvas* canvas = MakeCanvas();
  GameObject* view = MakeImage("Scroll", &canvas->transform(), {200, 200})->gameObject();  // y 275..475
  GameObject* content = MakeRect("Content", &view->transform(), {0, 1000}, {0, 0}, {0, 1}, {1, 1}, {0.5f, 1});
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->content = content;
  scroll->horizontal = false;
  std::vector<Vec2> heard;
  scroll->onValueChanged.AddListener([&](Vec2 p) { heard.push_back(p); });

  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-5) << "starts at the top";
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(WorldRect(content).y, 275, 1e-3) << "bottom edges meet";
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(WorldRect(content).y, 275 - 400, 1e-3);
  scroll->SetVerticalNormalizedPosition(3);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-5) << "clamped";
  EXPECT_EQ(heard.size(), 3u);

  // Dragging up by 100 pixels shows what lies below: 100 of the 800 units of travel.
  RunScript("0 drag 600 300 600 400 0.05\n", 8);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 100.0f / 800, 1e-4);
  // Dragging far down stops at the top.
  RunScript("0 drag 600 400 600 100 0.05\n", 8);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-5);
  // The wheel: down moves towards the end.
  RunScript("0 move 600 375\n0 wheel -2\n", 1);
  EXPECT_NEAR(WorldRect(content).y + 1000, 475 + 2 * scroll->scrollSensitivity, 1e-3);

  // Content shorter than the view stays at the top.
  content->transform().rect.sizeDelta = {0, 100};
  scroll->SetVerticalNormalizedPosition(0);
  Rect small = WorldRect(content);
  EXPECT_NEAR(small.y + small.height, 475, 1e-3);
}

TEST(ScrollRectRules, AScrollerMovesItsContentOnlyAlongItsOwnAxis) {
  FreshEngine();
  Canvas* canvas = MakeCanvas();
  GameObject* view = MakeImage("Heroes", &canvas->transform(), {200, 200})->gameObject();  // x 500..700, y 275..475
  // A row of portraits, shorter than the view and centred in it.
  GameObject* content = MakeRect("Content", &view->transform(), {1000, 50}, {0, 0}, {0, 0.5f}, {0, 0.5f}, {0, 0.5f});
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->content = content;
  scroll->vertical = false;
  scroll->SetHorizontalNormalizedPosition(0.5f);
  Rect placed = WorldRect(content);
  EXPECT_NEAR(placed.x, 500 - 400, 1e-3);
  EXPECT_NEAR(placed.y, 350, 1e-3) << "still centred";
  RunScript("0 drag 650 375 550 300 0.05\n", 8);
  placed = WorldRect(content);
  EXPECT_NEAR(placed.x, 500 - 500, 1e-3);
  EXPECT_NEAR(placed.y, 350, 1e-3);
}

namespace {

// A column that counts the layout passes that reach it.
class CountedColumn : public VerticalLayoutGroup {
 public:
  int passes = 0;
  void ArrangeChildren(Rect own) override {
    ++passes;
    VerticalLayoutGroup::ArrangeChildren(own);
  }
};

}  // namespace

// Each setter lays the canvas out once to measure, and once more only when the content moved: a
// list scrolled at every opening of a panel should not lay out the whole screen again and again.
TEST(ScrollRectRules, ASetterLaysTheCanvasOutOnceAndOnceMoreAfterAMove) {
  FreshEngine();
  Canvas* canvas = MakeCanvas();
  auto* column = MakeRect("Column", &canvas->transform(), {300, 50})->AddComponent<CountedColumn>();
  GameObject* view = MakeImage("Scroll", &canvas->transform(), {200, 200})->gameObject();
  GameObject* content = MakeRect("Content", &view->transform(), {0, 1000}, {0, 0}, {0, 1}, {1, 1}, {0.5f, 1});
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->content = content;
  scroll->horizontal = false;
  std::vector<Vec2> heard;
  scroll->onValueChanged.AddListener([&](Vec2 p) { heard.push_back(p); });
  struct Step {
    const char* what;
    std::function<void()> call;
    int passes;
  } steps[] = {
      {"to the bottom", [&] { scroll->SetVerticalNormalizedPosition(0); }, 2},
      {"already there", [&] { scroll->SetVerticalNormalizedPosition(0); }, 1},
      {"both axes",
       [&] {
         scroll->SetNormalizedPosition({0, 0.5f});
       },
       2},
      {"the other axis", [&] { scroll->SetHorizontalNormalizedPosition(1); }, 1},
      {"read", [&] { EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-5); }, 1},
  };
  for (const Step& step : steps) {
    column->passes = 0;
    step.call();
    EXPECT_EQ(column->passes, step.passes) << step.what;
  }
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_NEAR(heard[0].y, 0, 1e-5);
  EXPECT_NEAR(heard[1].y, 0.5f, 1e-5);
}
