// A fresh demo battle whose map is then replaced by a small one for the unit and movement-part
// tests: plain tiles (or rows of text) with 48-pixel tiles, no units but the test's, placed as the
// loaders place them (the unit template, then Unit::SetData), and a recording HUD and HP bars in
// GameHooks.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleHud.h"
#include "battle/GameLayer.h"
#include "battle/GameScene.h"
#include "battle/Unit.h"
#include "battle/rules/BattleGrid.h"
#include "engine/Engine.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/GameReset.h"
#include "foundation/kit/GameHooks.h"
#include "tests/battle/BattleSceneFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

// What the HUD and the HP bars were asked, in order ("DisplayActionMenu", "bar 3 SetHpValue 0.5 0").
using HudJournal = std::vector<std::string>;

class RecordingHpBar : public UnitHpBar {
 public:
  RecordingHpBar(HudJournal& journal, Unit& unit) : journal_(journal), unit_(unit) {}
  void SetDamageHp(float share) override { Note("SetDamageHp " + Share(share)); }
  void SetHpValue(float share, bool animated) override {
    hpValue = share;
    Note("SetHpValue " + Share(share) + (animated ? " 1" : " 0"));
  }
  void SetHpDir(int mode) override { Note("SetHpDir " + std::to_string(mode)); }
  void SetPos() override { Note("SetPos"); }
  void SetShown(bool shown) override {
    isShown = shown;
    Note(shown ? "SetShown 1" : "SetShown 0");
  }
  void SetDamageShown(bool) override {}
  void SetDamageText(const std::string&) override {}
  void SetDamageColor(engine::Color) override {}

  float hpValue = -1;
  bool isShown = true;

 private:
  static std::string Share(float share) {
    char text[32];
    snprintf(text, sizeof text, "%g", share);
    return text;
  }
  void Note(const std::string& what) {
    journal_.push_back("bar " + std::to_string(unit_.info ? unit_.info->hero.num : -1) + " " + what);
  }
  HudJournal& journal_;
  Unit& unit_;
};

class RecordingHud : public BattleHud {
 public:
  explicit RecordingHud(HudJournal& journal) : journal_(journal) {}
  void OpenGameLayerUI() override { Note("OpenGameLayerUI"); }
  void OpenBattleStartUI() override { Note("OpenBattleStartUI"); }
  bool IsOpen() const override { return true; }
  std::shared_ptr<UnitHpBar> CreateUnitInfoItem(Unit& unit) override {
    Note("CreateUnitInfoItem");
    auto bar = std::make_shared<RecordingHpBar>(journal_, unit);
    bars.push_back(bar);
    return bar;
  }
  // The banner keeps the default's timing, so the turn begins.
  void ShowTurn(int owner, int turns, int maxTurns) override {
    Note("ShowTurn");
    banner_.ShowTurn(owner, turns, maxTurns);
  }
  void CheckTurnOver() override { Note("CheckTurnOver"); }
  void HideAllUIMenu() override { Note("HideAllUIMenu"); }
  void DisplayAllUIMenu() override { Note("DisplayAllUIMenu"); }
  void HideInfoMenu() override { Note("HideInfoMenu"); }
  void DisplayInfoMenuWithUnit(Unit& unit) override { Note("DisplayInfoMenuWithUnit " + Hero(unit)); }
  void RefreshInfoMenuWithUnit(Unit& unit) override { Note("RefreshInfoMenuWithUnit " + Hero(unit)); }
  void DisplayActionMenu() override { Note("DisplayActionMenu"); }
  void HideActionMenu() override { Note("HideActionMenu"); }
  void HideSubMenu() override { Note("HideSubMenu"); }
  void DisplaySkillMenu() override { Note("DisplaySkillMenu"); }
  void SetTurnNum(int, int) override {}
  void SetWeather(int) override {}
  void SetWeatherSprite(const std::string&) override {}
  void SetPosLabel(const std::string&) override {}
  bool IsTileInfoShown() const override { return false; }
  void ShowTileInfo(const std::vector<TileData*>& tiles) override {
    Note("ShowTileInfo " + std::to_string(tiles.size()));
  }
  void HideTileInfo() override {}
  Unit* UnitCursor() const override { return nullptr; }
  void AnimOfAddWeatherEffectWith(int) override {}
  void SetHpValue(float) override {}
  void SetHpNum(int) override {}
  void SetMpValue(float) override {}
  void SetMpNum(int) override {}
  void SetExpValue(float) override {}
  void SetExpNum(int) override {}
  void SetExp(float) override {}
  void SetExpTxt(const std::string&) override {}
  void SetExpMaxTxt(const std::string&) override {}
  std::shared_ptr<engine::Sequence> AnimOfAddMagicEffectWith(int numAnimCall) override {
    return banner_.AnimOfAddMagicEffectWith(numAnimCall);
  }
  bool ShowMessage(const std::string& text, kMessageBoxType type, float seconds,
                   std::function<void()> onClose) override {
    return banner_.ShowMessage(text, type, seconds, std::move(onClose));
  }

