// warbanner-data pack.
#include <cstdio>

#include "tools/warbanner-data/Commands.h"

namespace datatool {

int CmdPack(const CommandArgs&) {
  std::fputs("not built yet\n", stderr);
  return 1;
}

}  // namespace datatool
