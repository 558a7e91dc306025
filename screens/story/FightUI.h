// The sortie screen: the player picks the generals for the next battle within the limits the
// story set (fixed members, barred generals, a maximum), sees one general's attributes and the
// deployment map, and hands the sortie to the story stage.
#pragma once
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/data/InfoComponent.h"
#include "foundation/kit/RadarMap.h"
#include "foundation/ui/UIBase.h"
#include "foundation/ui/UIItemPool.h"
#include "screens/story/FightMapViewUI.h"

inline constexpr const char* kFightUIPath = "Prefab/UI/FightUI";
inline constexpr const char* kFightHeroItemUIPath = "Prefab/UI/FightHeroItemUI";

class FightUI : public UIBase {
 public:
  engine::Ref<engine::Button> close;
  engine::Ref<engine::ScrollRect> heroSR;
  engine::Ref<engine::GameObject> hero;
  engine::Ref<engine::Text> xianzhi;
  engine::Ref<engine::Dropdown> paixu;
  engine::Ref<engine::Text> placeName;
  engine::Ref<engine::Text> heroName;
  engine::Ref<engine::Text> heroLv;
  engine::Ref<RadarMap> wuweitui;
  engine::Ref<engine::Text> gongji, shiqi, fangyu, jingshen, baofa;
  engine::Ref<engine::Button> fight;
  engine::Ref<engine::Text> fightTxt;
  engine::Ref<engine::Button> map;
  engine::Ref<engine::Text> mapTxt;
  engine::Ref<FightMapViewUI> fightMapViewUI;
  int currentChosedNum = 0;
  int requisiteNum = 0;
  UIItemPool itemPool;
  std::vector<std::shared_ptr<InfoComponent>> players;
  std::vector<std::shared_ptr<InfoComponent>> selectPlayers;
  int sortType = 0;
  int needNum = 0;

  void AutoGetComponents() override;
  void OnInit() override;
  void OnDisplay(const UIArgs& obj) override;
  void Events() override;
  void Refresh() override {}
  void OnRelease() override {}

  void RefreshXianzhi();
  void SetSort();
  void SetSelectInfo(const std::shared_ptr<InfoComponent>& nowSelect);
  void Change(int index);
  void FightOnClick();
  void MapOnClick();
  void CloseUI();

  // The place of a chosen general in selectPlayers, −1 when not chosen.
  int ChosenPosition(const InfoComponent& info) const;
};
