// Battle saves over the program's start-up on the built demo content: a new game's battle built
// through the battle scene, saves written and read through the data hub with the battle's saver in
// GameHooks, and a rebuild as the load row and the loading screen do it.
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleSaver.h"
#include "battle/GameLayer.h"
#include "battle/GameScene.h"
#include "battle/Unit.h"
#include "engine/Engine.h"
#include "engine/Json.h"
#include "foundation/data/Bag.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/GameReset.h"
#include "foundation/kit/GameHooks.h"
#include "foundation/shell/DataKey.h"
#include "foundation/shell/FirstScene.h"
#include "foundation/shell/ResManager.h"
#include "foundation/shell/ResManagerAssetSource.h"
#include "foundation/shell/SaveCodec.h"
#include "foundation/ui/UIManager.h"
#include "tests/fixtures/TempFolder.h"

#ifdef WARBANNER_DEMO_RESOURCES

class BattleSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine& engine = ResetGameForTests();
    engine.folders().builtin = WARBANNER_DEMO_RESOURCES;
    engine.folders().persistent = persistent.Path();
    engine.systemLanguage = engine::SystemLanguage::ChineseSimplified;
    engine.SetAssets(std::make_unique<ResManagerAssetSource>(ResManager::Instance()));
    engine.SetWallClock(std::make_unique<engine::FixedWallClock>(1772874300));
    // The built texts, and in place of some the fixture's own.
    auto texts = ExtraTexts();
    DataCache::BuildNextWith([texts](const std::string& url, const std::string& format) -> std::optional<std::string> {
      for (const auto& [name, text] : texts)
        if (name == url) return text;
      return ResManager::Instance()->LoadText(url, format);
    });
    GameHooks::Current().gameLayerSaver = &saver;
    BuildFirstScene();
    engine.RunFrame();  // the launcher's start-up
  }
  void TearDown() override { ResetGameForTests(); }

  // Texts the data hub reads in place of the built ones, by url: scripts no demo battle has.
  virtual std::vector<std::pair<std::string, std::string>> ExtraTexts() const { return {}; }

  static GameLayer& Map() {
    GameLayer* map = GameScene::Instance()->gameLayer.Get();
    EXPECT_NE(map, nullptr);
    return *map;
  }
  static void RunSeconds(double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) engine::Engine::Get().RunFrame();
  }

  // A new game's battle `index` with heroes 0, 1 and 2, past its opening story and into the
  // player's first turn.
  GameLayer& NewBattle(int index) {
    DataCache& hub = DataCache::GetInstance();
    Bag::GetInstance().InitData();
    hub.AddNewGameDatas();
    for (int hero : {0, 1, 2}) hub.battlePlayerUnits.push_back(hub.UnitInfoWithNum(hero));
    hub.SetDifficultLevel(0);
    hub.currentSDrama = index;
    EXPECT_TRUE(GameScene::Instance()->InitWithDataFile(""));
    RunSeconds(6);
    return Map();
  }

  // The load row and the loading screen: the load, the scene clear, the rebuild.
  bool Rebuild(const std::string& fileName) {
    if (!DataCache::GetInstance().LoadSaveWithDataFile(fileName)) return false;
    DataCache::GetInstance().ClearUnitInfoParent();
    GameScene::Instance()->Close();
    UIManager::Instance().Release();
    if (!GameScene::Instance()->InitWithDataFile(fileName)) return false;
    RunSeconds(2);
    return true;
  }

  static bool Save(const std::string& fileName) {
    return DataCache::GetInstance().SaveBattleGameDatasWithFileName(fileName);
  }
  engine::Json ReadSave(const std::string& fileName) {
    std::ifstream in(persistent / fileName, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    auto text = SaveCodec::Decode(bytes, DataKey());
    EXPECT_TRUE(text.has_value()) << fileName;
    return text ? engine::Json::parse(*text) : engine::Json();
  }
  // Writes `save` as the game would, digest and cipher included.
  void PlantSave(const std::string& fileName, const engine::Json& save) {
    auto bytes = SaveCodec::Encode(SaveCodec::SealedText(save), DataKey());
    ASSERT_TRUE(bytes.has_value());
    std::ofstream out(persistent / fileName, std::ios::binary | std::ios::trunc);
    out << *bytes;
  }

  static std::vector<int> Heroes(const UnitList& units) {
    std::vector<int> heroes;
    for (const Unit* unit : units) heroes.push_back(unit->info->hero.num);
    return heroes;
  }

  BattleSaver saver;
  TempFolder persistent;
};

#endif
