// The downloader and the HTTP object store against a real server (nginx), not only the tests'
// own small one: ranges, HEAD refused, PUT and the size cap as a real server answers them.
#include <gtest/gtest.h>

#include <cstdlib>

#include "NginxServer.h"
#include "engine/FileIO.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "foundation/data/GameReset.h"
#include "foundation/shell/AliyunOss.h"
#include "foundation/shell/DownLoadFile.h"
#include "foundation/shell/ObjectStoreSettings.h"
#include "foundation/shell/OssPc.h"
#include "tests/fixtures/TempFolder.h"

namespace {

// Runs the downloader and the object store against a live nginx server that the fixture holds, one
// for each test. Files to be served are written straight under the server's root, and its request
// lines are read back to see exactly what was asked. Content makes the payload: byte i is i * 13 +
// i / 509, cut to eight bits. Without the second term the pattern would repeat every 256 bytes,
// and a chunk written 1 MiB out of place would look right; with it, such a shift changes each byte
// by 12 or 13.
std::string Content(size_t size) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 13 + i / 509) & 0xFF);
  return bytes;
}

class RealHttpServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so a server that did not start is
    // reported here and not as a row of failed requests.
    ASSERT_EQ(server.error(), "");
    // Cleared so that values exported in the shell that runs the tests cannot mix with the
    // settings file UseStore writes.
    for (const char* name : {"WARBANNER_OSS_ENDPOINT", "WARBANNER_OSS_BUCKET", "WARBANNER_OSS_FOLDER",
                             "WARBANNER_OSS_KEY_ID", "WARBANNER_OSS_KEY_SECRET", "WARBANNER_OSS_AUTH_HEADER"})
      unsetenv(name);
    ResetGameForTests();
  }
  void TearDown() override { ResetGameForTests(); }

  // The `count` requests answered since `from`.
  std::vector<std::string> RequestsSince(size_t from, size_t count) const {
    auto lines = server.Requests(from + count);
    // The log also holds the requests of earlier cases, so those are skipped. The min keeps the
    // start in range when fewer lines come back than `from`: 3 lines with from = 5 give an empty
    // list, and the caller's comparison fails normally.
    return std::vector<std::string>(lines.begin() + static_cast<long>(std::min(from, lines.size())), lines.end());
  }
  // The settings file is written before Init is given the folder, so it is there whenever the
  // store reads it. ASSERT_TRUE leaves only this helper, not the test that calls it.
  void UseStore() {
    engine::Json config = {{"endpoint", server.Url("/store")},
                           {"bucket", "saves"},
                           {"access_key_id", "TESTKEYID0123456789ABCDE"},
                           {"access_key_secret", "testsecret0123456789abcdefghij"}};
    ASSERT_TRUE(engine::WriteFileAtomic(folder / ObjectStoreSettings::kConfigFileName, engine::Dump(config)));
    AliyunOss::Init(folder.Path());
  }
  // The file behind an object: "store" comes from the endpoint's path and "saves" from the bucket.
  // UseStore sets no folder, so "qox" has to be what the store uses by itself.
  std::filesystem::path Object(const std::string& name) const { return server.Root() / "store/saves/qox" / name; }

  NginxServer server;
  TempFolder folder;
};

