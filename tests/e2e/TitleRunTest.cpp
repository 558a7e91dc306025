// The title screen as a player meets it, headless on the demo content: its labels in both Chinese
// tables, the language switch, the settings overlay, ink in every button label on a screenshot, and
// a new game from the title into the first story scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/Math.h"
#include "tests/e2e/ProgramRun.h"
#include "tests/e2e/RunHelpers.h"
#include "tests/fixtures/DemoContent.h"
#include "tests/fixtures/PanelErrors.h"
#include "tests/fixtures/TempFolder.h"
#include "tools/artgen/ContactSheet.h"

using namespace e2e;

namespace {

// The path is relative to the title panel and text is a row number in the game's text table. One
// list therefore checks either language, because the table is chosen only when the labels are
// compared.
struct Label {
  std::string path;  // under the title
  int text;
};
const std::vector<Label> kMainLabels = {{"game_obj/begin_btn/beginTxt_Txt", 73},
                                        {"game_obj/load_btn/loadTxt_txt", 74},
                                        {"game_obj/set_btn/setTxt_txt", 215}};
const std::vector<Label> kDifficultyLabels = {{"difficulty_obj/easy_btn/easyTxt_Txt", 171},
                                              {"difficulty_obj/normal_btn/normalTxt_Txt", 198},
                                              {"difficulty_obj/hard_btn/hardTxt_Txt", 199},
                                              {"difficulty_obj/veryHard_btn/veryHardTxt_Txt", 200}};

// Uses EXPECT rather than ASSERT, so one call reports each wrong label instead of stopping at the
// first. A label that is hidden also fails here, since it has no text to compare.
void ExpectLabels(const engine::Json& dump, const std::vector<Label>& labels, const std::string& table) {
  for (const Label& label : labels)
    EXPECT_EQ(TextAt(dump, kTitle + label.path), GameText(label.text, table)) << label.path << " in " << table;
}

// A rect of the title template in canvas units (x, y from the lower left), as the layout places it
// on the 1200 × 750 reference canvas.
struct Box {
  // The defaults are the whole reference canvas, so a plain Box{} serves as the parent of the
  // template's root.
  float x = 0, y = 0, w = 1200, h = 750;
};
// A key the template leaves out takes the caller's fallback, so Place must pass the layout's own
// default for each key.
engine::Vec2 Pair(const engine::Json& rect, const char* key, engine::Vec2 fallback) {
  if (!rect.contains(key)) return fallback;
  return {rect[key][0].get<float>(), rect[key][1].get<float>()};
}
// Turns a node's anchors, pivot, size and position into a box inside the parent's box. A node
// without a rect gets the defaults throughout: 100 × 100, centred on the parent.
Box Place(const engine::Json& node, Box parent) {
  const engine::Json rect = node.value("rect", engine::Json::object());
  engine::Vec2 amin = Pair(rect, "anchorMin", {0.5f, 0.5f}), amax = Pair(rect, "anchorMax", {0.5f, 0.5f});
  engine::Vec2 pivot = Pair(rect, "pivot", {0.5f, 0.5f}), size = Pair(rect, "sizeDelta", {100, 100});
  engine::Vec2 at = Pair(rect, "anchoredPosition", {0, 0});
  float ax0 = parent.x + amin.x * parent.w, ax1 = parent.x + amax.x * parent.w;
  float ay0 = parent.y + amin.y * parent.h, ay1 = parent.y + amax.y * parent.h;
  Box box;
  // sizeDelta is added to the span between the anchors. With both anchors at 0.5 the span is 0 and
  // the width is sizeDelta itself; with anchors 0 and 1 in a 1200 wide parent, a sizeDelta of -20
  // gives 1180.
  box.w = ax1 - ax0 + size.x;
  box.h = ay1 - ay0 + size.y;
  // Puts the box's pivot at the matching point between the anchors, moved by anchoredPosition,
  // then steps back to the lower left corner. A centred 100 wide box in a 1200 wide parent gets
  // 600 + 0 - 50 = 550.
  box.x = ax0 + (ax1 - ax0) * pivot.x + at.x - pivot.x * box.w;
  box.y = ay0 + (ay1 - ay0) * pivot.y + at.y - pivot.y * box.h;
  return box;
}
// Walks the template along a slash-separated path and places each node in the box of the one
// before, because a rect means nothing without its parent. For "game_obj/begin_btn" the root is
// placed first, then game_obj, then begin_btn. An empty path gives the root's box.
Box TemplateBox(const std::string& path) {
  engine::Json node = ReadJsonFile(DemoContentFolder() / "templates/Prefab/UI/BeginGameUI.json");
  Box box = Place(node, Box{});
  size_t start = 0;
  while (start < path.size()) {
    size_t slash = path.find('/', start);
    std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const engine::Json* child = nullptr;
    // The loop has no break, so of several children with the same name the last one is taken.
    for (const engine::Json& c : node["children"])
      if (c.value("name", "") == name) child = &c;
    // Throws instead of returning an empty box, so a renamed template node stops the test with its
    // name and not with a puzzling ink count.
    if (!child) throw std::runtime_error("no " + name + " in the title template");
    // child points into the old node's children, so it must not be used after this assignment.
    node = *child;
    box = Place(node, box);
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return box;
}

// The label's pixels on the screenshot; ink is the labels' white, which neither the buttons nor
// the panels behind them use.
std::vector<bool> InkOf(const artgen::Canvas& shot, const Box& box) {
  // One scale serves both axes, which holds only while the screenshot has the canvas's 1200 : 750
  // shape. The ink test asserts that shape before it calls this.
  float scale = shot.Width() / 1200.0f;
  std::vector<bool> ink;
  // Image rows run from the top while the box's y runs from the bottom, so the box's top edge
  // gives the first row. At scale 1 on a 750 high shot, a box with y 325 and h 100 covers rows 325
  // to 424.
  for (int py = static_cast<int>(shot.Height() - (box.y + box.h) * scale);
       py < static_cast<int>(shot.Height() - box.y * scale); ++py)
    for (int px = static_cast<int>(box.x * scale); px < static_cast<int>((box.x + box.w) * scale); ++px) {
      artgen::Rgba c = shot.At(px, py);
      ink.push_back(c.r > 215 && c.g > 215 && c.b > 215);
    }
  return ink;
}
int Count(const std::vector<bool>& ink) { return static_cast<int>(std::count(ink.begin(), ink.end(), true)); }

// Plays one script through both languages, the difficulty group and the settings overlay, with a
// dump after each stop. The order of the dumps is the order in which the references below name
// them, so a dump added to the script shifts them all.
TEST(TitleRun, ShowsItsLabelsInBothTablesAndSwitchesBetweenThem) {
  TempFolder data;
  ProgramOptions options;
  options.dataDir = data.Path();
  ProgramRun run =
      RunProgram("0.5 tap " + kTitle + "zh_tog\n1 dump\n1.5 tap " + kTitle + "zhtw_tog\n2 dump\n2.5 tap " + kTitle +
                     "game_obj/begin_btn\n3 dump\n3.5 tap " + kTitle + "difficulty_obj/back_btn\n4 tap " + kTitle +
                     "game_obj/set_btn\n4.5 dump\n5 tap " + kTitle + "setobj_obj/setClose_btn\n5.5 dump\n6 quit\n",
                 options);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  ASSERT_GE(run.dumps.size(), 5u);
  const engine::Json &zh = run.dumps[0], &zhtw = run.dumps[1], &difficulty = run.dumps[2], &settings = run.dumps[3],
                     &closed = run.dumps[4];
  ExpectLabels(zh, kMainLabels, "zh");
  EXPECT_EQ(ToggleIsOn(zh, kTitle + "zh_tog"), true);
  EXPECT_EQ(ToggleIsOn(zh, kTitle + "zhtw_tog"), false);
  ExpectLabels(zhtw, kMainLabels, "zhtw");
  EXPECT_EQ(ToggleIsOn(zhtw, kTitle + "zh_tog"), false);
  EXPECT_EQ(ToggleIsOn(zhtw, kTitle + "zhtw_tog"), true);
  // Guards the checks above: if both tables held the same text for this label, they could not tell
  // a working switch from a dead one.
  EXPECT_NE(TextAt(zh, kTitle + kMainLabels[0].path), TextAt(zhtw, kTitle + kMainLabels[0].path));
  EXPECT_EQ(TextAt(zhtw, kTitle + "ver_txt"), "ver.1.12");
  // The difficulty group replaces the main one; back brings it again.
  ExpectLabels(difficulty, kDifficultyLabels, "zhtw");
  // A label in a hidden group yields no text, which shows that the main group is gone and not
  // merely covered.
  EXPECT_FALSE(TextAt(difficulty, kTitle + kMainLabels[0].path));
  EXPECT_TRUE(ButtonInteractable(settings, kTitle + "setobj_obj/setClose_btn"));
  // Opening the settings leaves the main group's labels showing, unlike the difficulty group,
  // which replaces them.
  ExpectLabels(settings, kMainLabels, "zhtw");
  EXPECT_FALSE(ButtonInteractable(closed, kTitle + "setobj_obj/setClose_btn"));
  EXPECT_EQ(Panels(closed), std::vector<std::string>{"Prefab/UI/BeginGameUI"});

  // The choice is kept for the next run.
  engine::Json settingsFile = ReadJsonFile(data / "settings.json");
  // The last language tapped was zhtw, stored as 2. The fallback 0 makes a missing entry fail.
  EXPECT_EQ(settingsFile.value("language", 0), 2) << settingsFile;
  // Same options, so the same data folder, and no tap on a toggle: the traditional labels can only
  // come from the stored choice.
  ProgramRun again = RunProgram("0.5 dump\n1 quit\n", options);
  ASSERT_FALSE(again.dumps.empty());
  ExpectLabels(again.dumps[0], kMainLabels, "zhtw");
  EXPECT_EQ(ToggleIsOn(again.dumps[0], kTitle + "zhtw_tog"), true);
}

// Compares pixels rather than dumped text, so a label whose text is right but which draws nothing
// still fails.
TEST(TitleRun, EveryButtonLabelShowsInkInBothTablesDifferently) {
  TempFolder data;
  // Failures to load throw because a gtest ASSERT returns without a value and cannot be used in a
  // lambda that returns a canvas. The temporary folder holds only the screenshots here; it is not
  // passed as the run's data folder.
  auto shoot = [&](const std::string& toggle, bool difficulty, const std::string& name) {
    ProgramOptions options;
    // The script below has no quit line, so the frame count sets the length of the run and must
    // leave room for the taps at 0.5 s and 1 s.
    options.args = {"--frames", "150", "--screenshot", (data / name).string()};
    std::string script = "0.5 tap " + kTitle + toggle + "\n";
    if (difficulty) script += "1 tap " + kTitle + "game_obj/begin_btn\n";
    ProgramRun run = RunProgram(script, options);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    auto shot = artgen::LoadPng(data / name);
    if (!shot) throw std::runtime_error("no screenshot " + name);
    return *shot;
  };
  for (bool difficulty : {false, true}) {
    SCOPED_TRACE(difficulty ? "difficulty group" : "main group");
    artgen::Canvas zh = shoot("zh_tog", difficulty, "zh.png"), zhtw = shoot("zhtw_tog", difficulty, "zhtw.png");
    // Checked by cross multiplication to stay in whole numbers: 1600 × 1000 passes, since both
    // sides are 1200000.
    ASSERT_EQ(zh.Width() * 750, zh.Height() * 1200) << "the reference canvas fills the screen";
    int differing = 0;
    for (const Label& label : difficulty ? kDifficultyLabels : kMainLabels) {
      Box box = TemplateBox(label.path);
      std::vector<bool> simplified = InkOf(zh, box), traditional = InkOf(zhtw, box);
      EXPECT_GT(Count(simplified), 40) << label.path << " in zh";
      EXPECT_GT(Count(traditional), 40) << label.path << " in zhtw";
      // Some labels may read the same in both tables, and then equal pixels are correct, so only
      // labels with differing texts must differ in ink.
      if (GameText(label.text, "zh") != GameText(label.text, "zhtw")) {
        EXPECT_NE(simplified, traditional) << label.path;
        ++differing;
      }
    }
    // Keeps the comparison above from passing without having compared a single label.
    EXPECT_GT(differing, 0);
  }
}

TEST(TitleRun, ANewGameFromTheTitleOpensTheStoryHudOfTheFirstScene) {
  ProgramRun run = RunProgram(
      "0.5 tap " + kTitle + "zh_tog\n1 tap " + kTitle + "game_obj/begin_btn\n1.5 tap " + kTitle +
      "difficulty_obj/normal_btn\n3 tap Canvas/DisplayArea/Normal/ChapterUI/close_btn\n" + "3.5 dump\n4 quit\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  // Passes the error lines through UnexpectedErrors, so this run is held to a looser rule than the
  // first test, which wants an empty error stream.
  EXPECT_TRUE(UnexpectedErrors(run.ErrorLines()).empty()) << run.errors;
  ASSERT_FALSE(run.dumps.empty());
  const engine::Json& story = run.dumps[0];
  std::vector<std::string> panels = Panels(story);
  ASSERT_FALSE(panels.empty());
  // The chapter card has been closed; the scene's first dialogue lies over the HUD.
  EXPECT_EQ(std::count(panels.begin(), panels.end(), "Prefab/UI/DramaLayerUI"), 1);
  // Together with the count above, this shows that the story HUD opened once and took the title's
  // place, whatever other panels are open.
  EXPECT_EQ(std::count(panels.begin(), panels.end(), "Prefab/UI/BeginGameUI"), 0)
      << "the title went with the old scene";
  // The first story scene names its event and place from its own texts.
  engine::Json sceneTexts = ReadJsonFile(DemoContentFolder() / "dramas/lang/RL0_zh.json");
  // The scene's own text file holds the event name under "2" and the place under "1". Reading them
  // from there keeps the test in step with edits to the demo content.
  EXPECT_EQ(TextAt(story, kStoryHud + "title/eventName_txt"), engine::ReadText(sceneTexts, "2"));
  EXPECT_EQ(TextAt(story, kStoryHud + "title/placeName_txt"), engine::ReadText(sceneTexts, "1"));
}

}  // namespace
