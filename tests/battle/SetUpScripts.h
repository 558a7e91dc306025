// Battle scripts written in code for the set-up tests: pre-settings and an opening story in the plain
// JSON the content build takes, with unit placements given field by field.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "foundation/shell/Base64.h"
#include "foundation/shell/ZlibComdivss.h"
#include "tests/battle/BattleSceneFixture.h"

struct Placement {
  int unitNum = 0;
  int x = 0, y = 0;
  int bfIndex = 0;
  int levelAdd = 0;
  int teamLimit = 2;
  bool hidden = false;
  bool helper = false;
  std::optional<int> aiType = 0;  // none: no decision part

  engine::Json ToJson() const {
    engine::Json unit = {{"BFIndex", bfIndex},   {"CoordX", x},        {"CoordY", y},
                         {"Direction", 2},       {"IsHidden", hidden}, {"IsEnemyHelper", helper},
                         {"LevelAdd", levelAdd}, {"UnitNum", unitNum}, {"TeamLimit", teamLimit}};
    if (aiType) {
      unit["AIType"]["Type"] = *aiType;
      unit["AIType"]["Target"] = {{"CoordX", 0}, {"CoordY", 0}, {"UnitID", 517}};
    }
    return unit;
  }
};

// A tile map of width × height plain tiles (terrain type 0) of 48 pixels, as the data hub reads it.
inline std::string PlainMapText(int width, int height) {
  std::string cells;
  for (int i = 0; i < width * height; ++i) cells += std::string("\x01\0\0\0", 4);  // global id 1: type 0
  engine::Json layer = {{"encoding", "base64"}, {"compression", "zlib"}};
  layer["data"] = Base64::Encode(*ZlibComdivss::compressBytes(cells));
  engine::Json map = {{"width", width}, {"height", height}, {"tilewidth", 48}, {"tileheight", 48}};
  map["layers"] = engine::Json::array({layer});
  map["tilesets"] = engine::Json::array({engine::Json{{"firstgid", 1}}});
  return engine::Dump(map);
}

// A placement dictionary: keys are ignored, values kept in file order.
inline engine::Json PlacementDic(const std::vector<Placement>& units) {
  engine::Json dic = engine::Json::object();
  for (size_t i = 0; i < units.size(); ++i) dic["unit" + std::to_string(i)] = units[i].ToJson();
  return dic;
}

class ScriptBuilder {
 public:
  ScriptBuilder& PlaceName(int text) {
    preSettings_.push_back({{"InstructType", 6}, {"PlaceName", text}});
    return *this;
  }
  ScriptBuilder& Global(int mapIndex, int weather = 0, int maxTurns = 20, int level = 0) {
    preSettings_.push_back(
        {{"InstructType", 46}, {"Weather", weather}, {"MaxTurns", maxTurns}, {"MapIndex", mapIndex}, {"Level", level}});
    return *this;
  }
  ScriptBuilder& Players(const std::vector<Placement>& slots) {
    preSettings_.push_back({{"InstructType", 49}, {"DataDic", PlacementDic(slots)}});
    return *this;
  }
  // An opening-story record: 47 friends and 48 enemies take the placements; 7, 8 and others none.
  ScriptBuilder& Story(int kind, const std::vector<Placement>& units = {}) {
    engine::Json record = {{"InstructType", kind}};
    if (kind == 47 || kind == 48) record["UnitDataDic"] = PlacementDic(units);
    story_.push_back(record);
    return *this;
  }
  std::string Text() const {
    engine::Json script = engine::Json::object();
    script["PreSetting"] = preSettings_;
    script["LastSetting"]["Dramas"] = engine::Json::array();
    engine::Json opening = engine::Json::object();
    opening["Dramas"] = story_;
    script["Story"] = engine::Json::array({opening});
    script["Trigger"] = engine::Json::array();
    return engine::Dump(script);
  }

 private:
  engine::Json preSettings_ = engine::Json::array();
  engine::Json story_ = engine::Json::array();
};

#ifdef WARBANNER_DEMO_RESOURCES

inline constexpr int kScript = 7;  // no demo script has this number

inline std::vector<int> HeroNums(const UnitList& units) {
  std::vector<int> nums;
  for (const Unit* unit : units) nums.push_back(unit->info->hero.num);
  return nums;
}

// A set-up like the demo's first battle, on other heroes: four player slots, enemies with a helper
// and a hidden one, and a friend.
inline ScriptBuilder FirstBattle() {
  ScriptBuilder script;
  script.PlaceName(1)
      .Global(1)
      .Players({{.x = 3, .y = 10, .bfIndex = 0},
                {.x = 2, .y = 9, .bfIndex = 1},
                {.x = 1, .y = 10, .bfIndex = 2},
                {.x = 2, .y = 11, .bfIndex = 3}})
      .Story(7)
      .Story(48, {{.unitNum = 5, .x = 7, .y = 10, .levelAdd = 2},
                  {.unitNum = 6, .x = 12, .y = 7},
                  {.unitNum = 7, .x = 13, .y = 8, .helper = true},
                  {.unitNum = 8, .x = 16, .y = 4, .hidden = true}})
      .Story(47, {{.unitNum = 9, .x = 6, .y = 13, .levelAdd = 2}})
      .Story(8);
  return script;
}

// A battle of a script written in code, on the demo's tables and maps.
class ScriptedBattleTest : public BattleSceneFixture {
 protected:
  void UseScript(int index, const ScriptBuilder& script) {
    texts["Data/Dramas/SDrama" + std::to_string(index)] = script.Text();
    texts["Data/DramasLanguage/SL" + std::to_string(index) + "_zh"] = R"({"1": "试炼之野"})";
  }
};

#endif
