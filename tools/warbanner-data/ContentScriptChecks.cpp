// Battle-script checks. Placements are read with the game's own readers, so a value the game
// reads differently (a flag in a number field, a decision type without its target) is judged
// as the game will see it.
#include "tools/warbanner-data/ContentScriptChecks.h"

#include <optional>
#include <regex>
#include <string>

#include "foundation/data/DramaRecords.h"

namespace datatool {

namespace {

using engine::Json;

// Checks each numbered SDrama script of a content set and appends what it finds to one fault list.
// CheckBattleScripts filters the files by name and runs a fresh ScriptChecker on each script. Run
// gathers first: ReadSetUp picks the map and reads the player slots, WalkDramas finds the friend
// and enemy set-ups, and both store into placements_ through ReadDictionary. CheckPlacements has
// to come last, because it judges bounds and repeated heroes over the whole collected list.
constexpr int kGlobalSetUp = 46;
constexpr int kPlayerSlots = 49;
constexpr int kFriendSetUp = 47;
constexpr int kEnemySetUp = 48;

// A placement kept until all lists of the script are read. raw points into the script document
// held by the ContentSet, so that document must not change while the checker runs. computer is
// true for friend and enemy set-ups and false for player slots.
struct Placement {
  std::string row;    // the record holding the placement
  std::string field;  // its dictionary entry
  UnitData unit;
  const Json* raw;
  bool computer;
};

// The faults of one script.
class ScriptChecker {
 public:
  // Everything but the file name is held by reference and must outlive the checker.
  ScriptChecker(std::string file, const ContentSet& content, const std::map<int, TileMap>& maps,
                const std::set<int>& heroes, std::vector<ContentFault>& faults)
      : file_(std::move(file)), content_(content), maps_(maps), heroes_(heroes), faults_(faults) {}

  // number is the text taken from the file name; "12" makes the checker look for
  // dramas/lang/SL12_zh.json and dramas/lang/SL12_zhtw.json.
  void Run(const Json& script, const std::string& number) {
    if (!script.is_object()) {
      Fault("", "", "a battle script must be a JSON object");
      return;
    }
    // contains has to be asked first, since operator[] on a const JSON object requires the key to
    // exist.
    if (!script.contains("LastSetting"))
      Fault("", "LastSetting", "is missing (the closing drama)");
    else if (!script["LastSetting"].is_object())
      Fault("", "LastSetting", "must be an object (the closing drama)");
    for (const char* suffix : {"zh", "zhtw"}) {
      std::string table = "dramas/lang/SL" + number + "_" + suffix + ".json";
      if (!content_.Find(table)) Fault("", "", "its language table " + table + " is missing");
    }
    // A null map only turns off the bounds check; heroes and troop limits are still judged.
    const TileMap* map = ReadSetUp(engine::Member(script, "PreSetting"));
    for (const char* list : {"Story", "Trigger"}) {
      const Json& entries = engine::Member(script, list);
      // A script without a Story or Trigger list is accepted, so this gives no fault.
      if (!entries.is_array()) continue;
      for (size_t i = 0; i < entries.size(); ++i)
        WalkDramas(engine::Member(entries[i], "Dramas"), std::string(list) + "[" + std::to_string(i) + "].Dramas");
    }
    WalkDramas(engine::Member(engine::Member(script, "LastSetting"), "Dramas"), "LastSetting.Dramas");
    CheckPlacements(map);
  }

 private:
  void Fault(const std::string& row, const std::string& field, const std::string& message) {
    faults_.push_back({file_, row, field, message});
  }

  // The map of the global set-up, or null; collects the player slots.
  const TileMap* ReadSetUp(const Json& list) {
    if (list.is_null()) {
      Fault("", "PreSetting", "is missing, so the battle has no map");
      return nullptr;
    }
    if (!list.is_array()) {
      Fault("", "PreSetting", "must be a list of pre-settings");
      return nullptr;
    }
    // Set as soon as a type 46 entry is read, even when its map is unknown, so a wrong MapIndex is
    // not reported a second time as a missing global set-up. An empty list leaves it false.
    bool global = false;
    const TileMap* map = nullptr;
    for (size_t i = 0; i < list.size(); ++i) {
      const Json& entry = list[i];
      std::string error;
      std::optional<PreSettingData> setting = ReadPreSettingData(entry, &error);
      std::string row = "PreSetting[" + std::to_string(i) + "]";
      if (!setting) {
        Fault(row, "", error);
        continue;
      }
      row += " (" + std::to_string(setting->instructType) + ")";
      if (setting->instructType == kGlobalSetUp) {
        global = true;
        auto found = maps_.find(setting->mapIndex);
        if (found == maps_.end()) {
          Fault(row, "MapIndex",
                "map " + std::to_string(setting->mapIndex) + " does not exist (maps/Map" +
                    std::to_string(setting->mapIndex) + ".json)");
        } else if (!map) {
          // The first global set-up with an existing map decides the bounds check. Later ones
          // still have their MapIndex looked up, but they change neither the map nor mapIndex_,
          // which therefore always belong together.
          map = &found->second;
          mapIndex_ = setting->mapIndex;
        }
      } else if (setting->instructType == kPlayerSlots) {
        // Passing false limits player slots to the bounds check: they need no known hero and no
        // TeamLimit.
        ReadDictionary(engine::Member(entry, "DataDic"), row, "DataDic", false);
      }
    }
    if (!global) Fault("", "PreSetting", "has no global set-up (InstructType 46), so the battle builds no map");
    return map;
  }

