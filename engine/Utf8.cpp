// UTF-8 text helpers.
#include "engine/Utf8.h"

namespace engine {
namespace {

// Length of the sequence starting at `i` and its code point; 0 when malformed.
size_t DecodeOne(std::string_view text, size_t i, char32_t& out) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char lead = byte(i);
  // The high bits of the lead byte give the length: 0xE4 >> 4 is 0xE, so three bytes. A stray
  // continuation byte (10xxxxxx) or 0xF8 and above matches no pattern and gives 0.
  size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || i + length > text.size()) return 0;
  // The mask keeps the payload bits of the lead byte. For E4 B8 AD it is 0x7F >> 3 = 0x0F, leaving
  // 4; the loop then adds six bits per byte: 0x138, then 0x4E2D.
  char32_t value = length == 1 ? lead : lead & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    value = (value << 6) | (byte(i + k) & 0x3F);
  }
  static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
  // Refuses overlong forms (C0 80 would give 0, below the two-byte minimum 0x80), values past the
  // Unicode range and UTF-16 surrogates.
  if (value < kMinimum[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  out = value;
  return length;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  for (size_t i = 0; i < text.size();) {
    char32_t c = 0;
    size_t length = DecodeOne(text, i, c);
    out.push_back(length ? c : U'\uFFFD');
    // After a malformed lead only one byte is skipped, so a good character right behind it
    // survives: E4 41 gives U+FFFD and then 'A'.
    i += length ? length : 1;
  }
  return out;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

size_t CodePointCount(std::string_view text) { return DecodeUtf8(text).size(); }

void RemoveLastCodePoint(std::string& text) {
  std::u32string points = DecodeUtf8(text);
  if (points.empty()) return;
  points.pop_back();
  // The whole string is encoded again, so malformed bytes anywhere in it come back as the three
  // bytes of U+FFFD.
  text = EncodeUtf8(points);
}

std::string FirstCodePoints(std::string_view text, size_t count) {
  std::u32string points = DecodeUtf8(text);
  if (points.size() > count) points.resize(count);
  return EncodeUtf8(points);
}

bool IsWideCodePoint(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

}  // namespace engine
