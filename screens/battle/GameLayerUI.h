// The battle HUD: turn banner, turn counter and weather icon, the selected unit's panel, the
// containers of the HP bars and terrain numbers, the command bar, the action menu with its strategy
// and item lists, the end-of-turn questions, and the strategy-call and weather-change animations.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/kit/FrameAnimator.h"
#include "foundation/ui/UIBase.h"
#include "foundation/ui/UIItemPool.h"

class GameHudItemUI;
class GameLayer;
class Unit;

enum kMenuType { kMenuTypeNone = 0, kMenuTypeMagic = 1, kMenuTypeSundry = 2 };

class GameLayerUI : public UIBase {
 public:
  static constexpr const char* kPath = "Prefab/UI/GameLayerUI";

  // ---- Widgets ---------------------------------------------------------------------------------
  engine::GameObject* unitInfo = nullptr;
  engine::GameObject* tileInfo = nullptr;
  engine::Image* weatherSprite = nullptr;
  engine::Text* turnLabel = nullptr;
  engine::Text* posLabel = nullptr;
  engine::GameObject* allRoot = nullptr;
  engine::GameObject* root = nullptr;
  engine::Button* menu = nullptr;
  engine::Text* menuTxt = nullptr;
  engine::Button* save = nullptr;
  engine::Text* saveTxt = nullptr;
  engine::Button* load = nullptr;
  engine::Text* loadTxt = nullptr;
  engine::Button* turnOver = nullptr;
  engine::Text* turnOverTxt = nullptr;
  engine::Button* hideBtn = nullptr;
  engine::GameObject* actionMenu = nullptr;
  engine::Button* actionMenuClose = nullptr;
  engine::Button* atk = nullptr;
  engine::Text* atkTxt = nullptr;
  engine::Button* skill = nullptr;
  engine::Text* skillTxt = nullptr;
  engine::Button* item = nullptr;
  engine::Text* itemTxt = nullptr;
  engine::Button* stay = nullptr;
  engine::Text* stayTxt = nullptr;
  engine::GameObject* skillMenu = nullptr;
  engine::Button* skillMenuClose = nullptr;
  engine::ScrollRect* skillSR = nullptr;
  engine::GameObject* skillRoot = nullptr;
  engine::GameObject* itemMenu = nullptr;
  engine::Button* itemMenuClose = nullptr;
  engine::ScrollRect* itemSR = nullptr;
  engine::GameObject* itemRoot = nullptr;
  engine::GameObject* gameHudPosUp = nullptr;
  engine::GameObject* gameHudPosDown = nullptr;
  engine::Image* weatherShow = nullptr;
  engine::Image* dramaMagicEffect = nullptr;
  engine::Button* showTurnBtn = nullptr;
  engine::Text* showTurn = nullptr;

  // ---- State -----------------------------------------------------------------------------------
  GameHudItemUI* HUDHead = nullptr;
  engine::Ref<Unit> unitCursor;
  FrameAnimator* weatherFrame = nullptr;
  FrameAnimator* dramaMagicFrame = nullptr;
  UIItemPool magicItemPool, itemItemPool, tileItemPool;
  kMenuType currentMenuType = kMenuTypeNone;
  bool isShowOver = false;
  float hideUITime = 0, showUITime = 0, closeTrunTime = 0;
  std::map<int, FrameAnimator::Frames> weatherDic;
  engine::Ref<Unit> unActionUnit;
  // Set by ShowTurn, cleared when the turn begins: only a banner whose turn has not begun yet
  // may begin it, whether or not the banner was hidden meanwhile.
  bool turnStartPending = false;
  // The map the banner was shown for: another battle's map never takes its turn start.
  engine::Ref<GameLayer> bannerMap;

  // ---- Panel -----------------------------------------------------------------------------------
  void AutoGetComponents() override;
  void Events() override;
  void OnInit() override;
  void OnDisplay(const UIArgs& obj) override;
  void OnBack() override;
  void OnHide() override;
  void Refresh() override {}
  void Update() override;

  // ---- Called by the battle --------------------------------------------------------------------
  void ShowTurn(int playerTurn, int turns, int maxTurns);
  void SetTurnNum(int turns, int maxTurns);
  void SetWeather(int wt);
  void RefreshInfoMenuWithUnit(Unit& unit);
  void DisplayInfoMenuWithUnit(Unit& unit);
  void HideInfoMenu();
  void DisplayActionMenu();
  void HideActionMenu();
  void DisplaySkillMenu();
  void HideSubMenu();
  void DisplayAllUIMenu();
  void HideAllUIMenu();
  void AnimOfAddWeatherEffectWith(int wt);
  std::shared_ptr<engine::Sequence> AnimOfAddMagicEffectWith(int numAnimCall);
  void CheckTurnOver();
  void DoTurnOver();

  // ---- Buttons ---------------------------------------------------------------------------------
  void CloseTurn();
  void Atk();
  void Skill();
  void Item();
  void Stay();
  void Menu();
  void SaveOnClick();
  void LoadOnClick();
  void ActionMenuClose();
  void SkillMenuClose();
  void ItemMenuClose();
  void TurnOver();
  void HideUIMenu();
  void DisplayUIMenu();
  void SelectUnAction();
  void MagicMenu();
  void ItemMenu();

 private:
  static GameLayer* Map();
  // The sprites of call animation n, frame 1 on, up to the first missing one.
  static FrameAnimator::Frames CallFrames(int numAnimCall);
  static void PlayCallSound(int numAnimCall);
  // The fade's end: begins the turn once, and never on a map that is closing.
  void FinishTurnBanner();
  void BackActingUnit();
  void ShowBanner(bool shown);

  std::shared_ptr<engine::ValueTween> bannerFade;
};
