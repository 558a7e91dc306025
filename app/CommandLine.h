// The program's command line.
#pragma once
#include <optional>
#include <string>

struct CommandLine {
  bool headless = false;
  bool help = false;
  bool version = false;
  int frames = -1;  // -1: until the window closes (headless: one frame)
  std::string dataDir;
  std::string assetsDir;
  std::string inputScript;
  std::string screenshot;
  std::string error;  // set when the line could not be read
};

CommandLine ParseCommandLine(int argc, char** argv);
const char* UsageText();
