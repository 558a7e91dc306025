// The preparation menu on the demo tables: its six hosted views and tabs, and every trade of its
// four boxes (the plus and minus steps, typed quantities that do not read or that no trade takes,
// purchases the money does not cover, sales with and without a fruit, and what a box trades when
// the shop shows another kind meanwhile).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/data/Bag.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/EquipmentUnit.h"
#include "foundation/data/InfoComponent.h"
#include "foundation/ui/UIMessageBoxManager.h"
#include "foundation/ui/UITools.h"
#include "screens/prepare/BagItemUI.h"
#include "screens/prepare/FightReadyUI.h"
#include "screens/prepare/ShopItemUI.h"
#include "screens/prepare/ShopTrade.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/screens/TextLayoutChecks.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

// Item numbers index the demo tables, not positions in the bag. TheBuyPlus test asserts the 30
// because its expected quantities are worked out from it.
constexpr int kPriceThirty = 2;  // the demo consumable priced 30
constexpr int kSword = 0;        // the demo weapon priced 100

// Shared ground for the menu tests. Money is 1000 and the inventory starts empty, and toasts and
// trade sounds are read as differences: Toasts() and TradeSounds() report what came since their
// last call, so each assertion covers the clicks just before it.
class FightReadyTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    NewGame(0, {0, 1, 2});
    for (int hero : {0, 1, 2}) {
      std::shared_ptr<InfoComponent> general = Data().UnitInfoWithNum(hero);
      ASSERT_NE(general, nullptr);
      general->isPlayer = true;
    }
    // The lists are emptied after NewGame, so the sizes asserted later count just what a test put
    // there or traded.
    Bag& bag = Bag::GetInstance();
    bag.weaponUnits.clear();
    bag.armorUnits.clear();
    bag.assistUnits.clear();
    bag.sundriesUnits.clear();
    bag.money = 1000;
    // TradeSounds() reads the recorded calls through this pointer, so a different backend has to
    // stop the test here. A fatal failure in SetUp keeps gtest from running the test body.
    audio = dynamic_cast<engine::RecordingAudioBackend*>(&engine::Engine::Get().audio());
    ASSERT_NE(audio, nullptr);
  }

  // Opens the menu and then drains both records, so whatever opening it queued or played is not
  // counted as the result of a trade. Tests that need the toasts or sounds of the opening itself
  // can't use this helper.
  FightReadyUI& OpenMenu() {
    auto* menu = dynamic_cast<FightReadyUI*>(Manager().OpenPopUI(kFightReadyUIPath));
    EXPECT_NE(menu, nullptr);
    Toasts();
    TradeSounds();
    return *menu;
  }

  // The toasts queued since the last call.
  std::vector<std::string> Toasts() {
    // Without a message manager there is nothing queued, which reads as an empty list. Otherwise
    // the queue is copied before it is cleared, so a toast is reported once and a second call in a
    // row returns nothing.
    UIMessageBoxManager* messages = Manager().uiMessageBoxManager.Get();
    if (!messages) return {};
    std::vector<std::string> queued(messages->infos.begin(), messages->infos.end());
    messages->infos.clear();
    return queued;
  }
  // How often the trade sound started since the last call.
  int TradeSounds() {
    int plays = 0;
    for (size_t i = soundsSeen; i < audio->calls.size(); ++i)
      if (audio->calls[i].op == "play" && audio->calls[i].clip == engine::AssetKey("Sound/Se10")) ++plays;
    // The mark moves to the end of the record even when none of the new calls was the trade sound.
    // The next call then starts behind everything looked at here.
    soundsSeen = audio->calls.size();
    return plays;
  }

  // Replaces the whole text of the field, so a test need not clear what the steps or an earlier
  // case left there.
  static void Type(engine::Ref<engine::InputField>& field, const std::string& text) { field->SetText(text); }
  static const EquipmentData& Sundry(int num) { return *Data().SundryWithNum(num); }
  // The piece is not put in the bag. The caller adds it to the list of its kind and may keep its
  // own pointer to look at the piece after the trade.
  static EquipmentUnitPtr Piece(const EquipmentData* item, int level = 1) {
    EXPECT_NE(item, nullptr);
    auto piece = std::make_shared<EquipmentUnit>(item);
    piece->level = level;
    return piece;
  }
  // Taking the last entry as the new stack relies on the bag not already holding that consumable.
  // The callers start from an empty list, as after SetUp or an explicit clear.
  static SundryUnitPtr Stack(const EquipmentData& item, int count) {
    Bag::GetInstance().AddSundry(&item, count);
    return Bag::GetInstance().sundriesUnits.back();
  }
  // A reference that is not set counts as hidden, so a box missing from the menu fails the
  // EXPECT_TRUE checks instead of crashing them.
  static bool Shown(const engine::Ref<engine::GameObject>& box) { return box && box->activeSelf(); }
  template <class View>
  static bool Shown(const engine::Ref<View>& view) {
    return view && view->gameObject()->activeSelf();
  }

  // Borrowed from the engine, not owned.
  engine::RecordingAudioBackend* audio = nullptr;
  // Index of the first recorded audio call that TradeSounds() has not looked at yet.
  size_t soundsSeen = 0;
};

