// Units with their animators on a small battle map, over the built demo content started as the
// program starts it: the generated unit sprites, the demo tables and the audio controller, with
// the engine's recording audio backend and a recording HUD.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/AnimationComponent.h"
#include "battle/BattleHud.h"
#include "battle/GameLayer.h"
#include "battle/GameScene.h"
#include "battle/Unit.h"
#include "engine/Engine.h"
#include "engine/SpriteMask.h"
#include "engine/SpriteRenderer.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/GameReset.h"
#include "foundation/kit/AudioEngine.h"
#include "foundation/kit/GameHooks.h"
#include "foundation/shell/FirstScene.h"
#include "foundation/shell/LaunchServices.h"
#include "foundation/shell/ResManager.h"
#include "foundation/shell/ResManagerAssetSource.h"
#include "tests/fixtures/TempFolder.h"

#ifdef WARBANNER_DEMO_RESOURCES

// Notes each HUD call the walk makes with the watched animator's state at that moment.
class AnimationRecordingHud : public DefaultBattleHud {
 public:
  bool open = true;
  AnimationComponent* watched = nullptr;
  std::vector<std::string> calls;

  bool IsOpen() const override { return open; }
  void DisplayActionMenu() override { Note("DisplayActionMenu"); }
  void RefreshInfoMenuWithUnit(Unit&) override { Note("RefreshInfoMenuWithUnit"); }
  void Note(const std::string& call) {
    std::string state =
        watched ? std::string(watched->isMoving ? " moving " : " still ") + watched->spriteFrame->nowAnim : "";
    calls.push_back(call + state);
  }
};

class AnimationFixture : public ::testing::Test {
 protected:
  struct NoPanels : PanelOpener {
    void OpenUI(const std::string&) override {}
  };

  void SetUp() override {
    engine::Engine& engine = ResetGameForTests();
    engine.folders().builtin = WARBANNER_DEMO_RESOURCES;
    engine.folders().persistent = persistent.Path();
    engine.SetAssets(std::make_unique<ResManagerAssetSource>(ResManager::Instance()));
    GameHooks::Current().panels = &panels;
    GameHooks::Current().audio = &audio;
    GameHooks::Current().battleHud = &hud;
    BuildFirstScene();
    engine.RunFrame();
    recorder = dynamic_cast<engine::RecordingAudioBackend*>(&engine.audio());
    ASSERT_NE(recorder, nullptr);

    engine::GameObject* mapObject = engine::CreateGameObject("gameLayer");
    layer = mapObject->AddComponent<GameLayer>();
    GameScene::Instance()->gameLayer = layer;
    SetMap(9, 9, std::vector<int>(81, TileTypePlain));
  }
  void TearDown() override { ResetGameForTests(); }

  void SetMap(int width, int height, const std::vector<int>& tileTypes) {
    layer->grid = MakeBattleGrid(width, height, 48, 48, tileTypes);
  }

  // A unit of the first demo class of the troop type on the tile, with the demo's sprite set 1.
  Unit* MakeUnit(engine::Vec2 coord, SDramaObjectDirectionTag dir, int troopType = TCFootman) {
    engine::GameObject* object = engine::CreateGameObject("unit", &layer->transform());
    for (const char* name : {"sprite", "skillAnimSprite", "debuffAnimSprite", "boatSprite"}) {
      engine::GameObject* child = engine::CreateGameObject(name, &object->transform());
      child->AddComponent<engine::SpriteRenderer>();
      if (std::string(name) == "sprite") child->AddComponent<engine::SpriteMask>();
    }
    Unit* unit = object->AddComponent<Unit>();
    DataCache& hub = DataCache::GetInstance();
    unit->info = std::make_shared<InfoComponent>(*hub.HeroWithNum(1));
    for (const TeamData& row : hub.teamList)
      if (row.type == troopType) {
        unit->info->team = &row;
        break;
      }
    unit->moveCom = std::make_unique<MoveComponent>(*unit);
    engine::Vec2 at = layer->PositionForTileCoord(coord);
    object->transform().SetLocalPosition({at.x, at.y, 0});
    AnimationComponent* anim = object->AddComponent<AnimationComponent>();
    anim->unit = unit;
    unit->mySprite = anim;
    anim->SetData(kSpriteSet, dir);
    return unit;
  }

  // The tiles at the coordinates, in order.
  std::vector<TileData*> Path(const std::vector<engine::Vec2>& coords) {
    std::vector<TileData*> tiles;
    for (engine::Vec2 c : coords) tiles.push_back(layer->GetTileData(c));
    return tiles;
  }

  // The sound items played since the last call, by name.
  std::vector<std::string> TakeSounds() {
    std::vector<std::string> names;
    for (; seenCalls < recorder->calls.size(); ++seenCalls) {
      const auto& call = recorder->calls[seenCalls];
      if (call.op == "play") names.push_back(SoundName(call.clip));
    }
    return names;
  }

  static std::string SoundName(const std::string& clip) {
    engine::GameObject* controllerObject = AudioEngine::GetInstance().audioController.Get();
    auto* controller = controllerObject ? controllerObject->GetComponent<engine::AudioController>() : nullptr;
    for (int n = 0; controller && n < 60; ++n)
      if (const engine::SoundItem* item = controller->FindItem("Se" + std::to_string(n)); item && item->clip == clip)
        return item->name;
    return clip;
  }

  static constexpr int kSpriteSet = 1;
  TempFolder persistent;
  NoPanels panels;
  AudioEngineLaunch audio;
  AnimationRecordingHud hud;
  engine::RecordingAudioBackend* recorder = nullptr;
  size_t seenCalls = 0;
  GameLayer* layer = nullptr;
};

#endif
