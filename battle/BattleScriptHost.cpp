// The script host the battle talks to, and the default without the drama engine: it plays the
// opening story's set-up records at once and has no triggers.
#include "battle/BattleScriptHost.h"

#include <string>

#include "battle/BattleHud.h"
#include "battle/GameScene.h"
#include "battle/Unit.h"
#include "engine/Log.h"
#include "foundation/data/DataCache.h"
#include "foundation/kit/GameHooks.h"

namespace {

constexpr int kInstructDramaBegin = 7;
constexpr int kInstructDramaOver = 8;
constexpr int kInstructFriendUnits = 47;
constexpr int kInstructEnemyUnits = 48;

GameLayer* RunningMap() {
  GameScene* scene = GameScene::Current();
  GameLayer* map = scene ? scene->gameLayer.Get() : nullptr;
  return map && !map->isClosing ? map : nullptr;
}

}  // namespace

BattleScriptHost& BattleScriptHost::Current() {
  static DefaultBattleScriptHost fallback;
  BattleScriptHost* host = GameHooks::Current().battleScriptHost;
  return host ? *host : fallback;
}

void DefaultBattleScriptHost::CreateOn(engine::GameObject& object) {
  DataCache& data = DataCache::GetInstance();
  data.unitsExit.clear();
  story_.clear();
  state_ = kDMCStateWait;
  object_ = &object;
  std::shared_ptr<SDramaData> script = data.LoadSDramaData(data.currentSDrama);
  if (!script) {
    // Nothing to play: the opening has ended at once and there are no triggers.
    engine::Log::Error("battle script SDrama" + std::to_string(data.currentSDrama) +
                       " cannot be used; the battle has no opening story");
    state_ = kDMCStateEnd;
    return;
  }
  for (const StoryData& entry : script->story) story_.insert(story_.end(), entry.dramas.begin(), entry.dramas.end());
}

void DefaultBattleScriptHost::ExcuteDrama() {
  if (!object_) return;
  state_ = kDMCStateExcute;
  // Played once; a record's step may reach back into the host.
  std::vector<DramasData> records = std::move(story_);
  story_.clear();
  for (const DramasData& record : records) {
    GameLayer* map = RunningMap();
    if (!map) break;
    const int kind = record.instructType;
    switch (kind) {
      case kInstructDramaBegin: map->DramaBegin(); break;
      case kInstructFriendUnits:
      case kInstructEnemyUnits:
        map->LoadAIUnitsWithUnitsDic(record.unitDatas, kind == kInstructFriendUnits ? OwnerFriend : OwnerEnemy);
        break;
      case kInstructDramaOver:
        // The drama-over step ends the story before it hands the map back.
        state_ = kDMCStateEnd;
        map->DramaOver();
        break;
      default:
        engine::Log::Info("the opening story's record of kind " + std::to_string(kind) +
                          " is skipped: no drama engine plays it");
        break;
    }
  }
  state_ = kDMCStateEnd;
}

void DefaultBattleScriptHost::StopDrama() {
  story_.clear();
  state_ = kDMCStateEnd;
}

bool DefaultBattleScriptHost::BeginTestCondition(TestType, int) {
  // No triggers: the scan reaches the end of the list at once.
  GameLayer* map = RunningMap();
  if (!map) return false;
  map->isLogicalTesting = false;
  if (Unit* acting = map->unitATK.Get()) {
    acting->logicalState = LogicalStateEnd;
    if (acting->mySprite) acting->mySprite->TurnOver();
    map->unitATK = nullptr;
    BattleHud::Current().CheckTurnOver();
  }
  if (map->playerTurn == OwnerFriend && map->friendUnits.empty()) map->TurnOver();
  return false;
}
