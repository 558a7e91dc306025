// Tile map files: decoding, cell access and the checks that refuse a damaged map.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/FileIO.h"
#include "engine/Log.h"
#include "foundation/shell/Base64.h"
#include "foundation/shell/CryptoHelper.h"
#include "foundation/shell/DataKey.h"
#include "foundation/shell/ZlibComdivss.h"
#include "tests/fixtures/TempFolder.h"
#include "tests/foundation/data/MemoryTexts.h"

namespace {

// Writes the lowest byte first, the order in which the map data stores its cells: 30 becomes 1e 00
// 00 00.
std::string LittleEndian(const std::vector<std::uint32_t>& values) {
  std::string bytes;
  for (std::uint32_t v : values)
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((v >> shift) & 0xFF);
  return bytes;
}

// Packs in the reverse of the loader's order: compress first, then encode. Callers pass the raw
// cell bytes, so they can also pack a wrong number of cells.
std::string LayerData(const std::string& inflated) { return Base64::Encode(*ZlibComdivss::compressBytes(inflated)); }

// A map as the Tiled editor 1.8 writes it (pretty-printed, every member it emits for a
// finite orthogonal map with one zlib-compressed tile layer and an embedded tile set).
std::string TiledMap(int width, int height, const std::string& data, int firstgid = 1) {
  // Width and height go into both the layer and the map. The tile set always has 30 tiles, so with
  // firstgid 1 the usable cell values are 1 to 30, plus 0 for an empty cell.
  return R"({ "compressionlevel":-1,
 "height":)" +
         std::to_string(height) + R"(,
 "infinite":false,
 "layers":[
        {
         "compression":"zlib",
         "data":")" +
         data + R"(",
         "encoding":"base64",
         "height":)" +
         std::to_string(height) + R"(,
         "id":1,
         "name":"Tile Layer 1",
         "opacity":1,
         "type":"tilelayer",
         "visible":true,
         "width":)" +
         std::to_string(width) + R"(,
         "x":0,
         "y":0
        }],
 "nextlayerid":2,
 "nextobjectid":1,
 "orientation":"orthogonal",
 "renderorder":"right-down",
 "tiledversion":"1.8.2",
 "tileheight":48,
 "tilesets":[
        {
         "columns":10,
         "firstgid":)" +
         std::to_string(firstgid) + R"(,
         "image":"..\/tiles\/terrain.png",
         "imageheight":144,
         "imagewidth":480,
         "margin":0,
         "name":"terrain",
         "spacing":0,
         "tilecount":30,
         "tileheight":48,
         "tilewidth":48
        }],
 "tilewidth":48,
 "type":"map",
 "version":"1.8",
 "width":)" +
         std::to_string(width) + R"(
})";
}

class MapDataTest : public DataHubTest {};

TEST_F(MapDataTest, TwoByTwoExampleEnciphered) {
  TempFolder folder;
  // The length is given because the bytes contain zeros, at which a plain literal would end. They
  // are four cells: 1, 2, 0 and 30.
  std::string inflated("\x01\0\0\0\x02\0\0\0\0\0\0\0\x1e\0\0\0", 16);
  auto cipher = CryptoHelper::AesEncrypt(TiledMap(2, 2, LayerData(inflated)), DataKey());
  ASSERT_TRUE(cipher);
  std::filesystem::create_directories(folder / "Data/Map");
  ASSERT_TRUE(engine::WriteFileAtomic(folder / "Data/Map/Map12.json", *cipher));
  // The folders must be in place before the first GetInstance, which builds the hub.
  engine::Engine::Get().folders().builtin = folder.Path();
  engine::Engine::Get().folders().persistent = folder / "persistent";
  // No hub was built yet: this one reads the enciphered file through the resource service.

  auto map = DataCache::GetInstance().LoadMapData(12);
  ASSERT_TRUE(map);
  EXPECT_EQ(map->data, (std::vector<std::uint32_t>{1, 2, 0, 30}));
  EXPECT_EQ(map->m_Width, 2);
  EXPECT_EQ(map->m_Height, 2);
  EXPECT_EQ(map->m_TileWidth, 48);
  EXPECT_EQ(map->m_TileHeight, 48);
  EXPECT_EQ(map->firstGid, 1);
  // A tile id is the cell value minus firstGid, so 1 becomes 0 and 30 becomes 29. The empty cell 0
  // reads as None.
  EXPECT_EQ(map->GetTileID(0, 0), TileTypePlain);
  EXPECT_EQ(map->GetTileID(1, 0), TileTypeGrass);
  EXPECT_EQ(map->GetTileID(0, 1), None);
  EXPECT_EQ(map->GetTileID(1, 1), TileTypeUnderground);
}

