// MapPicture: the Tiled reader and the map drawing.
#include "tools/artgen/MapPicture.h"

#include <zlib.h>

#include <array>

#include "engine/FileIO.h"
#include "engine/Json.h"
#include "tools/artgen/TerrainArt.h"

namespace artgen {

namespace {
// Turns a Tiled JSON map into one picture in two steps. ReadTiledMap checks the sizes, takes the
// first tile layer, brings its data to one 32-bit value per cell and turns each value into a tile
// type. DrawMapPicture then draws the grid cell by cell and checks nothing itself, so a grid made
// in another way must also hold width × height valid types. The limit on the sides keeps a layer
// to 512 × 512 × 4 bytes, 1 MB, before any memory is taken for it.
constexpr int kMaxMapSide = 512;

// White space is skipped, as layer text may be broken into lines. A character outside the
// alphabet, or data after a padding sign, gives nothing.
std::optional<std::string> DecodeBase64(const std::string& text) {
  // Built once, on the first call. -1 marks characters outside the alphabet, and the casts to
  // unsigned char keep bytes above 127 from becoming negative indexes.
  static const std::array<int, 256> table = [] {
    std::array<int, 256> t{};
    t.fill(-1);
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(alphabet[i])] = i;
    return t;
  }();
  std::string out;
  int buffer = 0, bits = 0;
  size_t padding = 0;
  for (char c : text) {
    if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
    if (c == '=') {
      ++padding;
      continue;
    }
    if (padding) return std::nullopt;  // data after padding
    int v = table[static_cast<unsigned char>(c)];
    if (v < 0) return std::nullopt;
    buffer = (buffer << 6) | v;
    bits += 6;
    // Each character brings 6 bits and a byte leaves as soon as 8 are waiting. "QU" stands for 16
    // and 20, which make 1044 in 12 bits; shifted right by 4 that is 65, the letter A, and 4 bits
    // wait for the next character.
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<char>((buffer >> bits) & 0xFF));
    }
  }
  return out;
}

// Inflates a zlib stream that must hold exactly `expected` bytes.
std::optional<std::string> Inflate(const std::string& packed, size_t expected) {
  std::string out(expected, '\0');
  // uncompress reads the room available from size and writes back the length it produced. A longer
  // stream fails for lack of room and a shorter one leaves size below expected, so both are
  // refused.
  uLongf size = static_cast<uLongf>(expected);
  int result = uncompress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(packed.data()),
                          static_cast<uLong>(packed.size()));
  if (result != Z_OK || size != expected) return std::nullopt;
  return out;
}
}  // namespace

