// Units with their animators on the first demo battle, built as the program builds it, with the
// engine's recording audio backend behind the audio controller and a recording HUD. The map's
// ground is made plain so that each test lays the terrain it walks on.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/AnimationComponent.h"
#include "battle/BattleHud.h"
#include "battle/GameLayer.h"
#include "battle/Unit.h"
#include "foundation/data/CodeTables.h"
#include "foundation/kit/AudioEngine.h"
#include "tests/battle/BattleSceneFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

// Notes the walk's HUD calls with the watched animator's state at that moment.
class AnimationRecordingHud : public DefaultBattleHud {
 public:
  bool open = true;
  AnimationComponent* watched = nullptr;
  std::vector<std::string> calls;

  bool IsOpen() const override { return open; }
  void DisplayActionMenu() override { Note("DisplayActionMenu"); }
  void RefreshInfoMenuWithUnit(Unit& unit) override {
    if (watched && &unit == watched->unit) Note("RefreshInfoMenuWithUnit");
  }
  void Note(const std::string& call) {
    if (!watched) return;
    calls.push_back(call + (watched->isMoving ? " moving " : " still ") + watched->spriteFrame->nowAnim);
  }
};

class AnimationFixture : public BattleSceneFixture {
 protected:
  void SetUp() override {
    BattleSceneFixture::SetUp();
    // As the launcher starts the audio facade in the program.
    audio.InitAudioController();
    audio.SetStartMusicVolum();
    recorder = dynamic_cast<engine::RecordingAudioBackend*>(&engine::Engine::Get().audio());
    ASSERT_NE(recorder, nullptr);
    ASSERT_TRUE(StartBattle(0));
    layer = Map();
    for (TileData& tile : layer->grid.tiles) tile.tileType = TileTypePlain;
    GameHooks::Current().battleHud = &hud;
  }

  void SetTile(engine::Vec2 coord, int tileType) { layer->GetTileData(coord)->tileType = tileType; }

  // A player unit of hero 3's record with the first demo class of the troop type, placed as the
  // battle places its units.
  Unit* MakeUnit(engine::Vec2 coord, SDramaObjectDirectionTag dir, int troopType = TCFootman) {
    DataCache& hub = DataCache::GetInstance();
    auto info = std::make_shared<InfoComponent>(*hub.HeroWithNum(3));
    Unit* unit = layer->CreateUnitObject(info);
    UnitData placement;
    placement.coordX = static_cast<int>(coord.x);
    placement.coordY = static_cast<int>(coord.y);
    placement.direction = dir;
    unit->SetData(info, placement, OwnerPlayer);
    for (const TeamData& row : hub.teamList)
      if (row.type == troopType) {
        info->team = &row;
        break;
      }
    return unit;
  }

  // The tiles at the coordinates, in order.
  std::vector<TileData*> Path(const std::vector<engine::Vec2>& coords) {
    std::vector<TileData*> tiles;
    for (engine::Vec2 c : coords) tiles.push_back(layer->GetTileData(c));
    return tiles;
  }

  engine::Vec2 TileOf(const Unit* unit) const { return unit->MyTileCoord(); }

  // The step sounds ("Se23" to "Se29") played since the last call, by item name.
  std::vector<std::string> TakeSounds() {
    std::vector<std::string> names;
    for (; seenCalls < recorder->calls.size(); ++seenCalls) {
      const auto& call = recorder->calls[seenCalls];
      if (call.op != "play") continue;
      for (int n = 23; n <= 29; ++n)
        if (call.clip == ClipOf("Se" + std::to_string(n))) names.push_back("Se" + std::to_string(n));
    }
    return names;
  }

  static std::string ClipOf(const std::string& item) {
    engine::GameObject* object = AudioEngine::GetInstance().audioController.Get();
    auto* controller = object ? object->GetComponent<engine::AudioController>() : nullptr;
    const engine::SoundItem* found = controller ? controller->FindItem(item) : nullptr;
    return found ? found->clip : "";
  }

  AudioEngineLaunch audio;
  AnimationRecordingHud hud;
  engine::RecordingAudioBackend* recorder = nullptr;
  size_t seenCalls = 0;
  GameLayer* layer = nullptr;
};

#endif
