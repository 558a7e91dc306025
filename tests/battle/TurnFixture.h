// Test fixture for the turn flow: a fresh battle of a script written in code, built by the program
// on the demo content, with recording fakes of the HUD, the script host and the battle-save part in
// GameHooks. The host plays the opening story as the default does and records every scan.
#pragma once
#include <gtest/gtest.h>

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
#include "foundation/kit/GameHooks.h"
#include "foundation/ui/UIManager.h"
#include "tests/battle/SetUpScripts.h"

#ifdef WARBANNER_DEMO_RESOURCES

// The HUD with its calls written down; the banner keeps the default's timing unless told not to.
class TurnHud : public DefaultBattleHud {
 public:
  struct Banner {
    int owner, turns, maxTurns;
  };

  bool open = false;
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

// The default host (opening story played at once, no triggers) with its scans written down; a test
// may hold the opening drama in another state or let a scan start a trigger drama.
class TurnScriptHost : public DefaultBattleScriptHost {
 public:
  struct Scan {
    TestType type;
    int checkIndex;
    double time;  // scaled game time when it began
  };

  std::optional<kDMCState> storyState;
  bool startsDrama = false;  // the scan starts a trigger drama, which keeps it running
  std::vector<Scan> scans;

  kDMCState DmcStoryState() const override {
    return storyState ? *storyState : DefaultBattleScriptHost::DmcStoryState();
  }
  bool BeginTestCondition(TestType testType, int checkIndex) override {
    scans.push_back({testType, checkIndex, engine::GetTime().time});
    if (startsDrama) return true;
    return DefaultBattleScriptHost::BeginTestCondition(testType, checkIndex);
  }
  int ScansOf(TestType type) const {
    int count = 0;
    for (const Scan& scan : scans) count += scan.type == type;
    return count;
  }
};

// Counts battle autosaves by the turn they were written at; the map part it hands back is empty.
class TurnSaver : public GameLayerSaver {
 public:
  std::vector<int> savedAtTurns;
  std::optional<engine::Json> GameLayerDictionary() override {
    GameLayer* map = GameScene::Instance()->gameLayer.Get();
    savedAtTurns.push_back(map ? map->turns : -1);
    return engine::Json::object();
  }
};

// A computer unit of the demo's hero at the tile, with a decision part unless told otherwise.
inline Placement Computer(int hero, int x, int y, bool withAI = true) {
  Placement unit{.unitNum = hero, .x = x, .y = y};
  if (!withAI) unit.aiType = std::nullopt;
  return unit;
}

// The players' three slots and an opening story with the given enemies and friends.
inline ScriptBuilder TurnBattle(const std::vector<Placement>& enemies, const std::vector<Placement>& friends = {},
                                bool withPlayers = true) {
  ScriptBuilder script;
  script.PlaceName(1).Global(1);
  if (withPlayers)
    script.Players({{.x = 3, .y = 10, .bfIndex = 0}, {.x = 2, .y = 9, .bfIndex = 1}, {.x = 1, .y = 10, .bfIndex = 2}});
  script.Story(7);
  if (!enemies.empty()) script.Story(48, enemies);
  if (!friends.empty()) script.Story(47, friends);
  script.Story(8);
  return script;
}

class TurnFixture : public ScriptedBattleTest {
 protected:
  void SetUp() override {
    ScriptedBattleTest::SetUp();
    GameHooks& hooks = GameHooks::Current();
    hooks.battleHud = &hud;
    hooks.battleScriptHost = &host;
    hooks.gameLayerSaver = &saver;
  }

  // Builds the battle; its opening story plays a second later.
  void Build(const ScriptBuilder& script) {
    UseScript(kScript, script);
    ASSERT_TRUE(StartBattle(kScript, {0, 1, 2}));
    map = Map();
  }
  // Plays the opening story, the first banner and the first turn's start.
  void PlayToFirstTurn() {
    ASSERT_GE(FramesUntil([&] { return map->isUpDate && map->actionQueue->aqState == kAQStateEnd; }), 0);
  }

  // The side's turn start as the banner's end runs it: the driver is off until it has played.
  void BeginTurnOf(int owner) {
    map->playerTurn = owner;
    map->isUpDate = false;
    map->BeginTurn();
  }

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

  TurnHud hud;
  TurnScriptHost host;
  TurnSaver saver;
  GameLayer* map = nullptr;
};

#endif
