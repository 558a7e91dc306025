// warbanner-data decrypt: prints a data text or save file (enciphered or plain) as plain text.
#include <cstdio>
#include <string>

#include "engine/FileIO.h"
#include "foundation/shell/DataKey.h"
#include "foundation/shell/SaveCodec.h"
#include "tools/warbanner-data/Commands.h"

namespace datatool {

int CmdDecrypt(const CommandArgs& args) {
  if (args.positional.size() != 1) {
    std::fputs("usage: warbanner-data [--key TEXT] decrypt FILE\n", stderr);
    return 2;
  }
  if (!args.key.empty()) SetDataKeyOverride(args.key);
  if (auto problem = DataKeyProblem()) {
    std::fprintf(stderr, "decrypt: %s\n", problem->c_str());
    return 1;
  }
  const std::string& input = args.positional[0];
  auto cipher = engine::ReadFile(input);
  if (!cipher) {
    std::fprintf(stderr, "decrypt: cannot read %s\n", input.c_str());
    return 1;
  }
  // Saves may be plain JSON; they print as they are.
  auto plain = SaveCodec::Decode(*cipher, DataKey());
  if (!plain) {
    std::fprintf(stderr, "decrypt: %s could not be deciphered (wrong key or not an enciphered file)\n", input.c_str());
    return 1;
  }
  bool ok = std::fwrite(plain->data(), 1, plain->size(), stdout) == plain->size();
  return std::fflush(stdout) == 0 && ok ? 0 : 1;
}

}  // namespace datatool
