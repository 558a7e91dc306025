// The program's command line.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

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
  std::string error;                  // set when the line could not be read
};

CommandLine ParseCommandLine(int argc, char** argv);
const char* UsageText();
