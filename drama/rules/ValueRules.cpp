// The drama's arithmetic and comparisons.
#include "drama/rules/ValueRules.h"

#include <cstdint>
#include <limits>
#include <string>

#include "engine/Log.h"

namespace {

// Combines and compares drama values. The two value functions widen both operands to 64 bits, so a
// sum, difference or product of two ints cannot overflow before Saturate clamps it to int32:
// 2147483647 plus 1 stays 2147483647. They part ways in division and in the type of the result.
// CompareWithSymbol stands apart and works on the ints directly.
int Saturate(std::int64_t value) {
  constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
  return static_cast<int>(value < lo ? lo : value > hi ? hi : value);
}

}  // namespace

float ValueComputerWithValue1(int value1, kLogicalSymbolType symbol, int value2) {
  std::int64_t a = value1, b = value2;
  switch (symbol) {
    // Clamped before the cast; the float then rounds large results, so 16777217 comes out as
    // 16777216.
    case kLogicalSymbolTypePlus: return static_cast<float>(Saturate(a + b));
    case kLogicalSymbolTypeMinus: return static_cast<float>(Saturate(a - b));
    case kLogicalSymbolTypeMuti: return static_cast<float>(Saturate(a * b));
    case kLogicalSymbolTypeDivide:
      if (value2 == 0) {
        engine::Log::Error("a drama value " + std::to_string(value1) + " divided by 0 keeps its value");
        return static_cast<float>(value1);
      }
      // Keeps the fraction: 7 by 2 gives 3.5, where ValueComputerToInt gives 3.
      return static_cast<float>(value1) / static_cast<float>(value2);
    default: return static_cast<float>(value2);
  }
}

int ValueComputerToInt(int value1, kLogicalSymbolType symbol, int value2) {
  // In whole numbers throughout: a float cannot hold every int32.
  std::int64_t a = value1, b = value2;
  switch (symbol) {
    case kLogicalSymbolTypePlus: return Saturate(a + b);
    case kLogicalSymbolTypeMinus: return Saturate(a - b);
    case kLogicalSymbolTypeMuti: return Saturate(a * b);
    case kLogicalSymbolTypeDivide:
      if (value2 == 0) {
        engine::Log::Error("a drama value " + std::to_string(value1) + " divided by 0 keeps its value");
        return value1;
      }
      // One quotient leaves int32: -2147483648 by -1 is 2147483648 in 64 bits and clamps to
      // 2147483647.
      return Saturate(a / b);
    default: return value2;
  }
}

bool CompareWithSymbol(int quantity, int symbol, int value) {
  switch (symbol) {
    case kLogicalSymbolTypeEqual: return quantity == value;
    case kLogicalSymbolTypeGreater: return quantity > value;
    case kLogicalSymbolTypeLess: return quantity < value;
    case kLogicalSymbolTypeGreaterEqual: return quantity >= value;
    case kLogicalSymbolTypeLessEqual: return quantity <= value;
    default: return false;
  }
}
