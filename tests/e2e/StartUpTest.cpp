// The program from start-up as a player meets it, headless on the demo content.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "tests/e2e/ProgramRun.h"
#include "tests/fixtures/DemoContent.h"

using namespace e2e;

TEST(StartUp, OpensTheTitleWithNothingOnTheErrorStream) {
  ProgramRun run = RunProgram("0.5 dump\n1 quit\n5 dump\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  ASSERT_EQ(run.dumps.size(), 2u) << "the script's first dump and the one at exit: quit came before the second";
  // The first frame stands at time 0 and sixty frames make a second, so 0.5 s is frame 1 + 30 = 31
  // and the quit at 1 s is frame 1 + 60 = 61.
  EXPECT_EQ(run.dumps[0]["frame"], 31);
  EXPECT_EQ(run.dumps[0]["time"], 0.5);
  EXPECT_EQ(run.LastDump()["frame"], 61);
  EXPECT_EQ(run.LastDump()["time"], 1.0);
  const engine::Json& title = run.dumps[0];
  EXPECT_EQ(Panels(title), std::vector<std::string>{"Prefab/UI/BeginGameUI"});
  // The main group's labels in whichever Chinese table the system language chose, and the version.
  std::vector<std::string> texts;
  for (const engine::Json& entry : title["texts"]) texts.push_back(engine::ReadText(entry, "text"));
  // One match in either table is enough for a number, since the screen shows a single language,
  // but both tables must exist and parse.
  for (int number : {73, 74, 215}) {
    bool shown = false;
    for (const char* table : {"zh", "zhtw"}) {
      std::ifstream in(DemoContentFolder() / "lang" / (std::string("Language_") + table + ".json"));
      auto parsed = engine::ParseJson(std::string((std::istreambuf_iterator<char>(in)), {}));
      ASSERT_TRUE(parsed);
      std::string text = engine::ReadText(*parsed, std::to_string(number));
      shown = shown || std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    EXPECT_TRUE(shown) << "text " << number;
  }
  EXPECT_NE(std::find(texts.begin(), texts.end(), "ver.1.12"), texts.end());
}

TEST(StartUp, AFailedTapNamesItsScriptLineAndEndsTheRun) {
  ProgramRun run =
      RunProgram("0 dump\n# nothing is there yet\n0.2 tap Canvas/DisplayArea/Normal/NoSuchPanel\n5 dump\n");
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.errors.find("script line 3: tap Canvas/DisplayArea/Normal/NoSuchPanel: no such object"),
            std::string::npos)
      << run.errors;
  ASSERT_EQ(run.dumps.size(), 2u) << "the first dump and the one at exit; the run never reached time 5";
  // The tap at 0.2 s falls 12 frames after the first, on frame 13.
  EXPECT_EQ(run.LastDump()["frame"], 13);
}

TEST(StartUp, ARunThatDoesNotEndIsKilledAndFails) {
  ProgramOptions options;
  // The limit is in real seconds, unlike the script's times, and the message expected below
  // repeats the 3, so the two must change together.
  options.timeoutSeconds = 3;
  // Hours of frames on the manual clock: far past the time-out.
  ProgramRun run = RunProgram("100000000 quit\n", options);
  // Signal 9 is SIGKILL, which the harness reports as 128 plus the signal's number, 137.
  EXPECT_EQ(run.exitCode, 128 + 9);
  EXPECT_NE(run.errors.find("did not end within 3 s"), std::string::npos) << run.errors;
}
