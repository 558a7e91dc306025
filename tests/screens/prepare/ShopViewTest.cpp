// The money shop and the inventory under a host built as the preparation menu builds its tabs, on
// the demo tables: the stock read once, the sellable list and the money at each refresh, prices,
// worn pieces and treasures, the tabs' first kinds and the rows' buttons.
// With SHOP_SCREENSHOT set to a file, the shop is drawn offscreen into that PNG and the inventory
// into the same name + ".bag.png".
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "foundation/data/Bag.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/EquipmentUnit.h"
#include "foundation/data/InfoComponent.h"
#include "foundation/ui/UITools.h"
#include "screens/prepare/BagItemUI.h"
#include "screens/prepare/BagViewUI.h"
#include "screens/prepare/EquipInfoUI.h"
#include "screens/prepare/FightBagItemUI.h"
#include "screens/prepare/ReadyShopViewUI.h"
#include "screens/prepare/ShopItemUI.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/screens/TextLayoutChecks.h"
#include "tests/screens/prepare/ShopHost.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

// A weapon whose table price is below zero, which keeps it out of both the goods and the sellable
// list.
constexpr int kTreasureWeapon = 21;
constexpr int kUnknownNumber = 9999;

// Prepares a party of three without equipment, an emptied bag and a known shop list, so that each
// test can name the exact rows it expects. Its helpers open the host on one tab and turn the
// visible rows into the data behind them.
class ShopViewTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    // The host's layout and class have to be registered before the first opening, and the base
    // SetUp comes first because the layout is added to the assets it uses.
    ShopHostUI::AddTemplate(*assets);
    // The tab is a static member, so a value set by an earlier test would otherwise carry over.
    ShopHostUI::tab = 0;
    NewGame(0, {0, 1, 2});
    // Three generals of the player's party.
    for (int hero : {0, 1, 2}) {
      std::shared_ptr<InfoComponent> general = Data().UnitInfoWithNum(hero);
      ASSERT_NE(general, nullptr);
      general->isPlayer = true;
    }
    Bag& bag = Bag::GetInstance();
    bag.weaponUnits.clear();
    bag.armorUnits.clear();
    bag.assistUnits.clear();
    bag.sundriesUnits.clear();
    bag.money = 1000;
    // Worn pieces appear in the inventory list too, so emptying the bag alone would leave
    // unexpected rows there.
    for (const std::shared_ptr<InfoComponent>& unit : Data().AllPlayerUnits()) {
      unit->weapon = nullptr;
      unit->armor = nullptr;
      unit->assist = nullptr;
    }
    // Shop 0 (the demo's scenes have no shop of their own) names a treasure and a number no
    // table has among its weapons.
    const ShopData* shop = Data().CurrentShop();
    ASSERT_NE(shop, nullptr);
    // The shop's record is edited in place through the const reference's data. This has to happen
    // before the shop view is first shown, since the view reads a kind's stock once and then keeps
    // it. Of the four numbers, 0 and 3 are left on offer.
    ShopData& edited = const_cast<ShopData&>(*shop);
    edited.weaponsEnable = {0, kTreasureWeapon, kUnknownNumber, 3};
  }

  ShopHostUI& OpenHost(int tab) {
    Manager().CloseAllUI();
    // Set before the opening because the host's OnDisplay reads it to choose the view to display;
    // the other view is closed. Closing all panels first makes even a repeated tab count as a new
    // opening.
    ShopHostUI::tab = tab;
    ShopHostUI* host = Open<ShopHostUI>(kShopHostUIPath);
    EXPECT_TRUE(host && host->readyShopViewUI && host->bagViewUI);
    return *host;
  }
  ReadyShopViewUI& ShowShop() { return *OpenHost(0).readyShopViewUI.Get(); }
  BagViewUI& ShowBag() { return *OpenHost(1).bagViewUI.Get(); }

  template <class Row>
  static std::vector<Row*> Shown(UIItemPool& pool) {
    std::vector<Row*> rows;
    // Skips empty references, hidden rows and rows of another class, so the result has just the
    // visible rows of the requested type, in pool order.
    for (const engine::Ref<UIBaseItem>& row : pool.itemList)
      if (row && row->gameObject()->activeSelf())
        if (auto* typed = dynamic_cast<Row*>(row.Get())) rows.push_back(typed);
    return rows;
  }
  static std::vector<const EquipmentData*> Goods(ReadyShopViewUI& view) {
    std::vector<const EquipmentData*> goods;
    // The pointers lead into the data tables, so comparing goods compares the table rows
    // themselves and not their contents.
    for (ShopItemUI* row : Shown<ShopItemUI>(*view.shopItemPool)) goods.push_back(row->equipmentData);
    return goods;
  }
  static std::vector<EquipmentUnit*> SellablePieces(ReadyShopViewUI& view) {
    std::vector<EquipmentUnit*> pieces;
    for (BagItemUI* row : Shown<BagItemUI>(*view.bagItemPool)) pieces.push_back(row->equipmentUnit.get());
    return pieces;
  }
  static std::vector<EquipmentUnit*> InventoryPieces(BagViewUI& view) {
    std::vector<EquipmentUnit*> pieces;
    // A row that shows a stack of consumables has no equipment unit and gives a null here;
    // expected lists have to include that null.
    for (FightBagItemUI* row : Shown<FightBagItemUI>(*view.itemPool)) pieces.push_back(row->equipmentUnit.get());
    return pieces;
  }
  // Draws a single frame into a surface in memory and saves it, so no window's contents are
  // needed. The file is written after the engine has let go of the renderer.
  static void Screenshot(const std::string& file) {
    auto& screen = engine::Engine::Get().screen();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, screen.width, screen.height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    {
      // The inner block ends the engine's renderer before the SDL renderer it was built on is
      // destroyed below.
      auto renderer = std::make_unique<engine::SdlRenderer>(sdl);
      renderer->SetPresent(false);
      engine::Engine::Get().SetRenderer(renderer.get());
      RunFrames(1);
      // The engine was handed a plain pointer, so it has to be cleared before the unique_ptr
      // deletes the object at the end of the block.
      engine::Engine::Get().SetRenderer(nullptr);
    }
    IMG_SavePNG(surface, file.c_str());
    // The SDL renderer draws into the surface, so it goes first and the surface last.
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  static EquipmentUnitPtr Piece(const EquipmentData* item, int level = 1) {
    EXPECT_NE(item, nullptr);
    auto piece = std::make_shared<EquipmentUnit>(item);
    piece->level = level;
    return piece;
  }
};

