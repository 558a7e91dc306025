// AES in ECB mode with PKCS#7 padding: the cipher of every data text and save file.
#pragma once
#include <optional>
#include <string>
#include <string_view>

class CryptoHelper {
 public:
  // The key text's bytes are the key; 16, 24 or 32 bytes select AES-128, -192 or -256.
  // Failures (bad key length, ciphertext not whole blocks, bad padding) are logged as errors
  // and give nothing.
  static std::optional<std::string> AesEncrypt(std::string_view bytes, std::string_view keyText);
  static std::optional<std::string> AesDecrypt(std::string_view bytes, std::string_view keyText);

  static bool IsValidKeyLength(size_t length) { return length == 16 || length == 24 || length == 32; }
};
