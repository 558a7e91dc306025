/*
 * Downloads from a small HTTP server inside the test and checks the file on disk, the flags of
 * DownLoadFile and the requests that reached the server. A test first sets the switches of
 * FileServer and the file already held at target, then calls Download, which starts the watch
 * routine on a host component and runs frames until the worker ends. The server keeps its
 * requests, and RequestLines shortens them to texts such as "GET bytes=1000-", which tell a
 * resumed download from a fresh one. The last two tests cover the file hash and the version
 * numbers and need no server.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "LocalHttpServer.h"
#include "engine/Engine.h"
#include "engine/FileIO.h"
#include "engine/Log.h"
#include "foundation/data/GameReset.h"
#include "foundation/shell/DownLoadFile.h"
#include "foundation/shell/GameVersion.h"
#include "foundation/shell/ResManager.h"
#include "tests/fixtures/TempFolder.h"

namespace {

// The i / 251 term shifts the pattern a little every 251 bytes. Without it the bytes would repeat
// every 256, and a piece written at an offset wrong by 256 would look right. A shorter content is
// the beginning of a longer one.
std::string Content(size_t size) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
  return bytes;
}

// Serves one file at /file: HEAD and GET, byte ranges "bytes=N-" and "bytes=N-M" answered with
// 206 unless the server is told to ignore them, and the faults of real servers on request.
struct FileServer {
  std::string content = Content(300000);
  // Answers a ranged GET with 200 and the whole content.
  bool ignoreRange = false;
  bool sendLength = true;  // false: no Content-Length and no total in Content-Range
  // HEAD is still answered, so the download gets as far as its GET and then hangs there.
  bool holdDownload = false;
  bool refuseHead = false;
  bool rangeFromZero = false;     // a 206 that starts at 0 whatever was asked
  size_t announced = 0;           // when not 0, the length HEAD claims...
  int wrongAnnouncements = 1000;  // ...this many times
  int status = 200;

  // The order of the checks decides which switch wins: an error status first, then a false
  // announcement, then the range. An error status also overrides the 405 of refuseHead.
  LocalHttpServer::Response Handle(const LocalHttpServer::Request& request) {
    LocalHttpServer::Response response;
    response.sendLength = sendLength;
    if (status != 200 || (refuseHead && request.method == "HEAD")) {
      response.status = status != 200 ? status : 405;
      response.body = "no";
      return response;
    }
    if (request.method == "HEAD" && announced != 0 && wrongAnnouncements > 0) {
      // Counts down, so with 1 the first HEAD is false and the next tells the truth. The default
      // of 1000 outlasts any test.
      --wrongAnnouncements;
      response.body = std::string(announced, 'x');  // only its length is sent
      return response;
    }
    if (request.method == "GET" && holdDownload) response.neverAnswer = true;
    std::string range = request.Header("range");
    if (range.empty() || ignoreRange) {
      response.body = content;
      return response;
    }
    // Skips "bytes=". std::stoul stops at the dash, so "bytes=1000-" gives 1000.
    size_t from = std::stoul(range.substr(6));
    size_t dash = range.find('-');
    // Nothing after the dash means up to the last byte; "bytes=0-0" asks for a single one.
    size_t to = dash + 1 < range.size() ? std::stoul(range.substr(dash + 1)) : content.size() - 1;
    std::string total = sendLength ? std::to_string(content.size()) : "*";
    // Just past the end is already out of range: with 300000 bytes the last valid start is 299999.
    if (from >= content.size()) {
      response.status = 416;
      response.headers.push_back({"Content-Range", "bytes */" + total});
      return response;
    }
    // Comes after the 416 check and leaves the end as it was, so "bytes=1000-" is answered with
    // the whole content and a Content-Range that says so.
    if (rangeFromZero) from = 0;
    to = std::min(to, content.size() - 1);
    response.status = 206;
    response.headers.push_back(
        {"Content-Range", "bytes " + std::to_string(from) + "-" + std::to_string(to) + "/" + total});
    // Both ends of a range are included, hence the + 1: from 1000 to 299999 is 299000 bytes.
    response.body = content.substr(from, to - from + 1);
    return response;
  }
};

