// The preparation menu and its trade boxes.
#include "screens/prepare/FightReadyUI.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "foundation/data/Bag.h"
#include "foundation/kit/AudioEngine.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/UITools.h"
#include "screens/ViewHosting.h"
#include "screens/prepare/TradeRules.h"

namespace {

// Runs a menu of six tabbed views and four trade boxes laid over them. AutoGetComponents must come
// first, since Events and OnInit work on the references it fills. A Show...Box call stores the
// selected item and puts "1" in a quantity field; the box's buttons change that field, and the
// confirm button hides the box and passes to DoBuy or DoSell. These read the field and the
// selection again, check the quantity, call Bag, and finish through EndTrade.
constexpr int kMyInfoText = 44;
constexpr int kShopText = 107;
constexpr int kBookText = 39;
constexpr int kBagText = 120;
constexpr int kSetText = 215;
constexpr int kDifficultyText = 227;
constexpr int kCloseText = 11;
constexpr int kCancelText = 2;
constexpr int kSellText = 10;
constexpr int kBuyTitleText = 121;
constexpr int kQuantityPlaceholderText = 122;
constexpr int kBuyText = 123;
constexpr int kBuyQuestionText = 124;
constexpr int kSellTitleText = 125;
constexpr int kSellQuestionText = 126;
constexpr int kBuyItemQuestionText = 102;
constexpr int kSellItemQuestionText = 105;
constexpr int kUnreadableQuantityText = 103;
constexpr int kMoneyShortText = 104;
constexpr int kFruitReceivedText = 106;
constexpr const char* kTradeSound = "Se10";

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* shown = label.Get()) shown->text = text;
}

void ShowBox(const engine::Ref<engine::GameObject>& box, bool shown) {
  if (engine::GameObject* object = box.Get()) object->SetActive(shown);
}

void SetField(const engine::Ref<engine::InputField>& field, const std::string& text) {
  if (engine::InputField* shown = field.Get()) shown->SetText(text);
}

// A missing field reads as empty text, so the quantity handlers can parse the result without a
// null check of their own.
std::string FieldText(const engine::Ref<engine::InputField>& field) {
  engine::InputField* shown = field.Get();
  return shown ? shown->text() : "";
}

// The tab toggles sit under a common node, while the close button, boxes and views are looked up
// without this prefix.
std::string Tab(const char* path) { return std::string(FightReadyUI::kTabsNode) + "/" + path; }

// A quantity that does not read, or that no trade takes, is echoed back and nothing happens.
void RefuseQuantity(const std::string& typed) {
  UIManager::Instance().ShowMessage(UITools::GetText(kUnreadableQuantityText, {TradeRules::EchoedInput(typed)}));
}

// Every trade the boxes pass to the inventory ends the same way, bought or not.
void EndTrade() {
  // This runs after the Bag call, so the refresh reads the inventory as the trade left it.
  AudioEngine::GetInstance().PlayEffect(kTradeSound, nullptr, 1);
  UIManager::Instance().RefreshActiveUI();
}

}  // namespace

