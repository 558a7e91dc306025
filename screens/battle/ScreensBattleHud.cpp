// The screens' battle HUD.
#include "screens/battle/ScreensBattleHud.h"

#include "battle/Unit.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/UITools.h"
#include "screens/battle/GameHudItemUI.h"
#include "screens/battle/GameLayerUI.h"
#include "screens/battle/UnitInfoItemUI.h"

namespace {

// Passes the battle's display requests on to the open GameLayerUI, or to its HUDHead for the hit
// point, magic point and experience readouts. The panel is looked up anew on each request and no
// pointer is kept, so opening or closing it needs no notice here. Without the panel, ShowTurn and
// AnimOfAddMagicEffectWith fall back to DefaultBattleHud, queries answer false or null, and the
// other panel requests are dropped. Message boxes go through UIManager and do not need the panel.
GameHudItemUI* Head() {
  GameLayerUI* hud = ScreensBattleHud::Hud();
  return hud ? hud->HUDHead : nullptr;
}

}  // namespace

// The cast yields null both when no panel is found under the path and when the one found is of
// another type, so callers have a single case to test.
GameLayerUI* ScreensBattleHud::Hud() {
  return dynamic_cast<GameLayerUI*>(UIManager::Instance().GetUI(GameLayerUI::kPath));
}

void ScreensBattleHud::OpenGameLayerUI() { UIManager::Instance().OpenUI(GameLayerUI::kPath); }

void ScreensBattleHud::OpenBattleStartUI() { UIManager::Instance().OpenUI(kBattleStartPath); }

// Creates the unit's bar under the panel's unitInfo node. The result is null while the panel or
// that node is missing, so the caller must be ready for a unit without a bar.
std::shared_ptr<UnitHpBar> ScreensBattleHud::CreateUnitInfoItem(Unit& unit) {
  GameLayerUI* hud = Hud();
  if (!hud || !hud->unitInfo) return nullptr;
  return UnitInfoItemUI::CreateFor(unit, &hud->unitInfo->transform());
}

// Exactly one of the two banners runs. The fallback call has to be qualified with the base class,
// or it would call this override again without end.
void ScreensBattleHud::ShowTurn(int owner, int turns, int maxTurns) {
  if (GameLayerUI* hud = Hud())
    hud->ShowTurn(owner, turns, maxTurns);
  else
    DefaultBattleHud::ShowTurn(owner, turns, maxTurns);
}

// Like the plain forwards below, this does nothing while the panel is closed. The request is not
// stored, so a panel opened later does not catch up on it.
void ScreensBattleHud::CheckTurnOver() {
  if (GameLayerUI* hud = Hud()) hud->CheckTurnOver();
}
void ScreensBattleHud::HideAllUIMenu() {
  if (GameLayerUI* hud = Hud()) hud->HideAllUIMenu();
}
void ScreensBattleHud::DisplayAllUIMenu() {
  if (GameLayerUI* hud = Hud()) hud->DisplayAllUIMenu();
}
void ScreensBattleHud::HideInfoMenu() {
  if (GameLayerUI* hud = Hud()) hud->HideInfoMenu();
}
void ScreensBattleHud::DisplayInfoMenuWithUnit(Unit& unit) {
  if (GameLayerUI* hud = Hud()) hud->DisplayInfoMenuWithUnit(unit);
}
void ScreensBattleHud::RefreshInfoMenuWithUnit(Unit& unit) {
  if (GameLayerUI* hud = Hud()) hud->RefreshInfoMenuWithUnit(unit);
}
void ScreensBattleHud::DisplayActionMenu() {
  if (GameLayerUI* hud = Hud()) hud->DisplayActionMenu();
}
void ScreensBattleHud::HideActionMenu() {
  if (GameLayerUI* hud = Hud()) hud->HideActionMenu();
}
void ScreensBattleHud::HideSubMenu() {
  if (GameLayerUI* hud = Hud()) hud->HideSubMenu();
}
void ScreensBattleHud::DisplaySkillMenu() {
  if (GameLayerUI* hud = Hud()) hud->DisplaySkillMenu();
}
void ScreensBattleHud::SetTurnNum(int turns, int maxTurns) {
  if (GameLayerUI* hud = Hud()) hud->SetTurnNum(turns, maxTurns);
}
void ScreensBattleHud::SetWeather(int weather) {
  if (GameLayerUI* hud = Hud()) hud->SetWeather(weather);
}
void ScreensBattleHud::SetWeatherSprite(const std::string& path) {
  if (GameLayerUI* hud = Hud()) UITools::SetIcon(hud->weatherSprite, path);
}
void ScreensBattleHud::SetPosLabel(const std::string& text) {
  GameLayerUI* hud = Hud();
  if (hud && hud->posLabel) hud->posLabel->text = text;
}
// Reads the tile panel's own active flag, the one ShowTileInfo and HideTileInfo set, so there is
// no second copy of the state to keep in step.
bool ScreensBattleHud::IsTileInfoShown() const {
  GameLayerUI* hud = Hud();
  return hud && hud->tileInfo && hud->tileInfo->activeSelf();
}
// Shows the tile panel with one row per entry, in the order given. An empty list still opens the
// panel, and the pool then receives no rows.
void ScreensBattleHud::ShowTileInfo(const std::vector<TileData*>& tiles) {
  GameLayerUI* hud = Hud();
  if (!hud || !hud->tileInfo) return;
  hud->tileInfo->SetActive(true);
  UIArgs rows;
  rows.reserve(tiles.size());
  for (TileData* tile : tiles) rows.emplace_back(tile);
  hud->tileItemPool.SetData(rows);
}
// Deactivates the panel without touching its rows; the next ShowTileInfo hands the pool a new set.
void ScreensBattleHud::HideTileInfo() {
  GameLayerUI* hud = Hud();
  if (hud && hud->tileInfo) hud->tileInfo->SetActive(false);
}
Unit* ScreensBattleHud::UnitCursor() const {
  GameLayerUI* hud = Hud();
  return hud ? hud->unitCursor.Get() : nullptr;
}
void ScreensBattleHud::AnimOfAddWeatherEffectWith(int weatherType) {
  if (GameLayerUI* hud = Hud()) hud->AnimOfAddWeatherEffectWith(weatherType);
}

