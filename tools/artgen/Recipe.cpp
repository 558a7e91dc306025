// Recipe: defaults, the recipe file and the scan of the content tables.
#include "tools/artgen/Recipe.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "engine/FileIO.h"
#include "engine/Json.h"

namespace artgen {

using engine::Json;

namespace {
// Fills an ArtRecipe, the list of pictures, frames and sounds to make, from fixed sets,
// placeholder defaults, a recipe file, the content tables and the scripts. Each source adds to the
// recipe, where sets merge duplicates. Order matters where entries compete: try_emplace keeps what
// is already there, while unitSets and itemLooks take the latest value. A file that cannot be read
// or parsed adds a line to the errors and is passed over, so one bad file does not stop a scan.
constexpr int kTroopTypes = 28;
constexpr int kDefaultEffectFrames = 8;

// Frames count from 1, so 3 gives 1, 2 and 3; zero or less gives an empty set.
std::set<int> FramesUpTo(int count) {
  std::set<int> frames;
  for (int i = 1; i <= count; ++i) frames.insert(i);
  return frames;
}

void AddRange(std::set<int>& into, int first, int last) {
  for (int i = first; i <= last; ++i) into.insert(i);
}

// The JSON files under a folder, in a fixed (sorted) order so the scan is repeatable.
std::vector<std::filesystem::path> JsonFilesUnder(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // A folder that does not exist gives an empty list and no error.
  if (!std::filesystem::is_directory(dir, error)) return files;
  // The error_code forms do not throw; the walk ends at the first error and keeps the files found
  // until then.
  for (auto it = std::filesystem::recursive_directory_iterator(dir, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    if (it->is_regular_file(error) && it->path().extension() == ".json") files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// The result is empty both for an unreadable file and for bad JSON, and each case has been
// reported by then, so callers only need to skip the file.
std::optional<Json> ReadJsonFile(const std::filesystem::path& file, std::vector<std::string>& errors) {
  auto bytes = engine::ReadFile(file);
  if (!bytes) {
    errors.push_back(file.string() + ": cannot be read");
    return std::nullopt;
  }
  auto parsed = engine::ParseJson(*bytes);
  if (!parsed) errors.push_back(file.string() + ": not valid JSON");
  return parsed;
}

bool Has(const Json& object, const char* key) { return object.is_object() && object.contains(key); }

// Takes a single number and a list alike, as the tables use both for one field. Items that are not
// numbers are dropped and any other kind of value gives an empty list, so callers can loop without
// a check.
std::vector<int> IntsOf(const Json& value) {
  std::vector<int> out;
  if (value.is_array()) {
    for (const auto& v : value)
      if (v.is_number()) out.push_back(engine::ToInt(v));
  } else if (value.is_number()) {
    out.push_back(engine::ToInt(value));
  }
  return out;
}

template <typename Visit>
void EachObject(const Json& value, Visit&& visit) {
  // Visits an object before the objects inside it, at any depth, so rows are found however a table
  // nests them. The same visitor is passed down, so what it gathers adds up.
  if (value.is_object()) {
    visit(value);
    for (const auto& [key, member] : value.items()) EachObject(member, visit);
  } else if (value.is_array()) {
    for (const auto& element : value) EachObject(element, visit);
  }
}

std::string LowerStem(const std::filesystem::path& file) {
  std::string stem = file.stem().string();
  // Taking the character as unsigned matters, since tolower is undefined for negative values.
  std::transform(stem.begin(), stem.end(), stem.begin(), [](unsigned char c) { return std::tolower(c); });
  return stem;
}

// The frame numbers an effect row's "animIndex" names: one value k means 1..k.
std::set<int> EffectFrames(const Json& row) {
  std::vector<int> index = IntsOf(engine::Member(row, "animIndex"));
  // [5] gives frames 1 to 5, while [2, 5] gives just 2 and 5. Negative entries in a longer list
  // are dropped below.
  if (index.size() == 1) return FramesUpTo(index[0]);
  std::set<int> frames;
  for (int v : index)
    if (v >= 0) frames.insert(v);
  return frames;
}
}  // namespace

// Numbers above the limit belong to heroes and take one set. Below it a troop takes three in a
// row: base 4 fills 4 for the player, 5 for the friend and 6 for the enemy, and replaces whatever
// was there.
void ArtRecipe::AddTroopSet(int base, int troopType, int level) {
  if (base > kNormalSpriteSetLimit) {
    unitSets[base] = UnitLook{troopType, Side::Hero, level};
    return;
  }
  unitSets[base] = UnitLook{troopType, Side::Player, level};
  unitSets[base + 1] = UnitLook{troopType, Side::Friend, level};
  unitSets[base + 2] = UnitLook{troopType, Side::Enemy, level};
}

void ArtRecipe::AddFigurePair(int base) { figureBases.insert(base); }

// The part of the recipe that depends on no content or recipe file.
ArtRecipe FixedRecipe() {
  ArtRecipe recipe;
  AddRange(recipe.hitAreas, 0, 15);  // every MarkType
  AddRange(recipe.effAreas, 0, 4);   // every MarkEffectType
  AddRange(recipe.seffSingles, 0, 20);
  // Set here first, these entries stay when the later sources offer the same numbers through
  // try_emplace.
  for (int n = 9; n <= 13; ++n) recipe.mcallFrames[n] = kDefaultEffectFrames;  // weather changes
  AddRange(recipe.sounds, 0, 45);
  recipe.music.push_back("title");
  return recipe;
}

void AddPlaceholderDefaults(ArtRecipe& recipe) {
  // One troop look per troop type, three colourings each: sets 1, 4, 7, … 82.
  for (int type = 0; type < kTroopTypes; ++type) recipe.AddTroopSet(1 + 3 * type, type, 1);
  // A few heroes with sets of their own.
  const int heroTypes[] = {0, 3, 1, 2, 8, 13, 6, 19};
  // Starting just above the limit makes AddTroopSet take its hero branch, with one set each.
  for (int i = 0; i < 8; ++i) recipe.AddTroopSet(ArtRecipe::kNormalSpriteSetLimit + 1 + i, heroTypes[i], 3);
  // Story figures take two sets each from an even base (scripts set base = index × 2).
  for (int base = 0; base < 48; base += 2) recipe.AddFigurePair(base);
  AddRange(recipe.heads, 0, 48);
  AddRange(recipe.items, 0, 99);
  AddRange(recipe.magics, 0, 59);
  AddRange(recipe.gates, 0, 7);
  // This assignment and the one for seffFrames replace frames gathered earlier for the same
  // numbers, and the backgrounds are replaced as a whole, so the defaults belong before the recipe
  // file and the scans.
  for (int k = 0; k < 40; ++k) recipe.meffFrames[k] = FramesUpTo(kDefaultEffectFrames);
  for (int n = 0; n <= 20; ++n) recipe.seffFrames[n] = FramesUpTo(kDefaultEffectFrames);
  for (int n = 0; n <= 30; ++n) recipe.mcallFrames.try_emplace(n, kDefaultEffectFrames);
  AddRange(recipe.magicSounds, 0, 40);
  for (int i = 1; i <= 24; ++i) recipe.music.push_back("AudioTrack-" + std::to_string(i));
  recipe.backgrounds = {"Camp", "Town", "Palace", "Field", "Forest", "River", "WorldMap"};
}

void ReadRecipeFile(const std::filesystem::path& file, ArtRecipe& recipe, std::vector<std::string>& errors) {
  std::error_code error;
  // The recipe file is optional: if it is missing, the recipe stays as it is and nothing is
  // reported.
  if (!std::filesystem::is_regular_file(file, error)) return;
  auto json = ReadJsonFile(file, errors);
  if (!json) return;
  if (!json->is_object()) {
    errors.push_back(file.string() + ": the recipe must be a JSON object");
    return;
  }
  for (const auto& row : engine::Member(*json, "unitSets")) {
    // A bad row is reported and skipped, and the rows after it are still read.
    if (!row.is_object() || !row.contains("base")) {
      errors.push_back(file.string() + ": every entry of \"unitSets\" needs a \"base\"");
      continue;
    }
    int level = row.contains("level") ? engine::ReadInt(row, "level") : 1;
    recipe.AddTroopSet(engine::ReadInt(row, "base"), engine::ReadInt(row, "troopType"), level);
  }
  for (int base : IntsOf(engine::Member(*json, "figureSets"))) recipe.AddFigurePair(base);
  for (int k : IntsOf(engine::Member(*json, "strategyEffects")))
    recipe.meffFrames.try_emplace(k, FramesUpTo(kDefaultEffectFrames));
  for (int n : IntsOf(engine::Member(*json, "callAnimations"))) recipe.mcallFrames.try_emplace(n, kDefaultEffectFrames);
  // Pairs each key with the set it fills, so one loop serves all the plain number lists; a new
  // list needs only a line here.
  std::pair<const char*, std::set<int>*> lists[] = {
      {"heads", &recipe.heads}, {"items", &recipe.items},   {"magics", &recipe.magics},
      {"gates", &recipe.gates}, {"sounds", &recipe.sounds}, {"magicSounds", &recipe.magicSounds},
  };
  for (auto& [key, into] : lists)
    for (int v : IntsOf(engine::Member(*json, key))) into->insert(v);
  auto addNames = [&](const char* key, std::vector<std::string>& into) {
    // The names stay in the order they were given, which a set would lose, so duplicates are
    // looked up by hand.
    for (const auto& name : engine::ReadTextList(*json, key))
      if (!name.empty() && std::find(into.begin(), into.end(), name) == into.end()) into.push_back(name);
  };
  addNames("music", recipe.music);
  addNames("backgrounds", recipe.backgrounds);
}

// Loads all tables first, because the rows depend on each other across files: a first pass gathers
// the troop classes, a second reads everything else, and the unit sets are settled at the end.
// tables and stems run in parallel, since both grow only for a file that parsed.
void ScanContentTables(const std::filesystem::path& dataDir, ArtRecipe& recipe, std::vector<std::string>& errors) {
  std::vector<Json> tables;
  std::vector<std::string> stems;
  for (const auto& file : JsonFilesUnder(dataDir)) {
    auto json = ReadJsonFile(file, errors);
    if (!json) continue;
    tables.push_back(std::move(*json));
    stems.push_back(LowerStem(file));
  }

  // Troop classes first: heroes take their look from their class.
  std::map<int, int> troopTypeOfClass;
  // Collected here and not written at once: whether the number after a base is free is known only
  // when every row has been seen.
  std::vector<std::tuple<int, int, int>> troopSets;  // base, troop type, level
  // A class is known by its fields, not by its file name, so it can stand in any table.
  auto isTroopClass = [](const Json& row) { return Has(row, "numAttackRange") || Has(row, "learnMagicLevel"); };
  for (const auto& table : tables)
    EachObject(table, [&](const Json& row) {
      if (!isTroopClass(row)) return;
      int type = engine::ReadInt(row, "type");
      troopTypeOfClass[engine::ReadInt(row, "num")] = type;
      // A level that is zero or negative counts as 1.
      int level = std::max(1, engine::ReadInt(row, "level"));
      for (int base : IntsOf(engine::Member(row, "numSAnim"))) troopSets.emplace_back(base, type, level);
    });

  for (size_t t = 0; t < tables.size(); ++t) {
    const std::string& stem = stems[t];
    // For effect rows the file name tells the kind, as the rows themselves share the fields "num"
    // and "animIndex".
    bool meffTable = stem.find("meff") != std::string::npos;
    bool seffTable = stem.find("seff") != std::string::npos;
    bool mcallTable = stem.find("mcall") != std::string::npos;
    EachObject(tables[t], [&](const Json& row) {
      // A row with a team and sets of its own that is not itself a class: its look comes from the
      // class that "numTeam" names.
      if (Has(row, "numTeam") && Has(row, "numSAnim") && !isTroopClass(row)) {
        auto cls = troopTypeOfClass.find(engine::ReadInt(row, "numTeam"));
        // A team that no class row defines falls back to troop type 1.
        int type = cls == troopTypeOfClass.end() ? 1 : cls->second;
        std::vector<int> sets = IntsOf(engine::Member(row, "numSAnim"));
        // The place in the list is the level: sets [90, 91, 92] give levels 1, 2 and 3.
        for (size_t i = 0; i < sets.size(); ++i) troopSets.emplace_back(sets[i], type, static_cast<int>(i) + 1);
      }
      for (int head : IntsOf(engine::Member(row, "numHead"))) {
        // A head state moves a portrait to the next number.
        recipe.heads.insert(head);
        recipe.heads.insert(head + 1);
      }
      for (int base : IntsOf(engine::Member(row, "numRAnim"))) recipe.AddFigurePair(base);
      // Strategies and items both name their picture "numIcon"; an effect or call animation field
      // marks the strategy, and its icon goes to the magics.
      bool strategy = Has(row, "numAnimMeff") || Has(row, "numAnimCall");
      for (int icon : IntsOf(engine::Member(row, "numIcon"))) {
        (strategy ? recipe.magics : recipe.items).insert(icon);
        if (!strategy && Has(row, "itemType"))
          recipe.itemLooks[icon] = {engine::ReadInt(row, "itemType"), engine::ReadInt(row, "type")};
      }
      for (int call : IntsOf(engine::Member(row, "numAnimCall")))
        if (call >= 0) recipe.mcallFrames.try_emplace(call, kDefaultEffectFrames);
      for (int k : IntsOf(engine::Member(row, "numAnimMeff")))
        if (k >= 0) recipe.meffFrames.try_emplace(k, FramesUpTo(kDefaultEffectFrames));
      for (int n : IntsOf(engine::Member(row, "numAnimSeff")))
        if (n >= 0) recipe.seffFrames.try_emplace(n, FramesUpTo(kDefaultEffectFrames));
      for (const char* key : {"numAttackRange", "numRangeAttack"})
        for (int code : IntsOf(engine::Member(row, key))) recipe.hitAreas.insert(code);
      for (int code : IntsOf(engine::Member(row, "numRangeEffect"))) recipe.effAreas.insert(code);
      for (const char* key : {"gateIndex", "GateIndex"})
        for (int gate : IntsOf(engine::Member(row, key))) recipe.gates.insert(gate);

      if ((meffTable || seffTable || mcallTable) && Has(row, "num")) {
        int num = engine::ReadInt(row, "num");
        if (Has(row, "seff")) recipe.magicSounds.insert(engine::ReadInt(row, "seff"));
        if (mcallTable) {
          recipe.mcallFrames.try_emplace(num, kDefaultEffectFrames);
        } else if (meffTable) {
          auto frames = EffectFrames(row);
          // Adds to the frames already listed, so rows with the same number join: [3] and [5, 6]
          // give 1, 2, 3, 5 and 6.
          recipe.meffFrames[num].insert(frames.begin(), frames.end());
        } else if (IntsOf(engine::Member(row, "animIndex")).empty()) {
          // A row without "animIndex" is a single picture and not a run of frames.
          recipe.seffSingles.insert(num);
        } else {
          auto frames = EffectFrames(row);
          recipe.seffFrames[num].insert(frames.begin(), frames.end());
        }
      }
    });
  }

  // A class's own number is its player colouring; the two colourings after it only where no
  // other class claims that number for itself.
  std::set<int> bases;
  // All bases have to be known before the first set is written, or a class read early could take
  // the number of a later one.
  for (auto& [base, type, level] : troopSets) bases.insert(base);
  for (auto& [base, type, level] : troopSets) {
    if (base > ArtRecipe::kNormalSpriteSetLimit) {
      recipe.unitSets[base] = UnitLook{type, Side::Hero, level};
      continue;
    }
    recipe.unitSets[base] = UnitLook{type, Side::Player, level};
    // With bases 1 and 2, set 2 stays the second class's player colouring and is not the first
    // one's friend. Set 3 is claimed by neither as a base, so the class that comes later in the
    // list decides it.
    if (!bases.count(base + 1)) recipe.unitSets[base + 1] = UnitLook{type, Side::Friend, level};
    if (!bases.count(base + 2)) recipe.unitSets[base + 2] = UnitLook{type, Side::Enemy, level};
  }
}

namespace {
// The number in "Se12", "Se12.wav", "Se_m_3" or "Se_m_3.ogg" after `prefix`, or -1.
int SoundNumber(const std::string& text, const std::string& prefix) {
  // Searching backwards from position 0 can match only there, so this tests whether the text
  // starts with the prefix.
  if (text.rfind(prefix, 0) != 0) return -1;
  size_t end = text.find('.');
  // Takes what stands between the prefix and the first dot, or up to the end without one. The
  // prefixes hold no dot, so the length cannot go below zero.
  std::string digits = text.substr(prefix.size(), end == std::string::npos ? std::string::npos : end - prefix.size());
  // At most four digits keeps stoi within range, and requiring digits only refuses names such as
  // "Se12b".
  if (digits.empty() || digits.size() > 4 || digits.find_first_not_of("0123456789") != std::string::npos) return -1;
  return std::stoi(digits);
}
}  // namespace

void ScanScripts(const std::filesystem::path& dir, ArtRecipe& recipe, std::vector<std::string>& errors) {
  // A std::function and not a plain lambda, because the walk calls itself by name for nested
  // values.
  std::function<void(const Json&)> walk = [&](const Json& value) {
    if (value.is_object())
      for (const char* key : {"gateIndex", "GateIndex"})
        for (int gate : IntsOf(engine::Member(value, key))) recipe.gates.insert(gate);
    if (value.is_string()) {
      const std::string& text = value.get_ref<const std::string&>();
      // Script records may hold JSON inside a text value.
      if (!text.empty() && (text.front() == '{' || text.front() == '[')) {
        // Text that only looks like JSON and does not parse is passed over without an error.
        if (auto nested = engine::ParseJson(text)) walk(*nested);
        return;
      }
      // Leaves out longer texts before any matching; a name such as "Se_m_1234.ogg" has 13
      // characters.
      if (text.size() > 16) return;
      // "Se_m_3" also starts with "Se", but what follows that is "_m_3", which is not a number, so
      // a name can count for only one of the two sets.
      if (int n = SoundNumber(text, "Se_m_"); n >= 0)
        recipe.magicSounds.insert(n);
      else if (int m = SoundNumber(text, "Se"); m >= 0)
        recipe.sounds.insert(m);
    } else if (value.is_structured()) {
      // Looping over a JSON object gives its values, so this one loop goes into both lists and
      // objects.
      for (const auto& element : value) walk(element);
    }
  };
  for (const auto& file : JsonFilesUnder(dir)) {
    // Maps hold no names and can be large.
    if (file.parent_path().filename() == "maps") continue;
    if (auto json = ReadJsonFile(file, errors)) walk(*json);
  }
}

}  // namespace artgen
