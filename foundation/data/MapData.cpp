// Cell access of a tile map.
#include "foundation/data/MapData.h"

#include <cstddef>

#include "foundation/data/CodeTables.h"

// Outside the map there is no tile: reads give None and writes change nothing, never a stray
// memory access.
int MapData::GetTileID(int tx, int ty) const {
  if (!Contains(tx, ty)) return None;
  size_t cell = static_cast<size_t>(tx) + static_cast<size_t>(ty) * static_cast<size_t>(m_Width);
  if (cell >= data.size()) return None;
  return static_cast<int>(data[cell]) - 1;
}

void MapData::SetTileGID(int gid, int tx, int ty) {
  if (!Contains(tx, ty)) return;
  size_t cell = static_cast<size_t>(tx) + static_cast<size_t>(ty) * static_cast<size_t>(m_Width);
  if (cell < data.size()) data[cell] = static_cast<std::uint32_t>(gid);
}
