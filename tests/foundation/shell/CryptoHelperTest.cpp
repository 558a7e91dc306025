// AES known answers, padding sizes, key lengths and failure reporting.
#include "foundation/shell/CryptoHelper.h"

#include <gtest/gtest.h>

#include "engine/Log.h"

namespace {

// Two digits make one byte, "ff" giving 255. An odd last digit is dropped, and std::stoi throws on
// a pair that does not start with a hex digit.
std::string FromHex(const std::string& hex) {
  std::string bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return bytes;
}

std::string ToHex(const std::string& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string hex;
  // Unsigned, so that a byte such as 0xff gives the digit indexes 15 and 15 and not negative ones.
  for (unsigned char c : bytes) {
    hex += digits[c >> 4];
    hex += digits[c & 15];
  }
  return hex;
}

// 16 bytes, the shortest AES key. The failure cases add one character to it to get a length that
// AES does not have.
const std::string kKey = "0123456789abcdef";

}  // namespace

TEST(CryptoHelper, MatchesTheFips197KnownAnswers) {
  struct Case {
    std::string key, expected;
  };
  const std::string plain = FromHex("00112233445566778899aabbccddeeff");
  const Case cases[] = {
      {"000102030405060708090a0b0c0d0e0f", "69c4e0d86a7b0430d8cdb78070b4c55a"},
      {"000102030405060708090a0b0c0d0e0f1011121314151617", "dda97ca4864cdfe06eaf70a0ec0d7191"},
      {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f", "8ea2b7ca516745bfeafc49904b496089"},
  };
  for (const Case& c : cases) {
    auto cipher = CryptoHelper::AesEncrypt(plain, FromHex(c.key));
    ASSERT_TRUE(cipher);
    ASSERT_EQ(cipher->size(), 32u);  // a whole block of padding follows a full block
    // The standard's answer covers one block. The second 16 bytes are the enciphered padding and
    // are checked through the decryption below.
    EXPECT_EQ(ToHex(cipher->substr(0, 16)), c.expected) << c.key;
    EXPECT_EQ(CryptoHelper::AesDecrypt(*cipher, FromHex(c.key)), plain);
  }
}

TEST(CryptoHelper, PadsToTheNextWholeBlockAndRoundTrips) {
  // Pairs of plain and cipher size. Padding adds 1 to 16 bytes and never none, so 15 becomes 16
  // but 16 becomes 32, and 1000 becomes 1008.
  const std::pair<size_t, size_t> sizes[] = {{0, 16}, {1, 16}, {15, 16}, {16, 32}, {17, 32}, {1000, 1008}};
  for (auto [plainSize, cipherSize] : sizes) {
    std::string plain(plainSize, 'x');
    for (size_t i = 0; i < plainSize; ++i) plain[i] = static_cast<char>(i * 7);
    auto cipher = CryptoHelper::AesEncrypt(plain, kKey);
    ASSERT_TRUE(cipher);
    EXPECT_EQ(cipher->size(), cipherSize) << plainSize;
    EXPECT_EQ(CryptoHelper::AesDecrypt(*cipher, kKey), plain) << plainSize;
  }
}

TEST(CryptoHelper, FailuresAreLoggedAndGiveNothing) {
  // Seven bytes of text make one block of 16, so the 15 bytes cut from it below are a block short
  // of its end.
  auto cipher = *CryptoHelper::AesEncrypt("{\"a\":1}", kKey);
  struct Case {
    const char* name;
    bool encrypt;
    std::string bytes, key;
  };
  // ECB carries no checksum, so a wrong key shows in the padding alone, and by chance about one
  // wrong key in 256 leaves valid padding. Text and keys are fixed here, so the outcome is the
  // same on each run; after changing either, check that this case still fails.
  const Case cases[] = {
      {"key of 15 bytes", true, "abc", "0123456789abcde"},
      {"empty key", true, "abc", ""},
      {"empty ciphertext", false, "", kKey},
      {"partial block", false, cipher.substr(0, 15), kKey},
      {"wrong key", false, cipher, "fedcba9876543210"},
      {"key of 17 bytes", false, cipher, kKey + "x"},
  };
  for (const Case& c : cases) {
    // A new capture for each case, so that the one expected error belongs to that case.
    engine::LogCapture log;
    auto result = c.encrypt ? CryptoHelper::AesEncrypt(c.bytes, c.key) : CryptoHelper::AesDecrypt(c.bytes, c.key);
    EXPECT_FALSE(result) << c.name;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << c.name;
    EXPECT_FALSE(log.Contains(kKey)) << "the key never reaches the log";
  }
}
