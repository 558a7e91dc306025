// warbanner-data encrypt.
#include <cstdio>

#include "tools/warbanner-data/Commands.h"

namespace datatool {

int CmdEncrypt(const CommandArgs&) {
  std::fputs("not built yet\n", stderr);
  return 1;
}

}  // namespace datatool
