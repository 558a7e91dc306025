// The plain reference the loading benchmarks compare against: bare OpenSSL AES-128-ECB over the
// ciphertext, then a plain JSON parse.
#pragma once
#include <openssl/evp.h>

#include <nlohmann/json.hpp>
#include <string>

inline nlohmann::json RawDecryptAndParse(EVP_CIPHER_CTX* context, const std::string& key, const std::string& cipher) {
  std::string plain(cipher.size() + 16, '\0');
  int written = 0, last = 0;
  EVP_DecryptInit_ex(context, EVP_aes_128_ecb(), nullptr, reinterpret_cast<const unsigned char*>(key.data()), nullptr);
  EVP_DecryptUpdate(context, reinterpret_cast<unsigned char*>(plain.data()), &written,
                    reinterpret_cast<const unsigned char*>(cipher.data()), static_cast<int>(cipher.size()));
  EVP_DecryptFinal_ex(context, reinterpret_cast<unsigned char*>(plain.data()) + written, &last);
  plain.resize(static_cast<size_t>(written + last));
  return nlohmann::json::parse(plain);
}
