// The program's command line.
#include "app/CommandLine.h"

#include <charconv>

CommandLine ParseCommandLine(int argc, char** argv) {
  CommandLine line;
  auto needValue = [&](int& i, std::string& out) {
    if (i + 1 >= argc) {
      line.error = std::string(argv[i]) + " needs a value";
      return false;
    }
    out = argv[++i];
    return true;
  };
  for (int i = 1; i < argc && line.error.empty(); ++i) {
    std::string arg = argv[i];
    std::string value;
    if (arg == "--headless") {
      line.headless = true;
    } else if (arg == "--help" || arg == "-h") {
      line.help = true;
    } else if (arg == "--version") {
      line.version = true;
    } else if (arg == "--frames") {
      if (!needValue(i, value)) break;
      int frames = 0;
      auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), frames);
      if (ec != std::errc() || end != value.data() + value.size() || frames < 0)
        line.error = "--frames needs a count, not \"" + value + "\"";
      else
        line.frames = frames;
    } else if (arg == "--data-dir") {
      needValue(i, line.dataDir);
    } else if (arg == "--assets-dir") {
      needValue(i, line.assetsDir);
    } else if (arg == "--input-script") {
      needValue(i, line.inputScript);
    } else if (arg == "--screenshot") {
      needValue(i, line.screenshot);
    } else if (arg == "--dump-ui") {
      needValue(i, line.dumpUi);
    } else if (arg == "--seed") {
      if (!needValue(i, value)) break;
      std::uint64_t seed = 0;
      auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
      if (ec != std::errc() || end != value.data() + value.size() || value.empty())
        line.error = "--seed needs a whole number, not \"" + value + "\"";
      else
        line.seed = seed;
    } else {
      line.error = "unknown option " + arg;
    }
  }
  return line;
}

const char* UsageText() {
  return "usage: warbanner [options]\n"
         "  --headless            run without a window on the manual clock\n"
         "  --frames N            run N frames, then exit\n"
         "  --data-dir DIR        persistent data folder (saves, settings)\n"
         "  --assets-dir DIR      built-in resource folder\n"
         "  --input-script FILE   replay a script of timed inputs (headless: until it ends)\n"
         "  --dump-ui FILE        write the UI as JSON lines, at each script dump and at exit\n"
         "  --seed N              seed the random streams (default: from the time)\n"
         "  --screenshot FILE     write frame N as a PNG (with --frames N), then exit\n"
         "  --version             print the version text\n"
         "  --help                print this text\n";
}