TEST_F(FightReadyTest, TheMenuHostsItsSixViewsAndEveryOpeningShowsTheHeroTab) {
  FightReadyUI& menu = OpenMenu();
  // Each view sits on the child named after its class.
  EXPECT_EQ(menu.readyViewUI->gameObject()->name(), "ReadyViewUI");
  EXPECT_EQ(menu.readyShopViewUI->gameObject()->name(), "ReadyShopViewUI");
  EXPECT_EQ(menu.bookViewUI->gameObject()->name(), "BookViewUI");
  EXPECT_EQ(menu.bagViewUI->gameObject()->name(), "BagViewUI");
  EXPECT_EQ(menu.setViewUI->gameObject()->name(), "SetViewUI");
  EXPECT_EQ(menu.difficultyViewUI->gameObject()->name(), "DifficultyViewUI");
  EXPECT_EQ(menu.readyShopViewUI->shopTitle->text, UITools::GetText(115)) << "the views' Init ran";
  EXPECT_EQ(menu.myInfoTxt->text, UITools::GetText(44));
  EXPECT_EQ(menu.difficultyTxt->text, UITools::GetText(227));
  EXPECT_EQ(menu.closeTxt->text, UITools::GetText(11));
  EXPECT_EQ(menu.buy2Title->text, UITools::GetText(124));
  EXPECT_EQ(menu.buyAddTxt->text, "+5") << "the step labels come from the template";
  EXPECT_EQ(menu.sellSubTxt->text, "-5");

  // The hero tab is on without any click, and its view is the one shown; the other five views and
  // the four boxes start hidden.
  EXPECT_TRUE(menu.myInfo->isOn());
  EXPECT_TRUE(Shown(menu.readyViewUI));
  for (bool shown : {Shown(menu.readyShopViewUI), Shown(menu.bookViewUI), Shown(menu.bagViewUI), Shown(menu.setViewUI),
                     Shown(menu.difficultyViewUI), Shown(menu.buyAskBox), Shown(menu.buyAskBox2),
                     Shown(menu.sellAskBox), Shown(menu.sellAskBox2)})
    EXPECT_FALSE(shown);

  // The tabs are one exclusive group; each shows its own view.
  struct Tab {
    engine::Toggle* toggle;
    UIViewBase* view;
  };
  // The hero tab is left out because it is already on. Each turn of the loop checks instead that
  // it has gone off.
  const std::vector<Tab> tabs = {{menu.shop.Get(), menu.readyShopViewUI.Get()},
                                 {menu.book.Get(), menu.bookViewUI.Get()},
                                 {menu.bag.Get(), menu.bagViewUI.Get()},
                                 {menu.set.Get(), menu.setViewUI.Get()},
                                 {menu.difficulty.Get(), menu.difficultyViewUI.Get()}};
  for (const Tab& tab : tabs) {
    tab.toggle->SetIsOn(true);
    EXPECT_FALSE(menu.myInfo->isOn());
    // All six views are compared with the one expected, so a view left visible by the previous tab
    // fails as well as one that did not appear. The casts give the braced list a single element
    // type.
    for (UIViewBase* view :
         {static_cast<UIViewBase*>(menu.readyViewUI.Get()), static_cast<UIViewBase*>(menu.readyShopViewUI.Get()),
          static_cast<UIViewBase*>(menu.bookViewUI.Get()), static_cast<UIViewBase*>(menu.bagViewUI.Get()),
          static_cast<UIViewBase*>(menu.setViewUI.Get()), static_cast<UIViewBase*>(menu.difficultyViewUI.Get())})
      EXPECT_EQ(view->gameObject()->activeSelf(), view == tab.view) << view->gameObject()->name();
  }

  // Refresh reaches the hidden shop: its money follows the inventory.
  menu.shop->SetIsOn(true);
  // Back on the hero tab the shop is hidden, so the new money can reach its label just through the
  // refresh, not through the tab being shown.
  menu.myInfo->SetIsOn(true);
  Bag::GetInstance().money = 777;
  Manager().RefreshActiveUI();
  EXPECT_EQ(menu.readyShopViewUI->money->text, "777");

  // Closed on the shop tab, opened again: the hero tab.
  menu.shop->SetIsOn(true);
  menu.close->onClick.Invoke();
  EXPECT_FALSE(menu.gameObject()->activeSelf());
  // Comparing addresses shows that closing hides the menu rather than replacing it, so the
  // reference taken at the start still holds for the checks below.
  EXPECT_EQ(&OpenMenu(), &menu) << "the menu is kept";
  EXPECT_TRUE(menu.myInfo->isOn());
  EXPECT_FALSE(menu.shop->isOn());
  EXPECT_TRUE(Shown(menu.readyViewUI));
  EXPECT_FALSE(Shown(menu.readyShopViewUI));
}