// The paths must match the prefab's node names. Later code checks most references before use, so a
// renamed node tends to show up as a label or button that does nothing rather than as a crash.
void FightReadyUI::AutoGetComponents() {
  myInfo = AcquireComponent<engine::Toggle>(Tab("myInfo_tog"));
  myInfoTxt = AcquireComponent<engine::Text>(Tab("myInfo_tog/myInfoTxt_txt"));
  shop = AcquireComponent<engine::Toggle>(Tab("shop_tog"));
  shopTxt = AcquireComponent<engine::Text>(Tab("shop_tog/shopTxt_txt"));
  book = AcquireComponent<engine::Toggle>(Tab("book_tog"));
  bookTxt = AcquireComponent<engine::Text>(Tab("book_tog/bookTxt_txt"));
  bag = AcquireComponent<engine::Toggle>(Tab("bag_tog"));
  bagTxt = AcquireComponent<engine::Text>(Tab("bag_tog/bagTxt_txt"));
  set = AcquireComponent<engine::Toggle>(Tab("set_tog"));
  setTxt = AcquireComponent<engine::Text>(Tab("set_tog/setTxt_txt"));
  difficulty = AcquireComponent<engine::Toggle>(Tab("difficulty_tog"));
  difficultyTxt = AcquireComponent<engine::Text>(Tab("difficulty_tog/difficultyTxt_txt"));
  close = AcquireComponent<engine::Button>("close_btn");
  closeTxt = AcquireComponent<engine::Text>("close_btn/closeTxt_txt");

  buyAskBox = AcquireGameObject("buyAskBox_obj");
  buyAskClose = AcquireComponent<engine::Button>("buyAskBox_obj/buyAskClose_btn");
  buyTitle = AcquireComponent<engine::Text>("buyAskBox_obj/back/buyTitle_txt");
  buyNum = AcquireComponent<engine::InputField>("buyAskBox_obj/back/buyNum_InputField");
  buyPlaceholder = AcquireComponent<engine::Text>("buyAskBox_obj/back/buyNum_InputField/buyPlaceholder_txt");
  buy = AcquireComponent<engine::Button>("buyAskBox_obj/back/buy_btn");
  buyTxt = AcquireComponent<engine::Text>("buyAskBox_obj/back/buy_btn/buyTxt_txt");
  buyCancel = AcquireComponent<engine::Button>("buyAskBox_obj/back/buyCancel_btn");
  buyCancelTxt = AcquireComponent<engine::Text>("buyAskBox_obj/back/buyCancel_btn/buyCancelTxt_txt");
  buyAdd = AcquireComponent<engine::Button>("buyAskBox_obj/back/buyAdd_btn");
  buyAddTxt = AcquireComponent<engine::Text>("buyAskBox_obj/back/buyAdd_btn/buyAddTxt_txt");
  buySub = AcquireComponent<engine::Button>("buyAskBox_obj/back/buySub_btn");
  buySubTxt = AcquireComponent<engine::Text>("buyAskBox_obj/back/buySub_btn/buySubTxt_txt");

  // This second box has no quantity field of its own; its purchase takes the quantity from buyNum
  // in the first box.
  buyAskBox2 = AcquireGameObject("buyAskBox2_obj");
  buy2AskClose = AcquireComponent<engine::Button>("buyAskBox2_obj/buy2AskClose_btn");
  buy2Title = AcquireComponent<engine::Text>("buyAskBox2_obj/back/buy2Title_txt");
  buy2 = AcquireComponent<engine::Button>("buyAskBox2_obj/back/buy2_btn");
  buy2Txt = AcquireComponent<engine::Text>("buyAskBox2_obj/back/buy2_btn/buy2Txt_txt");
  buy2Cancel = AcquireComponent<engine::Button>("buyAskBox2_obj/back/buy2Cancel_btn");
  buy2CancelTxt = AcquireComponent<engine::Text>("buyAskBox2_obj/back/buy2Cancel_btn/buy2CancelTxt_txt");

  sellAskBox = AcquireGameObject("sellAskBox_obj");
  sellAskClose = AcquireComponent<engine::Button>("sellAskBox_obj/sellAskClose_btn");
  sellTitle = AcquireComponent<engine::Text>("sellAskBox_obj/back/sellTitle_txt");
  sellNum = AcquireComponent<engine::InputField>("sellAskBox_obj/back/sellNum_InputField");
  sellAskPlaceholder = AcquireComponent<engine::Text>("sellAskBox_obj/back/sellNum_InputField/sellAskPlaceholder_txt");
  sell = AcquireComponent<engine::Button>("sellAskBox_obj/back/sell_btn");
  sellTxt = AcquireComponent<engine::Text>("sellAskBox_obj/back/sell_btn/sellTxt_txt");
  sellCancel = AcquireComponent<engine::Button>("sellAskBox_obj/back/sellCancel_btn");
  sellCancelTxt = AcquireComponent<engine::Text>("sellAskBox_obj/back/sellCancel_btn/sellCancelTxt_txt");
  sellAdd = AcquireComponent<engine::Button>("sellAskBox_obj/back/sellAdd_btn");
  sellAddTxt = AcquireComponent<engine::Text>("sellAskBox_obj/back/sellAdd_btn/sellAddTxt_txt");
  sellSub = AcquireComponent<engine::Button>("sellAskBox_obj/back/sellSub_btn");
  sellSubTxt = AcquireComponent<engine::Text>("sellAskBox_obj/back/sellSub_btn/sellSubTxt_txt");

  // As with buying, the confirmation for a single piece has no input field and borrows sellNum
  // from the stack box.
  sellAskBox2 = AcquireGameObject("sellAskBox2_obj");
  sell2AskClose = AcquireComponent<engine::Button>("sellAskBox2_obj/sell2AskClose_btn");
  sell2Title = AcquireComponent<engine::Text>("sellAskBox2_obj/back/sell2Title_txt");
  sell2 = AcquireComponent<engine::Button>("sellAskBox2_obj/back/sell2_btn");
  sell2Txt = AcquireComponent<engine::Text>("sellAskBox2_obj/back/sell2_btn/sell2Txt_txt");
  sell2Cancel = AcquireComponent<engine::Button>("sellAskBox2_obj/back/sell2Cancel_btn");
  sell2CancelTxt = AcquireComponent<engine::Text>("sellAskBox2_obj/back/sell2Cancel_btn/sell2CancelTxt_txt");

  readyViewUI = AttachView<ReadyViewUI>(*this, "ReadyViewUI", "FightReadyUI");
  readyShopViewUI = AttachView<ReadyShopViewUI>(*this, "ReadyShopViewUI", "FightReadyUI");
  bookViewUI = AttachView<BookViewUI>(*this, "BookViewUI", "FightReadyUI");
  bagViewUI = AttachView<BagViewUI>(*this, "BagViewUI", "FightReadyUI");
  setViewUI = AttachView<SetViewUI>(*this, "SetViewUI", "FightReadyUI");
  difficultyViewUI = AttachView<DifficultyViewUI>(*this, "DifficultyViewUI", "FightReadyUI");
}

