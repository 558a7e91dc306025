// The drama script checks. A script is walked record by record; every list the interpreter may run
// must end its drama, so content never relies on the interpreter's rescue of a drama that runs out.
#include "tools/warbanner-data/ContentDramaChecks.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <regex>
#include <string_view>

#include "drama/script/InstructType.h"
#include "drama/script/InstructionTable.h"

namespace datatool {

namespace {

using engine::Json;

// Bounds here are inclusive. Flags run from 0 to 4999 and hero numbers end at 512, so the
// selectors from 513 to 517 cannot collide with a hero.
constexpr int kLastFlag = 4999;
constexpr int kLastHero = 512;
// Unit numbers that stand outside the hero table. CheckHero accepts them without a lookup, but
// only where its caller passes selectors as true.
constexpr int kFirstSelector = 513;
constexpr int kLastSelector = 517;
constexpr int kLastTestType = 11;
constexpr int kFirstComparison = 4;
constexpr int kLastComparison = 8;
// The PropertyType under which a SetMoneyDramaAmbition record acts as a jump. EndsDrama then
// accepts it as a closing record, and CheckValues checks where it leads.
constexpr int kComputedJump = 3;

// Keys every record may carry besides those its code reads.
bool IsCommonKey(const std::string& key) { return key == "InstructType" || key == "Information"; }

// Completes the "must be ..." message in CheckKeys. The empty string after the switch is reached
// only by a value outside the listed kinds.
const char* KindName(JsonKind kind) {
  switch (kind) {
    case JsonKind::Number: return "a number";
    case JsonKind::NumberOrBoolean: return "a number or a boolean";
    case JsonKind::Boolean: return "a boolean";
    case JsonKind::String: return "a string";
    case JsonKind::Array: return "a list";
    case JsonKind::Object: return "an object";
  }
  return "";
}

// A JSON null satisfies none of these kinds, so a key that is present but null is reported by
// CheckKeys as having the wrong kind.
bool HasKind(const Json& value, JsonKind kind) {
  switch (kind) {
    case JsonKind::Number: return value.is_number();
    case JsonKind::NumberOrBoolean: return value.is_number() || value.is_boolean();
    case JsonKind::Boolean: return value.is_boolean();
    case JsonKind::String: return value.is_string();
    case JsonKind::Array: return value.is_array();
    case JsonKind::Object: return value.is_object();
  }
  return false;
}

// The integer a number key holds as the reader takes it (truncated, saturated to 32 bits), or nullopt
// for another kind.
std::optional<long long> IntOf(const Json& record, const char* key) {
  if (!record.is_object() || !record.contains(key)) return std::nullopt;
  const Json& value = record[key];
  if (!value.is_number()) return std::nullopt;
  double number = value.get<double>();
  // NaN has to leave before the clamp: it would pass through unchanged, and converting it to an
  // integer is undefined.
  if (std::isnan(number)) return std::nullopt;
  // Both 32-bit limits are exact as doubles, so clamping adds no rounding. For example 3.9 gives
  // 3, -0.5 gives 0 and 1e12 gives 2147483647. The wider return type also lets CheckValues negate
  // the lowest value without overflow.
  constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
  constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
  return static_cast<long long>(std::trunc(std::clamp(number, kLowest, kHighest)));
}

// A flag as the reader takes it: true only for the JSON value true.
bool FlagOf(const Json& record, const char* key) {
  // The kind is tested before the value is fetched, so a number 1 or a text "true" reads as false
  // instead of failing in get.
  return record.is_object() && record.contains(key) && record[key].is_boolean() && record[key].get<bool>();
}

// A text as the reader takes it: the JSON string, empty for any other kind.
std::string TextOf(const Json& record, const char* key) {
  if (!record.is_object() || !record.contains(key) || !record[key].is_string()) return {};
  return record[key].get<std::string>();
}

// The fallback covers a record that is no object, a missing key and a value that is no number.
// Callers can therefore read a malformed record without guarding; its wrong kinds are reported
// elsewhere, chiefly by CheckKeys.
long long IntOr(const Json& record, const char* key, long long fallback) {
  return IntOf(record, key).value_or(fallback);
}

// The codes that need the story stage, and those that need the battle map.
bool IsStageCode(int code) { return (code >= 19 && code <= 22) || (code >= 33 && code <= 40); }
// Takes the family from the instruction table, unlike the fixed ranges of IsStageCode. An unknown
// code gives false.
bool IsBattleMapCode(int code) {
  const InstructionInfo* info = FindInstruction(code);
  return info && info->family == InstructFamily::Battle;
}

// The faults of one script.
class DramaChecker {
 public:
  // The content, the tables and the fault list are held by reference and must outlive the checker.
  // The number is the one in the script's file name; it selects the language tables.
  DramaChecker(std::string file, bool isBattle, int number, const ContentSet& content, const DramaCheckTables& tables,
               std::vector<ContentFault>& faults)
      : file_(std::move(file)),
        isBattle_(isBattle),
        number_(number),
        content_(content),
        tables_(tables),
        faults_(faults) {}