TEST_F(MapDataTest, EditorMapWithEscapedSlashesAndTrailingBytes) {
  std::vector<std::uint32_t> cells;
  // Runs through 0 to 30 again and again, so every allowed value occurs among the 300 cells.
  for (std::uint32_t i = 0; i < 20 * 15; ++i) cells.push_back(i % 31);
  std::string inflated = LittleEndian(cells) + "\x07";  // a stray byte past the last value
  std::string data = LayerData(inflated);
  std::string escaped;
  for (char c : data) {
    // The literal is two backslashes, which JSON reads as one. The loader therefore sees a
    // backslash before each slash and has to drop it before decoding.
    if (c == '/') escaped += "\\\\";  // a literal backslash in the text, as some writers leave it
    escaped += c;
  }
  texts->Set("Data/Map/Map3", TiledMap(20, 15, escaped));
  auto map = Hub().LoadMapData(3);
  ASSERT_TRUE(map);
  EXPECT_EQ(map->data, cells);
  // Column 5 of row 1 is index 5 + 1 × 20 = 25, which holds 25, so the id is 24.
  EXPECT_EQ(map->GetTileID(5, 1), static_cast<int>((5 + 20) % 31) - 1);

  // Takes the stored value and not the tile id, hence the added firstGid.
  map->SetTileGID(map->firstGid + TileTypeCity, 3, 4);
  EXPECT_EQ(map->GetTileID(3, 4), TileTypeCity);
  // Outside the map nothing is read or written.
  EXPECT_EQ(map->GetTileID(20, 0), None);
  // Row and column are each checked, not just the index: (20, 0) would otherwise land on index 20,
  // the first cell of row 1.
  EXPECT_EQ(map->GetTileID(0, -1), None);
  map->SetTileGID(5, -1, 0);
  // Compares the whole map, so the refused write at column −1 must have changed nothing. The only
  // difference is index 3 + 4 × 20 = 83.
  EXPECT_EQ(map->data, [&] {
    auto changed = cells;
    changed[3 + 4 * 20] = 1 + TileTypeCity;
    return changed;
  }());
}

TEST_F(MapDataTest, FlipBitsAreMasked) {
  // The top three bits are Tiled's flip flags, not part of the tile number. 0x80000001 is tile 1
  // mirrored, and 0x20000000 has a flag but no tile, so it becomes 0.
  std::vector<std::uint32_t> cells{0x80000001u, 0x40000002u, 0x20000000u, 30};
  texts->Set("Data/Map/Map1", TiledMap(2, 2, LayerData(LittleEndian(cells))));
  auto map = Hub().LoadMapData(1);
  ASSERT_TRUE(map);
  EXPECT_EQ(map->data, (std::vector<std::uint32_t>{1, 2, 0, 30}));
}

struct Refusal {
  const char* what;
  std::string text;
  // A piece of the expected log message, so a map refused for some other reason fails the test.
  const char* reason;
};

