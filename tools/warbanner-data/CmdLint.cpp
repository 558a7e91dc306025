// warbanner-data lint: the content checks alone.
#include <cstdio>

#include "tools/warbanner-data/Commands.h"
#include "tools/warbanner-data/ContentChecks.h"

namespace datatool {

// Reads a content folder, runs the checks on it and prints what both steps found; nothing is
// written.
int CmdLint(const CommandArgs& args) {
  std::string root = args.positional.empty() ? "content" : args.positional[0];
  std::vector<ContentFault> faults;
  ContentSet content = ReadContentFolder(root, faults);
  std::vector<ContentFault> checks = CheckContent(content);
  // Reading faults do not stop the checks, so one run reports both kinds, and either kind makes
  // the exit code 1.
  faults.insert(faults.end(), checks.begin(), checks.end());
  for (const ContentFault& fault : faults) std::fprintf(stderr, "%s\n", fault.Text().c_str());
  if (!faults.empty()) {
    std::fprintf(stderr, "%zu content fault(s) in %s\n", faults.size(), root.c_str());
    return 1;
  }
  std::printf("%s: %zu files, no faults\n", root.c_str(), content.sources.size());
  return 0;
}

}  // namespace datatool