  void Run(const Json& script) {
    if (!script.is_object()) {
      Fault("", "", "a drama script must be a JSON object");
      return;
    }
    // Must come before the walk: CheckTextId loops over the tables found here, and with none
    // collected it would report nothing.
    FindTextTables();
    // The two kinds of script have different top-level lists. LastSetting is a single entry,
    // required in a battle script, while the lists passed to WalkEntries may be absent.
    if (isBattle_) {
      if (!script.contains("LastSetting"))
        Fault("", "LastSetting", "is missing (the closing drama)");
      else
        WalkEntry(script["LastSetting"], "LastSetting");
      WalkEntries(script, "Trigger");
      WalkEntries(script, "Story");
      // PreSetting is tested for its shape only. It does not go through WalkList, which would
      // demand a closing record and reject codes of the pre-setting kind.
      if (script.contains("PreSetting") && !script["PreSetting"].is_array()) Fault("", "PreSetting", "must be a list");
    } else {
      WalkEntries(script, "Story");
      WalkEntries(script, "Council");
      WalkEntries(script, "SpecialStory");
    }
  }

 private:
  // The path locates the record, such as Story[2].Dramas[5], and the key names the field. Either
  // is empty when the fault concerns the whole file or the whole record.
  void Fault(const std::string& path, const std::string& key, const std::string& message) {
    faults_.push_back({file_, path, key, message});
  }

  // Battle 12 looks for dramas/lang/SL12_zh.json and SL12_zhtw.json; story 12 uses the prefix
  // RL12_ instead. A table that is not found is left out, so text numbers are then checked against
  // the remaining one alone.
  void FindTextTables() {
    std::string prefix = std::string("dramas/lang/") + (isBattle_ ? "SL" : "RL") + std::to_string(number_) + "_";
    for (const char* suffix : {"zh", "zhtw"}) {
      std::string name = prefix + suffix + ".json";
      const Json* table = content_.Find(name);
      if (!table) {
        // The battle-script checks report a battle's missing tables already.
        if (!isBattle_) Fault("", "", "its language table " + name + " is missing");
        continue;
      }
      // Keeps a pointer into the content set, which must stay unchanged while the checker runs.
      textTables_.push_back({name, table});
    }
  }

  // A top-level list of trigger, story, council or closing entries.
  void WalkEntries(const Json& script, const char* list) {
    if (!script.contains(list)) return;
    const Json& entries = script[list];
    if (!entries.is_array()) {
      Fault("", list, "must be a list");
      return;
    }
    for (size_t i = 0; i < entries.size(); ++i)
      WalkEntry(entries[i], std::string(list) + "[" + std::to_string(i) + "]");
  }

  void WalkEntry(const Json& entry, const std::string& path) {
    if (!entry.is_object()) {
      Fault(path, "", "must be an object");
      return;
    }
    if (!entry.contains("Dramas")) {
      Fault(path, "Dramas", "is missing");
      return;
    }
    // The condition is optional, but Dramas is not: an entry without it has already been reported
    // and left above.
    if (entry.contains("Condition")) CheckConditions(entry["Condition"], path + ".Condition");
    WalkList(entry["Dramas"], path + ".Dramas");
  }

