// The content checks over the parsed sources. Rules here mirror what the game assumes when it
// loads the tables, so a fault shows up in the build instead of in a player's battle.
#include "tools/warbanner-data/ContentChecks.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <tuple>

#include "foundation/data/Bag.h"
#include "foundation/data/CodeTables.h"
#include "foundation/data/ConfigValues.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/EquipmentData.h"
#include "foundation/data/RecordCodes.h"
#include "foundation/data/TableRecords.h"
#include "foundation/data/TeamData.h"
#include "tools/warbanner-data/ContentDramaChecks.h"
#include "tools/warbanner-data/ContentScriptChecks.h"
#include "tools/warbanner-data/MapFile.h"

namespace datatool {

namespace {

using engine::Json;

// Holds the parsed content sources against the game's rules and gathers each breach as a fault,
// going on after it so one run reports many. Tables of records pass through TypedRows, which tests
// them against the fields of the game's own records and hands on only complete rows, so later
// checks can index fields without testing. Those rows stay in members as targets for
// cross-references, so the order in Run matters: effects, strategies, configuration, equipment,
// troop classes, heroes, then shops and terrain. The battle and drama script checks come last, fed
// with decoded maps and number sets.
enum class Kind { Int, Number, Text, IntList, IntRows, IntPairList };

struct FieldSpec {
  std::string name;
  Kind kind;
};

// Records each field of a table record with the kind of value the game reads into it.
class FieldKinds {
 public:
  // The overload is picked by the member's exact type, because a non-const reference accepts no
  // conversion. A record field of another type, such as bool, therefore does not compile here
  // until it gets an overload and, if needed, a Kind.
  void operator()(const char* name, int&) { fields.push_back({name, Kind::Int}); }
  void operator()(const char* name, float&) { fields.push_back({name, Kind::Number}); }
  void operator()(const char* name, std::string&) { fields.push_back({name, Kind::Text}); }
  void operator()(const char* name, std::vector<int>&) { fields.push_back({name, Kind::IntList}); }
  void operator()(const char* name, std::vector<std::vector<int>>&) { fields.push_back({name, Kind::IntRows}); }

  std::vector<FieldSpec> fields;
};

// The fields of a table as its record lists them, so a field the game adds is checked at once.
template <class Record>
std::vector<FieldSpec> FieldsOf() {
  // The record exists only to be visited: its values are not looked at, just the name and type of
  // each member.
  Record record;
  FieldKinds kinds;
  record.VisitFields(kinds);
  return kinds.fields;
}

// The learn list's rows are [strategy, level] pairs.
std::vector<FieldSpec> TeamFields() {
  std::vector<FieldSpec> fields = FieldsOf<TeamData>();
  // To the record this field is merely rows of numbers. The narrower kind makes TypedRows insist
  // on two entries per row, which CheckTeams relies on when it reads pair[0] and pair[1]; if the
  // field were renamed in the record, this line would stop matching and that guarantee would go.
  for (FieldSpec& field : fields)
    if (field.name == "learnMagicLevel") field.kind = Kind::IntPairList;
  return fields;
}

const std::vector<FieldSpec> kMagicFields = FieldsOf<MagicData>();
const std::vector<FieldSpec> kEquipmentFields = FieldsOf<EquipmentData>();
const std::vector<FieldSpec> kHeroFields = FieldsOf<HeroData>();
const std::vector<FieldSpec> kShopFields = FieldsOf<ShopData>();
const std::vector<FieldSpec> kTeamFields = TeamFields();
const std::vector<FieldSpec> kMeffFields = FieldsOf<MeffData>();
const std::vector<FieldSpec> kSeffFields = FieldsOf<SeffData>();
const std::vector<FieldSpec> kTerrainFields = FieldsOf<TerrainRow>();
const std::vector<FieldSpec> kTerrainMagicFields = FieldsOf<TerrainMagicRow>();
const std::vector<FieldSpec> kCallSoundFields = FieldsOf<CallSoundRow>();
const std::vector<FieldSpec> kCodeFields = FieldsOf<CodeRow>();

// The nine code tables and how many codes each enumeration has (codes 0 … count - 1).
const std::vector<std::pair<std::string, int>> kCodeTables = {
    {"data/ConstantMagicTypeCode.json", kMagicTypeCodeCount},
    {"data/ConstantEquipEffectCode.json", kEquipEffectCodeCount},
    {"data/ConstantTeamTypeCode.json", kTeamTypeCodeCount},
    {"data/ConstantTileType.json", kTileTypeCount},
    {"data/ConstantMarkType.json", kMarkTypeCount},
    {"data/ConstantWeaponType.json", kWeaponTypeCount},
    {"data/ConstantArmorType.json", kArmorTypeCount},
    {"data/ConstantMagicEffectCode.json", kMagicEffectCodeCount},
    {"data/ConstantMarkEffectType.json", kMarkEffectTypeCount}};

const std::vector<std::string> kLanguageFiles = {"lang/Language_zh.json", "lang/Language_zhtw.json"};

// The configuration keys the game reads, by the kind of value each holds.
struct ConfigKeys {
  // The set a key lands in decides how CheckConfig reads its text: numbers as a plain decimal,
  // lists and rows as JSON. The member's type makes the choice, so a new setting of a known type
  // needs no change here.
  void operator()(const char* name, int&) { numbers.insert(name); }
  void operator()(const char* name, std::optional<std::vector<int>>&) { lists.insert(name); }
  void operator()(const char* name, std::optional<std::vector<std::vector<int>>>&) { rows.insert(name); }

  std::set<std::string> numbers, lists, rows;
};
const ConfigKeys kConfigKeys = [] {
  ConfigValues values;
  ConfigKeys keys;
  values.VisitFields(keys);
  return keys;
}();

constexpr int kBlocked = DataCache::kMoveBlocked;
constexpr int kTroopTypeCount = kTeamTypeCodeCount;
const int kNormalSAnim = ConfigValues{}.normalSAnim;  // sets above it are heroes' own
// The fault text in CheckConfig spells these sizes out as 6 rows, 5 codes and 0..4, so it has to
// change together with them.
constexpr int kWeatherRows = 6;
constexpr int kWeatherTags = 5;
constexpr int kWeatherTypes = 5;

// The effects whose cast without a target still reaches units (one side) or the weather.
bool CastsWithoutTarget(int effect) {
  // The range test relies on the weather effects being numbered in one unbroken run; an effect
  // placed between its two ends would count as one that needs no target.
  return effect == METurtle || effect == METiger || (effect >= MEWeatherRainstorm && effect <= MESandstorm);
}

bool IsInt(const Json& v) { return v.is_number_integer(); }
// An empty list passes, which is why CheckConfig tests RandomMagics for emptiness on its own.
bool IsIntList(const Json& v) {
  if (!v.is_array()) return false;
  for (const Json& e : v) {
    if (!IsInt(e)) return false;
  }
  return true;
}

int AsInt(const Json& v) { return engine::ToInt(v); }
// Anything but a list gives an empty result, so a caller may loop over the result before the shape
// is known, as the WeatherData check does with its rows.
std::vector<int> AsInts(const Json& v) {
  std::vector<int> out;
  if (v.is_array()) {
    for (const Json& e : v) out.push_back(engine::ToInt(e));
  }
  return out;
}

// One table row that passed TypedRows. The object is borrowed from the ContentSet, which must
// outlive the row; file and label are what a fault shows to lead the reader to the place.
struct Row {
  std::string file;
  std::string label;
  const Json* object;
};

// Collects faults and knows the tables' numbers for the cross-references.
class Checker {
 public:
  explicit Checker(const ContentSet& content) : content_(content) {}

