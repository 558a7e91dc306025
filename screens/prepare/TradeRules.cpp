// The quantity rules of the trade boxes.
#include "screens/prepare/TradeRules.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "foundation/shell/FeedbackService.h"

namespace TradeRules {

namespace {

// Reads a typed quantity, steps it up or down and decides whether a confirmed one is accepted.
// ParseQuantity checks only the number's form and range, so zero and negatives pass it and are
// refused by the two Allowed functions. The steps add in 64 bits and narrow the result through
// Clamped.
constexpr size_t kEchoedChars = 24;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

int Clamped(std::int64_t value) {
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

std::optional<int> ParseQuantity(std::string_view text) {
  size_t begin = 0, end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  std::string_view number = text.substr(begin, end - begin);
  bool negative = false;
  if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
    negative = number.front() == '-';
    number.remove_prefix(1);
  }
  // Blank text and a lone sign both end here.
  if (number.empty()) return std::nullopt;
  // Counted on the negative side, which holds one more value than the positive.
  std::int64_t value = 0;
  for (char c : number) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Tested after each digit, so the value stays small enough for the next multiplication however
    // long the text is.
    if (value > std::int64_t{std::numeric_limits<int>::max()} + 1) return std::nullopt;
  }
  if (negative) value = -value;
  // "2147483648" passes the loop and is refused here, while "-2147483648" fits and is returned.
  if (value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(value);
}

int BuyPlus(int quantity, int money, int price) {
  // With 100 money and a price of 30 the cap is 3, so a quantity of 1 steps to 3, not 6. A typed
  // quantity of 50 also drops to 3.
  const std::int64_t cap = price > 0 ? std::max(0, money / price) : 0;
  return Clamped(std::min(std::int64_t{quantity} + kStep, cap));
}

// 8 becomes 3, and 3 becomes 1.
int Minus(int quantity) { return Clamped(std::max<std::int64_t>(std::int64_t{quantity} - kStep, 1)); }

// With 7 held, 1 steps to 6 and then to 7.
int SellPlus(int quantity, int count) { return Clamped(std::min(std::int64_t{quantity} + kStep, std::int64_t{count})); }

bool BuyQuantityAllowed(int quantity, bool onePiece) { return onePiece ? quantity == 1 : quantity >= 1; }

bool SaleQuantityAllowed(int quantity, int count) { return quantity >= 1 && quantity <= count; }

std::string EchoedInput(std::string_view typed) { return FeedbackService::ReplyForDisplay(typed, kEchoedChars); }

}  // namespace TradeRules
