// The program's command line.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
  bool headless = false;
  bool help = false;
  bool version = false;
  int frames = -1;  // -1: until the window closes (headless: one frame, or until the input script ends)
  std::string dataDir;
  std::string assetsDir;
  std::string inputScript;
  std::string screenshot;
  std::string dumpUi;
  std::optional<std::uint64_t> seed;  // none: the random streams are seeded from the time
  // The battle entry: a new game's battle N with the listed heroes and difficulty, or the battle of
  // save slot S; and a manual battle save after the last frame.
  std::optional<int> battle;
  std::vector<int> sortie;  // hero numbers, in sortie order
  int difficulty = 0;       // -1 easy, 0 normal, 1 hard, 2 very hard
  std::optional<int> loadSlot;
  std::optional<int> saveSlot;  // 10 to 27, the manual slots
  std::optional<int> story;     // a new game at this story script
  std::string error;            // set when the line could not be read
};

CommandLine ParseCommandLine(int argc, char** argv);
const char* UsageText();
