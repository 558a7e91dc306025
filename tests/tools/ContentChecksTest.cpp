// The content checks: the demo content is clean, and each kind of broken source is caught with
// a message naming its file, row and field.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include "foundation/data/EquipmentData.h"
#include "foundation/data/TableRecords.h"
#include "foundation/data/TeamData.h"
#include "tests/tools/ContentTestSupport.h"
#include "tools/warbanner-data/ContentChecks.h"
#include "tools/warbanner-data/MapFile.h"

namespace {

using datatool::CheckContent;
using datatool::ContentFault;
using datatool::ContentSet;
using engine::Json;

// Joins the faults one per line. No faults gives an empty string, so comparing with "" makes a
// failing test print the faults themselves, and the broken-source cases can search the whole
// report as one text.
std::string AllFaults(const std::vector<ContentFault>& faults) {
  std::string text;
  for (const ContentFault& fault : faults) text += fault.Text() + "\n";
  return text;
}

// Returns a reference into the set, so an edit through it changes what CheckContent sees next. The
// lookup uses at(): a misspelt file name throws instead of quietly adding an empty source.
Json& Doc(ContentSet& set, const std::string& file) { return set.sources.at(file).document; }

TEST(DemoContent, ReadsWithoutFaultsAndPassesEveryCheck) {
  std::vector<ContentFault> readFaults;
  // Faults found while reading come back through the second argument, while rule violations come
  // from CheckContent. The two are compared separately, so a failure shows which stage complained.
  ContentSet set = datatool::ReadContentFolder(contenttest::DemoContent(), readFaults);
  EXPECT_EQ(AllFaults(readFaults), "");
  EXPECT_EQ(AllFaults(CheckContent(set)), "");
  for (const std::string& file : datatool::RequiredContentFiles()) EXPECT_TRUE(set.Find(file)) << file;
}

TEST(DemoContent, CoversEveryStrategyTypeEffectCodeEquipmentEffectAndTroopType) {
  ContentSet set = contenttest::ReadDemo();
  // Sets drop repeated codes, so their sizes count distinct values. The checks refuse a strategy
  // effect outside 0..32, as a broken case below shows, so 33 distinct effects in clean content
  // means that the whole range is used.
  std::set<int> types, effects, equipEffects, itemKinds;
  for (const Json& row : Doc(set, "data/MagicData.json")) {
    types.insert(row["type"].get<int>());
    effects.insert(row["numEffect"].get<int>());
  }
  // The four item tables share the numEffect and itemType columns, so their rows are pooled: an
  // equipment effect counts as covered whichever of these tables holds it.
  for (const char* file :
       {"data/SundryData.json", "data/WeaponData.json", "data/ArmorData.json", "data/AssistData.json"}) {
    for (const Json& row : Doc(set, file)) {
      equipEffects.insert(row["numEffect"].get<int>());
      itemKinds.insert(row["itemType"].get<int>());
    }
  }
  EXPECT_EQ(types.size(), 5u);
  EXPECT_EQ(effects.size(), 33u);
  EXPECT_EQ(equipEffects.size(), 60u);
  EXPECT_EQ(itemKinds.size(), 4u);
  std::set<int> weaponKinds, troopTypes;
  for (const Json& row : Doc(set, "data/WeaponData.json")) weaponKinds.insert(row["type"].get<int>());
  for (const Json& row : Doc(set, "data/TeamData.json")) troopTypes.insert(row["type"].get<int>());
  EXPECT_EQ(weaponKinds.size(), 14u);
  EXPECT_EQ(troopTypes.size(), 27u);  // every troop type but the "all types" code
  EXPECT_GE(Doc(set, "data/HeroData.json").size(), 20u);
}

// The records of every drama list of a script, sub-dramas included, in file order.
void CollectRecords(const Json& node, std::vector<Json>& records) {
  // A node counts as a record when it has an InstructType key. The walk goes on into its values
  // even after a match, which is how records nested inside another record are found. Records are
  // stored as copies, parent before child, and plain values end the recursion.
  if (node.is_object()) {
    if (node.contains("InstructType")) records.push_back(node);
    for (auto& [key, value] : node.items()) CollectRecords(value, records);
  } else if (node.is_array()) {
    for (const Json& element : node) CollectRecords(element, records);
  }
}
// Without a field the type alone decides. With one, a record lacking the field yields null, which
// differs from the numbers and booleans passed here, so it does not match. The records must come
// from CollectRecords, which guarantees the InstructType key read here.
bool HasRecord(const std::vector<Json>& records, int type, const char* field = nullptr, const Json& value = nullptr) {
  for (const Json& record : records)
    if (record["InstructType"] == type && (!field || record.value(field, Json()) == value)) return true;
  return false;
}

// What the preparation, the encyclopedia and the duel are shown with in the demo campaign.
TEST(DemoContent, GivesTheFirstPreparationAndTheFirstDuelEverythingTheyShow) {
  ContentSet set = contenttest::ReadDemo();
  // Collects the row numbers of one table, to test whether a number used elsewhere points to an
  // existing row. It captures the set by reference and scans the table again on each call.
  auto numbers = [&](const char* file) {
    std::set<int> found;
    for (const Json& row : Doc(set, file)) found.insert(row["num"].get<int>());
    return found;
  };
  // Maps row number to price for one table. If a number occurred twice, the later row's price
  // would replace the earlier one.
  auto prices = [&](const char* file) {
    std::map<int, int> found;
    for (const Json& row : Doc(set, file)) found[row["num"].get<int>()] = row["price"].get<int>();
    return found;
  };

  // Shop 0 (the first preparation's) sells every kind, and lists one number no table holds.
  const Json* shop = nullptr;
  // Keeps a pointer into the set's own document, so the shop table must not be changed while it is
  // used. It stays null when no row has number 0, and the assertion below then ends the test
  // before it is dereferenced.
  for (const Json& row : Doc(set, "data/ShopData.json"))
    if (row["num"] == 0) shop = &row;
  ASSERT_NE(shop, nullptr);
  const std::pair<const char*, const char*> kinds[] = {{"sundriesEnable", "data/SundryData.json"},
                                                       {"weaponsEnable", "data/WeaponData.json"},
                                                       {"armorsEnable", "data/ArmorData.json"},
                                                       {"assistsEnable", "data/AssistData.json"}};
  int unknown = 0;
  for (const auto& [list, file] : kinds) {
    EXPECT_FALSE((*shop)[list].empty()) << list;
    // The negated count is 1 for a number without a row and 0 otherwise. The sum runs over the
    // four lists together, so the expected single unknown number may be in whichever list.
    for (const Json& number : (*shop)[list]) unknown += !numbers(file).count(number.get<int>());
  }
  EXPECT_EQ(unknown, 1);

  // The story before the first battle puts a fruit of each kind and a treasure in the bag.
  std::vector<Json> story;
  // A missing Story key would be created as null here and collect nothing, so the expectations
  // below would fail rather than the lookup.
  CollectRecords(Doc(set, "dramas/RDrama0.json")["Story"], story);
  // Both halves are needed: for fruit 13 the story must have a type 43 record with ItemID 13, and
  // the sundry table must have a row numbered 13, so the record does not point to nothing.
  for (int fruit = 11; fruit <= 15; ++fruit)
    EXPECT_TRUE(HasRecord(story, 43, "ItemID", fruit) && numbers("data/SundryData.json").count(fruit)) << fruit;
  // Item numbers are counted per table, so weapon 5 and armor 5 are different items. The item type
  // picks the table in which a number is looked up.
  const std::map<int, const char*> itemFiles = {
      {1, "data/WeaponData.json"}, {2, "data/ArmorData.json"}, {3, "data/AssistData.json"}};
  // A treasure is an item with a negative price; a price of 0 does not qualify. A type outside
  // 1..3 or a number without a row gives false, so callers can pass values they have not checked.
  auto isTreasure = [&](int type, int num) {
    auto file = itemFiles.find(type);
    if (file == itemFiles.end()) return false;
    // The map is held in a named variable because the iterator taken from it below must not
    // outlive it.
    const std::map<int, int> table = prices(file->second);
    auto price = table.find(num);
    return price != table.end() && price->second < 0;
  };
  bool storyTreasure = false;
  // One treasure among the story's type 43 records is enough. ItemType and ItemID are read without
  // a default, so a type 43 record lacking either makes the test fail with an exception.
  for (const Json& record : story)
    if (record["InstructType"] == 43)
      storyTreasure |= isTreasure(record["ItemType"].get<int>(), record["ItemID"].get<int>());
  EXPECT_TRUE(storyTreasure);

  // Over the campaign at least two treasures are gained, so the encyclopedia shows both colours and silhouettes.
  std::set<std::pair<int, int>> treasures;
  // Rewards name their kind in text while type 43 records use numbers. This table turns the text
  // into the same numbers, so both sources land in one set; a kind not listed here is passed over.
  const std::map<std::string, int> rewardTypes = {{"Weapon", 1}, {"Armor", 2}, {"Assist", 3}};
  for (const auto& [file, source] : set.sources) {
    // Searching backwards from position 0 can match only at the start, so the first test asks
    // whether the path begins with "dramas/". Files under a lang folder are skipped as well.
    if (file.rfind("dramas/", 0) != 0 || file.find("/lang/") != std::string::npos) continue;
    std::vector<Json> records;
    CollectRecords(source.document, records);
    for (const Json& record : records) {
      // Records of other types may lack these fields. The default of -1 is not a key of itemFiles,
      // so isTreasure answers false for it.
      const int type = record.value("ItemType", -1), num = record.value("ItemID", -1);
      if (record["InstructType"] == 43 && isTreasure(type, num)) treasures.insert({type, num});
      // Type 63 holds its rewards in the ItemDic object. The entry's key is not used; its Type and
      // Num together identify the item.
      if (record["InstructType"] == 63)
        for (auto& [key, item] : record["ItemDic"].items()) {
          auto kind = rewardTypes.find(item["Type"].get<std::string>());
          const int reward = item["Num"].get<int>();
          if (kind != rewardTypes.end() && isTreasure(kind->second, reward)) treasures.insert({kind->second, reward});
        }
    }
  }
  EXPECT_GE(treasures.size(), 2u);

  // The first battle has a friendly unit, a highlighted general and zone, and a duel with a critical strike, a
  // block, a charge, a tumble, a death and a retreat.
  std::vector<Json> battle;
  // Collects from the whole script, not from one section as with the story above, so a record
  // counts wherever it sits in the file.
  CollectRecords(Doc(set, "dramas/SDrama0.json"), battle);
  EXPECT_TRUE(HasRecord(battle, 47));
  EXPECT_TRUE(HasRecord(battle, 60));
  EXPECT_TRUE(HasRecord(battle, 59));
  EXPECT_TRUE(HasRecord(battle, 67));
  // These expectations are independent of one another. The type 73 record with IsCrit true need
  // not be the one whose ArenaAttack1ActionTag is 1 or 4, so editing one duel step can break one
  // line and leave the others passing.
  EXPECT_TRUE(HasRecord(battle, 73, "IsCrit", true));
  EXPECT_TRUE(HasRecord(battle, 73, "ArenaAttack1ActionTag", 1));
  EXPECT_TRUE(HasRecord(battle, 74, "ArenaAttack2ActionTag", 2));
  EXPECT_TRUE(HasRecord(battle, 73, "ArenaAttack1ActionTag", 4));
  EXPECT_TRUE(HasRecord(battle, 70));
  EXPECT_TRUE(HasRecord(battle, 72, "ArenaActionTag", 17));
  EXPECT_TRUE(HasRecord(battle, 68));
}

// One deliberate mistake and the report it must cause. breakIt edits the set in place, and the
// test hands it freshly read demo content, so cases cannot affect one another.
struct BrokenCase {
  const char* what;
  std::function<void(ContentSet&)> breakIt;
  const char* expected;  // a fragment of one fault's text: file, row and field
};
// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of BrokenCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.what; }

class BrokenSource : public testing::TestWithParam<BrokenCase> {};

// The fragment only has to occur somewhere in the report, because one edit may set off more than
// one fault. On failure the full report is printed, which helps when a message has been reworded.
TEST_P(BrokenSource, IsCaughtNamingFileRowAndField) {
  ContentSet set = contenttest::ReadDemo();
  GetParam().breakIt(set);
  std::string faults = AllFaults(CheckContent(set));
  EXPECT_NE(faults.find(GetParam().expected), std::string::npos) << "faults were:\n" << faults;
}

// A map document whose first layer holds these cells.
void SetCells(Json& map, int width, int height, const std::vector<uint32_t>& cells) {
  // Builds the layer's raw bytes, four per cell with the lowest byte first: 31 becomes 1F 00 00 00
  // and 0x80000002 becomes 02 00 00 80. EncodeLayerData then turns them into the text stored in
  // the map.
  std::string raw;
  for (uint32_t gid : cells) {
    for (int shift = 0; shift < 32; shift += 8) raw.push_back(static_cast<char>((gid >> shift) & 0xFF));
  }
  // The size is taken from the arguments, not from the number of cells, so a case can make the two
  // disagree on purpose.
  map["width"] = width;
  map["height"] = height;
  map["layers"][0]["data"] = datatool::EncodeLayerData(raw);
}

// Edits address rows by index from 0, while messages count rows from 1 and add the row's num:
// index 2 of the hero table is reported as "row 3 (num 2)". The expected texts therefore depend on
// the order of the demo rows, and inserting or moving a row means updating the cases behind it.
// When a case erases a row, the later rows move up by one: without index 1, the class numbered 3
// is reported as row 2.
const BrokenCase kBrokenCases[] = {
    {"a missing field", [](ContentSet& s) { Doc(s, "data/HeroData.json")[2].erase("luck"); },
     "data/HeroData.json: row 3 (num 2): luck: is missing"},
    {"a text where a number belongs", [](ContentSet& s) { Doc(s, "data/MagicData.json")[0]["consume"] = "6"; },
     "data/MagicData.json: row 1 (num 1): consume: must be a whole number"},
    {"a field name with a typo", [](ContentSet& s) { Doc(s, "data/TeamData.json")[0]["Move"] = 4; },
     "data/TeamData.json: row 1 (num 1): Move: is not a field of this table"},
    {"a class sprite set overlapping another's colourings",
     [](ContentSet& s) { Doc(s, "data/TeamData.json")[0]["numSAnim"] = 2; },
     "data/TeamData.json: row 1 (num 1): numSAnim: sprite set 2 must be 1, 4, 7"},
    {"a story figure set that takes the next hero's",
     [](ContentSet& s) { Doc(s, "data/HeroData.json")[3]["numRAnim"] = 5; },
     "data/HeroData.json: row 4 (num 3): numRAnim: story figure set 5 must be even"},
    {"a class sprite set showing another troop type",
     [](ContentSet& s) { Doc(s, "data/TeamData.json")[3]["numSAnim"] = 4; },
     "data/TeamData.json: row 4 (num 4): numSAnim: sprite set 4 already shows troop type 1, not 2"},
    {"a hero's own sprites short of the class line",
     [](ContentSet& s) { Doc(s, "data/HeroData.json")[3]["numSAnim"] = Json::array({130}); },
     "data/HeroData.json: row 4 (num 3): numSAnim: holds 1 sprite set(s), but the class line reaches level 3"},
    {"a hero pointing to a missing class", [](ContentSet& s) { Doc(s, "data/HeroData.json")[0]["numTeam"] = 999; },
     "data/HeroData.json: row 1 (num 0): numTeam: troop class 999 does not exist"},
    {"a hero's default weapon missing", [](ContentSet& s) { Doc(s, "data/HeroData.json")[3]["weapon"] = 500; },
     "data/HeroData.json: row 4 (num 3): weapon: weapon 500 does not exist"},
    {"a hero's default weapon of a kind the class cannot carry",
     [](ContentSet& s) { Doc(s, "data/HeroData.json")[3]["weapon"] = 15; },
     "data/HeroData.json: row 4 (num 3): weapon: weapon 15 is of a kind"},
    {"a hero's assist item missing", [](ContentSet& s) { Doc(s, "data/HeroData.json")[0]["assist"] = 777; },
     "data/HeroData.json: row 1 (num 0): assist: assist item 777 does not exist"},
    {"a map with firstgid 2", [](ContentSet& s) { Doc(s, "maps/Map1.json")["tilesets"][0]["firstgid"] = 2; },
     "maps/Map1.json: tilesets[0].firstgid: must be 1"},
    {"a passable move cost 0", [](ContentSet& s) { Doc(s, "data/TerrainData.json")[0]["move"][0] = 0; },
     "data/TerrainData.json: row 1 (num 0): move: tile type 0: cost 0"},
    {"a move list one tile short", [](ContentSet& s) { Doc(s, "data/TerrainData.json")[3]["move"].erase(29); },
     "data/TerrainData.json: row 4 (num 3): move: must have one entry per tile type"},
    {"a text number absent from a language table",
     [](ContentSet& s) { Doc(s, "lang/Language_zhtw.json").erase("2001"); },
     "data/HeroData.json: row 1 (num 0): name: text 2001 is missing from lang/Language_zhtw.json"},
    {"a program text absent", [](ContentSet& s) { Doc(s, "lang/Language_zh.json").erase("189"); },
     "lang/Language_zh.json: text 189: is missing (the program shows it)"},
    {"a text whose placeholders differ between languages",
     [](ContentSet& s) { Doc(s, "lang/Language_zhtw.json")["172"] = "{0}升到了等級"; },
     "lang/Language_zhtw.json: text 172: uses placeholders {0} but lang/Language_zh.json uses {0} {1}"},
    {"a text with an unbalanced brace", [](ContentSet& s) { Doc(s, "lang/Language_zh.json")["140"] = "回合 {0/{1}"; },
     "lang/Language_zh.json: text 140: has an unbalanced brace"},
    {"a shop selling a treasure", [](ContentSet& s) { Doc(s, "data/ShopData.json")[1]["weaponsEnable"].push_back(21); },
     "data/ShopData.json: row 2 (num 2): weaponsEnable: weapon 21 has no price"},
    {"no shop 0", [](ContentSet& s) { Doc(s, "data/ShopData.json").erase(0); },
     "data/ShopData.json: num: shop 0 must exist"},
    {"no experience fruit", [](ContentSet& s) { Doc(s, "data/SundryData.json").erase(16); },
     "data/SundryData.json: num: consumable 16 must exist"},
    {"no force fruit", [](ContentSet& s) { Doc(s, "data/SundryData.json").erase(11); },
     "data/SundryData.json: num: consumable 11 must exist"},
    {"a learn list naming a missing strategy",
     [](ContentSet& s) {
       // The first number of the added pair is the one looked up as a strategy. Index 21 is the
       // row reported as row 22.
       Doc(s, "data/TeamData.json")[21]["learnMagicLevel"].push_back(Json::array({99, 3}));
     },
     "data/TeamData.json: row 22 (num 22): learnMagicLevel: strategy 99 does not exist"},
    {"a promotion line with a gap", [](ContentSet& s) { Doc(s, "data/TeamData.json").erase(1); },
     "data/TeamData.json: row 2 (num 3): level: no class of the same troop type has level 2"},
    {"a strategy with a missing effect animation",
     [](ContentSet& s) { Doc(s, "data/MagicData.json")[0]["numAnimMeff"] = 90; },
     "data/MagicData.json: row 1 (num 1): numAnimMeff: strategy effect animation 90 does not exist"},
    {"a strategy effect code out of range", [](ContentSet& s) { Doc(s, "data/MagicData.json")[0]["numEffect"] = 33; },
     "data/MagicData.json: row 1 (num 1): numEffect: 33 is outside 0..32"},
    {"a Dragon of fire, refused in the bad weather it needs",
     [](ContentSet& s) { Doc(s, "data/MagicData.json")[32]["type"] = 1; },
     "data/MagicData.json: row 33 (num 33): type: effect 25 needs bad weather, where fire (type 1) is refused"},
    {"a Dragon cast without a target", [](ContentSet& s) { Doc(s, "data/MagicData.json")[32]["target"] = 2; },
     "data/MagicData.json: row 33 (num 33): target: target 2 (no target) reaches nobody with effect 25"},
    {"a strategy of effect 28 cast without a target",
     [](ContentSet& s) { Doc(s, "data/MagicData.json")[39]["target"] = 2; },
     "data/MagicData.json: row 40 (num 40): target: target 2 (no target) reaches nobody with effect 28"},
    {"a self strategy cast without a target", [](ContentSet& s) { Doc(s, "data/MagicData.json")[12]["target"] = 2; },
     "data/MagicData.json: row 13 (num 13): target: target 2 (no target) reaches nobody with effect 5"},
    {"a damage strategy cast without a target", [](ContentSet& s) { Doc(s, "data/MagicData.json")[0]["target"] = 2; },
     "data/MagicData.json: row 1 (num 1): target: target 2 (no target) reaches nobody with effect 0"},
    {"a duplicate number", [](ContentSet& s) { Doc(s, "data/WeaponData.json")[1]["num"] = 0; },
     "data/WeaponData.json: row 2 (num 0): num: 0 is used by an earlier row"},
    {"a code table missing a code", [](ContentSet& s) { Doc(s, "data/ConstantTileType.json").erase(29); },
     "data/ConstantTileType.json: num: code 29 has no row"},
    {"a configuration key in the wrong case",
     [](ContentSet& s) {
       // The row is appended, so it becomes the last one. Being reported as row 15 means that the
       // demo table has 14 rows, and adding a configuration row there changes this number. Rows of
       // this table are labelled by key, not by num.
       Doc(s, "data/ConfigData.json").push_back({{"key", "EndRDID"}, {"value", "4"}});
     },
     "data/ConfigData.json: row 15 (EndRDID): key: \"EndRDID\" is not a configuration key"},
    {"a configuration number that is not decimal",
     [](ContentSet& s) { Doc(s, "data/ConfigData.json")[3]["value"] = "99x"; },
     "data/ConfigData.json: row 4 (MaxLevel): value: \"99x\" is not a decimal 32-bit number"},
    {"a weather table of the wrong shape",
     [](ContentSet& s) { Doc(s, "data/ConfigData.json")[11]["value"] = "[[0,1,2,3,4]]"; },
     "data/ConfigData.json: row 12 (WeatherData): value: must be 6 rows of 5 weather codes"},
    {"random strategies naming a missing one",
     [](ContentSet& s) { Doc(s, "data/ConfigData.json")[12]["value"] = "[1,200]"; },
     "data/ConfigData.json: row 13 (RandomMagics): value: strategy 200 does not exist"},
    {"no state row for a state change", [](ContentSet& s) { Doc(s, "data/SeffMusicData.json").erase(15); },
     "data/SeffMusicData.json: num: state change 15 has no row"},
    {"no sound row for a weather change", [](ContentSet& s) { Doc(s, "data/McallMusicData.json").erase(8); },
     "data/McallMusicData.json: num: weather call animation 11 has no row"},
    {"a missing table", [](ContentSet& s) { s.sources.erase("data/SeffMusicData.json"); },
     "data/SeffMusicData.json: is missing"},
    {"a terrain row missing for a troop type in use", [](ContentSet& s) { Doc(s, "data/TerrainData.json").erase(3); },
     "data/TerrainData.json: num: troop type 3 has no terrain row"},
    {"a map cell beyond the terrain tiles",
     [](ContentSet& s) {
       // Cells run along a row first, so in a map two cells wide the second value is cell (1, 0).
       // The first cell keeps an accepted tile, which leaves the second as the one to be named.
       SetCells(Doc(s, "maps/Map1.json"), 2, 1, {1, 31});
     },
     "maps/Map1.json: layers[0].data: cell (1, 0) has tile 31"},
    {"an empty map cell",
     [](ContentSet& s) {
       // The fourth value has index 3, which at width 2 is column 3 % 2 = 1 and row 3 / 2 = 1. A
       // value of 0 is how the Tiled format marks a cell without a tile.
       SetCells(Doc(s, "maps/Map1.json"), 2, 2, {1, 2, 3, 0});
     },
     "maps/Map1.json: layers[0].data: cell (1, 1) is empty"},
    {"a flipped map cell",
     [](ContentSet& s) {
       // In Tiled's format the top bit of a cell means a horizontal flip and the low bits hold the
       // tile. Without the flag this is tile 2, which another case uses as a good cell, so the
       // flag alone is at fault.
       SetCells(Doc(s, "maps/Map2.json"), 2, 1, {1, 0x80000002u});
     },
     "maps/Map2.json: layers[0].data: cell (1, 0) is flipped"},
    {"a map with too few cells",
     [](ContentSet& s) {
       // A size of 3 by 3 asks for 9 cells and 3 are given. The encoding itself is sound, so the
       // fault comes from comparing the count with the size.
       SetCells(Doc(s, "maps/Map3.json"), 3, 3, {1, 2, 3});
     },
     "maps/Map3.json: layers[0].data: holds 3 cells, the map needs 9"},
    {"a map layer in CSV", [](ContentSet& s) { Doc(s, "maps/Map1.json")["layers"][0]["encoding"] = "csv"; },
     "maps/Map1.json: layers[0].encoding: must be \"base64\""},
    {"a map layer compressed with gzip",
     [](ContentSet& s) { Doc(s, "maps/Map1.json")["layers"][0]["compression"] = "gzip"; },
     "maps/Map1.json: layers[0].compression: must be \"zlib\""},
    {"a map layer that is not base64",
     [](ContentSet& s) { Doc(s, "maps/Map1.json")["layers"][0]["data"] = "not base64!"; },
     "maps/Map1.json: layers[0].data: is not valid base64"},
    {"a map without tile sets", [](ContentSet& s) { Doc(s, "maps/Map1.json")["tilesets"] = Json::array(); },
     "maps/Map1.json: tilesets: must hold at least one tile set"},
};

// Runs the test once per row of the table. The lambda supplies the suffix of each test's name,
// which must be unique within the suite, so two cases must not share a description or differ only
// in punctuation.
INSTANTIATE_TEST_SUITE_P(Content, BrokenSource, testing::ValuesIn(kBrokenCases),
                         [](const testing::TestParamInfo<BrokenCase>& info) {
                           std::string name;
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names: "a hero's assist item missing" becomes
                           // "a_hero_s_assist_item_missing". The cast matters because isalnum is
                           // undefined for negative char values.
                           for (char c : std::string(info.param.what))
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

// The field names a record reads, whatever their kind.
struct FieldNames {
  // VisitFields calls this with a name and a reference for each field it visits. The template
  // accepts whatever type the field has, and the value is ignored.
  template <class T>
  void operator()(const char* name, T&) {
    names.push_back(name);
  }
  std::vector<std::string> names;
};

// Takes the names from the record type itself instead of a list kept here, so a field added to
// VisitFields is tested without editing this file. The record must be default constructible; its
// values do not matter.
template <class Record>
std::vector<std::string> NamesOf() {
  Record record;
  FieldNames names;
  record.VisitFields(names);
  return names.names;
}

TEST(ContentChecks, EveryFieldTheGameReadsIsRequiredInEveryTable) {
  // Pairs a table with the record type that supplies its field names. Weapons and sundries use the
  // same record, so the same names are required in both.
  const std::pair<const char*, std::vector<std::string>> tables[] = {
      {"data/MagicData.json", NamesOf<MagicData>()},
      {"data/WeaponData.json", NamesOf<EquipmentData>()},
      {"data/SundryData.json", NamesOf<EquipmentData>()},
      {"data/HeroData.json", NamesOf<HeroData>()},
      {"data/ShopData.json", NamesOf<ShopData>()},
      {"data/TeamData.json", NamesOf<TeamData>()},
      {"data/MeffMusicData.json", NamesOf<MeffData>()},
      {"data/SeffMusicData.json", NamesOf<SeffData>()},
      {"data/TerrainData.json", NamesOf<TerrainRow>()},
      {"data/TerrainMagicsData.json", NamesOf<TerrainMagicRow>()},
      {"data/McallMusicData.json", NamesOf<CallSoundRow>()},
      {"data/ConstantWeaponType.json", NamesOf<CodeRow>()},
  };
  const ContentSet demo = contenttest::ReadDemo();
  for (const auto& [file, names] : tables) {
    for (const std::string& name : names) {
      // Starts from an unbroken copy for each field; otherwise earlier removals would still be
      // present and blur which one was reported. Copying also avoids reading the folder again.
      ContentSet set = demo;
      // The field is removed from the last row. As messages count from 1, that row's number equals
      // the table's size, which is how the expected "row N" is built below.
      Doc(set, file).back().erase(name);
      std::string faults = AllFaults(CheckContent(set));
      std::string row = "row " + std::to_string(Doc(set, file).size());
      // The report puts the row's label between the row number and the field name. Searching for
      // the two parts separately spares the test from working out that label for each table.
      EXPECT_NE(faults.find(std::string(file) + ": " + row), std::string::npos) << file << " " << name;
      EXPECT_NE(faults.find(name + ": is missing"), std::string::npos) << file << " " << name << ":\n" << faults;
    }
  }
}

// The folder holds a single broken file, yet exactly one fault is expected. Reading therefore does
// not complain about absent tables; that is left to CheckContent.
TEST(ContentRead, MalformedJsonNamesTheFileAndLeavesItOut) {
  TempFolder folder;
  std::filesystem::create_directories(folder.Path() / "data");
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the folder is read.
  std::ofstream(folder.Path() / "data" / "HeroData.json") << "[{\"num\": 1,";
  std::vector<ContentFault> faults;
  ContentSet set = datatool::ReadContentFolder(folder.Path(), faults);
  // An assertion rather than an expectation, since the next line indexes the first fault.
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0].Text(), "data/HeroData.json: is not valid JSON");
  EXPECT_FALSE(set.Find("data/HeroData.json"));
}

// Names are put in lower case. The data and lang folders both map to "data/", maps go to
// "data/map/", and these three lose their extension, while a template drops its "templates/"
// prefix but keeps ".json". An empty string means there is no built path, as for a text file among
// the tables or a path containing "..".
TEST(ContentRead, BuiltPathsFollowTheGamesLookup) {
  EXPECT_EQ(datatool::BuiltPathOf("data/ConfigData.json"), "data/configdata");
  EXPECT_EQ(datatool::BuiltPathOf("lang/Language_zhtw.json"), "data/language_zhtw");
  EXPECT_EQ(datatool::BuiltPathOf("maps/Map12.json"), "data/map/map12");
  EXPECT_EQ(datatool::BuiltPathOf("templates/Prefab/UI/BeginGameUI.json"), "prefab/ui/begingameui.json");
  EXPECT_EQ(datatool::BuiltPathOf("data/readme.txt"), "");
  EXPECT_EQ(datatool::BuiltPathOf("data/../../etc.json"), "");
}

}  // namespace
