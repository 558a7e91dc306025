// The program started for battles in tests and benchmarks: the first scene on the built demo
// content with the program's hooks below the battle, a new game with a sortie list, and a fresh
// battle through GameScene::InitWithDataFile. Texts laid in `texts` are read before the built ones.
#pragma once
#include <filesystem>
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

// The built demo resources next to the program (app/resources of the build).
std::filesystem::path DemoResourcesFolder();

// Assets of the test by path, then the resource service's, as the program reads them.
class BattleTestAssets : public engine::AssetSource {
 public:
  explicit BattleTestAssets(ResManager* res) : program_(res) {}
  void Add(const std::string& path, std::string bytes) { files_[engine::AssetKey(path)] = std::move(bytes); }
  std::optional<std::string> Read(const std::string& path) override;
  std::optional<std::filesystem::path> FileOf(const std::string& path) override;

 private:
  ResManagerAssetSource program_;
  std::map<std::string, std::string> files_;
};

class BattleProgram {
 public:
  // A fresh game on the built demo resources: its sound, no title screen, the launcher's start-up
  // run (the data hub loads its tables then, so texts that replace tables are laid before).
  void Start();
  // Tears the game down again.
  void Stop() { ResetGameForTests(); }

  // A new game whose sortie is the listed heroes (unknown ones left out), at the difficulty, with
  // battle script `sdrama` next.
  static void NewGame(int sdrama, const std::vector<int>& sortie, int difficulty = 0);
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