// Entries are null for views that were not attached, so each loop over this array checks before
// calling. A new view has to be added here as well as in ViewOf, or it would miss Init, Events,
// Refresh, Release and the closing on a tab change.
std::array<UIViewBase*, 6> FightReadyUI::Views() const {
  return {readyViewUI.Get(), readyShopViewUI.Get(), bookViewUI.Get(),
          bagViewUI.Get(),   setViewUI.Get(),       difficultyViewUI.Get()};
}

UIViewBase* FightReadyUI::ViewOf(kSubMenuType type) const {
  switch (type) {
    case kSubMenuTypeMyInfo: return readyViewUI.Get();
    case kSubMenuTypeShop: return readyShopViewUI.Get();
    case kSubMenuTypeBook: return bookViewUI.Get();
    case kSubMenuTypeBag: return bagViewUI.Get();
    case kSubMenuTypeSet: return setViewUI.Get();
    case kSubMenuTypeDifficulty: return difficultyViewUI.Get();
  }
  // Reached only for a value outside the six cases. Leaving out a default lets the compiler warn
  // when a new tab type has no case.
  return nullptr;
}

void FightReadyUI::Events() {
  // The views get their events from here, before the menu wires its own tabs and boxes.
  for (UIViewBase* view : Views())
    if (view) view->Events();
  const std::array<std::pair<engine::Toggle*, kSubMenuType>, 6> tabs = {{{myInfo.Get(), kSubMenuTypeMyInfo},
                                                                         {shop.Get(), kSubMenuTypeShop},
                                                                         {book.Get(), kSubMenuTypeBook},
                                                                         {bag.Get(), kSubMenuTypeBag},
                                                                         {set.Get(), kSubMenuTypeSet},
                                                                         {difficulty.Get(), kSubMenuTypeDifficulty}}};
  // The callback runs long after the loop has ended, so it keeps its own copy of the type. It
  // receives both on and off changes; ShowSubView sorts them out.
  for (const auto& [toggle, type] : tabs)
    ToggleOnValueChangedEvent(toggle, [this, type = type](bool on) { ShowSubView(type, on); });
  ButtonOnClickEvent(close.Get(), [this] { Close(); });

  // The cancel button and the separate close button do the same thing in all four boxes: they hide
  // the box and trade nothing.
  ButtonOnClickEvent(buyCancel.Get(), [this] { CloseBuyAskBox(); });
  ButtonOnClickEvent(buyAskClose.Get(), [this] { CloseBuyAskBox(); });
  ButtonOnClickEvent(buyAdd.Get(), [this] { BuyAdd(); });
  ButtonOnClickEvent(buySub.Get(), [this] { BuySub(); });
  ButtonOnClickEvent(buy.Get(), [this] { Buy(); });
  ButtonOnClickEvent(buy2Cancel.Get(), [this] { CloseBuy2AskBox(); });
  ButtonOnClickEvent(buy2AskClose.Get(), [this] { CloseBuy2AskBox(); });
  ButtonOnClickEvent(buy2.Get(), [this] { Buy2(); });
  ButtonOnClickEvent(sellCancel.Get(), [this] { CloseSellAskBox(); });
  ButtonOnClickEvent(sellAskClose.Get(), [this] { CloseSellAskBox(); });
  ButtonOnClickEvent(sellAdd.Get(), [this] { SellAdd(); });
  ButtonOnClickEvent(sellSub.Get(), [this] { SellSub(); });
  ButtonOnClickEvent(sell.Get(), [this] { Sell(); });
  ButtonOnClickEvent(sell2Cancel.Get(), [this] { CloseSell2AskBox(); });
  ButtonOnClickEvent(sell2AskClose.Get(), [this] { CloseSell2AskBox(); });
  ButtonOnClickEvent(sell2.Get(), [this] { Sell2(); });
}

