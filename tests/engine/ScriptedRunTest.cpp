// The end-to-end harness at the engine level: a scripted tap through the hit test, the UI dump,
// and the runner's dumps, failures and end of run.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Log.h"
#include "engine/ScriptedRun.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiDump.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/fixtures/TempFolder.h"

using namespace uitest;

namespace {

// The engine with `script` as its input; the script stays owned by the engine.
ScriptedInput* UseScript(const std::string& text) {
  std::string error;
  auto script = ScriptedInput::Parse(text, error);
  EXPECT_TRUE(script) << error;
  // Read before the move, which leaves the unique_ptr empty. The pointer is good only as long as
  // the engine keeps this provider.
  ScriptedInput* raw = script.get();
  Engine::Get().SetInputProvider(std::move(script));
  return raw;
}

// The listener holds a reference to the counter, so the counter must outlive the button's last
// click.
Button* MakeButton(const std::string& name, Transform* parent, Vec2 size, Vec2 position, int& clicks) {
  GameObject* object = MakeRect(name, parent, size, position);
  object->AddComponent<Image>();
  auto* button = object->AddComponent<Button>();
  button->onClick.AddListener([&clicks] { ++clicks; });
  return button;
}

Text* MakeText(const std::string& name, Transform* parent, const std::string& text) {
  auto* label = MakeRect(name, parent, {100, 30})->AddComponent<Text>();
  label->text = text;
  // Keeps the label out of the hit test, so a tap reaches whatever lies beneath it.
  label->raycastTarget = false;
  return label;
}

// Writes the frame it runs in into its text, so a dump shows whether it came after the frame's updates.
class FrameStamp : public Component {
 public:
  // Needs a Text on the same object, as the result of the lookup is used without a check.
  void Update() override { gameObject()->GetComponent<Text>()->text = std::to_string(GetTime().frameCount); }
};

// Reads one JSON value per line. A line that does not parse fails the test but is left out of the
// result, so later indexes shift and the count comes out short.
std::vector<Json> ReadDumps(const std::filesystem::path& file) {
  std::vector<Json> dumps;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    auto parsed = ParseJson(line);
    EXPECT_TRUE(parsed) << line;
    if (parsed) dumps.push_back(*parsed);
  }
  return dumps;
}

}  // namespace

TEST(ScriptedTap, ClicksTheCentreOfTheObjectsRectThroughTheHitTest) {
  Engine& engine = FreshEngine(1920, 1080);  // canvas 1333.3 × 750, scale 1.44: canvas units are no pixels
  Canvas* canvas = MakeCanvas();
  GameObject* panel = MakeRect("Panel", &canvas->transform(), {400, 300}, {300, 150});
  int ok = 0, under = 0, cover = 0;
  // Its centre lies at (300 + 100, 150 - 80) = (400, 70) canvas units from the canvas centre,
  // which is (576, 100.8) pixels at scale 1.44. A tap that mixed up the two units would miss it.
  MakeButton("OK Button", &panel->transform(), {120, 60}, {100, -80}, ok);
  MakeButton("Under", &canvas->transform(), {200, 100}, {-300, -200}, under);
  // Drawn later, so on top: the tap at Under's centre lands on it.
  MakeButton("Cover", &canvas->transform(), {60, 60}, {-300, -200}, cover);
  // The path is the rest of the line: the space inside the name belongs to it, while the two
  // trailing spaces do not. After the mobile line the same tap arrives as a touch.
  UseScript(
      "0 tap Canvas/Panel/OK Button  \n"
      "0.2 tap Canvas/Under\n"
      "0.4 mobile on\n"
      "0.4 tap Canvas/Panel/OK Button\n");
  // A frame count of -1 sets no limit, so the run lasts until the script has ended.
  RunHeadless(engine, {-1});
  EXPECT_EQ(ok, 2) << "by mouse, then by touch";
  EXPECT_EQ(under, 0);
  EXPECT_EQ(cover, 1) << "the normal hit test decides who gets the tap";
}

