// What the preparation steps of tests/e2e/campaign.input show, read from the dumps
// after each step: the money after the purchase and after the sale, the lord's weapon changed, the
// force fruit's gain and the setting switched. `start` is the time of the block's first line (the
// ready button) in the run's script; every dump is looked up at its offset from there.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "tests/e2e/ProgramRun.h"
#include "tests/fixtures/DemoContent.h"

namespace e2e {

namespace preparation {

inline const std::string kMenu = "Canvas/DisplayArea/Pop/FightReadyUI/";
inline const std::string kShop = kMenu + "ReadyShopViewUI/";
inline const std::string kFirstGoods = kShop + "shopScrollView_sr/Viewport/shop_obj/ShopItemUI0000/";
inline const std::string kFirstSellable = kShop + "bagScrollView_sr/Viewport/bag_obj/BagItemUI0000/";
inline const std::string kHeroView = kMenu + "ReadyViewUI/";
inline const std::string kChange = "Canvas/DisplayArea/Pop/ChangeEquipUI/";
inline const std::string kFirstChoice = kChange + "all_sr/Viewport/allEquip_obj/ChangeEquipItemUI0000/";
inline const std::string kFruits = "Canvas/DisplayArea/Pop/UseGuoUI/Image/";
inline constexpr int kForceFruit = 11;

// The dump written at `time`; an empty object (whose look-ups all fail) when there is none.
inline const engine::Json& DumpAt(const ProgramRun& run, double time) {
  static const engine::Json none = engine::Json::object();
  for (const engine::Json& dump : run.dumps)
    if (dump.is_object() && std::abs(dump.value("time", -1.0) - time) < 1e-6) return dump;
  return none;
}

// The last number in a text ("价格：20" → 20, "武力 : 83" → 83, "X 0" → 0); nothing without one.
inline std::optional<int> LastNumber(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  size_t end = text->find_last_of("0123456789");
  if (end == std::string::npos) return std::nullopt;
  size_t begin = text->find_last_not_of("0123456789", end);
  begin = begin == std::string::npos ? 0 : begin + 1;
  return std::stoi(text->substr(begin, end - begin + 1));
}

inline std::optional<int> Money(const engine::Json& dump) { return LastNumber(TextAt(dump, kShop + "money_txt")); }

// How many points one force fruit adds, from the demo's consumable table.
inline int ForceFruitGain() {
  std::ifstream in(DemoContentFolder() / "data/SundryData.json", std::ios::binary);
  auto table = engine::ParseJson(std::string((std::istreambuf_iterator<char>(in)), {}));
  if (table && table->is_array())
    for (const engine::Json& row : *table)
      if (row.value("num", -1) == kForceFruit) return row.value("valueEffect", 0);
  return 0;
}

}  // namespace preparation

inline void ExpectPreparationSteps(const ProgramRun& run, double start) {
  using namespace preparation;
  auto at = [&](double offset) -> const engine::Json& { return DumpAt(run, start + offset); };
  const std::vector<std::string> storyMenu = {"Prefab/UI/DramaLayerUI"};
  const std::vector<std::string> menuOpen = {"Prefab/UI/DramaLayerUI", "Prefab/UI/FightReadyUI"};

  // The ready button opens the menu on the hero tab.
  EXPECT_EQ(Panels(at(0.5)), menuOpen);
  EXPECT_EQ(ToggleIsOn(at(0.5), kMenu + "tabs/myInfo_tog"), true);

  // A potion bought through the quantity box: the money falls by its price, the stock held by one.
  const std::optional<int> purse = Money(at(1.0));
  ASSERT_TRUE(purse) << "the shop shows the money";
  const engine::Json& asked = at(1.75);
  EXPECT_EQ(TextAt(asked, kMenu + "buyAskBox_obj/back/buyNum_InputField/Text"), "1");
  const std::optional<int> potionPrice = LastNumber(TextAt(asked, kFirstGoods + "price_txt"));
  const std::optional<int> potionsHeld = LastNumber(TextAt(asked, kFirstGoods + "num_txt"));
  ASSERT_TRUE(potionPrice && potionsHeld);
  const engine::Json& bought = at(2.25);
  EXPECT_FALSE(TextAt(bought, kMenu + "buyAskBox_obj/back/buyTitle_txt")) << "the box closed";
  EXPECT_EQ(Money(bought), *purse - *potionPrice);
  EXPECT_EQ(LastNumber(TextAt(bought, kFirstGoods + "num_txt")), *potionsHeld + 1);

  // The lord's weapon changed for the pop-up's first sword: the sheet shows the piece picked.
  const std::optional<std::string> wornLevel = TextAt(at(2.75), kHeroView + "weapon/weaponLv_txt");
  ASSERT_TRUE(wornLevel);
  std::vector<std::string> changing = menuOpen;
  changing.push_back("Prefab/UI/ChangeEquipUI");
  EXPECT_EQ(Panels(at(3.25)), changing);
  const std::optional<std::string> pickedName = TextAt(at(3.25), kFirstChoice + "eqName_txt");
  const std::optional<std::string> pickedLevel = TextAt(at(3.25), kFirstChoice + "eqLv_txt");
  ASSERT_TRUE(pickedName && pickedLevel);
  EXPECT_NE(pickedLevel, wornLevel) << "the picked sword is another piece";
  EXPECT_EQ(TextAt(at(3.75), kChange + "selectEquip_obj/selectequipName_txt"), pickedName);
  const engine::Json& changed = at(4.75);
  EXPECT_EQ(Panels(changed), menuOpen);
  EXPECT_EQ(TextAt(changed, kHeroView + "weapon/weaponName_txt"), pickedName);
  EXPECT_EQ(TextAt(changed, kHeroView + "weapon/weaponLv_txt"), pickedLevel);

  // The sword taken off sold back through the confirmation box, at the price its row shows.
  const engine::Json& sellable = at(5.25);
  EXPECT_EQ(Money(sellable), *purse - *potionPrice);
  EXPECT_EQ(TextAt(sellable, kFirstSellable + "itemName_txt"), pickedName);
  const std::optional<int> salePrice = LastNumber(TextAt(sellable, kFirstSellable + "price_txt"));
  ASSERT_TRUE(salePrice);
  EXPECT_TRUE(TextAt(at(5.75), kMenu + "sellAskBox2_obj/back/sell2Title_txt"));
  const engine::Json& sold = at(6.25);
  EXPECT_FALSE(TextAt(sold, kMenu + "sellAskBox2_obj/back/sell2Title_txt")) << "the box closed";
  EXPECT_EQ(Money(sold), *purse - *potionPrice + *salePrice);

  // A force fruit fed to the lord: the pop-up's force line rises by the fruit's value at once, the
  // last fruit leaves its button off, and the hero view's caption follows after closing.
  const engine::Json& fruits = at(7.0);
  const std::optional<int> force = LastNumber(TextAt(fruits, kFruits + "wln_txt"));
  ASSERT_TRUE(force);
  EXPECT_EQ(LastNumber(TextAt(fruits, kFruits + "wuli_btn/wnTxt_txt")), 1);
  const int gain = ForceFruitGain();
  EXPECT_GT(gain, 0);
  const engine::Json& fed = at(7.5);
  EXPECT_EQ(LastNumber(TextAt(fed, kFruits + "wln_txt")), *force + gain);
  EXPECT_EQ(LastNumber(TextAt(fed, kFruits + "wuli_btn/wnTxt_txt")), 0);
  EXPECT_EQ(ButtonInteractable(fed, kFruits + "wuli_btn"), false);
  const engine::Json& afterFruit = at(8.0);
  EXPECT_EQ(Panels(afterFruit), menuOpen);
  EXPECT_EQ(LastNumber(TextAt(afterFruit, kHeroView + "allInfo_obj/wuweitui_RadarMap/wuli_txt")), *force + gain);

  // The encyclopedia shown.
  EXPECT_EQ(ToggleIsOn(at(8.5), kMenu + "tabs/book_tog"), true);
  EXPECT_TRUE(TextAt(at(8.5), kMenu + "BookViewUI/bookTitle_txt"));

  // The music setting switched.
  const std::optional<bool> music = ToggleIsOn(at(9.0), kMenu + "SetViewUI/music_Toggle");
  ASSERT_TRUE(music);
  EXPECT_EQ(ToggleIsOn(at(9.5), kMenu + "SetViewUI/music_Toggle"), !*music);

  // Closed: the story menu again, its fight button ready.
  EXPECT_EQ(Panels(at(10.0)), storyMenu);
  EXPECT_EQ(ButtonInteractable(at(10.0), "Canvas/DisplayArea/Normal/DramaLayerUI/ui_obj/fight_btn"), true);
}

}  // namespace e2e
