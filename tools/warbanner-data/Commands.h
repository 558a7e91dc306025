// The commands of warbanner-data, one source file each.
#pragma once
#include <string>
#include <vector>

namespace datatool {

struct CommandArgs {
  std::vector<std::string> positional;  // after the command name, options removed
  std::string key;                      // --key TEXT, or empty for the configured data key
  std::string output;                   // --out PATH, or empty
};

int CmdEncrypt(const CommandArgs& args);  // encrypt IN [--out OUT]
int CmdDecrypt(const CommandArgs& args);  // decrypt FILE: plain text to standard output
int CmdPack(const CommandArgs& args);     // pack FOLDER --out FOLDER: asset archives and manifest
int CmdBuild(const CommandArgs& args);    // build CONTENT --out RESOURCES
int CmdLint(const CommandArgs& args);     // lint CONTENT
int CmdMap(const CommandArgs& args);      // map FILE: the terrain grid of a map

}  // namespace datatool