  std::vector<ContentFault> Run();

 private:
  void Fault(const std::string& file, const std::string& row, const std::string& field, const std::string& message) {
    faults_.push_back({file, row, field, message});
  }
  void Fault(const Row& row, const std::string& field, const std::string& message) {
    Fault(row.file, row.label, field, message);
  }

  // The rows of a table whose every field is present with its type; rows with faults are left out
  // of the later checks.
  std::vector<Row> TypedRows(const std::string& file, const std::vector<FieldSpec>& fields);
  std::set<int> Numbers(const std::vector<Row>& rows, const char* field = "num");
  DramaCheckTables DramaTables();
  void CheckUnique(const std::vector<Row>& rows, const char* field = "num");
  void CheckRange(const Row& row, const char* field, int low, int high);
  void CheckIn(const Row& row, const char* field, const std::set<int>& numbers, const std::string& what);
  void CheckText(const Row& row, const char* field);
  void CheckTextNumber(const std::string& file, const std::string& row, const std::string& field, int number);

  void CheckFilesPresent();
  void CheckBuiltPaths();
  void ReadLanguages();
  void CheckCodeTables();
  void CheckConfig();
  void CheckEffects();
  void CheckMagics();
  void CheckCastRules(const Row& row);
  void CheckEquipment();
  void CheckRuleConsumables();
  void CheckTeams();
  void CheckHeroes();
  void CheckShops();
  void CheckTerrain();
  void CheckMaps();
  void CheckProgramTexts();
  void CheckPlaceholders();

