// The battle information menu: a tabbed panel over the battle HUD with the own and enemy units,
// the overview map, the victory conditions, the encyclopedia and the settings. It only switches
// between its views and forwards its lifecycle to them; "find" closes it on the chosen unit.
#pragma once
#include <array>

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/ui/UIBase.h"
#include "screens/battle/InfoViewUI.h"
#include "screens/battle/MapViewUI.h"
#include "screens/battle/WinMessageViewUI.h"
#include "screens/prepare/BookViewUI.h"
#include "screens/system/SetViewUI.h"

class BattleInfoMenuUI : public UIBase {
 public:
  enum kSubMenuType : int {
    kSubMenuTypeMyInfo = 0,
    kSubMenuTypeEnemyInfo = 1,
    kSubMenuTypeMap = 2,
    kSubMenuTypeWin = 3,
    kSubMenuTypeBook = 5,
    kSubMenuTypeSet = 6,
  };

  engine::Ref<engine::Button> close;
  engine::Ref<engine::Text> closeTxt;
  engine::Ref<engine::Toggle> myInfo;
  engine::Ref<engine::Text> myInfoTxt;
  engine::Ref<engine::Toggle> enemyInfo;
  engine::Ref<engine::Text> enemyInfoTxt;
  engine::Ref<engine::Toggle> map;
  engine::Ref<engine::Text> mapTxt;
  engine::Ref<engine::Toggle> win;
  engine::Ref<engine::Text> winTxt;
  engine::Ref<engine::Toggle> book;
  engine::Ref<engine::Text> bookTxt;
  engine::Ref<engine::Toggle> set;
  engine::Ref<engine::Text> setTxt;
  engine::Ref<InfoViewUI> infoViewUI;
  engine::Ref<MapViewUI> mapViewUI;
  engine::Ref<WinMessageViewUI> winMessageViewUI;
  engine::Ref<BookViewUI> bookViewUI;
  engine::Ref<SetViewUI> setViewUI;

  // The widgets, then each view attached to its child and given its own widgets.
  void AutoGetComponents() override;
  void Events() override;
  // The views' Init, then the labels.
  void OnInit() override;
  // Every opening starts on the own units.
  void OnDisplay(const UIArgs& obj) override;
  // Every view, hidden ones too.
  void Refresh() override;
  void OnRelease() override;

  void ShowSubView(kSubMenuType type, bool value);
  // Closes the menu and brings the camera and the tile cursor to the selected unit.
  void Find();

 private:
  // In the order the menu drives them: unit, map, conditions, encyclopedia, settings.
  std::array<UIViewBase*, 5> Views() const;
};
