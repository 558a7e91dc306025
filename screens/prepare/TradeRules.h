// The quantities of the preparation menu's buy and sell boxes: how a typed quantity reads, the
// plus and minus steps, and which confirmed quantities a trade takes. Sums run in 64 bits, so no
// typed number or purse can wrap them.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace TradeRules {

inline constexpr int kStep = 5;

// A 32-bit signed decimal with blanks around it and an optional sign; nothing when the text is no
// such number or does not fit.
std::optional<int> ParseQuantity(std::string_view text);

// The buy box's plus: five more, at most as many as the money pays for (never below 0; 0 when
// the price is not above 0, since such a row is never for sale).
int BuyPlus(int quantity, int money, int price);
// Either box's minus: five fewer, at least 1.
int Minus(int quantity);
// The sell box's plus: five more, at most the stack's count.
int SellPlus(int quantity, int count);

// A confirmed purchase: at least one, and exactly one of a piece of equipment.
bool BuyQuantityAllowed(int quantity, bool onePiece);
// A confirmed sale: from one to the count held (1 for a piece).
bool SaleQuantityAllowed(int quantity, int count);

// What the player typed as the refusal message shows it: markup characters made harmless and cut
// to a sensible length.
std::string EchoedInput(std::string_view typed);

}  // namespace TradeRules