  // Borrowed, and the kept rows point into its documents, so the content must stay alive and
  // unchanged while the checker runs.
  const ContentSet& content_;
  std::vector<ContentFault> faults_;
  std::map<std::string, std::set<int>> languages_;           // file → text numbers
  std::map<std::string, std::map<int, std::string>> texts_;  // file → number → text
  // Each list is filled by the check of its own table and read by later checks. Until then it is
  // empty, so a check moved ahead of the one it depends on would report good references as
  // missing.
  std::vector<Row> magics_, sundries_, weapons_, armors_, assists_, teams_, heroes_, meffs_, seffs_, calls_;
  // Starts as the game's default and is replaced by a readable MaxLevel row in CheckConfig.
  // CheckTeams uses it as the upper bound for the level at which a strategy is learned.
  int maxLevel_ = ConfigValues{}.maxLevel;
  // Gathered while classes and assist items are checked; CheckTerrain then asks for a terrain row
  // for each type in use. The strategy types below work the same way with the strategy terrain
  // table.
  std::set<int> usedTroopTypes_;
  std::set<int> usedMagicTypes_;
  std::map<int, TileMap> maps_;  // decoded maps by number
};

std::vector<Row> Checker::TypedRows(const std::string& file, const std::vector<FieldSpec>& fields) {
  std::vector<Row> rows;
  const Json* doc = content_.Find(file);
  // An absent file yields no rows and no fault here, because CheckFilesPresent already reports it.
  if (!doc) return rows;
  if (!doc->is_array()) {
    Fault(file, "", "", "must be a JSON array of rows");
    return rows;
  }
  for (size_t i = 0; i < doc->size(); ++i) {
    const Json& object = (*doc)[i];
    // Rows are counted from 1 for the reader. The number is added only when it is a whole number,
    // so the first row with num 7 reads "row 1 (num 7)", and one with a broken num still has its
    // position.
    std::string label = "row " + std::to_string(i + 1);
    if (!object.is_object()) {
      Fault(file, label, "", "must be a JSON object");
      continue;
    }
    const Json& num = engine::Member(object, "num");
    if (IsInt(num)) label += " (num " + std::to_string(num.get<int64_t>()) + ")";
    // Turns false on the first missing or mistyped field, yet the loop goes on, so a row with
    // three bad fields gives three faults in one run.
    bool whole = true;
    for (const FieldSpec& spec : fields) {
      const Json& value = engine::Member(object, spec.name);
      if (!object.contains(spec.name)) {
        Fault(file, label, spec.name, "is missing");
        whole = false;
        continue;
      }
      bool ok = false;
      const char* expected = "";
      switch (spec.kind) {
        case Kind::Int:
          ok = IsInt(value);
          expected = "a whole number";
          break;
        case Kind::Number:
          ok = value.is_number();
          expected = "a number";
          break;
        case Kind::Text:
          ok = value.is_string();
          expected = "a text";
          break;
        case Kind::IntList:
          ok = IsIntList(value);
          expected = "a list of whole numbers";
          break;
        case Kind::IntRows:
          ok = value.is_array();
          // Keeping the earlier result on the left of && means one bad row spoils the list for
          // good, and a value that is no array cannot become acceptable through its elements.
          for (const Json& row : value) ok = ok && IsIntList(row);
          expected = "a list of lists of whole numbers";
          break;
        case Kind::IntPairList:
          ok = value.is_array();
          // [12, 5] passes, while [12] and [12, 5, 1] do not.
          for (const Json& pair : value) ok = ok && IsIntList(pair) && pair.size() == 2;
          expected = "a list of [number, level] pairs";
          break;
      }
      // Read as 64 bits first, so that a number too big for an int is caught before AsInt narrows
      // it in a later check: 3000000000 is a whole number but fails here, with a message that
      // names the range instead of the type.
      if (ok && spec.kind == Kind::Int && (value.get<int64_t>() < INT32_MIN || value.get<int64_t>() > INT32_MAX)) {
        ok = false;
        expected = "a whole number in the 32-bit range";
      }
      if (!ok) {
        Fault(file, label, spec.name, std::string("must be ") + expected);
        whole = false;
      }
    }
    // The reverse test catches misspelt names: a row with "prise" in place of "price" gets one
    // fault for the missing field and one for the unknown field. An unknown field alone does not
    // clear whole, so such a row still takes part in the later checks.
    for (const auto& member : object.items()) {
      bool known = false;
      for (const FieldSpec& spec : fields) known = known || member.key() == spec.name;
      if (!known) Fault(file, label, member.key(), "is not a field of this table");
    }
    // A row dropped here is also absent from Numbers, so references to it elsewhere are reported
    // as missing until the row itself is mended.
    if (whole) rows.push_back({file, label, &object});
  }
  return rows;
}

DramaCheckTables Checker::DramaTables() {
  DramaCheckTables tables;
  tables.heroes = Numbers(heroes_);
  tables.weapons = Numbers(weapons_);
  tables.armors = Numbers(armors_);
  tables.assists = Numbers(assists_);
  tables.sundries = Numbers(sundries_);
  for (const char* list : {"music", "backgrounds"}) {
    const engine::Json& names = engine::Member(content_.artRecipe, list);
    // A recipe without this list leaves the set empty, and no fault is raised at this point.
    if (!names.is_array()) continue;
    // The first letter of the list's name tells the two apart, so a third list in the loop above
    // would land among the backgrounds unless this choice is extended. Entries that are not texts
    // are passed over.
    for (const engine::Json& name : names)
      if (name.is_string()) (list[0] == 'm' ? tables.music : tables.backgrounds).insert(name.get<std::string>());
  }
  return tables;
}

std::set<int> Checker::Numbers(const std::vector<Row>& rows, const char* field) {
  std::set<int> numbers;
  // Indexing a const JSON object needs the key to be there. The rows come from TypedRows, so any
  // field of the table's record is present; a name outside the record must not be passed.
  for (const Row& row : rows) numbers.insert(AsInt((*row.object)[field]));
  return numbers;
}

void Checker::CheckUnique(const std::vector<Row>& rows, const char* field) {
  std::set<int> seen;
  for (const Row& row : rows) {
    int value = AsInt((*row.object)[field]);
    // The first row with a number keeps it and each later one gets the fault: for 4, 7, 4, 4 the
    // third and fourth rows are reported.
    if (!seen.insert(value).second) Fault(row, field, std::to_string(value) + " is used by an earlier row");
  }
}

void Checker::CheckRange(const Row& row, const char* field, int low, int high) {
  int value = AsInt((*row.object)[field]);
  // Both ends belong to the range, so passing the same number as low and high demands exactly that
  // value, as CheckEquipment does for itemType.
  if (value < low || value > high) {
    Fault(row, field, std::to_string(value) + " is outside " + std::to_string(low) + ".." + std::to_string(high));
  }
}

void Checker::CheckIn(const Row& row, const char* field, const std::set<int>& numbers, const std::string& what) {
  int value = AsInt((*row.object)[field]);
  // The text in what names the kind of thing referred to and opens the message, as in "call
  // animation 12 does not exist".
  if (!numbers.count(value)) Fault(row, field, what + " " + std::to_string(value) + " does not exist");
}

void Checker::CheckTextNumber(const std::string& file, const std::string& row, const std::string& field, int number) {
  // One fault is raised for each language that lacks the number. With no language read the loop
  // has nothing to visit, so the languages must be loaded before any check that ends up here.
  for (const auto& [language, numbers] : languages_) {
    if (!numbers.count(number)) {
      Fault(file, row, field, "text " + std::to_string(number) + " is missing from " + language);
    }
  }
}

void Checker::CheckText(const Row& row, const char* field) {
  CheckTextNumber(row.file, row.label, field, AsInt((*row.object)[field]));
}

void Checker::CheckFilesPresent() {
  // Tables without any drama script build (a data-only tree); once there are scripts, the first
  // battle must be among them.
  const bool hasDramas = std::any_of(content_.sources.begin(), content_.sources.end(),
                                     [](const auto& source) { return source.first.rfind("dramas/", 0) == 0; });
  for (const std::string& file : RequiredContentFiles()) {
    // Until a tree has at least one drama script, the required drama file is not asked for; all
    // other required files still are.
    if (!hasDramas && file.rfind("dramas/", 0) == 0) continue;
    if (!content_.Find(file)) Fault(file, "", "", "is missing");
  }
}

void Checker::CheckBuiltPaths() {
  // BuildContent writes each source to its built path, so two sources with the same path would
  // overwrite each other and only the later one would survive. The first source by file name owns
  // the path and the next one is reported.
  std::map<std::string, std::string> owner;
  for (const auto& [file, source] : content_.sources) {
    auto [it, fresh] = owner.emplace(source.builtPath, file);
    if (!fresh) Fault(file, "", "", "builds to " + source.builtPath + " like " + it->second);
  }
}

void Checker::ReadLanguages() {
  for (const std::string& file : kLanguageFiles) {
    const Json* doc = content_.Find(file);
    if (!doc) continue;
    // The entry is made only for a file that was found, so an absent language does not raise one
    // fault for each text that a table refers to.
    std::set<int>& numbers = languages_[file];
    if (!doc->is_object()) {
      Fault(file, "", "", "must be a JSON object of text number to text");
      continue;
    }
    // Signs and leading zeros are refused, so a text number has a single spelling: "7" passes and
    // "07" does not. The limit of ten digits keeps stoll from overflowing; 9999999999 fits the
    // pattern and is then turned away by the 32-bit test.
    static const std::regex decimal("0|[1-9][0-9]{0,9}");
    for (const auto& entry : doc->items()) {
      if (!std::regex_match(entry.key(), decimal)) {
        Fault(file, "text " + entry.key(), "", "the key must be a decimal text number");
        continue;
      }
      if (!entry.value().is_string()) {
        Fault(file, "text " + entry.key(), "", "must be a text");
        continue;
      }
      long long number = std::stoll(entry.key());
      if (number > INT32_MAX) {
        Fault(file, "text " + entry.key(), "", "the number is beyond the 32-bit range");
        continue;
      }
      // Only accepted entries reach the two maps, so a text with a bad key or value also counts as
      // missing for the checks that look its number up.
      numbers.insert(static_cast<int>(number));
      texts_[file][static_cast<int>(number)] = entry.value().get<std::string>();
    }
  }
  // Both languages must offer the same texts.
  if (languages_.size() == 2) {
    auto first = languages_.begin();
    auto second = std::next(first);
    // The comparison runs in both directions, and the fault goes to the file that lacks the text.
    // If one language has 1 and 2 and the other 2 and 3, then 1 is reported for the second file
    // and 3 for the first.
    for (auto [a, b] : {std::pair{first, second}, std::pair{second, first}}) {
      for (int number : a->second) {
        if (!b->second.count(number)) {
          Fault(b->first, "text " + std::to_string(number), "", "is missing (" + a->first + " has it)");
        }
      }
    }
  }
}

// The argument numbers of a composite format ("{0}" …; "{{" and "}}" are literal braces), or
// nothing when a brace is unbalanced, so the formatting would fail at run time.
std::optional<std::set<int>> Placeholders(const std::string& text) {
  std::set<int> found;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '{' || text[i] == '}') {
      // A doubled brace is skipped as a pair, so "{{0}}" is plain text with no argument. This test
      // has to come before the single-brace handling, which would take the first of the two as the
      // start of an argument.
      if (i + 1 < text.size() && text[i + 1] == text[i]) {
        ++i;
        continue;
      }
      // A closing brace met here belongs to no argument, because the scan jumps past the closing
      // brace of each argument it reads.
      if (text[i] == '}') return std::nullopt;
      size_t close = text.find('}', i);
      // Between the braces there must be one to three digits: "{}" fails, "{12}" gives 12, and
      // "{1234}" fails because its closing brace is five places on. The short limit also keeps the
      // index far from overflowing.
      if (close == std::string::npos || close == i + 1 || close - i > 4) return std::nullopt;
      int index = 0;
      for (size_t j = i + 1; j < close; ++j) {
        // Only bare numbers are accepted, so a format suffix as in "{0:D}" makes the whole text
        // fail.
        if (text[j] < '0' || text[j] > '9') return std::nullopt;
        index = index * 10 + (text[j] - '0');
      }
      // A set drops order and repeats, so a translation may move or reuse arguments: "{1} {0} {0}"
      // and "{0} {1}" compare as equal.
      found.insert(index);
      i = close;
    }
  }
  return found;
}