TEST(ScriptedTap, AMissingInactiveOrRectlessObjectFailsTheRunAtItsLine) {
  struct Case {
    std::string path;
    std::string failure;
  };
  const std::vector<Case> cases = {
      {"Canvas/Nope", "script line 3: tap Canvas/Nope: no such object"},
      {"Canvas/Hidden/Inner", "script line 3: tap Canvas/Hidden/Inner: the object is inactive"},
      {"World", "script line 3: tap World: the object has no on-screen rect"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Engine& engine = FreshEngine();
    Canvas* canvas = MakeCanvas();
    int ok = 0, inner = 0;
    MakeButton("OK", &canvas->transform(), {100, 100}, {}, ok);
    GameObject* hidden = MakeRect("Hidden", &canvas->transform(), {10, 10});
    MakeButton("Inner", &hidden->transform(), {10, 10}, {}, inner);
    // Inner stays active itself; it is inactive only through its parent, and the tap must notice
    // that.
    hidden->SetActive(false);
    // Made outside the canvas and without a rect, so the path is found but there is nothing on the
    // screen to aim at.
    CreateGameObject("World");
    ScriptedInput* script = UseScript("# a failed tap stops the run\n0 move 1 1\n0.1 tap " + c.path +
                                      "\n0.1 press 50 50\n0.2 tap Canvas/OK\n");
    // 600 is only an upper limit. Time 0 is frame 1, so 0.1 s is six frames later, in frame 7.
    int frames = RunHeadless(engine, {600});
    EXPECT_EQ(script->failure(), c.failure);
    EXPECT_EQ(frames, 7) << "the run stops after the frame it failed in (time 0.1)";
    EXPECT_EQ(script->line(), 3);
    EXPECT_FALSE(engine.input().GetMouseButton(0)) << "no later line is replayed, not even in the same frame";
    EXPECT_EQ(ok, 0);

    // This object took no part in the run and has no dump open, so Finish has to get the failure
    // from the engine's input. It returns 1 and logs the message, which is why the capture starts
    // before it.
    ScriptedRun run;
    LogCapture log;
    EXPECT_EQ(run.Finish(engine), 1);
    EXPECT_TRUE(log.Contains(c.failure));
  }
}

TEST(UiDump, ListsTheActiveWidgetsUnderTheCanvasInHierarchyOrder) {
  FreshEngine();
  // All four lists are present even when empty, so a reader of the dump need not test for missing
  // keys.
  EXPECT_EQ(Dump(DumpUi(CurrentScene(), 0, 0, {})),
            R"({"frame":0,"time":0.0,"panels":[],"texts":[],"buttons":[],"toggles":[]})")
      << "a scene without a canvas has nothing to show";

  Canvas* canvas = MakeCanvas();
  GameObject* panel = MakeRect("Panel", &canvas->transform(), {400, 300});
  MakeText("Title", &panel->transform(), "开始游戏");
  int clicks = 0;
  Button* ok = MakeButton("OK Button", &panel->transform(), {120, 60}, {}, clicks);
  MakeText("Label", &ok->transform(), "<b>OK</b>");
  // A button that cannot be pressed is still listed, with the flag set to false; only inactive or
  // disabled widgets are left out.
  MakeButton("Locked", &panel->transform(), {120, 60}, {}, clicks)->interactable = false;
  MakeRect("Sound", &panel->transform(), {40, 40})->AddComponent<Toggle>()->SetIsOnWithoutNotify(true);
  MakeRect("Music", &panel->transform(), {40, 40})->AddComponent<Toggle>();
  GameObject* hidden = MakeRect("Hidden", &panel->transform(), {10, 10});
  MakeText("Secret", &hidden->transform(), "not shown");
  MakeButton("Away", &hidden->transform(), {10, 10}, {}, clicks);
  // Switches off the parent alone, which must take both the text and the button below it out of
  // the dump.
  hidden->SetActive(false);
  MakeText("Muted", &panel->transform(), "disabled")->SetEnabled(false);
  MakeText("Footer", &canvas->transform(), "v1");
  // An active text that does not sit below the canvas; it must not be listed.
  CreateGameObject("World")->AddComponent<Text>()->text = "outside the canvas";

  Json dump = DumpUi(CurrentScene(), 12, 0.2, {"Prefab/UI/BeginGameUI", "Prefab/UI/SetViewUI"});
  Json plain = dump;  // where texts land has a test of its own
  for (Json& text : plain["texts"])
    for (const char* key : {"rect", "ink", "clipped", "covered"}) text.erase(key);
  EXPECT_EQ(Dump(plain),
            R"({"frame":12,"time":0.2,"panels":["Prefab/UI/BeginGameUI","Prefab/UI/SetViewUI"],)"
            R"("texts":[{"path":"Canvas/Panel/Title","text":"开始游戏"},)"
            R"({"path":"Canvas/Panel/OK Button/Label","text":"<b>OK</b>"},{"path":"Canvas/Footer","text":"v1"}],)"
            R"("buttons":[{"path":"Canvas/Panel/OK Button","interactable":true},)"
            R"({"path":"Canvas/Panel/Locked","interactable":false}],)"
            R"("toggles":[{"path":"Canvas/Panel/Sound","isOn":true},{"path":"Canvas/Panel/Music","isOn":false}]})");
  // Every path is one Scene::Find takes.
  for (const char* list : {"texts", "buttons", "toggles"})
    for (const Json& entry : dump[list]) EXPECT_TRUE(CurrentScene().Find(entry["path"].get<std::string>())) << entry;
}

TEST(ScriptedRun, DumpsWhereEachTextsLinesLandAndWhetherTheyAreCutOff) {
  FreshEngine();
  Canvas* canvas = MakeCanvas();
  // The ink is 4 x 14 = 56 wide. Y grows upwards: the rectangle's top is 360 + 30 = 390, and one
  // line of 17.5 puts the ink's lower edge at 372.5.
  MakeText("Fits", &canvas->transform(), "开始游戏");  // 100 x 30 at the centre of 1200 x 750, 14-unit glyphs
  // 16 glyphs with 7 to a line (98 of 100 units) make three lines, 52.5 high in a rectangle of 30.
  Text* wraps = MakeText("Wraps", &canvas->transform(), "开始游戏开始游戏开始游戏开始游戏");
  // 8 glyphs are 112 units wide; with overflow set they stay on one line and pass the 100 of the
  // rectangle.
  Text* wide = MakeText("Wide", &canvas->transform(), "开始游戏开始游戏");
  wide->horizontalOverflow = Text::HorizontalOverflow::Overflow;
  Text* centred = MakeText("Centred", &canvas->transform(), "开始");
  // Centred both ways: x is 550 + (100 - 28) / 2 = 586, and y is 360 + (30 - 17.5) / 2 = 366.25,
  // written as 366.3.
  centred->alignment = TextAnchor::MiddleCenter;
  MakeText("Empty", &canvas->transform(), "");
  // No frame runs in this test, so the layout is brought up to date by hand before the dump
  // measures it.
  RefreshLayout(canvas->transform());

  Json texts = DumpUi(CurrentScene(), 0, 0, {})["texts"];
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(Dump(texts[0]["rect"]), "[550.0,360.0,100.0,30.0]");
  EXPECT_EQ(Dump(texts[0]["ink"]), "[550.0,372.5,56.0,17.5]") << "four glyphs on one line, from the top left";
  EXPECT_FALSE(texts[0]["clipped"]);
  EXPECT_TRUE(texts[1]["clipped"]) << "three wrapped lines in a rectangle for one";
  EXPECT_TRUE(texts[2]["clipped"]) << "an unwrapped line wider than its rectangle";
  EXPECT_EQ(Dump(texts[3]["ink"]), "[586.0,366.3,28.0,17.5]");
  EXPECT_FALSE(texts[4]["clipped"]);
}

TEST(ScriptedRun, DumpsWhetherAnOpaqueImageDrawnLaterHidesAText) {
  FreshEngine();
  Canvas* canvas = MakeCanvas();
  MakeText("Under", &canvas->transform(), "开始游戏");  // 100 x 30 at the centre
  MakeText("Beside", &canvas->transform(), "开始")->transform().rect.anchoredPosition = {300, 0};
  MakeText("Edge", &canvas->transform(), "开始游戏开始")->transform().rect.sizeDelta = {400, 30};
  // Spans x 500 to 700 and y 325 to 425. Under's ink (x 550 to 606, y 372.5 to 390) lies inside,
  // Beside starts at x 850, and Edge starts at x 400, left of the panel.
  GameObject* panel = MakeRect("Panel", &canvas->transform(), {200, 100});
  panel->AddComponent<Image>();
  // Fills the whole canvas and comes last among its children, so all four texts would count as
  // covered if its alpha of 0.5 were ignored.
  GameObject* veil = MakeRect("Veil", &canvas->transform(), {1200, 750});
  veil->AddComponent<Image>()->color = {0, 0, 0, 0.5f};
  MakeText("OnTop", &panel->transform(), "设置");
  RefreshLayout(canvas->transform());

  Json texts = DumpUi(CurrentScene(), 0, 0, {})["texts"];
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_TRUE(texts[0]["covered"]) << "all its lines lie under the panel drawn after it";
  EXPECT_FALSE(texts[1]["covered"]) << "beside the panel";
  EXPECT_FALSE(texts[2]["covered"]) << "its lines reach past the panel";
  EXPECT_FALSE(texts[3]["covered"]) << "drawn after the panel; a see-through veil hides nothing";
}

TEST(ScriptedRun, DumpsAfterTheFrameThatReadTheDumpAndAtExit) {
  // Declared before the run, so it is destroyed after it and the folder outlasts the object
  // writing into it.
  TempFolder folder;
  Engine& engine = FreshEngine();
  Canvas* canvas = MakeCanvas();
  // The first text under the canvas and so texts[0] in the dumps; Status is texts[1].
  MakeText("Frame", &canvas->transform(), "")->gameObject()->AddComponent<FrameStamp>();
  int clicks = 0;
  Text* status = MakeText("Status", &canvas->transform(), "waiting");
  MakeButton("Go", &canvas->transform(), {100, 100}, {}, clicks)->onClick.AddListener([status] {
    status->text = "clicked";
  });
  // Time t falls on frame t x 60 + 1, so the dumps come at frames 1, 31, 37 and 37. The tap at 0.5
  // presses in frame 31 and clicks on release in frame 32, too late for the dump of frame 31.
  UseScript("0 dump\n0.5 tap Canvas/Go\n0.5 dump\n0.6 dump\n0.6 dump\n");

  ScriptedRun run;
  run.panels = [] { return std::vector<std::string>{"Prefab/UI/BeginGameUI"}; };
  std::string error;
  ASSERT_TRUE(run.OpenDump(folder / "ui.jsonl", error)) << error;
  HeadlessOptions options;
  options.frames = -1;
  options.scripted = &run;
  EXPECT_EQ(RunHeadless(engine, options), 37) << "a script runs to its last line";
  EXPECT_EQ(run.Finish(engine), 0);

  // Read only after Finish, because the fifth line is the one written at exit. It repeats frame
  // 37, the last one that ran.
  std::vector<Json> dumps = ReadDumps(folder / "ui.jsonl");
  ASSERT_EQ(dumps.size(), 5u) << "one line per dump (two due in one frame give two), and one at exit";
  const int frames[] = {1, 31, 37, 37, 37};
  const double times[] = {0, 0.5, 0.6, 0.6, 0.6};
  for (size_t i = 0; i < dumps.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(dumps[i]["frame"], frames[i]);
    EXPECT_EQ(dumps[i]["time"], times[i]) << "on the script's clock";
    EXPECT_EQ(dumps[i]["panels"], Json::array({"Prefab/UI/BeginGameUI"}));
    EXPECT_EQ(dumps[i]["texts"][0]["text"], std::to_string(frames[i])) << "written after the frame's updates";
  }
  EXPECT_EQ(dumps[1]["texts"][1]["text"], "waiting") << "the tap's release comes a frame later";
  EXPECT_EQ(dumps[2]["texts"][1]["text"], "clicked");

  // A program that stops on its own account is a failed run that says where the script was.
  LogCapture log;
  // The second argument reports that the program stopped by itself. That alone turns the result
  // from 0 into 1, although the script had no failure.
  EXPECT_EQ(run.Finish(engine, true), 1);
  EXPECT_TRUE(log.Contains("script line 5: the program stopped")) << log.All();
}

TEST(HeadlessRunner, AScriptRunsToItsEndOrItsQuit) {
  struct Case {
    const char* script;
    int frames;
  };
  // The frame counts follow from 60 frames a second with time 0 in frame 1: the click at 0.5
  // presses in frame 31 and releases in 32, and the quit at 0.2 ends the run in frame 13.
  const Case cases[] = {
      {"", 1},                          // the first frame always runs
      {"0.5 click 1 1\n", 32},          // the click's release is the last thing it does
      {"0.2 quit\n1 click 1 1\n", 13},  // quit ends it early
      {"0 dump\n# the end\n\n", 1},     // comments are no lines to wait for
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    Engine& engine = FreshEngine();
    UseScript(c.script);
    EXPECT_EQ(RunHeadless(engine, {-1}), c.frames);
  }
}
