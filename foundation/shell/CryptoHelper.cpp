// AES through OpenSSL's EVP interface.
#include "foundation/shell/CryptoHelper.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

#include "engine/Log.h"

namespace {

// Encrypts and decrypts whole byte strings with AES, both directions sharing one function steered
// by a flag. Transform picks the cipher from the key length and checks the input before it creates
// an OpenSSL context. It then runs set-up, update and final in that order and trims the output to
// the bytes produced. A failure at any step is logged and returns nothing, so partial output never
// reaches the caller.
constexpr size_t kBlock = 16;

// Null means an unusable key length. Transform has to test for it before set-up, because
// EVP_CipherInit_ex gets only a pointer and reads as many key bytes as the cipher calls for.
const EVP_CIPHER* CipherForKey(size_t keyLength) {
  switch (keyLength) {
    case 16: return EVP_aes_128_ecb();
    case 24: return EVP_aes_192_ecb();
    case 32: return EVP_aes_256_ecb();
    default: return nullptr;
  }
}

std::optional<std::string> Transform(std::string_view bytes, std::string_view keyText, bool encrypt) {
  const char* what = encrypt ? "AES encrypt" : "AES decrypt";
  const EVP_CIPHER* cipher = CipherForKey(keyText.size());
  if (!cipher) {
    // Never log the key itself, only its length.
    engine::Log::Error(std::string(what) + " failed: the key text has " + std::to_string(keyText.size()) +
                       " bytes, it must have 16, 24 or 32");
    return std::nullopt;
  }
  // Padding adds 1 to 16 bytes, so even an empty plaintext encrypts to one full block and an empty
  // ciphertext cannot be valid.
  if (!encrypt && (bytes.empty() || bytes.size() % kBlock != 0)) {
    engine::Log::Error(std::string(what) + " failed: " + std::to_string(bytes.size()) +
                       " bytes is not a whole number of 16-byte blocks");
    return std::nullopt;
  }
  // OpenSSL takes the length as an int; leaving room for one block keeps the padded size within
  // int too.
  if (bytes.size() > static_cast<size_t>(INT_MAX) - kBlock) {
    engine::Log::Error(std::string(what) + " failed: input too large");
    return std::nullopt;
  }
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  if (!context ||
      EVP_CipherInit_ex(context.get(), cipher, nullptr, reinterpret_cast<const unsigned char*>(keyText.data()), nullptr,
                        encrypt ? 1 : 0) != 1) {
    engine::Log::Error(std::string(what) + " failed: cipher set-up");
    return std::nullopt;
  }
  // Padding can add up to a whole block: 5 bytes in give 16 out, and 16 give 32.
  std::string out(bytes.size() + kBlock, '\0');
  auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
  int written = 0;
  if (!bytes.empty() &&
      EVP_CipherUpdate(context.get(), outBytes, &written, reinterpret_cast<const unsigned char*>(bytes.data()),
                       static_cast<int>(bytes.size())) != 1) {
    engine::Log::Error(std::string(what) + " failed");
    return std::nullopt;
  }
  int last = 0;
  if (EVP_CipherFinal_ex(context.get(), outBytes + written, &last) != 1) {
    engine::Log::Error(std::string(what) + " failed: bad padding (wrong key or damaged data)");
    return std::nullopt;
  }
  out.resize(static_cast<size_t>(written + last));
  return out;
}

}  // namespace

std::optional<std::string> CryptoHelper::AesEncrypt(std::string_view bytes, std::string_view keyText) {
  return Transform(bytes, keyText, true);
}

std::optional<std::string> CryptoHelper::AesDecrypt(std::string_view bytes, std::string_view keyText) {
  return Transform(bytes, keyText, false);
}