std::string PlaceholderList(const std::set<int>& indices) {
  std::string list;
  for (int index : indices) list += (list.empty() ? "{" : " {") + std::to_string(index) + "}";
  return list.empty() ? "none" : list;
}

void Checker::CheckPlaceholders() {
  std::map<int, std::pair<std::string, std::set<int>>> first;  // number → language, its placeholders
  for (const auto& [file, texts] : texts_) {
    for (const auto& [number, text] : texts) {
      auto found = Placeholders(text);
      std::string row = "text " + std::to_string(number);
      if (!found) {
        Fault(file, row, "", "has an unbalanced brace (write {{ or }} for a brace itself)");
        // The bad text is not stored as the reference, so the other language's version of the same
        // number is judged alone.
        continue;
      }
      // The first language with a sound version of the text sets the expected arguments. If it
      // uses {0} and {1} and the other only {0}, the fault is placed on the other and lists both
      // sets.
      auto [it, fresh] = first.emplace(number, std::pair{file, *found});
      if (!fresh && it->second.second != *found) {
        Fault(file, row, "",
              "uses placeholders " + PlaceholderList(*found) + " but " + it->second.first + " uses " +
                  PlaceholderList(it->second.second));
      }
    }
  }
}

void Checker::CheckCodeTables() {
  for (const auto& [file, count] : kCodeTables) {
    std::vector<Row> rows = TypedRows(file, kCodeFields);
    CheckUnique(rows);
    for (const Row& row : rows) {
      CheckRange(row, "num", 0, count - 1);
      CheckText(row, "dspt");
    }
    std::set<int> present = Numbers(rows);
    // Together with the range and uniqueness tests this demands one row for each code: with a
    // count of 3, the rows must be 0, 1 and 2. It is skipped for an absent file, which would
    // otherwise bring a fault for each code on top of the one for the file.
    if (content_.Find(file)) {
      for (int code = 0; code < count; ++code) {
        if (!present.count(code)) Fault(file, "", "num", "code " + std::to_string(code) + " has no row");
      }
    }
  }
}

void Checker::CheckConfig() {
  const std::string file = "data/ConfigData.json";
  const Json* doc = content_.Find(file);
  if (!doc) return;
  if (!doc->is_array()) {
    Fault(file, "", "", "must be a JSON array of {\"key\", \"value\"} rows");
    return;
  }
  for (size_t i = 0; i < doc->size(); ++i) {
    const Json& object = (*doc)[i];
    std::string label = "row " + std::to_string(i + 1);
    const Json& key = engine::Member(object, "key");
    const Json& value = engine::Member(object, "value");
    if (!key.is_string()) {
      Fault(file, label, "key", "must be a text");
      continue;
    }
    label += " (" + key.get<std::string>() + ")";
    if (!value.is_string()) {
      Fault(file, label, "value", "must be a text");
      continue;
    }
    std::string name = key.get<std::string>();
    std::string text = value.get<std::string>();
    if (kConfigKeys.numbers.count(name)) {
      int parsed = 0;
      // from_chars reports overflow and stops at the first character that is not part of the
      // number, so the end pointer must be tested too: "12a" parses as 12 but stops before the
      // "a". A minus sign is accepted, a plus sign or a leading space is not.
      auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
      if (result.ec != std::errc() || result.ptr != text.data() + text.size() || text.empty()) {
        Fault(file, label, "value", "\"" + text + "\" is not a decimal 32-bit number");
      } else if (name == "MaxLevel") {
        maxLevel_ = parsed;
      }
      continue;
    }
    // The value of a list setting is itself JSON, kept inside a text, so it is parsed a second
    // time here; text that does not parse is reported as having the wrong shape.
    auto parsed = engine::ParseJson(text);
    if (kConfigKeys.lists.count(name)) {
      if (!parsed || !IsIntList(*parsed)) {
        Fault(file, label, "value", "must be a JSON list of whole numbers");
      } else if (name == "RandomMagics") {
        // An empty list passes the shape test above but leaves nothing to pick from, so it gets
        // its own fault.
        if (parsed->empty()) Fault(file, label, "value", "must name at least one strategy");
        for (int number : AsInts(*parsed)) {
          bool found = false;
          // Looks through the rows kept by CheckMagics, so a strategy left out for a bad field
          // counts as not existing.
          for (const Row& row : magics_) found = found || AsInt((*row.object)["num"]) == number;
          if (!found) Fault(file, label, "value", "strategy " + std::to_string(number) + " does not exist");
        }
      }
      continue;
    }
    // Handled before the general test for rows, which would accept any number of rows of any
    // length.
    if (name == "WeatherData") {
      bool ok = parsed && parsed->is_array() && parsed->size() == kWeatherRows;
      for (size_t r = 0; ok && r < parsed->size(); ++r) {
        const Json& row = (*parsed)[r];
        ok = IsIntList(row) && row.size() == kWeatherTags;
        // Five numbers are not enough, each must also be a known code: [0, 1, 2, 3, 4] passes and
        // [0, 1, 2, 3, 5] does not. The outer loop ends at the first bad row, so the setting gets
        // a single fault.
        for (int weather : AsInts(row)) ok = ok && weather >= 0 && weather < kWeatherTypes;
      }
      if (!ok) {
        Fault(file, label, "value",
              "must be 6 rows of 5 weather codes 0..4 (one row per draw, one column per weather setting)");
      }
      continue;
    }
    if (kConfigKeys.rows.count(name)) {
      bool ok = parsed && parsed->is_array();
      for (size_t r = 0; ok && r < parsed->size(); ++r) ok = IsIntList((*parsed)[r]);
      if (!ok) Fault(file, label, "value", "must be a JSON list of lists of whole numbers");
      continue;
    }
    // Reached only by keys that none of the branches above took, as each of them ends with
    // continue.
    Fault(file, label, "key", "\"" + name + "\" is not a configuration key (keys are case-sensitive)");
  }
}

