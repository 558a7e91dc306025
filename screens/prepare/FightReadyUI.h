// The preparation menu between battles: six tabs (hero view, shop, encyclopedia, inventory,
// settings, difficulty) and the shop's buy and sell boxes, through which every trade goes.
#pragma once
#include <array>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/data/EquipmentData.h"
#include "foundation/data/EquipmentUnit.h"
#include "foundation/data/SundryUnit.h"
#include "foundation/ui/UIBase.h"
#include "screens/prepare/BagViewUI.h"
#include "screens/prepare/BookViewUI.h"
#include "screens/prepare/ReadyShopViewUI.h"
#include "screens/prepare/ReadyViewUI.h"
#include "screens/system/DifficultyViewUI.h"
#include "screens/system/SetViewUI.h"

inline constexpr const char* kFightReadyUIPath = "Prefab/UI/FightReadyUI";

class FightReadyUI : public UIBase {
 public:
  enum kSubMenuType : int {
    kSubMenuTypeMyInfo = 0,
    kSubMenuTypeShop = 1,
    kSubMenuTypeBook = 3,
    kSubMenuTypeBag = 4,
    kSubMenuTypeSet = 5,
    kSubMenuTypeDifficulty = 6,
  };
  // The group node the tab toggles sit under.
  static constexpr const char* kTabsNode = "tabs";

  engine::Ref<engine::Toggle> myInfo;
  engine::Ref<engine::Text> myInfoTxt;
  engine::Ref<engine::Toggle> shop;
  engine::Ref<engine::Text> shopTxt;
  engine::Ref<engine::Toggle> book;
  engine::Ref<engine::Text> bookTxt;
  engine::Ref<engine::Toggle> bag;
  engine::Ref<engine::Text> bagTxt;
  engine::Ref<engine::Toggle> set;
  engine::Ref<engine::Text> setTxt;
  engine::Ref<engine::Toggle> difficulty;
  engine::Ref<engine::Text> difficultyTxt;
  engine::Ref<engine::Button> close;
  engine::Ref<engine::Text> closeTxt;

  engine::Ref<engine::GameObject> buyAskBox;
  engine::Ref<engine::Button> buyAskClose;
  engine::Ref<engine::Text> buyTitle;
  engine::Ref<engine::InputField> buyNum;
  engine::Ref<engine::Text> buyPlaceholder;
  engine::Ref<engine::Button> buy;
  engine::Ref<engine::Text> buyTxt;
  engine::Ref<engine::Button> buyCancel;
  engine::Ref<engine::Text> buyCancelTxt;
  engine::Ref<engine::Button> buyAdd;
  engine::Ref<engine::Text> buyAddTxt;
  engine::Ref<engine::Button> buySub;
  engine::Ref<engine::Text> buySubTxt;

  engine::Ref<engine::GameObject> buyAskBox2;
  engine::Ref<engine::Button> buy2AskClose;
  engine::Ref<engine::Text> buy2Title;
  engine::Ref<engine::Button> buy2;
  engine::Ref<engine::Text> buy2Txt;
  engine::Ref<engine::Button> buy2Cancel;
  engine::Ref<engine::Text> buy2CancelTxt;

  engine::Ref<engine::GameObject> sellAskBox;
  engine::Ref<engine::Button> sellAskClose;
  engine::Ref<engine::Text> sellTitle;
  engine::Ref<engine::InputField> sellNum;
  engine::Ref<engine::Text> sellAskPlaceholder;
  engine::Ref<engine::Button> sell;
  engine::Ref<engine::Text> sellTxt;
  engine::Ref<engine::Button> sellCancel;
  engine::Ref<engine::Text> sellCancelTxt;
  engine::Ref<engine::Button> sellAdd;
  engine::Ref<engine::Text> sellAddTxt;
  engine::Ref<engine::Button> sellSub;
  engine::Ref<engine::Text> sellSubTxt;

  engine::Ref<engine::GameObject> sellAskBox2;
  engine::Ref<engine::Button> sell2AskClose;
  engine::Ref<engine::Text> sell2Title;
  engine::Ref<engine::Button> sell2;
  engine::Ref<engine::Text> sell2Txt;
  engine::Ref<engine::Button> sell2Cancel;
  engine::Ref<engine::Text> sell2CancelTxt;

  engine::Ref<ReadyViewUI> readyViewUI;
  engine::Ref<ReadyShopViewUI> readyShopViewUI;
  engine::Ref<BookViewUI> bookViewUI;
  engine::Ref<BagViewUI> bagViewUI;
  engine::Ref<SetViewUI> setViewUI;
  engine::Ref<DifficultyViewUI> difficultyViewUI;

  // What the boxes trade: a row of the item tables, and a piece and a stack the inventory owns
  // (only referred to: a piece or stack gone from the inventory reads as no selection).
  const EquipmentData* nowSelectEquipmentData = nullptr;
  std::weak_ptr<EquipmentUnit> nowSelectEquipmentUnit;
  std::weak_ptr<SundryUnit> nowSelectSundryUnit;

  void AutoGetComponents() override;
  void Events() override;
  void OnInit() override;
  // Every opening starts on the hero tab.
  void OnDisplay(const UIArgs& obj) override;
  // Every view, shown or hidden.
  void Refresh() override;
  void OnRelease() override;

  void ShowSubView(kSubMenuType type, bool value);

  void ShowBuyAskBox(const EquipmentData& data);
  void ShowBuyAskBox2(const EquipmentData& data);
  void ShowSellAskBox(const SundryUnitPtr& stack);
  void ShowSellAskBox2(const EquipmentUnitPtr& piece);

  void CloseBuyAskBox();
  void CloseBuy2AskBox();
  void CloseSellAskBox();
  void CloseSell2AskBox();
  void BuyAdd();
  void BuySub();
  void Buy();
  void Buy2();
  void SellAdd();
  void SellSub();
  void Sell();
  void Sell2();
  // The purchase of the selected row, by the row's own kind.
  void DoBuy();
  // What a confirmed sale sells: the selected stack (quantity box) or piece (confirmation box).
  enum class Sale { Stack, Piece };
  void DoSell(Sale what);

 private:
  std::array<UIViewBase*, 6> Views() const;
  UIViewBase* ViewOf(kSubMenuType type) const;
};