TEST_F(FightReadyTest, TheBuyPlusStopsAtWhatTheMoneyPaysForAndMinusAtOne) {
  struct Case {
    int money;
    std::string typed, afterPlus;
  };
  FightReadyUI& menu = OpenMenu();
  const EquipmentData& potion = Sundry(kPriceThirty);
  ASSERT_EQ(potion.price, 30);
  // The plus adds 5 and then cuts to money / price, rounded down. With 100 money at price 30 that
  // is 3, so 1 + 5 = 6 becomes 3, and 3 stays 3. 20 money pays for none and gives 0, below the 1
  // the box opens with. 1000 money pays for 33, so 2 + 5 = 7 stands.
  for (const Case& c : std::vector<Case>{{100, "1", "3"}, {100, "3", "3"}, {20, "1", "0"}, {1000, "2", "7"}}) {
    Bag::GetInstance().money = c.money;
    menu.ShowBuyAskBox(potion);
    EXPECT_TRUE(Shown(menu.buyAskBox));
    // Each opening writes 1 again, whatever the previous case left in the field.
    EXPECT_EQ(menu.buyNum->text(), "1");
    Type(menu.buyNum, c.typed);
    menu.buyAdd->onClick.Invoke();
    EXPECT_EQ(menu.buyNum->text(), c.afterPlus) << c.money << " money, \"" << c.typed << "\"";
  }
  // The minus takes 5 and then raises anything below one to 1: 12 gives 7, 3 gives -2 and so 1. A
  // typed -40 still reads as a number, so it is lifted to 1 and not refused.
  for (auto [typed, afterMinus] : std::vector<std::pair<std::string, std::string>>{
           {"12", "7"}, {"7", "2"}, {"3", "1"}, {"1", "1"}, {"-40", "1"}}) {
    Type(menu.buyNum, typed);
    menu.buySub->onClick.Invoke();
    EXPECT_EQ(menu.buyNum->text(), afterMinus) << typed;
  }
  EXPECT_TRUE(Toasts().empty());
  EXPECT_EQ(TradeSounds(), 0);

  // 0 written by the plus is refused at the confirmation: nothing bought, no sound.
  Bag::GetInstance().money = 20;
  // The box is still open from the last case, when the money was 1000. The plus has to go by the
  // money at the moment of the click, or it would write 6 here.
  Type(menu.buyNum, "1");
  menu.buyAdd->onClick.Invoke();
  ASSERT_EQ(menu.buyNum->text(), "0");
  menu.buy->onClick.Invoke();
  EXPECT_FALSE(Shown(menu.buyAskBox));
  EXPECT_EQ(Toasts(), std::vector<std::string>{UITools::GetText(103, {"0"})});
  EXPECT_EQ(TradeSounds(), 0);
  EXPECT_EQ(Bag::GetInstance().money, 20);
  EXPECT_TRUE(Bag::GetInstance().sundriesUnits.empty());
}

