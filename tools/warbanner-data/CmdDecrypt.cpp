// warbanner-data decrypt.
#include <cstdio>

#include "tools/warbanner-data/Commands.h"

namespace datatool {

int CmdDecrypt(const CommandArgs&) {
  std::fputs("not built yet\n", stderr);
  return 1;
}

}  // namespace datatool
