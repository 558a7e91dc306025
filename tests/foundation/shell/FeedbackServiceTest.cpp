#include <gtest/gtest.h>

#include <map>

#include "engine/Json.h"
#include "engine/Log.h"
#include "foundation/data/GameReset.h"
#include "foundation/shell/AliyunOss.h"
#include "foundation/shell/BackupBundle.h"
#include "foundation/shell/Base64.h"
#include "foundation/shell/FeedbackService.h"
#include "foundation/shell/OssPc.h"
#include "foundation/shell/SaveCodec.h"
#include "foundation/shell/ZlibComdivss.h"
#include "tests/fixtures/TempFolder.h"

namespace {

// An object store in memory that counts what it is asked.
struct StoreLog {
  // Keyed by bucket, a slash and the object key, joined the way RecordingStore does it.
  std::map<std::string, std::string> objects;
  // Counts lookups that find nothing too, so zero means the store was not contacted at all.
  int gets = 0;
  int puts = 0;
  // While set, Put still counts the attempt but stores nothing and returns an error status.
  bool failPuts = false;
};

// Holds only a reference to the log. The store object itself is handed over to OssPc::Init, and
// the test keeps reading and resetting the log from outside.
class RecordingStore : public ObjectStore {
 public:
  explicit RecordingStore(StoreLog& log) : log_(log) {}
  StoreStatus Put(const std::string& bucket, const std::string& key, std::string_view content) override {
    // Counted before the refusal check, so a refused write shows up in the count as well.
    ++log_.puts;
    if (log_.failPuts) return StoreStatus::Other("refused");
    log_.objects[bucket + "/" + key] = std::string(content);
    return StoreStatus::Ok();
  }
  StoreFetch Get(const std::string& bucket, const std::string& key) override {
    ++log_.gets;
    auto it = log_.objects.find(bucket + "/" + key);
    // A missing object is a successful request with the found flag false. This keeps "nothing
    // there" apart from a store error.
    if (it == log_.objects.end()) return {StoreStatus::Ok(), false, ""};
    return {StoreStatus::Ok(), true, it->second};
  }

 private:
  StoreLog& log_;
};

class RecordingTips : public TipsBoxOpener {
 public:
  // Records the text before answering, so shown lists what was offered, including texts the box
  // declined because takes is false.
  bool OpenTipsBox(const std::string& text) override {
    shown.push_back(text);
    return takes;
  }
  std::vector<std::string> shown;
  bool takes = true;
};

// Builds the smallest save these tests treat as valid: a list of units, VarData and an object for
// Store. An empty name leaves FileName out entirely instead of storing an empty string.
engine::Json Save(const std::string& fileName) {
  engine::Json save = {{"Units", engine::Json::array()}, {"VarData", "x"}, {"Store", engine::Json::object()}};
  if (!fileName.empty()) save["FileName"] = fileName;
  return save;
}

// Applies the layers of a support bundle in order: JSON text, then zlib, then Base64.
std::string Packed(const std::string& json) { return Base64::Encode(ZlibComdivss::compressBytes(json).value()); }

class FeedbackServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameForTests();
    OssPc::Init(std::make_unique<RecordingStore>(store));
  }
  void TearDown() override { ResetGameForTests(); }

  FeedbackService Service() { return Service(&tips); }
  // Wires the reader and writer to the files map: an unknown name reads as nullopt and a write
  // always succeeds. The lambdas capture the fixture and the settings and clock belong to it, so a
  // service must not outlive the test. Passing nullptr as opener stands for a game without a tip
  // box.
  FeedbackService Service(TipsBoxOpener* opener) {
    return FeedbackService(
        settings, "dev1", clock, opener,
        [this](const std::string& name) -> std::optional<std::string> {
          auto it = files.find(name);
          if (it == files.end()) return std::nullopt;
          return it->second;
        },
        [this](const std::string& name, const std::string& json) {
          files[name] = json;
          return true;
        });
  }
  // Gives access to one stored object by its name after the common prefix. Looking up an absent
  // name creates it as an empty object, so a test that needs a missing object must not call this
  // first.
  std::string& Object(const std::string& name) { return store.objects["support/qox/" + name]; }

  StoreLog store;
  RecordingTips tips;
  engine::Settings settings;
  // The starting time also appears in the name of an uploaded report, as in dev1_1800000000.
  engine::FixedWallClock clock{1'800'000'000};
  std::map<std::string, std::string> files;
};

