// The program from start-up as a player meets it, headless on the demo content.
#include <gtest/gtest.h>

#include "tests/e2e/ProgramRun.h"

using namespace e2e;

TEST(StartUp, ReachesTheTitleRequestWithOnlyTheMissingTitleError) {
  ProgramRun run = RunProgram("0.5 dump\n1 quit\n5 dump\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  ASSERT_EQ(run.dumps.size(), 2u) << "the script's first dump and the one at exit: quit came before the second";
  EXPECT_EQ(run.dumps[0]["frame"], 31);
  EXPECT_EQ(run.dumps[0]["time"], 0.5);
  EXPECT_TRUE(run.dumps[0]["texts"].is_array());
  EXPECT_EQ(run.LastDump()["frame"], 61);
  EXPECT_EQ(run.LastDump()["time"], 1.0);
  // Until the title screen exists its template is the one thing missing, and nothing else goes wrong.
  std::vector<std::string> errors = run.ErrorLines();
  ASSERT_EQ(errors.size(), 1u) << run.errors;
  EXPECT_NE(errors[0].find("Prefab/UI/BeginGameUI"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("not found"), std::string::npos) << errors[0];
}

TEST(StartUp, AFailedTapNamesItsScriptLineAndEndsTheRun) {
  ProgramRun run =
      RunProgram("0 dump\n# nothing is there yet\n0.2 tap Canvas/DisplayArea/Normal/NoSuchPanel\n5 dump\n");
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.errors.find("script line 3: tap Canvas/DisplayArea/Normal/NoSuchPanel: no such object"),
            std::string::npos)
      << run.errors;
  ASSERT_EQ(run.dumps.size(), 2u) << "the first dump and the one at exit; the run never reached time 5";
  EXPECT_EQ(run.LastDump()["frame"], 13);
}

TEST(StartUp, ARunThatDoesNotEndIsKilledAndFails) {
  ProgramOptions options;
  options.timeoutSeconds = 3;
  // Hours of frames on the manual clock: far past the time-out.
  ProgramRun run = RunProgram("100000000 quit\n", options);
  EXPECT_EQ(run.exitCode, 128 + 9);
  EXPECT_NE(run.errors.find("did not end within 3 s"), std::string::npos) << run.errors;
}
