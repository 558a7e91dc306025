// The money shop's arithmetic on plain rows: what a shop offers, what may be sold and for how much.
// The worn pieces are tested on the demo roster with the inventory view.
#include "screens/prepare/ShopRules.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// Sets just the number, kind and price that these tests vary; the other fields keep their
// defaults.
EquipmentData Row(int num, int itemType, int price) {
  EquipmentData row;
  row.num = num;
  row.itemType = itemType;
  row.price = price;
  return row;
}

TEST(ShopRulesTest, TheStockKeepsListOrderAndLeavesOutTreasuresFreeGoodsAndUnknownNumbers) {
  std::map<int, EquipmentData> table{{1, Row(1, kTypeWeapon, 100)},
                                     {2, Row(2, kTypeWeapon, -1)},
                                     {3, Row(3, kTypeWeapon, 0)},
                                     {4, Row(4, kTypeWeapon, 30)}};
  // Null stands for a number without a row. The returned addresses stay valid because a std::map
  // does not move its elements.
  auto lookUp = [&](int num) -> const EquipmentData* {
    auto found = table.find(num);
    return found == table.end() ? nullptr : &found->second;
  };
  // Of 4, 2, 99, 3, 1, 4, number 2 drops out for its price of -1, 99 for having no row and 3 for
  // its price of 0. The repeated 4 is offered twice.
  EXPECT_EQ(ShopStock({4, 2, 99, 3, 1, 4}, lookUp),
            (std::vector<const EquipmentData*>{&table[4], &table[1], &table[4]}));
  EXPECT_TRUE(ShopStock({}, lookUp).empty());
}

TEST(ShopRulesTest, PiecesSellAtPriceTimesLevelAssistItemsAtTheirPrice) {
  struct Case {
    int itemType, price, level;
    // The sale price needs 64 bits: 2,000,000,000 times 3 is beyond a 32-bit int.
    std::int64_t sale;
  } cases[] = {
      {kTypeWeapon, 100, 1, 100},
      {kTypeWeapon, 100, 3, 300},
      {kTypeArmor, 70, 2, 140},
      {kTypeAssist, 100, 1, 100},
      {kTypeAssist, 100, 3, 100},
      // Large prices do not wrap.
      {kTypeWeapon, 2'000'000'000, 3, 6'000'000'000},
  };
  for (const Case& c : cases) {
    EquipmentData row = Row(0, c.itemType, c.price);
    EquipmentUnit piece(&row);
    piece.level = c.level;
    EXPECT_EQ(PieceSalePrice(piece), c.sale) << c.itemType << " " << c.price << " " << c.level;
  }
}

TEST(ShopRulesTest, OnlyOrdinaryGoodsAreSellable) {
  EquipmentData goods = Row(0, kTypeWeapon, 10), treasure = Row(1, kTypeWeapon, -1), sundry = Row(2, kTypeSundry, 5),
                rareSundry = Row(3, kTypeSundry, -5);
  auto sword = std::make_shared<EquipmentUnit>(&goods);
  auto gem = std::make_shared<EquipmentUnit>(&treasure);
  // Shared pointers compare by address, so the list must hold the very same units, not copies. The
  // null entry is skipped.
  EXPECT_EQ(SellablePieces({gem, sword, nullptr}), (std::vector<EquipmentUnitPtr>{sword}));
  auto stack = std::make_shared<SundryUnit>(&sundry, 3);
  auto rare = std::make_shared<SundryUnit>(&rareSundry, 1);
  EXPECT_EQ(SellableStacks({rare, stack}), (std::vector<SundryUnitPtr>{stack}));
  EXPECT_FALSE(IsSellable(nullptr));
}

}  // namespace