TEST_F(ShopViewTest, TheShopOpensOnWeaponsOfferingOnlyOrdinaryGoodsOfItsList) {
  ReadyShopViewUI& view = ShowShop();
  EXPECT_EQ(view.currentItemType, kTypeWeapon);
  EXPECT_TRUE(view.weapon->isOn());
  EXPECT_EQ(Goods(view), (std::vector<const EquipmentData*>{Data().WeaponWithNum(0), Data().WeaponWithNum(3)}));
  // A kind's stock is read only once that kind is shown.
  EXPECT_FALSE(view.shopArmors.has_value());
  EXPECT_EQ(view.money->text, "1000");
  EXPECT_EQ(view.shopTitle->text, UITools::GetText(115));
  EXPECT_EQ(view.shopName->text, UITools::GetText(107));
  EXPECT_EQ(view.bagTitle->text, UITools::GetText(120));
  EXPECT_EQ(view.itemTxt->text, UITools::GetText(119));

  // Another kind, then a new opening: weapons again.
  view.armor->SetIsOn(true);
  EXPECT_EQ(view.currentItemType, kTypeArmor);
  EXPECT_FALSE(view.weapon->isOn()) << "the kinds form one exclusive group";
  ASSERT_FALSE(Goods(view).empty());
  for (const EquipmentData* item : Goods(view)) EXPECT_EQ(item->itemType, kTypeArmor);
  // Scrolled to the bottom, position 0, so that the value 1 after the reopening shows an actual
  // return to the top.
  view.shopScrollView->SetVerticalNormalizedPosition(0);
  ShowShop();
  EXPECT_EQ(view.currentItemType, kTypeWeapon);
  EXPECT_TRUE(view.weapon->isOn());
  EXPECT_FLOAT_EQ(view.shopScrollView->verticalNormalizedPosition(), 1);
}