TEST_F(FeedbackServiceTest, CheckFeedBackTable) {
  struct Case {
    const char* name;
    // With true, the store is asked only when has_feedback is set; with false it is asked whatever
    // the flag says, as the forced check row shows.
    bool needCheck;
    bool hasFeedback;
    // nullopt leaves the object out of the store, while an empty string stores an empty object.
    // Both must count as no reply.
    std::optional<std::string> object;
    int expectedGets;
    bool flagAfter;
    std::optional<std::string> shown;
  };
  // The shown text ends at the first underscore: "hi_x_y" gives "hi", not "hi_x", and "thanks" has
  // none and stays whole. When no reply is found the flag stays set, so a later check asks again.
  std::vector<Case> cases = {
      {"nothing waits", true, false, "hi_x", 0, false, std::nullopt},
      {"empty reply", true, true, "", 1, true, std::nullopt},
      {"no reply object", true, true, std::nullopt, 1, true, std::nullopt},
      {"reply with underscores", true, true, "hi_x_y", 1, false, "hi"},
      {"reply without underscore", true, true, "thanks", 1, false, "thanks"},
      {"forced check", false, false, "ok_1", 1, false, "ok"},
  };
  for (auto& test : cases) {
    SCOPED_TRACE(test.name);
    // Assigns into the same StoreLog that the installed store refers to, so objects and counters
    // start from zero without installing a new store.
    store = {};
    tips.shown.clear();
    settings.DeleteAll();
    if (test.hasFeedback) settings.SetInt("has_feedback", 1);
    if (test.object) Object("dev1") = *test.object;

    auto reply = Service().CheckFeedBack(test.needCheck);

    EXPECT_EQ(store.gets, test.expectedGets);
    EXPECT_EQ(settings.HasKey("has_feedback"), test.flagAfter);
    EXPECT_EQ(reply, test.shown);
    if (test.shown) {
      // The tip box, the return value and the stored sinfo must all carry the same shortened text.
      ASSERT_EQ(tips.shown, std::vector<std::string>{*test.shown});
      EXPECT_EQ(settings.GetString("sinfo"), *test.shown);
      EXPECT_EQ(Object("dev1"), "");  // emptied after the read
    } else {
      EXPECT_TRUE(tips.shown.empty());
      EXPECT_FALSE(settings.HasKey("sinfo"));
    }
  }
}

TEST_F(FeedbackServiceTest, ReplyIsReadOnceAndShownAsPlainText) {
  settings.SetInt("has_feedback", 1);
  Object("dev1") = "<color=#ff0000>big</color> news_tail";
  auto reply = Service().CheckFeedBack(true);
  ASSERT_TRUE(reply);
  // Angle brackets become their full-width forms, so markup in a reply appears as text instead of
  // being applied.
  EXPECT_EQ(reply->find('<'), std::string::npos);
  EXPECT_EQ(*reply, "＜color=#ff0000＞big＜/color＞ news");
  // The forced check ignores the cleared flag and does reach the store, but finds an empty object.
  // The tip count therefore stays at one.
  EXPECT_FALSE(Service().CheckFeedBack(false));  // the object is empty now
  EXPECT_EQ(tips.shown.size(), 1u);

  // One byte per character here, so the byte size equals the character limit.
  std::string longReply(5000, 'a');
  EXPECT_EQ(FeedbackService::ReplyForDisplay(longReply).size(), FeedbackService::kMaxReplyChars);
  std::string broken;
  for (int i = 0; i < 500; ++i) broken += "\xEF\xBF\xBD";
  // Each stray lead byte turns into one three-byte replacement character, and the limit applies to
  // the result: 600 bad bytes give 500 replacements, which is 1500 bytes.
  EXPECT_EQ(FeedbackService::ReplyForDisplay(std::string(600, '\xE5')), broken);
  std::string cjk;
  // 600 characters of three bytes each are cut to 500, so 1500 bytes remain. A limit counted in
  // bytes would give a different size.
  for (int i = 0; i < 600; ++i) cjk += "好";
  EXPECT_EQ(FeedbackService::ReplyForDisplay(cjk).size(), 500u * 3);  // cut on a character boundary
  EXPECT_EQ(FeedbackService::ReplyForDisplay("a\xFF"), "a\xEF\xBF\xBD");
}

