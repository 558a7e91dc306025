// Story-scene instructions: the stage's figures, heads, backgrounds, sortie limits and menus.
#include "drama/instructions/StoryInstructions.h"

#include <algorithm>
#include <memory>
#include <string>

#include "battle/GameScene.h"
#include "drama/DramaPanels.h"
#include "drama/instructions/DramaSteps.h"
#include "drama/interpreter/DramaMessageControl.h"
#include "drama/interpreter/GameDramaLayer.h"
#include "drama/script/InstructType.h"
#include "engine/Log.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/InfoComponent.h"
#include "foundation/data/StatRules.h"
#include "foundation/ui/UIBase.h"
#include "foundation/ui/UIManager.h"

int HeadNumberWithType(int numHead, int type) {
  return numHead > 3 ? StatRules::Saturate(static_cast<long long>(type) + 4) : type;
}

int RAnimNumberWithIndex(int index) { return StatRules::Saturate(static_cast<long long>(index) * 2); }

namespace {

std::shared_ptr<InfoComponent> RosterEntry(int heroNum, const char* instruction) {
  auto info = DataCache::GetInstance().UnitInfoWithNum(heroNum);
  if (!info)
    engine::Log::Error(std::string(instruction) + ": hero " + std::to_string(heroNum) +
                       " has no roster record; nothing changes");
  return info;
}

// The battle's drama layer, or none outside a battle.
GameDramaLayer* BattleDramaLayer() {
  GameScene* scene = GameScene::Current();
  engine::GameObject* object = scene ? scene->gameDramaLayerObject.Get() : nullptr;
  return object ? object->GetComponent<GameDramaLayer>() : nullptr;
}

}  // namespace

void AddSetHeadStateWithType(DramaMessageControl& dmc, int type) {
  ActionUnionPtr au = NewDramaStep(dmc, "SetHeadState " + std::to_string(type), false);
  au->action = [type] {
    // Only the leading hero's portrait changes with the story.
    if (auto leader = RosterEntry(0, "SetHeadState")) leader->hero.numHead = HeadNumberWithType(leader->hero.numHead, type);
  };
}

void AddLevelUpHeroWithUnit(DramaMessageControl& dmc, int unitID, int level) {
  ActionUnionPtr au =
      NewDramaStep(dmc, "LevelUpHero " + std::to_string(unitID) + " by " + std::to_string(level), false);
  au->action = [unitID, level] {
    if (auto info = RosterEntry(unitID, "LevelUpHero")) info->LevelUpBy(level);
  };
}

void AddLevelUpTeamWithUnit(DramaMessageControl& dmc, int unitID, int teamLevel) {
  ActionUnionPtr au =
      NewDramaStep(dmc, "LevelUpTeam " + std::to_string(unitID) + " to " + std::to_string(teamLevel), false);
  au->action = [unitID, teamLevel] {
    if (auto info = RosterEntry(unitID, "LevelUpTeam")) info->TeamLevelTo(teamLevel);
  };
}

void AddLimitPlayerBattleWithUnitsForced(DramaMessageControl& dmc, const std::vector<int>& unitsIDLimited,
                                         const std::vector<int>& unitsIDUnBattle, int maxNum) {
  ActionUnionPtr au = NewDramaStep(dmc, "LimitPlayerBattle max " + std::to_string(maxNum), false);
  au->action = [unitsIDLimited, unitsIDUnBattle, maxNum] {
    DataCache& data = DataCache::GetInstance();
    auto& sortie = data.battlePlayerUnits;
    auto& barred = data.unitsForceUnbattle;
    data.maxBattlePlayerNum = maxNum;
    sortie.clear();
    if (auto leader = RosterEntry(0, "LimitPlayerBattle")) sortie.push_back(leader);
    barred.clear();
    for (int num : unitsIDLimited) {
      auto info = RosterEntry(num, "LimitPlayerBattle");
      // One record on the map twice would be two units sharing one general.
      if (!info || !info->isPlayer || std::find(sortie.begin(), sortie.end(), info) != sortie.end()) continue;
      sortie.push_back(info);
    }
    for (int num : unitsIDUnBattle) {
      auto info = RosterEntry(num, "LimitPlayerBattle");
      if (!info) continue;
      if (auto found = std::find(sortie.begin(), sortie.end(), info); found != sortie.end()) sortie.erase(found);
      barred.push_back(info);
    }
  };
}

