// The feedback screen over the support channel and the local object store.
#include "screens/system/FeedbackUI.h"

#include "foundation/shell/AliyunOss.h"
#include "foundation/shell/Base64.h"
#include "foundation/shell/OssPc.h"
#include "foundation/shell/ZlibComdivss.h"
#include "tests/screens/system/SaveScreensFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

// Sends reports through the real feedback screen and follows them into the object store, the
// stored settings and the messages. Send opens the panel, types the text and presses the button,
// and hands back the panel so that its state can be read even after it has closed. Uploads counts
// what reached the local store, and a fixed clock makes object names and the wait between reports
// repeatable. This store stands in where an upload has to fail, and must be installed before Send.
class RefusingStore : public ObjectStore {
 public:
  StoreStatus Put(const std::string&, const std::string&, std::string_view) override {
    return StoreStatus::Other("refused");
  }
  // Reading reports Ok with nothing in it, so this store's failure lies in Put alone.
  StoreFetch Get(const std::string&, const std::string&) override { return {StoreStatus::Ok(), false, ""}; }
};

class FeedbackUITest : public SaveScreensFixture {
 protected:
  void SetUp() override {
    SaveScreensFixture::SetUp();
    // Replaces the clock once the base set-up has run; Clock() depends on this.
    engine::Engine::Get().SetWallClock(std::make_unique<engine::FixedWallClock>(kNow));
  }
  static FeedbackUI* OpenFeedback() { return OpenPop<FeedbackUI>(FeedbackUI::kPath); }
  static FeedbackUI* Send(const std::string& report) {
    FeedbackUI* panel = OpenFeedback();
    panel->des->SetText(report);
    panel->up->onClick.Invoke();
    return panel;
  }
  static engine::FixedWallClock& Clock() {
    // The cast holds only while the clock installed in SetUp is in place, since static_cast does
    // not check the type.
    return static_cast<engine::FixedWallClock&>(engine::Engine::Get().wallClock());
  }
  static std::vector<std::filesystem::path> Uploads() {
    std::vector<std::filesystem::path> found;
    std::error_code error;
    // The error_code form gives an empty list when the folder does not exist yet, where the plain
    // form would throw. The order of entries is unspecified, so tests use only the count.
    for (auto& entry : std::filesystem::directory_iterator(StoreObject(""), error)) found.push_back(entry.path());
    return found;
  }
  static constexpr std::int64_t kNow = 1'800'000'000;
};

TEST_F(FeedbackUITest, ShowingItLabelsTheScreenWithTheLastReply) {
  Data().sinfo = "the reply";
  FeedbackUI* panel = OpenFeedback();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->upTxt->text, Text(305));
  EXPECT_EQ(panel->tips->text, Text(306));
  EXPECT_EQ(dynamic_cast<engine::Text*>(panel->des->placeholder.Get())->text, Text(307));
  EXPECT_EQ(panel->backTips->text, "the reply");
}

TEST_F(FeedbackUITest, ASentReportClosesTheScreenWithThanks) {
  // The last reply is held both in the settings and in Data().sinfo. Both are filled here so that
  // the checks below show a successful send clearing each.
  engine::Engine::Get().settings().SetString("sinfo", "old reply");
  Data().sinfo = "old reply";
  FeedbackUI* panel = Send("the map froze");
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  auto tips = OpeningsOf("TipsBoxUI");
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_EQ(tips[0].args.at(0).Get<std::string>(), Text(303));
  EXPECT_EQ(engine::Engine::Get().settings().GetInt("has_feedback"), 1);
  EXPECT_FALSE(engine::Engine::Get().settings().HasKey("sinfo"));
  EXPECT_EQ(Data().sinfo, "");
  EXPECT_EQ(panel->upTime, kNow);
  // The object is named after the device and the time of sending, here dev7_1800000000.
  auto object = engine::ReadFile(StoreObject("dev7_" + std::to_string(kNow)));
  ASSERT_TRUE(object);
  auto content = engine::ParseJson(*object);
  ASSERT_TRUE(content);
  EXPECT_EQ(engine::ReadText(*content, "msg"), "the map froze");
  EXPECT_EQ(engine::ReadText(*content, "ver"), FeedbackService::kVersionText);
}

