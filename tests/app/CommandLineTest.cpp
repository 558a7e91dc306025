// Reading the program's command line: every option, and the lines that must be refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

CommandLine Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "warbanner");
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(arg.data());
  return ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLineTest, ReadsEveryOption) {
  CommandLine line =
      Parse({"--headless", "--frames", "600", "--data-dir", "/tmp/d", "--assets-dir", "/tmp/a", "--input-script",
             "s.txt", "--screenshot", "shot.png", "--dump-ui", "ui.jsonl", "--seed", "42", "--version", "--help"});
  EXPECT_EQ(line.error, "");
  EXPECT_TRUE(line.headless);
  EXPECT_TRUE(line.version);
  EXPECT_TRUE(line.help);
  EXPECT_EQ(line.frames, 600);
  EXPECT_EQ(line.dataDir, "/tmp/d");
  EXPECT_EQ(line.assetsDir, "/tmp/a");
  EXPECT_EQ(line.inputScript, "s.txt");
  EXPECT_EQ(line.screenshot, "shot.png");
  EXPECT_EQ(line.dumpUi, "ui.jsonl");
  EXPECT_EQ(line.seed, 42u);

  CommandLine empty = Parse({});
  EXPECT_EQ(empty.error, "");
  EXPECT_FALSE(empty.headless);
  EXPECT_EQ(empty.frames, -1);
  EXPECT_EQ(empty.dumpUi, "");
  EXPECT_FALSE(empty.seed) << "without --seed the game seeds from the time";
  EXPECT_EQ(Parse({"--seed", "0"}).seed, 0u);
  EXPECT_EQ(Parse({"--seed", "18446744073709551615"}).seed, 18446744073709551615u);
  EXPECT_TRUE(Parse({"-h"}).help);
  EXPECT_EQ(Parse({"--frames", "0"}).frames, 0);
}

TEST(CommandLineTest, RefusesBadLinesWithAClearError) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  const std::vector<Case> cases = {
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "ten"}, "--frames needs a count, not \"ten\""},
      {{"--frames", "-5"}, "--frames needs a count, not \"-5\""},
      {{"--frames", "12x"}, "--frames needs a count, not \"12x\""},
      {{"--frames", "99999999999"}, "--frames needs a count, not \"99999999999\""},
      {{"--data-dir"}, "--data-dir needs a value"},
      {{"--screenshot"}, "--screenshot needs a value"},
      {{"--dump-ui"}, "--dump-ui needs a value"},
      {{"--seed"}, "--seed needs a value"},
      {{"--seed", "-1"}, "--seed needs a whole number, not \"-1\""},
      {{"--seed", "1.5"}, "--seed needs a whole number, not \"1.5\""},
      {{"--seed", ""}, "--seed needs a whole number, not \"\""},
      {{"--seed", "18446744073709551616"}, "--seed needs a whole number, not \"18446744073709551616\""},
      {{"--fullscreen"}, "unknown option --fullscreen"},
      {{"--headless", "extra"}, "unknown option extra"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    EXPECT_EQ(Parse(c.args).error, c.error);
  }
}

}  // namespace
