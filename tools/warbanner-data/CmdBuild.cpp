// warbanner-data build.
#include <cstdio>

#include "tools/warbanner-data/Commands.h"

namespace datatool {

int CmdBuild(const CommandArgs&) {
  std::fputs("not built yet\n", stderr);
  return 1;
}

}  // namespace datatool