TEST_F(ShopViewTest, AfterATradeTheMoneyAndSellableListChangeTheGoodsStay) {
  ReadyShopViewUI& view = ShowShop();
  const std::vector<const EquipmentData*> goods = Goods(view);
  // The purchase goes straight to the bag, without the view. The goods were copied beforehand,
  // since the rows are filled again by the refresh.
  ASSERT_TRUE(Bag::GetInstance().BuyWeaponWith(goods.front(), 1));
  // The shop's list changing later does not change the stock of this view's life.
  const_cast<ShopData*>(Data().CurrentShop())->weaponsEnable = {6};
  // Opening displays the shop, and the host's Refresh then passes through both views. The edited
  // list, now only number 6, must not reach the goods already read.
  OpenHost(0).Refresh();
  EXPECT_EQ(Goods(view), goods);
  EXPECT_EQ(view.money->text, std::to_string(1000 - goods.front()->price));
  // The bag started without weapons, so the piece just bought is the whole sellable list.
  EXPECT_EQ(SellablePieces(view), (std::vector<EquipmentUnit*>{Bag::GetInstance().weaponUnits.back().get()}));

  // The sellable list follows the inventory at each refresh, even for a hidden tab.
  Bag::GetInstance().weaponUnits.clear();
  // The host is opened on the inventory this time, so the shop view is closed while it is
  // refreshed; its rows must be rebuilt regardless.
  OpenHost(1).Refresh();
  EXPECT_TRUE(SellablePieces(view).empty());
}

TEST_F(ShopViewTest, GoodsRowsTellTheNewPiecesLevelThePriceAndWhatEachKindDoes) {
  // A plain sword, a fan and a double sword (both raise willpower).
  const_cast<ShopData*>(Data().CurrentShop())->weaponsEnable = {0, 15, 18};
  // Two pieces of consumable 0 and none of the next one give the held counts 2 and 0 that are
  // checked on the item page.
  Bag::GetInstance().AddSundry(Data().SundryWithNum(0), 2);
  // An item has an effect number, and the table turns it into the number of the text to show.
  auto effect = [](const EquipmentData& item) {
    return UITools::GetText(Data().constantEquipEffectCode.at(item.numEffect));
  };
  ReadyShopViewUI& view = ShowShop();
  struct Expected {
    std::string level, des;
  };
  auto check = [&](const std::vector<Expected>& expected) {
    // The rows are collected anew at each call because every kind fills the list again. The size
    // is asserted before the loop, as expected is indexed by row; a failure there leaves only this
    // lambda, and the later kinds are still checked.
    std::vector<ShopItemUI*> rows = Shown<ShopItemUI>(*view.shopItemPool);
    ASSERT_EQ(rows.size(), expected.size()) << "kind " << view.currentItemType;
    for (size_t i = 0; i < rows.size(); ++i) {
      const EquipmentData& item = *rows[i]->equipmentData;
      EXPECT_EQ(rows[i]->itemName->text, UITools::GetText(item.name)) << item.num;
      EXPECT_EQ(rows[i]->price->text, UITools::GetText(96, {std::to_string(item.price)})) << item.num;
      EXPECT_EQ(rows[i]->itemLv->text, expected[i].level) << item.num;
      EXPECT_EQ(rows[i]->des->text, expected[i].des) << item.num;
      // Only consumables tell how many are held; for the other kinds the label has to be empty,
      // even if the row showed a count before.
      if (item.itemType != kTypeSundry) EXPECT_EQ(rows[i]->num->text, "") << item.num;
    }
  };
  const std::string newPiece = UITools::GetText(4, {"1"});
  // The label depends on the piece: the sword takes text 7, the other two text 6. The level is
  // that of a new piece, 1, as goods on offer have no level of their own.
  check({{newPiece, UITools::GetText(7) + "20"},
         {newPiece, UITools::GetText(6) + "20"},
         {newPiece, UITools::GetText(6) + "20"}});

  view.armor->SetIsOn(true);
  const EquipmentData& vest = *Data().ArmorWithNum(0);
  check({{newPiece, UITools::GetText(8) + std::to_string(vest.valueAbility)},
         {newPiece, UITools::GetText(8) + std::to_string(Data().ArmorWithNum(3)->valueAbility)}});

  // An assist item's effect goes without its value; a consumable's with it, when above 0.
  view.assist->SetIsOn(true);
  std::vector<Expected> assists;
  for (int num : Data().CurrentShop()->assistsEnable) assists.push_back({"", effect(*Data().AssistWithNum(num))});
  check(assists);
  view.item->SetIsOn(true);
  std::vector<Expected> sundries;
  for (int num : Data().CurrentShop()->sundriesEnable) {
    const EquipmentData& sundry = *Data().SundryWithNum(num);
    // A value of 5 would add "+5" to the effect's text, while a value of 0 adds nothing.
    sundries.push_back({"", effect(sundry) + (sundry.valueEffect > 0 ? "+" + std::to_string(sundry.valueEffect) : "")});
  }
  check(sundries);
  std::vector<ShopItemUI*> rows = Shown<ShopItemUI>(*view.shopItemPool);
  EXPECT_EQ(rows[0]->num->text, UITools::GetText(170, {"2"}));
  EXPECT_EQ(rows[1]->num->text, UITools::GetText(170, {"0"}));

  // Showing a kind puts both lists, longer than their views here, at their tops.
  for (int num : Data().CurrentShop()->sundriesEnable) Bag::GetInstance().AddSundry(Data().SundryWithNum(num), 1);
  // The refresh takes the added stacks into the sellable list, which must be longer than its view
  // before it can be scrolled.
  view.Refresh();
  view.shopScrollView->SetVerticalNormalizedPosition(0);
  view.bagScrollView->SetVerticalNormalizedPosition(0);
  // A list that fits its view might not scroll at all, and the checks for the top would then prove
  // nothing. These two assertions make sure both lists really left it.
  ASSERT_LT(view.shopScrollView->verticalNormalizedPosition(), 0.5f);
  ASSERT_LT(view.bagScrollView->verticalNormalizedPosition(), 0.5f);
  // Called for the kind that is already shown, so the return to the top cannot depend on the kind
  // changing.
  view.ShowSubView(kTypeSundry, true);
  EXPECT_FLOAT_EQ(view.shopScrollView->verticalNormalizedPosition(), 1);
  EXPECT_FLOAT_EQ(view.bagScrollView->verticalNormalizedPosition(), 1);
}

