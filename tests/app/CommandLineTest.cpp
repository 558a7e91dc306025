// Reading the program's command line: every option, and the lines that must be refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

// Feeds argument lists to ParseCommandLine and compares the fields or the exact error text that
// come back. Parse puts a program name in front as argv[0] and passes writable pointers into its
// own copy of the strings. The pointers are collected after the insert, which may move the
// strings, and they die when Parse returns, so the checks rely on a result that does not point
// into them. Accepted lines are checked along with an empty error; refused ones come from tables
// of arguments and messages.
CommandLine Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "warbanner");
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(arg.data());
  return ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

// Flags and options with a value share one line, so an option that took too many or too few
// arguments would upset those after it. The second half pins down what an absent option leaves
// behind, such as -1 frames, which stays distinct from an explicit 0.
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
  // Zero is a real seed, so a given 0 must not look like the unset seed checked just above.
  EXPECT_EQ(Parse({"--seed", "0"}).seed, 0u);
  // The largest unsigned 64-bit value, 2^64 - 1. One more is refused in the error table of the
  // next test.
  EXPECT_EQ(Parse({"--seed", "18446744073709551615"}).seed, 18446744073709551615u);
  EXPECT_TRUE(Parse({"-h"}).help);
  EXPECT_EQ(Parse({"--frames", "0"}).frames, 0);
}

TEST(CommandLineTest, RefusesBadLinesWithAClearError) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  // Each row holds the whole message, so a change of wording must be made here too. "12x" must not
  // be read as 12, and 99999999999 is all digits yet too large for a 32-bit int.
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
    // The trace names the last argument, which tells the failing row apart. It needs at least one
    // argument in each row.
    SCOPED_TRACE(c.args.back());
    EXPECT_EQ(Parse(c.args).error, c.error);
  }
}

TEST(CommandLineTest, ReadsTheBattleEntry) {
  // The -1 after --difficulty must be taken as its value although it starts with a dash, and the
  // sortie keeps the order given: 0, 11, 3 is not sorted.
  CommandLine line = Parse({"--battle", "2", "--sortie", "0,11,3", "--difficulty", "-1", "--save-slot", "27"});
  EXPECT_EQ(line.error, "");
  EXPECT_EQ(line.battle, 2);
  EXPECT_EQ(line.sortie, (std::vector<int>{0, 11, 3}));
  EXPECT_EQ(line.difficulty, -1);
  EXPECT_EQ(line.saveSlot, 27);
  EXPECT_FALSE(line.loadSlot);

  CommandLine load = Parse({"--load-slot", "2", "--save-slot", "10"});
  EXPECT_EQ(load.error, "");
  EXPECT_EQ(load.loadSlot, 2);
  EXPECT_EQ(load.saveSlot, 10);
  EXPECT_FALSE(load.battle);

  CommandLine story = Parse({"--story", "3"});
  EXPECT_EQ(story.error, "");
  EXPECT_EQ(story.story, 3);
  EXPECT_FALSE(story.battle);

  CommandLine plain = Parse({"--battle", "0"});
  EXPECT_TRUE(plain.sortie.empty()) << "no sortie: the battle's own fallback party";
  EXPECT_EQ(plain.difficulty, 0);
  EXPECT_FALSE(plain.saveSlot);
}

TEST(CommandLineTest, RefusesBadBattleEntries) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  // Values just outside a range mark its ends: slots 9 and 28 around 10 to 27, difficulties -2 and
  // 3 around -1 to 2. Rows about a bad sortie or difficulty also carry --battle, so the complaint
  // about a missing battle cannot take their place. The last row gives difficulty its default of 0
  // and is still refused, so the rule must go by the option's presence, not its value.
  const std::vector<Case> cases = {
      {{"--battle"}, "--battle needs a value"},
      {{"--battle", "-1"}, "--battle needs a battle script number, not \"-1\""},
      {{"--battle", "one"}, "--battle needs a battle script number, not \"one\""},
      {{"--battle", "0", "--sortie", "0,,2"}, "--sortie needs hero numbers such as 0,1,2, not \"0,,2\""},
      {{"--battle", "0", "--sortie", "0,1,"}, "--sortie needs hero numbers such as 0,1,2, not \"0,1,\""},
      {{"--battle", "0", "--sortie", "0,-1"}, "--sortie needs hero numbers such as 0,1,2, not \"0,-1\""},
      {{"--battle", "0", "--sortie", ""}, "--sortie needs hero numbers such as 0,1,2, not \"\""},
      {{"--battle", "0", "--difficulty", "3"}, "--difficulty needs -1, 0, 1 or 2, not \"3\""},
      {{"--battle", "0", "--difficulty", "-2"}, "--difficulty needs -1, 0, 1 or 2, not \"-2\""},
      {{"--save-slot", "9"}, "--save-slot needs a manual slot from 10 to 27, not \"9\""},
      {{"--save-slot", "28"}, "--save-slot needs a manual slot from 10 to 27, not \"28\""},
      {{"--save-slot", "2"}, "--save-slot needs a manual slot from 10 to 27, not \"2\""},
      {{"--load-slot", "x"}, "--load-slot needs a save slot number, not \"x\""},
      {{"--battle", "0", "--load-slot", "10"}, "--battle and --load-slot cannot be combined"},
      {{"--sortie", "0,1"}, "--sortie and --difficulty need --battle"},
      {{"--story", "-1"}, "--story needs a story script number, not \"-1\""},
      {{"--story", "0", "--battle", "0"}, "--story cannot be combined with --battle or --load-slot"},
      {{"--load-slot", "1", "--story", "0"}, "--story cannot be combined with --battle or --load-slot"},
      {{"--load-slot", "10", "--difficulty", "0"}, "--sortie and --difficulty need --battle"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    EXPECT_EQ(Parse(c.args).error, c.error);
  }
}

}  // namespace
