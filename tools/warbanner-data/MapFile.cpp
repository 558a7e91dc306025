// Tiled JSON maps: base64 + zlib cell data, the checks a map must pass, and the grid print.
#include "tools/warbanner-data/MapFile.h"

#include "foundation/shell/Base64.h"
#include "foundation/shell/ZlibComdivss.h"

namespace datatool {

namespace {

// The largest map the game accepts; it bounds the inflated size of a layer.
constexpr int kMaxSide = 1000;
// Four bytes per cell give 4,000,000 bytes. Starting with size_t keeps the whole product in that
// type.
constexpr size_t kMaxLayerBytes = size_t{kMaxSide} * kMaxSide * 4;

// A number written as 16.0 is parsed as floating point and so is not accepted.
bool IsInteger(const engine::Json& value) { return value.is_number_integer(); }

}  // namespace

// Does no bounds check: x and y must lie inside the map. An id of 0x80000005 loses its flip bit,
// becomes 5 and gives type 4.
int TileMap::TerrainAt(int x, int y) const {
  uint32_t gid = cells[static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(width)] & ~kFlipBits;
  return gid == 0 ? -1 : static_cast<int>(gid) - 1;
}

// The checks stop at the first failure, and error is written only then. Of the layers and tile
// sets only the first of each is looked at.
std::optional<TileMap> DecodeTileMap(const engine::Json& document, std::string& error) {
  if (!document.is_object()) {
    error = "a map must be a JSON object";
    return std::nullopt;
  }
  TileMap map;
  for (auto [key, target] : {std::pair<const char*, int*>{"width", &map.width},
                             {"height", &map.height},
                             {"tilewidth", &map.tileWidth},
                             {"tileheight", &map.tileHeight}}) {
    const engine::Json& value = engine::Member(document, key);
    // Compared as 64-bit before the narrowing to int, so 4294967297 is refused and cannot wrap
    // round to 1.
    if (!IsInteger(value) || value.get<int64_t>() < 1 || value.get<int64_t>() > kMaxSide) {
      error = std::string(key) + ": must be a whole number from 1 to " + std::to_string(kMaxSide);
      return std::nullopt;
    }
    *target = value.get<int>();
  }
  const engine::Json& layers = engine::Member(document, "layers");
  if (!layers.is_array() || layers.empty() || !layers[0].is_object()) {
    error = "layers: must hold at least one layer";
    return std::nullopt;
  }
  const engine::Json& layer = layers[0];
  const engine::Json& encoding = engine::Member(layer, "encoding");
  if (!encoding.is_null() && encoding != "base64") {
    error = "layers[0].encoding: must be \"base64\"";
    return std::nullopt;
  }
  const engine::Json& compression = engine::Member(layer, "compression");
  if (!compression.is_null() && compression != "zlib") {
    error = "layers[0].compression: must be \"zlib\"";
    return std::nullopt;
  }
  const engine::Json& data = engine::Member(layer, "data");
  if (!data.is_string()) {
    error = "layers[0].data: must be base64 text";
    return std::nullopt;
  }
  std::string text = data.get<std::string>();
  std::erase(text, '\\');  // some writers escape "/" as "\/"
  auto packed = Base64::Decode(text);
  if (!packed) {
    error = "layers[0].data: is not valid base64";
    return std::nullopt;
  }
  // Both sides are at most 1000 by now, so the product is at most 1,000,000.
  size_t needed = static_cast<size_t>(map.width) * static_cast<size_t>(map.height);
  auto raw = ZlibComdivss::DecomdivssBytes(*packed, kMaxLayerBytes);
  if (!raw) {
    error = "layers[0].data: is not a complete zlib stream (of at most 1000 x 1000 cells)";
    return std::nullopt;
  }
  // The division ignores one to three leftover bytes at the end.
  size_t count = raw->size() / 4;
  if (count < needed) {
    error = "layers[0].data: holds " + std::to_string(count) + " cells, the map needs " + std::to_string(needed);
    return std::nullopt;
  }
  // Surplus cells are kept and checked like the others, so cells may hold more than width x height
  // entries; the size must not be used to work out the map's height.
  map.cells.resize(count);
  for (size_t i = 0; i < count; ++i) {
    const auto* b = reinterpret_cast<const unsigned char*>(raw->data() + i * 4);
    // Joining the bytes by hand makes the result independent of the machine's byte order, and
    // unsigned char prevents sign extension. The bytes 05 00 00 80 give 0x80000005.
    map.cells[i] = static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 | static_cast<uint32_t>(b[2]) << 16 |
                   static_cast<uint32_t>(b[3]) << 24;
    // Only this copy is masked. The stored cell keeps its flip bits, which FlippedCells looks for
    // later.
    uint32_t gid = map.cells[i] & ~kFlipBits;
    if (gid > kTileTypeCount) {
      // Turns the index back into coordinates: on a map 20 wide, cell 45 is (5, 2).
      error = "layers[0].data: cell (" + std::to_string(i % static_cast<size_t>(map.width)) + ", " +
              std::to_string(i / static_cast<size_t>(map.width)) + ") has tile " + std::to_string(gid) +
              ", beyond the " + std::to_string(kTileTypeCount) + " terrain tiles";
      return std::nullopt;
    }
  }
  const engine::Json& tilesets = engine::Member(document, "tilesets");
  if (!tilesets.is_array() || tilesets.empty() || !tilesets[0].is_object()) {
    error = "tilesets: must hold at least one tile set";
    return std::nullopt;
  }
  const engine::Json& firstGid = engine::Member(tilesets[0], "firstgid");
  // TerrainAt always subtracts 1 from an id, which gives the right type only when the first tile
  // set starts at 1.
  if (!IsInteger(firstGid) || firstGid.get<int64_t>() != 1) {
    error = "tilesets[0].firstgid: must be 1";
    return std::nullopt;
  }
  map.firstGid = 1;
  return map;
}

// Gives positions in cells, not coordinates: x is the index modulo the width and y the index
// divided by it. Surplus cells are included.
std::vector<int> FlippedCells(const TileMap& map) {
  std::vector<int> flipped;
  for (size_t i = 0; i < map.cells.size(); ++i) {
    if (map.cells[i] & kFlipBits) flipped.push_back(static_cast<int>(i));
  }
  return flipped;
}

std::string EncodeLayerData(const std::string& cellBytes) {
  return Base64::Encode(ZlibComdivss::compressBytes(cellBytes).value_or(""));
}

// The width is taken from the first row, so all rows must be equally long, or the cell data will
// not fit the stated size. An empty terrain gives a 0 x 0 map, which DecodeTileMap refuses.
engine::Json EncodeTileMap(const std::vector<std::vector<int>>& terrain, int tileSize) {
  int height = static_cast<int>(terrain.size());
  int width = height == 0 ? 0 : static_cast<int>(terrain[0].size());
  std::string raw;
  for (const auto& row : terrain) {
    for (int type : row) {
      // Adding 1 turns -1 into 0, the empty cell, and type 4 into id 5.
      uint32_t gid = static_cast<uint32_t>(type + 1);
      // Writes the lowest byte first, the order DecodeTileMap reads: id 5 becomes 05 00 00 00.
      for (int shift = 0; shift < 32; shift += 8) raw.push_back(static_cast<char>((gid >> shift) & 0xFF));
    }
  }
  engine::Json layer = {{"compression", "zlib"},
                        {"data", EncodeLayerData(raw)},
                        {"encoding", "base64"},
                        {"height", height},
                        {"id", 1},
                        {"name", "terrain"},
                        {"opacity", 1},
                        {"type", "tilelayer"},
                        {"visible", true},
                        {"width", width},
                        {"x", 0},
                        {"y", 0}};
  engine::Json tileset = {{"columns", 10},          {"firstgid", 1},
                          {"name", "terrain"},      {"tilecount", kTileTypeCount},
                          {"tileheight", tileSize}, {"tilewidth", tileSize}};
  // DecodeTileMap reads back only the sizes, the first layer's encoding, compression and data, and
  // the first tile set's firstgid. Json::array keeps layers and tilesets lists even though each
  // holds one element, as that reader requires.
  return {{"compressionlevel", -1},
          {"height", height},
          {"infinite", false},
          {"layers", engine::Json::array({layer})},
          {"nextlayerid", 2},
          {"nextobjectid", 1},
          {"orientation", "orthogonal"},
          {"renderorder", "right-down"},
          {"tiledversion", "1.8.2"},
          {"tileheight", tileSize},
          {"tilesets", engine::Json::array({tileset})},
          {"tilewidth", tileSize},
          {"type", "map"},
          {"version", "1.8"},
          {"width", width}};
}

// Types come through TerrainAt, so a flipped cell prints like an unflipped one. Surplus cells past
// the last row are not shown.
std::string FormatTerrainGrid(const TileMap& map) {
  std::string out = std::to_string(map.width) + " x " + std::to_string(map.height) + " tiles of " +
                    std::to_string(map.tileWidth) + " x " + std::to_string(map.tileHeight) + " pixels\n";
  for (int y = 0; y < map.height; ++y) {
    for (int x = 0; x < map.width; ++x) {
      int type = map.TerrainAt(x, y);
      std::string cell = type < 0 ? ".." : std::to_string(type);
      // One space parts the cells and another pads single digits, so type 4, an empty cell and
      // type 12 print as " 4 .. 12".
      if (x > 0) out += ' ';
      if (cell.size() < 2) out += ' ';
      out += cell;
    }
    out += '\n';
  }
  return out;
}

}  // namespace datatool