std::optional<TileGrid> ReadTiledMap(const std::filesystem::path& file, std::string& error) {
  // Sets the message and returns the empty result in one step, so each check can end with it. The
  // error text is left alone on success.
  auto fail = [&](const std::string& why) -> std::optional<TileGrid> {
    error = file.string() + ": " + why;
    return std::nullopt;
  };
  auto bytes = engine::ReadFile(file);
  if (!bytes) return fail("cannot be read");
  auto json = engine::ParseJson(*bytes);
  if (!json || !json->is_object()) return fail("not a JSON object");
  TileGrid grid;
  grid.width = engine::ReadInt(*json, "width");
  grid.height = engine::ReadInt(*json, "height");
  grid.tileWidth = engine::ReadInt(*json, "tilewidth");
  grid.tileHeight = engine::ReadInt(*json, "tileheight");
  if (grid.width <= 0 || grid.height <= 0 || grid.width > kMaxMapSide || grid.height > kMaxMapSide)
    return fail("width and height must be 1.." + std::to_string(kMaxMapSide));
  if (grid.tileWidth <= 0 || grid.tileHeight <= 0 || grid.tileWidth > 256 || grid.tileHeight > 256)
    return fail("tilewidth and tileheight must be 1..256");
  int firstGid = 1;
  const auto& tilesets = engine::Member(*json, "tilesets");
  // Only the first tileset counts; without one, tile values are counted from 1.
  if (tilesets.is_array() && !tilesets.empty()) firstGid = engine::ReadInt(tilesets[0], "firstgid");

  const engine::Json* layer = nullptr;
  for (const auto& candidate : engine::Member(*json, "layers"))
    if (engine::ReadText(candidate, "type") == "tilelayer") {
      // Points into the parsed JSON, which lives until the function returns. Later tile layers are
      // ignored.
      layer = &candidate;
      break;
    }
  if (!layer) return fail("no tile layer");
  size_t count = static_cast<size_t>(grid.width) * grid.height;
  std::vector<uint32_t> values;
  const auto& data = engine::Member(*layer, "data");
  if (data.is_string()) {
    if (engine::ReadText(*layer, "encoding") != "base64") return fail("text layer data must be base64");
    auto raw = DecodeBase64(data.get<std::string>());
    if (!raw) return fail("layer data is not valid base64");
    std::string compression = engine::ReadText(*layer, "compression");
    if (compression == "zlib") {
      // Each tile takes four bytes, so the unpacked length is known beforehand.
      raw = Inflate(*raw, count * 4);
      if (!raw) return fail("layer data does not inflate to width x height tiles");
    } else if (!compression.empty()) {
      return fail("unsupported layer compression \"" + compression + "\"");
    }
    // Needed for layers without compression, whose length has not been checked yet.
    if (raw->size() != count * 4) return fail("layer data does not hold width x height tiles");
    for (size_t i = 0; i < count; ++i) {
      const auto* p = reinterpret_cast<const unsigned char*>(raw->data() + i * 4);
      // Puts the value together from its lowest byte up, whatever the byte order of the machine.
      // The top byte is made unsigned first, since 128 or more shifted by 24 does not fit a signed
      // int.
      values.push_back(p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24));
    }
  } else if (data.is_array()) {
    if (data.size() != count) return fail("layer data does not hold width x height tiles");
    for (const auto& v : data) values.push_back(static_cast<uint32_t>(engine::ToInt(v)));
  } else {
    return fail("tile layer without data");
  }
  grid.types.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    // The top bits are the editor's flip flags, not part of the tile.
    int type = static_cast<int>(values[i] & 0x1FFFFFFFu) - firstGid;
    // An empty Tiled cell has the value 0; with a first number of 1 it becomes type -1 and is
    // refused here, so each cell must hold a tile.
    if (type < 0 || type >= kTileTypeCount)
      return fail("tile value " + std::to_string(values[i]) + " at (" + std::to_string(i % grid.width) + ", " +
                  std::to_string(i / grid.width) + ") is not a tile type 0.." + std::to_string(kTileTypeCount - 1));
    grid.types.push_back(type);
  }
  return grid;
}

Canvas DrawMapPicture(const TileGrid& grid) {
  Canvas canvas(grid.width * grid.tileWidth, grid.height * grid.tileHeight);
  for (int y = 0; y < grid.height; ++y)
    for (int x = 0; x < grid.width; ++x) {
      // Tiles are square in the art; a non-square map stretches them along the shorter side.
      float size = static_cast<float>(std::max(grid.tileWidth, grid.tileHeight));
      // Gives each cell a number of its own, as x stays below 1000 under the side limit: column 5
      // of row 2 gets 2006. The number does not change between runs.
      uint64_t variation = static_cast<uint64_t>(y) * 1000 + x + 1;
      Canvas tile(static_cast<int>(size), static_cast<int>(size));
      DrawTerrainTile(tile, 0, 0, size, grid.TypeAt(x, y), variation);
      // Square tiles are copied as they are; only other maps pay for scaling.
      if (grid.tileWidth == grid.tileHeight) {
        canvas.Draw(tile, x * grid.tileWidth, y * grid.tileHeight);
      } else {
        canvas.Draw(tile.Scaled(grid.tileWidth, grid.tileHeight), x * grid.tileWidth, y * grid.tileHeight);
      }
    }
  return canvas;
}

}  // namespace artgen
