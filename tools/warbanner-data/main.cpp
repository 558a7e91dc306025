// warbanner-data: dispatches to one command.
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "tools/warbanner-data/Commands.h"

namespace {

// Splits the command line into options, a command name and positional arguments, then calls the
// matching function from a table. That function's result becomes the exit code; an unknown or
// absent command prints the usage and gives 2. The usage text and the table in main are separate
// lists, so a new command needs an entry in both.
void Usage() {
  std::puts(
      "usage: warbanner-data [--key TEXT] COMMAND ...\n"
      "  encrypt IN [--out OUT]      encipher a file with the data key\n"
      "  decrypt FILE                decipher a data text or save to standard output\n"
      "  pack FOLDER --out FOLDER    build asset archives and their manifest\n"
      "  build CONTENT --out FOLDER  check the content and write the built-in resources\n"
      "  lint CONTENT                check the content only\n"
      "  map FILE                    print the terrain grid of a map (Tiled JSON or built)");
}

}  // namespace

int main(int argc, char** argv) {
  using namespace datatool;
  const std::map<std::string, int (*)(const CommandArgs&)> commands = {
      {"encrypt", CmdEncrypt}, {"decrypt", CmdDecrypt}, {"pack", CmdPack},
      {"build", CmdBuild},     {"lint", CmdLint},       {"map", CmdMap},
  };
  CommandArgs args;
  std::string command;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Options are taken before or after the command, and a repeated one overrides the earlier
    // value. Without a following argument, --key or --out is treated as an ordinary word.
    if (arg == "--key" && i + 1 < argc) {
      args.key = argv[++i];
    } else if (arg == "--out" && i + 1 < argc) {
      args.output = argv[++i];
    } else if (arg == "--help" || arg == "-h") {
      Usage();
      return 0;
    } else if (command.empty()) {
      command = arg;
    } else {
      args.positional.push_back(arg);
    }
  }
  // With no command given the name is empty, which is not in the table.
  auto it = commands.find(command);
  if (it == commands.end()) {
    Usage();
    return 2;
  }
  return it->second(args);
}
