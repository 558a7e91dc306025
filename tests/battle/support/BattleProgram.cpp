// The program's start-up for battle tests and benchmarks.
#include "tests/battle/support/BattleProgram.h"

std::filesystem::path DemoResourcesFolder() { return WARBANNER_DEMO_RESOURCES; }

std::optional<std::string> BattleTestAssets::Read(const std::string& path) {
  auto it = files_.find(engine::AssetKey(path));
  return it != files_.end() ? std::optional(it->second) : program_.Read(path);
}

std::optional<std::filesystem::path> BattleTestAssets::FileOf(const std::string& path) {
  return files_.count(engine::AssetKey(path)) ? std::nullopt : program_.FileOf(path);
}

void BattleProgram::Start() {
  engine::Engine& engine = ResetGameForTests();
  engine.folders().builtin = DemoResourcesFolder();
  engine.folders().persistent = persistent.Path();
  engine.systemLanguage = engine::SystemLanguage::ChineseSimplified;
  auto source = std::make_unique<BattleTestAssets>(ResManager::Instance());
  assets = source.get();
  engine.SetAssets(std::move(source));
  DataCache::BuildNextWith([this](const std::string& url, const std::string& format) -> std::optional<std::string> {
    if (auto it = texts.find(url); it != texts.end()) return it->second;
    return ResManager::Instance()->LoadText(url, format);
  });
  // The program's hooks below the battle: its sound, and no title screen.
  GameHooks::Current().audio = &audio;
  GameHooks::Current().panels = &panels;
  // The battle reads its script through the data hub, which hands it to the drama engine's reader.
  GameHooks::Current().dramaParser = &dramaReader;
  RegisterKitComponents();
  BuildFirstScene();
  engine.RunFrame();  // the launcher loads the data hub
}

void BattleProgram::NewGame(int sdrama, const std::vector<int>& sortie, int difficulty) {
  DataCache& data = DataCache::GetInstance();
  Bag::GetInstance().InitData();
  data.AddNewGameDatas();
  data.battlePlayerUnits.clear();
  for (int hero : sortie)
    if (auto info = data.UnitInfoWithNum(hero)) data.battlePlayerUnits.push_back(info);
  data.SetDifficultLevel(difficulty);
  data.currentSDrama = sdrama;
}
