// Test fixture for the battle map's tiles, camera, cursor and marks: the program's battle fixture
// (first scene on the built demo content at 1280 × 800) with the sound controller up, a recording
// HUD that is open and a recording script host, and fresh battles on the demo maps.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "battle/BattleHud.h"
#include "battle/BattleScriptHost.h"
#include "battle/GameCamera.h"
#include "battle/GameLayer.h"
#include "battle/GameScene.h"
#include "battle/MarkManager.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/ScriptedInput.h"
#include "foundation/kit/AudioEngine.h"
#include "foundation/kit/GameHooks.h"
#include "tests/battle/BattleSceneFixture.h"

namespace engine {
inline void PrintTo(const Vec2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Vec3& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
}  // namespace engine

#ifdef WARBANNER_DEMO_RESOURCES

// The HUD as the battle sees it, open, recording what the map asks of it.
class TilesHud : public DefaultBattleHud {
 public:
  bool IsOpen() const override { return true; }
  void SetPosLabel(const std::string& text) override { calls.push_back("SetPosLabel " + text); }
  void HideInfoMenu() override { calls.push_back("HideInfoMenu"); }
  void DisplayInfoMenuWithUnit(Unit&) override {
    calls.push_back("DisplayInfoMenuWithUnit");
    if (onDisplayInfo) onDisplayInfo();
  }
  bool IsTileInfoShown() const override { return tileInfoShown; }
  void HideTileInfo() override {
    tileInfoShown = false;
    calls.push_back("HideTileInfo");
  }
  Unit* UnitCursor() const override { return unitCursor; }

  std::vector<std::string> calls;
  std::function<void()> onDisplayInfo;
  bool tileInfoShown = false;
  Unit* unitCursor = nullptr;
};

// The default host, recording the taps a drama would wait for.
class TilesScriptHost : public DefaultBattleScriptHost {
 public:
  void TouchEnd(float x, float y) override {
    taps.push_back({x, y});
    if (onTap) onTap();
  }
  std::vector<engine::Vec2> taps;
  std::function<void()> onTap;
};

class TilesFixture : public BattleSceneFixture {
 protected:
  void SetUp() override {
    BattleSceneFixture::SetUp();
    GameHooks::Current().battleHud = &hud;
    GameHooks::Current().battleScriptHost = &host;
    // What the launcher does with the program's audio hook.
    AudioEngine::GetInstance().InitAudioController();
    recorder = dynamic_cast<engine::RecordingAudioBackend*>(&engine::Engine::Get().audio());
    mainCamera = engine::MainCamera();
  }

  // A fresh battle on demo map `mapIndex` (the demo's script mapIndex − 1 plays on it), with the
  // HUD's record of its set-up cleared.
  GameLayer& MakeMap(int mapIndex) {
    bool built = StartBattle(mapIndex - 1);
    EXPECT_TRUE(built) << mapIndex;
    GameLayer* map = Map();
    EXPECT_TRUE(map && map->tileMap && map->mapIndex == mapIndex) << mapIndex;
    hud.calls.clear();
    return *map;
  }

  // Plays a script of pointer inputs (see engine/ScriptedInput.h) to its end.
  static void Play(const std::string& script) {
    std::string error;
    auto input = engine::ScriptedInput::Parse(script, error);
    ASSERT_TRUE(input) << error;
    engine::ScriptedInput* running = input.get();
    engine::Engine::Get().SetInputProvider(std::move(input));
    for (int frame = 0; frame < 120 && !running->Finished(); ++frame) engine::Engine::Get().RunFrame();
    engine::Engine::Get().RunFrame();
    engine::Engine::Get().SetInputProvider(std::make_unique<engine::NoInput>());
  }
  // The pointer comes to the screen point, then presses and releases there.
  static std::string Click(engine::Vec2 screen) {
    std::string at = std::to_string(screen.x) + " " + std::to_string(screen.y);
    return "0 move " + at + "\n0.1 click " + at + "\n";
  }
  // The screen pixel over a world point, through the camera where it stands now.
  engine::Vec2 ScreenOf(engine::Vec2 world) const {
    engine::Vec3 screen = mainCamera->WorldToScreenPoint({world.x, world.y, 0});
    return {screen.x, screen.y};
  }

  // How often the sound effect `name` ("Se18") was played.
  int Played(const std::string& name) const {
    int n = 0;
    for (const auto& call : recorder->calls) n += call.op == "play" && call.clip == "sound/" + engine::LowerCase(name);
    return n;
  }

  TilesHud hud;
  TilesScriptHost host;
  engine::RecordingAudioBackend* recorder = nullptr;
  engine::Camera* mainCamera = nullptr;
};

#endif
