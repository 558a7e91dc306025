// The load screen: loading a slot, and the restore of a backup from the game service.
#include <ctime>

#include "foundation/shell/BackupBundle.h"
#include "foundation/shell/Base64.h"
#include "foundation/shell/ZlibComdivss.h"
#include "screens/system/LoadItemUI.h"
#include "screens/system/LoadUI.h"
#include "tests/screens/system/SaveScreensFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

// Checks both ways into a saved game from the load screen: restoring a downloaded bundle, and
// loading a slot from its row. Download queues the service's answer, presses the button and runs a
// frame, after which a good bundle has opened a question whose second argument does the writing.
// Until that is invoked the bundle waits in the panel's `ds` and no slot changes. The tests then
// compare the slot files, the rows, the messages and the recorded openings.
class LoadUITest : public SaveScreensFixture {
 protected:
  static LoadUI* OpenLoad() { return OpenPop<LoadUI>(LoadUI::kPath); }
  // Rows are matched by their own index and not by their place in the list; children without a
  // LoadItemUI are passed over. Null means that no row has the slot.
  static LoadItemUI* LoadRow(LoadUI& panel, int slot) {
    engine::Transform& list = panel.loadItem->transform();
    for (int i = 0; i < list.childCount(); ++i)
      if (auto* row = list.GetChild(i)->gameObject()->GetComponent<LoadItemUI>(); row && row->index == slot) return row;
    return nullptr;
  }
  // Packs in the order the restore undoes: JSON text, then zlib, then Base64.
  static std::string Bundle(const engine::Json& data, const std::string& time = "2026/12/29 21:30") {
    return Base64::Encode(ZlibComdivss::compressBytes(engine::Dump({{"time", time}, {"data", data}})).value());
  }
  // Answers the next download with `text`, runs it, and gives the ask box's opening (if any).
  std::optional<RecordingPanel::Opening> Download(LoadUI& panel, const std::string& method, const std::string& text) {
    // Queued before the click, because the service answers during the call and stays silent when
    // its queue is empty.
    service->loadAnswers.push_back({method, text});
    panel.down->onClick.Invoke();
    RunFrames(1);
    auto asks = OpeningsOf("AskBoxUI");
    if (asks.empty()) return std::nullopt;
    // This is the latest question of the whole test, so an earlier one has to be cleared from
    // Openings() before a download that should open none.
    return asks.back();
  }
};

TEST_F(LoadUITest, ARestoreWritesOnlySavesThatNameASlotAfterTheQuestion) {
  engine::Json slot12 = SaveObject(12);
  engine::Json data = engine::Json::array({slot12});
  // Three near misses for a slot name: a path leading upwards, a padded number and a number that
  // is not accepted as a slot.
  for (const char* name : {"../SaveData12", "SaveData012", "SaveData28"}) {
    engine::Json other = SaveObject(12);
    other["FileName"] = name;
    // Marks each wrong entry, so if one overwrote slot 12 its event name would no longer read
    // "Event12".
    other["EventName"] = std::string("wrong ") + name;
    data.push_back(other);
  }
  LoadUI* panel = OpenLoad();
  // The slot starts empty and its load button hidden; the same check after the restore shows that
  // the rows were rebuilt.
  EXPECT_FALSE(LoadRow(*panel, 12)->load->gameObject()->activeSelf());
  auto ask = Download(*panel, "AndroidGamePlayLoadSuccess", Bundle(data));
  ASSERT_TRUE(ask);
  ASSERT_EQ(ask->args.size(), 3u);
  EXPECT_EQ(ask->args[0].Get<std::string>(), Text(205, {"\n\n", "2026/12/29 21:30", "\n\n"}));
  EXPECT_FALSE(ReadSlot(12));  // nothing before the answer
  ask->args[1].Invoke();
  auto written = ReadSlot(12);
  ASSERT_TRUE(written);
  EXPECT_EQ(engine::ReadText(*written, "EventName"), "Event12");
  // This is where "../SaveData12" would land if the name were joined to the save folder unchecked.
  EXPECT_FALSE(std::filesystem::exists(Persistent().parent_path() / "SaveData12"));
  EXPECT_FALSE(ReadSlot(28));
  EXPECT_TRUE(LoadRow(*panel, 12)->load->gameObject()->activeSelf());  // the list is new
  EXPECT_EQ(Messages(), std::vector<std::string>{Text(203)});
}

TEST_F(LoadUITest, CancellingTheQuestionWritesNothing) {
  LoadUI* panel = OpenLoad();
  auto ask = Download(*panel, "AndroidGamePlayLoadSuccess", Bundle(engine::Json::array({SaveObject(11)})));
  ASSERT_TRUE(ask);
  // Cancelling has no action of its own, so there is nothing to invoke and the download simply
  // stays in `ds`.
  EXPECT_TRUE(ask->args[2].IsNull());
  EXPECT_FALSE(ReadSlot(11));
  EXPECT_EQ(panel->ds.size(), 1u);
}