  // A list the interpreter runs as one drama: each record, the markers, and how it ends.
  void WalkList(const Json& list, const std::string& path) {
    // Also reached from CheckValues for the SubDrama lists, so nested lists obey the same rules,
    // including the one about how they end. The recursion is bounded by the nesting of the JSON
    // itself.
    if (!list.is_array()) {
      Fault(path, "", "must be a list of records");
      return;
    }
    // Besides reporting the fault, this return protects the list.back() call at the end, which
    // needs at least one record.
    if (list.empty()) {
      Fault(path, "", "is empty, so its drama never ends");
      return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
      std::string at = path + "[" + std::to_string(i) + "]";
      CheckRecord(list[i], at);
      // Nums counts the records after the marker and may not reach past the end of this list. In a
      // list of 5 with the marker at index 2, two records follow, so 2 passes and 3 is a fault.
      // The subtraction cannot wrap, since i is below the size.
      if (IntOr(list[i], "InstructType", 0) == kInstructTypeSynchronization) {
        long long n = IntOr(list[i], "Nums", 0);
        if (n < 0 || static_cast<size_t>(n) > list.size() - i - 1)
          Fault(at, "Nums",
                "marks " + std::to_string(n) + " records but " + std::to_string(list.size() - i - 1) + " follow it");
      }
    }
    // The last record alone decides. A jump or an end earlier in the list does not count, because
    // a later record could still be the one that runs last.
    if (!EndsDrama(list.back())) Fault(path, "", "does not end with a drama end, a jump, a defeat or a game over");
  }

  // A record without a usable InstructType reads as code 0 here, as it does in CheckRecord.
  static bool EndsDrama(const Json& record) {
    switch (IntOr(record, "InstructType", 0)) {
      case kInstructTypeDramaOver:
      case kInstructTypeDisplayUI:
      case kInstructTypeGameOver:
      case kInstructTypeSetDramaJump:
      case kInstructTypeBattleDisplayLose: return true;
      // This code closes a list only in its jump form; with another PropertyType it falls under
      // the records that must be followed by something.
      case kInstructTypeSetMoneyDramaAmbition: return IntOr(record, "PropertyType", 0) == kComputedJump;
      default: return false;
    }
  }

  void CheckRecord(const Json& record, const std::string& path) {
    if (!record.is_object()) {
      Fault(path, "", "must be an object");
      return;
    }
    // A missing InstructType is let through and read as code 0; a present one of the wrong kind is
    // a fault. Returning here avoids a second, misleading report about code 0.
    if (record.contains("InstructType") && !record["InstructType"].is_number()) {
      Fault(path, "InstructType", "must be a number");
      return;
    }
    long long code = IntOr(record, "InstructType", 0);
    // The range is tested before the lookup, so a code outside 0 to 77 yields a null info. Both
    // early returns below must stay ahead of CheckKeys, which dereferences it.
    const InstructionInfo* info = code >= 0 && code <= 77 ? FindInstruction(static_cast<int>(code)) : nullptr;
    if (!info) {
      Fault(path, "InstructType", "unknown instruction code " + std::to_string(code));
      return;
    }
    if (info->family == InstructFamily::None) {
      Fault(path, "InstructType", "code " + std::to_string(code) + " is a pre-setting kind, not an instruction");
      return;
    }
    // The three checks run even if an earlier one found faults, so one pass can report several
    // problems in a record. The later ones read values through helpers that tolerate a wrong kind.
    CheckKeys(record, *info, path);
    CheckPlace(static_cast<int>(code), record, path);
    CheckValues(static_cast<int>(code), record, path);
  }

  void CheckKeys(const Json& record, const InstructionInfo& info, const std::string& path) {
    // First direction, from the instruction table to the record: required keys must be there, and
    // those present must have the right kind.
    for (const InstructionKey& key : info.keys) {
      std::string name(key.key);
      if (!record.contains(name)) {
        if (key.required) Fault(path, name, "is missing");
        continue;
      }
      if (!HasKind(record[name], key.kind)) Fault(path, name, std::string("must be ") + KindName(key.kind));
    }
    // Second direction, from the record to the table. A misspelt required key thus shows up twice:
    // once as missing under its proper name and once as not read under the name it was given.
    for (auto it = record.begin(); it != record.end(); ++it) {
      const std::string& name = it.key();
      if (IsCommonKey(name)) continue;
      bool read = false;
      for (const InstructionKey& key : info.keys) read = read || key.key == name;
      if (!read) Fault(path, name, std::string("is not read by ") + std::string(info.name));
    }
  }

