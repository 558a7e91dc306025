// Data texts and save files through the resource service.
#include <gtest/gtest.h>

#include "engine/FileIO.h"
#include "engine/Log.h"
#include "foundation/data/GameReset.h"
#include "foundation/shell/CryptoHelper.h"
#include "foundation/shell/DataKey.h"
#include "foundation/shell/ResManager.h"
#include "tests/fixtures/TempFolder.h"

namespace {

// Checks the texts ResManager reads and writes on disk: enciphered data texts, looked up in the
// persistent folder before the built-in one, and save files, written enciphered but also accepted
// as plain JSON. SetUp builds the manager on empty temporary folders before a test adds its files.
// This works because texts and saves are read from disk on each call, so a file put in place
// between two calls is seen by the second.
class ResManagerFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameForTests();
    folders_.persistent = temp_ / "persistent";
    folders_.builtin = temp_ / "builtin";
    std::filesystem::create_directories(folders_.persistent);
    std::filesystem::create_directories(folders_.builtin);
    res_.emplace(folders_);
  }
  void TearDown() override { ResetGameForTests(); }

  // Enciphers with the key the service uses for its data files, so tests can lay down files that
  // LoadText and LoadFile accept.
  static std::string Cipher(const std::string& text) { return *CryptoHelper::AesEncrypt(text, DataKey()); }
  void Put(const std::filesystem::path& file, const std::string& bytes) {
    ASSERT_TRUE(engine::WriteFileAtomic(file, bytes));
  }
  std::string Persistent() const { return folders_.persistent.string(); }

  TempFolder temp_;
  engine::Folders folders_;
  std::optional<ResManager> res_;
};

}  // namespace

TEST_F(ResManagerFiles, LoadTextPrefersTheOverrideNamedWithoutADot) {
  Put(folders_.builtin / "Data/HeroData.json", Cipher("built-in"));
  Put(folders_.persistent / "AssetBundle/Data/HeroData.json", Cipher("dotted name: never read"));
  EXPECT_EQ(res_->LoadText("Data/HeroData", "json"), "built-in");
  // The override's name is the path and the extension simply joined: "Data/HeroData" + "json"
  // gives Data/HeroDatajson. The dotted file above is a decoy that must stay unread.
  Put(folders_.persistent / "AssetBundle/Data/HeroDatajson", Cipher("override"));
  EXPECT_EQ(res_->LoadText("Data/HeroData", "json"), "override");

  ResManager::isLoadAssetBundle = false;
  EXPECT_EQ(res_->LoadText("Data/HeroData", "json"), "built-in") << "archive mode off reads built-in only";
}

TEST_F(ResManagerFiles, LoadTextReportsTheTextItCannotServe) {
  // The file exists but cannot be deciphered, the second way for a text to fail besides being
  // missing.
  Put(folders_.builtin / "Data/Broken.json", "not enciphered at all");
  for (const char* url : {"Data/Missing", "Data/Broken"}) {
    engine::LogCapture log;
    EXPECT_FALSE(res_->LoadText(url, "json")) << url;
    EXPECT_GE(log.Count(engine::LogLevel::Error), 1) << url;
    EXPECT_TRUE(log.Contains(url)) << log.All();
  }
  // Failures add up over calls, in the order they happened. A missing text is listed by the path
  // asked for.
  ASSERT_EQ(res_->DataTextFailures().size(), 2u);
  EXPECT_EQ(res_->DataTextFailures()[0], "Data/Missing");
  EXPECT_EQ(res_->DataTextFailures()[1], (folders_.builtin / "Data/Broken.json").string()) << "named by its file";
}

