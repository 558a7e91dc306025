// Test fixture for the turn flow: the program's first scene (for the touch overlays), a battle map
// with its action queue and units on the sides, and recording fakes of the HUD, the script host
// and the battle-save part in GameHooks.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleHud.h"
#include "battle/BattleScriptHost.h"
#include "battle/GameLayer.h"
#include "battle/GameScene.h"
#include "battle/Unit.h"
#include "engine/Engine.h"
#include "foundation/data/GameLayerSaver.h"
#include "foundation/data/GameReset.h"
#include "foundation/kit/GameHooks.h"
#include "foundation/shell/FirstScene.h"
#include "foundation/ui/UIManager.h"

// The HUD with its calls written down; the banner keeps the default's timing unless told not to.
class RecordingHud : public DefaultBattleHud {
 public:
  struct Banner {
    int owner, turns, maxTurns;
  };

  bool open = true;
  bool bannerBeginsTurn = true;
  std::vector<Banner> banners;
  std::vector<int> weatherCalls;
  std::vector<std::string> weatherSprites;
  int turnOverChecks = 0, menusHidden = 0, menusShown = 0, infoMenusHidden = 0;

  bool IsOpen() const override { return open; }
  void ShowTurn(int owner, int turns, int maxTurns) override {
    banners.push_back({owner, turns, maxTurns});
    if (bannerBeginsTurn) DefaultBattleHud::ShowTurn(owner, turns, maxTurns);
  }
  void CheckTurnOver() override { ++turnOverChecks; }
  void HideAllUIMenu() override { ++menusHidden; }
  void DisplayAllUIMenu() override { ++menusShown; }
  void HideInfoMenu() override { ++infoMenusHidden; }
  void SetWeatherSprite(const std::string& path) override { weatherSprites.push_back(path); }
  void AnimOfAddWeatherEffectWith(int weatherType) override { weatherCalls.push_back(weatherType); }
};

// A script host without triggers: a scan ends at once, as the drama engine's does when no trigger
// holds (the scan flag cleared, the acting unit ended, a friendly turn without friends over).
class RecordingHost : public BattleScriptHost {
 public:
  struct Scan {
    TestType type;
    int checkIndex;
    double time;  // scaled game time when it began
  };

  kDMCState storyState = kDMCStateEnd;
  bool startsDrama = false;  // true: the scan starts a trigger drama and keeps running
  std::vector<Scan> scans;

  void CreateOn(engine::GameObject&) override {}
  void ExcuteDrama() override {}
  void StopDrama() override {}
  kDMCState DmcStoryState() const override { return storyState; }
  void TouchEnd(float, float) override {}
  bool BeginTestCondition(TestType testType, int checkIndex) override {
    scans.push_back({testType, checkIndex, engine::GetTime().time});
    if (startsDrama) return true;
    GameLayer* map = GameScene::Instance()->gameLayer.Get();
    if (!map) return false;
    map->isLogicalTesting = false;
    if (Unit* acting = map->unitATK.Get()) {
      acting->logicalState = LogicalStateEnd;
      map->unitATK = nullptr;
      BattleHud::Current().CheckTurnOver();
    }
    if (map->playerTurn == OwnerFriend && map->friendUnits.empty()) map->TurnOver();
    return false;
  }
  int ScansOf(TestType type) const {
    int count = 0;
    for (const Scan& scan : scans) count += scan.type == type;
    return count;
  }
};

// Counts battle autosaves by the turn they were written at; it hands back no map part, so no file
// is written.
class RecordingSaver : public GameLayerSaver {
 public:
  std::vector<int> savedAtTurns;
  std::optional<engine::Json> GameLayerDictionary() override {
    GameLayer* map = GameScene::Instance()->gameLayer.Get();
    savedAtTurns.push_back(map ? map->turns : -1);
    return std::nullopt;
  }
};

class TurnFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameForTests();
    BuildFirstSceneObjects();
    GameHooks& hooks = GameHooks::Current();
    hooks.battleHud = &hud;
    hooks.battleScriptHost = &host;
    hooks.gameLayerSaver = &saver;
    BuildMap();
  }
  void TearDown() override { ResetGameForTests(); }

  // A map component on its own object, an action queue on a child, a 20 × 20 open grid.
  void BuildMap() {
    engine::GameObject* mapObject = engine::CreateGameObject("gameLayer");
    map = mapObject->AddComponent<GameLayer>();
    GameScene::Instance()->gameLayer = map;
    if (!map->actionQueue) {
      engine::GameObject* queueObject = engine::CreateGameObject("actionQueue", &mapObject->transform());
      map->actionQueue = queueObject->AddComponent<ActionQueue>();
    }
    map->grid = MakeBattleGrid(20, 20, 48, 48, std::vector<int>(400, 0));
    map->maxTurns = 20;
  }

  // A unit of the side at the tile, listed on its side; computer units get a decision part unless
  // told otherwise.
  Unit* AddUnit(int owner, int x, int y, bool withAI = true) {
    UnitList& side = owner == OwnerPlayer   ? map->playerUnits
                     : owner == OwnerFriend ? map->friendUnits
                                            : map->enemyUnits;
    engine::GameObject* object =
        engine::CreateGameObject("unit" + std::to_string(nextUnit++), &map->gameObject()->transform());
    object->transform().SetLocalPosition({static_cast<float>(x * 48 + 24), static_cast<float>((20 - y) * 48 - 24), 0});
    Unit* unit = object->AddComponent<Unit>();
    unit->owner = owner;
    unit->mySprite = object->AddComponent<AnimationComponent>();
    unit->mySprite->unit = unit;
    if (withAI && owner != OwnerPlayer) unit->AI = std::make_unique<AIComponent>(*unit);
    side.push_back(unit);
    return unit;
  }

  void Frames(int count) { engine::Engine::Get().RunFrames(count); }
  // Frames until the predicate holds, at most `limit`; the frames it took, or -1.
  template <class Predicate>
  int FramesUntil(Predicate done, int limit = 2000) {
    for (int frame = 0; frame < limit; ++frame) {
      if (done()) return frame;
      engine::Engine::Get().RunFrame();
    }
    return done() ? limit : -1;
  }
  bool OverlayShown() const { return UIManager::Instance().IsLockTouch(); }
  bool ComputerTurnOverlayShown() const {
    engine::GameObject* overlay = UIManager::Instance().lockTouch2.Get();
    return overlay && overlay->activeSelf();
  }
  std::vector<std::string> QueuedSteps() const {
    std::vector<std::string> steps;
    for (const ActionUnionPtr& step : map->actionQueue->actions) steps.push_back(step->dspt);
    return steps;
  }

  RecordingHud hud;
  RecordingHost host;
  RecordingSaver saver;
  GameLayer* map = nullptr;
  int nextUnit = 0;
};
