// Base64 coding.
#include "foundation/shell/Base64.h"

#include <array>

namespace {

// Turns bytes into Base64 text and back, in groups of 3 bytes and 4 characters held in one 24-bit
// value. Encode indexes the alphabet directly, while Decode uses a reverse table built from that
// same alphabet at compile time, so the two directions cannot drift apart. Neither keeps state
// between calls.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int, 256> MakeReverse() {
  std::array<int, 256> reverse{};
  // -1 marks a byte outside the alphabet; 0 could not, since it is the value of 'A'.
  for (int& value : reverse) value = -1;
  for (int i = 0; i < 64; ++i) reverse[static_cast<unsigned char>(kAlphabet[i])] = i;
  return reverse;
}

constexpr std::array<int, 256> kReverse = MakeReverse();

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    unsigned value = static_cast<unsigned char>(bytes[i]) << 16 | static_cast<unsigned char>(bytes[i + 1]) << 8 |
                     static_cast<unsigned char>(bytes[i + 2]);
    text += kAlphabet[value >> 18];
    text += kAlphabet[(value >> 12) & 63];
    text += kAlphabet[(value >> 6) & 63];
    text += kAlphabet[value & 63];
  }
  size_t left = bytes.size() - i;
  if (left > 0) {
    // The missing bytes count as zero bits. "M" (0x4D) becomes 0x4D0000, whose top two 6-bit
    // groups are 19 and 16, so the text is "TQ==".
    unsigned value = static_cast<unsigned char>(bytes[i]) << 16;
    if (left == 2) value |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    text += kAlphabet[value >> 18];
    text += kAlphabet[(value >> 12) & 63];
    text += left == 2 ? kAlphabet[(value >> 6) & 63] : '=';
    text += '=';
  }
  return text;
}

std::optional<std::string> Base64::Decode(std::string_view wrapped) {
  std::string text;
  text.reserve(wrapped.size());
  for (char c : wrapped) {
    if (c != '\n' && c != '\r') text += c;
  }
  if (text.size() % 4 != 0) return std::nullopt;
  size_t padding = 0;
  // The length check above guarantees at least 4 characters here, so looking at the second to last
  // is in range.
  if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
  std::string bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    bool last = i + 4 == text.size();
    size_t usable = last ? 4 - padding : 4;
    unsigned value = 0;
    for (size_t j = 0; j < 4; ++j) {
      int digit = 0;
      if (j < usable) {
        // Padding at the end is never looked up. An '=' anywhere else maps to -1 and fails, which
        // is how misplaced padding is caught.
        digit = kReverse[static_cast<unsigned char>(text[i + j])];
        if (digit < 0) return std::nullopt;
      }
      value = value << 6 | static_cast<unsigned>(digit);
    }
    // Bits below the last whole byte must be zero, or two texts would decode alike.
    if (padding == 1 && last && (value & 0xFF) != 0) return std::nullopt;
    if (padding == 2 && last && (value & 0xFFFF) != 0) return std::nullopt;
    bytes += static_cast<char>(value >> 16);
    if (usable > 2) bytes += static_cast<char>((value >> 8) & 0xFF);
    if (usable > 3) bytes += static_cast<char>(value & 0xFF);
  }
  return bytes;
}
