// The battle's content as the built demo serves it: the battle scripts and their language
// tables through the data hub, and the battle's object templates through the program's loader.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/BoxCollider2D.h"
#include "engine/Engine.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/SpriteMask.h"
#include "engine/SpriteRenderer.h"
#include "engine/TemplateLoader.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/DramaRecords.h"
#include "foundation/data/GameReset.h"
#include "foundation/shell/ResManagerAssetSource.h"
#include "tests/fixtures/DemoContent.h"
#include "tests/fixtures/TempFolder.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

using engine::GameObject;
using engine::Json;

// Reads a source file of the demo to compare the built content with. A missing or unreadable file
// fails the test and gives a default Json, so the caller goes on without dereferencing an empty
// result.
Json SourceOf(const std::string& relative) {
  std::ifstream in(DemoContentFolder() / relative, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  auto json = engine::ParseJson(text.str());
  EXPECT_TRUE(json) << relative;
  return json ? *json : Json();
}

class DemoBattleContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset comes first because the folders and the asset source below are set on the engine
    // it returns.
    engine::Engine& engine = ResetGameForTests();
    engine.folders().builtin = WARBANNER_DEMO_RESOURCES;
    engine.folders().persistent = persistent.Path();
    // Templates and pictures come through the resource service, as in the program.
    engine.SetAssets(std::make_unique<ResManagerAssetSource>(ResManager::Instance()));
  }
  // Runs while the fixture's members still exist, so the game is reset before the persistent
  // folder's object goes.
  void TearDown() override { ResetGameForTests(); }

  // Gives null after recording the loader's message. Callers check the pointer with ASSERT_TRUE or
  // pass it to Child, which throws on null.
  GameObject* Instantiate(const std::string& path) {
    auto made = engine::Engine::Get().templates().TryInstantiate(path);
    EXPECT_TRUE(made.root) << path << ": " << made.error;
    return made.root;
  }

  TempFolder persistent;
};