// A reply may be marked as read only after a tip box has accepted it. Clearing the flag or
// emptying the object any earlier would lose the message when the box cannot open.
TEST_F(FeedbackServiceTest, ReplyWaitsUntilATipBoxTakesIt) {
  settings.SetInt("has_feedback", 1);
  Object("dev1") = "thanks_1";
  // The three traces of an unread reply, which must change together: the flag is set, sinfo is
  // absent and the object still holds its text.
  auto expectWaiting = [&] {
    EXPECT_TRUE(settings.HasKey("has_feedback"));
    EXPECT_FALSE(settings.HasKey("sinfo"));
    EXPECT_EQ(Object("dev1"), "thanks_1");
  };
  // No tip box yet: the store is not even asked.
  EXPECT_FALSE(Service(nullptr).CheckFeedBack(true));
  // Even a forced check stops before the store when there is nowhere to show the reply.
  EXPECT_FALSE(Service(nullptr).CheckFeedBack(false));
  EXPECT_EQ(store.gets, 0);
  expectWaiting();
  // A tip box that cannot open: read, but left where it is.
  tips.takes = false;
  EXPECT_FALSE(Service().CheckFeedBack(true));
  EXPECT_EQ(store.gets, 1);
  // No write took place, so the object was not emptied and the next check can fetch the same
  // reply.
  EXPECT_EQ(store.puts, 0);
  EXPECT_EQ(tips.shown, std::vector<std::string>{"thanks"});
  expectWaiting();
  // Taken at last.
  tips.takes = true;
  EXPECT_EQ(Service().CheckFeedBack(true), "thanks");
  EXPECT_FALSE(settings.HasKey("has_feedback"));
  EXPECT_EQ(settings.GetString("sinfo"), "thanks");
  EXPECT_EQ(Object("dev1"), "");
}