  // Stores each readable entry in placements_. An unreadable one becomes a fault and is dropped,
  // so CheckPlacements never sees it. The field joins key and entry name, so entry "3" of DataDic
  // is reported as "DataDic.3".
  void ReadDictionary(const Json& dictionary, const std::string& row, const std::string& key, bool computer) {
    if (!dictionary.is_object()) {
      Fault(row, key, "must be an object of unit placements");
      return;
    }
    for (const auto& [name, value] : dictionary.items()) {
      std::string error;
      std::optional<UnitData> unit = ReadUnitData(value, &error);
      std::string field = key + "." + name;
      if (!unit) {
        Fault(row, field, error);
        continue;
      }
      placements_.push_back({row, field, *unit, &value, computer});
    }
  }

  // The friend and enemy set-ups of a drama list, its branches included.
  void WalkDramas(const Json& list, const std::string& path) {
    // Ends the recursion: an absent branch is not a list and is passed over without a fault.
    if (!list.is_array()) return;
    for (size_t i = 0; i < list.size(); ++i) {
      const Json& record = list[i];
      // A missing or non-numeric type counts as 0, which is neither set-up, and the record's
      // branches are still searched.
      int type = engine::Member(record, "InstructType").is_number() ? engine::ReadInt(record, "InstructType") : 0;
      std::string row = path + "[" + std::to_string(i) + "]";
      if (type == kFriendSetUp || type == kEnemySetUp)
        ReadDictionary(engine::Member(record, "UnitDataDic"), row + " (" + std::to_string(type) + ")", "UnitDataDic",
                       true);
      // Branches are followed whatever the record's type. The path grows with the depth, for
      // example "Story[0].Dramas[2].SubDrama1[0]".
      for (const char* branch : {"SubDrama1", "SubDrama2", "SubDrama3"})
        WalkDramas(engine::Member(record, branch), row + "." + branch);
    }
  }

  void CheckPlacements(const TileMap* map) {
    // The first placement of each known hero, in the order PreSetting, Story, Trigger,
    // LastSetting. The pointers hold because placements_ does not grow during this loop.
    std::map<int, const Placement*> placed;
    for (const Placement& p : placements_) {
      // Coordinates count from 0: on a 20 x 15 map (19, 14) is the last tile and (20, 0) is off
      // the map.
      if (map &&
          (p.unit.coordX < 0 || p.unit.coordX >= map->width || p.unit.coordY < 0 || p.unit.coordY >= map->height)) {
        Fault(p.row, p.field,
              "(" + std::to_string(p.unit.coordX) + ", " + std::to_string(p.unit.coordY) + ") is off map " +
                  std::to_string(mapIndex_) + " (" + std::to_string(map->width) + " x " + std::to_string(map->height) +
                  " tiles)");
      }
      if (!p.computer) continue;
      int hero = p.unit.unitNum;
      // An unknown hero is not entered in placed, so its repeats are reported as unknown each time
      // and not as duplicates.
      if (!heroes_.count(hero)) {
        Fault(p.row, p.field + ".UnitNum", "hero " + std::to_string(hero) + " does not exist");
      } else if (auto [it, fresh] = placed.emplace(hero, &p); !fresh) {
        // The battle shows one unit per hero; the later placement would be skipped.
        Fault(p.row, p.field + ".UnitNum",
              "hero " + std::to_string(hero) + " is already placed by " + it->second->row + " " + it->second->field);
      }
      // Looks at the JSON itself and asks only whether the key is there; its value is not judged
      // here.
      if (!p.raw->contains("TeamLimit")) Fault(p.row, p.field, "needs an explicit TeamLimit (it caps the troop level)");
    }
  }

  std::string file_;
  const ContentSet& content_;
  const std::map<int, TileMap>& maps_;
  const std::set<int>& heroes_;
  std::vector<ContentFault>& faults_;
  std::vector<Placement> placements_;
  // The number of the map chosen by ReadSetUp, used only in the off-map message.
  int mapIndex_ = 0;
};

}  // namespace

std::vector<ContentFault> CheckBattleScripts(const ContentSet& content, const std::map<int, TileMap>& maps,
                                             const std::set<int>& heroes) {
  // Numbers have no leading zeros and at most nine digits, which keeps them within a 32-bit int.
  // SDrama7.json matches, while SDrama07.json is reported as misnamed.
  static const std::regex scriptName("dramas/SDrama(0|[1-9][0-9]{0,8})\\.json");
  static const std::regex dramaName("dramas/[RS]Drama(0|[1-9][0-9]{0,8})\\.json");
  static const std::regex tableName("dramas/lang/[RS]L(0|[1-9][0-9]{0,8})_(zh|zhtw|kr|jp)\\.json");
  std::vector<ContentFault> faults;
  for (const auto& [file, source] : content.sources) {
    // rfind with position 0 is a prefix test. Language tables must be sorted out before the
    // dramaName test, which would report them as misnamed scripts.
    if (file.rfind("dramas/", 0) != 0) continue;
    // The game asks for scripts and tables by number only; any other name is never read.
    if (file.rfind("dramas/lang/", 0) == 0) {
      if (!std::regex_match(file, tableName))
        faults.push_back(
            {file, "", "", "a drama language table is named SL<n>_<language>.json or RL<n>_<language>.json"});
      continue;
    }
    if (!std::regex_match(file, dramaName)) {
      faults.push_back({file, "", "", "a drama script is named SDrama<n>.json or RDrama<n>.json"});
      continue;
    }
    std::smatch match;
    // RDrama files have passed the name check but go no further here; only SDrama scripts are run
    // through the checker.
    if (!std::regex_match(file, match, scriptName)) continue;
    ScriptChecker(file, content, maps, heroes, faults).Run(source.document, match[1].str());
  }
  return faults;
}

}  // namespace datatool
