// warbanner-data encrypt and decrypt agree with the openssl command in both directions.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/FileIO.h"
#include "tests/foundation/shell/TempFolder.h"

#ifdef WARBANNER_DATA_TOOL

namespace {

const std::string kKey = "tool-test-key-16";
// The bytes of kKey in hex, the form openssl's -K takes. The tool gets kKey itself, so the two
// must change together.
const std::string kKeyHex = "746f6f6c2d746573742d6b65792d3136";

bool HasOpenssl() { return std::system("command -v openssl >/dev/null 2>&1") == 0; }

// Command lines are joined without quoting, so the keys and paths put into them must hold no
// spaces or shell characters.
int Shell(const std::string& command) { return std::system(command.c_str()); }

// The path of the built tool, set by the build. Without the macro the tests here are not compiled.
std::string Tool() { return std::string(WARBANNER_DATA_TOOL); }

}  // namespace

TEST(DataToolCipher, EncryptOutputDeciphersWithOpenssl) {
  if (!HasOpenssl()) GTEST_SKIP() << "no openssl command";
  TempFolder folder;
  // One character is given as its three UTF-8 bytes, so the tool must carry bytes above 0x7f
  // unchanged.
  const std::string text = "{\"name\":\"\xe5\x85\xb3\",\"hp\":[1,2,3]}";
  ASSERT_TRUE(engine::WriteFileAtomic(folder / "plain.json", text));
  ASSERT_EQ(Shell(Tool() + " --key " + kKey + " encrypt " + (folder / "plain.json").string() + " --out " +
                (folder / "cipher").string()),
            0);
  ASSERT_EQ(Shell("openssl enc -d -aes-128-ecb -K " + kKeyHex + " -in " + (folder / "cipher").string() + " -out " +
                (folder / "back.json").string()),
            0);
  EXPECT_EQ(engine::ReadFile(folder / "back.json"), text);
}

TEST(DataToolCipher, DecryptPrintsWhatOpensslEnciphered) {
  if (!HasOpenssl()) GTEST_SKIP() << "no openssl command";
  TempFolder folder;
  const std::string text = "line one\nline two\n";
  ASSERT_TRUE(engine::WriteFileAtomic(folder / "plain.txt", text));
  ASSERT_EQ(Shell("openssl enc -e -aes-128-ecb -K " + kKeyHex + " -in " + (folder / "plain.txt").string() + " -out " +
                (folder / "cipher").string()),
            0);
  // Without --out the tool prints the plain text, so the shell redirects it to a file. The
  // comparison is exact, including the final line break, so nothing else may be printed to
  // standard output.
  ASSERT_EQ(Shell(Tool() + " --key " + kKey + " decrypt " + (folder / "cipher").string() + " > " +
                (folder / "out.txt").string()),
            0);
  EXPECT_EQ(engine::ReadFile(folder / "out.txt"), text);
}

// Uses the tool for both directions, so it runs without openssl too.
TEST(DataToolCipher, WrongKeyFailsWithoutOutput) {
  TempFolder folder;
  ASSERT_TRUE(engine::WriteFileAtomic(folder / "plain.txt", "secret text"));
  ASSERT_EQ(Shell(Tool() + " --key " + kKey + " encrypt " + (folder / "plain.txt").string() + " --out " +
                (folder / "cipher").string()),
            0);
  // This key also has 16 bytes, so its length is accepted and the failure has to come from the
  // decryption.
  EXPECT_NE(Shell(Tool() + " --key another-key-16by decrypt " + (folder / "cipher").string() + " > " +
                (folder / "out.txt").string() + " 2>/dev/null"),
            0);
  // The shell creates out.txt before the tool starts, so the file exists either way. It must be
  // empty: no part of a wrong decryption may reach standard output before the failure is known.
  EXPECT_EQ(engine::ReadFile(folder / "out.txt"), "");
  // Five characters are no AES key length, so encrypting is refused as well.
  EXPECT_NE(Shell(Tool() + " --key short encrypt " + (folder / "plain.txt").string() + " 2>/dev/null"), 0);
}

#endif