TEST_F(FightReadyTest, TheSellPlusStopsAtTheStackAndMinusAtOne) {
  FightReadyUI& menu = OpenMenu();
  SundryUnitPtr stack = Stack(Sundry(0), 4);
  menu.ShowSellAskBox(stack);
  EXPECT_TRUE(Shown(menu.sellAskBox));
  EXPECT_EQ(menu.sellNum->text(), "1");
  // 1 + 5 = 6 is cut to the 4 in the stack; the next click starts at that limit and stays there.
  menu.sellAdd->onClick.Invoke();
  EXPECT_EQ(menu.sellNum->text(), "4");
  menu.sellAdd->onClick.Invoke();
  EXPECT_EQ(menu.sellNum->text(), "4");
  // The minus has a lower bound alone: 12 - 5 gives 7 although the stack holds 4. A quantity above
  // the stack is refused when the sale is confirmed.
  Type(menu.sellNum, "12");
  menu.sellSub->onClick.Invoke();
  EXPECT_EQ(menu.sellNum->text(), "7");
  Type(menu.sellNum, "3");
  menu.sellSub->onClick.Invoke();
  EXPECT_EQ(menu.sellNum->text(), "1");
  EXPECT_EQ(stack->sum, 4) << "the steps sell nothing";
}

TEST_F(FightReadyTest, LettersInAFieldAreEchoedAndNothingElseHappens) {
  FightReadyUI& menu = OpenMenu();
  const EquipmentData& potion = Sundry(kPriceThirty);
  SundryUnitPtr stack = Stack(Sundry(0), 4);
  // Text 103 takes what was typed as its argument, so one expected string serves the buy and the
  // sell side.
  const std::string refusal = UITools::GetText(103, {"abc"});

  menu.ShowBuyAskBox(potion);
  Type(menu.buyNum, "abc");
  menu.buyAdd->onClick.Invoke();
  menu.buySub->onClick.Invoke();
  // A step that can't read the field leaves both its text and the box as they are. Confirming the
  // same text closes the box.
  EXPECT_EQ(menu.buyNum->text(), "abc");
  EXPECT_TRUE(Shown(menu.buyAskBox));
  menu.buy->onClick.Invoke();
  EXPECT_FALSE(Shown(menu.buyAskBox));

  menu.ShowSellAskBox(stack);
  Type(menu.sellNum, "abc");
  menu.sellAdd->onClick.Invoke();
  menu.sellSub->onClick.Invoke();
  menu.sell->onClick.Invoke();
  EXPECT_FALSE(Shown(menu.sellAskBox));

  // Six clicks, three on each box (plus, minus, confirm), and each one queues the refusal.
  EXPECT_EQ(Toasts(), std::vector<std::string>(6, refusal));
  EXPECT_EQ(TradeSounds(), 0);
  EXPECT_EQ(Bag::GetInstance().money, 1000);
  EXPECT_EQ(stack->sum, 4);
  // Still the one stack added at the start: the refused purchase put no potion beside it.
  ASSERT_EQ(Bag::GetInstance().sundriesUnits.size(), 1u);

  // What was typed is an argument of the message, never its format, and never markup.
  menu.ShowBuyAskBox(potion);
  Type(menu.buyNum, "{0}<b>");
  menu.buy->onClick.Invoke();
  std::vector<std::string> toasts = Toasts();
  ASSERT_EQ(toasts.size(), 1u);
  // Had the typed text been used as the format, its {0} would have been filled in and gone from
  // the toast. The tag, in contrast, must not come through as typed.
  EXPECT_NE(toasts[0].find("{0}"), std::string::npos) << toasts[0];
  EXPECT_EQ(toasts[0].find("<b>"), std::string::npos) << toasts[0];
}

