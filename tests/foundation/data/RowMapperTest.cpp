// The row mapper against a plain reference mapping (one member lookup per field): every demo
// table loaded by the hub, and rows whose keys come in any order, twice, or not at all.
#include "foundation/data/RowMapper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/Log.h"
#include "foundation/data/EquipmentData.h"
#include "foundation/data/TableRecords.h"
#include "foundation/data/TeamData.h"
#include "tests/fixtures/DemoContent.h"
#include "tests/foundation/data/MemoryTexts.h"

namespace {

namespace fs = std::filesystem;
using engine::Json;

// The reference: every field looked up by name in the whole row.
struct PlainMapper {
  // Held by reference, so the row must outlive the mapper; PlainMap keeps both within one call.
  const Json& row;
  // The field's type picks the overload. A non-const reference allows no conversion, so a record
  // with a field of some other type fails to compile here instead of being mapped loosely.
  void operator()(const char* key, int& field) const { field = engine::ReadInt(row, key); }
  void operator()(const char* key, float& field) const { field = engine::ReadFloat(row, key); }
  void operator()(const char* key, std::string& field) const { field = engine::ReadText(row, key); }
  void operator()(const char* key, std::vector<int>& field) const { field = engine::ReadIntList(row, key); }
  void operator()(const char* key, std::vector<std::vector<int>>& field) const {
    // Cleared before the kind check, so a missing or non-array value gives an empty list and not
    // the field's earlier content.
    field.clear();
    const Json& value = engine::Member(row, key);
    if (!value.is_array()) return;
    for (const Json& item : value) {
      std::vector<int> numbers;
      if (item.is_array())
        for (const Json& number : item) numbers.push_back(engine::ToInt(number));
      // An item that is no array still adds an empty list, so later items keep their positions:
      // [1, [2, 3], "x", [4.9]] gives four entries, the first and third of them empty.
      field.push_back(numbers);
    }
  }
};

template <class Row>
Row PlainMap(const Json& row) {
  Row record;
  PlainMapper mapper{row};
  // VisitFields hands the mapper each key with a writable reference to its field, so the record
  // itself supplies the list of names to look up.
  record.VisitFields(mapper);
  return record;
}

// A record's fields as a comparable, printable list of [name, value].
struct FieldList {
  // A list of pairs and not an object: it keeps the visiting order, and two fields visited under
  // one key would both show.
  Json fields = Json::array();
  template <class T>
  void operator()(const char* key, const T& value) {
    fields.push_back(Json::array({key, value}));
  }
};

// Takes a copy because VisitFields gives out writable references, while LoadedRows holds its
// records as const.
template <class Row>
Json Fields(Row record) {
  FieldList list;
  record.VisitFields(list);
  return list.fields;
}

// The rows of a demo table as the loader keeps them: objects only, the first row of each number.
template <class Row>
std::vector<Json> ReferenceRows(const std::string& name, bool firstOfEachNumber = true) {
  auto json = engine::ParseJson(*DemoContentText("Data/" + name, "json"));
  std::vector<Json> rows;
  std::set<int> seen;
  for (const Json& row : *json) {
    if (!row.is_object()) continue;
    // Mapped before the duplicate check, which needs the number as the record reads it.
    Row record = PlainMap<Row>(row);
    // The insert reports false for a number seen before: rows numbered 3, 5, 3 keep the first two.
    // With the flag off nothing is inserted and repeated numbers stay.
    if (firstOfEachNumber && !seen.insert(record.num).second) continue;
    rows.push_back(Fields(record));
  }
  return rows;
}

// Keeps the table's own iteration order. The lists are compared element by element, so a table
// with the right records in another order fails too.
template <class Table>
std::vector<Json> LoadedRows(const Table& table) {
  std::vector<Json> rows;
  for (const auto& record : table) rows.push_back(Fields(record));
  return rows;
}

class RowMapperTest : public DataHubTest {};

TEST_F(RowMapperTest, EveryDemoTableMapsAsTheReferenceDoes) {
  // Set before the hub is fetched. ReferenceRows reads through the same function, so both sides
  // map the same texts.
  DataCache::BuildNextWith(DemoContentText);
  // Opened before the load, so that errors logged while the tables are read are counted.
  engine::LogCapture log;
  DataCache& hub = DataCache::GetInstance();
  hub.AddBaseDatas();
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.All();

  EXPECT_EQ(LoadedRows(hub.magicDic), ReferenceRows<MagicData>("MagicData"));
  EXPECT_EQ(LoadedRows(hub.sundrieDic), ReferenceRows<EquipmentData>("SundryData"));
  EXPECT_EQ(LoadedRows(hub.weaponDic), ReferenceRows<EquipmentData>("WeaponData"));
  EXPECT_EQ(LoadedRows(hub.armorDic), ReferenceRows<EquipmentData>("ArmorData"));
  EXPECT_EQ(LoadedRows(hub.assistDic), ReferenceRows<EquipmentData>("AssistData"));
  EXPECT_EQ(LoadedRows(hub.heroDic), ReferenceRows<HeroData>("HeroData"));
  EXPECT_EQ(LoadedRows(hub.shopDic), ReferenceRows<ShopData>("ShopData"));
  EXPECT_EQ(LoadedRows(hub.meffData), ReferenceRows<MeffData>("MeffMusicData"));
  EXPECT_EQ(LoadedRows(hub.seffData), ReferenceRows<SeffData>("SeffMusicData"));
  // The team list keeps rows that share a number, so the reference must not drop them here.
  EXPECT_EQ(LoadedRows(hub.teamList), ReferenceRows<TeamData>("TeamData", false));
  // Two empty lists would compare equal; these checks keep the comparisons above from passing on
  // tables that loaded nothing.
  EXPECT_FALSE(hub.heroDic.empty());
  EXPECT_FALSE(hub.teamList.empty());
}

template <class Row>
void ExpectSameAsReference(const Json& row, const std::string& label) {
  EXPECT_EQ(Fields(RowMapper::Map<Row>(row)), Fields(PlainMap<Row>(row))) << label;
}

TEST(RowMapping, KeysInAnyOrderMatchTheReference) {
  // The near misses "nu", "numm" and "numX" would expose a match on part of a key. For a key given
  // twice both mappers get the one parsed row, so they must agree on whatever value the parser
  // kept. The extremes lie far outside the int range; only agreement with the reference is asked,
  // not a particular number.
  const std::pair<const char*, const char*> cases[] = {
      {"field order", R"({"consume": 6, "dspt": 1, "name": 2, "num": 3, "type": 4, "aiType": 5})"},
      {"reversed", R"({"aiType": 5, "type": 4, "num": 3, "name": 2, "dspt": 1, "consume": 6})"},
      {"shuffled with gaps", R"({"num": 3, "aiType": 5, "consume": 6, "valueC": -2.9})"},
      {"unknown keys between", R"({"x": 1, "num": 3, "y": [1], "name": 2, "numX": 4, "nu": 5, "numm": 6})"},
      {"a key twice", R"({"num": 3, "name": 2, "num": 9})"},
      {"keys differing in case", R"({"Num": 3, "NUM": 4, "num": 5})"},
      {"wrong kinds", R"({"num": "3", "name": [2], "numSAnim": 7, "learnMagicLevel": [1, [2, 3], "x", [4.9]]})"},
      {"lists", R"({"numSAnim": [1, 2.5, -1e12, "x", null], "weaponType": [], "animIndex": [3], "animA": 0.25})"},
      {"nested rows", R"({"learnMagicLevel": [[1, 5], [], [3, 10, 2]], "num": 1, "armorType": [2]})"},
      {"extremes", R"({"num": 1e300, "hp": -1e300, "mp": 18446744073709551615, "force": true, "luck": null})"},
      {"empty", R"({})"},
      {"no object", R"([{"num": 3}])"},
      {"a number", R"(5)"},
  };
  // Each row goes through five record types, so a key that is a field of one type may be an
  // unknown key to another.
  for (const auto& [label, text] : cases) {
    Json row = *engine::ParseJson(text);
    ExpectSameAsReference<MagicData>(row, label);
    ExpectSameAsReference<HeroData>(row, label);
    ExpectSameAsReference<TeamData>(row, label);
    ExpectSameAsReference<MeffData>(row, label);
    ExpectSameAsReference<EquipmentData>(row, label);
  }
}

}  // namespace