// Does nothing itself; a routine needs a component to run on.
class Host : public engine::Component {};

class DownLoadFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameForTests();
    host = engine::CreateGameObject("host")->AddComponent<Host>();
  }
  void TearDown() override { ResetGameForTests(); }

  // Runs the watch routine frame by frame until the worker ends (bounded).
  void Download(DownLoadFile& download) {
    // The loop below ends at once if the flag is not yet up, so the routine must have raised
    // isDownLoading by the time StartRoutine returns.
    engine::StartRoutine(host, download.FPointDown(server.Url("/file"), target.string()));
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (download.isDownLoading && std::chrono::steady_clock::now() < deadline) {
      engine::Engine::Get().RunFrame();
      // Gives the worker and the server real time between frames, which otherwise pass much faster
      // than the transfer.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // One more frame lets the watch routine see that the worker has ended. Wait then makes sure
    // that the worker is finished before the test reads its results.
    engine::Engine::Get().RunFrame();
    download.Wait();
  }
  // Lists the requests since the server started, not just those of the last download.
  std::vector<std::string> RequestLines() {
    std::vector<std::string> lines;
    for (auto& request : server.Requests())
      lines.push_back(request.method + (request.Header("range").empty() ? "" : " " + request.Header("range")));
    return lines;
  }

  // Declared before the server, whose handler uses it: members are destroyed in reverse order, so
  // the server goes first.
  FileServer files;
  LocalHttpServer server{[this](const auto& request) { return files.Handle(request); }};
  TempFolder folder;
  std::filesystem::path target = folder / "update.pak";
  Host* host = nullptr;
};

TEST_F(DownLoadFileTest, FullDownload) {
  DownLoadFile download;
  std::vector<std::int64_t> reports;
  download.m_DownLoadProgressDelegate = [&](const std::string& url, std::int64_t current, std::int64_t total) {
    EXPECT_EQ(url, server.Url("/file"));
    reports.push_back(current);
    EXPECT_LE(current, total);
  };
  Download(download);
  EXPECT_TRUE(download.isSuccess);
  EXPECT_FALSE(download.isDownLoading);
  EXPECT_EQ(engine::ReadFile(target).value_or(""), files.content);
  EXPECT_EQ(download.curFileSize, 300000);
  EXPECT_EQ(download.maxSize, 300000);
  ASSERT_FALSE(reports.empty());
  // The last report must give the full size, so a progress bar ends at its end.
  EXPECT_EQ(reports.back(), 300000);
  EXPECT_EQ(RequestLines(), (std::vector<std::string>{"HEAD", "GET"}));
}

TEST_F(DownLoadFileTest, ResumesAPartialFileWithA206) {
  // The held bytes are a true beginning of the content, so appending the rest gives the right
  // file.
  ASSERT_TRUE(engine::WriteFileAtomic(target, files.content.substr(0, 1000)));
  DownLoadFile download;
  Download(download);
  EXPECT_TRUE(download.isSuccess);
  EXPECT_EQ(engine::ReadFile(target).value_or(""), files.content);
  EXPECT_EQ(RequestLines(), (std::vector<std::string>{"HEAD", "GET bytes=1000-"}));
}

TEST_F(DownLoadFileTest, ServerIgnoringTheRangeStartsOver) {
  ASSERT_TRUE(engine::WriteFileAtomic(target, files.content.substr(0, 1000)));
  // The answer is then a 200 with all 300000 bytes. Appended to the 1000 held ones it would make a
  // file of 301000, so the held part has to be replaced.
  files.ignoreRange = true;
  DownLoadFile download;
  Download(download);
  EXPECT_TRUE(download.isSuccess);
  EXPECT_EQ(engine::ReadFile(target).value_or(""), files.content);
}

