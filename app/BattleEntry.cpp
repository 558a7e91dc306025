// The program's battle entry: as the title's new game and the load row with the loading screen
// would start a battle, without their panels.
#include "app/BattleEntry.h"

#include "battle/GameScene.h"
#include "drama/instructions/RewardInstructions.h"
#include "drama/stage/DramaScene.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/data/Bag.h"
#include "foundation/data/DataCache.h"
#include "foundation/shell/GameLanch.h"
#include "foundation/shell/ResManager.h"
#include "foundation/ui/UIManager.h"

namespace {

std::string SlotFile(int slot) { return "SaveData" + std::to_string(slot); }

bool StartNewBattle(const BattleEntryOptions& options) {
  DataCache& hub = DataCache::GetInstance();
  Bag::GetInstance().InitData();
  hub.AddNewGameDatas();
  hub.battlePlayerUnits.clear();
  for (int hero : options.sortie) {
    if (auto info = hub.UnitInfoWithNum(hero))
      hub.battlePlayerUnits.push_back(info);
    else
      engine::Log::Error("--sortie: no hero " + std::to_string(hero));
  }
  hub.SetDifficultLevel(options.difficulty);
  hub.currentSDrama = *options.battle;
  return GameScene::Instance()->InitWithDataFile("");
}

bool StartNewStory(int story) {
  DataCache& hub = DataCache::GetInstance();
  Bag::GetInstance().InitData();
  hub.AddNewGameDatas();
  // The party a new game has by then: at least the lead, who joins in the opening.
  ReplayPartyChangesBefore(story);
  hub.currentRDrama = story;
  hub.nextRDrama = story + 1;
  DramaScene::Instance().InitWithSaveFile("");
  return DramaScene::Instance().layer.Get() != nullptr;
}

// The save's "SaveType", read as the load screen reads it to choose the scene it rebuilds.
std::string SaveTypeOf(const std::string& fileName) {
  auto text = ResManager::Instance()->LoadFile(engine::Engine::Get().folders().persistent.string(), fileName);
  auto save = text ? engine::ParseJson(*text) : std::nullopt;
  return save ? engine::ReadText(*save, "SaveType") : std::string();
}

bool StartSavedBattle(int slot) {
  const std::string fileName = SlotFile(slot);
  DataCache& hub = DataCache::GetInstance();
  if (!hub.LoadSaveWithDataFile(fileName)) return false;
  if (SaveTypeOf(fileName) != "S") {
    engine::Log::Error(fileName + " is a story save, and the story stage is not there to rebuild it");
    return false;
  }
  // The scene clear of a load row, then the loading screen's battle.
  hub.ClearUnitInfoParent();
  GameScene::Instance()->Close();
  UIManager::Instance().Release();
  return GameScene::Instance()->InitWithDataFile(fileName);
}

}  // namespace

void ScheduleBattleEntry(const BattleEntryOptions& options, bool* failed) {
  if (!options.battle && !options.loadSlot && !options.story) return;
  engine::After(0, [options, failed] {
    // A start-up that stopped has said why already.
    if (!GameLanch::stopReason.empty()) return;
    bool started = options.story    ? StartNewStory(*options.story)
                   : options.battle ? StartNewBattle(options)
                                    : StartSavedBattle(*options.loadSlot);
    if (!started) {
      engine::Log::Error(options.story    ? "story " + std::to_string(*options.story) + " could not be started"
                         : options.battle ? "battle " + std::to_string(*options.battle) + " could not be started"
                                          : SlotFile(*options.loadSlot) + " could not be loaded");
      *failed = true;
      engine::Engine::Get().RequestQuit();
    }
  });
}

bool SaveStandingBattle(int slot) {
  GameScene* scene = GameScene::Current();
  if (!scene || !scene->gameLayer.Get()) {
    engine::Log::Error("no battle stands to save to " + SlotFile(slot));
    return false;
  }
  return DataCache::GetInstance().SaveBattleGameDatasWithFileName(SlotFile(slot));
}