TEST_F(DemoBattleContentTest, BattleScriptsReadAsTheirSources) {
  DataCache& hub = DataCache::GetInstance();
  engine::LogCapture log;
  for (int n = 0; n <= 2; ++n) {
    auto text = hub.LoadText("Data/Dramas/SDrama" + std::to_string(n), "txt");
    ASSERT_TRUE(text) << n;
    auto script = engine::ParseJson(*text);
    ASSERT_TRUE(script) << n;
    // Compared as parsed values, so spacing and line breaks in the source do not matter, while a
    // changed, missing or extra value does.
    EXPECT_EQ(*script, SourceOf("dramas/SDrama" + std::to_string(n) + ".json")) << n;
    std::string error;
    auto settings = ReadPreSettings(*script, &error);
    ASSERT_TRUE(settings) << error;
    ASSERT_EQ(settings->size(), 3u);
    EXPECT_EQ((*settings)[1].instructType, 46);
    // Scripts count from 0 and maps from 1: SDrama0 sets up map 1 and SDrama2 map 3.
    EXPECT_EQ((*settings)[1].mapIndex, n + 1);
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.All();
}

TEST_F(DemoBattleContentTest, FirstBattleSetsUpMapOneWithFourSlots) {
  auto text = DataCache::GetInstance().LoadText("Data/Dramas/SDrama0", "txt");
  ASSERT_TRUE(text);
  auto settings = ReadPreSettings(*engine::ParseJson(*text));
  // The size is checked before entries 1 and 2 are taken by index.
  ASSERT_TRUE(settings && settings->size() == 3u);
  const PreSettingData& global = (*settings)[1];
  EXPECT_EQ(global.weather, 0);
  EXPECT_EQ(global.maxTurns, 20);
  EXPECT_EQ(global.level, 0);
  const PreSettingData& slots = (*settings)[2];
  EXPECT_EQ(slots.instructType, 49);
  ASSERT_TRUE(slots.unitData);
  std::vector<std::pair<int, int>> tiles;
  for (const UnitData& slot : *slots.unitData) tiles.push_back({slot.coordX, slot.coordY});
  // The order counts too: the tiles must come in the order of the slots, the first being column 3,
  // row 10 by coordX and coordY.
  EXPECT_EQ(tiles, (std::vector<std::pair<int, int>>{{3, 10}, {2, 9}, {1, 10}, {2, 10}}));
}

TEST_F(DemoBattleContentTest, DramaLanguageTablesInBothLanguages) {
  DataCache& hub = DataCache::GetInstance();
  engine::LogCapture log;
  for (auto [language, suffix] : {std::pair{DataCache::zh, "zh"}, std::pair{DataCache::zhtw, "zhtw"}}) {
    // The language has to be set before the table is loaded, since the load picks the file by it.
    // Changing it later does not by itself bring the other texts.
    hub.nowLanguage = language;
    for (int n = 0; n <= 2; ++n) {
      hub.LoadDramaLanguage(n, false);
      Json source = SourceOf("dramas/lang/SL" + std::to_string(n) + "_" + suffix + ".json");
      // The loop below visits just the ids of the source. Equal sizes are what show that nothing
      // of the previously loaded table stayed behind.
      ASSERT_EQ(hub.dramaLanguageDic.size(), source.size()) << n << suffix;
      // at() throws for an absent id, which GoogleTest reports as a failure of this test.
      for (const auto& [id, text] : source.items()) EXPECT_EQ(hub.dramaLanguageDic.at(id), text) << n << suffix;
      EXPECT_NE(hub.GetDramaLanguage(1), "1") << n << suffix;  // the place name is there
    }
  }
  hub.nowLanguage = DataCache::zh;
  hub.LoadDramaLanguage(0, false);
  EXPECT_EQ(hub.GetDramaLanguage(1), "柳溪营");
  hub.nowLanguage = DataCache::zhtw;
  hub.LoadDramaLanguage(0, false);
  EXPECT_EQ(hub.GetDramaLanguage(1), "柳溪營");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.All();
}

// Finds a child by name or throws, also when the template itself is null. The reference is
// therefore valid wherever it is used, and a missing child ends the test with its name instead of
// a crash.
engine::Transform& Child(GameObject* root, const std::string& name) {
  engine::Transform* child = root ? root->transform().Find(name) : nullptr;
  if (!child) throw std::runtime_error("no child " + name);
  return *child;
}

// Gives null when the node has no renderer.
engine::SpriteRenderer* RendererOf(engine::Transform& node) {
  return node.gameObject()->GetComponent<engine::SpriteRenderer>();
}

TEST_F(DemoBattleContentTest, BattleMapTemplateHasItsFourChildren) {
  GameObject* layer = Instantiate("Prefab/gamelayer");
  ASSERT_TRUE(layer);
  std::vector<std::string> names;
  for (const auto& child : layer->children()) names.push_back(child->name());
  // Compares the order as well as the names, so a new or moved child of the template shows up
  // here.
  EXPECT_EQ(names, (std::vector<std::string>{"map", "mark", "cursor", "battleObject"}));

  engine::Transform& map = Child(layer, "map");
  EXPECT_EQ(map.gameObject()->layer(), engine::NameToLayer("Game"));  // taps ray-cast on "Game"
  EXPECT_TRUE(RendererOf(map));
  EXPECT_TRUE(map.gameObject()->GetComponent<engine::BoxCollider2D>());

  engine::SpriteRenderer* cursor = RendererOf(Child(layer, "cursor"));
  ASSERT_TRUE(cursor && cursor->sprite);
  // The cursor shows over the range marks.
  GameObject* mark = Instantiate("Prefab/mark_tile");
  ASSERT_TRUE(mark);
  // A higher sorting order is drawn later and so on top. Together the two checks ask for map, then
  // marks, then cursor.
  EXPECT_GT(cursor->sortingOrder, mark->GetComponent<engine::SpriteRenderer>()->sortingOrder);
  EXPECT_LT(RendererOf(map)->sortingOrder, mark->GetComponent<engine::SpriteRenderer>()->sortingOrder);
}

TEST_F(DemoBattleContentTest, UnitTemplateDrawsTheBoatUnderAndIconsOverTheUnit) {
  GameObject* unit = Instantiate("Prefab/unit");
  ASSERT_TRUE(unit);
  engine::Transform& sprite = Child(unit, "sprite");
  ASSERT_TRUE(RendererOf(sprite));
  auto* mask = sprite.gameObject()->GetComponent<engine::SpriteMask>();
  // The mask component alone is not enough, as without a sprite it has no shape; hence the two
  // checks.
  ASSERT_TRUE(mask);
  EXPECT_TRUE(mask->sprite);  // the "Mask" shape

  engine::Transform& skill = Child(unit, "skillAnimSprite");
  engine::Transform& debuff = Child(unit, "debuffAnimSprite");
  engine::Transform& boat = Child(unit, "boatSprite");
  // The skill effect and the boat start hidden, so code that needs them has to activate them. The
  // debuff node starts active.
  EXPECT_FALSE(skill.gameObject()->activeSelf());
  EXPECT_TRUE(debuff.gameObject()->activeSelf());
  EXPECT_FALSE(boat.gameObject()->activeSelf());
  // Renderers are needed on the hidden nodes too. The check comes before their orders are read
  // below.
  for (engine::Transform* node : {&skill, &debuff, &boat}) ASSERT_TRUE(RendererOf(*node));
  // A unit's order is 10000 minus its height in world units: 3856 at the top of a 128-tile map.
  const int lowestUnit = 10000 - 128 * 48, highestUnit = 10000;
  // Under 3856 the boat is drawn below each unit on the map, not just its own. The whole stack
  // from the bottom is map, marks and cursor, boat, units from 3856 to 10000, then the effects.
  EXPECT_LT(RendererOf(boat)->sortingOrder, lowestUnit);
  // The boat belongs to the unit's picture: over the range marks and the cursor below it.
  GameObject* layer = Instantiate("Prefab/gamelayer");
  // A different mark template from the one compared with the cursor, so the boat is held against
  // this one directly.
  GameObject* mark = Instantiate("Prefab/mark_tile_atk");
  ASSERT_TRUE(layer && mark);
  EXPECT_GT(RendererOf(boat)->sortingOrder, RendererOf(Child(layer, "cursor"))->sortingOrder);
  EXPECT_GT(RendererOf(boat)->sortingOrder, mark->GetComponent<engine::SpriteRenderer>()->sortingOrder);
  // The effects must pass 10000, the order of a unit at height 0, or units lower on the screen
  // would cover them.
  EXPECT_GT(RendererOf(skill)->sortingOrder, highestUnit);
  EXPECT_GT(RendererOf(debuff)->sortingOrder, highestUnit);
}

TEST_F(DemoBattleContentTest, MapObjectAndMarkTemplatesShowTheirPictures) {
  GameObject* object = Instantiate("Prefab/battle_object");
  ASSERT_TRUE(object);
  EXPECT_TRUE(RendererOf(Child(object, "icon")));

  // The three marks are separate templates, so each can lose its picture or its size on its own.
  for (const char* path : {"Prefab/mark_atk_tile", "Prefab/mark_tile", "Prefab/mark_tile_atk"}) {
    GameObject* mark = Instantiate(path);
    ASSERT_TRUE(mark) << path;
    auto* renderer = mark->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(renderer && renderer->sprite) << path;
    // A mark of another width would leave gaps between neighbouring tiles or overlap them.
    EXPECT_EQ(renderer->Bounds().width, 48) << path;  // one tile
  }
}

TEST_F(DemoBattleContentTest, WeatherOverlaysCoverTheWholeView) {
  // The battle camera's orthographic size is 350; a 2 : 1 screen sees 1400 x 700 world units.
  const engine::Rect view{-700, -350, 1400, 700};
  for (const char* path : {"prefab/Weather/rain_heavy", "prefab/Weather/rain_light", "prefab/Weather/snow_light"}) {
    GameObject* overlay = Instantiate(path);
    ASSERT_TRUE(overlay) << path;
    // An overlay may be made of several pictures side by side. No single one has to fill the view;
    // they are judged together.
    std::vector<engine::Rect> pieces;
    for (const auto& child : overlay->children()) {
      auto* renderer = child->GetComponent<engine::SpriteRenderer>();
      ASSERT_TRUE(renderer && renderer->sprite) << path;
      pieces.push_back(renderer->Bounds());
    }
    // Every point of the view, on a 25-unit grid edges included, lies under a piece.
    int uncovered = 0;
    // Steps of 25 are exact in float, so the loops do reach the far edges at 700 and 350: 57 by 29
    // points, 1653 for each overlay.
    for (float x = view.x; x <= view.x + view.width; x += 25)
      for (float y = view.y; y <= view.y + view.height; y += 25)
        uncovered += std::none_of(pieces.begin(), pieces.end(), [&](const engine::Rect& r) {
          // Points where pieces overlap count as covered; a point adds one to the sum when no
          // piece holds it.
          return r.Contains({x, y});
        });
    EXPECT_EQ(uncovered, 0) << path;
  }
}

}  // namespace

#endif
