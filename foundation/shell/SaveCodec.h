// The save file encoding: AES-enciphered UTF-8 JSON; plain JSON objects are read as well.
#pragma once
#include <optional>
#include <string>
#include <string_view>

class SaveCodec {
 public:
  static std::optional<std::string> Encode(std::string_view text, std::string_view keyText);
  // Plain only when the bytes start with {" and parse as a JSON object: about one ciphertext in
  // 65,536 starts with those two bytes by chance. Everything else is deciphered; a failure is
  // logged and gives nothing.
  static std::optional<std::string> Decode(std::string_view bytes, std::string_view keyText);
  static bool IsPlainJsonObject(std::string_view bytes);
};
