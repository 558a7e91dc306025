// The trade boxes' quantity rules: the 32-bit read of a typed quantity, the plus and minus steps
// at the ends of the int range, and which confirmed quantities a trade takes.
#include "screens/prepare/TradeRules.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

namespace {

// Checks the arithmetic and text handling behind the trade boxes by calling TradeRules directly,
// with no screen or fixture, so the tests share no state and can run in any order. They follow a
// quantity from typed text, through the plus and minus steps, to the yes or no at confirmation.
// The steps and the confirmation are separate checks: a step may return 0 or a negative number,
// which the confirmation then refuses.
TEST(TradeRules, AQuantityReadsAsA32BitDecimalWithBlanksAroundAndAnOptionalSign) {
  struct Case {
    std::string typed;
    // An empty optional means the text is refused, which keeps bad input apart from a typed "0"
    // that reads as 0.
    std::optional<int> read;
  };
  const std::vector<Case> cases = {
      {"1", 1},
      {" +7 ", 7},
      {"\t12\n", 12},
      {"-5", -5},
      {"0", 0},
      {"007", 7},
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"abc", std::nullopt},
      {"1 2", std::nullopt},
      {"+-1", std::nullopt},
      {"1.5", std::nullopt},
      {"1e3", std::nullopt},
      {"0x10", std::nullopt},
      {"３", std::nullopt},  // a full-width digit is no decimal digit here
  };
  for (const Case& c : cases) EXPECT_EQ(TradeRules::ParseQuantity(c.typed), c.read) << "\"" << c.typed << "\"";
}

TEST(TradeRules, PlusStopsAtWhatTheMoneyOrTheStackAllowsMinusAtOne) {
  // The step is five, capped by what the purse covers: 1 + 5 = 6, but 100 / 30 pays for 3. With
  // 1000 in the purse the cap is 33, so the full step to 6 stands.
  EXPECT_EQ(TradeRules::BuyPlus(1, 100, 30), 3);
  EXPECT_EQ(TradeRules::BuyPlus(3, 100, 30), 3);
  EXPECT_EQ(TradeRules::BuyPlus(1, 20, 30), 0) << "the money does not cover one";
  EXPECT_EQ(TradeRules::BuyPlus(1, 1000, 30), 6);
  EXPECT_EQ(TradeRules::BuyPlus(INT_MAX, INT_MAX, 1), INT_MAX) << "no wrap past the int range";
  EXPECT_EQ(TradeRules::BuyPlus(1, -50, 30), 0) << "a purse below zero pays for nothing";
  EXPECT_EQ(TradeRules::BuyPlus(1, 100, 0), 0) << "a row without a price is never bought";

  EXPECT_EQ(TradeRules::Minus(12), 7);
  EXPECT_EQ(TradeRules::Minus(7), 2);
  // 3 - 5 would be -2, so the floor of 1 applies.
  EXPECT_EQ(TradeRules::Minus(3), 1);
  // Subtracting five from INT_MIN in plain int would overflow, which is undefined behaviour in
  // C++.
  EXPECT_EQ(TradeRules::Minus(INT_MIN), 1);

  EXPECT_EQ(TradeRules::SellPlus(1, 4), 4);
  EXPECT_EQ(TradeRules::SellPlus(1, 10), 6);
  EXPECT_EQ(TradeRules::SellPlus(INT_MAX, 4), 4);
  // Only the upper end is capped here: -100 + 5 = -95 is below the stack of 4.
  EXPECT_EQ(TradeRules::SellPlus(-100, 4), -95) << "kept as typed; the confirmation refuses it";
}

TEST(TradeRules, ATradeTakesOneOrMoreOfAStackOnlyOneOfAPieceAndNoMoreThanIsHeld) {
  EXPECT_TRUE(TradeRules::BuyQuantityAllowed(1, false));
  EXPECT_TRUE(TradeRules::BuyQuantityAllowed(40, false));
  EXPECT_FALSE(TradeRules::BuyQuantityAllowed(0, false));
  EXPECT_FALSE(TradeRules::BuyQuantityAllowed(-5, false));
  EXPECT_TRUE(TradeRules::BuyQuantityAllowed(1, true));
  // The second argument marks a single piece, for which 2 is already too many.
  EXPECT_FALSE(TradeRules::BuyQuantityAllowed(2, true));

  EXPECT_TRUE(TradeRules::SaleQuantityAllowed(1, 4));
  EXPECT_TRUE(TradeRules::SaleQuantityAllowed(4, 4));
  EXPECT_FALSE(TradeRules::SaleQuantityAllowed(5, 4));
  EXPECT_FALSE(TradeRules::SaleQuantityAllowed(0, 4));
  EXPECT_FALSE(TradeRules::SaleQuantityAllowed(-1, 4));
  EXPECT_FALSE(TradeRules::SaleQuantityAllowed(1, 0)) << "an emptied stack sells nothing";
}

TEST(TradeRules, TypedTextIsEchoedWithoutMarkupAndCut) {
  EXPECT_EQ(TradeRules::EchoedInput("abc"), "abc");
  EXPECT_EQ(TradeRules::EchoedInput("{0}"), "{0}");
  const std::string echoed = TradeRules::EchoedInput("<color=#FF0000>9</color>");
  EXPECT_EQ(echoed.find('<'), std::string::npos);
  EXPECT_EQ(echoed.find('>'), std::string::npos);
  EXPECT_NE(echoed.find("9"), std::string::npos);
  EXPECT_LT(TradeRules::EchoedInput(std::string(500, '7')).size(), 100u);
}

}  // namespace