TEST_F(MapDataTest, DamagedMapsAreRefusedWithAnErrorNamingTheMap) {
  // Four valid cells for a 2 × 2 map. Each case below spoils one thing about a map that would
  // otherwise load.
  std::string good = LayerData(LittleEndian({1, 2, 3, 4}));
  engine::Json noLayers = engine::Json::parse(TiledMap(2, 2, good));
  noLayers.erase("layers");
  engine::Json emptyTilesets = engine::Json::parse(TiledMap(2, 2, good));
  emptyTilesets["tilesets"] = engine::Json::array();
  engine::Json csv = engine::Json::parse(TiledMap(2, 2, good));
  csv["layers"][0]["encoding"] = "csv";
  engine::Json gzip = engine::Json::parse(TiledMap(2, 2, good));
  gzip["layers"][0]["compression"] = "gzip";
  // The flags are removed before the range check, which is why 0x8000001F is reported as 31.
  // 0x10000000 is no flip flag, so it survives the masking and is out of range. Empty data passes
  // the base64 step and fails at zlib.
  const Refusal refusals[] = {
      {"first gid 2", TiledMap(2, 2, good, 2), "firstgid is 2"},
      {"too few cells", TiledMap(2, 2, LayerData(LittleEndian({1, 2, 3}))), "3 cells"},
      {"value 31", TiledMap(2, 2, LayerData(LittleEndian({1, 31, 3, 4}))), "tile value 31"},
      {"flipped 31", TiledMap(2, 2, LayerData(LittleEndian({1, 0x8000001Fu, 3, 4}))), "tile value 31"},
      {"huge value", TiledMap(2, 2, LayerData(LittleEndian({1, 0x10000000u, 3, 4}))), "out of range"},
      {"not base64", TiledMap(2, 2, "eJz*"), "not valid base64"},
      {"not zlib", TiledMap(2, 2, Base64::Encode("plain bytes")), "not a valid zlib stream"},
      {"empty data", TiledMap(2, 2, ""), "zlib"},
      {"zero width", TiledMap(0, 2, good), "width and height"},
      {"no layers", engine::Dump(noLayers), "no layer"},
      {"no tile set", engine::Dump(emptyTilesets), "no tile set"},
      {"csv encoding", engine::Dump(csv), "encoding"},
      {"gzip compression", engine::Dump(gzip), "compression"},
      {"not JSON", "{\"width\": 2", "not a JSON object"},
  };
  // One hub serves all cases: the map text is read on each load, so replacing it in the texts is
  // enough.
  DataCache& hub = Hub();
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.what);
    texts->Set("Data/Map/Map7", r.text);
    engine::LogCapture log;
    EXPECT_FALSE(hub.LoadMapData(7));
    EXPECT_TRUE(log.Contains("Data/Map/Map7")) << log.All();
    EXPECT_TRUE(log.Contains(r.reason)) << log.All();
  }
  // Map 8 has no text at all, and a missing file has to be logged by name as well.
  engine::LogCapture log;
  EXPECT_FALSE(hub.LoadMapData(8));
  EXPECT_TRUE(log.Contains("Data/Map/Map8"));
}

TEST_F(MapDataTest, CodecHelpers) {
  // Nine bytes make two values; the ninth is dropped because it does not fill a group of four.
  EXPECT_EQ(DataCache::ToUInts(std::string("\x01\x02\x03\x04\xff\xff\xff\xff\x09", 9)),
            (std::vector<std::uint32_t>{0x04030201u, 0xFFFFFFFFu}));
  EXPECT_TRUE(DataCache::ToUInts("abc").empty());
  EXPECT_EQ(DataCache::Base64ToBytes("aGk="), "hi");
  // Base64 without its padding is refused, not completed.
  EXPECT_FALSE(DataCache::Base64ToBytes("aGk"));
  EXPECT_EQ(DataCache::Uncompress(*ZlibComdivss::compressBytes("hello")), "hello");
  EXPECT_FALSE(DataCache::Uncompress("hello"));
}

}  // namespace
