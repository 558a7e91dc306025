// Test fixture for the battle map's tiles, camera, cursor and marks: the program's first scene
// started on the built demo content (tables, language, sounds, pictures) at 1280 × 800, with the
// battle's own templates in memory over it, and a battle map on a demo tile map.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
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
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Layers.h"
#include "engine/ScriptedInput.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/GameReset.h"
#include "foundation/kit/AudioEngine.h"
#include "foundation/kit/GameHooks.h"
#include "foundation/shell/FirstScene.h"
#include "foundation/shell/LaunchServices.h"
#include "foundation/shell/ResManager.h"
#include "foundation/shell/ResManagerAssetSource.h"
#include "tests/fixtures/TempFolder.h"

namespace engine {
inline void PrintTo(const Vec2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Vec3& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
}  // namespace engine

#ifdef WARBANNER_DEMO_RESOURCES

// Assets of the test first, then what the resource service serves from the built content.
class TilesAssets : public engine::AssetSource {
 public:
  explicit TilesAssets(ResManager* res) : content_(res) {}
  void Add(const std::string& path, std::string bytes) { own_[engine::AssetKey(path)] = std::move(bytes); }
  std::optional<std::string> Read(const std::string& path) override {
    auto it = own_.find(engine::AssetKey(path));
    if (it != own_.end()) return it->second;
    return content_.Read(path);
  }
  std::optional<std::filesystem::path> FileOf(const std::string& path) override {
    return own_.count(engine::AssetKey(path)) ? std::nullopt : content_.FileOf(path);
  }

 private:
  std::map<std::string, std::string> own_;
  ResManagerAssetSource content_;
};

// The HUD as the battle sees it, open, recording what it is asked.
class TilesHud : public DefaultBattleHud {
 public:
  bool IsOpen() const override { return true; }
  void SetPosLabel(const std::string& text) override { calls.push_back("SetPosLabel " + text); }
  void HideInfoMenu() override { calls.push_back("HideInfoMenu"); }
  void DisplayInfoMenuWithUnit(Unit&) override { calls.push_back("DisplayInfoMenuWithUnit"); }
  bool IsTileInfoShown() const override { return tileInfoShown; }
  void HideTileInfo() override {
    tileInfoShown = false;
    calls.push_back("HideTileInfo");
  }
  Unit* UnitCursor() const override { return unitCursor; }

  std::vector<std::string> calls;
  bool tileInfoShown = false;
  Unit* unitCursor = nullptr;
};

// Records the taps a drama would wait for, with what the map had done by then.
class TilesScriptHost : public DefaultBattleScriptHost {
 public:
  void TouchEnd(float x, float y) override {
    taps.push_back({x, y});
    if (onTap) onTap();
  }
  std::vector<engine::Vec2> taps;
  std::function<void()> onTap;
};

class TilesFixture : public ::testing::Test {
 protected:
  // The templates of the battle map and its marks, as the content writes them.
  static constexpr const char* kBattleObject =
      R"({"name": "battle_object", "children": [{"name": "icon", "components": [{"type": "SpriteRenderer"}]}]})";
  static constexpr const char* kMarkTile =
      R"({"name": "mark_tile", "components": [{"type": "SpriteRenderer", "color": [1, 1, 1, 0.5]}]})";
  static constexpr const char* kMarkTileAtk =
      R"({"name": "mark_tile_atk", "components": [{"type": "SpriteRenderer", "color": [1, 0.5, 0, 0.6]}]})";
  static constexpr const char* kReticle = R"({"name": "mark_atk_tile", "components": [{"type": "SpriteRenderer"}]})";