void Checker::CheckEffects() {
  meffs_ = TypedRows("data/MeffMusicData.json", kMeffFields);
  seffs_ = TypedRows("data/SeffMusicData.json", kSeffFields);
  calls_ = TypedRows("data/McallMusicData.json", kCallSoundFields);
  // These columns are shared by the three tables, so one loop covers them; the frame and opacity
  // columns tested next belong to the first two only.
  for (auto* rows : {&meffs_, &seffs_, &calls_}) {
    CheckUnique(*rows);
    for (const Row& row : *rows) {
      CheckRange(row, "num", 0, INT32_MAX);
      CheckRange(row, "seff", 0, INT32_MAX);
    }
  }
  for (auto* rows : {&meffs_, &seffs_}) {
    for (const Row& row : *rows) {
      for (int frame : AsInts((*row.object)["animIndex"])) {
        if (frame < 1) Fault(row, "animIndex", "frame numbers start at 1");
      }
      double alpha = engine::ToDouble((*row.object)["animA"]);
      if (alpha < 0 || alpha > 1) Fault(row, "animA", "opacity must be from 0 to 1");
      if (engine::ToDouble((*row.object)["animSpeed"]) < 0) Fault(row, "animSpeed", "must not be negative");
    }
  }
  for (const Row& row : seffs_) {
    // Three empty lists would leave nothing to draw. With an empty frame list, either offset list
    // is enough to pass.
    if ((*row.object)["animIndex"].empty() && (*row.object)["animX"].empty() && (*row.object)["animY"].empty()) {
      Fault(row, "animIndex", "no frames: an empty frame list needs animX or animY to count its copies");
    }
  }
  // Stricter than for state effects: here offset lists cannot stand in for the frames.
  for (const Row& row : meffs_) {
    if ((*row.object)["animIndex"].empty()) Fault(row, "animIndex", "an effect animation needs frames");
  }
  // The battle shows every state change through the state row of its number, and every weather
  // change through call animations 9 to 13 with their sounds; a missing row leaves it silent or blank.
  std::set<int> states = Numbers(seffs_), calls = Numbers(calls_);
  for (int state = 0; state <= CharStateChangeSilent; ++state) {
    if (!states.count(state)) {
      Fault("data/SeffMusicData.json", "", "num", "state change " + std::to_string(state) + " has no row");
    }
  }
  for (int call = 9; call <= 13; ++call) {
    if (!calls.count(call)) {
      Fault("data/McallMusicData.json", "", "num", "weather call animation " + std::to_string(call) + " has no row");
    }
  }
}

void Checker::CheckMagics() {
  magics_ = TypedRows("data/MagicData.json", kMagicFields);
  CheckUnique(magics_);
  std::set<int> meff = Numbers(meffs_), seff = Numbers(seffs_), calls = Numbers(calls_);
  for (const Row& row : magics_) {
    CheckRange(row, "consume", 0, INT32_MAX);
    CheckRange(row, "numEffect", 0, kMagicEffectCodeCount - 1);
    CheckRange(row, "type", 0, kMagicTypeCodeCount - 1);
    CheckRange(row, "target", 0, MTargetUnknown);
    CheckRange(row, "numRangeAttack", 0, kMarkTypeCount - 1);
    CheckRange(row, "numRangeEffect", 0, kMarkEffectTypeCount - 1);
    CheckRange(row, "aiType", 0, 15);
    CheckRange(row, "numIcon", 0, INT32_MAX);
    CheckIn(row, "numAnimMeff", meff, "strategy effect animation");
    // -1 means the strategy has no state animation, so only other values are looked up. The
    // strategy and call animations have no such exception and must exist.
    if (AsInt((*row.object)["numAnimSeff"]) != -1) CheckIn(row, "numAnimSeff", seff, "state effect animation");
    CheckIn(row, "numAnimCall", calls, "call animation");
    CheckText(row, "name");
    CheckText(row, "dspt");
    CheckCastRules(row);
    // Recorded even when the type is out of range, in which case CheckTerrain may name it a second
    // time as lacking a row.
    usedMagicTypes_.insert(AsInt((*row.object)["type"]));
  }
}

// A strategy the battle can never cast or that reaches nobody is a content fault.
void Checker::CheckCastRules(const Row& row) {
  const Json& o = *row.object;
  int effect = AsInt(o["numEffect"]);
  // Both conditions are needed: target 2 with effect 26 passes because that effect finds its units
  // by itself, while target 2 with effect 5 is reported.
  if (AsInt(o["target"]) == MTargetUnknown && !CastsWithoutTarget(effect)) {
    Fault(row, "target",
          "target 2 (no target) reaches nobody with effect " + std::to_string(effect) +
              "; only effects 26, 27 and 29..32 are cast without a target");
  }
  if (effect == MEDragon && AsInt(o["type"]) == MTFire) {
    Fault(row, "type", "effect 25 needs bad weather, where fire (type 1) is refused, so it could never be cast");
  }
}

void Checker::CheckEquipment() {
  struct Table {
    const char* file;
    std::vector<Row>* rows;
    int itemType;
    int effectLow, effectHigh;
    int typeHigh;  // highest kind code, -1 when the kind is unused
  };
  // Consumables have the item effects, equipment the others.
  const Table tables[] = {{"data/SundryData.json", &sundries_, 0, SEAddHP, SEAdvance, -1},
                          {"data/WeaponData.json", &weapons_, 1, EENone, EEAutoEatBean, kWeaponTypeCount - 1},
                          {"data/ArmorData.json", &armors_, 2, EENone, EEAutoEatBean, kArmorTypeCount - 1},
                          {"data/AssistData.json", &assists_, 3, EENone, EEAutoEatBean, -1}};
  for (const Table& table : tables) {
    *table.rows = TypedRows(table.file, kEquipmentFields);
    CheckUnique(*table.rows);
    for (const Row& row : *table.rows) {
      CheckRange(row, "num", 0, INT32_MAX);
      // The item type is fixed by the table, so a weapon row copied into the armour table is
      // caught here by its 1 where 2 is due.
      CheckRange(row, "itemType", table.itemType, table.itemType);
      CheckRange(row, "numEffect", table.effectLow, table.effectHigh);
      if (table.typeHigh >= 0) CheckRange(row, "type", 0, table.typeHigh);
      CheckRange(row, "teamEnable", 0, kTroopTypeCount - 1);
      CheckRange(row, "grow", 0, INT32_MAX);
      CheckRange(row, "valueAbility", 0, INT32_MAX);
      CheckRange(row, "numIcon", 0, INT32_MAX);
      CheckText(row, "name");
      CheckText(row, "dspt");
      CheckText(row, "get");
      // The code may be the last one, which stands for every troop type and has no terrain of its
      // own; CheckTerrain leaves it out.
      if (table.itemType == 3) usedTroopTypes_.insert(AsInt((*row.object)["teamEnable"]));
    }
  }
  // The game hands out weapon, armour, assist item and consumable 0 at the start of a new game.
  for (const Table& table : tables) {
    // Looks only at complete rows, so item 0 with a bad field is reported here as well as in its
    // own row. An absent table is left to CheckFilesPresent.
    if (content_.Find(table.file) && !Numbers(*table.rows).count(0)) {
      Fault(table.file, "", "num", "item 0 must exist (every new game starts with it)");
    }
  }
}