TEST_F(FeedbackServiceTest, EveryIllFormedUtf8SequenceIsReplaced) {
  // Builds the expected output for a run of bad bytes: one U+FFFD for each byte, not one for the
  // whole sequence.
  auto bad = [](int bytes) {
    std::string replaced;
    for (int i = 0; i < bytes; ++i) replaced += "\xEF\xBF\xBD";
    return replaced;
  };
  struct Case {
    const char* name;
    std::string in;
    std::string out;
  };
  // The rows sit on both sides of each boundary. E0 9F BF would decode to U+07FF, which fits in
  // two bytes and is refused, while E0 A0 80 is U+0800, the first value that needs three. ED A0 80
  // falls in the surrogate range between the accepted U+D7FF and U+E000, and F4 90 80 80 would be
  // U+110000, one past the last code point.
  std::vector<Case> cases = {
      {"high surrogate", "\xED\xA0\x80", bad(3)},
      {"low surrogate", "\xED\xBF\xBF", bad(3)},
      {"lead F5", "\xF5\x80\x80\x80", bad(4)},
      {"lead F6", "\xF6\x80\x80\x80", bad(4)},
      {"lead F7", "\xF7\xBF\xBF\xBF", bad(4)},
      {"lead F8", "\xF8\x88\x80\x80\x80", bad(5)},
      {"past U+10FFFF", "\xF4\x90\x80\x80", bad(4)},
      {"overlong 2-byte", "\xC1\xBF", bad(2)},
      {"overlong 3-byte", "\xE0\x80\xAF", bad(3)},
      {"overlong 3-byte U+07FF", "\xE0\x9F\xBF", bad(3)},
      {"overlong 4-byte", "\xF0\x80\x80\xAF", bad(4)},
      {"overlong 4-byte U+FFFF", "\xF0\x8F\xBF\xBF", bad(4)},
      {"cut short", "\xE5\xA5", bad(2)},
      {"lone continuation", "\x80", bad(1)},
      {"U+0800", "\xE0\xA0\x80", "\xE0\xA0\x80"},
      {"U+D7FF", "\xED\x9F\xBF", "\xED\x9F\xBF"},
      {"U+E000", "\xEE\x80\x80", "\xEE\x80\x80"},
      {"U+10000", "\xF0\x90\x80\x80", "\xF0\x90\x80\x80"},
      {"U+10FFFF", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
  };
  for (auto& test : cases) {
    SCOPED_TRACE(test.name);
    // The plain neighbours show that a bad sequence consumes nothing beyond itself. In the row
    // that is cut short, the b after E5 A5 must come through instead of being taken as the missing
    // third byte.
    EXPECT_EQ(FeedbackService::ReplyForDisplay("a" + test.in + "b"), "a" + test.out + "b");
  }
  // What the tip box shows is what is stored.
  settings.SetInt("has_feedback", 1);
  // Three surrogate bytes and four overlong bytes make seven replacements. The exclamation mark
  // stays, and the underscore with its tail is cut off.
  Object("dev1") = "hi \xED\xA0\x80\xF0\x80\x80\xAF!_x";
  std::string expected = "hi " + bad(7) + "!";
  EXPECT_EQ(Service().CheckFeedBack(true), expected);
  EXPECT_EQ(tips.shown, std::vector<std::string>{expected});
  EXPECT_EQ(settings.GetString("sinfo"), expected);
}

TEST_F(FeedbackServiceTest, LoadFeedSaveWritesOnlyNamedSaveSlots) {
  // Of the twelve entries only SaveData12 and SaveData2 may be written. The others have a path, a
  // number past the slots, a leading zero, a sign, a space, the wrong case or no name; one is a
  // bare number, and the last has a valid name but a number for Units and neither VarData nor
  // Store.
  engine::Json data =
      engine::Json::array({Save("SaveData12"), Save("SaveData2"), Save("SaveData1/../x"), Save("SaveData28"),
                           Save("SaveData05"), Save("SaveData+5"), Save(""), Save("savedata3"), Save("SaveData-0"),
                           Save("SaveData 4"), 7, engine::Json{{"FileName", "SaveData3"}, {"Units", 1}}});
  Object("dev1_save") = Packed(engine::Dump({{"time", "2026/01/02 03:04"}, {"data", data}}));
  engine::LogCapture log;
  // The result counts the saves written, so one bad entry does not reject the rest of the bundle.
  EXPECT_EQ(Service().LoadFeedSave(), 2);
  std::vector<std::string> written;
  for (auto& [name, json] : files) written.push_back(name);
  // The map iterates in text order, which places SaveData12 before SaveData2.
  EXPECT_EQ(written, (std::vector<std::string>{"SaveData12", "SaveData2"}));
  EXPECT_EQ(files["SaveData12"], SaveCodec::SealedText(Save("SaveData12")));  // the content, digested afresh
  EXPECT_EQ(Object("dev1_save"), "");
  // Ten entries are skipped, and each should leave at least one warning.
  EXPECT_GE(log.Count(engine::LogLevel::Warning), 10);
}

TEST_F(FeedbackServiceTest, BrokenSupportBundlesWriteNothing) {
  // One byte over the default output limit once unpacked. The spaces compress well, so the size
  // check has to look at the unpacked data, not at the packed text.
  std::string overCap =
      Base64::Encode(ZlibComdivss::compressBytes(std::string(ZlibComdivss::kDefaultMaxOutput + 1, ' ')).value());
  std::vector<std::pair<const char*, std::string>> cases = {
      {"not Base64", "@@not base64@@"},
      {"not zlib", Base64::Encode("plain text, not a zlib stream")},
      {"over the cap", overCap},
      {"no data", Packed(R"({"time":"x"})")},
      {"data not a list", Packed(R"({"data":{"FileName":"SaveData2"}})")},
      {"not an object", Packed(R"([{"FileName":"SaveData2"}])")},
      {"not JSON", Packed("SaveData2")},
      // Packs into a few KiB; copying or writing it would recurse once per level.
      {"nested too deep", Packed(R"({"data":[{"Units":)" + std::string(100000, '[') + std::string(100000, ']') +
                                 R"(,"FileName":"SaveData2","VarData":1,"Store":1}]})")},
  };
  // Each body breaks at a different layer: Base64, zlib, output size, JSON, nesting or the
  // expected shape. The files map is not cleared between cases, so a write by an earlier one would
  // still be seen.
  for (auto& [name, body] : cases) {
    SCOPED_TRACE(name);
    Object("dev1_save") = body;
    EXPECT_EQ(Service().LoadFeedSave(), 0);
    EXPECT_TRUE(files.empty());
  }
}

// The minimum length counts UTF-16 units, as the player's text field does: a character beyond the
// basic plane counts two, a broken byte one.
TEST_F(FeedbackServiceTest, UploadCountsTheReportInUtf16Units) {
  const std::string smile = "\xF0\x9F\x98\x80";  // U+1F600
  struct Case {
    std::string report;
    // Five units is the least that is sent. Two smiles make four and fall short, and one more
    // letter makes five. The literals with FF FE are split because a hex escape would otherwise
    // take the following a, b and c as further digits.
    bool sent;
  } cases[] = {
      {"abcd", false},
      {"abcde", true},
      {smile + smile, false},
      {"a" + smile + smile, true},
      {"\xFF\xFE"
       "ab",
       false},
      {"\xFF\xFE"
       "abc",
       true},
      {"你好你好", false},
      {"你好你好呀", true},
  };
  std::int64_t now = 1'800'000'000;
  for (const Case& test : cases) {
    // Moves time on by a full interval before every report; otherwise a report sent by an earlier
    // row could make the next one too soon.
    clock.Set(now += FeedbackService::kUploadInterval);
    auto result = Service().Upload(test.report);
    EXPECT_EQ(result, test.sent ? FeedbackService::UploadResult::Sent : FeedbackService::UploadResult::TooShort)
        << test.report;
  }
}

TEST_F(FeedbackServiceTest, UploadKeepsTheIntervalAcrossARestart) {
  TempFolder folder;
  // Ties the settings to a file, so that a second Settings object opened on the same path can play
  // the restarted game.
  settings.Open(folder / "settings.json");
  files["SaveData1"] = engine::Dump(Save("SaveData1"));
  files["SaveData12"] = engine::Dump(Save("SaveData12"));
  // A slot that does not parse is left out of the uploaded bundle and does not stop the upload.
  files["SaveData13"] = "not json";
  settings.SetString("sinfo", "old reply");

  EXPECT_EQ(Service().Upload("你好你好"), FeedbackService::UploadResult::TooShort);
  // The old reply is dropped even though this report was too short to send.
  EXPECT_FALSE(settings.HasKey("sinfo"));
  EXPECT_EQ(store.puts, 0);
  ASSERT_EQ(Service().Upload("你好你好呀"), FeedbackService::UploadResult::Sent);
  // The flag makes later checks ask the store for an answer.
  EXPECT_EQ(settings.GetInt("has_feedback"), 1);

  // The object is named after the device id and the clock's time, joined by an underscore.
  auto feedback = engine::ParseJson(Object("dev1_1800000000")).value();
  EXPECT_EQ(engine::ReadText(feedback, "msg"), "你好你好呀");
  EXPECT_EQ(engine::ReadText(feedback, "ver"), "ver.1.12");
  auto bundle = BackupBundle::Decode(engine::ReadText(feedback, "save")).value();
  EXPECT_EQ(bundle.data, engine::Json::array({Save("SaveData1"), Save("SaveData12")}));

  engine::Settings restarted;
  restarted.Open(folder / "settings.json");
  // A service with the given settings, no readable saves and a writer that accepts anything, which
  // leaves the stored upload time to decide the outcome.
  auto again = [&](engine::Settings& with) {
    return FeedbackService(
               with, "dev1", clock, &tips, [](const std::string&) { return std::nullopt; },
               [](const std::string&, const std::string&) { return true; })
        .Upload("hello again");
  };
  // One short of the interval is refused and exactly 3000 is accepted. The refused try must not
  // restart the wait, or the next call, just one later, would be refused too.
  clock.Set(1'800'000'000 + 2999);
  EXPECT_EQ(again(restarted), FeedbackService::UploadResult::TooSoon);
  clock.Set(1'800'000'000 + 3000);
  EXPECT_EQ(again(restarted), FeedbackService::UploadResult::Sent);
}

// A refused write records neither a waiting answer nor an upload time, so the failure leaves no
// trace that would hold back another try.
TEST_F(FeedbackServiceTest, FailedUploadSetsNoFlag) {
  store.failPuts = true;
  EXPECT_EQ(Service().Upload("hello world"), FeedbackService::UploadResult::Failed);
  EXPECT_FALSE(settings.HasKey("has_feedback"));
  EXPECT_FALSE(settings.HasKey("feedback_time"));
}

TEST(BackupBundle, RoundTripKeepsTimeAndSaves) {
  // Cleared first, since only some fields are set below. tm_year counts from 1900 and tm_mon from
  // zero, so month 0 comes out as 01.
  std::tm time{};
  time.tm_year = 2026 - 1900;
  time.tm_mon = 0;
  time.tm_mday = 2;
  time.tm_hour = 3;
  time.tm_min = 4;
  engine::Json saves = engine::Json::array({Save("SaveData0"), Save("SaveData27")});
  // Text outside ASCII must survive the JSON, zlib and Base64 layers unchanged.
  saves[0]["Name"] = "张飞";
  auto text = BackupBundle::Encode(saves, time).value();
  auto packed = Base64::Decode(text).value();
  // The usual two-byte zlib header for the default compression level, which shows that the payload
  // is a zlib stream and not raw deflate or gzip.
  EXPECT_EQ(packed.substr(0, 2), "\x78\x9C");
  auto bundle = BackupBundle::Decode(text).value();
  EXPECT_EQ(bundle.time, "2026/01/02 03:04");
  EXPECT_EQ(bundle.data, saves);
}

}  // namespace
