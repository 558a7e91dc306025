// Every screen script of tests/e2e/screens/ (named like identifiers: battle_hud.input) run as scripts/screens.sh runs
// it (drawn with the window's font): the program ends cleanly with nothing on the error stream, and on the screen it
// ends on no text is cut off by its rectangle and no two texts in sight draw over each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/ProgramRun.h"
#include "tests/fixtures/SourceRoot.h"
#include "tests/fixtures/TempFolder.h"

using namespace e2e;

namespace {

struct ScreenScript {
  std::string name;
  std::string text;
  int frames = 60;
  std::vector<std::string> args;
};

std::vector<ScreenScript> ScreenScripts() {
  std::vector<ScreenScript> scripts;
  std::filesystem::path folder = SourceRoot() / "tests/e2e/screens";
  if (!std::filesystem::is_directory(folder)) return scripts;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".input") continue;
    ScreenScript script;
    script.name = entry.path().stem().string();
    std::ifstream in(entry.path());
    std::ostringstream whole;
    whole << in.rdbuf();
    script.text = whole.str();
    std::istringstream lines(script.text);
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind("# frames:", 0) == 0) script.frames = std::stoi(line.substr(9));
      if (line.rfind("# args:", 0) == 0) {
        std::istringstream words(line.substr(7));
        for (std::string word; words >> word;) script.args.push_back(word);
      }
    }
    scripts.push_back(script);
  }
  std::sort(scripts.begin(), scripts.end(), [](auto& a, auto& b) { return a.name < b.name; });
  return scripts;
}

void PrintTo(const ScreenScript& script, std::ostream* out) { *out << script.name; }

// The error lines of a run but the tutorial guide's camera move, which the battle always logs as an
// error once its first turn begins.
std::vector<std::string> ErrorsOfBuiltScreens(const ProgramRun& run) {
  static const char* const kExpectedErrors[] = {"setGuildingWithRect"};
  std::vector<std::string> errors;
  for (const std::string& line : run.ErrorLines())
    if (std::none_of(std::begin(kExpectedErrors), std::end(kExpectedErrors),
                     [&](const char* expected) { return line.find(expected) != std::string::npos; }))
      errors.push_back(line);
  return errors;
}

struct Box {
  double x, y, w, h;
};
Box BoxOf(const engine::Json& value) { return {value[0], value[1], value[2], value[3]}; }
bool SameBox(const Box& a, const Box& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
// Overlapping by more than a unit each way: touching lines of neighbouring labels are fine.
bool Overlap(const Box& a, const Box& b) {
  constexpr double kSlack = 1;
  return a.x + a.w - kSlack > b.x && b.x + b.w - kSlack > a.x && a.y + a.h - kSlack > b.y && b.y + b.h - kSlack > a.y;
}

class Screens : public ::testing::TestWithParam<ScreenScript> {};

TEST_P(Screens, EndCleanlyWithEveryTextWholeAndApart) {
  const ScreenScript& script = GetParam();
  TempFolder pictures;
  ProgramOptions options;
  options.seed = 7;
  options.args = {"--screenshot", (pictures.Path() / (script.name + ".png")).string(), "--frames",
                  std::to_string(script.frames)};
  options.args.insert(options.args.end(), script.args.begin(), script.args.end());
  ProgramRun run = RunProgram(script.text, options);
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_TRUE(ErrorsOfBuiltScreens(run).empty()) << run.errors;
  EXPECT_TRUE(std::filesystem::exists(pictures.Path() / (script.name + ".png")));

  const engine::Json& dump = run.LastDump();
  ASSERT_TRUE(dump.contains("texts")) << "no dump";
  struct Inked {
    std::string path, text;
    Box ink;
  };
  std::vector<Inked> inked;
  for (const engine::Json& text : dump["texts"]) {
    std::string path = text["path"];
    EXPECT_FALSE(text["clipped"].get<bool>()) << path << " is cut off: " << text["text"];
    // A text under an opaque panel drawn later (a title button under the settings view) is out of sight.
    if (!text["text"].get<std::string>().empty() && text["ink"][2].get<double>() > 0 && !text["covered"].get<bool>())
      inked.push_back({path, text["text"], BoxOf(text["ink"])});
  }
  // The same text drawn twice on the same spot reads as one (a movement range may list a tile more
  // than once, and the HUD numbers each entry).
  for (size_t i = 0; i < inked.size(); ++i)
    for (size_t j = i + 1; j < inked.size(); ++j) {
      const Inked& a = inked[i];
      const Inked& b = inked[j];
      if (a.text == b.text && SameBox(a.ink, b.ink)) continue;
      EXPECT_FALSE(Overlap(a.ink, b.ink)) << a.path << " and " << b.path;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, Screens, ::testing::ValuesIn(ScreenScripts()),
                         [](const ::testing::TestParamInfo<ScreenScript>& info) { return info.param.name; });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Screens);

}  // namespace