  void CheckPlace(int code, const Json& record, const std::string& path) {
    if (isBattle_ && IsStageCode(code)) Fault(path, "InstructType", "a story-stage instruction in a battle script");
    // From here on the script is a story and the code belongs to the battle family. ChangeTeam is
    // the one such code accepted whatever its values.
    if (isBattle_ || !IsBattleMapCode(code) || code == kInstructTypeChangeTeam) return;
    // These two codes may also act on a hero by number, which needs no map. UnitID 40 is accepted
    // in a story script, while selector 513 is reported. A missing UnitID counts as 0 and passes
    // here.
    bool namesHero = (code == kInstructTypeChangeHead || code == kInstructTypeSetHeroAbility) &&
                     IntOr(record, "UnitID", 0) <= kLastHero;
    if (!namesHero) Fault(path, "InstructType", "a battle-map instruction in a story script");
  }

  void CheckValues(int code, const Json& record, const std::string& path) {
    // These keys hold text numbers whichever code carries them. The exception is Word3 of an
    // Interaction, where -1 marks a choice of two and has no text to look up.
    for (const char* key :
         {"Message", "Word1", "Word2", "Word3", "PlaceName", "EventName", "ChapterName", "WinMsg", "LoseMsg"})
      if (auto id = IntOf(record, key);
          id && !(code == kInstructTypeInteraction && *id == -1 && std::string_view(key) == "Word3"))
        CheckTextId(*id, path, key);
    if (code == kInstructTypeInteraction && !record.contains("Word3"))
      Fault(path, "Word3", "is missing (-1 for a choice of two)");
    CheckHeroKeys(code, record, path);
    CheckItems(code, record, path);
    CheckFiles(code, record, path);
    CheckFlags(code, record, path);
    // Sub-dramas are walked as full lists, so a branch must itself finish with an ending record;
    // the end of the enclosing list does not serve for it.
    for (const char* list : {"SubDrama1", "SubDrama2", "SubDrama3"})
      if (record.contains(list)) WalkList(record[list], path + "." + list);
    if (record.contains("Condition")) CheckConditions(record["Condition"], path + ".Condition");
    if (code == kInstructTypeSetDramaJump) CheckJump(IntOr(record, "Index", 0), FlagOf(record, "IsRDrama"), path);
    if (code == kInstructTypeSetMoneyDramaAmbition && IntOr(record, "PropertyType", 0) == kComputedJump) {
      // The current value of a computed jump is 0: the result comes from the value and the symbol.
      long long value = IntOr(record, "Value", 0);
      long long symbol = IntOr(record, "SymbolType", 0);
      long long target = symbol == 1 ? -value : (symbol == 2 || symbol == 3) ? 0 : value;
      // The parity of the result picks the kind of script: 12 leads to RDrama12, a story, and 7 to
      // SDrama7, a battle.
      CheckJump(target, target % 2 == 0, path);
    }
  }

  void CheckTextId(long long id, const std::string& path, const std::string& key) {
    // Each language is checked on its own, so a number absent from both yields two faults, each
    // naming its table. The keys are the numbers written as decimal strings.
    for (const auto& [name, table] : textTables_)
      if (!table->is_object() || !table->contains(std::to_string(id)))
        Fault(path, key, "text " + std::to_string(id) + " is not in " + name);
  }

  void CheckHero(const Json& record, const char* key, bool selectors, const std::string& path) {
    // A missing or non-number value is passed over here, since CheckKeys handles presence and
    // kind.
    auto id = IntOf(record, key);
    if (!id) return;
    // Selectors must be let through before the range test, which rejects numbers above 512. Where
    // they are not allowed, 513 falls through and is reported as an unknown hero.
    if (selectors && *id >= kFirstSelector && *id <= kLastSelector) return;
    if (*id < 0 || *id > kLastHero || !tables_.heroes.count(static_cast<int>(*id)))
      Fault(path, key, "no hero " + std::to_string(*id));
  }