// The bar and the number are separate requests, here as for magic points and experience, so a
// caller changing the value has to send both.
void ScreensBattleHud::SetHpValue(float share) {
  if (GameHudItemUI* head = Head()) head->SetHpValue(share);
}
void ScreensBattleHud::SetHpNum(int hp) {
  if (GameHudItemUI* head = Head()) head->SetHpNum(hp);
}
void ScreensBattleHud::SetMpValue(float share) {
  if (GameHudItemUI* head = Head()) head->SetMpValue(share);
}
void ScreensBattleHud::SetMpNum(int mp) {
  if (GameHudItemUI* head = Head()) head->SetMpNum(mp);
}
void ScreensBattleHud::SetExpValue(float share) {
  if (GameHudItemUI* head = Head()) head->SetExpValue(share);
}
void ScreensBattleHud::SetExpNum(int exp) {
  if (GameHudItemUI* head = Head()) head->SetExpNum(exp);
}
// Sets the head's exp control directly, whereas SetExpValue goes through the head's own method.
void ScreensBattleHud::SetExp(float value) {
  GameHudItemUI* head = Head();
  if (head && head->exp) head->exp->SetValue(value);
}
void ScreensBattleHud::SetExpTxt(const std::string& text) {
  GameHudItemUI* head = Head();
  if (head && head->expTxt) head->expTxt->text = text;
}
void ScreensBattleHud::SetExpMaxTxt(const std::string& text) {
  GameHudItemUI* head = Head();
  if (head && head->expMaxTxt) head->expMaxTxt->text = text;
}

// Returns the sequence of whichever HUD ran the effect; as in ShowTurn, the base call is qualified
// to avoid calling itself.
std::shared_ptr<engine::Sequence> ScreensBattleHud::AnimOfAddMagicEffectWith(int numAnimCall) {
  if (GameLayerUI* hud = Hud()) return hud->AnimOfAddMagicEffectWith(numAnimCall);
  return DefaultBattleHud::AnimOfAddMagicEffectWith(numAnimCall);
}

bool ScreensBattleHud::ShowMessage(const std::string& text, kMessageBoxType type, float seconds,
                                   std::function<void()> onClose) {
  // The box receives its arguments by position: text, type as an int, then seconds. The order and
  // the int cast must match what the box reads.
  UIBase* box = UIManager::Instance().OpenPopUI(kMessagePath, {text, static_cast<int>(type), seconds});
  if (!box) return false;
  // The callback is attached after the box has opened, so it is not yet in place while OpenPopUI
  // runs. If no box opens, onClose is discarded without being called, and the caller must act on
  // the false result itself.
  box->closeAction = std::move(onClose);
  return true;
}