TEST_F(DownLoadFileTest, CompleteFileIsNotFetchedAgain) {
  ASSERT_TRUE(engine::WriteFileAtomic(target, files.content));
  DownLoadFile download;
  Download(download);
  EXPECT_TRUE(download.isSuccess);
  EXPECT_EQ(download.curFileSize, 300000);
  // Equal lengths are enough to count as complete: no GET follows, and the bytes are not compared
  // with the server's.
  EXPECT_EQ(RequestLines(), std::vector<std::string>{"HEAD"});
}

TEST_F(DownLoadFileTest, AHeldFileLongerThanTheServersIsFetchedAgain) {
  // Left by an older, longer version of the file: its first bytes may even match.
  ASSERT_TRUE(engine::WriteFileAtomic(target, files.content + "tail"));
  DownLoadFile download;
  Download(download);
  EXPECT_TRUE(download.isSuccess);
  EXPECT_EQ(engine::ReadFile(target).value_or(""), files.content);
  EXPECT_EQ(download.curFileSize, 300000);
  // The GET has no range: with 300004 bytes held there is nothing to resume, and the file is
  // written anew.
  EXPECT_EQ(RequestLines(), (std::vector<std::string>{"HEAD", "GET"}));
}

TEST_F(DownLoadFileTest, UnknownLengthNeverCountsAsComplete) {
  files.sendLength = false;
  // The new content equals the first 60000 of the 70000 bytes held, so a file left as it was would
  // differ by its extra tail alone.
  files.content = Content(60000);
  ASSERT_TRUE(engine::WriteFileAtomic(target, Content(70000)));  // longer, but nothing says it is whole
  DownLoadFile download;
  Download(download);
  EXPECT_TRUE(download.isSuccess);
  EXPECT_EQ(engine::ReadFile(target).value_or(""), files.content);
  // The probe's ranged GET learns no length either, so no resume.
  EXPECT_EQ(RequestLines(), (std::vector<std::string>{"HEAD", "GET bytes=0-0", "GET"}));
}

TEST_F(DownLoadFileTest, ServerRefusingHeadIsProbedWithARangedGet) {
  struct Case {
    const char* name;
    size_t held;
    bool ignoreRange;
    std::vector<std::string> requests;
  };
  std::vector<Case> cases = {
      {"fresh file", 0, false, {"HEAD", "GET bytes=0-0", "GET"}},
      {"partial file", 1000, false, {"HEAD", "GET bytes=0-0", "GET bytes=1000-"}},
      {"complete file", 300000, false, {"HEAD", "GET bytes=0-0"}},
      // The length then comes from Content-Length; the whole body is not read by the probe.
      {"range ignored", 1000, true, {"HEAD", "GET bytes=0-0", "GET bytes=1000-"}},
  };
  files.refuseHead = true;
  for (auto& test : cases) {
    SCOPED_TRACE(test.name);
    std::filesystem::remove(target);
    // With 0 there is no file at all, which is not the same as an empty one.
    if (test.held > 0) {
      ASSERT_TRUE(engine::WriteFileAtomic(target, files.content.substr(0, test.held)));
    }
    files.ignoreRange = test.ignoreRange;
    // The server's list grows over the cases, so each case compares what was added after this
    // point.
    size_t before = server.Requests().size();
    DownLoadFile download;
    Download(download);
    EXPECT_TRUE(download.isSuccess);
    // With HEAD refused, the length comes from the probe's answer: the total after the slash in
    // "bytes 0-0/300000", or Content-Length when the range is ignored.
    EXPECT_EQ(download.maxSize, 300000);
    EXPECT_EQ(engine::ReadFile(target).value_or(""), files.content);
    auto lines = RequestLines();
    EXPECT_EQ(std::vector<std::string>(lines.begin() + static_cast<long>(before), lines.end()), test.requests);
  }
}

