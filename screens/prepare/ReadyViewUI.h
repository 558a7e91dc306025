// The hero view, the first tab of the preparation menu: the player's generals in a sideways list
// and the sheet of the one chosen: points, equipment slots that open the change pop-up, the fruit
// button, and three pages (attributes with the stat chart, troop, strategies).
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/data/InfoComponent.h"
#include "foundation/kit/RadarMap.h"
#include "foundation/ui/UIBase.h"
#include "foundation/ui/UIItemPool.h"
#include "screens/battle/InfoStatTexts.h"
#include "screens/prepare/EquipRules.h"

inline constexpr const char* kUseGuoUIPath = "Prefab/UI/UseGuoUI";

class ReadyViewUI : public UIViewBase {
 public:
  static constexpr int kPooledRows = 10;

  engine::Ref<engine::Text> readyTitle;
  engine::Ref<engine::ScrollRect> readyView;
  engine::Ref<engine::GameObject> info;
  engine::Ref<engine::Text> heroName, lv;
  engine::Ref<engine::Text> type;
  engine::Ref<engine::Text> weapon, arm;
  engine::Ref<engine::Slider> hp;
  engine::Ref<engine::Text> hpTxt, hpNum;
  engine::Ref<engine::Slider> mp;
  engine::Ref<engine::Text> mpTxt, mpNum;
  engine::Ref<engine::Slider> exp;
  engine::Ref<engine::Text> expTxt, expNum;
  engine::Ref<engine::Image> weaponIcon;
  engine::Ref<engine::Text> weaponName, weaponLv, weaponChange;
  engine::Ref<engine::Button> weaponShow;
  engine::Ref<engine::Image> armorIcon;
  engine::Ref<engine::Text> armorName, armorLv, armorChange;
  engine::Ref<engine::Button> armorShow;
  engine::Ref<engine::Image> assistIcon;
  engine::Ref<engine::Text> assistName, assistLv, assistChange;
  engine::Ref<engine::Button> assistShow;
  engine::Ref<engine::Button> guo;
  engine::Ref<engine::Text> guoTxt;
  engine::Ref<engine::Toggle> attributeTab;
  engine::Ref<engine::Text> attributeTabTxt;
  engine::Ref<engine::Toggle> bingzhong;
  engine::Ref<engine::Text> bingzhongTxt;
  engine::Ref<engine::Toggle> skill;
  engine::Ref<engine::Text> skillTxt;
  engine::Ref<engine::GameObject> allInfo;
  // The six ability rows of the attributes page (the general's current values)...
  InfoStatTexts allInfoStats;
  // ...and of the troop page (the troop type's grades).
  engine::Ref<engine::Text> bgongji, bgongjiNum;
  engine::Ref<engine::Text> bjingshen, bjingshenNum;
  engine::Ref<engine::Text> bshiqi, bshiqiNum;
  engine::Ref<engine::Text> bfangyu, bfangyuNum;
  engine::Ref<engine::Text> bbaofa, bbaofaNum;
  engine::Ref<engine::Text> byidong, byidongNum;
  engine::Ref<RadarMap> wuweitui;
  engine::Ref<engine::Text> wuli, yunqi, tongshuai, zhili, minjie;
  engine::Ref<engine::GameObject> bingInfo;
  engine::Ref<engine::Image> icon, atkicon;
  engine::Ref<engine::Text> bingdes;
  engine::Ref<engine::ScrollRect> unitSkillSr;
  engine::Ref<engine::GameObject> unitSkill;

  // The roster record shown; the roster owns it.
  std::shared_ptr<InfoComponent> nowSelectHero;
  std::optional<UIItemPool> itemPool;
  std::optional<UIItemPool> skillItemPool;

  void AutoGetComponents() override;
  void Init() override;
  void Events() override;
  // Lists the generals by hero number and shows the first on the attributes page.
  void OnDisplay(const UIArgs& obj) override;
  void Refresh() override;
  void SetNowHero(const std::shared_ptr<InfoComponent>& record);

  void WeaponShowOnClick();
  void ArmorShowOnClick();
  void AssistShowOnClick();
  // The three pages rely on their exclusive group: the old page's off arrives before the new
  // one's on, which leaves only the new page shown.
  void ShowAttributes(bool value);
  void ShowBingzhong(bool value);
  void ShowSkill(bool value);
  void UseGuoOnClick();

 private:
  void OpenChangeEquip(kItemType slot);
  void ShowSlot(const EquipmentUnitPtr& piece, const engine::Ref<engine::Image>& slotIcon,
                const engine::Ref<engine::Text>& slotName, const engine::Ref<engine::Text>& slotLv) const;
  void ShowPages(bool attributes, bool troop, bool strategies);
  // The sorted list the rows point into, kept while they show it.
  std::vector<std::shared_ptr<InfoComponent>> shownGenerals;
};
