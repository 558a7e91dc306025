/*
 * Runs the support features of DataCache against a local folder instead of a remote store. The
 * fixture points the engine's persistent folder at a temporary one and sets up the object store
 * there, so objects put by a test can be read back as files. Feedback replies and repaired saves
 * are stored under names built from the device id, fetched through the hub, and checked in the
 * settings, the tip box and the folder. The last test follows a cloud save through the platform's
 * bridge.
 */
#include <gtest/gtest.h>

#include "MemoryTexts.h"
#include "engine/FileIO.h"
#include "foundation/kit/GameHooks.h"
#include "foundation/shell/AliyunOss.h"
#include "foundation/shell/BackupBundle.h"
#include "foundation/shell/Base64.h"
#include "foundation/shell/DesktopPlatform.h"
#include "foundation/shell/FeedbackService.h"
#include "foundation/shell/GameServiceBridge.h"
#include "foundation/shell/LocalFolderStore.h"
#include "foundation/shell/OssPc.h"
#include "foundation/shell/ResManager.h"
#include "foundation/shell/SaveCodec.h"
#include "foundation/shell/Sdk.h"
#include "foundation/shell/ZlibComdivss.h"
#include "tests/fixtures/TempFolder.h"

namespace {

// Records each text before answering with `takes`, so `shown` lists what was offered whatever the
// answer.
class RecordingTips : public TipsBoxOpener {
 public:
  bool OpenTipsBox(const std::string& text) override {
    shown.push_back(text);
    return takes;
  }
  std::vector<std::string> shown;
  bool takes = true;
};

class DataCacheSupportTest : public DataHubTest {
 protected:
  void SetUp() override {
    DataHubTest::SetUp();
    // Settings from the machine's environment could choose another store, so they are cleared
    // before InitObjectStore runs.
    for (const char* name : {"WARBANNER_OSS_ENDPOINT", "WARBANNER_OSS_BUCKET", "WARBANNER_OSS_FOLDER"}) unsetenv(name);
    engine::Engine::Get().folders().persistent = folder.Path();
    engine::Engine::Get().deviceId = "dev9";
    platform.InitObjectStore();  // the local folder store by default
  }
  std::filesystem::path Object(const std::string& name) { return folder / "objectstore/support/qox" / name; }

  TempFolder folder;
  DesktopPlatform platform;
};

TEST_F(DataCacheSupportTest, CheckFeedBackStoresAndShowsTheReply) {
  RecordingTips tips;
  GameHooks::Current().tipsBox = &tips;
  engine::Engine::Get().settings().SetInt("has_feedback", 1);
  ASSERT_TRUE(AliyunOss::Put("dev9", "see you_2"));
  // Of the stored "see you_2" only the part before the underscore is shown and kept in sinfo.
  Hub().CheckFeedBack(true);
  EXPECT_EQ(Hub().sinfo, "see you");
  EXPECT_EQ(tips.shown, std::vector<std::string>{"see you"});
  EXPECT_FALSE(engine::Engine::Get().settings().HasKey("has_feedback"));
  // The object is emptied, not deleted: a missing file would read as "?" here.
  EXPECT_EQ(engine::ReadFile(Object("dev9")).value_or("?"), "");
}

TEST_F(DataCacheSupportTest, WithoutATipBoxTheReplyStaysInTheStore) {
  engine::Engine::Get().settings().SetInt("has_feedback", 1);
  ASSERT_TRUE(AliyunOss::Put("dev9", "see you_2"));
  Hub().CheckFeedBack(true);
  // Neither value of the argument may use up a reply that nobody could see.
  Hub().CheckFeedBack(false);
  EXPECT_EQ(Hub().sinfo, "");
  EXPECT_TRUE(engine::Engine::Get().settings().HasKey("has_feedback"));
  EXPECT_EQ(engine::ReadFile(Object("dev9")).value_or("?"), "see you_2");
}

TEST_F(DataCacheSupportTest, LoadFeedSaveWritesEncryptedSlots) {
  engine::Json save = {{"FileName", "SaveData2"}, {"Units", engine::Json::array()}, {"VarData", "v"}, {"Store", 1}};
  // A bundle is built in this order: JSON text, compressed, then Base64. LoadFeedSave has to undo
  // the steps in reverse.
  std::string bundle = Base64::Encode(
      ZlibComdivss::compressBytes(engine::Dump({{"time", "t"}, {"data", engine::Json::array({save})}})).value());
  ASSERT_TRUE(AliyunOss::Put("dev9_save", bundle));
  EXPECT_EQ(Hub().LoadFeedSave(), 1);
  auto bytes = engine::ReadFile(folder / "SaveData2");
  ASSERT_TRUE(bytes);
  EXPECT_NE(bytes->substr(0, 1), "{");  // enciphered
  auto text = ResManager::Instance()->LoadFile(folder.Path().string(), "SaveData2");
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, SaveCodec::SealedText(save));  // the content, digested afresh
}

TEST_F(DataCacheSupportTest, DesktopPlatformBindsTheBridgeOnCallBack) {
  engine::CreateGameObject("CallBack");  // as the first scene lays it out, without a backend
  platform.InitGameService();
  EXPECT_EQ(Sdk::Instance().Channel(), "GOOGLE");
  bool saved = false;
  Sdk::Instance().Save("blob", [&](bool success, const std::string&) { saved = success; });
  engine::Engine::Get().RunFrame();
  EXPECT_TRUE(saved);
  EXPECT_EQ(engine::ReadFile(folder / "cloud_save").value_or(""), "blob");
}

}  // namespace