TEST_F(DownLoadFileTest, A206FromAnotherOffsetStartsOver) {
  ASSERT_TRUE(engine::WriteFileAtomic(target, files.content.substr(0, 1000)));
  files.rangeFromZero = true;
  DownLoadFile download;
  Download(download);
  EXPECT_TRUE(download.isSuccess);
  EXPECT_EQ(engine::ReadFile(target).value_or(""), files.content);
  // Appending a body that starts at 0 to the 1000 held bytes would spoil the file. The mismatch is
  // seen in the answer, and the download begins again with a new HEAD and a GET without a range.
  EXPECT_EQ(RequestLines(), (std::vector<std::string>{"HEAD", "GET bytes=1000-", "HEAD", "GET"}));
}

TEST_F(DownLoadFileTest, DeliveredLengthOtherThanAnnouncedIsNeverComplete) {
  struct Case {
    const char* name;
    size_t announced;
    int wrongAnnouncements;
    bool success;
  };
  // The server delivers 300000 bytes in each case. The false length is repeated on every HEAD in
  // the first two, so starting over does not help; in the third the second HEAD is right, and the
  // same try still succeeds.
  std::vector<Case> cases = {
      {"longer than announced", 200000, 1000, false},
      {"shorter than announced", 400000, 1000, false},
      {"changed on the server after the probe", 200000, 1, true},
  };
  for (auto& test : cases) {
    SCOPED_TRACE(test.name);
    std::filesystem::remove(target);
    // Set once for each case and not for each try, so the second try of the last case meets a
    // truthful server and a complete file.
    files.announced = test.announced;
    files.wrongAnnouncements = test.wrongAnnouncements;
    // A second try must not take a file left by the first for complete.
    for (int attempt = 0; attempt < 2; ++attempt) {
      DownLoadFile download;
      Download(download);
      EXPECT_EQ(download.isSuccess, test.success) << "try " << attempt;
      if (test.success)
        EXPECT_EQ(engine::ReadFile(target).value_or(""), files.content);
      else
        EXPECT_FALSE(std::filesystem::exists(target)) << "try " << attempt;
    }
  }
}

TEST_F(DownLoadFileTest, FailureInTheDownLineMarksTheResourceService) {
  files.status = 404;
  for (bool inDownLine : {false, true}) {
    SCOPED_TRACE(inDownLine);
    // The flag lives in the shared resource service and would stay up from an earlier download, so
    // it is lowered before each round.
    ResManager::Instance()->isDownLoadAssetBundleError = false;
    DownLoadFile download;
    download.isInDownLine = inDownLine;
    Download(download);
    EXPECT_FALSE(download.isSuccess);
    EXPECT_EQ(ResManager::Instance()->isDownLoadAssetBundleError, inDownLine);
  }
}

TEST_F(DownLoadFileTest, ErrorAnswerFailsAndKeepsTheFile) {
  ASSERT_TRUE(engine::WriteFileAtomic(target, "partial"));
  files.status = 404;
  DownLoadFile download;
  download.isInDownLine = true;
  int downLineErrors = 0;
  download.onDownLineError = [&] { ++downLineErrors; };
  engine::LogCapture log;
  Download(download);
  EXPECT_FALSE(download.isSuccess);
  // Once for the failed download, not once for each request.
  EXPECT_EQ(downLineErrors, 1);
  // The server sent no content, so the held part stays for a later resume. That differs from a
  // wrong length, where the file is removed.
  EXPECT_EQ(engine::ReadFile(target).value_or(""), "partial");
  EXPECT_TRUE(log.Contains("DownLoadThread : "));
}

