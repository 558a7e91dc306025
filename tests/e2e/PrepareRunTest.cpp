// The preparation menu as a player meets it, headless on the demo content: a new game's first
// scene to its story menu, the ready button, the hero tab the menu opens on, a consumable and a
// piece of equipment bought in the shop, a piece sold back, the inventory, the encyclopedia, a
// setting switched, and the menu closed again; the money read off the shop after each trade.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "tests/e2e/ProgramRun.h"
#include "tests/e2e/RunHelpers.h"
#include "tests/fixtures/DemoContent.h"
#include "tests/fixtures/SourceRoot.h"
#include "tests/fixtures/TempFolder.h"

using namespace e2e;

namespace {

const std::string kMenu = "Canvas/DisplayArea/Pop/FightReadyUI/";
const std::string kTabs = kMenu + "tabs/";
const std::string kShop = kMenu + "ReadyShopViewUI/";
const std::string kGoods = kShop + "shopScrollView_sr/Viewport/shop_obj/";
const std::string kSellable = kShop + "bagScrollView_sr/Viewport/bag_obj/";
const std::string kInventory = kMenu + "BagViewUI/bagSR_sr/Viewport/Content_obj/";

int Money(const engine::Json& dump) {
  std::string text = TextAt(dump, kShop + "money_txt").value_or("");
  return text.empty() ? -1 : std::stoi(text);
}

// The number in a sale price text ("售价：300").
int PriceIn(const std::string& text) {
  size_t at = text.find_first_of("0123456789");
  return at == std::string::npos ? -1 : std::stoi(text.substr(at));
}

std::string PrepareScript() {
  std::string opening = ReadWhole(SourceRoot() / "tests/e2e/opening-story.input");
  return opening + "18.5 tap " + kStoryHud + "ui_obj/ready_btn\n19 dump\n" +   //
         "19.25 tap " + kTabs + "shop_tog\n19.5 dump\n" +                      //
         "19.75 tap " + kShop + "kinds/item_Toggle\n" +                        //
         "20 tap " + kGoods + "ShopItemUI0000/buy_btn\n20.25 dump\n" +         //
         "20.5 tap " + kMenu + "buyAskBox_obj/back/buy_btn\n20.75 dump\n" +    //
         "21 tap " + kShop + "kinds/weapon_Toggle\n" +                         //
         "21.25 tap " + kGoods + "ShopItemUI0000/buy_btn\n21.5 dump\n" +       //
         "21.75 tap " + kMenu + "buyAskBox2_obj/back/buy2_btn\n22 dump\n" +    //
         "22.25 tap " + kSellable + "BagItemUI0000/sell_btn\n22.5 dump\n" +    //
         "22.75 tap " + kMenu + "sellAskBox2_obj/back/sell2_btn\n23 dump\n" +  //
         "23.25 tap " + kTabs + "bag_tog\n23.5 dump\n" +                       //
         "23.75 tap " + kTabs + "book_tog\n24 dump\n" +                        //
         "24.25 tap " + kTabs + "set_tog\n24.5 dump\n" +                       //
         "24.75 tap " + kMenu + "SetViewUI/cam_toggle\n25 dump\n" +            //
         "25.25 tap " + kMenu + "close_btn\n25.5 dump\n";
}

TEST(PrepareRun, TheStoryMenusReadyButtonOpensTheMenuWhereThePlayerBuysSellsAndLooksAround) {
  TempFolder data;
  ProgramOptions options;
  options.dataDir = data.Path();
  options.seed = 7;
  ProgramRun run = RunProgram(PrepareScript(), options);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.errors, "");

  // The menu over the story HUD, on the hero tab.
  const engine::Json& opened = DumpAt(run, 19);
  EXPECT_EQ(Panels(opened), (std::vector<std::string>{"Prefab/UI/DramaLayerUI", "Prefab/UI/FightReadyUI"}));
  EXPECT_EQ(ToggleIsOn(opened, kTabs + "myInfo_tog"), true);
  EXPECT_EQ(ToggleIsOn(opened, kTabs + "shop_tog"), false);
  EXPECT_EQ(TextAt(opened, kTabs + "shop_tog/shopTxt_txt"), GameText(107));
  EXPECT_FALSE(TextAt(opened, kShop + "money_txt")) << "the shop is hidden";