TEST_F(FeedbackUITest, EachRefusalSaysWhyAndKeepsTheScreen) {
  // The order of the cases matters: the 302 cases come first, while nothing has been uploaded, and
  // the 309 cases need an earlier report to be too close to.
  struct Case {
    std::string report;
    std::int64_t at;
    int messageText;
  } cases[] = {
      {"abcd", kNow, 302},
      {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80", kNow, 302},  // two characters beyond the basic plane: 4 units
      {"a report", kNow + 60, 309},                     // after the report sent below
      {"a report", kNow + 2999, 309},
  };
  for (const Case& test : cases) {
    // Runs once, at the first 309 case. The clock still stands at kNow from the cases before, so
    // the waiting time counts from kNow.
    if (test.messageText == 309 && Uploads().empty()) {
      Send("the first report");
      ASSERT_EQ(Uploads().size(), 1u);
    }
    Clock().Set(test.at);
    // Stored again for each case, because even a refused send removes the key.
    engine::Engine::Get().settings().SetString("sinfo", "old");
    // Counted after the first report, so that report is not mistaken for an upload of the refused
    // one.
    size_t uploads = Uploads().size();
    FeedbackUI* panel = Send(test.report);
    EXPECT_TRUE(panel->gameObject()->activeSelf()) << test.report;
    EXPECT_EQ(Messages().back(), Text(test.messageText)) << test.report;
    EXPECT_EQ(Uploads().size(), uploads) << test.report;
    EXPECT_FALSE(engine::Engine::Get().settings().HasKey("sinfo")) << test.report;
    EXPECT_EQ(panel->des->text(), test.report);  // the report stays for another try
  }
}

TEST_F(FeedbackUITest, FiveUnitsAreEnoughEvenBeyondTheBasicPlane) {
  Send("a\xF0\x9F\x98\x80\xF0\x9F\x98\x80");  // 1 + 2 + 2 units
  EXPECT_EQ(Uploads().size(), 1u);
  // Exactly 3000 after the first report is late enough, while 2999 is refused in the test above.
  // The new time also gives the second object its own name.
  Clock().Set(kNow + 3000);
  Send("again, later");
  EXPECT_EQ(Uploads().size(), 2u);
}

TEST_F(FeedbackUITest, AStoreFailureShowsInTheStatusLineAndAsAMessage) {
  // Installed after SetUp, so it takes the place of the desktop store that the fixture set up.
  OssPc::Init(std::make_unique<RefusingStore>());
  FeedbackUI* panel = Send("the map froze");
  EXPECT_TRUE(panel->gameObject()->activeSelf());
  EXPECT_EQ(panel->tips->text, Text(304));
  EXPECT_EQ(Messages().back(), Text(304));
  // None of the signs of success may appear: no thanks box here, and no has_feedback mark below.
  EXPECT_TRUE(OpeningsOf("TipsBoxUI").empty());
  EXPECT_FALSE(engine::Engine::Get().settings().HasKey("has_feedback"));
}

TEST_F(FeedbackUITest, TheReplyIsFetchedOnlyOverAShownTitle) {
  // The reply lies under the bare device id. Its ending "_1" is not shown: "we fixed it_1" appears
  // as "we fixed it".
  ASSERT_TRUE(AliyunOss::Put("dev7", "we fixed it_1"));
  FeedbackUI* panel = OpenFeedback();
  EXPECT_TRUE(tipsBox.shown.empty());
  EXPECT_EQ(panel->backTips->text, "");
  panel->Close();

  // A recording panel at the title's path is enough, as the fetch depends on the title being shown
  // and not on its content.
  Open<RecordingPanel>(FeedbackUI::kTitlePath);
  panel = OpenFeedback();
  EXPECT_EQ(tipsBox.shown, std::vector<std::string>{"we fixed it"});
  EXPECT_EQ(panel->backTips->text, "we fixed it");
  EXPECT_EQ(Data().sinfo, "we fixed it");
}

TEST_F(FeedbackUITest, APreparedRestoreSaysHowManySavesCameBack) {
  FeedbackUI* panel = OpenFeedback();
  // No bundle is stored yet, so the first press can only report that there is nothing to restore.
  panel->getSave->onClick.Invoke();
  EXPECT_EQ(Messages().back(), Text(322));

  engine::Json data = engine::Json::array({SaveObject(10), SaveObject(11)});
  // This entry names a path and not a slot, so it is left out of the count: three entries, but the
  // message says 2.
  data.push_back({{"FileName", "../SaveData3"}});
  std::string bundle =
      Base64::Encode(ZlibComdivss::compressBytes(engine::Dump({{"time", "t"}, {"data", data}})).value());
  ASSERT_TRUE(AliyunOss::Put("dev7_save", bundle));
  panel->getSave->onClick.Invoke();
  EXPECT_EQ(Messages().back(), Text(321, {"2"}));
  EXPECT_TRUE(ReadSlot(10));
  EXPECT_TRUE(ReadSlot(11));
}

}  // namespace

#endif
