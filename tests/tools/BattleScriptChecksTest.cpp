// The battle-script lint: small broken scripts are each caught naming file, record and field,
// and the demo scripts place every unit where its troop can stand.
#include <gtest/gtest.h>

#include <map>

#include "foundation/data/CodeTables.h"
#include "tests/tools/ContentTestSupport.h"
#include "tools/warbanner-data/ContentChecks.h"
#include "tools/warbanner-data/MapFile.h"

namespace {

using datatool::CheckContent;
using datatool::ContentFault;
using datatool::ContentSet;
using engine::Json;

// Joins the faults one to a line. No faults give an empty string, which is what the clean cases
// compare with.
std::string AllFaults(const std::vector<ContentFault>& faults) {
  std::string text;
  for (const ContentFault& fault : faults) text += fault.Text() + "\n";
  return text;
}

// A parse error is recorded with EXPECT, since ASSERT cannot be used in a function that returns a
// value. The caller then goes on with a null document.
Json Parse(const char* text) {
  auto json = engine::ParseJson(text);
  EXPECT_TRUE(json) << text;
  return json ? *json : Json();
}

// A clean script on Map 1 (20 x 15) that each case breaks in one place.
const char* kScript = R"({
  "PreSetting": [
    {"InstructType": 6, "PlaceName": 1},
    {"InstructType": 46, "Weather": 0, "MaxTurns": 20, "MapIndex": 1, "Level": 0},
    {"InstructType": 49, "DataDic": {"0": {"BFIndex": 0, "CoordX": 3, "CoordY": 10}}}
  ],
  "Story": [{"Dramas": [
    {"InstructType": 7},
    {"InstructType": 48, "UnitDataDic": {
      "14": {"UnitNum": 14, "CoordX": 7, "CoordY": 10, "TeamLimit": 2, "AIType": {"Type": 1, "Target": {}}},
      "20": {"UnitNum": 20, "CoordX": 12, "CoordY": 7, "TeamLimit": 1}}},
    {"InstructType": 8}]}],
  "Trigger": [],
  "LastSetting": {"Dramas": [{"InstructType": 7}, {"InstructType": 8}]}
})";

// One change to the clean script and what the lint should say about it. A null expected means the
// change is harmless and the lint must stay silent.
struct ScriptCase {
  const char* what;
  std::function<void(Json&)> breakIt;
  const char* expected;  // a fragment of one fault's text
};
// GoogleTest finds this by argument lookup and prints the case's description instead of the raw
// bytes of the struct.
void PrintTo(const ScriptCase& c, std::ostream* out) { *out << c.what; }

// Returns a reference into the script, so the cases edit it in place. It relies on the
// InstructType 48 record being the second drama of the first story in kScript; moving that record
// means changing this index and the paths in the expected texts.
Json& Enemies(Json& script) { return script["Story"][0]["Dramas"][1]["UnitDataDic"]; }

