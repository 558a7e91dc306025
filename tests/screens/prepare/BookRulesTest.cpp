// Which rows the encyclopedia lists and how it reads the collection.
#include <gtest/gtest.h>

#include <vector>

#include "screens/prepare/BookRules.h"
// The preparation menu builds the encyclopedia beside the shop in one file: both headers together.
#include "screens/prepare/BookViewUI.h"
#include "screens/prepare/ReadyShopViewUI.h"

namespace {

// Checks the encyclopedia's rules on hand-made rows, with no panel or item table loaded. A
// negative price makes a row a treasure, its kind decides which set of collected numbers is
// consulted, and a lookup with no answer gives an empty optional rather than a false or a zero.
// The last test ties those kinds to the constants the shop uses.
EquipmentData Row(int num, int price, int itemType) {
  EquipmentData row;
  row.num = num;
  row.price = price;
  row.itemType = itemType;
  return row;
}

// Packs number and kind into one integer, so weapon 5 of kind 1 reads 51 and a wrong order or a
// wrong list both show. This holds while kinds stay below 10.
std::vector<int> Numbers(const std::vector<const EquipmentData*>& list) {
  std::vector<int> numbers;
  for (const EquipmentData* row : list) numbers.push_back(row->num * 10 + row->itemType);
  return numbers;
}

TEST(BookRulesTest, TreasuresAreTheRowsPricedBelowZeroWeaponsThenArmourThenAssistsInTableOrder) {
  // Prices 0 and 100 are left out while -30 counts as much as -1. Weapon 5 stays before weapon 1,
  // so nothing is sorted by number.
  const std::vector<EquipmentData> weapons = {Row(5, -1, 1), Row(2, 0, 1), Row(3, 100, 1), Row(1, -30, 1)};
  const std::vector<EquipmentData> armour = {Row(4, -1, 2), Row(6, 1, 2)};
  const std::vector<EquipmentData> assists = {Row(0, 50, 3), Row(9, -1, 3), Row(7, -1, 3)};
  EXPECT_EQ(Numbers(TreasureList(weapons, armour, assists)), (std::vector<int>{51, 11, 42, 93, 73}));
  EXPECT_TRUE(TreasureList({Row(1, 0, 1)}, {}, {}).empty());
}

TEST(BookRulesTest, ATreasureIsObtainedWhenItsNumberIsInTheSetOfItsOwnKind) {
  const std::vector<int> weapons = {3}, armour = {4}, assists = {};
  const TreasureCollection collection{weapons, armour, assists};
  struct Case {
    // Three outcomes: collected, not collected, and empty for a kind that has no collection at
    // all.
    EquipmentData item;
    std::optional<bool> obtained;
  };
  const std::vector<Case> cases = {
      {Row(3, -1, 1), true},  {Row(4, -1, 1), false},  // a weapon reads the weapon set only
      {Row(4, -1, 2), true},  {Row(3, -1, 2), false},
      {Row(3, -1, 3), false}, {Row(3, -1, 0), std::nullopt},  // a consumable is none of the three kinds
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsTreasureObtained(c.item, collection), c.obtained) << c.item.num << " of kind " << c.item.itemType;
}

TEST(BookRulesTest, ACodeMissingFromItsTableHasNoText) {
  const std::map<int, int> table = {{0, 470}, {27, 497}};
  EXPECT_EQ(CodeTextKey(table, 27), 497);
  EXPECT_EQ(CodeTextKey(table, 5), std::nullopt);
}

TEST(BookRulesTest, TheKindsAreTheShopsItemKinds) {
  const std::vector<int> weapons = {8}, armour = {}, assists = {};
  const TreasureCollection collection{weapons, armour, assists};
  EXPECT_EQ(IsTreasureObtained(Row(8, -1, kTypeWeapon), collection), true);
  EXPECT_EQ(IsTreasureObtained(Row(8, -1, kTypeSundry), collection), std::nullopt);
  // A newly made shop starts on the sundry kind, the one for which the encyclopedia gives no
  // answer.
  ReadyShopViewUI shop;
  EXPECT_EQ(shop.currentItemType, kTypeSundry);
}

}  // namespace
