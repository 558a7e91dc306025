// The drama's arithmetic: each symbol, a division by zero and products beyond int32.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "drama/rules/ValueRules.h"
#include "engine/Log.h"

namespace {

// Checks the drama's arithmetic and comparisons. Every table row goes through both entries,
// ValueComputerWithValue1 for the float and ValueComputerToInt for the int, because the two can
// differ. Division by zero and CompareWithSymbol have tests of their own.
struct ValueCase {
  int value1;
  kLogicalSymbolType symbol;
  int value2;
  float expected;
  int expectedInt;
};

TEST(ValueComputer, EachSymbolGivesItsResult) {
  // The int drops the fraction towards zero (-7 / 2 gives -3) and stops at the int32 limits
  // (INT_MAX * 2 stays INT_MAX). Comparison symbols yield the second value. The last row shows
  // that the int is not taken from the float: 16777217 has no exact float and becomes 16777216,
  // but the int keeps it.
  const ValueCase cases[] = {
      {5, kLogicalSymbolTypePlus, 3, 8.0f, 8},
      {5, kLogicalSymbolTypeMinus, 3, 2.0f, 2},
      {5, kLogicalSymbolTypeMuti, 3, 15.0f, 15},
      {5, kLogicalSymbolTypeDivide, 2, 2.5f, 2},
      {-7, kLogicalSymbolTypeDivide, 2, -3.5f, -3},
      {500, kLogicalSymbolTypeDivide, 3, 500.0f / 3.0f, 166},
      {5, kLogicalSymbolTypeEqual, 3, 3.0f, 3},
      {5, kLogicalSymbolTypeLessEqual, 3, 3.0f, 3},
      {INT_MAX, kLogicalSymbolTypeMuti, 2, static_cast<float>(INT_MAX), INT_MAX},
      {INT_MIN, kLogicalSymbolTypeMuti, 2, static_cast<float>(INT_MIN), INT_MIN},
      {INT_MAX, kLogicalSymbolTypePlus, 1, static_cast<float>(INT_MAX), INT_MAX},
      {INT_MIN, kLogicalSymbolTypeMinus, 1, static_cast<float>(INT_MIN), INT_MIN},
      {INT_MIN, kLogicalSymbolTypeDivide, -1, 2147483648.0f, INT_MAX},
      {16777217, kLogicalSymbolTypePlus, 0, 16777216.0f, 16777217},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.value1) + " " + std::to_string(c.symbol) + " " + std::to_string(c.value2));
    EXPECT_FLOAT_EQ(ValueComputerWithValue1(c.value1, c.symbol, c.value2), c.expected);
    EXPECT_EQ(ValueComputerToInt(c.value1, c.symbol, c.value2), c.expectedInt);
  }
}

TEST(ValueComputer, ADivisionByZeroKeepsTheValueAndIsLogged) {
  engine::LogCapture log;
  float result = ValueComputerWithValue1(5, kLogicalSymbolTypeDivide, 0);
  EXPECT_TRUE(std::isfinite(result));
  EXPECT_EQ(result, 5.0f);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  // The int entry keeps the value too and logs one error of its own.
  EXPECT_EQ(ValueComputerToInt(-9, kLogicalSymbolTypeDivide, 0), -9);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

TEST(ValueComputer, ComparisonsPutTheQuantityLeftAndOtherSymbolsFail) {
  EXPECT_TRUE(CompareWithSymbol(5, kLogicalSymbolTypeEqual, 5));
  EXPECT_TRUE(CompareWithSymbol(6, kLogicalSymbolTypeGreater, 5));
  EXPECT_FALSE(CompareWithSymbol(5, kLogicalSymbolTypeGreater, 5));
  EXPECT_TRUE(CompareWithSymbol(4, kLogicalSymbolTypeLess, 5));
  EXPECT_TRUE(CompareWithSymbol(5, kLogicalSymbolTypeGreaterEqual, 5));
  EXPECT_FALSE(CompareWithSymbol(4, kLogicalSymbolTypeGreaterEqual, 5));
  EXPECT_TRUE(CompareWithSymbol(5, kLogicalSymbolTypeLessEqual, 5));
  // 5 against 5 would satisfy any comparison that allows equality, so failing means the symbol is
  // refused.
  for (int symbol : {0, 1, 2, 3, 9, -1}) EXPECT_FALSE(CompareWithSymbol(5, symbol, 5)) << symbol;
}

}  // namespace
