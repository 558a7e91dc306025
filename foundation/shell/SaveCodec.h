// The save file encoding: AES-enciphered UTF-8 JSON; plain JSON objects are read as well. A save
// written by the game ends in a digest that catches whole-block edits of the cipher.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/Json.h"

class SaveCodec {
 public:
  static std::optional<std::string> Encode(std::string_view text, std::string_view keyText);
  // Plain only when the bytes start with {" and parse as a JSON object: about one ciphertext in
  // 65,536 starts with those two bytes by chance. Everything else is deciphered; a failure is
  // logged and gives nothing.
  static std::optional<std::string> Decode(std::string_view bytes, std::string_view keyText);
  static bool IsPlainJsonObject(std::string_view bytes);

  // The digest: a save written by the game ends in the member "Digest":"<64 lower-case hex digits>"
  // holding the SHA-256 of its text without that last member: the plaintext's bytes before
  // ,"Digest": followed by the closing brace. That text is the compact JSON (engine::Dump) of the
  // object without its digest, so `sha256sum` of it gives the same digits.
  static constexpr const char* kDigestKey = "Digest";
  // The save's text with a fresh digest as its last member; a digest the object carries already
  // (a restored backup) is dropped first. A value that is no object is written as it is.
  static std::string SealedText(const engine::Json& save);
  // The same for the compact text of an object that carries no digest.
  static std::string SealText(std::string text);
  enum class Digest { Absent, Matches, Wrong };
  // The digest of a plaintext and the object parsed from it. Absent (read as before) for older
  // saves and files written elsewhere, which never mention Digest":"; Wrong when the text mentions
  // it or the object has the key but the text does not end in a digest member matching every byte
  // before it.
  static Digest CheckDigest(std::string_view text, const engine::Json& save);
};
