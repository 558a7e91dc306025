// warbanner-data build: checks the content and writes the built-in resource folder.
#include <cstdio>

#include "foundation/shell/CryptoHelper.h"
#include "foundation/shell/DataKey.h"
#include "tools/warbanner-data/Commands.h"
#include "tools/warbanner-data/ContentBuild.h"

namespace datatool {

// Runs BuildContent over the content folder, giving it a function that enciphers plain text with
// the data key. The key is settled and checked first, so a key problem ends the command before
// BuildContent is called. Faults and errors are all printed before the exit code is chosen.
int CmdBuild(const CommandArgs& args) {
  if (args.positional.size() != 1 || args.output.empty()) {
    std::fputs("usage: warbanner-data [--key TEXT] build CONTENT --out FOLDER\n", stderr);
    return 2;
  }
  if (!args.key.empty()) SetDataKeyOverride(args.key);
  if (auto problem = DataKeyProblem()) {
    std::fprintf(stderr, "build: %s\n", problem->c_str());
    return 1;
  }
  const std::string key = DataKey();
  // The function holds key by reference, so key has to outlive this call.
  BuildReport report = BuildContent(args.positional[0], args.output,
                                    [&key](std::string_view plain) { return CryptoHelper::AesEncrypt(plain, key); });
  for (const ContentFault& fault : report.faults) std::fprintf(stderr, "%s\n", fault.Text().c_str());
  for (const std::string& error : report.errors) std::fprintf(stderr, "build: %s\n", error.c_str());
  if (!report.Ok()) {
    std::fprintf(stderr, "build: failed, %zu content fault(s), %zu error(s)\n", report.faults.size(),
                 report.errors.size());
    return 1;
  }
  std::printf("build: %d file(s) written, %d unchanged, in %s\n", report.written, report.unchanged,
              args.output.c_str());
  return 0;
}

}  // namespace datatool