// The views are initialised first, then the fixed labels are written once. Labels that depend on
// an item are set when their box opens.
void FightReadyUI::OnInit() {
  for (UIViewBase* view : Views())
    if (view) view->Init();
  SetLabel(myInfoTxt, UITools::GetText(kMyInfoText));
  SetLabel(shopTxt, UITools::GetText(kShopText));
  SetLabel(bookTxt, UITools::GetText(kBookText));
  SetLabel(bagTxt, UITools::GetText(kBagText));
  SetLabel(setTxt, UITools::GetText(kSetText));
  SetLabel(difficultyTxt, UITools::GetText(kDifficultyText));
  SetLabel(closeTxt, UITools::GetText(kCloseText));
  SetLabel(buyTitle, UITools::GetText(kBuyTitleText));
  SetLabel(buyPlaceholder, UITools::GetText(kQuantityPlaceholderText));
  SetLabel(buyTxt, UITools::GetText(kBuyText));
  SetLabel(buyCancelTxt, UITools::GetText(kCancelText));
  // This is only a starting title: ShowBuyAskBox2 replaces it with a question naming the item, and
  // ShowSellAskBox2 does the same for sell2Title.
  SetLabel(buy2Title, UITools::GetText(kBuyQuestionText));
  SetLabel(buy2Txt, UITools::GetText(kBuyText));
  SetLabel(buy2CancelTxt, UITools::GetText(kCancelText));
  SetLabel(sellTitle, UITools::GetText(kSellTitleText));
  SetLabel(sellAskPlaceholder, UITools::GetText(kQuantityPlaceholderText));
  SetLabel(sellTxt, UITools::GetText(kSellText));
  SetLabel(sellCancelTxt, UITools::GetText(kCancelText));
  SetLabel(sell2Title, UITools::GetText(kSellQuestionText));
  SetLabel(sell2Txt, UITools::GetText(kSellText));
  SetLabel(sell2CancelTxt, UITools::GetText(kCancelText));
}

// The menu opens on the first tab whatever was shown before. The direct ShowSubView call does not
// rely on SetIsOn raising a change, so the view also appears when the toggle was already on or is
// missing. Should the callback run too, the result is the same view shown.
void FightReadyUI::OnDisplay(const UIArgs&) {
  if (engine::Toggle* first = myInfo.Get()) first->SetIsOn(true);
  ShowSubView(kSubMenuTypeMyInfo, true);
}

// Refreshes every attached view, the closed ones included, not just the one on display.
void FightReadyUI::Refresh() {
  for (UIViewBase* view : Views())
    if (view) view->Refresh();
}

void FightReadyUI::OnRelease() {
  for (UIViewBase* view : Views())
    if (view) view->Release();
}

// Switching tabs can report an off for the old toggle and an on for the new one. Only the on does
// any work; acting on the off would bring the old view back.
void FightReadyUI::ShowSubView(kSubMenuType type, bool value) {
  if (!value) return;
  // All views are closed before the lookup, so at most one stays open. If the chosen view is
  // missing, the menu is left with none.
  for (UIViewBase* view : Views())
    if (view) view->Close();
  UIViewBase* shown = ViewOf(type);
  if (!shown) return;
  shown->Display({});
  shown->Refresh();
}

// Only the address of the record is kept, so the caller's data must outlive the box and the
// purchase that follows.
void FightReadyUI::ShowBuyAskBox(const EquipmentData& data) {
  nowSelectEquipmentData = &data;
  ShowBox(buyAskBox, true);
  SetField(buyNum, "1");
}