TEST_F(RealHttpServerTest, DownloaderFetchesAndResumes) {
  // Over the downloader's 1 MiB chunk, so a transfer spans several.
  const std::string content = Content(3 * 1048576 + 4321);
  for (const char* location : {"files", "nohead"})
    ASSERT_TRUE(engine::WriteFileAtomic(server.Root() / location / "update.pak", content));
  struct Case {
    const char* name;
    const char* location;
    // Bytes already in the target file before the download starts; 0 means there is no file at
    // all.
    size_t held;
    // Expected request lines in order: method, path, range or "-" for none, and status.
    std::vector<std::string> requests;
  };
  std::string size = std::to_string(content.size());
  // The content is 3150049 bytes. With 1500000 held, the open range bytes=1500000- fetches the
  // other 1650049. With all of it held, the size from HEAD is enough and no GET follows. Where
  // HEAD gets 405, a request for the single byte 0-0 takes its place, since a 206 answer carries
  // the full length in Content-Range.
  std::vector<Case> cases = {
      {"fresh", "files", 0, {"HEAD /files/update.pak - 200", "GET /files/update.pak - 200"}},
      {"partial", "files", 1500000, {"HEAD /files/update.pak - 200", "GET /files/update.pak bytes=1500000- 206"}},
      {"complete", "files", content.size(), {"HEAD /files/update.pak - 200"}},
      {"fresh, HEAD refused",
       "nohead",
       0,
       {"HEAD /nohead/update.pak - 405", "GET /nohead/update.pak bytes=0-0 206", "GET /nohead/update.pak - 200"}},
      {"partial, HEAD refused",
       "nohead",
       1500000,
       {"HEAD /nohead/update.pak - 405", "GET /nohead/update.pak bytes=0-0 206",
        "GET /nohead/update.pak bytes=1500000- 206"}},
  };
  for (auto& test : cases) {
    SCOPED_TRACE(test.name);
    std::filesystem::path target = folder / "update.pak";
    // The cases share one target path; the full file left by the case before would turn a fresh
    // download into a complete one.
    std::filesystem::remove(target);
    if (test.held > 0) {
      ASSERT_TRUE(engine::WriteFileAtomic(target, content.substr(0, test.held)));
    }
    // Counted before the download starts, so that only this case's requests are compared.
    size_t before = server.Requests().size();
    DownLoadFile download;
    download.mUrl = server.Url(std::string("/") + test.location + "/update.pak");
    download.mSaveFile = target.string();
    download.DownLoadThread();
    EXPECT_TRUE(download.isSuccess);
    EXPECT_EQ(download.maxSize, static_cast<std::int64_t>(content.size()));
    EXPECT_EQ(download.curFileSize, static_cast<std::int64_t>(content.size()));
    // Compared inside EXPECT_TRUE so that a mismatch does not print two texts of three megabytes
    // each.
    EXPECT_TRUE(engine::ReadFile(target) == content);
    EXPECT_EQ(RequestsSince(before, test.requests.size()), test.requests);
  }
}

TEST_F(RealHttpServerTest, DownloaderReportsAMissingFile) {
  DownLoadFile download;
  download.mUrl = server.Url("/files/absent.pak");
  download.mSaveFile = (folder / "absent.pak").string();
  engine::LogCapture log;
  download.DownLoadThread();
  EXPECT_FALSE(download.isSuccess);
  // A failed download must leave nothing under the final name, neither an empty file nor the
  // server's error page.
  EXPECT_FALSE(std::filesystem::exists(folder / "absent.pak"));
  EXPECT_TRUE(log.Contains("DownLoadThread : ")) << log.All();
}

// Reading takes the message: GetObj returns the content and leaves an empty object behind, so a
// second read gives "". The file on the server is checked as well, where "?" tells a missing file
// from an empty one.
TEST_F(RealHttpServerTest, ObjectStorePutsReadsOnceAndEmpties) {
  UseStore();
  ASSERT_TRUE(AliyunOss::Put("dev1_100", "msg 你好"));
  EXPECT_EQ(engine::ReadFile(Object("dev1_100")).value_or("?"), "msg 你好");
  ASSERT_TRUE(AliyunOss::Put("dev1_100", "replaced"));  // an existing object is replaced
  EXPECT_EQ(AliyunOss::GetObj("dev1_100"), "replaced");
  EXPECT_EQ(engine::ReadFile(Object("dev1_100")).value_or("?"), "");
  EXPECT_EQ(AliyunOss::GetObj("dev1_100"), "");

  engine::LogCapture log;
  // An absent object also reads as "", so only the log line tells it from one already emptied.
  EXPECT_EQ(AliyunOss::GetObj("absent"), "");
  EXPECT_TRUE(log.Contains("文件不存在"));

  // Left in place when the reader does not take it.
  ASSERT_TRUE(AliyunOss::Put("dev2", "reply_1"));
  // The callback is given the content and refuses it; GetObj then returns "" and skips the
  // emptying step.
  EXPECT_EQ(AliyunOss::GetObj("dev2", [](const std::string&) { return false; }), "");
  EXPECT_EQ(engine::ReadFile(Object("dev2")).value_or("?"), "reply_1");
}

TEST_F(RealHttpServerTest, ObjectStoreEmptiesAnObjectOverTheCap) {
  UseStore();
  // One byte over the cap, and written straight to the server's disk so that Put plays no part in
  // the test.
  ASSERT_TRUE(engine::WriteFileAtomic(Object("dev1"), std::string(ObjectStore::kMaxObjectBytes + 1, 'x')));
  engine::LogCapture log;
  EXPECT_EQ(AliyunOss::GetObj("dev1"), "");
  // The caller gets nothing, yet the object is emptied all the same, so the next read does not
  // meet the oversized content again.
  EXPECT_EQ(engine::ReadFile(Object("dev1")).value_or("?"), "");
  EXPECT_TRUE(log.Contains("emptied unread")) << log.All();
}

}  // namespace
