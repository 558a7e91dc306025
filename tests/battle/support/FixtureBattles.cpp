// The named battles and the fixture's content over the demo's.
#include "tests/battle/support/FixtureBattles.h"

#include <algorithm>
#include <filesystem>

#include "battle/BattleScriptHost.h"
#include "engine/FileIO.h"
#include "engine/Log.h"
#include "tests/fixtures/DemoContent.h"

namespace fs = std::filesystem;

namespace {

// The opening story of the default host plays at once; a drama engine's may take its time.
constexpr int kOpeningFrameLimit = 600;

// The root is the parent of the demo content folder, so that path must not end in a separator:
// parent_path of "a/b/" is "a/b", not "a".
fs::path FixtureFolder() { return DemoContentFolder().parent_path() / "tests" / "fixtures" / "battles"; }

std::optional<engine::Json> ReadJson(const fs::path& path) {
  auto text = engine::ReadFile(path);
  // A file that cannot be read and one that does not parse both come out empty, with the same
  // single log line.
  auto json = text ? engine::ParseJson(*text) : std::nullopt;
  if (!json) engine::Log::Error("fixture file " + path.string() + " cannot be read as JSON");
  return json;
}

std::vector<FixtureBattle> ReadBattles() {
  std::vector<FixtureBattle> battles;
  auto list = ReadJson(FixtureFolder() / "Battles.json");
  // Without a readable array the list stays empty, and FindFixtureBattle then returns null for
  // every name.
  if (!list || !list->is_array()) return battles;
  for (const engine::Json& entry : *list) {
    FixtureBattle battle{engine::ReadText(entry, "Name"), engine::ReadInt(entry, "Script"), {}};
    for (const engine::Json& slot : engine::Member(entry, "Sortie"))
      battle.sortie.push_back({engine::ReadInt(slot, "Hero"), engine::ReadInt(slot, "Level")});
    battles.push_back(std::move(battle));
  }
  return battles;
}

// The demo's table with the fixture's rows after its own (an array) or its entries added (an object).
void AddTo(std::map<std::string, engine::Json>& files, const std::string& demoFile, const std::string& fixtureFile) {
  auto demo = ReadJson(DemoContentFolder() / demoFile);
  auto added = ReadJson(FixtureFolder() / fixtureFile);
  if (!demo || !added) return;
  if (demo->is_array() && added->is_array()) {
    // Rows are appended without comparing them, so a fixture row does not replace a demo row with
    // the same number.
    for (const engine::Json& row : *added) demo->push_back(row);
  } else if (demo->is_object() && added->is_object()) {
    // Here a key found in both files takes the fixture's value.
    for (const auto& [key, value] : added->items()) (*demo)[key] = value;
  } else {
    engine::Log::Error("fixture file " + fixtureFile + " does not match the shape of " + demoFile);
    return;
  }
  // Filed under the demo's name, so DataUrlOf gives the demo table's own url. The laid text stands
  // in for the whole table, which is why it has to carry the demo's rows too.
  files[demoFile] = std::move(*demo);
}

std::map<std::string, engine::Json> ReadFixtureContent() {
  std::map<std::string, engine::Json> files;
  AddTo(files, "data/HeroData.json", "Officers.json");
  AddTo(files, "lang/Language_zh.json", "OfficerTexts_zh.json");
  AddTo(files, "lang/Language_zhtw.json", "OfficerTexts_zhtw.json");
  std::error_code error;
  for (auto it = fs::recursive_directory_iterator(FixtureFolder() / "dramas", error);
       !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
    if (!it->is_regular_file(error) || it->path().extension() != ".json") continue;
    // The key is relative to the fixture folder, not to "dramas", and has forward slashes on every
    // platform, because DataUrlOf picks the url by prefixes such as "dramas/lang/".
    if (auto json = ReadJson(it->path())) files[fs::relative(it->path(), FixtureFolder()).generic_string()] = *json;
  }
  if (error) engine::Log::Error("the fixture's battle scripts cannot be listed: " + error.message());
  return files;
}

bool StartsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

const std::vector<FixtureBattle>& FixtureBattles() {
  // Read once, at the first call. The list does not change afterwards, so the pointers
  // FindFixtureBattle hands out stay valid; a failed read is kept as well.
  static const std::vector<FixtureBattle> battles = ReadBattles();
  return battles;
}

const FixtureBattle* FindFixtureBattle(std::string_view name) {
  for (const FixtureBattle& battle : FixtureBattles())
    if (battle.name == name) return &battle;
  return nullptr;
}

const std::map<std::string, engine::Json>& FixtureContentFiles() {
  static const std::map<std::string, engine::Json> files = ReadFixtureContent();
  return files;
}

std::string DataUrlOf(const std::string& contentFile) {
  // Cuts the last five characters without looking at them, so the name must end in ".json".
  std::string name = contentFile.substr(0, contentFile.size() - std::string_view(".json").size());
  // Tested before "dramas/", which also matches these names and would turn "dramas/lang/X" into
  // "Data/Dramas/lang/X". The numbers passed to substr are the lengths of the prefixes.
  if (StartsWith(name, "dramas/lang/")) return "Data/DramasLanguage/" + name.substr(12);
  if (StartsWith(name, "dramas/")) return "Data/Dramas/" + name.substr(7);
  if (StartsWith(name, "lang/")) return "Data/" + name.substr(5);
  if (StartsWith(name, "data/")) return "Data/" + name.substr(5);
  return name;
}

void LayFixtureContent(BattleProgram& program) {
  for (const auto& [file, document] : FixtureContentFiles()) program.texts[DataUrlOf(file)] = engine::Dump(document);
}

GameLayer* StartFixtureBattle(std::string_view name, std::uint64_t seed, int difficulty) {
  const FixtureBattle* battle = FindFixtureBattle(name);
  if (!battle) {
    engine::Log::Error("there is no fixture battle " + std::string(name));
    return nullptr;
  }
  engine::Engine& engine = engine::Engine::Get();
  engine.SetRandom(std::make_unique<engine::SeededRandom>(seed));
  // The product wraps modulo 2^64. The multiplier is odd, so the result differs from the seed
  // itself for every seed, and the two streams never start from the same one; seed 0 gives 1 here.
  engine.SetCosmeticRandom(std::make_unique<engine::SeededRandom>(seed * 6364136223846793005ULL + 1));

  std::vector<int> heroes;
  for (const SortieEntry& entry : battle->sortie) heroes.push_back(entry.hero);
  // Comes before the levels are set, since it adds the new game's data that the loop below then
  // changes.
  BattleProgram::NewGame(battle->script, heroes, difficulty);
  DataCache& data = DataCache::GetInstance();
  for (const SortieEntry& entry : battle->sortie) {
    InfoComponentPtr info = data.UnitInfoWithNum(entry.hero);
    // NewGame drops an unknown hero silently; here the same lookup stops the start instead of
    // letting a short sortie fight.
    if (!info) {
      engine::Log::Error("battle " + battle->name + " sends hero " + std::to_string(entry.hero) +
                         ", who is not in the hero table (is the fixture content laid before start-up?)");
      return nullptr;
    }
    // Equipped and healed as the battle equips a computer general of that level.
    info->LevelUpToLevel(entry.level);
    info->InitDefaultEquipment(0);
    info->InitData();
  }
  if (!BattleProgram::BuildBattle()) return nullptr;

  GameScene* scene = GameScene::Instance();
  for (int frame = 0; frame < kOpeningFrameLimit; ++frame) {
    // Looked at before each frame, so an opening that has already ended costs no frame. A drama
    // layer that does not exist yet counts as not ended.
    if (scene->gameDramaLayer && scene->gameDramaLayer->DmcStoryState() == kDMCStateEnd) return BattleProgram::Map();
    engine.RunFrame();
  }
  engine::Log::Error("the opening of battle " + battle->name + " did not end within " +
                     std::to_string(kOpeningFrameLimit) + " frames");
  return nullptr;
}