// The inventory hands out the starting consumable and, for sold equipment, the fruits; a missing
// one would be paid for with nothing.
void Checker::CheckRuleConsumables() {
  const char* file = "data/SundryData.json";
  if (!content_.Find(file)) return;
  std::set<int> have = Numbers(sundries_);
  // A set, so a number handed out under several rules is asked for only once.
  std::set<int> named = {Bag::kStartSundry};
  for (int type = FairyFruitTypeForce; type <= FairyFruitTypeExp; ++type) named.insert(Bag::FairyFruitNum(type));
  for (int num : named)
    if (!have.count(num))
      Fault(file, "", "num", "consumable " + std::to_string(num) + " must exist (the inventory rules hand it out)");
}

void Checker::CheckTeams() {
  teams_ = TypedRows("data/TeamData.json", kTeamFields);
  CheckUnique(teams_);
  std::set<int> magics = Numbers(magics_);
  std::set<std::pair<int, int>> typeLevels;
  std::map<int, int> typeOfSet;  // a sprite set draws one troop type
  // A first pass over all the classes, so that the promotion test in the second pass does not
  // depend on the order of rows: level 2 may stand above level 1 in the table.
  for (const Row& row : teams_) {
    typeLevels.insert({AsInt((*row.object)["type"]), AsInt((*row.object)["level"])});
    int set = AsInt((*row.object)["numSAnim"]), type = AsInt((*row.object)["type"]);
    auto [it, added] = typeOfSet.emplace(set, type);
    // Several classes of one troop type may share a sprite set; only a second type on the same set
    // is a fault, and it is placed on the later row.
    if (!added && it->second != type) {
      Fault(row, "numSAnim",
            "sprite set " + std::to_string(set) + " already shows troop type " + std::to_string(it->second) + ", not " +
                std::to_string(type));
    }
  }
  for (const Row& row : teams_) {
    const Json& o = *row.object;
    CheckRange(row, "num", 0, INT32_MAX);
    CheckRange(row, "type", 0, kTroopTypeCount - 2);  // the last code stands for every troop type
    CheckRange(row, "level", 1, 9);
    CheckRange(row, "numAttackRange", 0, kMarkTypeCount - 1);
    CheckRange(row, "move", 0, 99);
    // A class's base abilities are grades (C, B, A, S), which the stat rule grows by per level.
    for (const char* grade : {"attack", "defend", "willpower", "erupt", "morale"}) CheckRange(row, grade, 1, 4);
    // A class's sprite set comes in three colourings (player, friend, enemy: n, n + 1, n + 2),
    // below the numbers of heroes' own sets, so class sets step by three.
    if (int set = AsInt(o["numSAnim"]); set < 1 || set + 2 > kNormalSAnim || (set - 1) % 3 != 0)
      Fault(row, "numSAnim",
            "sprite set " + std::to_string(set) + " must be 1, 4, 7 ... up to " + std::to_string(kNormalSAnim - 2) +
                " (each class set has three colourings)");
    CheckText(row, "name");
    CheckText(row, "dspt");
    for (const auto& [field, what, count] : {std::tuple{"weaponType", "weapon kind ", kWeaponTypeCount},
                                             std::tuple{"armorType", "armour kind ", kArmorTypeCount}}) {
      for (int kind : AsInts(o[field])) {
        if (kind < 0 || kind >= count)
          Fault(row, field, what + std::to_string(kind) + " is outside 0.." + std::to_string(count - 1));
      }
    }
    // The pair's two entries can be read directly because TypedRows let only rows with pairs of
    // whole numbers through.
    for (const Json& pair : o["learnMagicLevel"]) {
      int magic = AsInt(pair[0]), level = AsInt(pair[1]);
      if (!magics.count(magic)) Fault(row, "learnMagicLevel", "strategy " + std::to_string(magic) + " does not exist");
      if (level < 1 || level > maxLevel_) {
        Fault(row, "learnMagicLevel", "level " + std::to_string(level) + " is outside 1.." + std::to_string(maxLevel_));
      }
    }
    int type = AsInt(o["type"]), level = AsInt(o["level"]);
    // A class of type 5 at level 3 needs some class of type 5 at level 2. Level 1 starts a line
    // and needs nothing below it. Only the existence of the pair counts, not how many classes
    // share it.
    if (level > 1 && !typeLevels.count({type, level - 1})) {
      Fault(row, "level",
            "no class of the same troop type has level " + std::to_string(level - 1) +
                ", so nothing is promoted to this one");
    }
    usedTroopTypes_.insert(type);
  }
}

