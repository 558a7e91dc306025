// The battle HUD panel.
#include "screens/battle/GameLayerUI.h"

#include <iterator>
#include <string>

#include "battle/GameLayer.h"
#include "battle/GameScene.h"
#include "battle/Unit.h"
#include "engine/AssetSource.h"
#include "engine/Engine.h"
#include "foundation/data/Bag.h"
#include "foundation/data/CodeTables.h"
#include "foundation/data/DataCache.h"
#include "foundation/kit/AudioEngine.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/UITools.h"
#include "screens/battle/GameHudItemUI.h"
#include "screens/battle/GameLayerUIRules.h"
#include "screens/battle/ItemItemUI.h"
#include "screens/battle/SkillItemUI.h"
#include "screens/battle/TileInfoItemUI.h"

namespace {

// Runs the battle HUD: turn banner, unit panel, action and list menus, command bar and call
// animations. Button handlers fetch the current map, act on its unitATK or open another screen,
// and leave the rules to the map and the unit. Update drives three countdowns, for the hidden bar,
// the returning menus and the banner. ShowTurn starts a chain through CloseTurn and
// FinishTurnBanner that ends in the map's BeginTurn, so a turn waits for its banner. Callbacks
// that may run later hold a reference to the panel and test it first.
constexpr float kBannerSeconds = 2.0f;
constexpr float kBannerFadeSeconds = 0.5f;
constexpr float kBannerFadedAlpha = 0.2f;
constexpr float kHideBarSeconds = 5.0f;
constexpr float kMenuReshowSeconds = 0.2f;
constexpr float kWeatherFrameSeconds = 0.3f;
// Weather animations follow at this offset in the call numbering: weather 0 plays call 9, weather
// 4 plays call 13.
constexpr int kWeatherCallBase = 9;
constexpr int kPooledListRows = 10;
constexpr int kPooledTileRows = 50;

constexpr int kTextTurnBanner = 139;
constexpr int kTextTurnCounter = 140;
constexpr int kTextUnitsStillToAct = 141;
constexpr int kTextAllUnitsActed = 142;

// Indexed by the weather code, so the order matters; SetWeather ignores codes outside 0 to 4.
const char* const kWeatherIcons[] = {"Image/UI/Sunny", "Image/UI/Cloudy", "Image/UI/Rain", "Image/UI/Storm",
                                     "Image/UI/Snow"};

// Skips the call when the object's own flag already matches, so repeated shows and hides do not
// switch it again.
void SetShown(engine::GameObject* object, bool shown) {
  if (object && object->activeSelf() != shown) object->SetActive(shown);
}
// Takes any component and tests it for null before asking for its object. A GameObject pointer
// picks the plain overload above, so the inner call does not recurse.
template <class T>
void SetShown(T* component, bool shown) {
  if (component) SetShown(component->gameObject(), shown);
}
void SetLabel(engine::Text* label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace

// ---- Panel ---------------------------------------------------------------------------------------

void GameLayerUI::AutoGetComponents() {
  unitInfo = AcquireGameObject("unitInfo_obj");
  tileInfo = AcquireGameObject("tileInfo_obj");
  weatherSprite = AcquireComponent<engine::Image>("weatherSprite_img");
  turnLabel = AcquireComponent<engine::Text>("weatherSprite_img/turnLabel_txt");
  posLabel = AcquireComponent<engine::Text>("weatherSprite_img/posLabel_txt");
  allRoot = AcquireGameObject("allRoot_obj");
  root = AcquireGameObject("allRoot_obj/root_obj");
  menu = AcquireComponent<engine::Button>("allRoot_obj/root_obj/menu_btn");
  menuTxt = AcquireComponent<engine::Text>("allRoot_obj/root_obj/menu_btn/menuTxt_txt");
  save = AcquireComponent<engine::Button>("allRoot_obj/root_obj/save_btn");
  saveTxt = AcquireComponent<engine::Text>("allRoot_obj/root_obj/save_btn/saveTxt_txt");
  load = AcquireComponent<engine::Button>("allRoot_obj/root_obj/load_btn");
  loadTxt = AcquireComponent<engine::Text>("allRoot_obj/root_obj/load_btn/loadTxt_txt");
  turnOver = AcquireComponent<engine::Button>("allRoot_obj/root_obj/turnOver_btn");
  turnOverTxt = AcquireComponent<engine::Text>("allRoot_obj/root_obj/turnOver_btn/turnOverTxt_Txt");
  hideBtn = AcquireComponent<engine::Button>("allRoot_obj/root_obj/hideBtn_btn");
  actionMenu = AcquireGameObject("allRoot_obj/actionMenu_obj");
  actionMenuClose = AcquireComponent<engine::Button>("allRoot_obj/actionMenu_obj/actionMenuClose_btn");
  atk = AcquireComponent<engine::Button>("allRoot_obj/actionMenu_obj/back/atk_btn");
  atkTxt = AcquireComponent<engine::Text>("allRoot_obj/actionMenu_obj/back/atk_btn/atkTxt_txt");
  skill = AcquireComponent<engine::Button>("allRoot_obj/actionMenu_obj/back/skill_btn");
  skillTxt = AcquireComponent<engine::Text>("allRoot_obj/actionMenu_obj/back/skill_btn/skillTxt_txt");
  item = AcquireComponent<engine::Button>("allRoot_obj/actionMenu_obj/back/item_btn");
  itemTxt = AcquireComponent<engine::Text>("allRoot_obj/actionMenu_obj/back/item_btn/itemTxt_txt");
  stay = AcquireComponent<engine::Button>("allRoot_obj/actionMenu_obj/back/stay_btn");
  stayTxt = AcquireComponent<engine::Text>("allRoot_obj/actionMenu_obj/back/stay_btn/stayTxt_txt");
  skillMenu = AcquireGameObject("allRoot_obj/skillMenu_obj");
  skillMenuClose = AcquireComponent<engine::Button>("allRoot_obj/skillMenu_obj/skillMenuClose_btn");
  skillSR = AcquireComponent<engine::ScrollRect>("allRoot_obj/skillMenu_obj/skillSR_sr");
  skillRoot = AcquireGameObject("allRoot_obj/skillMenu_obj/skillSR_sr/Viewport/skillRoot_obj");
  itemMenu = AcquireGameObject("allRoot_obj/itemMenu_obj");
  itemMenuClose = AcquireComponent<engine::Button>("allRoot_obj/itemMenu_obj/itemMenuClose_btn");
  itemSR = AcquireComponent<engine::ScrollRect>("allRoot_obj/itemMenu_obj/itemSR_sr");
  itemRoot = AcquireGameObject("allRoot_obj/itemMenu_obj/itemSR_sr/Viewport/itemRoot_obj");
  gameHudPosUp = AcquireGameObject("gameHudPosUp_obj");
  gameHudPosDown = AcquireGameObject("gameHudPosDown_obj");
  weatherShow = AcquireComponent<engine::Image>("weatherShow_img");
  dramaMagicEffect = AcquireComponent<engine::Image>("dramaMagicEffect_img");
  showTurnBtn = AcquireComponent<engine::Button>("showTurnBtn_btn");
  showTurn = AcquireComponent<engine::Text>("showTurnBtn_btn/showTurn_txt");
}

void GameLayerUI::Events() {
  ButtonOnClickEvent(showTurnBtn, [this] { CloseTurn(); });
  ButtonOnClickEvent(atk, [this] { Atk(); });
  ButtonOnClickEvent(skill, [this] { Skill(); });
  ButtonOnClickEvent(item, [this] { Item(); });
  ButtonOnClickEvent(stay, [this] { Stay(); });
  ButtonOnClickEvent(menu, [this] { Menu(); });
  ButtonOnClickEvent(save, [this] { SaveOnClick(); });
  ButtonOnClickEvent(load, [this] { LoadOnClick(); });
  ButtonOnClickEvent(actionMenuClose, [this] { ActionMenuClose(); });
  ButtonOnClickEvent(skillMenuClose, [this] { SkillMenuClose(); });
  ButtonOnClickEvent(itemMenuClose, [this] { ItemMenuClose(); });
  ButtonOnClickEvent(turnOver, [this] { TurnOver(); });
  ButtonOnClickEvent(hideBtn, [this] { HideUIMenu(); });
}

void GameLayerUI::OnInit() {
  // Each animator is added only if it is not there yet, so a second run would not stack another
  // component on the same object.
  if (weatherShow && !weatherFrame) {
    weatherFrame = weatherShow->gameObject()->AddComponent<FrameAnimator>();
    weatherFrame->Init(weatherShow);
    weatherFrame->setNativeSize = false;
    weatherFrame->SetFramerate(kWeatherFrameSeconds);
    weatherFrame->SetLoop(1);
    SetShown(weatherShow, false);
    // The finish callback belongs to the animator and may run much later, so it tests a reference
    // to the object.
    engine::Ref<engine::GameObject> shown(weatherShow->gameObject());
    weatherFrame->FinishEvent = [shown] { SetShown(shown.Get(), false); };
  }
  if (dramaMagicEffect && !dramaMagicFrame) {
    dramaMagicEffect->transform().SetLocalScale({2, 2, 2});
    dramaMagicFrame = dramaMagicEffect->gameObject()->AddComponent<FrameAnimator>();
    dramaMagicFrame->Init(dramaMagicEffect);
    dramaMagicFrame->SetFramerate(GameLayerUIRules::kMagicCallFrameSeconds);
    dramaMagicFrame->SetLoop(1);
    SetShown(dramaMagicEffect, false);
  }
  // The unit panel is an existing child found by name; its behaviour is added here and it stays
  // hidden until DisplayInfoMenuWithUnit.
  if (!HUDHead) {
    if (engine::Transform* head = FindChild(&transform(), "GameHudItemUI")) {
      HUDHead = head->gameObject()->AddComponent<GameHudItemUI>();
      HUDHead->Init();
      SetShown(HUDHead, false);
    }
  }
  magicItemPool.Init(SkillItemUI::kTemplatePath, skillRoot, kPooledListRows);
  itemItemPool.Init(ItemItemUI::kTemplatePath, itemRoot, kPooledListRows);
  tileItemPool.Init(TileInfoItemUI::kTemplatePath, tileInfo, kPooledTileRows);

  currentMenuType = kMenuTypeNone;
  SetLabel(menuTxt, UITools::GetText(145));
  SetLabel(saveTxt, UITools::GetText(143));
  SetLabel(loadTxt, UITools::GetText(144));
  SetLabel(turnOverTxt, UITools::GetText(146));
  SetLabel(atkTxt, UITools::GetText(53));
  SetLabel(skillTxt, UITools::GetText(45));
  SetLabel(itemTxt, UITools::GetText(119));
  SetLabel(stayTxt, UITools::GetText(147));
}

// A banner whose turn has not begun comes back with the panel; its countdown runs on from there.
void GameLayerUI::OnDisplay(const UIArgs&) {
  // The flag stays set while the panel is hidden, because OnHide removes only the banner from
  // view.
  if (turnStartPending) ShowBanner(true);
}

void GameLayerUI::OnBack() {
  if (turnStartPending) ShowBanner(true);
}

void GameLayerUI::OnHide() { ShowBanner(false); }

void GameLayerUI::Update() {
  // Unscaled time keeps these countdowns at the same pace when the game's time scale changes.
  float step = engine::GetTime().unscaledDeltaTime;
  // Returns true only on the frame that crosses zero; a value of zero or less means the timer is
  // off. With 0.2 left and steps of 0.15, the first frame leaves 0.05 and returns false, the
  // second leaves -0.05 less another 0.05 and returns true, and later frames return false.
  auto countDown = [step](float& seconds) {
    if (seconds <= 0) return false;
    seconds -= step;
    return seconds <= 0;
  };
  if (countDown(hideUITime)) DisplayUIMenu();
  if (countDown(showUITime)) SetShown(allRoot, true);
  if (countDown(closeTrunTime)) CloseTurn();
}

// ---- Turn banner ---------------------------------------------------------------------------------

void GameLayerUI::ShowTurn(int playerTurn, int turns, int maxTurns) {
  UIManager& ui = UIManager::Instance();
  // The locks are lifted before the banner appears, since a tap on it is one of the two ways to
  // close it.
  ui.LockAllTouch(false);
  SetShown(ui.lockTouch2.Get(), false);
  // A fade still running belongs to the banner this one replaces; it must not begin a turn.
  if (bannerFade) bannerFade->Kill(false);
  // Dropped so that CloseTurn does not take the old fade for one running on the new banner.
  bannerFade.reset();

  int sideText = GameLayerUIRules::TurnSideText(playerTurn);
  // A negative text number means the side has no wording, and the banner gets an empty name.
  std::string side = sideText < 0 ? "" : UITools::GetText(sideText);
  SetLabel(showTurn, UITools::GetText(kTextTurnBanner, {side, std::to_string(turns)}));
  // The previous fade left the text at alpha 0.2, so the colour is restored for the new banner.
  if (showTurn) showTurn->color = engine::Color::White();
  SetTurnNum(turns, maxTurns);
  // Without a tap the turn begins after about 2.5 seconds: 2.0 of countdown and 0.5 of fade.
  closeTrunTime = kBannerSeconds;
  // Remembered so that FinishTurnBanner can tell whether the same battle is still running.
  bannerMap = Map();
  turnStartPending = true;
  // On a hidden panel the banner stays off but pending, and OnDisplay or OnBack shows it later.
  ShowBanner(gameObject()->activeInHierarchy());
}

// Reached by a tap or by the countdown. Zeroing the timer first keeps Update from calling again
// after a tap.
void GameLayerUI::CloseTurn() {
  closeTrunTime = 0;
  // Taps during the fade change nothing: the running fade begins the turn.
  if (bannerFade && bannerFade->IsActive()) return;
  // With no text to fade, the turn begins at once instead of never.
  if (!showTurn) {
    FinishTurnBanner();
    return;
  }
  engine::Ref<GameLayerUI> self(this);
  engine::Text* text = showTurn;
  bannerFade = engine::TweenAlpha(
      text, [text] { return text->color; }, [text](engine::Color c) { text->color = c; }, kBannerFadedAlpha,
      kBannerFadeSeconds);
  // The turn begins from the completion callback, so killing the fade without completing it, as
  // ShowTurn does, starts nothing.
  bannerFade->OnComplete([self] {
    if (GameLayerUI* live = self.Get()) live->FinishTurnBanner();
  });
}

void GameLayerUI::FinishTurnBanner() {
  // Lets each banner begin at most one turn. The flag is cleared before BeginTurn, so a ShowTurn
  // reached from there would keep its own flag.
  if (!turnStartPending) return;
  turnStartPending = false;
  closeTrunTime = 0;
  ShowBanner(false);
  // A scene being torn down completes every tween; its battle begins nothing any more.
  if (engine::Engine::Get().tweens().IsCompletingAll()) return;
  GameLayer* map = Map();
  // The battle may have ended or been replaced while the banner was up; a turn begins only on the
  // map that asked for it, and not once that map is closing.
  if (!map || map != bannerMap.Get() || map->isClosing) return;
  map->CheckLockGameTouch();
  map->BeginTurn();
}

void GameLayerUI::ShowBanner(bool shown) { SetShown(showTurnBtn, shown); }

void GameLayerUI::SetTurnNum(int turns, int maxTurns) {
  SetLabel(turnLabel, UITools::GetText(kTextTurnCounter, {std::to_string(turns), std::to_string(maxTurns)}));
}

void GameLayerUI::SetWeather(int wt) {
  if (wt < 0 || wt >= static_cast<int>(std::size(kWeatherIcons))) return;
  UITools::SetIcon(weatherSprite, kWeatherIcons[wt]);
}

// ---- Unit panel ----------------------------------------------------------------------------------

void GameLayerUI::RefreshInfoMenuWithUnit(Unit& unit) {
  if (!HUDHead) return;
  // The unit's tile row decides which of the two anchors holds the panel, so it can change place
  // with every refresh.
  engine::GameObject* anchor =
      GameLayerUIRules::UnitPanelAtUpperAnchor(static_cast<int>(unit.MyTileCoord().y)) ? gameHudPosUp : gameHudPosDown;
  // Passing false keeps the local placement instead of the world placement; the zero local
  // position that follows then puts the panel on the anchor.
  if (anchor) HUDHead->transform().SetParent(&anchor->transform(), false);
  HUDHead->transform().SetLocalPosition({0, 0, 0});
  HUDHead->DisplayInfoMenuWithUnit(unit);
  // Stays set after HideInfoMenu, which only switches the panel off.
  unitCursor = &unit;
}

// Fills before showing, so the panel does not appear with the previous unit's values.
// RefreshInfoMenuWithUnit alone leaves the visibility untouched.
void GameLayerUI::DisplayInfoMenuWithUnit(Unit& unit) {
  RefreshInfoMenuWithUnit(unit);
  SetShown(HUDHead, true);
}

void GameLayerUI::HideInfoMenu() { SetShown(HUDHead, false); }

// ---- Menus ---------------------------------------------------------------------------------------

void GameLayerUI::DisplayActionMenu() { SetShown(actionMenu, true); }
void GameLayerUI::HideActionMenu() { SetShown(actionMenu, false); }

// Brings back the list that was opened last, going by currentMenuType, with the rows it already
// has. With kMenuTypeNone neither is shown.
void GameLayerUI::DisplaySkillMenu() {
  if (currentMenuType == kMenuTypeSundry) SetShown(itemMenu, true);
  if (currentMenuType == kMenuTypeMagic) SetShown(skillMenu, true);
}

// Leaves currentMenuType alone, which is what lets DisplaySkillMenu restore the right list.
void GameLayerUI::HideSubMenu() {
  SetShown(skillMenu, false);
  SetShown(itemMenu, false);
}

// Only starts a 0.2 second countdown; Update shows the menus when it runs out.
void GameLayerUI::DisplayAllUIMenu() { showUITime = kMenuReshowSeconds; }

void GameLayerUI::HideAllUIMenu() {
  // Cancels a pending return; otherwise Update would show the menus again just after they were
  // hidden.
  showUITime = 0;
  SetShown(allRoot, false);
  HideInfoMenu();
}

// Hides the command bar and the weather display for 5 seconds. The action and list menus sit
// beside root under allRoot and are not affected, and the unit panel is not brought back by
// DisplayUIMenu.
void GameLayerUI::HideUIMenu() {
  SetShown(root, false);
  SetShown(weatherSprite, false);
  HideInfoMenu();
  hideUITime = kHideBarSeconds;
}

void GameLayerUI::DisplayUIMenu() {
  SetShown(root, true);
  SetShown(weatherSprite, true);
}

// ---- Action menu ---------------------------------------------------------------------------------

void GameLayerUI::Atk() {
  HideActionMenu();
  GameLayer* map = Map();
  Unit* unit = map ? map->unitATK.Get() : nullptr;
  if (unit) {
    // The unit is marked as being in a sub action before the attack step starts, so that step
    // already sees the new state.
    unit->logicalState = LogicalStateSubAction;
    unit->DoSubActionAttack();
  }
  HideInfoMenu();
}

void GameLayerUI::Skill() { MagicMenu(); }
void GameLayerUI::Item() { ItemMenu(); }

// The unit is ended before CheckTurnOver, which reads the units' states and would otherwise still
// count this one as waiting.
void GameLayerUI::Stay() {
  HideActionMenu();
  GameLayer* map = Map();
  if (Unit* unit = map ? map->unitATK.Get() : nullptr) unit->ToEnd(0);
  CheckTurnOver();
}

// Shared by the three close buttons. It hides no menu itself; stepping back is left to the unit.
void GameLayerUI::BackActingUnit() {
  GameLayer* map = Map();
  if (Unit* unit = map ? map->unitATK.Get() : nullptr) unit->TryBackAction();
}

void GameLayerUI::ActionMenuClose() { BackActingUnit(); }
void GameLayerUI::SkillMenuClose() { BackActingUnit(); }
void GameLayerUI::ItemMenuClose() { BackActingUnit(); }

void GameLayerUI::MagicMenu() {
  currentMenuType = kMenuTypeMagic;
  HideActionMenu();
  SetShown(skillMenu, true);
  GameLayer* map = Map();
  Unit* unit = map ? map->unitATK.Get() : nullptr;
  if (!unit) return;
  unit->logicalState = LogicalStateSubAction;

  std::vector<const MagicData*> own;
  // Works on a copy of the unit's list; a unit without a skills part starts with an empty one.
  if (unit->skills) own = unit->skills->magicList;
  std::vector<std::vector<const MagicData*>> neighbours;
  // Neighbours' strategies are gathered only when the unit's equipment has the copy effect. No
  // check of the neighbour's side is made here, so any unit with skills on a surrounding tile
  // contributes.
  bool copies = unit->IsHasEquipmentWithEffect(EEMagicCopy);
  if (copies)
    for (engine::Vec2 coord : map->GetTilesAroundWithTile(unit->MyTileCoord()))
      if (Unit* next = map->UnitByCoord(coord); next && next->skills) neighbours.push_back(next->skills->magicList);
  UIArgs rows;
  for (const MagicData* magic : GameLayerUIRules::StrategyList(own, neighbours, copies)) rows.emplace_back(magic);
  magicItemPool.SetData(rows);
  // Scrolls back to the start, since the list may have been left scrolled for another unit.
  if (skillSR) skillSR->SetHorizontalNormalizedPosition(0);
}

void GameLayerUI::ItemMenu() {
  currentMenuType = kMenuTypeSundry;
  HideActionMenu();
  SetShown(itemMenu, true);
  GameLayer* map = Map();
  if (Unit* unit = map ? map->unitATK.Get() : nullptr) unit->logicalState = LogicalStateSubAction;
  UIArgs rows;
  // The list comes from the shared bag, not from the acting unit. Rows get plain pointers, and the
  // bag keeps its own hold on the stacks.
  for (const SundryUnitPtr& stack : Bag::GetInstance().sundriesUnits) rows.emplace_back(stack.get());
  itemItemPool.SetData(rows);
  if (itemSR) itemSR->SetHorizontalNormalizedPosition(0);
}

// ---- Command bar ---------------------------------------------------------------------------------

void GameLayerUI::Menu() {
  GameLayer* map = Map();
  // The command bar acts only during the player's own turn; the same test guards saving, loading
  // and ending the turn.
  if (!map || map->playerTurn != OwnerPlayer) return;
  HideActionMenu();
  HideSubMenu();
  UIManager::Instance().OpenUI("Prefab/UI/BattleInfoMenuUI");
}

void GameLayerUI::SaveOnClick() {
  GameLayer* map = Map();
  if (!map || map->playerTurn != OwnerPlayer) return;
  // A unit waiting for its target: the tap only backs it out of the choice.
  Unit* unit = map->unitATK.Get();
  // The close button lies inside the action menu, so its being active in the hierarchy tells
  // whether that menu is really visible, parents included.
  bool menuShown = actionMenuClose && actionMenuClose->gameObject()->activeInHierarchy();
  // Only a unit in the choose state with the action menu closed is backed out. The player has to
  // tap again to reach the save screen.
  if (!menuShown && unit && unit->logicalState == LogicalStateChoose) {
    unit->TryBackAction();
    return;
  }
  HideActionMenu();
  HideSubMenu();
  UIManager::Instance().OpenPopUI("Prefab/UI/SaveUI");
}

void GameLayerUI::LoadOnClick() {
  GameLayer* map = Map();
  if (!map || map->playerTurn != OwnerPlayer) return;
  HideActionMenu();
  HideSubMenu();
  // The load may replace the scene: nothing of this panel is touched after it.
  UIManager::Instance().OpenPopUI("Prefab/UI/LoadUI");
}

// ---- End of the player's turn --------------------------------------------------------------------

void GameLayerUI::TurnOver() {
  // The menus close before the turn check, so they go away even when the request is then refused.
  HideActionMenu();
  HideSubMenu();
  GameLayer* map = Map();
  if (!map || map->playerTurn != OwnerPlayer) return;
  // Filled in the order of playerUnits, so the index returned below can be used on that list
  // directly.
  std::vector<GameLayerUIRules::UnitTurnState> states;
  for (Unit* unit : map->playerUnits)
    states.push_back({unit->logicalState, unit->info ? unit->info->charState.chaos : 0});
  int waiting = GameLayerUIRules::FirstUnitStillToAct(states);
  // A negative index means no unit is left to act, and the turn ends without a question.
  if (waiting < 0) {
    DoTurnOver();
    return;
  }
  // Kept as a reference for the second answer, because the box can stay open for a while before
  // SelectUnAction uses it.
  unActionUnit = map->playerUnits[static_cast<size_t>(waiting)];
  engine::Ref<GameLayerUI> self(this);
  // The first callback ends the turn anyway; the second moves the view to the waiting unit.
  UIManager::Instance().ShowAskBoxUI(
      UITools::GetText(kTextUnitsStillToAct),
      [self] {
        if (GameLayerUI* live = self.Get()) live->DoTurnOver();
      },
      [self] {
        if (GameLayerUI* live = self.Get()) live->SelectUnAction();
      });
}

void GameLayerUI::SelectUnAction() {
  GameLayer* map = Map();
  Unit* unit = unActionUnit.Get();
  if (map && unit) map->CenterAt(unit->MyTileCoord(), true);
}

void GameLayerUI::DoTurnOver() {
  // Clearing the flag lets CheckTurnOver ask again in a later turn.
  isShowOver = false;
  if (GameLayer* map = Map()) map->TurnOver();
}

// Offers to end the turn once no player unit is left to act. It stays silent after a win, while
// touch is locked, with no player units or in another side's turn.
void GameLayerUI::CheckTurnOver() {
  GameScene* scene = GameScene::Current();
  if (scene && scene->isGameWin) return;
  // The question is asked once: after a refusal the flag stays set until DoTurnOver, so the player
  // ends the turn with the button.
  if (isShowOver) return;
  GameLayer* map = Map();
  if (!map || map->IsLockGameTouch() || map->playerUnits.empty() || map->playerTurn != OwnerPlayer) return;
  std::vector<GameLayerUIRules::UnitTurnState> states;
  for (Unit* unit : map->playerUnits)
    states.push_back({unit->logicalState, unit->info ? unit->info->charState.chaos : 0});
  if (GameLayerUIRules::FirstUnitStillToAct(states) >= 0) return;
  isShowOver = true;
  engine::Ref<GameLayerUI> self(this);
  // Refusing has no callback and leaves the turn open.
  UIManager::Instance().ShowAskBoxUI(
      UITools::GetText(kTextAllUnitsActed),
      [self] {
        if (GameLayerUI* live = self.Get()) live->DoTurnOver();
      },
      nullptr);
}

// ---- Animations ----------------------------------------------------------------------------------

FrameAnimator::Frames GameLayerUI::CallFrames(int numAnimCall) {
  // For number 9 the first frame is looked up as "Image/Meff/Mcall/Mcall9/Mcall9-1". An empty
  // result means there is nothing to animate, and the callers handle that.
  FrameAnimator::Frames frames;
  engine::AssetSource* assets = engine::Engine::Get().assets();
  if (!assets) return frames;
  std::string n = std::to_string(numAnimCall);
  std::string stem = "Image/Meff/Mcall/Mcall" + n + "/Mcall" + n + "-";
  // Probed first: the first missing frame ends the list and is no error.
  for (int i = 1;; ++i) {
    std::string path = stem + std::to_string(i);
    if (!assets->Read(path)) break;
    std::shared_ptr<engine::Sprite> frame = engine::LoadSprite(path);
    if (!frame) break;
    frames.push_back(std::move(frame));
  }
  return frames;
}

void GameLayerUI::PlayCallSound(int numAnimCall) {
  const auto& sounds = DataCache::GetInstance().mcallMusic;
  auto sound = sounds.find(numAnimCall);
  // A number without an entry in the table plays no sound.
  if (sound == sounds.end()) return;
  AudioEngine::GetInstance().PlayEffect("Se_m_" + std::to_string(sound->second), nullptr, 1);
}

// Builds the sequence and returns it to the caller. Frames are loaded right away because their
// count goes into the timing, while the sound, placement and display wait for the sequence's own
// callbacks.
std::shared_ptr<engine::Sequence> GameLayerUI::AnimOfAddMagicEffectWith(int numAnimCall) {
  FrameAnimator::Frames frames = CallFrames(numAnimCall);
  GameLayerUIRules::MagicCallTiming timing =
      GameLayerUIRules::MagicCallTimingFor(numAnimCall, static_cast<int>(frames.size()));
  // The sequence is tied to the effect's object, or to the panel when there is no effect image, so
  // it has an owner either way.
  engine::Object* owner = dramaMagicEffect ? static_cast<engine::Object*>(dramaMagicEffect->gameObject())
                                           : static_cast<engine::Object*>(gameObject());
  std::shared_ptr<engine::Sequence> call = engine::NewSequence(owner);
  engine::Ref<GameLayerUI> self(this);

  engine::Vec2 half{0, 0};
  // Half the reference resolution is the corner offset: 1920 by 1080 gives a start of 960, 540.
  // Without a canvas the start falls back to the centre.
  if (engine::Canvas* canvas = UIManager::Instance().canvas.Get()) half = canvas->referenceResolution * 0.5f;
  engine::Vec3 start = timing.startsAtCorner ? engine::Vec3{half.x, half.y, 0} : engine::Vec3{0, 0, 0};
  // The frames are captured by value, so the sprites stay loaded for as long as the sequence keeps
  // this callback.
  call->AppendCallback([self, numAnimCall, start, frames] {
    GameLayerUI* live = self.Get();
    if (!live || !live->dramaMagicEffect) return;
    PlayCallSound(numAnimCall);
    live->dramaMagicEffect->transform().SetLocalPosition(start);
    SetShown(live->dramaMagicEffect, true);
    // Without frames the sound and the hold time still run, so whatever follows the sequence keeps
    // its place.
    if (live->dramaMagicFrame && !frames.empty()) {
      live->dramaMagicFrame->SetFrames(frames);
      live->dramaMagicFrame->Play(0);
    }
  });
  // Only calls starting at the corner get the move, which comes before the hold; their length is
  // moveSeconds plus holdSeconds.
  if (timing.startsAtCorner && dramaMagicEffect)
    call->Append(engine::TweenLocalMove(dramaMagicEffect->transform(), {0, 0, 0}, timing.moveSeconds));
  call->AppendInterval(timing.holdSeconds);
  call->AppendCallback([self] {
    GameLayerUI* live = self.Get();
    if (!live) return;
    // The animator is stopped before the image is hidden, so it does not go on stepping frames out
    // of sight.
    if (live->dramaMagicFrame) live->dramaMagicFrame->Pause();
    SetShown(live->dramaMagicEffect, false);
  });
  return call;
}

void GameLayerUI::AnimOfAddWeatherEffectWith(int wt) {
  auto cached = weatherDic.find(wt);
  // An empty frame list is cached as well, so a weather without pictures is not searched for
  // again.
  if (cached == weatherDic.end()) cached = weatherDic.emplace(wt, CallFrames(wt + kWeatherCallBase)).first;
  // With no frames neither animation nor sound plays, and only the icon below changes.
  if (weatherFrame && !cached->second.empty()) {
    SetShown(weatherShow, true);
    weatherFrame->SetFrames(cached->second);
    PlayCallSound(wt + kWeatherCallBase);
    weatherFrame->Play(0);
  }
  SetWeather(wt);
}

// Looked up anew on each call, since the scene can be replaced while the panel holds on. It is
// null without a current scene, so callers test it.
GameLayer* GameLayerUI::Map() {
  GameScene* scene = GameScene::Current();
  return scene ? scene->gameLayer.Get() : nullptr;
}
