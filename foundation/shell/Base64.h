// Standard Base64 with padding. Decoding skips line breaks (command-line tools wrap their output and
// end it with one) and is strict otherwise: anything but a well-formed padded text fails.
#pragma once
#include <optional>
#include <string>
#include <string_view>

class Base64 {
 public:
  static std::string Encode(std::string_view bytes);
  // Nothing for a length (line breaks left out) that is not a multiple of 4, a character outside
  // the alphabet (blanks included), misplaced padding or non-zero bits after the last byte.
  static std::optional<std::string> Decode(std::string_view text);
};
