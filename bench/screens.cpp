// The screens' costs on the program's start-up (the built demo content with the fixture's battles
// laid over it, the drama components and RegisterScreens), each against a simple reference timed in
// the same run. Ratios are taken between per-iteration medians (bench/Samples.h).
//  - BM_BattleHudFrame: the per-frame work of a battle HUD with 40 HP bars following their units
//    and 50 terrain numbers over their tiles while the camera pans, against a plain loop of the same
//    90 world-to-UI conversions. Counters: ratio, us_hud, us_reference; ratio_late_pass and
//    us_late_pass for the engine's whole late pass (every component of the battle visited).
//  - BM_ColdOpen/<panel>: a panel's first opening (its template and its rows' parsed afresh, the
//    panel bound, initialised and shown: FightUI with 25 generals, GameLayerUI, SaveUI with three
//    story saves), against instantiating the panel's template alone from the same cold start
//    (`ratio`), and against the panel's template with the row templates its opening instantiates
//    (`ratio_to_templates`). Counters: ratio, ratio_to_templates, ms_open, ms_template, ms_templates.
#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/GameLayer.h"
#include "battle/Unit.h"
#include "bench/ColdOpening.h"
#include "bench/CrowdedBattle.h"
#include "bench/Samples.h"
#include "drama/DramaComponents.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/TemplateLoader.h"
#include "foundation/data/Bag.h"
#include "foundation/kit/GameHooks.h"
#include "foundation/ui/UIItemPool.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/UITools.h"
#include "screens/RegisterScreens.h"
#include "screens/battle/GameLayerUI.h"
#include "screens/battle/ItemItemUI.h"
#include "screens/battle/ScreensBattleHud.h"
#include "screens/battle/SkillItemUI.h"
#include "screens/battle/TileInfoItemUI.h"
#include "screens/battle/UnitInfoItemUI.h"
#include "screens/story/FightUI.h"
#include "screens/system/SaveSlotRules.h"
#include "screens/system/SaveUI.h"
#include "tests/battle/support/BattleProgram.h"
#include "tests/battle/support/FixtureBattles.h"

namespace {

constexpr size_t kBars = 40;
constexpr size_t kNumbers = 50;
constexpr int kGenerals = 25;
constexpr int kOpenings = 40;

// The program as the screen tests start it, with the fixture's bigger battles and officers.
class ScreenProgram : public BattleProgram {
 public:
  void Start() {
    LayFixtureContent(*this);
    BattleProgram::Start();
    RegisterDramaComponents();
    RegisterScreens();
  }
};

UIManager& Manager() { return UIManager::Instance(); }

// ---- (a) the battle HUD's frame ----

class HudBattle {
 public:
  bool Build(std::string& why) {
    program_.Start();
    map_ = StartFixtureBattle("Map3", 1);
    if (!map_) return (why = "the Map3 battle could not be started"), false;
    map_->isUpDate = false;  // nobody acts on their own
    hud_ = ScreensBattleHud::Hud();
    if (!hud_ || !hud_->unitInfo || !hud_->tileInfo) return (why = "the battle opened no HUD"), false;
    AddEnemiesUntil(*map_, kBars);
    engine::GameObject* bars = hud_->unitInfo;
    for (int i = 0; i < bars->transform().childCount(); ++i)
      if (auto* bar = bars->transform().GetChild(i)->gameObject()->GetComponent<UnitInfoItemUI>();
          bar && bar->unit && barItems.size() < kBars)
        barItems.push_back(bar);
      else
        bars->transform().GetChild(i)->gameObject()->SetActive(false);  // beyond the 40: not shown
    if (barItems.size() < kBars) return (why = "fewer than 40 units on Map3"), false;
    if (!AddNumbers()) return (why = "fewer than 50 tiles for terrain numbers"), false;
    camera = engine::MainCamera();
    if (!camera) return (why = "no main camera"), false;
    home_ = camera->transform().position();
    engine::Engine::Get().RunFrames(2);  // every item started and placed
    return true;
  }

  // The camera on a circle of two tiles around where the battle put it.
  void PanCamera(int step) {
    float angle = static_cast<float>(step) * 0.05f;
    camera->transform().SetPosition({home_.x + 96 * std::cos(angle), home_.y + 96 * std::sin(angle), home_.z});
  }

  void Stop() { program_.Stop(); }

  std::vector<UnitInfoItemUI*> barItems;
  std::vector<TileInfoItemUI*> numberItems;
  engine::Camera* camera = nullptr;