TEST_F(ShopViewTest, SaleRowsShowPriceTimesLevelAndAssistItemsTheirPlainPrice) {
  Bag& bag = Bag::GetInstance();
  // Local copies with a price of 100 leave the tables untouched and give round results: 300 for
  // the sword at level 3, 200 at level 2, and 100 for the ring although its level is 3.
  EquipmentData sword = *Data().WeaponWithNum(0);
  sword.price = 100;
  EquipmentData ring = *Data().AssistWithNum(0);
  ring.price = 100;
  bag.weaponUnits = {Piece(&sword, 3), Piece(&sword, 2)};
  bag.assistUnits = {Piece(&ring, 3)};
  bag.AddSundry(Data().SundryWithNum(0), 4);

  ReadyShopViewUI& view = ShowShop();
  std::vector<BagItemUI*> rows = Shown<BagItemUI>(*view.bagItemPool);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->price->text, UITools::GetText(3, {"300"}));
  EXPECT_EQ(rows[0]->itemLv->text, UITools::GetText(83));
  EXPECT_EQ(rows[0]->des->text, UITools::GetText(7) + std::to_string(bag.weaponUnits[0]->ValueAbility()));
  EXPECT_EQ(rows[1]->price->text, UITools::GetText(3, {"200"}));
  EXPECT_EQ(rows[1]->itemLv->text, UITools::GetText(4, {"2"}));
  EXPECT_EQ(rows[1]->num->text, UITools::GetText(5, {"1"}));

  view.assist->SetIsOn(true);
  // Collected again after each change of kind, because the pool fills its rows anew and earlier
  // pointers may now show something else.
  rows = Shown<BagItemUI>(*view.bagItemPool);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->price->text, UITools::GetText(3, {"100"}));
  EXPECT_EQ(rows[0]->itemLv->text, "");

  view.item->SetIsOn(true);
  rows = Shown<BagItemUI>(*view.bagItemPool);
  ASSERT_EQ(rows.size(), 1u);
  const EquipmentData& potion = *Data().SundryWithNum(0);
  EXPECT_EQ(rows[0]->sundryUnit, bag.sundriesUnits.front());
  // A row has either a piece or a stack. The piece must be null here, or a row used before for
  // equipment could still refer to it.
  EXPECT_EQ(rows[0]->equipmentUnit, nullptr);
  EXPECT_EQ(rows[0]->num->text, UITools::GetText(5, {"4"}));
  EXPECT_EQ(rows[0]->price->text, UITools::GetText(3, {std::to_string(potion.price)}));
  // The goods row of the same consumable tells how many are held.
  for (ShopItemUI* row : Shown<ShopItemUI>(*view.shopItemPool))
    if (row->equipmentData == &potion) EXPECT_EQ(row->num->text, UITools::GetText(170, {"4"}));
}

