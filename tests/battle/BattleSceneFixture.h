// The program's battle fixture: the first scene on the built demo content, a new game with a sortie
// list, and a fresh battle through GameScene::InitWithDataFile. A test may put data texts and assets
// of its own in memory first (a script without a map, a template); everything else is the demo's.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/GameLayer.h"
#include "battle/GameScene.h"
#include "battle/Unit.h"
#include "drama/script/DramaScriptReader.h"
#include "engine/AssetSource.h"
#include "engine/Engine.h"
#include "foundation/data/Bag.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/GameReset.h"
#include "foundation/kit/AudioEngine.h"
#include "foundation/kit/GameHooks.h"
#include "foundation/kit/KitComponents.h"
#include "foundation/shell/FirstScene.h"
#include "foundation/shell/LaunchServices.h"
#include "foundation/shell/ResManager.h"
#include "foundation/shell/ResManagerAssetSource.h"
#include "tests/fixtures/TempFolder.h"

#ifdef WARBANNER_DEMO_RESOURCES

// Assets of the test by path, then the resource service's, as the program reads them.
class BattleTestAssets : public engine::AssetSource {
 public:
  explicit BattleTestAssets(ResManager* res) : program_(res) {}
  void Add(const std::string& path, std::string bytes) { files_[engine::AssetKey(path)] = std::move(bytes); }
  std::optional<std::string> Read(const std::string& path) override {
    auto it = files_.find(engine::AssetKey(path));
    return it != files_.end() ? std::optional(it->second) : program_.Read(path);
  }
  std::optional<std::filesystem::path> FileOf(const std::string& path) override {
    return files_.count(engine::AssetKey(path)) ? std::nullopt : program_.FileOf(path);
  }

 private:
  ResManagerAssetSource program_;
  std::map<std::string, std::string> files_;
};

class BattleSceneFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine& engine = ResetGameForTests();
    engine.folders().builtin = WARBANNER_DEMO_RESOURCES;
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
  void TearDown() override { ResetGameForTests(); }

  // A new game whose sortie is the listed heroes (unknown ones left out), at the difficulty, with
  // battle script `sdrama` next.
  static void NewGame(int sdrama, const std::vector<int>& sortie, int difficulty = 0) {
    DataCache& data = DataCache::GetInstance();
    Bag::GetInstance().InitData();
    data.AddNewGameDatas();
    data.battlePlayerUnits.clear();
    for (int hero : sortie)
      if (auto info = data.UnitInfoWithNum(hero)) data.battlePlayerUnits.push_back(info);
    data.SetDifficultLevel(difficulty);
    data.currentSDrama = sdrama;
  }
  // The fresh battle of the current script; the result of InitWithDataFile.
  static bool BuildBattle() { return GameScene::Instance()->InitWithDataFile(""); }
  static bool StartBattle(int sdrama, const std::vector<int>& sortie = {0, 1, 2}, int difficulty = 0) {
    NewGame(sdrama, sortie, difficulty);
    return BuildBattle();
  }

  static void RunFrames(int count) { engine::Engine::Get().RunFrames(count); }
  // Frames of the engine's fixed 1/60 s step covering `seconds`.
  static void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

  static GameLayer* Map() { return GameScene::Instance()->gameLayer.Get(); }
  static DataCache& Data() { return DataCache::GetInstance(); }

  // Data texts by url ("Data/Dramas/SDrama0"), plain, read before the built ones.
  std::map<std::string, std::string> texts;
  BattleTestAssets* assets = nullptr;

 private:
  AudioEngineLaunch audio;
  DramaScriptReader dramaReader;
  struct NoPanels : PanelOpener {
    void OpenUI(const std::string&) override {}
  } panels;
  TempFolder persistent;
};

#endif