// Map 1 is 20 x 15, so valid coordinates run from 0 to 19 and from 0 to 14; the off-map cases use
// 20, -1, 15 and 40. The last two cases pin how odd values are read: true counts as 0, which puts
// the unit at (12, 0), and 19.9 is cut to 19, still the last column. Both must pass without a
// fault.
const ScriptCase kScriptCases[] = {
    {"no closing drama", [](Json& s) { s.erase("LastSetting"); }, "dramas/SDrama0.json: LastSetting: is missing"},
    {"a closing drama that is a list", [](Json& s) { s["LastSetting"] = Json::array(); },
     "dramas/SDrama0.json: LastSetting: must be an object"},
    {"no global set-up", [](Json& s) { s["PreSetting"].erase(1); },
     "dramas/SDrama0.json: PreSetting: has no global set-up (InstructType 46)"},
    {"a global set-up naming a missing map", [](Json& s) { s["PreSetting"][1]["MapIndex"] = 9; },
     "dramas/SDrama0.json: PreSetting[1] (46): MapIndex: map 9 does not exist"},
    {"a player slot off the map's right edge", [](Json& s) { s["PreSetting"][2]["DataDic"]["0"]["CoordX"] = 20; },
     "dramas/SDrama0.json: PreSetting[2] (49): DataDic.0: (20, 10) is off map 1 (20 x 15 tiles)"},
    {"a player slot above the map", [](Json& s) { s["PreSetting"][2]["DataDic"]["0"]["CoordY"] = -1; },
     "PreSetting[2] (49): DataDic.0: (3, -1) is off map 1"},
    {"an enemy below the map", [](Json& s) { Enemies(s)["20"]["CoordY"] = 15; },
     "dramas/SDrama0.json: Story[0].Dramas[1] (48): UnitDataDic.20: (12, 15) is off map 1"},
    {"a friend off the map inside a branch",
     [](Json& s) {
       // Nests the placement in a SubDrama1 inside a trigger, so the fault appears only if the
       // lint follows branches and builds the path to them.
       s["Trigger"] = Parse(R"([{"Condition": [], "Dramas": [{"InstructType": 16, "SubDrama1": [
           {"InstructType": 47, "UnitDataDic": {"12": {"UnitNum": 12, "CoordX": 40, "CoordY": 0, "TeamLimit": 1}}}]}]}])");
     },
     "Trigger[0].Dramas[0].SubDrama1[0] (47): UnitDataDic.12: (40, 0) is off map 1"},
    {"an unknown hero", [](Json& s) { Enemies(s)["20"]["UnitNum"] = 999; },
     "Story[0].Dramas[1] (48): UnitDataDic.20.UnitNum: hero 999 does not exist"},
    {"a hero placed twice in one script",
     [](Json& s) {
       // Inserted at index 2, right after the record that first places hero 14, so the new record
       // is the one at fault and the message points back to Dramas[1]. Its key "x" shows that the
       // hero comes from UnitNum and not from the key.
       s["Story"][0]["Dramas"].insert(s["Story"][0]["Dramas"].begin() + 2,
                                      Parse(R"({"InstructType": 47, "UnitDataDic": {
           "x": {"UnitNum": 14, "CoordX": 6, "CoordY": 13, "TeamLimit": 1}}})"));
     },
     "Story[0].Dramas[2] (47): UnitDataDic.x.UnitNum: hero 14 is already placed by Story[0].Dramas[1] (48) "
     "UnitDataDic.14"},
    {"a computer placement without TeamLimit", [](Json& s) { Enemies(s)["20"].erase("TeamLimit"); },
     "Story[0].Dramas[1] (48): UnitDataDic.20: needs an explicit TeamLimit"},
    {"a decision type without its target", [](Json& s) { Enemies(s)["14"]["AIType"].erase("Target"); },
     "Story[0].Dramas[1] (48): UnitDataDic.14: \"AIType\" has no \"Target\" object"},
    {"a placement that is not an object", [](Json& s) { Enemies(s)["20"] = 20; },
     "Story[0].Dramas[1] (48): UnitDataDic.20: a unit placement is not an object"},
    {"a placement list that is an array", [](Json& s) { Enemies(s) = Json::array(); },
     "Story[0].Dramas[1] (48): UnitDataDic: must be an object of unit placements"},
    {"a flag in a coordinate reads 0, on the map", [](Json& s) { Enemies(s)["20"]["CoordY"] = true; }, nullptr},
    {"a truncated coordinate inside the map", [](Json& s) { Enemies(s)["20"]["CoordX"] = 19.9; }, nullptr},
};

class BrokenScript : public testing::TestWithParam<ScriptCase> {};

// Each case starts from newly read demo content and a newly parsed script, so no edit leaks into
// the next case. Only SDrama0 is replaced. The rest of the demo has to be free of faults too,
// because the harmless cases expect the text of the whole check to be empty.
TEST_P(BrokenScript, IsCaughtNamingRecordAndField) {
  ContentSet set = contenttest::ReadDemo();
  Json script = Parse(kScript);
  GetParam().breakIt(script);
  // at() throws if the demo has no such source, so a renamed script cannot turn this into a silent
  // insertion.
  set.sources.at("dramas/SDrama0.json").document = script;
  std::string faults = AllFaults(CheckContent(set));
  if (GetParam().expected)
    EXPECT_NE(faults.find(GetParam().expected), std::string::npos) << "faults were:\n" << faults;
  else
    EXPECT_EQ(faults, "");
}

