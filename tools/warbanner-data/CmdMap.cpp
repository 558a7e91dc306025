// warbanner-data map: prints the terrain grid of a map, from its Tiled JSON source or built file.
#include <cstdio>

#include "engine/FileIO.h"
#include "foundation/shell/CryptoHelper.h"
#include "foundation/shell/DataKey.h"
#include "tools/warbanner-data/Commands.h"
#include "tools/warbanner-data/MapFile.h"

namespace datatool {

int CmdMap(const CommandArgs& args) {
  if (args.positional.size() != 1) {
    std::fputs("usage: warbanner-data [--key TEXT] map FILE\n", stderr);
    return 2;
  }
  const std::string& input = args.positional[0];
  auto bytes = engine::ReadFile(input);
  if (!bytes) {
    std::fprintf(stderr, "map: cannot read %s\n", input.c_str());
    return 1;
  }
  auto document = engine::ParseJson(*bytes);
  if (!document) {
    // Not plain JSON: a built map, enciphered with the data key.
    if (!args.key.empty()) SetDataKeyOverride(args.key);
    if (auto problem = DataKeyProblem()) {
      std::fprintf(stderr, "map: %s\n", problem->c_str());
      return 1;
    }
    auto plain = CryptoHelper::AesDecrypt(*bytes, DataKey());
    if (plain) document = engine::ParseJson(*plain);
    if (!document) {
      std::fprintf(stderr, "map: %s is neither map JSON nor a built map for this data key\n", input.c_str());
      return 1;
    }
  }
  std::string error;
  auto map = DecodeTileMap(*document, error);
  if (!map) {
    std::fprintf(stderr, "map: %s: %s\n", input.c_str(), error.c_str());
    return 1;
  }
  std::fputs(FormatTerrainGrid(*map).c_str(), stdout);
  return 0;
}

}  // namespace datatool
