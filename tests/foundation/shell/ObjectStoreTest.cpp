/*
 * Checks storing and fetching of objects through AliyunOss and OssPc over a local folder, an HTTP
 * service and a disabled store. A typical test writes a configuration into its temporary folder,
 * calls AliyunOss::Init with that folder, and then compares the results with what the store holds
 * and what was logged. In the HTTP tests a LocalHttpServer plays the service; it has to start
 * before the configuration is written, because the endpoint contains its port. The calls under
 * test are static, so the fixture resets the game before and after each test. Captured logs are
 * also searched for the credentials.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "LocalHttpServer.h"
#include "engine/FileIO.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "foundation/data/GameReset.h"
#include "foundation/shell/AliyunOss.h"
#include "foundation/shell/Base64.h"
#include "foundation/shell/HttpObjectStore.h"
#include "foundation/shell/LocalFolderStore.h"
#include "foundation/shell/ObjectStoreSettings.h"
#include "foundation/shell/OssPc.h"
#include "tests/fixtures/TempFolder.h"

namespace {

constexpr const char* kKeyId = "TESTKEYID0123456789ABCDE";
constexpr const char* kSecret = "testsecret0123456789abcdefghij";

// A bucket in memory behind the test server: PUT stores, GET answers 200 or 404.
class MemoryBucket {
 public:
  // Runs on the server's thread while the test calls Set and Object from its own, hence the lock.
  // Objects are keyed by the full request path, such as "/saves/qox/dev1". An object that was
  // emptied still gives 200 with an empty body; only one that was never stored gives 404.
  LocalHttpServer::Response Handle(const LocalHttpServer::Request& request) {
    std::lock_guard lock(mutex_);
    if (request.method == "PUT") {
      objects_[request.path] = request.body;
      return {201, {}, "", true, false};
    }
    auto it = objects_.find(request.path);
    if (it == objects_.end()) return {404, {}, "missing", true, false};
    return {200, {}, it->second, true, false};
  }
  // Places an object directly, without a request, so a test can start from content that did not
  // pass through Put.
  void Set(const std::string& path, const std::string& content) {
    std::lock_guard lock(mutex_);
    objects_[path] = content;
  }
  // Keeps "never stored" (nullopt) apart from "emptied" (an empty string). The tests use
  // value_or("?") so that a missing object cannot pass for an empty one.
  std::optional<std::string> Object(const std::string& path) {
    std::lock_guard lock(mutex_);
    auto it = objects_.find(path);
    if (it == objects_.end()) return std::nullopt;
    return it->second;
  }

 private:
  std::mutex mutex_;
  std::map<std::string, std::string> objects_;
};

class ObjectStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // An endpoint in the environment wins over the configuration file, so variables set on the
    // machine could change which store a test gets.
    for (const char* name : {"WARBANNER_OSS_ENDPOINT", "WARBANNER_OSS_BUCKET", "WARBANNER_OSS_FOLDER",
                             "WARBANNER_OSS_KEY_ID", "WARBANNER_OSS_KEY_SECRET", "WARBANNER_OSS_AUTH_HEADER"})
      unsetenv(name);
    ResetGameForTests();
  }
  void TearDown() override {
    unsetenv("WARBANNER_OSS_ENDPOINT");
    ResetGameForTests();
  }
  void WriteConfig(const engine::Json& config) {
    // A failed ASSERT leaves only this helper: the test is marked as failed, but its body runs on.
    ASSERT_TRUE(engine::WriteFileAtomic(folder / ObjectStoreSettings::kConfigFileName, engine::Dump(config)));
  }
  // The short limits keep the tests with a silent server quick. A test that moves much data or
  // delays its answer raises timeout_ms itself.
  engine::Json HttpConfig(const std::string& endpoint) {
    return {{"endpoint", endpoint},         {"bucket", "saves"},         {"access_key_id", kKeyId},
            {"access_key_secret", kSecret}, {"connect_timeout_ms", 500}, {"timeout_ms", 800}};
  }
  // The Basic authorization header carries "id:secret" in Base64, which a search for the plain
  // values would miss, so that form is searched for as well.
  void ExpectNoCredentialIn(const engine::LogCapture& log) {
    std::string all = log.All();
    EXPECT_EQ(all.find(kSecret), std::string::npos);
    EXPECT_EQ(all.find(kKeyId), std::string::npos);
    EXPECT_EQ(all.find(Base64::Encode(std::string(kKeyId) + ":" + kSecret)), std::string::npos);
  }

  TempFolder folder;
};

// Follows one object through its life: Put creates the file, the first GetObj returns the text and
// leaves the file empty, and a second GetObj finds nothing more to return.
TEST_F(ObjectStoreTest, LocalFolderIsTheDefaultAndReadsEachObjectOnce) {
  AliyunOss::Init(folder.Path());
  ASSERT_TRUE(AliyunOss::Put("dev1", "reply_x"));
  EXPECT_TRUE(std::filesystem::exists(folder / "objectstore/support/qox/dev1"));
  EXPECT_EQ(AliyunOss::GetObj("dev1"), "reply_x");
  // The file must still exist and be empty; if it had been deleted, this would give "?".
  EXPECT_EQ(engine::ReadFile(folder / "objectstore/support/qox/dev1").value_or("?"), "");
  EXPECT_EQ(AliyunOss::GetObj("dev1"), "");
  EXPECT_EQ(AliyunOss::GetObj("nobody"), "");
}

TEST_F(ObjectStoreTest, LocalFolderRefusesKeysThatLeaveTheFolder) {
  LocalFolderStore store(folder / "store");
  // Besides steps out of the folder, the list has an absolute path, empty and "." parts, a
  // backslash, an empty key, a space, a question mark and a letter outside ASCII. Each must be
  // refused for both Put and Get.
  for (std::string key : {"../x", "a/../../x", "/abs", "a//b", "a\\b", "", "a b", "./a", "a/", "q?x", "é"}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(store.Put("bucket", key, "x").ok());
    EXPECT_FALSE(store.Get("bucket", key).status.ok());
  }
  EXPECT_FALSE(store.Put("..", "a", "x").ok());
  EXPECT_FALSE(store.Put("a/b", "a", "x").ok());
  EXPECT_FALSE(std::filesystem::exists(folder / "x"));
  // Shows that an ordinary key with a slash, a dot, a dash and an underscore is accepted, so the
  // refusals above do not come from a store that refuses everything.
  EXPECT_TRUE(store.Put("bucket", "qox/dev_1.save-2", "ok").ok());
}

TEST_F(ObjectStoreTest, FailuresGiveFalseAndEmptyTextAndALogLine) {
  engine::LogCapture log;
  // Never initialised, then disabled explicitly.
  EXPECT_FALSE(AliyunOss::Put("dev1", "x"));
  EXPECT_EQ(AliyunOss::GetObj("dev1"), "");
  // Hands over a store directly, without a configuration file.
  OssPc::Init(std::make_unique<DisabledObjectStore>());
  EXPECT_FALSE(AliyunOss::Put("dev1", "x"));
  EXPECT_EQ(AliyunOss::GetObj("dev1"), "");
  EXPECT_TRUE(log.Contains("Failed with error info: "));
  // A key the store refuses.
  OssPc::Init(std::make_unique<LocalFolderStore>(folder.Path()));
  EXPECT_FALSE(AliyunOss::Put("../escape", "x"));
}

// A null config means that no file is written, and a null environmentEndpoint means that the
// variable is unset.
struct ChoiceCase {
  const char* name;
  engine::Json config;
  const char* environmentEndpoint;
  const char* expected;  // "local", "http" or "disabled"
};

TEST_F(ObjectStoreTest, SettingsChooseTheBackend) {
  // Takes the config by value, so each case gets its own copy with the credentials added.
  auto withCredentials = [](engine::Json config) {
    config["access_key_id"] = kKeyId;
    config["access_key_secret"] = kSecret;
    return config;
  };
  std::vector<ChoiceCase> cases = {
      {"no config", nullptr, nullptr, "local"},
      {"switched off", {{"endpoint", "off"}}, nullptr, "disabled"},
      {"empty endpoint", {{"endpoint", ""}}, nullptr, "disabled"},
      {"http without credentials", {{"endpoint", "https://store.example"}}, nullptr, "disabled"},
      {"https with credentials", withCredentials({{"endpoint", "https://store.example"}}), nullptr, "http"},
      {"plain http elsewhere", withCredentials({{"endpoint", "http://store.example"}}), nullptr, "disabled"},
      {"plain http here", withCredentials({{"endpoint", "http://127.0.0.1:9"}}), nullptr, "http"},
      {"environment wins", withCredentials({{"endpoint", "local"}}), "https://other.example", "http"},
      {"environment switches off", {{"endpoint", "local"}}, "off", "disabled"},
      {"bad bucket", {{"bucket", "../up"}}, nullptr, "disabled"},
      {"bad header name", withCredentials({{"endpoint", "https://s.example"}, {"auth_header", "X: y"}}), nullptr,
       "disabled"},
  };
  for (auto& test : cases) {
    SCOPED_TRACE(test.name);
    // The cases share one folder and one environment, so the file and the variable are set or
    // removed each time; otherwise a case would see the settings of the one before.
    std::filesystem::remove(folder / ObjectStoreSettings::kConfigFileName);
    if (!test.config.is_null()) WriteConfig(test.config);
    if (test.environmentEndpoint)
      setenv("WARBANNER_OSS_ENDPOINT", test.environmentEndpoint, 1);
    else
      unsetenv("WARBANNER_OSS_ENDPOINT");
    engine::LogCapture log;
    auto store =
        MakeObjectStore(ObjectStoreSettings::Load(folder / ObjectStoreSettings::kConfigFileName), folder.Path());
    // dynamic_cast gives null for a store of another type, so the chain names the first type that
    // fits. A null store or an unknown type ends as "?" and fails the comparison.
    std::string kind = dynamic_cast<LocalFolderStore*>(store.get())      ? "local"
                       : dynamic_cast<HttpObjectStore*>(store.get())     ? "http"
                       : dynamic_cast<DisabledObjectStore*>(store.get()) ? "disabled"
                                                                         : "?";
    EXPECT_EQ(kind, test.expected);
    ExpectNoCredentialIn(log);
  }
}

TEST_F(ObjectStoreTest, HttpPutThenGetEmptiesTheObject) {
  // Declared before the server, whose handler refers to it. Locals are destroyed in reverse order,
  // so the server's thread has ended before the bucket goes away.
  MemoryBucket bucket;
  LocalHttpServer server([&](const auto& request) { return bucket.Handle(request); });
  WriteConfig(HttpConfig(server.Url()));
  engine::LogCapture log;
  AliyunOss::Init(folder.Path());

  ASSERT_TRUE(AliyunOss::Put("dev1_100", "msg 你好"));
  // The path is made of the bucket "saves" from HttpConfig, the folder "qox" and the key. The text
  // outside ASCII must arrive byte for byte.
  EXPECT_EQ(bucket.Object("/saves/qox/dev1_100").value_or("?"), "msg 你好");
  EXPECT_EQ(AliyunOss::GetObj("dev1_100"), "msg 你好");
  // Reading also empties the object on the service, so the next GetObj returns an empty text
  // although the object still exists.
  EXPECT_EQ(bucket.Object("/saves/qox/dev1_100").value_or("?"), "");
  EXPECT_EQ(AliyunOss::GetObj("dev1_100"), "");
  EXPECT_EQ(AliyunOss::GetObj("absent"), "");
  // This message, "file does not exist", must be logged during the calls above, which include a
  // read of a key that gets 404.
  EXPECT_TRUE(log.Contains("文件不存在"));

  auto requests = server.Requests();
  ASSERT_FALSE(requests.empty());
  // The first recorded request is the Put, since the server answers one connection at a time and
  // records them in that order.
  EXPECT_EQ(requests[0].Header("authorization"), "Basic " + Base64::Encode(std::string(kKeyId) + ":" + kSecret));
  ExpectNoCredentialIn(log);
}

TEST_F(ObjectStoreTest, HttpServiceErrorGivesFalseAndEmptyText) {
  // Each request gets the same 500, so the Put and the GetObj both meet the error. The header
  // carries the id that has to appear in the log.
  LocalHttpServer server([](const auto&) {
    return LocalHttpServer::Response{500, {{"x-oss-request-id", "req-42"}}, "boom", true, false};
  });
  WriteConfig(HttpConfig(server.Url()));
  engine::LogCapture log;
  AliyunOss::Init(folder.Path());
  EXPECT_FALSE(AliyunOss::Put("dev1", "x"));
  EXPECT_TRUE(log.Contains("Failed with error code: 500"));
  EXPECT_TRUE(log.Contains("RequestID:req-42"));
  EXPECT_EQ(AliyunOss::GetObj("dev1"), "");
  ExpectNoCredentialIn(log);
}

TEST_F(ObjectStoreTest, HttpServerThatNeverAnswersTimesOut) {
  // The last value is neverAnswer: the server takes the request and holds the connection, so the
  // 200 is never sent.
  LocalHttpServer server([](const auto&) { return LocalHttpServer::Response{200, {}, "", true, true}; });
  WriteConfig(HttpConfig(server.Url()));
  engine::LogCapture log;
  AliyunOss::Init(folder.Path());
  auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(AliyunOss::Put("dev1", "x"));
  EXPECT_EQ(AliyunOss::GetObj("dev1"), "");
  auto elapsed = std::chrono::steady_clock::now() - start;
  // With a limit of 800 ms for each call, the two should take about 1.6 s; the rest is room for a
  // slow machine.
  EXPECT_LT(elapsed, std::chrono::seconds(5));
  EXPECT_TRUE(log.Contains("Failed with error info: "));
  ExpectNoCredentialIn(log);
}

TEST_F(ObjectStoreTest, ObjectOverTheCapIsEmptiedUnread) {
  // One byte over the cap, the smallest size that has to be refused.
  std::string huge(ObjectStore::kMaxObjectBytes + 1, 'x');
  {
    SCOPED_TRACE("local folder");
    AliyunOss::Init(folder.Path());
    // Written straight to the file, so that the size limit is met by GetObj and not by a Put.
    ASSERT_TRUE(engine::WriteFileAtomic(folder / "objectstore/support/qox/dev1", huge));
    engine::LogCapture log;
    EXPECT_EQ(AliyunOss::GetObj("dev1"), "");
    // The content is not returned, but the object must be emptied all the same.
    EXPECT_EQ(engine::ReadFile(folder / "objectstore/support/qox/dev1").value_or("?"), "");
    EXPECT_TRUE(log.Contains("emptied unread")) << log.All();
  }
  {
    SCOPED_TRACE("http");
    MemoryBucket bucket;
    LocalHttpServer server([&](const auto& request) { return bucket.Handle(request); });
    // 32 MiB through a sanitized test server on a busy machine needs more than the usual 800 ms.
    engine::Json config = HttpConfig(server.Url());
    config["timeout_ms"] = 20000;
    WriteConfig(config);
    AliyunOss::Init(folder.Path());
    bucket.Set("/saves/qox/dev1", huge);
    engine::LogCapture log;
    EXPECT_EQ(AliyunOss::GetObj("dev1"), "");
    // The same rule over HTTP: the bucket must hold an empty object afterwards, which only a PUT
    // from the store can bring about.
    EXPECT_EQ(bucket.Object("/saves/qox/dev1").value_or("?"), "");
    EXPECT_TRUE(log.Contains("emptied unread")) << log.All();
  }
}

TEST_F(ObjectStoreTest, ReadAndEmptyingShareOneTimeOut) {
  // The read arrives late, and the emptying put is never answered.
  LocalHttpServer server([](const LocalHttpServer::Request& request) {
    if (request.method == "PUT") return LocalHttpServer::Response{200, {}, "", true, true};
    // 1200 ms is inside the limit of 2000 ms, so the read succeeds and leaves about 800 ms for the
    // emptying put.
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    return LocalHttpServer::Response{200, {}, "reply", true, false};
  });
  engine::Json config = HttpConfig(server.Url());
  config["timeout_ms"] = 2000;
  WriteConfig(config);
  AliyunOss::Init(folder.Path());
  auto start = std::chrono::steady_clock::now();
  // The text that was read is still returned although the emptying is never confirmed.
  EXPECT_EQ(AliyunOss::GetObj("dev1"), "reply");
  auto elapsed = std::chrono::steady_clock::now() - start;
  // Two time-outs in a row would take 1200 + 2000 ms; one deadline ends at 2000 ms.
  EXPECT_LT(elapsed, std::chrono::milliseconds(2800));
  // The server records a request before it starts to hold the connection, so the unanswered PUT is
  // counted as well.
  ASSERT_EQ(server.Requests().size(), 2u);
  EXPECT_EQ(server.Requests()[1].method, "PUT");
}

TEST_F(ObjectStoreTest, NothingListeningFailsQuickly) {
  int port;
  {
    // Lives only for this block: its destructor closes the listener, which leaves a port number on
    // which this server no longer listens.
    LocalHttpServer closed([](const auto&) { return LocalHttpServer::Response{}; });
    port = closed.port();
  }
  WriteConfig(HttpConfig("http://127.0.0.1:" + std::to_string(port)));
  AliyunOss::Init(folder.Path());
  // Neither call may throw or hang: a refused connection must end in the same false and empty text
  // as the other failures.
  EXPECT_FALSE(AliyunOss::Put("dev1", "x"));
  EXPECT_EQ(AliyunOss::GetObj("dev1"), "");
}

}  // namespace