TEST_F(ResManagerFiles, SaveFileRoundTripsEncipheredText) {
  const std::string text = "{\"FileName\":\"SaveData10\",\"name\":\"\xe5\x88\x98\"}";
  ASSERT_TRUE(res_->SaveFile(Persistent(), "SaveData10", text));
  std::string stored = *engine::ReadFile(folders_.persistent / "SaveData10");
  // AES works in blocks of 16 bytes, so any other length would mean the text was not stored as
  // whole blocks.
  EXPECT_EQ(stored.size() % 16, 0u);
  EXPECT_EQ(stored.find("FileName"), std::string::npos) << "stored enciphered";
  EXPECT_EQ(res_->LoadFile(Persistent(), "SaveData10"), text);
  // Saving an empty text succeeds and reads back as "", not as a failure. The stored file cannot
  // be empty, because LoadFile refuses a file of no bytes.
  EXPECT_TRUE(res_->SaveFile(Persistent(), "SaveData11", ""));
  EXPECT_EQ(res_->LoadFile(Persistent(), "SaveData11"), "");
}

TEST_F(ResManagerFiles, FailedSaveKeepsTheOldFileAndReportsFailure) {
  ASSERT_TRUE(res_->SaveFile(Persistent(), "SaveData1", "{\"old\":1}"));
  // Makes each atomic write fail until the hook is cleared. The check after it is an EXPECT, so
  // the clearing is reached even when that check fails.
  engine::SetAtomicWriteHookForTests([](const std::filesystem::path&) { return false; });
  engine::LogCapture log;
  EXPECT_FALSE(res_->SaveFile(Persistent(), "SaveData1", "{\"new\":2}"));
  engine::SetAtomicWriteHookForTests(nullptr);
  EXPECT_EQ(res_->LoadFile(Persistent(), "SaveData1"), "{\"old\":1}");
  // Counts the entries in the folder: only SaveData1 itself may be there.
  EXPECT_EQ(
      std::distance(std::filesystem::directory_iterator(folders_.persistent), std::filesystem::directory_iterator()), 1)
      << "no temporary left behind";
}

TEST_F(ResManagerFiles, LoadFileTellsPlainFromEnciphered) {
  std::string cipher = Cipher("{\"a\":1}");
  struct Case {
    const char* name;
    std::string bytes;
    std::optional<std::string> expected;
  };
  // A file counts as plain only if it starts with brace and quote and parses as JSON; anything
  // else has to decipher. "{ \"a\":1}" fails the first test, and at 8 bytes it is no whole AES
  // block either. The enciphered text takes 16 bytes, so one more makes 17. The deeply nested case
  // must be refused without exhausting the stack.
  const Case cases[] = {
      {"plain object", "{\"a\":1}", "{\"a\":1}"},
      {"blank after the brace", "{ \"a\":1}", std::nullopt},
      {"empty", "", std::nullopt},
      {"one byte", "{", std::nullopt},
      {"17 bytes", cipher + "x", std::nullopt},
      {"wrong key", *CryptoHelper::AesEncrypt("{\"a\":1}", "another-key-here"), std::nullopt},
      {"brace quote but not JSON", "{\"a\":1", std::nullopt},
      {"nested too deep for a save", "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}",
       std::nullopt},
      {"enciphered", cipher, "{\"a\":1}"},
  };
  for (const Case& c : cases) {
    Put(folders_.persistent / "SaveData5", c.bytes);
    EXPECT_EQ(res_->LoadFile(Persistent(), "SaveData5"), c.expected) << c.name;
  }
  EXPECT_FALSE(res_->LoadFile(Persistent(), "SaveData6")) << "missing file";
}

TEST_F(ResManagerFiles, CiphertextStartingWithBraceQuoteIsDeciphered) {
  std::string plain, cipher;
  // Two given bytes turn up by chance about once in 65536 ciphertexts, so four million tries
  // should give some sixty hits; the bound only keeps the loop from running forever.
  for (int i = 0; i < 4000000; ++i) {
    plain = "{\"n\":" + std::to_string(i) + "}";
    cipher = Cipher(plain);
    if (cipher[0] == '{' && cipher[1] == '"') break;
  }
  ASSERT_EQ(cipher.substr(0, 2), "{\"");
  // The file now looks plain by its first two bytes but is not JSON, so LoadFile must go on to
  // decipher it instead of giving up.
  Put(folders_.persistent / "SaveData7", cipher);
  EXPECT_EQ(res_->LoadFile(Persistent(), "SaveData7"), plain);
}