  void CheckHeroKeys(int code, const Json& record, const std::string& path) {
    switch (code) {
      case kInstructTypeDialog:
      case kInstructTypeGetItem:
      case kInstructTypeSetHeroAbility: CheckHero(record, "UnitID", true, path); break;
      case kInstructTypeBattleSwerve:
        // The turning unit is looked up by hero number only; a second unit no hero names means none.
        CheckHero(record, "UnitID1", false, path);
        CheckHero(record, "UnitID2", true, path);
        break;
      case kInstructTypeArenaStart:
        CheckHero(record, "UnitIDEnemy", false, path);
        CheckHero(record, "UnitIDPlayer", false, path);
        break;
      case kInstructTypeBattleDisplayUnit:
      case kInstructTypeBattleMove:
      case kInstructTypeBattleResuscitate:
        // UnitID is looked up as a hero only when BFIndex is -1. A missing BFIndex reads as 0,
        // which skips the check.
        if (IntOr(record, "BFIndex", 0) == -1) CheckHero(record, "UnitID", false, path);
        break;
      default:
        if (record.contains("UnitID")) CheckHero(record, "UnitID", false, path);
    }
    if (code == kInstructTypeSetEquipment && record.contains("DataDic") && record["DataDic"].is_object())
      for (auto it = record["DataDic"].begin(); it != record["DataDic"].end(); ++it) {
        const std::string& hero = it.key();
        // At most three digits are accepted, so std::stoi below can neither throw nor overflow.
        // The unsigned char parameter matters because std::isdigit is undefined for negative
        // values.
        bool digits = !hero.empty() && hero.size() < 4 &&
                      std::all_of(hero.begin(), hero.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
        if (!digits || !tables_.heroes.count(std::stoi(hero))) Fault(path + ".DataDic", hero, "no hero " + hero);
      }
  }

  void CheckItem(const std::set<int>& table, const char* what, long long id, const std::string& path,
                 const std::string& key) {
    // Narrowing the id loses nothing, as IntOf has already limited it to 32 bits.
    if (!table.count(static_cast<int>(id))) Fault(path, key, std::string("no ") + what + " " + std::to_string(id));
  }

  void CheckItems(int code, const Json& record, const std::string& path) {
    if (code == kInstructTypeGetItem) {
      // Both fields default to 0, so a record without ItemType is checked as a consumable.
      long long type = IntOr(record, "ItemType", 0);
      long long id = IntOr(record, "ItemID", 0);
      if (type == 0)
        CheckItem(tables_.sundries, "consumable", id, path, "ItemID");
      else if (type == 1)
        CheckItem(tables_.weapons, "weapon", id, path, "ItemID");
      else if (type == 2)
        CheckItem(tables_.armors, "armour", id, path, "ItemID");
      else if (type == 3)
        CheckItem(tables_.assists, "assist item", id, path, "ItemID");
      else
        Fault(path, "ItemType", "unknown item type " + std::to_string(type));
    }
    if (code == kInstructTypeSetEquipment && record.contains("DataDic") && record["DataDic"].is_object())
      for (auto it = record["DataDic"].begin(); it != record["DataDic"].end(); ++it) {
        std::string at = path + ".DataDic." + it.key();
        const std::pair<const char*, const std::set<int>*> slots[] = {
            {"WeaponID", &tables_.weapons}, {"ArmorID", &tables_.armors}, {"AssistID", &tables_.assists}};
        // A slot that is absent or holds -2 is skipped; other numbers must exist in that slot's
        // own table. The key doubles as the label, so a bad weapon reads "no WeaponID 900".
        for (const auto& [key, table] : slots)
          if (auto id = IntOf(it.value(), key); id && *id != -2) CheckItem(*table, key, *id, at, key);
      }
    if (code == kInstructTypeBattleDisplayWin && record.contains("ItemDic") && record["ItemDic"].is_object())
      for (auto it = record["ItemDic"].begin(); it != record["ItemDic"].end(); ++it) {
        // The type is a word here, not the number GetItem uses. A missing or non-string Type reads
        // as empty and ends in the unknown type fault.
        std::string type = TextOf(it.value(), "Type");
        long long id = IntOr(it.value(), "Num", 0);
        std::string at = path + ".ItemDic." + it.key();
        if (type == "Weapon")
          CheckItem(tables_.weapons, "weapon", id, at, "Num");
        else if (type == "Armor")
          CheckItem(tables_.armors, "armour", id, at, "Num");
        else if (type == "Assist")
          CheckItem(tables_.assists, "assist item", id, at, "Num");
        else if (type == "Sundry")
          CheckItem(tables_.sundries, "consumable", id, at, "Num");
        else
          Fault(at, "Type", "unknown item type \"" + type + "\"");
      }
  }

  void CheckFiles(int code, const Json& record, const std::string& path) {
    if (!record.contains("FileName") || !record["FileName"].is_string()) return;
    std::string name = record["FileName"].get<std::string>();
    // An empty set means there is no list to compare with, so the check is skipped; otherwise each
    // music name would be reported. Backgrounds follow the same rule.
    if (code == kInstructTypePlayBGM && !tables_.music.empty() && !tables_.music.count(name))
      Fault(path, "FileName", "no music \"" + name + "\" in the art recipe");
    if (code == kInstructTypeChangeBg && !tables_.backgrounds.empty() && !tables_.backgrounds.count(name))
      Fault(path, "FileName", "no background \"" + name + "\" in the art recipe");
  }

  void CheckFlag(const Json& value, const std::string& path, const std::string& key) {
    // CheckKeys sees just the list that holds the flags, so the kind of its elements has to be
    // tested here.
    if (!value.is_number()) {
      Fault(path, key, "a story flag must be a number");
      return;
    }
    double flag = value.get<double>();
    // Written as a negated range so that NaN, for which both comparisons are false, would be
    // reported as well.
    if (!(flag >= 0 && flag <= kLastFlag)) Fault(path, key, "story flag " + value.dump() + " is outside 0 to 4999");
  }

  void CheckFlags(int code, const Json& record, const std::string& path) {
    if (code == kInstructTypeVariableSet && record.contains("VariableIndex"))
      CheckFlag(record["VariableIndex"], path, "VariableIndex");
    for (const char* list : {"TrueVariables", "FalseVariables"})
      if (record.contains(list) && record[list].is_array())
        for (const Json& flag : record[list]) CheckFlag(flag, path, list);
  }

  // Serves both entries and records. Conditions are not described by the instruction table, so the
  // kinds of their fields are tested here by hand.
  void CheckConditions(const Json& list, const std::string& path) {
    if (!list.is_array()) {
      Fault(path, "", "must be a list of conditions");
      return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
      std::string at = path + "[" + std::to_string(i) + "]";
      const Json& condition = list[i];
      if (!condition.is_object()) {
        Fault(at, "", "must be an object");
        continue;
      }
      long long type = IntOr(condition, "TestType", 0);
      if (type < 0 || type > kLastTestType) Fault(at, "TestType", "unknown condition kind " + std::to_string(type));
      if (condition.contains("Value") && !condition["Value"].is_number()) Fault(at, "Value", "must be a number");
      if (condition.contains("SymbolType")) {
        // The fallback of -1 lies outside 4 to 8, so a SymbolType that is present but no number is
        // reported by the same test. Leaving the key out is allowed.
        long long symbol = IntOr(condition, "SymbolType", -1);
        if (symbol < kFirstComparison || symbol > kLastComparison)
          Fault(at, "SymbolType", "a condition compares: symbols 4 to 8");
      }
      for (const char* key : {"TrueVariables", "FalseVariables"})
        if (condition.contains(key)) {
          if (!condition[key].is_array())
            Fault(at, key, "must be a list");
          else
            for (const Json& flag : condition[key]) CheckFlag(flag, at, key);
        }
    }
  }

  // Index 12 with isStory set looks for dramas/RDrama12.json. Only the presence of the target is
  // tested; its contents are checked when CheckDramaScripts reaches that file.
  void CheckJump(long long index, bool isStory, const std::string& path) {
    std::string target = std::string("dramas/") + (isStory ? "RDrama" : "SDrama") + std::to_string(index) + ".json";
    if (!content_.Find(target)) Fault(path, "", "jumps to " + target + ", which does not exist");
  }

  std::string file_;
  bool isBattle_;
  int number_;
  const ContentSet& content_;
  const DramaCheckTables& tables_;
  std::vector<ContentFault>& faults_;
  // Holds up to two tables, with the file name kept for fault messages. The documents belong to
  // the content set.
  std::vector<std::pair<std::string, const Json*>> textTables_;
};

}  // namespace

std::vector<ContentFault> CheckDramaScripts(const ContentSet& content, const DramaCheckTables& tables) {
  std::vector<ContentFault> faults;
  // The names the game reads; any other is reported by the battle-script checks.
  static const std::regex script(R"(dramas/(S|R)Drama(0|[1-9][0-9]{0,8})\.json)");
  // A fresh checker is built for each script, so the text tables of one do not leak into the next,
  // while the faults gather in one shared list. The pattern admits at most nine digits, hence no
  // more than 999999999, which std::stoi can hold in a 32-bit int.
  for (const auto& [file, source] : content.sources) {
    std::smatch match;
    if (!std::regex_match(file, match, script)) continue;
    DramaChecker(file, match[1] == "S", std::stoi(match[2]), content, tables, faults).Run(source.document);
  }
  return faults;
}

}  // namespace datatool
