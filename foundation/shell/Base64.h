// Standard Base64 with padding. Decoding is strict: anything but a well-formed padded text fails.
#pragma once
#include <optional>
#include <string>
#include <string_view>

class Base64 {
 public:
  static std::string Encode(std::string_view bytes);
  // Nothing for a length that is not a multiple of 4, a character outside the alphabet (blanks
  // and line breaks included), misplaced padding or non-zero bits after the last byte.
  static std::optional<std::string> Decode(std::string_view text);
};
