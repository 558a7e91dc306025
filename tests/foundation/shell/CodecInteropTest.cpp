// The codecs agree with a second implementation in both directions: the openssl command for AES,
// Python's zlib and base64 modules for the rest.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

#include "engine/FileIO.h"
#include "foundation/shell/Base64.h"
#include "foundation/shell/CryptoHelper.h"
#include "foundation/shell/ZlibComdivss.h"
#include "tests/fixtures/TempFolder.h"

namespace {

// `command -v` exits with 0 when the shell can find the command; its output is discarded so that
// it does not mix with the test's.
bool Has(const char* command) {
  return std::system((std::string("command -v ") + command + " >/dev/null 2>&1").c_str()) == 0;
}

// Gives the raw result of std::system, so callers compare with 0, which means that the command ran
// and exited with 0.
int Shell(const std::string& command) { return std::system(command.c_str()); }

// openssl takes the key after -K as hex. The loop reads unsigned char, since a negative char would
// index before the digits.
std::string Hex(const std::string& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string hex;
  for (unsigned char c : bytes) {
    hex += digits[c >> 4];
    hex += digits[c & 15];
  }
  return hex;
}

// `size` bytes: text with multi-byte characters, then every byte value.
std::string Sample(size_t size) {
  // Seeding with the size gives the same bytes on each run, so a failure at one size can be
  // repeated.
  std::mt19937 random(static_cast<unsigned>(size));
  std::string bytes = "关羽 sortie 劉備\n";
  while (bytes.size() < size) bytes += static_cast<char>(random() % 256);
  // The cut may fall inside a character: size 1 keeps just the first of the three UTF-8 bytes of
  // 关. The codecs must treat the input as bytes, not as text.
  return bytes.substr(0, size);
}

class CodecInterop : public ::testing::Test {
 protected:
  std::string File(const std::string& name) const { return (folder / name).string(); }
  std::string Read(const std::string& name) const { return engine::ReadFile(folder / name).value_or("<none>"); }
  // ASSERT_TRUE needs a void function and leaves just this helper; the calling test goes on after
  // a failed write.
  void Write(const std::string& name, const std::string& bytes) const {
    ASSERT_TRUE(engine::WriteFileAtomic(folder / name, bytes));
  }
  // The program stands between single quotes in the shell, so it must use double quotes for its
  // own strings. Paths appended after it arrive as sys.argv[1] and up.
  std::string Python(const std::string& program) const { return "python3 -c '" + program + "'"; }

  // Each test has its own fixture and so its own folder. Inside a test the loops reuse the same
  // file names, so each round must overwrite what the round before left.
  TempFolder folder;
};

TEST_F(CodecInterop, AesAgreesWithOpensslForEveryKeySize) {
  if (!Has("openssl")) GTEST_SKIP() << "no openssl command";
  // Keys of 16, 24 and 32 bytes; times 8 they name the ciphers aes-128-ecb, aes-192-ecb and
  // aes-256-ecb.
  for (const std::string key : {"0123456789abcdef", "0123456789abcdefGHIJKLMN", "0123456789abcdefGHIJKLMNopqrstuv"}) {
    const std::string cipher = "aes-" + std::to_string(key.size() * 8) + "-ecb";
    // The sizes meet each padding case: 0 and 16 gain a whole block, 15 gains one byte, and 1000
    // gains eight to reach 1008.
    for (size_t size : {0u, 15u, 16u, 1000u}) {
      SCOPED_TRACE(cipher + ", " + std::to_string(size) + " bytes");
      const std::string plain = Sample(size);
      Write("plain", plain);
      // A failed command must end the test here, or the files of the previous size would be
      // compared.
      ASSERT_EQ(
          Shell("openssl enc -e -" + cipher + " -K " + Hex(key) + " -in " + File("plain") + " -out " + File("theirs")),
          0);
      EXPECT_EQ(CryptoHelper::AesEncrypt(plain, key), Read("theirs"));
      EXPECT_EQ(CryptoHelper::AesDecrypt(Read("theirs"), key), plain);
      Write("ours", CryptoHelper::AesEncrypt(plain, key).value_or(""));
      ASSERT_EQ(
          Shell("openssl enc -d -" + cipher + " -K " + Hex(key) + " -in " + File("ours") + " -out " + File("back")), 0);
      EXPECT_EQ(Read("back"), plain);
    }
  }
}

TEST_F(CodecInterop, ZlibAgreesWithPython) {
  if (!Has("python3")) GTEST_SKIP() << "no python3";
  for (size_t size : {0u, 1u, 5000u, 200000u}) {
    SCOPED_TRACE(std::to_string(size) + " bytes");
    // Half of the input is nearly random and hardly shrinks, the other half is one long run of z.
    // At the largest size that makes 400000 bytes.
    const std::string plain = Sample(size) + std::string(size, 'z');
    Write("plain", plain);
    ASSERT_EQ(Shell(Python("import sys,zlib; d=open(sys.argv[1],\"rb\").read(); "
                           "open(sys.argv[2],\"wb\").write(zlib.compress(d, 9))") +
                    " " + File("plain") + " " + File("theirs")),
              0);
    // Two compressors may write different streams for the same bytes, so the streams themselves
    // are not compared; each side unpacks what the other packed.
    EXPECT_EQ(ZlibComdivss::DecomdivssBytes(Read("theirs")), plain);
    Write("ours", ZlibComdivss::compressBytes(plain).value_or(""));
    ASSERT_EQ(Shell(Python("import sys,zlib; d=zlib.decompress(open(sys.argv[1],\"rb\").read()); "
                           "open(sys.argv[2],\"wb\").write(d)") +
                    " " + File("ours") + " " + File("back")),
              0);
    EXPECT_EQ(Read("back"), plain);
  }
}

TEST_F(CodecInterop, Base64AgreesWithPythonWrappedOrNot) {
  if (!Has("python3")) GTEST_SKIP() << "no python3";
  // 0 to 3 cover the endings of a group of three. 100 bytes become 136 characters, which
  // encodebytes breaks into lines of 76 and 60.
  for (size_t size : {0u, 1u, 2u, 3u, 100u, 4000u}) {
    SCOPED_TRACE(std::to_string(size) + " bytes");
    const std::string plain = Sample(size);
    Write("plain", plain);
    // b64encode writes one line; encodebytes wraps at 76 and ends in a line break.
    ASSERT_EQ(Shell(Python("import sys,base64; d=open(sys.argv[1],\"rb\").read(); "
                           "open(sys.argv[2],\"wb\").write(base64.b64encode(d)); "
                           "open(sys.argv[3],\"wb\").write(base64.encodebytes(d))") +
                    " " + File("plain") + " " + File("flat") + " " + File("wrapped")),
              0);
    // Padded Base64 has one right text for given bytes, so here the encoded forms can be compared
    // directly.
    EXPECT_EQ(Base64::Encode(plain), Read("flat"));
    EXPECT_EQ(Base64::Decode(Read("flat")), plain);
    EXPECT_EQ(Base64::Decode(Read("wrapped")), plain);
    Write("ours", Base64::Encode(plain));
    // Without validate=True Python skips characters outside the alphabet, and a stray one in our
    // text would go unnoticed.
    ASSERT_EQ(Shell(Python("import sys,base64; d=base64.b64decode(open(sys.argv[1],\"rb\").read(), validate=True); "
                           "open(sys.argv[2],\"wb\").write(d)") +
                    " " + File("ours") + " " + File("back")),
              0);
    EXPECT_EQ(Read("back"), plain);
  }
}

}  // namespace
