// Tile map decoding: the cell layout, the tolerated escapes, the rejections that keep a bad map
// from being read out of range later, and the grid print.
#include <gtest/gtest.h>

#include <functional>

#include "engine/FileIO.h"
#include "engine/Log.h"
#include "tools/warbanner-data/MapFile.h"

namespace {

using datatool::DecodeTileMap;
using engine::Json;

// Lays each cell out as four bytes, lowest first, whatever the machine's own byte order. Cell 30
// becomes 1E 00 00 00 and 0x40000003 becomes 03 00 00 40.
std::string CellBytes(const std::vector<uint32_t>& cells) {
  std::string raw;
  for (uint32_t gid : cells) {
    for (int shift = 0; shift < 32; shift += 8) raw.push_back(static_cast<char>((gid >> shift) & 0xFF));
  }
  return raw;
}

// A 2 x 2 map as the Tiled editor (1.8) writes it, with the given layer data.
Json TwoByTwo(const std::string& layerData) {
  Json map = datatool::EncodeTileMap({{0, 0}, {0, 0}}, 48);
  // Just the data text is swapped, so the map still claims 2 x 2 cells however many the new data
  // holds. The tests for too few and for extra cells depend on that.
  map["layers"][0]["data"] = layerData;
  return map;
}

// The terrain type is the global id less the first id, 1, so cells 1, 2 and 30 read as 0, 1 and
// 29, and the empty cell 0 reads as -1. TerrainAt takes the column first: (1, 0) is the second
// cell and (0, 1) the third.
TEST(TileMapDecode, CellsAreRowMajorGlobalIds) {
  std::string error;
  auto map = DecodeTileMap(TwoByTwo(datatool::EncodeLayerData(CellBytes({1, 2, 0, 30}))), error);
  ASSERT_TRUE(map) << error;
  EXPECT_EQ(map->cells, (std::vector<uint32_t>{1, 2, 0, 30}));
  EXPECT_EQ(map->TerrainAt(0, 0), 0);
  EXPECT_EQ(map->TerrainAt(1, 0), 1);
  EXPECT_EQ(map->TerrainAt(0, 1), -1);
  EXPECT_EQ(map->TerrainAt(1, 1), 29);
  EXPECT_EQ(map->tileWidth, 48);
  EXPECT_EQ(map->firstGid, 1);
}

TEST(TileMapDecode, EscapedSlashesReadTheSame) {
  // Find cells whose base64 text has a "/" so the escape matters.
  std::string data;
  std::vector<uint32_t> cells = {1, 2, 3, 4};
  // The remainders keep each id within 0 to 30, which the decoder accepts; 31 is refused. The
  // condition is tested before the next cells are made, so on leaving the loop cells and data
  // still belong together.
  for (uint32_t seed = 1; data.find('/') == std::string::npos && seed < 3000; ++seed) {
    cells = {seed % 31, (seed * 7) % 31, (seed * 13) % 31, (seed * 17) % 31};
    data = datatool::EncodeLayerData(CellBytes(cells));
  }
  ASSERT_NE(data.find('/'), std::string::npos);
  std::string escaped;
  // The backslash is put into the string value itself and no JSON parser runs afterwards to remove
  // it, so the layer decoder has to cope with it.
  for (char c : data) escaped += c == '/' ? std::string("\\/") : std::string(1, c);
  std::string error;
  auto map = DecodeTileMap(TwoByTwo(escaped), error);
  ASSERT_TRUE(map) << error;
  EXPECT_EQ(map->cells, cells);
}

TEST(TileMapDecode, ExtraCellsAreAcceptedAndAFlippedCellReadsMasked) {
  std::string error;
  // Five cells are given for a map of four. The second carries a flip flag in its high bits; with
  // that masked off the id is 3, hence terrain 2, and FlippedCells still reports the cell by its
  // index, 1.
  auto map = DecodeTileMap(TwoByTwo(datatool::EncodeLayerData(CellBytes({1, 0x40000003u, 5, 6, 7}))), error);
  ASSERT_TRUE(map) << error;
  EXPECT_EQ(map->TerrainAt(1, 0), 2);
  EXPECT_EQ(datatool::FlippedCells(*map), std::vector<int>{1});
}

struct Rejection {
  // Used unchanged as the test's name, so it may hold letters, digits and underscores but no
  // spaces.
  const char* what;
  std::function<void(Json&)> breakIt;
  // Matched anywhere in the decoder's message, so a row may give just the member's path where the
  // rest of the wording does not matter.
  const char* error;
};
void PrintTo(const Rejection& r, std::ostream* out) { *out << r.what; }

class TileMapRejection : public testing::TestWithParam<Rejection> {};

TEST_P(TileMapRejection, IsRefusedWithTheMemberAtFault) {
  // The starting map has four cells with ids in range, so the refusal comes from the row's edit.
  Json map = TwoByTwo(datatool::EncodeLayerData(CellBytes({1, 2, 3, 4})));
  GetParam().breakIt(map);
  engine::LogCapture quiet;  // the zlib codec logs its own failures
  std::string error;
  EXPECT_FALSE(DecodeTileMap(map, error));
  EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

const Rejection kRejections[] = {
    {"firstgid_2", [](Json& m) { m["tilesets"][0]["firstgid"] = 2; }, "tilesets[0].firstgid: must be 1"},
    {"firstgid_missing", [](Json& m) { m["tilesets"][0].erase("firstgid"); }, "tilesets[0].firstgid"},
    {"no_tilesets", [](Json& m) { m.erase("tilesets"); }, "tilesets: must hold"},
    {"no_layers", [](Json& m) { m["layers"] = Json::array(); }, "layers: must hold"},
    {"zero_width", [](Json& m) { m["width"] = 0; }, "width: must be a whole number"},
    {"width_as_text", [](Json& m) { m["width"] = "2"; }, "width: must be a whole number"},
    {"csv", [](Json& m) { m["layers"][0]["encoding"] = "csv"; }, "layers[0].encoding"},
    {"gzip", [](Json& m) { m["layers"][0]["compression"] = "gzip"; }, "layers[0].compression"},
    {"data_as_array",
     [](Json& m) {
       m["layers"][0]["data"] = Json::array({1, 2, 3, 4});
     },
     "layers[0].data: must be base64"},
    {"bad_base64", [](Json& m) { m["layers"][0]["data"] = "abc"; }, "is not valid base64"},
    {"not_zlib", [](Json& m) { m["layers"][0]["data"] = "AAAAAAAA"; }, "is not a complete zlib stream"},
    {"truncated_zlib",
     [](Json& m) {
       // Eight base64 characters are two whole groups, so the text keeps its grouping while the
       // compressed stream loses its end, including the checksum that closes a zlib stream.
       std::string whole = datatool::EncodeLayerData(CellBytes({1, 2, 3, 4}));
       m["layers"][0]["data"] = whole.substr(0, whole.size() - 8);
     },
     "layers[0].data"},
    {"too_few_cells",
     [](Json& m) {
       m["layers"][0]["data"] = datatool::EncodeLayerData(CellBytes({1, 2, 3}));
     },
     "holds 3 cells, the map needs 4"},
    {"tile_31",
     [](Json& m) {
       // 31 is the first id past the accepted 30. It is the third cell of a map two wide, so the
       // message places it at column 0, row 1.
       m["layers"][0]["data"] = datatool::EncodeLayerData(CellBytes({1, 2, 31, 4}));
     },
     "cell (0, 1) has tile 31"},
};

INSTANTIATE_TEST_SUITE_P(Maps, TileMapRejection, testing::ValuesIn(kRejections),
                         [](const testing::TestParamInfo<Rejection>& info) { return std::string(info.param.what); });

TEST(TileMapGrid, PrintsEachRowsTerrainTypes) {
  std::string error;
  // Ids 1, 19, 0 and 30 print as 0, 18, two dots and 29. Types are padded to two characters so
  // that the columns line up.
  auto map = DecodeTileMap(TwoByTwo(datatool::EncodeLayerData(CellBytes({1, 19, 0, 30}))), error);
  ASSERT_TRUE(map) << error;
  EXPECT_EQ(datatool::FormatTerrainGrid(*map), "2 x 2 tiles of 48 x 48 pixels\n 0 18\n.. 29\n");
}

}  // namespace

namespace {

// Map 1 of the demo, opened and saved again by the Tiled editor (1.8.2), which escapes "/" and
// lays the file out its own way: it must read to the same cells as the source.
TEST(TileMapDecode, AMapSavedByTiledReadsLikeItsSource) {
  auto saved =
      engine::ReadFile(std::string(WARBANNER_CONTENT_DIR) + "/../tests/fixtures/tools/Map1.saved-by-tiled.json");
  auto source = engine::ReadFile(std::string(WARBANNER_CONTENT_DIR) + "/maps/Map1.json");
  ASSERT_TRUE(saved && source);
  std::string error;
  auto fromTiled = DecodeTileMap(*engine::ParseJson(*saved), error);
  ASSERT_TRUE(fromTiled) << error;
  auto fromSource = DecodeTileMap(*engine::ParseJson(*source), error);
  ASSERT_TRUE(fromSource) << error;
  EXPECT_EQ(fromTiled->cells, fromSource->cells);
  // Equal cell lists would not reveal a swapped width and height, since 15 x 20 holds the same 300
  // cells, so the size is checked as well.
  EXPECT_EQ(fromTiled->width, 20);
  EXPECT_EQ(fromTiled->height, 15);
}

}  // namespace
