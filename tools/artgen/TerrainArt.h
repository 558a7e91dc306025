// Terrain tiles: one colour and pattern per tile type 0..29, drawn alone or into a map picture.
#pragma once
#include <cstdint>

#include "tools/artgen/Canvas.h"

namespace artgen {

constexpr int kTileTypeCount = 30;
constexpr int kTileSize = 48;

// Draws tile `type` into the square (x, y, size); `variation` shifts its small details so that a
// map of one terrain does not look stamped.
void DrawTerrainTile(Canvas& canvas, float x, float y, float size, int type, uint64_t variation);
// The main colour of a tile type (the contact sheet and the tests read it).
Rgba TerrainColour(int type);

}  // namespace artgen