TEST_F(FightReadyTest, ASaleTakesFromOneToTheStacksCountAsTyped) {
  struct Case {
    std::string typed;
    int count;
    int sold;  // 0: refused
  };
  const EquipmentData& potion = Sundry(0);
  FightReadyUI& menu = OpenMenu();
  // Blanks and a plus sign are accepted, so " +7 " sells 7 of 10 and leaves 3. "4" of 4 sells the
  // whole stack. "-5" and "0" lie below one, "9" exceeds the 4 held, and 2147483648 is one more
  // than a signed 32-bit integer can hold; these four are refused.
  for (const Case& c : std::vector<Case>{
           {" +7 ", 10, 7}, {"4", 4, 4}, {"-5", 10, 0}, {"0", 10, 0}, {"2147483648", 10, 0}, {"9", 4, 0}}) {
    // Clearing first keeps the new count apart from the last case's remainder and makes Stack()
    // return the right entry.
    Bag::GetInstance().sundriesUnits.clear();
    Bag::GetInstance().money = 1000;
    SundryUnitPtr stack = Stack(potion, c.count);
    menu.ShowSellAskBox(stack);
    Type(menu.sellNum, c.typed);
    menu.sell->onClick.Invoke();
    EXPECT_FALSE(Shown(menu.sellAskBox));
    if (c.sold) {
      EXPECT_TRUE(Toasts().empty()) << c.typed;
      EXPECT_EQ(TradeSounds(), 1) << c.typed;
      EXPECT_EQ(Bag::GetInstance().money, 1000 + c.sold * potion.price) << c.typed;
      // The test's own pointer keeps the stack readable even when the sale has brought it down to
      // 0.
      EXPECT_EQ(stack->sum, c.count - c.sold) << c.typed;
    } else {
      // The refusal repeats the text exactly as typed, not a number read from it.
      EXPECT_EQ(Toasts(), std::vector<std::string>{UITools::GetText(103, {c.typed})}) << c.typed;
      EXPECT_EQ(TradeSounds(), 0) << c.typed;
      EXPECT_EQ(Bag::GetInstance().money, 1000) << c.typed;
      EXPECT_EQ(stack->sum, c.count) << c.typed;
    }
  }
}

