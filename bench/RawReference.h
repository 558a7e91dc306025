// The plain references the loading and saving benchmarks compare against: bare OpenSSL
// AES-128-ECB over the ciphertext, then a plain JSON parse; and a bare atomic file write.
#pragma once
#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <cstdio>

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

// Replaces `path` as a careful program does: a temporary file beside it, written, flushed to the
// disk, closed, then renamed over the target.
inline bool RawAtomicWrite(const std::string& path, const std::string& bytes) {
  const std::string temp = path + ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  return ok && std::rename(temp.c_str(), path.c_str()) == 0;
}
