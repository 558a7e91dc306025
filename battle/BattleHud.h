// What the battle asks of its HUD (the battle screen and the units' HP bars). The screens put
// their HUD in GameHooks; without one the battle runs with the default, which has no panel open
// and only plays the turn banner's timing.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/MessageBoxType.h"
#include "engine/Math.h"
#include "engine/Tween.h"

class Unit;
struct TileData;

// One unit's floating HP bar.
class UnitHpBar {
 public:
  virtual ~UnitHpBar() = default;
  // The slider `damageHp` jumps to share.
  virtual void SetDamageHp(float share) = 0;
  // The slider `hp` moves to share over 0.5 s with animated, else jumps.
  virtual void SetHpValue(float share, bool animated) = 0;
  // Placement over the unit: 0 at the unit, 1 raised, 2 hidden.
  virtual void SetHpDir(int mode) = 0;
  // Follows the unit's position.
  virtual void SetPos() = 0;
  virtual void SetShown(bool shown) = 0;
  // The bar's `damage` text: shown or hidden, its words and colour.
  virtual void SetDamageShown(bool shown) = 0;
  virtual void SetDamageText(const std::string& text) = 0;
  virtual void SetDamageColor(engine::Color colour) = 0;
};

class BattleHud {
 public:
  virtual ~BattleHud() = default;

  // Panels the battle opens.
  virtual void OpenGameLayerUI() = 0;
  virtual void OpenBattleStartUI() = 0;
  // Whether "Prefab/UI/GameLayerUI" is open.
  virtual bool IsOpen() const = 0;

  // A new HP bar for the unit under the HUD's bar container; none while the HUD is not open.
  virtual std::shared_ptr<UnitHpBar> CreateUnitInfoItem(Unit& unit) = 0;

  // The turn banner of the side; its fade's end runs GameLayer::CheckLockGameTouch, then BeginTurn.
  virtual void ShowTurn(int owner, int turns, int maxTurns) = 0;
  virtual void CheckTurnOver() = 0;
  virtual void HideAllUIMenu() = 0;
  virtual void DisplayAllUIMenu() = 0;
  virtual void HideInfoMenu() = 0;
  virtual void DisplayInfoMenuWithUnit(Unit& unit) = 0;
  virtual void RefreshInfoMenuWithUnit(Unit& unit) = 0;
  virtual void DisplayActionMenu() = 0;
  virtual void HideActionMenu() = 0;
  virtual void HideSubMenu() = 0;
  virtual void DisplaySkillMenu() = 0;
  virtual void SetTurnNum(int turns, int maxTurns) = 0;
  virtual void SetWeather(int weather) = 0;
  // The weather icon shows the sprite at path.
  virtual void SetWeatherSprite(const std::string& path) = 0;
  // The tile cursor's position label.
  virtual void SetPosLabel(const std::string& text) = 0;
  virtual bool IsTileInfoShown() const = 0;
  // Shows the tile-number layer with one row per entry of a player unit's shown range.
  virtual void ShowTileInfo(const std::vector<TileData*>& tiles) = 0;
  virtual void HideTileInfo() = 0;
  // The unit the HUD remembers (`unitCursor`), or none.
  virtual Unit* UnitCursor() const = 0;
  // Plays the weather call animation with its sound and shows the new weather.
  virtual void AnimOfAddWeatherEffectWith(int weatherType) = 0;

  // The unit panel's bars and numbers (its head item).
  virtual void SetHpValue(float share) = 0;
  virtual void SetHpNum(int hp) = 0;
  virtual void SetMpValue(float share) = 0;
  virtual void SetMpNum(int mp) = 0;
  virtual void SetExpValue(float share) = 0;
  virtual void SetExpNum(int exp) = 0;
  // The panel's experience slider `exp`, its text `expTxt` and maximum text `expMaxTxt` set directly.
  virtual void SetExp(float value) = 0;
  virtual void SetExpTxt(const std::string& text) = 0;
  virtual void SetExpMaxTxt(const std::string& text) = 0;
  // The strategy's call animation on the battle screen, returned not yet played.
  virtual std::shared_ptr<engine::Sequence> AnimOfAddMagicEffectWith(int numAnimCall) = 0;
  // Opens a message box of the kind that closes itself after seconds of unscaled time (or when
  // tapped); onClose runs once when it closes. False, without running onClose, when none opened.
  // The screens open "Prefab/UI/HeroLvUpMessageUI" as a pop-up with [text, type, seconds] and hand
  // onClose to its closeAction.
  virtual bool ShowMessage(const std::string& text, kMessageBoxType type, float seconds,
                           std::function<void()> onClose) = 0;

  // The HUD of the running game: the screens' one, else the default.
  static BattleHud& Current();
};

// No panel open; the banner lowers both overlays, waits 2 s (unscaled) and 0.5 s, then begins the
// turn of the battle map.
class DefaultBattleHud : public BattleHud {
 public:
  void OpenGameLayerUI() override {}
  void OpenBattleStartUI() override {}
  bool IsOpen() const override { return false; }
  std::shared_ptr<UnitHpBar> CreateUnitInfoItem(Unit&) override { return nullptr; }
  void ShowTurn(int owner, int turns, int maxTurns) override;
  void CheckTurnOver() override {}
  void HideAllUIMenu() override {}
  void DisplayAllUIMenu() override {}
  void HideInfoMenu() override {}
  void DisplayInfoMenuWithUnit(Unit&) override {}
  void RefreshInfoMenuWithUnit(Unit&) override {}
  void DisplayActionMenu() override {}
  void HideActionMenu() override {}
  void HideSubMenu() override {}
  void DisplaySkillMenu() override {}
  void SetTurnNum(int, int) override {}
  void SetWeather(int) override {}
  void SetWeatherSprite(const std::string&) override {}
  void SetPosLabel(const std::string&) override {}
  bool IsTileInfoShown() const override { return false; }
  void ShowTileInfo(const std::vector<TileData*>&) override {}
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
  // A 1.6 s interval in place of the call animation.
  std::shared_ptr<engine::Sequence> AnimOfAddMagicEffectWith(int numAnimCall) override;
  // No box: onClose runs after the seconds of unscaled time.
  bool ShowMessage(const std::string& text, kMessageBoxType type, float seconds,
                   std::function<void()> onClose) override;
};
