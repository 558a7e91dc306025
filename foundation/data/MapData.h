// One tile map: size in tiles, tile size in pixels, and one global tile id per cell, row-major
// from the top row.
#pragma once
#include <cstdint>
#include <vector>

struct MapData {
  int m_Height = 0;
  int m_Width = 0;
  int m_TileWidth = 0;
  int m_TileHeight = 0;
  std::vector<std::uint32_t> data;
  int firstGid = 0;

  // The terrain type (TileType) of the cell; -1 for an empty cell or one outside the map.
  int GetTileID(int tx, int ty) const;
  // Writes the cell's global id (the battle map writes terrain type + firstGid).
  void SetTileGID(int gid, int tx, int ty);
  bool Contains(int tx, int ty) const { return tx >= 0 && ty >= 0 && tx < m_Width && ty < m_Height; }
};
