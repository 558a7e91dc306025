// The battle's HUD as the screens give it: opens the battle's panels, forwards every request to
// the open GameLayerUI and shows the battle's message boxes. While the HUD is not open it acts as
// the default, so the turn banner's timing still begins each turn.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleHud.h"

class GameLayerUI;

class ScreensBattleHud : public DefaultBattleHud {
 public:
  static constexpr const char* kBattleStartPath = "Prefab/UI/BattleStartUI";
  static constexpr const char* kMessagePath = "Prefab/UI/HeroLvUpMessageUI";

  void OpenGameLayerUI() override;
  void OpenBattleStartUI() override;
  bool IsOpen() const override { return Hud() != nullptr; }
  std::shared_ptr<UnitHpBar> CreateUnitInfoItem(Unit& unit) override;

  void ShowTurn(int owner, int turns, int maxTurns) override;
  void CheckTurnOver() override;
  void HideAllUIMenu() override;
  void DisplayAllUIMenu() override;
  void HideInfoMenu() override;
  void DisplayInfoMenuWithUnit(Unit& unit) override;
  void RefreshInfoMenuWithUnit(Unit& unit) override;
  void DisplayActionMenu() override;
  void HideActionMenu() override;
  void HideSubMenu() override;
  void DisplaySkillMenu() override;
  void SetTurnNum(int turns, int maxTurns) override;
  void SetWeather(int weather) override;
  void SetWeatherSprite(const std::string& path) override;
  void SetPosLabel(const std::string& text) override;
  bool IsTileInfoShown() const override;
  void ShowTileInfo(const std::vector<TileData*>& tiles) override;
  void HideTileInfo() override;
  Unit* UnitCursor() const override;
  void AnimOfAddWeatherEffectWith(int weatherType) override;

  void SetHpValue(float share) override;
  void SetHpNum(int hp) override;
  void SetMpValue(float share) override;
  void SetMpNum(int mp) override;
  void SetExpValue(float share) override;
  void SetExpNum(int exp) override;
  void SetExp(float value) override;
  void SetExpTxt(const std::string& text) override;
  void SetExpMaxTxt(const std::string& text) override;
  std::shared_ptr<engine::Sequence> AnimOfAddMagicEffectWith(int numAnimCall) override;
  bool ShowMessage(const std::string& text, kMessageBoxType type, float seconds,
                   std::function<void()> onClose) override;

  // The open HUD panel, or none.
  static GameLayerUI* Hud();
};