TEST_F(ShopViewTest, TreasuresAndWornPiecesAreNotForSaleButTheInventoryListsThemWornFirst) {
  Bag& bag = Bag::GetInstance();
  EquipmentUnitPtr loose = Piece(Data().WeaponWithNum(0));
  EquipmentUnitPtr treasure = Piece(Data().WeaponWithNum(kTreasureWeapon));
  // The test needs a weapon with a negative price; this stops it if the table's row no longer has
  // one.
  ASSERT_LT(treasure->equipment->price, 0);
  bag.weaponUnits = {loose, treasure};
  EquipmentUnitPtr worn = Piece(Data().WeaponWithNum(3));
  EquipmentUnitPtr wornArmour = Piece(Data().ArmorWithNum(0));
  std::vector<std::shared_ptr<InfoComponent>> generals = Data().AllPlayerUnits();
  ASSERT_GE(generals.size(), 2u);
  generals[1]->weapon = worn;
  generals[0]->armor = wornArmour;

  bag.AddSundry(Data().SundryWithNum(0), 3);
  ReadyShopViewUI& shop = ShowShop();
  // The treasure is in the bag but has a price below zero, and the two worn pieces are on the
  // generals and not in the bag, so only the loose sword is left.
  EXPECT_EQ(SellablePieces(shop), (std::vector<EquipmentUnit*>{loose.get()}));
  const char* file = std::getenv("SHOP_SCREENSHOT");
  if (file) Screenshot(file);

  BagViewUI& inventory = ShowBag();
  if (file) Screenshot(std::string(file) + ".bag.png");
  EXPECT_TRUE(inventory.all->isOn());
  // Worn pieces follow the order of the generals and not the kinds: the first general's armour
  // precedes the second one's sword. Then comes the bag in its own order, treasure included, and
  // last the stack, which has no piece and so gives the null.
  EXPECT_EQ(InventoryPieces(inventory),
            (std::vector<EquipmentUnit*>{wornArmour.get(), worn.get(), loose.get(), treasure.get(), nullptr}));
  std::vector<FightBagItemUI*> rows = Shown<FightBagItemUI>(*inventory.itemPool);
  // Row 1 is the sword worn by the second general and names him; row 2 is the loose one, whose
  // name tag must be hidden.
  EXPECT_TRUE(rows[1]->heroObj->activeSelf());
  EXPECT_EQ(rows[1]->heroTxt->text, UITools::GetText(generals[1]->hero.name));
  EXPECT_FALSE(rows[2]->heroObj->activeSelf());
  EXPECT_EQ(rows[2]->infoTxt->text, UITools::GetText(4, {"1"}));

  // A filter, then a new opening: the full list again.
  inventory.weapon->SetIsOn(true);
  EXPECT_FALSE(inventory.all->isOn());
  // The filter drops the armour and the stack but keeps the worn piece in front of the loose ones.
  EXPECT_EQ(InventoryPieces(inventory), (std::vector<EquipmentUnit*>{worn.get(), loose.get(), treasure.get()}));
  inventory.armor->SetIsOn(true);
  EXPECT_EQ(InventoryPieces(inventory), (std::vector<EquipmentUnit*>{wornArmour.get()}));
  // The menu's refresh leaves the inventory list as it is.
  bag.armorUnits.push_back(Piece(Data().ArmorWithNum(0)));
  OpenHost(1).Refresh();
  ShowBag();
  EXPECT_TRUE(inventory.all->isOn());
  // The five entries from before plus the added armour make six; the assist item added next makes
  // seven.
  EXPECT_EQ(InventoryPieces(inventory).size(), 6u);
  // Shown again with the full list already chosen: rebuilt all the same.
  bag.assistUnits.push_back(Piece(Data().AssistWithNum(0)));
  ShowBag();
  EXPECT_EQ(InventoryPieces(inventory).size(), 7u);
}

