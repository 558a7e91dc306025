// Battle map pictures: a Tiled JSON map (base64 + zlib layer data) read into a grid of tile
// types and drawn tile by tile.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/artgen/Canvas.h"

namespace artgen {

struct TileGrid {
  int width = 0, height = 0;
  int tileWidth = 48, tileHeight = 48;
  std::vector<int> types;  // row after row, top row first
  int TypeAt(int x, int y) const { return types[static_cast<size_t>(y) * width + x]; }
};

// Reads a map; on any fault returns nothing and says why in `error`.
std::optional<TileGrid> ReadTiledMap(const std::filesystem::path& file, std::string& error);
Canvas DrawMapPicture(const TileGrid& grid);

}  // namespace artgen