void Checker::CheckHeroes() {
  heroes_ = TypedRows("data/HeroData.json", kHeroFields);
  CheckUnique(heroes_);
  std::map<int, const Json*> teams;
  // Finds a hero's class by its number. With a repeated number the first row is kept, in line with
  // CheckUnique, which blames the later ones.
  for (const Row& row : teams_) teams.emplace(AsInt((*row.object)["num"]), row.object);
  auto kinds = [](const std::vector<Row>& rows) {
    std::map<int, int> kindOf;
    for (const Row& row : rows) kindOf[AsInt((*row.object)["num"])] = AsInt((*row.object)["type"]);
    return kindOf;
  };
  std::map<int, int> weaponKinds = kinds(weapons_), armorKinds = kinds(armors_);
  // One entry for each table row, repeats included, because the tier rule below counts items and
  // not kinds.
  std::vector<int> weaponOrder, armorOrder;
  for (const Row& row : weapons_) weaponOrder.push_back(AsInt((*row.object)["type"]));
  for (const Row& row : armors_) armorOrder.push_back(AsInt((*row.object)["type"]));
  std::set<int> assists = Numbers(assists_);

  for (const Row& row : heroes_) {
    const Json& o = *row.object;
    CheckRange(row, "num", 0, INT32_MAX);
    CheckRange(row, "general", 0, 1);
    for (const char* stat : {"agile", "command", "force", "intelligence", "luck", "mp"}) CheckRange(row, stat, 0, 999);
    CheckRange(row, "hp", 1, 99999);
    // A story figure uses sets n and n + 1 (its two facings), so an odd n would share a set with the next hero's.
    if (int figure = AsInt(o["numRAnim"]); figure < 0 || figure % 2 != 0)
      Fault(row, "numRAnim", "story figure set " + std::to_string(figure) + " must be even and not negative");
    CheckText(row, "name");
    CheckText(row, "dspt");
    for (int sprite : AsInts(o["numSAnim"])) {
      if (sprite < 0) Fault(row, "numSAnim", "sprite numbers must not be negative");
    }
    auto team = teams.find(AsInt(o["numTeam"]));
    if (team == teams.end()) {
      Fault(row, "numTeam", "troop class " + std::to_string(AsInt(o["numTeam"])) + " does not exist");
      // The remaining tests compare the hero with the class's level line and equipment kinds, so
      // without a class there is nothing to hold them against.
      continue;
    }
    // A promotion takes the hero's own sprite for the new class level from this list, one entry per level.
    if (std::vector<int> sprites = AsInts(o["numSAnim"]); !sprites.empty()) {
      int type = AsInt((*team->second)["type"]), topLevel = 0;
      // The top level comes from all classes of the same troop type, not just the hero's present
      // one: a hero who starts at level 1 of a line that reaches 3 needs three entries, so two are
      // reported and four are fine. An empty list skips the test.
      for (const Row& other : teams_)
        if (AsInt((*other.object)["type"]) == type) topLevel = std::max(topLevel, AsInt((*other.object)["level"]));
      if (static_cast<int>(sprites.size()) < topLevel) {
        Fault(row, "numSAnim",
              "holds " + std::to_string(sprites.size()) + " sprite set(s), but the class line reaches level " +
                  std::to_string(topLevel) + " (one set per level)");
      }
    }
    std::vector<int> canWeapon = AsInts((*team->second)["weaponType"]);
    std::vector<int> canArmor = AsInts((*team->second)["armorType"]);
    auto allowed = [](const std::vector<int>& kinds, int kind) {
      return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
    };
    // A negative number picks the class's own equipment by level tier (three tiers).
    auto checkSlot = [&](const char* field, const std::map<int, int>& kindOf, const std::vector<int>& order,
                         const std::vector<int>& can, const char* what) {
      int number = AsInt(o[field]);
      if (number < 0) {
        int candidates = 0;
        // If the class carries kinds 0 and 1 and the rows have kinds 0, 1, 1 and 4, there are
        // three candidates and the hero passes; with 0, 1 and 4 there are two and it fails.
        for (int kind : order) candidates += allowed(can, kind) ? 1 : 0;
        if (candidates < 3) {
          Fault(row, field,
                std::string("a negative number picks by level tier, but the class can carry only ") +
                    std::to_string(candidates) + " " + what + " rows (3 needed)");
        }
        // A negative number names no row, so the lookup below must not see it.
        return;
      }
      auto it = kindOf.find(number);
      if (it == kindOf.end()) {
        Fault(row, field, std::string(what) + " " + std::to_string(number) + " does not exist");
      } else if (!allowed(can, it->second)) {
        Fault(row, field,
              std::string(what) + " " + std::to_string(number) + " is of a kind troop class " +
                  std::to_string(team->first) + " cannot carry");
      }
    };
    checkSlot("weapon", weaponKinds, weaponOrder, canWeapon, "weapon");
    checkSlot("armor", armorKinds, armorOrder, canArmor, "armour");
    int assist = AsInt(o["assist"]);
    // A negative number is accepted as it stands and not looked up, and unlike for weapon and
    // armour no candidates are counted.
    if (assist >= 0 && !assists.count(assist)) {
      Fault(row, "assist", "assist item " + std::to_string(assist) + " does not exist");
    }
  }
}

void Checker::CheckShops() {
  std::vector<Row> shops = TypedRows("data/ShopData.json", kShopFields);
  CheckUnique(shops);
  struct List {
    const char* field;
    const std::vector<Row>* items;
    const char* what;
  };
  const List lists[] = {{"weaponsEnable", &weapons_, "weapon"},
                        {"armorsEnable", &armors_, "armour"},
                        {"assistsEnable", &assists_, "assist item"},
                        {"sundriesEnable", &sundries_, "consumable"}};
  for (const Row& row : shops) {
    CheckRange(row, "num", 0, INT32_MAX);
    for (const List& list : lists) {
      std::map<int, int> price;
      // The prices come from complete rows only, so an item dropped for a bad field is treated
      // like one without a row and adds no second fault here.
      for (const Row& item : *list.items) price[AsInt((*item.object)["num"])] = AsInt((*item.object)["price"]);
      for (int number : AsInts((*row.object)[list.field])) {
        // A number with no row is skipped by the shop, as the game reads it; a row must have a price.
        auto it = price.find(number);
        if (it != price.end() && it->second <= 0) {
          Fault(row, list.field, std::string(list.what) + " " + std::to_string(number) + " has no price to sell at");
        }
      }
    }
  }
  if (content_.Find("data/ShopData.json") && !Numbers(shops).count(0)) {
    Fault("data/ShopData.json", "", "num", "shop 0 must exist (it serves every story without a shop)");
  }
}

void Checker::CheckTerrain() {
  std::vector<Row> terrain = TypedRows("data/TerrainData.json", kTerrainFields);
  CheckUnique(terrain);
  for (const Row& row : terrain) {
    CheckRange(row, "num", 0, kTroopTypeCount - 1);
    for (const char* field : {"move", "battle"}) {
      // A wrong length gives one fault, and the loops below still test the entries that are there,
      // because they follow the list's own size.
      if ((*row.object)[field].size() != kTileTypeCount) {
        Fault(row, field, "must have one entry per tile type (" + std::to_string(kTileTypeCount) + ")");
      }
    }
    std::vector<int> move = AsInts((*row.object)["move"]);
    for (size_t tile = 0; tile < move.size(); ++tile) {
      // Cost 0 is refused, and so is anything above the blocked mark: 1 and 254 are costs, 255
      // closes the tile, 300 is a fault.
      if (move[tile] != kBlocked && (move[tile] < 1 || move[tile] > kBlocked)) {
        Fault(row, "move",
              "tile type " + std::to_string(tile) + ": cost " + std::to_string(move[tile]) +
                  " (a passable cost is at least 1, 255 marks a blocked tile)");
      }
    }
    std::vector<int> battle = AsInts((*row.object)["battle"]);
    for (size_t tile = 0; tile < battle.size(); ++tile) {
      if (battle[tile] < 0 || battle[tile] > 1000) {
        Fault(
            row, "battle",
            "tile type " + std::to_string(tile) + ": " + std::to_string(battle[tile]) + " is not a percentage 0..1000");
      }
    }
  }
  std::set<int> troopRows = Numbers(terrain);
  if (content_.Find("data/TerrainData.json")) {
    for (int type : usedTroopTypes_) {
      // Types with no class and no assist item need no row. The last code is skipped because it
      // stands for all types together.
      if (type < kTroopTypeCount - 1 && !troopRows.count(type)) {
        Fault("data/TerrainData.json", "", "num", "troop type " + std::to_string(type) + " has no terrain row");
      }
    }
  }

  std::vector<Row> magic = TypedRows("data/TerrainMagicsData.json", kTerrainMagicFields);
  CheckUnique(magic);
  for (const Row& row : magic) {
    CheckRange(row, "num", 0, kMagicTypeCodeCount - 1);
    std::vector<int> data = AsInts((*row.object)["data"]);
    if (data.size() != kTileTypeCount)
      Fault(row, "data", "must have one entry per tile type (" + std::to_string(kTileTypeCount) + ")");
    // Values are tested even if the length was wrong, so both kinds of mistake show up in the same
    // run.
    for (size_t tile = 0; tile < data.size(); ++tile) {
      if (data[tile] != 0 && data[tile] != 1) {
        Fault(row, "data", "tile type " + std::to_string(tile) + ": must be 1 (usable) or 0");
      }
    }
  }
  std::set<int> magicRows = Numbers(magic);
  if (content_.Find("data/TerrainMagicsData.json")) {
    // A strategy type needs a row only if some strategy has it; the codes alone do not call for
    // one.
    for (int type : usedMagicTypes_) {
      if (!magicRows.count(type)) {
        Fault("data/TerrainMagicsData.json", "", "num", "strategy type " + std::to_string(type) + " has no row");
      }
    }
  }
}

