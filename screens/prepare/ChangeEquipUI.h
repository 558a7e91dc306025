// The equipment change pop-up: one slot of one general, the worn piece beside the piece picked
// from the inventory in eight coloured stat columns; equips, swaps or takes off at once.
#pragma once
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/data/EquipmentUnit.h"
#include "foundation/data/InfoComponent.h"
#include "foundation/data/TeamData.h"
#include "foundation/ui/UIBase.h"
#include "foundation/ui/UIItemPool.h"
#include "screens/prepare/EquipRules.h"

inline constexpr const char* kChangeEquipUIPath = "Prefab/UI/ChangeEquipUI";

class ChangeEquipUI : public UIBase {
 public:
  // The worn piece.
  engine::Ref<engine::GameObject> nowEquip;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> nowTitle;
  engine::Ref<engine::Text> equipName;
  engine::Ref<engine::Text> equipLev;
  engine::Ref<engine::Slider> nowexp;
  engine::Ref<engine::Text> nowexpTxt;
  engine::Ref<engine::Text> nowexpNum;
  engine::Ref<engine::Text> hp, hpNum, mp, mpNum, gongji, gongjiNum, baofa, baofaNum;
  engine::Ref<engine::Text> fangyu, fangyuNum, shiqi, shiqiNum, jingshen, jingshenNum, yidong, yidongNum;
  engine::Ref<engine::Text> des;
  engine::Ref<engine::Button> check;
  engine::Ref<engine::Text> checkTxt;
  engine::Ref<engine::Button> unEq;
  engine::Ref<engine::Text> unEqTxt;
  engine::Ref<engine::Text> nowEq;
  // The picked piece.
  engine::Ref<engine::GameObject> selectEquip;
  engine::Ref<engine::Image> selecticon;
  engine::Ref<engine::Text> selectTitle;
  engine::Ref<engine::Text> selectequipName;
  engine::Ref<engine::Text> selectequipLev;
  engine::Ref<engine::Slider> selectexp;
  engine::Ref<engine::Text> selectexpTxt;
  engine::Ref<engine::Text> selectexpNum;
  engine::Ref<engine::Text> selecthp, selecthpNum, selectmp, selectmpNum, selectgongji, selectgongjiNum;
  engine::Ref<engine::Text> selectbaofa, selectbaofaNum, selectfangyu, selectfangyuNum, selectshiqi, selectshiqiNum;
  engine::Ref<engine::Text> selectjingshen, selectjingshenNum, selectyidong, selectyidongNum;
  engine::Ref<engine::Text> selectdes;
  engine::Ref<engine::Button> selectcheck;
  engine::Ref<engine::Text> selectcheckTxt;
  engine::Ref<engine::Button> change;
  engine::Ref<engine::Text> changeTxt;
  engine::Ref<engine::Text> selectEq;
  // The slot and the list.
  engine::Ref<engine::Text> type;
  engine::Ref<engine::ScrollRect> all;
  engine::Ref<engine::GameObject> allEquip;
  engine::Ref<engine::Button> close;

  InfoComponent* nowHero = nullptr;
  EquipmentUnitPtr nowEu;
  EquipmentUnitPtr nowSelectEu;
  kItemType currentItemType = kTypeWeapon;
  std::unique_ptr<UIItemPool> itemPool;
  std::vector<engine::Ref<engine::Text>> nowText;
  std::vector<engine::Ref<engine::Text>> selectText;
  const TeamData* teamData = nullptr;

  void AutoGetComponents() override;
  void Events() override;
  // The row pool (10 rows in advance), the value lists and the column labels.
  void OnInit() override;
  // [the general's InfoComponent, the slot as 1, 2 or 3].
  void OnDisplay(const UIArgs& obj) override;
  void Refresh() override;
  void OnRelease() override {}

  void CheckOnClick();
  void SelectCheckOnClick();
  void UnEq();
  void ChangeOnClick();

  void InitNowAbility();
  void InitSelectAbility();
  void ShowNowEquip();
  void ShowSelectEuqip();
  void SetColor();
  void HeroEquip();

 private:
  // The widgets of one side, so both sides fill the same way.
  struct Side {
    engine::GameObject* group;
    engine::Image* icon;
    engine::Text* name;
    engine::Text* level;
    engine::Slider* bar;
    engine::Text* expNum;
    std::vector<engine::Ref<engine::Text>>& values;
    engine::Text* effect;
  };
  Side NowSide();
  Side SelectSide();
  void ShowSide(const Side& side, const EquipmentUnitPtr& unit);
  static void InitSide(const Side& side);
  static void OpenDetails(const EquipmentUnitPtr& unit);
};
