// Battle saves on the program's battle fixture: saves written and read through the data hub with
// the battle's saver in GameHooks on a fixed wall clock, a rebuild as the load row and the loading
// screen do it, and the helpers that read and plant save files.
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/BattleSaver.h"
#include "engine/Json.h"
#include "foundation/shell/DataKey.h"
#include "foundation/shell/SaveCodec.h"
#include "foundation/ui/UIManager.h"
#include "tests/battle/BattleSceneFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

class BattleSaveTest : public BattleSceneFixture {
 protected:
  void SetUp() override {
    BattleSceneFixture::SetUp();
    engine::Engine::Get().SetWallClock(std::make_unique<engine::FixedWallClock>(1772874300));
    GameHooks::Current().gameLayerSaver = &saver;
  }

  static GameLayer& TheMap() {
    GameLayer* map = Map();
    if (!map) throw std::runtime_error("no battle map stands");
    return *map;
  }

  // A new game's battle `index` with heroes 0, 1 and 2, past its opening story and into the
  // player's first turn.
  static GameLayer& NewBattle(int index) {
    if (!StartBattle(index)) throw std::runtime_error("battle " + std::to_string(index) + " was not built");
    RunSeconds(6);
    return TheMap();
  }

  // The load row and the loading screen: the load, the scene clear, the rebuild, its start.
  static bool Rebuild(const std::string& fileName) {
    if (!Data().LoadSaveWithDataFile(fileName)) return false;
    Data().ClearUnitInfoParent();
    GameScene::Instance()->Close();
    UIManager::Instance().Release();
    if (!GameScene::Instance()->InitWithDataFile(fileName)) return false;
    RunSeconds(2);
    return true;
  }

  static bool Save(const std::string& fileName) { return Data().SaveBattleGameDatasWithFileName(fileName); }

  static std::filesystem::path SaveFile(const std::string& fileName) {
    return engine::Engine::Get().folders().persistent / fileName;
  }
  // The deciphered save parsed; null (and a test failure) when it does not decipher.
  static engine::Json ReadSave(const std::string& fileName) {
    std::ifstream in(SaveFile(fileName), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    auto text = SaveCodec::Decode(bytes, DataKey());
    EXPECT_TRUE(text.has_value()) << fileName;
    return text ? engine::Json::parse(*text) : engine::Json();
  }
  // Writes `save` as the game would, digest and cipher included.
  static void PlantSave(const std::string& fileName, const engine::Json& save) {
    auto bytes = SaveCodec::Encode(SaveCodec::SealedText(save), DataKey());
    ASSERT_TRUE(bytes.has_value());
    std::ofstream out(SaveFile(fileName), std::ios::binary | std::ios::trunc);
    out << *bytes;
  }

  static std::vector<int> Heroes(const UnitList& units) {
    std::vector<int> heroes;
    for (const Unit* unit : units) heroes.push_back(unit->info->hero.num);
    return heroes;
  }

  BattleSaver saver;
};

#endif