TEST_F(LoadUITest, DownloadsThatFailOrDoNotDecodeSayWhyAndChangeNothing) {
  LoadUI* panel = OpenLoad();
  // One good download comes first, so that each failure below can be seen to leave it waiting.
  ASSERT_TRUE(Download(*panel, "AndroidGamePlayLoadSuccess", Bundle(engine::Json::array({SaveObject(11)}))));
  RecordingPanel::Openings().clear();
  // Unpacks correctly but holds a list instead of an object; the next text is an object without
  // "data". With the first two cases, each step of decoding fails once.
  std::string notJson = Base64::Encode(ZlibComdivss::compressBytes("[1, 2]").value());
  std::string noData = Base64::Encode(ZlibComdivss::compressBytes(R"({"time": "t"})").value());
  // 83 characters with a tag in front, to pass the display limit of 60 and to show that markup is
  // removed.
  std::string longMarkup = "<b>" + std::string(80, 'y');
  struct Case {
    std::string method, text;
    int messageText;
  } cases[] = {
      {"AndroidGamePlayLoadSuccess", "not base64 !", 225},
      {"AndroidGamePlayLoadSuccess", Base64::Encode("plain bytes, no zlib stream"), 225},
      {"AndroidGamePlayLoadSuccess", notJson, 225},
      {"AndroidGamePlayLoadSuccess", noData, 225},
      {"AndroidGamePlayLoadFail", "no cloud save", 204},
      {"AndroidGamePlayLoadFail", longMarkup, 204},
  };
  for (const Case& test : cases) {
    // Empties the queue, so that the last message read below belongs to this case.
    Manager().uiMessageBoxManager->infos.clear();
    EXPECT_FALSE(Download(*panel, test.method, test.text)) << test.text;
    std::string shown = FeedbackService::ReplyForDisplay(test.text, 60);
    EXPECT_EQ(Messages().back(), Text(test.messageText, {shown})) << test.text;
    EXPECT_EQ(panel->ds.size(), 1u) << test.text;  // the earlier download still waits
  }
  EXPECT_EQ(FeedbackService::ReplyForDisplay(longMarkup, 60).find('<'), std::string::npos);
  EXPECT_FALSE(ReadSlot(11));
}

TEST_F(LoadUITest, ARestoreAnswerAfterThePanelsReleaseIsDropped) {
  LoadUI* panel = OpenLoad();
  service->loadAnswers.push_back({"AndroidGamePlayLoadSuccess", Bundle(engine::Json::array({SaveObject(11)}))});
  panel->down->onClick.Invoke();
  // The answer is already posted but not delivered, so it arrives in the frames below, when its
  // panel is gone.
  Manager().Release();
  RunFrames(2);
  EXPECT_TRUE(OpeningsOf("AskBoxUI").empty());
  EXPECT_TRUE(Messages().empty());
}

TEST_F(LoadUITest, ASaveThatCannotBeRestoredLeavesTheGameAsItIs) {
  ASSERT_TRUE(StartBattle(0));
  engine::Json refused = SaveObject(10);
  // This type makes the load refuse the save, though its row still offers the load button.
  refused["SaveType"] = "X";
  refused["CurrentSDrama"] = 5;
  WriteSlot(10, refused);
  // Taken before the click, to show that the refusal leaves the running battle and script
  // untouched.
  int turn = Map()->turns, script = Data().currentSDrama;
  LoadUI* panel = OpenLoad();
  LoadItemUI* row = LoadRow(*panel, 10);
  ASSERT_TRUE(row->load->gameObject()->activeSelf());
  row->load->onClick.Invoke();
  EXPECT_EQ(Messages(), std::vector<std::string>{Text(320)});
  EXPECT_TRUE(OpeningsOf("LoadingUI").empty());
  ASSERT_NE(Map(), nullptr);
  EXPECT_EQ(Map()->turns, turn);
  EXPECT_EQ(Data().currentSDrama, script);
  EXPECT_EQ(Manager().GetUI(LoadUI::kPath), panel);
}

TEST_F(LoadUITest, ALoadClearsTheSceneAndOpensTheLoadingScreenWithTheSlot) {
  ASSERT_TRUE(StartBattle(0));
  // Needs the running battle: the slot is written by the real saver that the fixture hooks in.
  ASSERT_TRUE(Data().SaveBattleGameDatasWithFileName("SaveData10"));
  LoadUI* panel = OpenLoad();
  // The reference turns false when the panel is released, whereas `panel` itself must not be used
  // after the click.
  engine::Ref<LoadUI> opened(panel);
  LoadRow(*panel, 10)->load->onClick.Invoke();
  EXPECT_FALSE(opened);  // released with every panel
  EXPECT_EQ(Map(), nullptr);
  auto loading = OpeningsOf("LoadingUI");
  ASSERT_EQ(loading.size(), 1u);
  ASSERT_EQ(loading[0].args.size(), 2u);
  EXPECT_TRUE(loading[0].args[0].Is<bool>());
  EXPECT_FALSE(loading[0].args[0].Get<bool>());
  EXPECT_EQ(loading[0].args[1].Get<std::string>(), "SaveData10");
  RunFrames(1);
}

}  // namespace

#endif