TEST_F(FightReadyTest, APurchaseTheMoneyDoesNotCoverSaysSoAndStillSoundsAndRefreshes) {
  FightReadyUI& menu = OpenMenu();
  menu.shop->SetIsOn(true);
  const EquipmentData& sword = *Data().WeaponWithNum(kSword);
  Bag::GetInstance().money = sword.price - 1;
  // The label must differ from the new amount before the click; otherwise finding that amount
  // afterwards would not prove a refresh.
  ASSERT_NE(menu.readyShopViewUI->money->text, std::to_string(sword.price - 1));
  menu.ShowBuyAskBox2(sword);
  EXPECT_TRUE(Shown(menu.buyAskBox2));
  EXPECT_EQ(menu.buy2Title->text, UITools::GetText(102, {UITools::GetText(sword.name)}));
  menu.buy2->onClick.Invoke();
  EXPECT_FALSE(Shown(menu.buyAskBox2));
  EXPECT_EQ(Toasts(), std::vector<std::string>{UITools::GetText(104)});
  // Unlike a quantity that is refused, a purchase that fails for lack of money goes through the
  // sound and the refresh, and adds its toast.
  EXPECT_EQ(TradeSounds(), 1);
  EXPECT_EQ(menu.readyShopViewUI->money->text, std::to_string(sword.price - 1)) << "refreshed";
  EXPECT_TRUE(Bag::GetInstance().weaponUnits.empty());

  // Covered: one piece, the money shown at once.
  Bag::GetInstance().money = 1000;
  menu.ShowBuyAskBox2(sword);
  menu.buy2->onClick.Invoke();
  EXPECT_TRUE(Toasts().empty());
  EXPECT_EQ(TradeSounds(), 1);
  ASSERT_EQ(Bag::GetInstance().weaponUnits.size(), 1u);
  EXPECT_EQ(Bag::GetInstance().weaponUnits[0]->level, 1);
  EXPECT_EQ(menu.readyShopViewUI->money->text, std::to_string(1000 - sword.price));

  // A consumable by the quantity box: quantity times price.
  const EquipmentData& potion = Sundry(kPriceThirty);
  menu.ShowBuyAskBox(potion);
  Type(menu.buyNum, "3");
  menu.buy->onClick.Invoke();
  // With the demo prices: 1000 - 100 for the sword - 3 * 30 for the potions leaves 810.
  EXPECT_EQ(Bag::GetInstance().money, 1000 - sword.price - 3 * potion.price);
  EXPECT_EQ(Bag::GetInstance().SundryNum(&potion), 3);
  EXPECT_EQ(TradeSounds(), 1);
}

TEST_F(FightReadyTest, AWeaponOfLevelThreeSoldGivesAFruitLevelTwoNone) {
  struct Case {
    const EquipmentData* item;
    int level;
    int paid;
    bool fruit;
  };
  const EquipmentData* sword = Data().WeaponWithNum(kSword);
  const EquipmentData* armour = Data().ArmorWithNum(0);
  const EquipmentData* ring = Data().AssistWithNum(0);
  FightReadyUI& menu = OpenMenu();
  // Weapons and armour pay price times level, so the sword at level 3 brings 300, and from level 3
  // they give a fruit too. The assist piece pays its price once whatever its level and gives no
  // fruit even at 3.
  for (const Case& c : std::vector<Case>{{sword, 2, sword->price * 2, false},
                                         {sword, 3, sword->price * 3, true},
                                         {armour, 3, armour->price * 3, true},
                                         {ring, 3, ring->price, false}}) {
    Bag& bag = Bag::GetInstance();
    bag.money = 1000;
    bag.sundriesUnits.clear();
    EquipmentUnitPtr piece = Piece(c.item, c.level);
    // The piece goes into the list of its own kind, replacing what an earlier case left there.
    if (c.item->itemType == kTypeWeapon) bag.weaponUnits = {piece};
    if (c.item->itemType == kTypeArmor) bag.armorUnits = {piece};
    if (c.item->itemType == kTypeAssist) bag.assistUnits = {piece};
    menu.ShowSellAskBox2(piece);
    EXPECT_EQ(menu.sell2Title->text, UITools::GetText(105, {UITools::GetText(c.item->name)}));
    menu.sell2->onClick.Invoke();
    EXPECT_FALSE(Shown(menu.sellAskBox2));
    EXPECT_EQ(bag.money, 1000 + c.paid) << c.item->num << " at level " << c.level;
    EXPECT_EQ(TradeSounds(), 1);
    std::vector<std::string> toasts = Toasts();
    if (c.fruit) {
      // The consumables were cleared above, so the single entry must be the fruit. Its name is
      // read from the bag because the test does not fix which fruit is given.
      ASSERT_EQ(bag.sundriesUnits.size(), 1u);
      EXPECT_EQ(toasts, std::vector<std::string>{
                            UITools::GetText(106, {UITools::GetText(bag.sundriesUnits[0]->sundry->name)})});
    } else {
      EXPECT_TRUE(toasts.empty());
      EXPECT_TRUE(bag.sundriesUnits.empty());
    }
  }
}