TEST_F(ShopViewTest, TheInventoryShowsStacksWithTheirCount) {
  Bag::GetInstance().AddSundry(Data().SundryWithNum(0), 3);
  BagViewUI& inventory = ShowBag();
  inventory.item->SetIsOn(true);
  std::vector<FightBagItemUI*> rows = Shown<FightBagItemUI>(*inventory.itemPool);
  ASSERT_EQ(rows.size(), 1u);
  // The row refers to the bag's own stack, and its text carries the count of 3 where a piece would
  // show its level.
  EXPECT_EQ(rows[0]->sundryUnit, Bag::GetInstance().sundriesUnits.front());
  EXPECT_EQ(rows[0]->infoTxt->text, UITools::GetText(5, {"3"}));
  EXPECT_FALSE(rows[0]->heroObj->activeSelf());
}

TEST_F(ShopViewTest, InventoryRowsShowTheLevelTheCapOrNothingForAssistItems) {
  Bag& bag = Bag::GetInstance();
  bag.weaponUnits = {Piece(Data().WeaponWithNum(0), 2), Piece(Data().WeaponWithNum(0), 3)};
  bag.assistUnits = {Piece(Data().AssistWithNum(5), 2)};
  BagViewUI& inventory = ShowBag();
  std::vector<FightBagItemUI*> rows = Shown<FightBagItemUI>(*inventory.itemPool);
  ASSERT_EQ(rows.size(), 3u);
  // Level 2 is passed into text 4, level 3 has the fixed text 83, and the assist item shows
  // nothing although its level is 2.
  EXPECT_EQ(rows[0]->infoTxt->text, UITools::GetText(4, {"2"}));
  EXPECT_EQ(rows[1]->infoTxt->text, UITools::GetText(83));
  EXPECT_EQ(rows[2]->infoTxt->text, "");
  EXPECT_EQ(rows[2]->nameTxt->text, UITools::GetText(Data().AssistWithNum(5)->name));
  // The assist filter: the worn ones first, the list back at its top.
  EquipmentUnitPtr wornRing = Piece(Data().AssistWithNum(0));
  Data().AllPlayerUnits().back()->assist = wornRing;
  inventory.assist->SetIsOn(true);
  // The worn ring was put on the general directly and never entered the bag, so the list has to
  // gather it from the party. It precedes the bag's item.
  EXPECT_EQ(InventoryPieces(inventory), (std::vector<EquipmentUnit*>{wornRing.get(), bag.assistUnits[0].get()}));

  // A list longer than its view starts at its top again whenever it is rebuilt.
  for (int i = 0; i < 20; ++i) bag.weaponUnits.push_back(Piece(Data().WeaponWithNum(0)));
  // The first call builds rows for the added weapons, so that the list is long enough to scroll;
  // the second one, after the scroll, is the call under test.
  inventory.ShowAll();
  inventory.bagSR->SetVerticalNormalizedPosition(0);
  ASSERT_LT(inventory.bagSR->verticalNormalizedPosition(), 0.5f);
  inventory.ShowAll();
  EXPECT_FLOAT_EQ(inventory.bagSR->verticalNormalizedPosition(), 1);
}