// DoBuy reads buyNum for both boxes. Without the reset below, a "7" left from an earlier purchase
// of sundries would become the quantity for this piece.
void FightReadyUI::ShowBuyAskBox2(const EquipmentData& data) {
  nowSelectEquipmentData = &data;
  ShowBox(buyAskBox2, true);
  SetLabel(buy2Title, UITools::GetText(kBuyItemQuestionText, {UITools::GetText(data.name)}));
  // The confirmation buys exactly one piece.
  SetField(buyNum, "1");
}

// The selection does not keep the stack alive: the handlers have to lock it and cope with a stack
// that has gone in the meantime.
void FightReadyUI::ShowSellAskBox(const SundryUnitPtr& stack) {
  nowSelectSundryUnit = stack;
  ShowBox(sellAskBox, true);
  SetField(sellNum, "1");
}

// A null piece, or one without a record, still opens the box, with an empty name in the question.
// DoSell then logs and stops. The reset of sellNum matters because DoSell accepts no quantity
// above 1 for a piece.
void FightReadyUI::ShowSellAskBox2(const EquipmentUnitPtr& piece) {
  nowSelectEquipmentUnit = piece;
  ShowBox(sellAskBox2, true);
  const EquipmentData* item = piece ? piece->equipment : nullptr;
  SetLabel(sell2Title, UITools::GetText(kSellItemQuestionText, {item ? UITools::GetText(item->name) : ""}));
  SetField(sellNum, "1");
}

// The four closers only hide. The selection and the typed quantity stay, which lets Buy, Buy2,
// Sell and Sell2 close the box before the trade reads them.
void FightReadyUI::CloseBuyAskBox() { ShowBox(buyAskBox, false); }
void FightReadyUI::CloseBuy2AskBox() { ShowBox(buyAskBox2, false); }
void FightReadyUI::CloseSellAskBox() { ShowBox(sellAskBox, false); }
void FightReadyUI::CloseSell2AskBox() { ShowBox(sellAskBox2, false); }

// The typed text is parsed before the selection is checked, so unreadable input is reported even
// when no item is chosen.
void FightReadyUI::BuyAdd() {
  const std::string typed = FieldText(buyNum);
  std::optional<int> quantity = TradeRules::ParseQuantity(typed);
  if (!quantity) return RefuseQuantity(typed);
  if (!nowSelectEquipmentData) {
    engine::Log::Info("FightReadyUI: no item is chosen to buy");
    return;
  }
  // Money is read at each click, so the step follows the current balance rather than the one at
  // the time the box opened.
  const int money = Bag::GetInstance().money;
  SetField(buyNum, std::to_string(TradeRules::BuyPlus(*quantity, money, nowSelectEquipmentData->price)));
}

// Stepping down needs neither the item nor the money, so it works without a selection.
void FightReadyUI::BuySub() {
  const std::string typed = FieldText(buyNum);
  std::optional<int> quantity = TradeRules::ParseQuantity(typed);
  if (!quantity) return RefuseQuantity(typed);
  SetField(buyNum, std::to_string(TradeRules::Minus(*quantity)));
}

void FightReadyUI::SellAdd() {
  const std::string typed = FieldText(sellNum);
  std::optional<int> quantity = TradeRules::ParseQuantity(typed);
  if (!quantity) return RefuseQuantity(typed);
  // The lock both tests that the stack still exists and holds it while its sum is read. The sum is
  // passed on as the number the player has.
  SundryUnitPtr stack = nowSelectSundryUnit.lock();
  if (!stack) {
    engine::Log::Info("FightReadyUI: no stack is chosen to sell");
    return;
  }
  SetField(sellNum, std::to_string(TradeRules::SellPlus(*quantity, stack->sum)));
}

void FightReadyUI::SellSub() {
  const std::string typed = FieldText(sellNum);
  std::optional<int> quantity = TradeRules::ParseQuantity(typed);
  if (!quantity) return RefuseQuantity(typed);
  SetField(sellNum, std::to_string(TradeRules::Minus(*quantity)));
}

// The box goes away first, so it is closed whether the purchase succeeds, is refused or finds no
// item. A refusal message then appears without the box.
void FightReadyUI::Buy() {
  CloseBuyAskBox();
  DoBuy();
}

void FightReadyUI::Buy2() {
  CloseBuy2AskBox();
  DoBuy();
}

// The stack and piece selections are separate and neither clears the other, so both may be set at
// once. The Sale value tells DoSell which one this box was about.
void FightReadyUI::Sell() {
  CloseSellAskBox();
  DoSell(Sale::Stack);
}