TEST_F(FightReadyTest, ABoxTradesWhatItWasOpenedForWhateverKindTheShopShowsNow) {
  Bag& bag = Bag::GetInstance();
  EquipmentUnitPtr sword = Piece(Data().WeaponWithNum(kSword), 2);
  bag.weaponUnits = {sword};
  SundryUnitPtr potions = Stack(Sundry(0), 5);
  FightReadyUI& menu = OpenMenu();
  menu.shop->SetIsOn(true);
  ReadyShopViewUI& shop = *menu.readyShopViewUI;
  ASSERT_EQ(shop.currentItemType, kTypeWeapon);

  // A weapon's buy box opened from its row, then the shop switched to consumables.
  std::vector<ShopItemUI*> goods;
  // The pool can hold rows that are not on show, so inactive ones are skipped, and the cast keeps
  // just the rows of goods.
  for (const engine::Ref<UIBaseItem>& row : shop.shopItemPool->itemList)
    if (auto* typed = dynamic_cast<ShopItemUI*>(row.Get()); typed && typed->gameObject()->activeSelf())
      goods.push_back(typed);
  ASSERT_FALSE(goods.empty());
  // Remembered before the shop switches kind, since the row may then show something else.
  const EquipmentData* weapon = goods.front()->equipmentData;
  goods.front()->buy->onClick.Invoke();
  EXPECT_TRUE(Shown(menu.buyAskBox2));
  EXPECT_FALSE(Shown(menu.buyAskBox));
  shop.item->SetIsOn(true);
  ASSERT_EQ(shop.currentItemType, kTypeSundry);
  menu.buy2->onClick.Invoke();
  // The level 2 sword from the start and the piece just bought, which is added at the end.
  ASSERT_EQ(bag.weaponUnits.size(), 2u);
  EXPECT_EQ(bag.weaponUnits.back()->equipment, weapon);
  EXPECT_EQ(potions->sum, 5) << "no consumable was bought";

  // The stack's sell box, then the shop switched to weapons: the stack is sold, not a weapon.
  menu.ShowSellAskBox(potions);
  shop.weapon->SetIsOn(true);
  Type(menu.sellNum, "2");
  menu.sell->onClick.Invoke();
  EXPECT_EQ(potions->sum, 3);
  EXPECT_EQ(bag.weaponUnits.size(), 2u);

  // The sword's sell box, then consumables shown: the sword is sold by its own kind.
  const int before = bag.money;
  menu.ShowSellAskBox2(sword);
  shop.item->SetIsOn(true);
  menu.sell2->onClick.Invoke();
  // The sword is level 2, so it pays twice its price, though the shop now shows consumables.
  EXPECT_EQ(bag.money, before + sword->equipment->price * 2);
  EXPECT_EQ(bag.weaponUnits.size(), 1u);
  EXPECT_EQ(potions->sum, 3);

  // A piece confirmed from the quantity box is still one piece: 3 typed is refused.
  menu.ShowBuyAskBox(*weapon);
  Type(menu.buyNum, "3");
  // Drops whatever the trades above queued, so the refusal is the one toast compared.
  Toasts();
  menu.buy->onClick.Invoke();
  EXPECT_EQ(Toasts(), std::vector<std::string>{UITools::GetText(103, {"3"})});
  EXPECT_EQ(bag.weaponUnits.size(), 1u);
}

