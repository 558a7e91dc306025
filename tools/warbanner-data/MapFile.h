// Tile maps in the Tiled editor's JSON form: decoding with the checks every map must pass, and
// the terrain grid as text.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "foundation/data/CodeTables.h"

namespace datatool {

struct TileMap {
  int width = 0;
  int height = 0;
  int tileWidth = 0;
  int tileHeight = 0;
  int firstGid = 0;
  std::vector<uint32_t> cells;  // global ids, row after row; 0 is an empty cell

  // The terrain type of a cell: global id - 1, or -1 for an empty cell.
  int TerrainAt(int x, int y) const;
};

constexpr uint32_t kFlipBits = 0xE0000000u;

// Decodes a map and checks it: sizes, a first layer of base64 + zlib cells ("encoding" and
// "compression", when present, must say so), at least width × height cells, first tile set with
// firstgid 1, every cell 0..30 once the flip bits are masked. A failure gives nothing and an
// error naming the member at fault.
std::optional<TileMap> DecodeTileMap(const engine::Json& document, std::string& error);

// Cells that carry the editor's flip flags (the game reads ids unmasked, so content must not).
std::vector<int> FlippedCells(const TileMap& map);

// Cell bytes (little-endian 32-bit ids) as layer data: zlib, then base64.
std::string EncodeLayerData(const std::string& cellBytes);

// Builds a map document from terrain types (-1 for empty), as the Tiled editor writes it.
engine::Json EncodeTileMap(const std::vector<std::vector<int>>& terrain, int tileSize);

// Header line, then one line per row: each cell's terrain type in two columns, ".." when empty.
std::string FormatTerrainGrid(const TileMap& map);

}  // namespace datatool
