// warbanner-data lint.
#include <cstdio>

#include "tools/warbanner-data/Commands.h"

namespace datatool {

int CmdLint(const CommandArgs&) {
  std::fputs("not built yet\n", stderr);
  return 1;
}

}  // namespace datatool