// GoogleTest accepts only letters, digits and underscores here, so "no closing drama" becomes
// no_closing_drama. Names must also stay distinct, so two descriptions may not differ in
// punctuation alone. The cast is needed because std::isalnum is undefined for negative char
// values.
INSTANTIATE_TEST_SUITE_P(Scripts, BrokenScript, testing::ValuesIn(kScriptCases), [](const auto& info) {
  std::string name;
  for (char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
});

TEST(BattleScriptFiles, TheCleanScriptPassesAndMissingOrMisnamedFilesAreCaught) {
  ContentSet set = contenttest::ReadDemo();
  // The baseline for the cases above: if kScript had a fault of its own, a broken case could not
  // be told from a clean one.
  set.sources.at("dramas/SDrama0.json").document = Parse(kScript);
  EXPECT_EQ(AllFaults(CheckContent(set)), "");

  // The missing table is reported against the script that needs it, SDrama1, and not against the
  // table's own path.
  ContentSet noTable = contenttest::ReadDemo();
  noTable.sources.erase("dramas/lang/SL1_zhtw.json");
  EXPECT_NE(AllFaults(CheckContent(noTable))
                .find("dramas/SDrama1.json: its language table dramas/lang/SL1_zhtw.json is missing"),
            std::string::npos);

  ContentSet noFirst = contenttest::ReadDemo();
  noFirst.sources.erase("dramas/SDrama0.json");
  EXPECT_NE(AllFaults(CheckContent(noFirst)).find("dramas/SDrama0.json: is missing"), std::string::npos);

  // These sources are added in memory only. The script's content is the clean one, so what sets it
  // apart is its file name; the same goes for the table, which is an empty object.
  ContentSet misnamed = contenttest::ReadDemo();
  misnamed.sources["dramas/Battle4.json"] = {"dramas/Battle4.json", "data/dramas/battle4",
                                             datatool::SourceKind::DataText, Parse(kScript)};
  misnamed.sources["dramas/lang/SL4_en.json"] = {"dramas/lang/SL4_en.json", "data/dramaslanguage/sl4_en",
                                                 datatool::SourceKind::DataText, Json::object()};
  std::string faults = AllFaults(CheckContent(misnamed));
  EXPECT_NE(faults.find("dramas/Battle4.json: a drama script is named SDrama<n>.json"), std::string::npos) << faults;
  EXPECT_NE(faults.find("dramas/lang/SL4_en.json: a drama language table is named"), std::string::npos) << faults;
}

// ---- The demo scripts ----

struct DemoTables {
  // Keyed by the map number, the same number a script gives as MapIndex.
  std::map<int, datatool::TileMap> maps;
  std::map<int, int> troopOfHero;            // hero → troop type of its class
  std::map<int, bool> generalOfHero;         // hero → a named general
  // The inner index is the tile type that TerrainAt returns.
  std::map<int, std::vector<int>> moveCost;  // troop type → cost per tile type
};

DemoTables ReadTables(const ContentSet& set) {
  DemoTables tables;
  // Loads Map1 to Map3. A map that fails to decode is recorded as a failure and left out, so later
  // lookups must allow for a missing number.
  for (int n = 1; n <= 3; ++n) {
    std::string error;
    auto map = datatool::DecodeTileMap(*set.Find("maps/Map" + std::to_string(n) + ".json"), error);
    EXPECT_TRUE(map) << error;
    if (map) tables.maps[n] = *map;
  }
  // A hero row names its class in numTeam, and the class row holds the troop type, so the classes
  // are read first and joined here. at() throws for a hero whose class has no row, rather than
  // inventing troop type 0.
  std::map<int, int> typeOfClass;
  for (const Json& row : *set.Find("data/TeamData.json")) typeOfClass[row["num"].get<int>()] = row["type"].get<int>();
  for (const Json& row : *set.Find("data/HeroData.json")) {
    tables.troopOfHero[row["num"].get<int>()] = typeOfClass.at(row["numTeam"].get<int>());
    tables.generalOfHero[row["num"].get<int>()] = row["general"].get<int>() == 1;
  }
  for (const Json& row : *set.Find("data/TerrainData.json"))
    tables.moveCost[row["num"].get<int>()] = row["move"].get<std::vector<int>>();
  return tables;
}

// The move cost that both tests below take to mean that a troop cannot enter a tile.
constexpr int kBlocked = 255;

struct DemoPlacement {
  int x, y, hero;  // hero -1: a player slot
};

// The player slots and the computer placements of the opening story.
std::vector<DemoPlacement> PlacementsOf(const Json& script, int* mapIndex) {
  // Collects the slots of the InstructType 49 settings and the units in the top-level records of
  // each story. Placements nested in branches or triggers are not gathered, so the tests below say
  // nothing about those.
  std::vector<DemoPlacement> placements;
  for (const Json& setting : script["PreSetting"]) {
    // Written only when a global set-up is found. Otherwise the caller's 0 stays, and since the
    // maps are numbered from 1, the lookup that follows fails.
    if (setting["InstructType"] == 46) *mapIndex = setting["MapIndex"].get<int>();
    if (setting["InstructType"] == 49)
      for (const auto& [key, slot] : setting["DataDic"].items())
        placements.push_back({slot["CoordX"].get<int>(), slot["CoordY"].get<int>(), -1});
  }
  for (const Json& story : script["Story"])
    for (const Json& record : story["Dramas"])
      if (record.contains("UnitDataDic"))
        for (const auto& [key, unit] : record["UnitDataDic"].items())
          placements.push_back({unit["CoordX"].get<int>(), unit["CoordY"].get<int>(), unit["UnitNum"].get<int>()});
  return placements;
}

TEST(DemoBattleScripts, EveryUnitStandsOnTerrainItsTroopCanEnter) {
  ContentSet set = contenttest::ReadDemo();
  DemoTables tables = ReadTables(set);
  for (int n = 0; n <= 2; ++n) {
    int mapIndex = 0;
    auto placements = PlacementsOf(*set.Find("dramas/SDrama" + std::to_string(n) + ".json"), &mapIndex);
    // Stops here if the map did not load, because at() on the next line would throw.
    ASSERT_TRUE(tables.maps.count(mapIndex)) << n;
    const datatool::TileMap& map = tables.maps.at(mapIndex);
    for (const DemoPlacement& p : placements) {
      int tile = map.TerrainAt(p.x, p.y);
      // ASSERT and not EXPECT: the tile becomes an index into the costs below, and a negative one
      // would turn into a huge unsigned value.
      ASSERT_GE(tile, 0) << "SDrama" << n << " (" << p.x << ", " << p.y << ")";
      // A player slot takes whichever general the player sends: every troop must be able to stand there.
      for (const auto& [troop, costs] : tables.moveCost) {
        // A computer unit is tested against the troop type of its own hero alone. For a player
        // slot, hero is -1, the condition is false and no troop type is skipped.
        if (p.hero >= 0 && troop != tables.troopOfHero.at(p.hero)) continue;
        EXPECT_NE(costs.at(tile), kBlocked)
            << "SDrama" << n << " (" << p.x << ", " << p.y << ") tile type " << tile << " troop " << troop;
      }
    }
  }
}

// Checks that SDrama1 and SDrama2 each hold at least one spot where blocked terrain matters: a
// computer-placed general of type TCKnight with a blocked tile directly next to it. SDrama0 is
// left out, so it may lack one.
TEST(DemoBattleScripts, LaterBattlesHaveACavalryGeneralBesideTerrainItCannotCross) {
  ContentSet set = contenttest::ReadDemo();
  DemoTables tables = ReadTables(set);
  // Read in pairs, these are the four straight neighbours: (0, -1), (1, 0), (0, 1) and (-1, 0).
  // Diagonals do not count.
  const int dx[] = {0, 1, 0, -1}, dy[] = {-1, 0, 1, 0};
  for (int n = 1; n <= 2; ++n) {
    int mapIndex = 0;
    auto placements = PlacementsOf(*set.Find("dramas/SDrama" + std::to_string(n) + ".json"), &mapIndex);
    const datatool::TileMap& map = tables.maps.at(mapIndex);
    bool found = false;
    for (const DemoPlacement& p : placements) {
      // The sign test has to come first: a player slot has hero -1, which is not in the table, and
      // at() would throw.
      if (p.hero < 0 || !tables.generalOfHero.at(p.hero)) continue;
      int troop = tables.troopOfHero.at(p.hero);
      if (troop != TCKnight) continue;
      for (int d = 0; d < 4; ++d) {
        int x = p.x + dx[d], y = p.y + dy[d];
        // A unit on the edge has neighbours outside the map. They are dropped before the tile
        // lookup, so the border itself does not count as blocked terrain.
        if (x < 0 || y < 0 || x >= map.width || y >= map.height) continue;
        // Once true, found stays true, so one blocked neighbour of one general is enough for the
        // script.
        found = found || tables.moveCost.at(troop).at(map.TerrainAt(x, y)) == kBlocked;
      }
    }
    EXPECT_TRUE(found) << "SDrama" << n;
  }
}

}  // namespace
