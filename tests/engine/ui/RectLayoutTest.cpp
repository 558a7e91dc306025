/*
 * Lays out rectangles on a canvas and compares them with values worked out by hand. Results are
 * mostly read with WorldRect, in canvas units with the origin at the lower left and y growing
 * upwards; it reflects changes made just before the call. Where a test reads a transform's own
 * position, it calls RefreshLayout first, since the anchored position reaches it in a layout pass.
 * The scaler tests check how the screen size sets the canvas size, and the group tests how
 * containers place children and fit themselves to content. The default canvas measures 1200 × 750.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

using namespace uitest;

namespace {

// Allows for float rounding and checks the four parts separately, so a failure names each wrong
// one together with the case.
void ExpectRect(Rect actual, Rect expected, const std::string& label) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3) << label;
  EXPECT_NEAR(actual.y, expected.y, 1e-3) << label;
  EXPECT_NEAR(actual.width, expected.width, 1e-3) << label;
  EXPECT_NEAR(actual.height, expected.height, 1e-3) << label;
}

}  // namespace

TEST(RectLayout, AnchorsPivotAndSizeGiveTheRectangle) {
  FreshEngine();
  Canvas* canvas = MakeCanvas();
  // A 400 × 200 panel in the middle of the 1200 × 750 canvas: x 400..800, y 275..475.
  GameObject* panel = MakeRect("Panel", &canvas->transform(), {400, 200});
  // The size is added to the span between the anchors: anchors at 0 and 1 on a 400 wide panel with
  // size -20 give 380. The position is the distance from the anchor to the pivot, not to a corner.
  struct Case {
    const char* label;
    Vec2 anchorMin, anchorMax, pivot, position, size;
    Rect expected;
  } cases[] = {
      {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {550, 350, 100, 50}},
      {"centred, pivot lower-left", {.5f, .5f}, {.5f, .5f}, {0, 0}, {0, 0}, {100, 50}, {600, 375, 100, 50}},
      {"centred, moved", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {30, -20}, {100, 50}, {580, 330, 100, 50}},
      {"upper-left corner", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 20}, {405, 450, 50, 20}},
      {"lower-right corner", {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {30, 30}, {760, 285, 30, 30}},
      {"stretched across", {0, .5f}, {1, .5f}, {.5f, .5f}, {0, 0}, {-20, 40}, {410, 355, 380, 40}},
      {"stretched, pivot right", {0, .5f}, {1, .5f}, {1, .5f}, {0, 0}, {-20, 40}, {420, 355, 380, 40}},
      {"fills with a margin", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -20}, {410, 285, 380, 180}},
      {"right half", {.5f, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {600, 275, 200, 200}},
  };
  for (const Case& c : cases) {
    GameObject* child = MakeRect(c.label, &panel->transform(), c.size, c.position, c.anchorMin, c.anchorMax, c.pivot);
    // For "upper-left corner" the anchor is 400, 475. Moved by 5, -5, the pivot, which is the
    // child's own upper-left corner, lies at 405, 470, and the height of 20 puts the lower edge at
    // 450.
    ExpectRect(WorldRect(child), c.expected, c.label);
    Destroy(child);
  }
}

TEST(RectLayout, OffsetsRewritePositionAndSize) {
  FreshEngine();
  Canvas* canvas = MakeCanvas();
  GameObject* panel = MakeRect("Panel", &canvas->transform(), {400, 200});
  GameObject* child = MakeRect("Child", &panel->transform(), {0, 0});
  // A reference to the child's own data, so the setters below change the child itself.
  RectData& rect = child->transform().rect;
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  SetOffsetMin(rect, {10, 20});
  // The offsets are distances of the corners from their anchors. The lower-left corner goes to
  // 410, 295 and the upper-right to 770, 435, which leaves 360 × 140. Setting one corner must not
  // move the other, as reading both back shows.
  SetOffsetMax(rect, {-30, -40});
  ExpectRect(WorldRect(child), {410, 295, 360, 140}, "offsets");
  EXPECT_EQ(OffsetMin(rect), (Vec2{10, 20}));
  EXPECT_EQ(OffsetMax(rect), (Vec2{-30, -40}));
  StretchToParent(rect);
  ExpectRect(WorldRect(child), {400, 275, 400, 200}, "stretched");
}

TEST(RectLayout, ALocalPositionSetLaterMovesTheAnchoredPosition) {
  FreshEngine();
  Canvas* canvas = MakeCanvas();
  GameObject* box = MakeRect("Box", &canvas->transform(), {100, 100}, {10, 0});
  RefreshLayout(box->transform());
  EXPECT_EQ(box->transform().localPosition(), (Vec3{10, 0, 0}));
  // A tween writes the local position; the next pass keeps it and the anchored position follows.
  box->transform().SetLocalPosition({50, 40, 0});
  // The position was changed outside the layout since the last pass, so it wins and is copied back
  // to the anchored position. Without that the pass would undo each step of a tween.
  RefreshLayout(box->transform());
  EXPECT_EQ(box->transform().rect.anchoredPosition, (Vec2{50, 40}));
  EXPECT_EQ(box->transform().localPosition(), (Vec3{50, 40, 0}));
  // The opposite direction: now the anchored position is the newer change, so the pass writes it
  // to the local position.
  box->transform().rect.anchoredPosition = {-5, 0};
  RefreshLayout(box->transform());
  EXPECT_EQ(box->transform().localPosition(), (Vec3{-5, 0, 0}));
}

TEST(CanvasScaler, TheReferenceBoxStaysWhollyVisible) {
  struct Case {
    int width, height;
    float match;
    Vec2 size;
  } cases[] = {
      {1200, 800, 0, {1200, 800}},                   // 1.5: narrower than 1.6, match width
      {1280, 800, 1, {1200, 750}},                   // 1.6: the reference aspect itself
      {1920, 1080, 1, {1920 * 750 / 1080.0f, 750}},  // 1.78
      {1600, 800, 1, {1500, 750}},                   // 2.0
  };
  for (const Case& c : cases) {
    FreshEngine(c.width, c.height);
    Canvas* canvas = MakeCanvas();
    EXPECT_EQ(canvas->Match(), c.match) << c.width << "x" << c.height;
    Vec2 size = canvas->Size();
    EXPECT_NEAR(size.x, c.size.x, 0.01) << c.width << "x" << c.height;
    EXPECT_NEAR(size.y, c.size.y, 0.01) << c.width << "x" << c.height;
    EXPECT_GE(size.x, 1200 - 0.01);
    EXPECT_GE(size.y, 750 - 0.01);
    // A stretched child covers the whole screen.
    GameObject* full = MakeRect("Full", &canvas->transform(), {0, 0}, {0, 0}, {0, 0}, {1, 1});
    Rect covered = WorldRect(full);
    // The size is passed as a point: it is the upper-right corner of a rectangle starting at the
    // origin, so it must land on the screen's far corner.
    EXPECT_NEAR(canvas->CanvasToScreen({covered.width, covered.height}).x, static_cast<float>(c.width), 0.01);
    EXPECT_NEAR(canvas->CanvasToScreen({covered.width, covered.height}).y, static_cast<float>(c.height), 0.01);
  }
}

TEST(CanvasScaler, AnExplicitMatchOverridesTheScreenRule) {
  FreshEngine(1600, 800);
  Canvas* canvas = MakeCanvas();
  canvas->referenceResolution = {640, 400};
  // Matching the width gives a scale of 1600 / 640 = 2.5 and a height of 800 / 2.5 = 320. An
  // explicit match is kept even though this is less than the reference height of 400.
  canvas->SetMatch(0);
  EXPECT_NEAR(canvas->Size().x, 640, 0.01);
  EXPECT_NEAR(canvas->Size().y, 320, 0.01);
  canvas->SetMatch(1);
  EXPECT_NEAR(canvas->Size().y, 400, 0.01);
}

TEST(LayoutGroups, ColumnsRowsAndGridsPlaceActiveChildren) {
  FreshEngine();
  Canvas* canvas = MakeCanvas();
  GameObject* column = MakeRect("Column", &canvas->transform(), {200, 300});  // x 500..700, y 225..525
  auto* vertical = column->AddComponent<VerticalLayoutGroup>();
  vertical->padding = {10, 10, 5, 5};
  vertical->spacing = 4;
  GameObject* a = MakeRect("A", &column->transform(), {50, 20});
  GameObject* hidden = MakeRect("Hidden", &column->transform(), {50, 20});
  hidden->SetActive(false);
  GameObject* b = MakeRect("B", &column->transform(), {80, 30});
  // From the top at 525, the padding of 5 and the height of 20 lead to 500. B follows after the
  // gap of 4: 500 - 4 - 30 = 466. Counting the hidden child would put it 24 lower.
  ExpectRect(WorldRect(a), {510, 500, 50, 20}, "first row");
  ExpectRect(WorldRect(b), {510, 466, 80, 30}, "second row skips the hidden one");
  // The child now gets the column's width less both paddings, 200 - 10 - 10 = 180, instead of its
  // own 80.
  vertical->childControlWidth = true;
  ExpectRect(WorldRect(b), {510, 466, 180, 30}, "stretched across the column");

  GameObject* row = MakeRect("Row", &canvas->transform(), {300, 100});  // x 450..750, y 325..425
  auto* horizontal = row->AddComponent<HorizontalLayoutGroup>();
  horizontal->spacing = 10;
  horizontal->childAlignment = TextAnchor::MiddleCenter;
  GameObject* c = MakeRect("C", &row->transform(), {40, 40});
  GameObject* d = MakeRect("D", &row->transform(), {60, 20});
  // The block of 110 is centred: it starts at 450 + 95.
  ExpectRect(WorldRect(c), {545, 355, 40, 40}, "row, first");
  // It follows after 40 and the gap of 10: 545 + 50 = 595. Each child is centred in height on its
  // own, so the lower one starts at 375 - 10.
  ExpectRect(WorldRect(d), {595, 365, 60, 20}, "row, second");

  GameObject* grid = MakeRect("Grid", &canvas->transform(), {250, 200});  // x 475..725, y 275..475
  auto* cells = grid->AddComponent<GridLayoutGroup>();
  cells->cellSize = {100, 50};
  cells->spacing = {10, 5};
  std::vector<GameObject*> items;
  // The children's own size of 1 × 1 is ignored in favour of the cell size. Two cells and a gap
  // take 210 of the 250; a third would need 320, so the rows hold two.
  for (int i = 0; i < 5; ++i) items.push_back(MakeRect("Cell" + std::to_string(i), &grid->transform(), {1, 1}));
  ExpectRect(WorldRect(items[0]), {475, 425, 100, 50}, "cell 0");
  ExpectRect(WorldRect(items[1]), {585, 425, 100, 50}, "cell 1");
  ExpectRect(WorldRect(items[2]), {475, 370, 100, 50}, "cell 2 starts the second row");
  ExpectRect(WorldRect(items[4]), {475, 315, 100, 50}, "cell 4");
  // Two columns give 100 + 10 + 100 and three rows 3 * 50 + 2 * 5. The last row counts in full
  // although it holds one cell.
  EXPECT_EQ(cells->PreferredSize(), (Vec2{210, 160}));
}

TEST(LayoutGroups, AFitterSizesAColumnToItsChildren) {
  FreshEngine();
  Canvas* canvas = MakeCanvas();
  // Anchor and pivot are both at the top centre, so a change of height moves the lower edge and
  // leaves the top in place.
  GameObject* list = MakeRect("List", &canvas->transform(), {200, 10}, {0, 0}, {.5f, 1}, {.5f, 1}, {.5f, 1});
  auto* column = list->AddComponent<VerticalLayoutGroup>();
  column->spacing = 10;
  column->padding = {0, 0, 5, 5};
  list->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  for (int i = 0; i < 3; ++i) MakeRect("Row" + std::to_string(i), &list->transform(), {200, 40});
  // 3 × 40 + 2 × 10 + 5 + 5, hanging from the canvas top.
  ExpectRect(WorldRect(list), {500, 750 - 150, 200, 150}, "fitted");
}

TEST(LayoutGroups, RowsSizedToTheirTextStackWithoutOverlap) {
  FreshEngine();
  Canvas* canvas = MakeCanvas();
  GameObject* list = MakeRect("List", &canvas->transform(), {200, 400});  // y 175..575
  list->AddComponent<VerticalLayoutGroup>();
  std::vector<GameObject*> rows;
  for (const char* line : {"一行", "两行<size=28>大</size>", "三"}) {
    GameObject* row = MakeRect(line, &list->transform(), {200, 10});
    auto* text = row->AddComponent<Text>();
    text->fontSize = 20;
    text->text = line;
    // Only the height is fitted; the width stays at 200, which the text uses for wrapping. The
    // group must place the rows by the fitted heights, not by the 10 they were made with.
    row->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    rows.push_back(row);
  }
  // Line heights 25, 35 and 25, one under the other from the top.
  ExpectRect(WorldRect(rows[0]), {500, 550, 200, 25}, "first");
  // The larger inline size sets the height of the whole line: 28 * 1.25 = 35, where size 20 gives
  // 25. The row below then starts at 515 - 25 = 490.
  ExpectRect(WorldRect(rows[1]), {500, 515, 200, 35}, "second");
  ExpectRect(WorldRect(rows[2]), {500, 490, 200, 25}, "third");
}

TEST(LayoutGroups, AFitterOnBothAxesGivesTheWidthBeforeMeasuringTheHeight) {
  FreshEngine();
  Canvas* canvas = MakeCanvas();
  auto fittedLabel = [](const std::string& name, Transform* parent) {
    GameObject* label = MakeRect(name, parent, {10, 10});
    auto* text = label->AddComponent<Text>();
    text->fontSize = 20;
    text->text = "一二三四";
    auto* fit = label->AddComponent<ContentSizeFitter>();
    // Height depends on width through wrapping, so the width has to be settled first. Four
    // characters of 20 make 80; the height is then that of one line, 25.
    fit->horizontalFit = fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    return label;
  };
  // Measured at its old width of 10 the text would wrap into four lines; fitted it takes one.
  GameObject* alone = fittedLabel("Alone", &canvas->transform());
  ExpectRect(WorldRect(alone), {560, 362.5f, 80, 25}, "alone");

  GameObject* column = MakeRect("Column", &canvas->transform(), {200, 300});  // x 500..700, y 225..525
  column->AddComponent<VerticalLayoutGroup>();
  GameObject* first = fittedLabel("First", &column->transform());
  GameObject* second = fittedLabel("Second", &column->transform());
  // Inside a group the fitter still decides the size while the group decides the place: 525 - 25 =
  // 500, then 475. With the height measured at the old width, each row would take 100.
  ExpectRect(WorldRect(first), {500, 500, 80, 25}, "first row");
  ExpectRect(WorldRect(second), {500, 475, 80, 25}, "second row");
}