  std::vector<std::shared_ptr<RecordingHpBar>> bars;

 private:
  static std::string Hero(Unit& unit) { return std::to_string(unit.info->hero.num); }
  void Note(const std::string& what) { journal_.push_back(what); }
  HudJournal& journal_;
  DefaultBattleHud banner_;
};

// Heroes of the demo tables: 3 leads foot soldiers (troop type 1, move 4, attack shape 0).
constexpr int kFootHero = 3;
constexpr int kOtherFootHero = 4;
constexpr int kEnemyHero = 5;
constexpr int kFriendHero = 6;

// The demo's first battle with the recording HUD, once its opening story and the first turn's
// banner have played: the player's turn.
class DemoBattleTest : public BattleSceneFixture {
 protected:
  void SetUp() override {
    BattleSceneFixture::SetUp();
    GameHooks::Current().battleHud = &hud;
    ASSERT_TRUE(StartBattle(0));
    RunSeconds(5);
    map = Map();
  }

  HudJournal journal;
  RecordingHud hud{journal};
  GameLayer* map = nullptr;
};

class UnitMapTest : public DemoBattleTest {
 protected:
  void SetUp() override {
    DemoBattleTest::SetUp();
    ClearUnits();
    SetMapRows(std::vector<std::string>(9, "........."));
    journal.clear();
  }

  // Takes every unit off the map.
  void ClearUnits() {
    for (UnitList* list :
         {&map->playerUnits, &map->friendUnits, &map->enemyUnits, &map->hiddenUnits, &map->deathUnits}) {
      for (Unit* unit : *list) engine::Destroy(unit->gameObject());
      list->clear();
    }
    map->markedUnits.clear();
    map->actingUnits.clear();
    map->unitATK = nullptr;
    map->nowSelect = nullptr;
  }

  // One character per tile, row 0 first: '.' plain, 'f' forest, 'm' mountain, '#' cliff (which
  // foot soldiers cannot cross).
  void SetMapRows(const std::vector<std::string>& rows) {
    std::vector<int> types;
    for (const std::string& row : rows)
      for (char c : row) types.push_back(c == 'f' ? 2 : c == 'm' ? 5 : c == '#' ? 6 : 0);
    map->grid = MakeBattleGrid(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()), 48, 48, types);
  }

  static InfoComponentPtr Record(int hero) {
    return std::make_shared<InfoComponent>(*DataCache::GetInstance().HeroWithNum(hero));
  }

  // A unit placed as a battle script places it and listed on its side, unless hidden.
  Unit* Place(int hero, int x, int y, int owner, bool hidden = false) {
    UnitData data;
    data.coordX = x;
    data.coordY = y;
    data.isHidden = hidden;
    return PlaceWith(Record(hero), data, owner);
  }
  Unit* PlaceWith(InfoComponentPtr info, const UnitData& data, int owner) {
    Unit* unit = map->CreateUnitObject(info);
    unit->SetData(std::move(info), data, owner);
    if (data.isHidden)
      map->hiddenUnits.push_back(unit);
    else
      (owner == OwnerPlayer   ? map->playerUnits
       : owner == OwnerFriend ? map->friendUnits
                              : map->enemyUnits)
          .push_back(unit);
    return unit;
  }

  TileData& Tile(int x, int y) { return *map->GetTileData({static_cast<float>(x), static_cast<float>(y)}); }
  // The centre of a tile in world units.
  engine::Vec2 Centre(int x, int y) {
    return map->PositionForTileCoord({static_cast<float>(x), static_cast<float>(y)});
  }

  std::vector<engine::Vec2> SelectedCoords() {
    std::vector<engine::Vec2> coords;
    for (const TileData& tile : map->grid.tiles)
      if (tile.selectedForMovement) coords.push_back(tile.position);
    return coords;
  }
};

inline std::vector<engine::Vec2> CoordsOf(const std::vector<TileData*>& tiles) {
  std::vector<engine::Vec2> coords;
  for (const TileData* tile : tiles) coords.push_back(tile->position);
  return coords;
}

#endif