void FightReadyUI::Sell2() {
  CloseSell2AskBox();
  DoSell(Sale::Piece);
}

// Shared by both buy boxes. Checks run from the cheapest up: readable quantity, chosen item, then
// whether that quantity is allowed for the kind. Each failure returns before Bag is touched and
// without the trade sound or refresh.
void FightReadyUI::DoBuy() {
  const std::string typed = FieldText(buyNum);
  std::optional<int> quantity = TradeRules::ParseQuantity(typed);
  if (!quantity) return RefuseQuantity(typed);
  const EquipmentData* item = nowSelectEquipmentData;
  if (!item) {
    engine::Log::Info("FightReadyUI: no item is chosen to buy");
    return;
  }
  // The row's own kind decides, whatever kind the shop shows now.
  if (!TradeRules::BuyQuantityAllowed(*quantity, item->itemType != kTypeSundry)) return RefuseQuantity(typed);
  Bag& inventory = Bag::GetInstance();
  bool bought = false;
  // Each kind has its own Bag call, and the item's record picks it. A new kind in kItemType needs
  // a case here, or it ends in the warning below.
  switch (item->itemType) {
    case kTypeSundry: bought = inventory.BuySundryWith(item, *quantity); break;
    case kTypeWeapon: bought = inventory.BuyWeaponWith(item, *quantity); break;
    case kTypeArmor: bought = inventory.BuyArmorWith(item, *quantity); break;
    case kTypeAssist: bought = inventory.BuyAssistWith(item, *quantity); break;
    default:
      engine::Log::Warning("FightReadyUI: item " + std::to_string(item->num) + " is of no kind a shop sells");
      return;
  }
  // A false result is reported to the player as too little money. EndTrade follows in either case,
  // so the sound and the refresh do not prove that something was bought.
  if (!bought) UIManager::Instance().ShowMessage(UITools::GetText(kMoneyShortText));
  EndTrade();
}

// Serves both sell boxes, which share the sellNum field. The quantity is parsed first; after that
// the stack and the piece take separate paths with their own selection and limit.
void FightReadyUI::DoSell(Sale what) {
  const std::string typed = FieldText(sellNum);
  std::optional<int> quantity = TradeRules::ParseQuantity(typed);
  if (!quantity) return RefuseQuantity(typed);
  Bag& inventory = Bag::GetInstance();
  if (what == Sale::Stack) {
    // The local shared pointer keeps the stack alive until the function returns, even if the sale
    // makes the inventory drop its own reference.
    SundryUnitPtr stack = nowSelectSundryUnit.lock();
    if (!stack || !stack->sundry) {
      engine::Log::Info("FightReadyUI: no stack is chosen to sell");
      return;
    }
    // The limit is the stack's sum at this moment, not at the time the box opened. The quantity
    // can be typed freely, so the plus button's own limit is not enough.
    if (!TradeRules::SaleQuantityAllowed(*quantity, stack->sum)) return RefuseQuantity(typed);
    inventory.SellSundryUnit(stack, *quantity);
    return EndTrade();
  }
  EquipmentUnitPtr piece = nowSelectEquipmentUnit.lock();
  if (!piece || !piece->equipment) {
    engine::Log::Info("FightReadyUI: no piece is chosen to sell");
    return;
  }
  // A piece is a single object, so the limit passed is 1. The Bag calls below take no quantity,
  // which makes this the only place where it counts.
  if (!TradeRules::SaleQuantityAllowed(*quantity, 1)) return RefuseQuantity(typed);
  // Selling a weapon or an armour may hand back another item, which is then announced by name. It
  // stays null for assist items and when the sale yields nothing.
  const EquipmentData* fruit = nullptr;
  switch (piece->equipment->itemType) {
    case kTypeWeapon: fruit = inventory.SellWeapon(piece); break;
    case kTypeArmor: fruit = inventory.SellArmor(piece); break;
    case kTypeAssist: inventory.SellAssist(piece); break;
    default:
      engine::Log::Warning("FightReadyUI: piece " + std::to_string(piece->num) + " is of no kind a shop buys back");
      return;
  }
  // The message comes before EndTrade, the same order as in DoBuy.
  if (fruit) UIManager::Instance().ShowMessage(UITools::GetText(kFruitReceivedText, {UITools::GetText(fruit->name)}));
  EndTrade();
}
