// warbanner-data encrypt: enciphers a file with the data key.
#include <cstdio>
#include <string>

#include "engine/FileIO.h"
#include "foundation/shell/CryptoHelper.h"
#include "foundation/shell/DataKey.h"
#include "tools/warbanner-data/Commands.h"

namespace datatool {

// Reads one file whole, enciphers it with the data key and sends the result to --out or, without
// it, to standard output. The key override has to be set before DataKeyProblem and DataKey are
// called, so that a key from --key is in place for both.
int CmdEncrypt(const CommandArgs& args) {
  if (args.positional.size() != 1) {
    std::fputs("usage: warbanner-data [--key TEXT] encrypt IN [--out OUT]\n", stderr);
    return 2;
  }
  if (!args.key.empty()) SetDataKeyOverride(args.key);
  if (auto problem = DataKeyProblem()) {
    std::fprintf(stderr, "encrypt: %s\n", problem->c_str());
    return 1;
  }
  const std::string& input = args.positional[0];
  auto plain = engine::ReadFile(input);
  if (!plain) {
    std::fprintf(stderr, "encrypt: cannot read %s\n", input.c_str());
    return 1;
  }
  auto cipher = CryptoHelper::AesEncrypt(*plain, DataKey());
  if (!cipher) {
    std::fprintf(stderr, "encrypt: %s could not be enciphered\n", input.c_str());
    return 1;
  }
  if (args.output.empty()) {
    // The cipher goes out by its size with no newline added; the flush brings out write errors
    // still held in the buffer.
    bool ok = std::fwrite(cipher->data(), 1, cipher->size(), stdout) == cipher->size();
    return std::fflush(stdout) == 0 && ok ? 0 : 1;
  }
  if (!engine::WriteFileAtomic(args.output, *cipher)) {
    std::fprintf(stderr, "encrypt: cannot write %s\n", args.output.c_str());
    return 1;
  }
  return 0;
}

}  // namespace datatool