std::optional<std::pair<int, int>> FirstEmptyCell(const TileMap& map) {
  // Goes row by row from the top, so the cell reported is the leftmost one in the highest row that
  // has a gap. A terrain below 0 marks an empty cell.
  for (int y = 0; y < map.height; ++y) {
    for (int x = 0; x < map.width; ++x) {
      if (map.TerrainAt(x, y) < 0) return std::pair{x, y};
    }
  }
  return std::nullopt;
}

void Checker::CheckMaps() {
  // Refuses 0 and leading zeros, so each map number has one file name. Nine digits at most keep
  // the number within an int when stoi reads it further down.
  static const std::regex mapName("maps/Map[1-9][0-9]{0,8}\\.json");
  for (const auto& [file, source] : content_.sources) {
    if (file.rfind("maps/", 0) != 0) continue;
    if (!std::regex_match(file, mapName)) {
      Fault(file, "", "", "a map file is named Map<n>.json, n from 1 up");
      continue;
    }
    std::string error;
    auto map = DecodeTileMap(source.document, error);
    if (!map) {
      Fault(file, "", "", error);
      continue;
    }
    // The number starts after the eight characters of "maps/Map", and stoi stops at the dot. The
    // map is kept before its cells are judged, so a map with an empty cell still reaches the
    // battle script checks and does not look absent there.
    maps_[std::stoi(file.substr(8))] = *map;
    // An empty cell has no terrain type, and every battle rule looks its tile's type up.
    if (auto cell = FirstEmptyCell(*map)) {
      Fault(file, "", "layers[0].data",
            "cell (" + std::to_string(cell->first) + ", " + std::to_string(cell->second) +
                ") is empty; every cell needs a terrain tile");
    }
    std::vector<int> flipped = FlippedCells(*map);
    if (!flipped.empty()) {
      // Cells are numbered along the rows, so the remainder gives the column and the quotient the
      // row: with a width of 10, cell 23 is (3, 2). Only the first is shown, so mending it may
      // bring up the next one.
      int cell = flipped.front();
      Fault(file, "", "layers[0].data",
            "cell (" + std::to_string(cell % map->width) + ", " + std::to_string(cell / map->width) +
                ") is flipped or rotated; the game reads tiles unflipped");
    }
  }
}

void Checker::CheckProgramTexts() {
  for (int number : ProgramTextNumbers()) {
    for (const auto& [language, numbers] : languages_) {
      // The fault is filed under the language file, since no table row refers to these numbers on
      // the program's behalf.
      if (!numbers.count(number)) {
        Fault(language, "text " + std::to_string(number), "", "is missing (the program shows it)");
      }
    }
  }
}

std::vector<ContentFault> Checker::Run() {
  CheckFilesPresent();
  CheckBuiltPaths();
  // Must stay ahead of the table checks, because CheckTextNumber finds nothing to complain about
  // while no language is loaded.
  ReadLanguages();
  CheckPlaceholders();
  CheckProgramTexts();
  CheckCodeTables();
  CheckEffects();
  CheckMagics();
  CheckConfig();
  CheckEquipment();
  CheckRuleConsumables();
  CheckTeams();
  CheckHeroes();
  CheckShops();
  CheckTerrain();
  CheckMaps();
  // Needs the maps decoded just above. A map that failed to decode is not in the set passed on, so
  // a script that uses it meets no entry under that number.
  std::vector<ContentFault> scripts = CheckBattleScripts(content_, maps_, Numbers(heroes_));
  faults_.insert(faults_.end(), scripts.begin(), scripts.end());
  std::vector<ContentFault> dramas = CheckDramaScripts(content_, DramaTables());
  faults_.insert(faults_.end(), dramas.begin(), dramas.end());
  return faults_;
}

}  // namespace

const std::vector<std::string>& RequiredContentFiles() {
  // Built on the first call and shared afterwards. It copies from tables defined at file level
  // above, so it must not be called while another file's globals are still being set up, when
  // those tables may be empty.
  static const std::vector<std::string> files = [] {
    std::vector<std::string> list = {
        "data/ConfigData.json",    "data/MagicData.json",         "data/SundryData.json",  "data/WeaponData.json",
        "data/ArmorData.json",     "data/AssistData.json",        "data/HeroData.json",    "data/ShopData.json",
        "data/TeamData.json",      "data/TerrainMagicsData.json", "data/TerrainData.json", "data/McallMusicData.json",
        "data/MeffMusicData.json", "data/SeffMusicData.json"};
    for (const auto& table : kCodeTables) list.push_back(table.first);
    for (const auto& file : kLanguageFiles) list.push_back(file);
    list.push_back("dramas/SDrama0.json");  // a new game's first battle
    return list;
  }();
  return files;
}

const std::vector<int>& ProgramTextNumbers() {
  // A hand-kept list: a text the program starts to show has to be added here, or CheckProgramTexts
  // will not notice its absence. The gaps between ranges are numbers it does not ask for.
  static const std::vector<int> numbers = [] {
    std::vector<int> list;
    // Both ends are included, so range(73, 75) adds 73, 74 and 75.
    auto range = [&](int first, int last) {
      for (int n = first; n <= last; ++n) list.push_back(n);
    };
    range(1, 15);   // buttons, prices, levels, slot and tab labels
    range(17, 69);  // status list, stat names, views
    range(73, 75);
    range(77, 98);  // equipment screens
    range(100, 112);
    range(115, 168);  // shop, sortie, battle HUD, saves, rewards, story roster texts
    range(170, 174);
    range(176, 177);
    range(180, 207);  // refusals, difficulties, backups
    range(211, 215);
    list.insert(list.end(), {220, 221, 224, 225});
    range(227, 235);  // difficulty, chapters
    range(250, 256);  // computer unit behaviours
    range(300, 307);  // sortie buttons, feedback
    list.insert(list.end(), {309});
    range(311, 317);
    list.insert(list.end(), {1001081, 1001082});  // ten thousand, hundred million
    return list;
  }();
  return numbers;
}

// A fresh Checker for each call keeps the collected rows, used types and faults of one content set
// out of the next.
std::vector<ContentFault> CheckContent(const ContentSet& content) { return Checker(content).Run(); }

}  // namespace datatool