void AddSetEventNameWithString(DramaMessageControl& dmc, const std::string& eventName) {
  ActionUnionPtr au = NewDramaStep(dmc, "SetEventName " + eventName, false);
  au->action = [eventName] {
    DataCache::GetInstance().eventName = eventName;
    UIManager::Instance().RefreshActiveUI();
  };
}

void AddSetChapterNameWithNum(DramaMessageControl& dmc, int chapterNum, const std::string& chapterName) {
  ActionUnionPtr au = NewDramaStep(dmc, "SetChapterName " + std::to_string(chapterNum) + " " + chapterName, true);
  std::weak_ptr<ActionUnion> step = au;
  au->action = [step, chapterNum, chapterName] {
    ActionUnionPtr held = step.lock();
    if (!held) return;
    UIBase* card = nullptr;
    if (!OpenDramaPanelAs<ChapterCard>(kChapterUIPath, {UIArg(chapterNum), UIArg(chapterName)}, false, &card)) {
      held->isDone = true;
      return;
    }
    AddCloseAction(*card, FinishStepAction(held));
  };
}

void AddSetUnitRAnimWithUnit(DramaMessageControl& dmc, int unitID, int index) {
  ActionUnionPtr au =
      NewDramaStep(dmc, "SetRAnim " + std::to_string(unitID) + " index " + std::to_string(index), false);
  au->action = [unitID, index] {
    if (auto info = RosterEntry(unitID, "SetRAnim")) info->hero.numRAnim = RAnimNumberWithIndex(index);
  };
}

void AddGameOver(DramaMessageControl& dmc) {
  ActionUnionPtr au = NewDramaStep(dmc, "GameOver", false);
  au->action = [] {
    // The tear-down destroys this drama; nothing of it is touched after.
    DramaMessageControl::ClearScene();
    UIManager::Instance().OpenUI(kBattleEndUIPath);
  };
}

void AddEndScene(DramaMessageControl& dmc) {
  ActionUnionPtr au = NewDramaStep(dmc, "EndScene", false);
  au->action = [type = dmc.dramaType] {
    if (type != kDramaTypeS) return;
    GameDramaLayer* layer = BattleDramaLayer();
    if (!layer) {
      engine::Log::Error("EndScene: no battle is running; there is no closing drama to start");
      return;
    }
    layer->ExcuteLastSetting();
  };
}

namespace {

void Built(const std::string& builder) { engine::Log::Warning("loadR " + builder); }

std::string Text(int id) { return DataCache::GetInstance().GetDramaLanguage(id); }

}  // namespace

bool LoadStoryInstruct(DramaMessageControl& dmc, const DramasData& d) {
  switch (d.instructType) {
    case kInstructTypeSetHeadState:
      AddSetHeadStateWithType(dmc, d.type);
      Built("addSetHeadStateWithType");
      return true;
    case kInstructTypeLevelUpHero:
      AddLevelUpHeroWithUnit(dmc, d.unitID, d.level);
      Built("addLevelUpHeroWithUnit");
      return true;
    case kInstructTypeLevelUpTeam:
      AddLevelUpTeamWithUnit(dmc, d.unitID, d.teamLevel);
      Built("addLevelUpTeamWithUnit");
      return true;
    case kInstructTypeLimitPlayerBattle:
      AddLimitPlayerBattleWithUnitsForced(dmc, d.unitsIDLimited, d.unitsIDUnBattle, d.maxNum);
      Built("addLimitPlayerBattleWithUnitsForced");
      return true;
    case kInstructTypeSetEventName:
      AddSetEventNameWithString(dmc, Text(d.eventName));
      Built("addSetEventNameWithString");
      return true;
    case kInstructTypeSetChapterName:
      AddSetChapterNameWithNum(dmc, d.chapterNum, Text(d.chapterName));
      Built("addSetChapterNameWithNum");
      return true;
    case kInstructTypeSetRAnim:
      AddSetUnitRAnimWithUnit(dmc, d.unitID, d.index);
      Built("addSetUnitRAnimWithUnit");
      return true;
    case kInstructTypeGameOver:
      AddGameOver(dmc);
      Built("gameOver");
      return true;
    case kInstructTypeEndScene:
      AddEndScene(dmc);
      Built("addEndScene");
      return true;
    default: return false;
  }
}
