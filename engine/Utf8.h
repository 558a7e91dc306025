// UTF-8 text helpers: decoding to code points and editing by whole characters.
#pragma once
#include <string>
#include <string_view>

namespace engine {

// Malformed bytes decode to U+FFFD, one per bad byte.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
size_t CodePointCount(std::string_view text);
// Drops the last whole character (never half of one).
void RemoveLastCodePoint(std::string& text);
// Keeps the first `count` characters.
std::string FirstCodePoints(std::string_view text, size_t count);
// Characters drawn a full em wide: CJK ideographs, kana, hangul and full-width forms.
bool IsWideCodePoint(char32_t c);

}  // namespace engine