TEST_F(FightReadyTest, WithoutASelectionOrWithTheMenuClosedNothingIsTraded) {
  FightReadyUI& menu = OpenMenu();
  // Both quantities are valid, so the missing selection is the one thing left that can stop the
  // trades.
  Type(menu.buyNum, "1");
  Type(menu.sellNum, "1");
  engine::LogCapture log;
  menu.buy->onClick.Invoke();
  menu.sell->onClick.Invoke();
  menu.sell2->onClick.Invoke();
  EXPECT_TRUE(log.Contains("no item is chosen to buy")) << log.All();
  EXPECT_TRUE(log.Contains("no stack is chosen to sell")) << log.All();
  EXPECT_TRUE(log.Contains("no piece is chosen to sell")) << log.All();
  EXPECT_EQ(TradeSounds(), 0);
  // A missing selection is reported in the log alone; the player sees no toast and hears no sound.
  EXPECT_TRUE(Toasts().empty());

  // A piece no longer in the inventory reads as none.
  EquipmentUnitPtr sword = Piece(Data().WeaponWithNum(kSword), 2);
  Bag::GetInstance().weaponUnits = {sword};
  menu.ShowSellAskBox2(sword);
  // The bag's entry and the test's pointer are both dropped while the box is open. The click must
  // then end as if no piece had been chosen, with no money paid.
  Bag::GetInstance().weaponUnits.clear();
  sword.reset();
  // The same message was captured above; without clearing, the next check would pass on the old
  // entry.
  log.Clear();
  menu.sell2->onClick.Invoke();
  EXPECT_TRUE(log.Contains("no piece is chosen to sell")) << log.All();
  EXPECT_EQ(Bag::GetInstance().money, 1000);

  // The rows ask the menu only while it is open.
  menu.Close();
  ASSERT_FALSE(menu.gameObject()->activeSelf());
  log.Clear();
  // The call the shop rows use to open a buy box. With the menu closed it logs and leaves the box
  // hidden, rather than opening the menu.
  ShopTrade::ShowBuyBox(Sundry(0));
  EXPECT_FALSE(Shown(menu.buyAskBox));
  EXPECT_TRUE(log.Contains("the preparation menu is not open")) << log.All();
}

// Problems are added as non-fatal failures, so one run lists those of both languages, every tab
// and every box.
TEST_F(FightReadyTest, EveryTabAndBoxFitsInBothTables) {
  Bag& bag = Bag::GetInstance();
  SundryUnitPtr stack = Stack(Sundry(0), 12);
  EquipmentUnitPtr piece = Piece(Data().WeaponWithNum(2), 3);
  bag.weaponUnits = {piece};
  for (DataCache::Language language : {DataCache::zh, DataCache::zhtw}) {
    Data().SetLanguage(language);
    // The menu is kept when closed, so the interface is released after the language change and the
    // menu opened again. The reference is taken anew in each round for the same reason.
    Manager().Release();
    FightReadyUI& menu = OpenMenu();
    for (engine::Toggle* tab :
         {menu.myInfo.Get(), menu.shop.Get(), menu.book.Get(), menu.bag.Get(), menu.set.Get(), menu.difficulty.Get()}) {
      tab->SetIsOn(true);
      // The tab row and the close button stay clear of every view.
      for (const std::string& problem : TextLayoutProblems(*menu.gameObject()))
        ADD_FAILURE() << "language " << language << ", tab " << tab->gameObject()->name() << ": " << problem;
    }
    // A box is checked by itself: it covers the view behind it.
    menu.ShowBuyAskBox(Sundry(0));
    for (const std::string& problem : TextLayoutProblems(*menu.buyAskBox.Get()))
      ADD_FAILURE() << "language " << language << ", buy box: " << problem;
    // Each box is closed before the next one opens, so just one of the four is up while it is
    // measured.
    menu.CloseBuyAskBox();
    menu.ShowBuyAskBox2(*Data().WeaponWithNum(2));
    for (const std::string& problem : TextLayoutProblems(*menu.buyAskBox2.Get()))
      ADD_FAILURE() << "language " << language << ", buy confirmation: " << problem;
    menu.CloseBuy2AskBox();
    menu.ShowSellAskBox(stack);
    for (const std::string& problem : TextLayoutProblems(*menu.sellAskBox.Get()))
      ADD_FAILURE() << "language " << language << ", sell box: " << problem;
    menu.CloseSellAskBox();
    menu.ShowSellAskBox2(piece);
    for (const std::string& problem : TextLayoutProblems(*menu.sellAskBox2.Get()))
      ADD_FAILURE() << "language " << language << ", sell confirmation: " << problem;
    menu.CloseSell2AskBox();
  }
}

}  // namespace

#endif