  // The shop opens on weapons with the purse.
  const engine::Json& shop = DumpAt(run, 19.5);
  EXPECT_EQ(ToggleIsOn(shop, kShop + "kinds/weapon_Toggle"), true);
  const int purse = Money(shop);
  ASSERT_GT(purse, 0);

  // A consumable through the quantity box: one, at its price.
  const engine::Json& quantity = DumpAt(run, 20.25);
  EXPECT_EQ(TextAt(quantity, kMenu + "buyAskBox_obj/back/buyTitle_txt"), GameText(121));
  EXPECT_EQ(TextAt(quantity, kMenu + "buyAskBox_obj/back/buyNum_InputField/Text"), "1");
  const int firstConsumable = ReadJsonFile(DemoContentFolder() / "data/ShopData.json")[0]["sundriesEnable"][0];
  const int potionPrice = DataRow("SundryData", firstConsumable).value("price", 0);
  ASSERT_GT(potionPrice, 0);
  const engine::Json& bought = DumpAt(run, 20.75);
  EXPECT_FALSE(TextAt(bought, kMenu + "buyAskBox_obj/back/buyTitle_txt")) << "the box closed";
  EXPECT_EQ(Money(bought), purse - potionPrice);

  // A weapon through the confirmation box, which names it.
  const int firstWeapon = ReadJsonFile(DemoContentFolder() / "data/ShopData.json")[0]["weaponsEnable"][0];
  const engine::Json weapon = DataRow("WeaponData", firstWeapon);
  const engine::Json& asked = DumpAt(run, 21.5);
  std::string question = GameText(102);
  question.replace(question.find("{0}"), 3, GameText(weapon.value("name", 0)));
  EXPECT_EQ(TextAt(asked, kMenu + "buyAskBox2_obj/back/buy2Title_txt"), question);
  const engine::Json& equipped = DumpAt(run, 22);
  EXPECT_EQ(Money(equipped), purse - potionPrice - weapon.value("price", 0));

  // The first sellable weapon sold back at the price its row shows.
  const int salePrice = PriceIn(TextAt(equipped, kSellable + "BagItemUI0000/price_txt").value_or(""));
  ASSERT_GT(salePrice, 0);
  EXPECT_TRUE(TextAt(DumpAt(run, 22.5), kMenu + "sellAskBox2_obj/back/sell2Title_txt"));
  const engine::Json& sold = DumpAt(run, 23);
  EXPECT_EQ(Money(sold), Money(equipped) + salePrice);
  EXPECT_FALSE(TextAt(sold, kMenu + "sellAskBox2_obj/back/sell2Title_txt"));

  // The inventory lists what is owned; the encyclopedia its treasures.
  const engine::Json& inventory = DumpAt(run, 23.5);
  EXPECT_EQ(ToggleIsOn(inventory, kMenu + "BagViewUI/tog/all_Toggle"), true);
  EXPECT_TRUE(TextAt(inventory, kInventory + "FightBagItemUI0000/nameTxt_txt"));
  EXPECT_FALSE(TextAt(inventory, kShop + "money_txt"));
  const engine::Json& book = DumpAt(run, 24);
  EXPECT_EQ(ToggleIsOn(book, kTabs + "book_tog"), true);
  EXPECT_TRUE(TextAt(book, kMenu + "BookViewUI/bookTitle_txt"));

  // A setting switched from its tab.
  const bool camBefore = ToggleIsOn(DumpAt(run, 24.5), kMenu + "SetViewUI/cam_toggle").value_or(false);
  EXPECT_EQ(ToggleIsOn(DumpAt(run, 25), kMenu + "SetViewUI/cam_toggle"), !camBefore);

  // Closed: the story menu again.
  EXPECT_EQ(Panels(DumpAt(run, 25.5)), std::vector<std::string>{"Prefab/UI/DramaLayerUI"});
}

}  // namespace
