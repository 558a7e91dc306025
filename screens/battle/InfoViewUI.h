// The unit view of the battle information menu: a row of one side's units, the selected unit's
// header and status effects, and five tabs about it.
#pragma once
#include <array>

#include "battle/Unit.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/ui/UIBase.h"
#include "foundation/ui/UIItemPool.h"
#include "screens/battle/AbilityViewUI.h"
#include "screens/battle/ArmsViewUI.h"
#include "screens/battle/EquipViewUI.h"
#include "screens/battle/SkillViewUI.h"
#include "screens/battle/SubInfoViewUI.h"

class InfoViewUI : public UIViewBase {
 public:
  enum kSubMenuType : int {
    kSubMenuTypeLegend = 0,
    kSubMenuTypeTeam = 1,
    kSubMenuTypeAbility = 2,
    kSubMenuTypeEquipment = 3,
    kSubMenuTypeMagic = 4,
  };
  static constexpr int kPooledRows = 10;

  engine::Ref<engine::Text> infoTitle;
  engine::Ref<engine::ScrollRect> infoView;
  engine::Ref<engine::GameObject> info;
  engine::Ref<engine::Text> heroName, lv, type;
  engine::Ref<engine::Slider> hp;
  engine::Ref<engine::Text> hpTxt, hpNum;
  engine::Ref<engine::Slider> mp;
  engine::Ref<engine::Text> mpTxt, mpNum;
  engine::Ref<engine::Slider> exp;
  engine::Ref<engine::Text> expTxt, expNum;
  engine::Ref<engine::Text> stateTitle, state;
  engine::Ref<engine::Toggle> subInfo;
  engine::Ref<engine::Text> subInfoTxt;
  engine::Ref<engine::Toggle> ability;
  engine::Ref<engine::Text> abilityTxt;
  engine::Ref<engine::Toggle> arms;
  engine::Ref<engine::Text> armsTxt;
  engine::Ref<engine::Toggle> equip;
  engine::Ref<engine::Text> equipTxt;
  engine::Ref<engine::Toggle> skill;
  engine::Ref<engine::Text> skillTxt;
  engine::Ref<engine::Button> find;
  engine::Ref<engine::Text> findTxt;
  engine::Ref<SubInfoViewUI> subInfoViewUI;
  engine::Ref<ArmsViewUI> armsViewUI;
  engine::Ref<AbilityViewUI> abilityViewUI;
  engine::Ref<EquipViewUI> equipViewUI;
  engine::Ref<SkillViewUI> skillViewUI;
  UIItemPool itemPool;
  bool isEnemy = false;
  engine::Ref<Unit> nowSelectHero;
  kSubMenuType curType = kSubMenuTypeLegend;

  void AutoGetComponents() override;
  void Init() override;
  void Events() override;
  // [isEnemy]: lists that side and shows its first unit in the biography tab.
  void OnDisplay(const UIArgs& obj) override;
  void Refresh() override;
  void Release() override {}
  void SetNowHero(Unit* unit);
  void ShowSubView(kSubMenuType menuType, bool value);

 private:
  // An empty side: a blank header and no tab.
  void ShowNobody();
  bool poolMade_ = false;
};