 private:
  // Numbers over a block of tiles around the first player unit, shown as the battle shows a
  // movement range.
  bool AddNumbers() {
    Unit* player = map_->playerUnits.empty() ? nullptr : map_->playerUnits.front();
    if (!player) return false;
    map_->nowSelect = player;
    engine::Vec2 at = player->MyTileCoord();
    std::vector<TileData*> tiles;
    for (int radius = 0; radius < 20 && tiles.size() < kNumbers; ++radius)
      for (int dx = -radius; dx <= radius && tiles.size() < kNumbers; ++dx)
        for (int dy = -radius; dy <= radius && tiles.size() < kNumbers; ++dy) {
          if (std::max(std::abs(dx), std::abs(dy)) != radius) continue;
          if (TileData* tile = map_->GetTileData({at.x + static_cast<float>(dx), at.y + static_cast<float>(dy)}))
            tiles.push_back(tile);
        }
    GameHooks::Current().battleHud->ShowTileInfo(tiles);
    for (UIBaseItem* item : hud_->tileItemPool.GetItemList())
      if (auto* number = dynamic_cast<TileInfoItemUI*>(item); number && item->gameObject()->activeSelf())
        numberItems.push_back(number);
    return numberItems.size() == kNumbers;
  }

  ScreenProgram program_;
  GameLayerUI* hud_ = nullptr;
  GameLayer* map_ = nullptr;
  engine::Vec3 home_;
};

// What the late pass does for the HUD's items: each live, shown item's LateUpdate.
void RunHudItems(const std::vector<engine::Component*>& items) {
  for (engine::Component* item : items)
    if (item->IsAlive() && item->IsActiveAndEnabled()) item->LateUpdate();
}

void BM_BattleHudFrame(benchmark::State& state) {
  HudBattle battle;
  std::string why;
  if (!battle.Build(why)) {
    state.SkipWithError(why.c_str());
    battle.Stop();
    return;
  }
  std::vector<engine::Component*> items(battle.barItems.begin(), battle.barItems.end());
  items.insert(items.end(), battle.numberItems.begin(), battle.numberItems.end());
  size_t shown = 0;
  for (engine::Component* item : items) shown += item->IsActiveAndEnabled() ? 1 : 0;
  if (shown != kBars + kNumbers) {
    state.SkipWithError("not every bar and number is shown");
    battle.Stop();
    return;
  }
  // The reference's points: the same units' and tiles' world positions.
  std::vector<engine::Vec3> points;
  for (UnitInfoItemUI* bar : battle.barItems) points.push_back(bar->unit->transform().position());
  for (TileInfoItemUI* number : battle.numberItems)
    points.push_back({number->tileData->worldPos.x, number->tileData->worldPos.y, 0});

  engine::Scene& scene = engine::Engine::Get().scene();
  Samples hud, latePass, reference;
  int step = 0;
  for (auto _ : state) {
    battle.PanCamera(++step);
    auto from = Samples::Clock::now();
    RunHudItems(items);
    auto middle = Samples::Clock::now();
    for (const engine::Vec3& point : points) {
      engine::Vec2 at = UITools::WorldPointToUILocalPoint(battle.camera, point);
      benchmark::DoNotOptimize(at);
    }
    auto to = Samples::Clock::now();
    hud.Add(from, middle);
    reference.Add(middle, to);
    // The engine's whole late pass over the scene: the same items, reached through every component.
    battle.PanCamera(++step);
    from = Samples::Clock::now();
    scene.RunLateUpdates();
    latePass.Add(from, Samples::Clock::now());
  }
  state.counters["ratio"] = MedianRatio(hud, reference);
  state.counters["ratio_late_pass"] = MedianRatio(latePass, reference);
  state.counters["us_hud"] = hud.MedianMs() * 1000;
  state.counters["us_late_pass"] = latePass.MedianMs() * 1000;
  state.counters["us_reference"] = reference.MedianMs() * 1000;
  battle.Stop();
}
BENCHMARK(BM_BattleHudFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

// ---- (b) cold openings ----

// Opens `path` cold kOpenings times, each against two references from the same cold start:
// instantiating the panel's template alone (`ratio`), and the panel's template with the row
// templates the opening instantiates (`ratio_to_templates`). `prepare` lays the game state the
// panel shows, once; `shows` tells whether an opened panel shows what the benchmark means it to.
using PanelCheck = std::function<bool(UIBase&, std::string&)>;
void ColdOpen(benchmark::State& state, const std::string& path, const std::vector<TemplatePart>& rows,
              const std::function<bool(std::string&)>& prepare, const PanelCheck& shows) {
  ScreenProgram program;
  program.Start();
  std::string why;
  if (!prepare(why)) {
    state.SkipWithError(why.c_str());
    program.Stop();
    return;
  }
  Samples open, alone, withRows;
  auto timed = [&](Samples& samples, const std::function<bool()>& work) {
    ColdStart(path);
    auto from = Samples::Clock::now();
    bool made = work();
    samples.Add(from, Samples::Clock::now());
    return made;
  };
  for (auto _ : state) {
    for (int i = 0; i < kOpenings; ++i) {
      engine::GameObject* copy = nullptr;
      bool made = timed(alone, [&] { return (copy = InstantiateAlone(path, {})) != nullptr; });
      if (copy) engine::Destroy(copy);
      made = made && timed(withRows, [&] { return (copy = InstantiateAlone(path, rows)) != nullptr; });
      if (copy) engine::Destroy(copy);
      UIBase* panel = nullptr;
      made = made && timed(open, [&] { return (panel = Manager().OpenUI(path)) != nullptr; });
      if (!made) why = "cannot build or open " + path;
      if (!made || !shows(*panel, why)) {
        state.SkipWithError(why.c_str());
        ColdStart(path);
        program.Stop();
        return;
      }
    }
  }
  ReportColdOpen(state, open, alone, withRows);
  ColdStart(path);
  program.Stop();
}

// A new game whose party is 25 generals, six to send, the leading hero fixed.
bool PrepareSortie(std::string& why) {
  if (!EnlistNewGameParty(kGenerals, why)) return false;
  DataCache& data = BattleProgram::Data();
  data.battlePlayerUnits = {data.UnitInfoWithNum(0)};
  data.unitsForceUnbattle.clear();
  data.maxBattlePlayerNum = 6;
  return true;
}

// The sortie screen makes a row for each of the 25 listed generals and its map view's 30 markers.
bool ShowsEveryGeneral(UIBase& panel, std::string& why) {
  auto* sortie = dynamic_cast<FightUI*>(&panel);
  int shown = 0;
  if (sortie)
    for (UIBaseItem* row : sortie->itemPool.GetItemList()) shown += row->gameObject()->activeSelf() ? 1 : 0;
  if (shown == kGenerals) return true;
  why = "the sortie screen lists " + std::to_string(shown) + " generals, not 25";
  return false;
}

void BM_ColdOpenFightUI(benchmark::State& state) {
  ColdOpen(state, kFightUIPath, {{kFightHeroItemUIPath, kGenerals}, {kFightMapItemUIPath, 30}}, PrepareSortie,
           ShowsEveryGeneral);
}
BENCHMARK(BM_ColdOpenFightUI)->Name("BM_ColdOpen/FightUI")->Unit(benchmark::kMillisecond)->Iterations(1);

// The battle HUD makes its strategy and item lists' rows and the 50 terrain numbers at its opening.
bool NothingToPrepare(std::string&) { return true; }

bool ShowsItsLists(UIBase& panel, std::string& why) {
  auto* hud = dynamic_cast<GameLayerUI*>(&panel);
  if (hud && hud->HUDHead && hud->tileItemPool.GetItemList().size() == kNumbers) return true;
  why = "the battle HUD opened without its unit panel or its terrain numbers";
  return false;
}

void BM_ColdOpenGameLayerUI(benchmark::State& state) {
  ColdOpen(state, GameLayerUI::kPath,
           {{SkillItemUI::kTemplatePath, 10}, {ItemItemUI::kTemplatePath, 10}, {TileInfoItemUI::kTemplatePath, 50}},
           NothingToPrepare, ShowsItsLists);
}
BENCHMARK(BM_ColdOpenGameLayerUI)->Name("BM_ColdOpen/GameLayerUI")->Unit(benchmark::kMillisecond)->Iterations(1);

// The save screen makes 30 rows and fills the 20 listed slots; three of them hold story saves.
bool PrepareSaves(std::string& why) {
  DataCache& data = BattleProgram::Data();
  Bag::GetInstance().InitData();
  data.AddNewGameDatas();
  for (int slot : {10, 11, 12})
    if (!data.SaveCouncilGamDatasWith(engine::Json::object(), SaveSlotRules::FileName(slot)))
      return (why = "slot " + std::to_string(slot) + " could not be saved"), false;
  return true;
}

bool ShowsEverySlot(UIBase& panel, std::string& why) {
  auto* screen = dynamic_cast<SaveUI*>(&panel);
  size_t shown = 0;
  if (screen)
    for (UIBaseItem* row : screen->itemPool.GetItemList()) shown += row->gameObject()->activeSelf() ? 1 : 0;
  if (shown == SaveSlotRules::ListedSlots().size()) return true;
  why = "the save screen shows " + std::to_string(shown) + " slots";
  return false;
}

void BM_ColdOpenSaveUI(benchmark::State& state) {
  ColdOpen(state, SaveUI::kPath, {{SaveUI::kItemPath, 30}}, PrepareSaves, ShowsEverySlot);
}
BENCHMARK(BM_ColdOpenSaveUI)->Name("BM_ColdOpen/SaveUI")->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
