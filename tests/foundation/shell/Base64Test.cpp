// Base64: the standard vectors and strict rejection of malformed text.
#include "foundation/shell/Base64.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
  // The last pair holds a zero byte, so it needs the s suffix: built from a plain literal, the
  // string would end after \xff\xfe. Its text also uses the slash of the standard alphabet.
  const std::pair<std::string, std::string> vectors[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {"\xff\xfe\x00\x80"s, "//4AgA=="},
  };
  for (auto& [bytes, text] : vectors) {
    EXPECT_EQ(Base64::Encode(bytes), text);
    EXPECT_EQ(Base64::Decode(text), bytes) << text;
  }
}

TEST(Base64, RoundTripsEveryByteValue) {
  std::string bytes;
  // 31 is odd, so each run of 256 steps passes through all byte values once. The 769 bytes leave
  // one over after groups of three, so the text ends in padding.
  for (int i = 0; i < 256 * 3 + 1; ++i) bytes += static_cast<char>(i * 31);
  EXPECT_EQ(Base64::Decode(Base64::Encode(bytes)), bytes);
}

TEST(Base64, RejectsMalformedText) {
  // "Zh==" has its padding, but the unused low bits of the h are not zero.
  for (const char* bad : {"Zg=", "Zm9", "Z===", "====", "Zg==Zg==", "Zm9v\t", "Zm 9v", "Zm9v ", "Zm9*",
                          "Zh==", "Zm9=Zm9v", "Zm8", "Zm9\n"}) {
    EXPECT_FALSE(Base64::Decode(bad)) << bad;
  }
}

TEST(Base64, LineWrappedTextDecodes) {
  // As `base64` and `openssl base64` write it: lines of 76 or 64 characters and a final line break.
  const std::string bytes(200, 'w');
  const std::string text = Base64::Encode(bytes);
  std::string wrapped;
  // 200 bytes encode to 268 characters: four lines of 64 and one of 12.
  for (size_t i = 0; i < text.size(); i += 64) wrapped += text.substr(i, 64) + "\n";
  EXPECT_EQ(Base64::Decode(wrapped), bytes);
  EXPECT_EQ(Base64::Decode("Zm9v\r\nYmFy\r\n"), "foobar");
}
