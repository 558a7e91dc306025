// A battle HUD for tests that notes every call, with its arguments, in one journal in call order;
// whether it reports open is settable. Message boxes close after their seconds of unscaled time.
#pragma once
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleHud.h"
#include "battle/Unit.h"
#include "engine/Engine.h"
#include "engine/Tween.h"
#include "foundation/data/InfoComponent.h"

// Entries read "SetHpNum 85", "ShowMessage 2 <text> kind 2 seconds 2", "bar 7 SetDamageText -15".
using BattleHudJournal = std::vector<std::string>;

inline std::string JournalNumber(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

class RecordingUnitHpBar : public UnitHpBar {
 public:
  // The unit's record is read at each call: the bar is made before the unit takes its record.
  RecordingUnitHpBar(BattleHudJournal& journal, Unit& unit) : journal_(journal), unit_(&unit) {}
  // A bar noted under a fixed hero number.
  RecordingUnitHpBar(BattleHudJournal& journal, int heroNum) : journal_(journal), heroNum_(heroNum) {}
  void SetDamageHp(float share) override { Note("SetDamageHp " + JournalNumber(share)); }
  void SetHpValue(float share, bool animated) override {
    Note("SetHpValue " + JournalNumber(share) + (animated ? " 1" : " 0"));
  }
  void SetHpDir(int mode) override { Note("SetHpDir " + std::to_string(mode)); }
  void SetPos() override {}  // every frame while walking: left out of the journal
  void SetShown(bool shown) override { Note(shown ? "SetShown 1" : "SetShown 0"); }
  void SetDamageShown(bool shown) override {
    damageShown = shown;
    Note(shown ? "SetDamageShown 1" : "SetDamageShown 0");
  }
  void SetDamageText(const std::string& text) override {
    damageText = text;
    Note("SetDamageText " + text);
  }
  void SetDamageColor(engine::Color colour) override {
    damageColor = colour;
    Note("SetDamageColor " + JournalNumber(colour.r) + " " + JournalNumber(colour.g) + " " + JournalNumber(colour.b) +
         " " + JournalNumber(colour.a));
  }

  bool damageShown = false;
  std::string damageText;
  engine::Color damageColor{};

 private:
  void Note(const std::string& what) {
    Unit* unit = unit_.Get();
    int hero = unit && unit->info ? unit->info->hero.num : heroNum_;
    journal_.push_back("bar " + std::to_string(hero) + " " + what);
  }
  BattleHudJournal& journal_;
  engine::Ref<Unit> unit_;
  int heroNum_ = -1;
};

class RecordingBattleHud : public BattleHud {
 public:
  explicit RecordingBattleHud(BattleHudJournal& journal, bool open = true) : isOpen(open), journal_(journal) {}

  void OpenGameLayerUI() override { Note("OpenGameLayerUI"); }
  void OpenBattleStartUI() override { Note("OpenBattleStartUI"); }
  bool IsOpen() const override { return isOpen; }
  // Like the screens' HUD: no bar while it is not open.
  std::shared_ptr<UnitHpBar> CreateUnitInfoItem(Unit& unit) override {
    Note("CreateUnitInfoItem " + Hero(unit));
    if (!isOpen) return nullptr;
    auto bar = std::make_shared<RecordingUnitHpBar>(journal_, unit);
    bars.push_back(bar);
    return bar;
  }
  // The banner keeps the default's timing, so the turn begins.
  void ShowTurn(int owner, int turns, int maxTurns) override {
    Note("ShowTurn " + std::to_string(owner) + " " + std::to_string(turns) + " " + std::to_string(maxTurns));
    fallback_.ShowTurn(owner, turns, maxTurns);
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
  void SetTurnNum(int turns, int maxTurns) override {
    Note("SetTurnNum " + std::to_string(turns) + " " + std::to_string(maxTurns));
  }
  void SetWeather(int weather) override { Note("SetWeather " + std::to_string(weather)); }
  void SetWeatherSprite(const std::string& path) override { Note("SetWeatherSprite " + path); }
  void SetPosLabel(const std::string& text) override { Note("SetPosLabel " + text); }
  bool IsTileInfoShown() const override { return false; }
  void ShowTileInfo(const std::vector<TileData*>& tiles) override {
    Note("ShowTileInfo " + std::to_string(tiles.size()));
  }
  void HideTileInfo() override { Note("HideTileInfo"); }
  Unit* UnitCursor() const override { return nullptr; }
  void AnimOfAddWeatherEffectWith(int weatherType) override {
    Note("AnimOfAddWeatherEffectWith " + std::to_string(weatherType));
  }
  void SetHpValue(float share) override { Note("SetHpValue " + JournalNumber(share)); }
  void SetHpNum(int hp) override { Note("SetHpNum " + std::to_string(hp)); }
  void SetMpValue(float share) override { Note("SetMpValue " + JournalNumber(share)); }
  void SetMpNum(int mp) override { Note("SetMpNum " + std::to_string(mp)); }
  void SetExpValue(float share) override { Note("SetExpValue " + JournalNumber(share)); }
  void SetExpNum(int exp) override { Note("SetExpNum " + std::to_string(exp)); }
  void SetExp(float value) override { Note("SetExp " + JournalNumber(value)); }
  void SetExpTxt(const std::string& text) override { Note("SetExpTxt " + text); }
  void SetExpMaxTxt(const std::string& text) override { Note("SetExpMaxTxt " + text); }
  // The stand-in's 1.6 s interval.
  std::shared_ptr<engine::Sequence> AnimOfAddMagicEffectWith(int numAnimCall) override {
    Note("AnimOfAddMagicEffectWith " + std::to_string(numAnimCall));
    return fallback_.AnimOfAddMagicEffectWith(numAnimCall);
  }
  // Closes after the seconds of unscaled time, as the box does when nobody taps it.
  bool ShowMessage(const std::string& text, kMessageBoxType type, float seconds,
                   std::function<void()> onClose) override {
    Note("ShowMessage " + text + " kind " + std::to_string(static_cast<int>(type)) + " seconds " +
         JournalNumber(seconds));
    messages.push_back(text);
    engine::After(seconds, std::move(onClose), nullptr, true);
    return true;
  }

  bool isOpen;
  // The texts of the message boxes shown, in order.
  std::vector<std::string> messages;
  std::vector<std::shared_ptr<RecordingUnitHpBar>> bars;

 private:
  static std::string Hero(Unit& unit) { return std::to_string(unit.info ? unit.info->hero.num : -1); }
  void Note(const std::string& what) { journal_.push_back(what); }
  BattleHudJournal& journal_;
  DefaultBattleHud fallback_;
};
