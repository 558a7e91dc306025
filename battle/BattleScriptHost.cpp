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

void DefaultBattleScriptHost::CreateOn(engine::GameObject&) {
  DataCache& data = DataCache::GetInstance();
  data.unitsExit.clear();
  story_.clear();
  state_ = kDMCStateWait;
  const std::string url = std::string(DataCache::dataPath) + "Dramas/SDrama" + std::to_string(data.currentSDrama);
  auto text = data.LoadText(url, "txt");
  auto script = text ? engine::ParseJson(*text) : std::nullopt;
  if (!script || !script->is_object()) {
    engine::Log::Error("battle script " + url + " cannot be read; the battle has no opening story");
    return;
  }
  const engine::Json& story = engine::Member(*script, "Story");
  if (!story.is_array()) return;
  for (const engine::Json& entry : story) {
    const engine::Json& dramas = engine::Member(entry, "Dramas");
    if (!dramas.is_array()) continue;
    for (const engine::Json& record : dramas) story_.push_back(record);
  }
}

void DefaultBattleScriptHost::ExcuteDrama() {
  state_ = kDMCStateExcute;
  // Played once; a record's step may reach back into the host.
  std::vector<engine::Json> records = std::move(story_);
  story_.clear();
  for (const engine::Json& record : records) {
    GameLayer* map = RunningMap();
    if (!map) break;
    int kind = engine::ReadInt(record, "InstructType");
    switch (kind) {
      case kInstructDramaBegin: map->DramaBegin(); break;
      case kInstructFriendUnits:
      case kInstructEnemyUnits: {
        std::string error;
        auto units = ReadUnitDataDic(engine::Member(record, "UnitDataDic"), &error);
        if (!units) {
          engine::Log::Error("a unit set-up of the opening story cannot be read: " + error);
          break;
        }
        map->LoadAIUnitsWithUnitsDic(*units, kind == kInstructFriendUnits ? OwnerFriend : OwnerEnemy);
        break;
      }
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