  void SetUp() override {
    engine::Engine& engine = ResetGameForTests();
    engine.folders().builtin = WARBANNER_DEMO_RESOURCES;
    engine.folders().persistent = persistent.Path();
    engine.systemLanguage = engine::SystemLanguage::ChineseSimplified;
    engine.screen().width = 1280;
    engine.screen().height = 800;
    engine.screen().safeArea = {0, 0, 1280, 800};
    GameHooks::Current().panels = &panels;
    GameHooks::Current().audio = &audio;
    GameHooks::Current().battleHud = &hud;
    GameHooks::Current().battleScriptHost = &host;
    auto assets = std::make_unique<TilesAssets>(ResManager::Instance());
    overlay = assets.get();
    engine.SetAssets(std::move(assets));
    overlay->Add("Prefab/battle_object", kBattleObject);
    overlay->Add("Prefab/mark_tile", kMarkTile);
    overlay->Add("Prefab/mark_tile_atk", kMarkTileAtk);
    overlay->Add("Prefab/mark_atk_tile", kReticle);
    BuildFirstScene();
    engine.RunFrame();  // the launcher's start-up: tables, language, sounds
    ASSERT_FALSE(DataCache::GetInstance().heroDic.size() == 0) << "the demo start-up did not run";
    recorder = dynamic_cast<engine::RecordingAudioBackend*>(&engine.audio());
    mainCamera = engine::MainCamera();
    mainCamera->orthographicSize = 350;
  }
  void TearDown() override { ResetGameForTests(); }

  // A battle map on demo map `mapIndex` with the template's children, the camera and mark parts
  // and the map collider on "Game"; the scene's battle map.
  GameLayer& MakeMap(int mapIndex) {
    engine::GameObject* object = engine::CreateGameObject("gamelayer");
    engine::GameObject* picture = engine::CreateGameObject("map", &object->transform());
    for (const char* child : {"mark", "cursor", "battleObject"}) engine::CreateGameObject(child, &object->transform());
    GameLayer* map = object->AddComponent<GameLayer>();
    GameScene::Instance()->gameLayer = map;
    if (!map->cam) map->cam = mainCamera->GetComponent<GameCamera>();
    if (!map->cam) map->cam = mainCamera->gameObject()->AddComponent<GameCamera>();
    if (!map->markAnimation)
      map->markAnimation = object->transform().Find("mark")->gameObject()->AddComponent<MarkManager>();
    map->cursor = object->transform().Find("cursor");
    map->cursor->gameObject()->SetActive(false);
    map->battleObjectTs = object->transform().Find("battleObject");
    map->tileMap = DataCache::GetInstance().LoadMapData(mapIndex);
    EXPECT_TRUE(map->tileMap) << mapIndex;
    const MapData& tiles = *map->tileMap;
    std::vector<int> types;
    for (int y = 0; y < tiles.m_Height; ++y)
      for (int x = 0; x < tiles.m_Width; ++x) types.push_back(tiles.GetTileID(x, y));
    map->grid = MakeBattleGrid(tiles.m_Width, tiles.m_Height, tiles.m_TileWidth, tiles.m_TileHeight, types);
    picture->SetLayer(engine::NameToLayer("Game"));
    auto* collider = picture->AddComponent<engine::BoxCollider2D>();
    float width = static_cast<float>(tiles.m_Width * tiles.m_TileWidth);
    float height = static_cast<float>(tiles.m_Height * tiles.m_TileHeight);
    collider->size = {width, height};
    picture->transform().SetPosition({width / 2, height / 2, 0});
    return *map;
  }

  // Plays a script of pointer inputs (see engine/ScriptedInput.h) to its end.
  void Play(const std::string& script) {
    std::string error;
    auto input = engine::ScriptedInput::Parse(script, error);
    ASSERT_TRUE(input) << error;
    engine::ScriptedInput* running = input.get();
    engine::Engine::Get().SetInputProvider(std::move(input));
    for (int frame = 0; frame < 120 && !running->Finished(); ++frame) engine::Engine::Get().RunFrame();
    engine::Engine::Get().RunFrame();
    engine::Engine::Get().SetInputProvider(std::make_unique<engine::NoInput>());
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

  struct RecordingPanels : PanelOpener {
    void OpenUI(const std::string&) override {}
  } panels;
  AudioEngineLaunch audio;
  TilesHud hud;
  TilesScriptHost host;
  TempFolder persistent;
  TilesAssets* overlay = nullptr;
  engine::RecordingAudioBackend* recorder = nullptr;
  engine::Camera* mainCamera = nullptr;
};

#endif