TEST_F(DownLoadFileTest, StopEndsTheDownloadAndClearsTheFlag) {
  files.holdDownload = true;
  files.content = Content(100000);  // in the range the stall watch leaves alone
  DownLoadFile download;
  engine::StartRoutine(host, download.FPointDown(server.Url("/file"), target.string()));
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The second request is the GET that is never answered. Waiting for it makes Stop arrive during
  // the transfer and not before it.
  while (server.Requests().size() < 2 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  download.Stop();
  download.Wait();
  EXPECT_FALSE(download.isSuccess);
  // The request to stop is used up when the worker ends, so the flag is down again. isTimeOut
  // stays down too, which tells a stop by the caller from a stall.
  EXPECT_FALSE(download.isStop);
  EXPECT_FALSE(download.isTimeOut);
  EXPECT_FALSE(download.isDownLoading);
}

TEST_F(DownLoadFileTest, StallWatchStopsALargeDownloadThatDoesNotMove) {
  files.holdDownload = true;
  // Large enough for the stall watch to act, unlike the 100000 bytes of the test above.
  files.content = Content(600000);
  DownLoadFile download;
  Download(download);  // 5 s of game time pass in a few hundred frames
  EXPECT_FALSE(download.isSuccess);
  // The caller can tell the two endings apart: the stall watch raises isTimeOut and leaves isStop
  // down.
  EXPECT_TRUE(download.isTimeOut);
  EXPECT_FALSE(download.isStop);
}

TEST(DownLoadFileHash, TwoHexDigitsPerByteOverTheFirst1024Bytes) {
  TempFolder folder;
  auto write = [&](const std::string& name, const std::string& bytes) {
    EXPECT_TRUE(engine::WriteFileAtomic(folder / name, bytes));
    return (folder / name).string();
  };
  // MD5 of 1024 zero bytes starts with the byte 0x0f.
  EXPECT_EQ(DownLoadFile::GetFileHash(write("empty", "")), "0f343b0931126a20f133d67c2b018a3b");
  // A file shorter than 1024 bytes is hashed as if zeros filled the rest, as the empty one shows,
  // so this is not the plain MD5 of the three letters.
  EXPECT_EQ(DownLoadFile::GetFileHash(write("abc", "abc")), "29da922a96a639619b2173d27b7f0310");
  std::string head = Content(1024);
  // Files that differ after the first 1024 bytes have the same hash, so equal hashes do not prove
  // equal files.
  EXPECT_EQ(DownLoadFile::GetFileHash(write("a", head + "tail one")),
            DownLoadFile::GetFileHash(write("b", head + "other tail")));
  // A missing file gives an empty text, while an empty file has a hash; callers can tell them
  // apart.
  EXPECT_EQ(DownLoadFile::GetFileHash((folder / "missing").string()), "");
}

TEST(GameVersionTest, TextsAndComparison) {
  GameVersion version;
  // A new GameVersion starts at 3.1.0. The download form has underscores in place of the dots.
  EXPECT_EQ(version.ToMyString(), "3.1.0");
  EXPECT_EQ(version.DownLoadString(), "3_1_0");
  struct Case {
    int a1, a2, a3, b1, b2, b3, sign;
  };
  // The first part that differs decides: 3.2.0 is above 3.1.9 although its last part is smaller.
  for (auto [a1, a2, a3, b1, b2, b3, sign] : std::vector<Case>{{3, 1, 0, 3, 1, 0, 0},
                                                               {3, 1, 0, 3, 1, 1, -1},
                                                               {3, 2, 0, 3, 1, 9, 1},
                                                               {2, 9, 9, 3, 0, 0, -1},
                                                               {4, 0, 0, 3, 9, 9, 1}}) {
    GameVersion a, b;
    a.version1 = a1, a.version2 = a2, a.version3 = a3;
    b.version1 = b1, b.version2 = b2, b.version3 = b3;
    int result = a.CompareTo(b);
    // Reduces the result to -1, 0 or 1, so CompareTo is held to the sign and not to a certain
    // size.
    EXPECT_EQ((result > 0) - (result < 0), sign) << a.ToMyString() << " vs " << b.ToMyString();
  }
}

}  // namespace