TEST_F(ShopViewTest, RowButtonsOpenTheDetailAndAskTheMenusTradeBoxes) {
  Bag& bag = Bag::GetInstance();
  EquipmentUnitPtr sword = Piece(Data().WeaponWithNum(0), 3);
  bag.weaponUnits = {sword};
  ReadyShopViewUI& view = ShowShop();

  ShopItemUI* goods = Shown<ShopItemUI>(*view.shopItemPool).front();
  goods->show->onClick.Invoke();
  auto* detail = dynamic_cast<EquipInfoUI*>(Manager().GetUI(kEquipInfoUIPath));
  ASSERT_NE(detail, nullptr);
  EXPECT_TRUE(detail->gameObject()->activeSelf());
  EXPECT_EQ(detail->eqName->text, UITools::GetText(goods->equipmentData->name));
  // Closed so that the detail panel is no longer open when the trade buttons are pressed.
  detail->Close();

  engine::LogCapture log;
  goods->buy->onClick.Invoke();
  // This host has no trade boxes, so the request can be seen only in the log line that names the
  // box.
  EXPECT_TRUE(log.Contains("ShowBuyAskBox2")) << log.All();
  Shown<BagItemUI>(*view.bagItemPool).front()->sell->onClick.Invoke();
  EXPECT_TRUE(log.Contains("ShowSellAskBox2")) << log.All();
  view.item->SetIsOn(true);
  Shown<ShopItemUI>(*view.shopItemPool).front()->buy->onClick.Invoke();
  // The word "for" matters: the log already has "ShowBuyAskBox2", which contains the shorter name,
  // so searching for that name alone would succeed without this press. Consumables ask for a
  // different box from weapons.
  EXPECT_TRUE(log.Contains("ShowBuyAskBox for")) << log.All();
}

TEST_F(ShopViewTest, AMissingEffectCodeShowsNothingAndIsLogged) {
  const ShopData& shop = *Data().CurrentShop();
  ASSERT_FALSE(shop.assistsEnable.empty());
  const EquipmentData* ring = Data().AssistWithNum(shop.assistsEnable.front());
  ASSERT_NE(ring, nullptr);
  // The entry is removed before the shop opens, and the capture starts before it too, so the
  // failed lookup is caught whenever the row is filled.
  Data().constantEquipEffectCode.erase(ring->numEffect);
  engine::LogCapture log;
  ReadyShopViewUI& view = ShowShop();
  view.assist->SetIsOn(true);
  EXPECT_EQ(Shown<ShopItemUI>(*view.shopItemPool).front()->des->text, "");
  EXPECT_TRUE(log.Contains("equipment effect table")) << log.All();
}

TEST_F(ShopViewTest, EveryRowFitsInBothTables) {
  Bag& bag = Bag::GetInstance();
  bag.AddSundry(Data().SundryWithNum(0), 12);
  // One piece for each row of the weapon and assist tables brings all their names into the lists,
  // the longest included. Level 2 gives the weapons a level text to lay out.
  for (const EquipmentData& row : Data().weaponDic.rows()) bag.weaponUnits.push_back(Piece(&row, 2));
  for (const EquipmentData& row : Data().assistDic.rows()) bag.assistUnits.push_back(Piece(&row));
  // A worn piece makes one inventory row show its general's name, so that label is measured as
  // well.
  Data().AllPlayerUnits().front()->weapon = Piece(Data().WeaponWithNum(0));
  for (DataCache::Language language : {DataCache::zh, DataCache::zhtw}) {
    Data().SetLanguage(language);
    // The panels are built again in the new language, so the views and their toggles are fetched
    // inside the loop, after this call.
    Manager().Release();
    ReadyShopViewUI& shop = ShowShop();
    for (engine::Toggle* kind : {shop.weapon.Get(), shop.armor.Get(), shop.assist.Get(), shop.item.Get()}) {
      kind->SetIsOn(true);
      for (const std::string& problem : TextLayoutProblems(*shop.gameObject()))
        ADD_FAILURE() << "language " << language << ", shop kind " << shop.currentItemType << ": " << problem;
    }
    // The inventory is opened only after the four shop kinds are measured, because showing one tab
    // closes the other.
    BagViewUI& inventory = ShowBag();
    for (const std::string& problem : TextLayoutProblems(*inventory.gameObject()))
      ADD_FAILURE() << "language " << language << ", inventory: " << problem;
  }
}

}  // namespace

#endif
