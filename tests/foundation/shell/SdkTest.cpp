/*
 * Checks that requests made through Sdk reach the backend component on the "CallBack" object, and
 * that the answers find their way back to the caller. A request goes down from Sdk to GoogleSdk
 * and on to the installed GameServiceBridge. The answer comes up as a message sent to the object
 * by method name, or from DesktopGameService in a later frame. The fixture resets the game and
 * installs a recording bridge; tests that need another service install their own over it. Sdk
 * binds to its backend once, so a test has to create the backend before it first uses
 * Sdk::Instance().
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/FileIO.h"
#include "engine/Log.h"
#include "foundation/data/GameReset.h"
#include "foundation/shell/BackupBundle.h"
#include "foundation/shell/DesktopGameService.h"
#include "foundation/shell/GoogleSdk.h"
#include "foundation/shell/IOSSdk.h"
#include "foundation/shell/Sdk.h"
#include "tests/fixtures/TempFolder.h"

namespace {

// Keeps answers in the order they arrive, so a test can check both how many came and what they
// said. The callback from Record() holds a pointer to this object, which therefore has to outlive
// a request that may still be answered.
struct Answers {
  std::vector<std::pair<bool, std::string>> got;
  SdkAnswerCallback Record() {
    return [this](bool success, const std::string& text) { got.emplace_back(success, text); };
  }
};

// Records the bridge calls instead of reaching a service.
class RecordingBridge : public GameServiceBridge {
 public:
  explicit RecordingBridge(std::vector<std::string>& calls) : calls_(calls) {}
  void Call(const std::string& method, const std::vector<BridgeArg>& args) override {
    std::string line = method;
    // Text is appended as it is and bytes get a "bytes:" prefix, so Save("blob") is recorded as
    // "Save bytes:blob". Anything that is not a string is read as BridgeBytes; another kind of
    // argument would make std::get throw.
    for (auto& arg : args)
      line += " " + (std::holds_alternative<std::string>(arg) ? std::get<std::string>(arg)
                                                              : "bytes:" + std::get<BridgeBytes>(arg).bytes);
    calls_.push_back(line);
  }

 private:
  // A reference to the fixture's vector: ownership of the bridge passes to GameServiceBridge on
  // Install, and the test still has to read the calls afterwards.
  std::vector<std::string>& calls_;
};

class SdkTest : public ::testing::Test {
 protected:
  // The bridge goes in after the reset, so the reset cannot affect it.
  void SetUp() override {
    ResetGameForTests();
    GameServiceBridge::Install(std::make_unique<RecordingBridge>(calls));
  }
  void TearDown() override { ResetGameForTests(); }
  GoogleSdk* MakeBackend() { return engine::CreateGameObject("CallBack")->AddComponent<GoogleSdk>(); }
  // Plays the part of the platform, which answers by sending a named message to the object. The
  // object has to exist already, because the result of Find is used directly.
  void Answer(const std::string& method, const std::string& text) {
    engine::Engine::Get().scene().Find("CallBack")->SendMessage(method, text);
  }
  // Converts seconds to frames at 60 a second and adds two, so that a limit on the boundary is
  // clearly passed: 31 seconds become 1862 frames.
  void RunSeconds(float seconds) { engine::Engine::Get().RunFrames(static_cast<int>(seconds * 60) + 2); }

  std::vector<std::string> calls;
  Answers answers;
};

TEST_F(SdkTest, ForwardsToTheBackendOnCallBack) {
  MakeBackend();
  Sdk& sdk = Sdk::Instance();
  EXPECT_EQ(sdk.Channel(), "GOOGLE");
  sdk.Init();
  sdk.Save("blob", answers.Record());
  sdk.Load(answers.Record());
  sdk.Logout();
  EXPECT_EQ(calls, (std::vector<std::string>{"Init qox", "Save bytes:blob", "Load", "Logout"}));
}

TEST_F(SdkTest, EachRequestIsAnsweredOnce) {
  MakeBackend();
  Sdk::Instance().Save("a", answers.Record());
  // The first answer uses up the callback. The repeated success and the late failure then find
  // nothing waiting, so a single entry remains.
  Answer("AndroidGamePlaySaveSuccess", "ok");
  Answer("AndroidGamePlaySaveSuccess", "again");
  Answer("AndroidGamePlaySaveFail", "late");
  EXPECT_EQ(answers.got, (std::vector<std::pair<bool, std::string>>{{true, "ok"}}));
  RunSeconds(31);  // no time-out after the answer
  EXPECT_EQ(answers.got.size(), 1u);
}

TEST_F(SdkTest, ANewRequestReplacesTheWaitingCallback) {
  MakeBackend();
  Answers first;
  Sdk::Instance().Load(first.Record());
  Sdk::Instance().Load(answers.Record());
  Answer("AndroidGamePlayLoadFail", "gone");
  // Runs past the time-out to show that the replaced request does not report a failure later
  // either: its callback is dropped without ever being called.
  RunSeconds(31);
  EXPECT_TRUE(first.got.empty());
  EXPECT_EQ(answers.got, (std::vector<std::pair<bool, std::string>>{{false, "gone"}}));
}

TEST_F(SdkTest, AnswersWithoutARequestDoNothing) {
  MakeBackend();
  // Nothing is waiting yet, so these messages must pass without an effect or a crash.
  for (const char* method : {"AndroidGamePlaySaveSuccess", "AndroidGamePlaySaveFail", "AndroidGamePlayLoadSuccess",
                             "AndroidGamePlayLoadFail", "AndroidGoogleLoginCallBack"})
    Answer(method, "x");
  Sdk::Instance().Save("a", answers.Record());
  Answer("AndroidGamePlayLoadSuccess", "wrong kind");  // a load answer does not end a save
  EXPECT_TRUE(answers.got.empty());
}

TEST_F(SdkTest, ACallbackMayStartTheNextRequest) {
  MakeBackend();
  // The second save starts while the first is still being answered. The waiting callback has to be
  // taken out before it is called; if it were cleared afterwards, the new one would be lost and
  // "second" would reach nobody.
  Sdk::Instance().Save("a", [&](bool, const std::string&) { Sdk::Instance().Save("b", answers.Record()); });
  Answer("AndroidGamePlaySaveSuccess", "first");
  EXPECT_TRUE(answers.got.empty());
  Answer("AndroidGamePlaySaveSuccess", "second");
  EXPECT_EQ(answers.got, (std::vector<std::pair<bool, std::string>>{{true, "second"}}));
}

TEST_F(SdkTest, LoginCallbackFiresOnce) {
  MakeBackend();
  std::vector<std::string> codes;
  engine::LogCapture log;
  Sdk::Instance().Login([&](const std::string& code) { codes.push_back(code); });
  Answer("AndroidGoogleLoginCallBack", "7");
  Answer("AndroidGoogleLoginCallBack", "8");
  EXPECT_EQ(codes, std::vector<std::string>{"7"});
  EXPECT_TRUE(log.Contains("AndroidGoogleLoginCallBack : 7"));
}

TEST_F(SdkTest, WithoutABackendSaveAndLoadFailAtOnce) {
  engine::CreateGameObject("CallBack");  // the object alone is no backend
  Sdk& sdk = Sdk::Instance();
  EXPECT_FALSE(sdk.Channel());
  sdk.Save("a", answers.Record());
  sdk.Load(answers.Record());
  sdk.Init();
  // No frame has run since the requests, so both failures were delivered inside the calls
  // themselves. Init has no callback and simply does nothing.
  EXPECT_EQ(answers.got,
            (std::vector<std::pair<bool, std::string>>{{false, Sdk::kNoBackendInfo}, {false, Sdk::kNoBackendInfo}}));
  EXPECT_TRUE(calls.empty());
  // The binding never changes, even when a backend appears later.
  MakeBackend();
  EXPECT_FALSE(Sdk::Instance().Channel());
}

TEST_F(SdkTest, AnUnansweredRequestFailsOnceAfterTheTimeOut) {
  // With no bridge the save is logged as an error but not answered at once; the caller hears of it
  // through the time-out.
  GameServiceBridge::Install(nullptr);
  MakeBackend();
  engine::LogCapture log;
  Sdk::Instance().Save("a", answers.Record());
  EXPECT_TRUE(log.Contains("error= GoogleSdk"));
  engine::Engine::Get().time().timeScale = 2;  // the wait runs in unscaled time
  // At time scale 2 these 29 real seconds are 58 scaled ones, so a timer in scaled time would have
  // fired by now. The next two seconds bring the real total to about 31 and the failure arrives.
  RunSeconds(29);
  EXPECT_TRUE(answers.got.empty());
  RunSeconds(2);
  EXPECT_EQ(answers.got, (std::vector<std::pair<bool, std::string>>{{false, WaitingCallback::kTimeoutInfo}}));
  Answer("AndroidGamePlaySaveSuccess", "too late");
  RunSeconds(31);
  EXPECT_EQ(answers.got.size(), 1u);
}

TEST_F(SdkTest, DestroyedBackendLeavesNoTimer) {
  GoogleSdk* backend = MakeBackend();
  Sdk::Instance().Load(answers.Record());
  // The waiting load ends with its backend: its callback is not called, neither at destruction nor
  // when the time-out would have been due.
  engine::Destroy(backend->gameObject());
  RunSeconds(31);
  EXPECT_TRUE(answers.got.empty());
  Sdk::Instance().Load(answers.Record());  // the handle reads null now: fails at once
  EXPECT_EQ(answers.got.size(), 1u);
}

TEST_F(SdkTest, DesktopCloudSaveComesBackByteForByte) {
  TempFolder folder;
  GameServiceBridge::Install(std::make_unique<DesktopGameService>(folder.Path()));
  MakeBackend();
  // The non-ASCII place name makes sure that multi-byte text survives encoding, storage and
  // decoding.
  engine::Json saves = engine::Json::array();
  for (int slot : {1, 12}) {
    saves.push_back({{"FileName", "SaveData" + std::to_string(slot)},
                     {"Units", engine::Json::array()},
                     {"VarData", "v"},
                     {"Store", {{"money", 500}}},
                     {"PlaceName", "长坂"}});
  }
  std::tm time{};
  // tm_year counts from 1900 and tm_mon from 0, so 126 with the month left at zero is January
  // 2026, as the decoded time shows.
  time.tm_year = 126;
  time.tm_mday = 1;
  std::string bundle = BackupBundle::Encode(saves, time).value();

  Sdk::Instance().Save(bundle, answers.Record());
  EXPECT_TRUE(answers.got.empty());  // answered in a later frame
  engine::Engine::Get().RunFrame();
  ASSERT_EQ(answers.got.size(), 1u);
  EXPECT_TRUE(answers.got[0].first);
  EXPECT_TRUE(std::filesystem::exists(folder / DesktopGameService::kBlobFileName));

  Sdk::Instance().Load(answers.Record());
  engine::Engine::Get().RunFrame();
  // The same Answers object collects both requests, so the load's answer is the second entry. The
  // assertion also guards the indexing below it.
  ASSERT_EQ(answers.got.size(), 2u);
  EXPECT_TRUE(answers.got[1].first);
  EXPECT_EQ(answers.got[1].second, bundle);
  auto decoded = BackupBundle::Decode(answers.got[1].second).value();
  EXPECT_EQ(decoded.data, saves);
  EXPECT_EQ(decoded.time, "2026/01/01 00:00");
}

TEST_F(SdkTest, DesktopLoadWithoutASaveFails) {
  TempFolder folder;
  GameServiceBridge::Install(std::make_unique<DesktopGameService>(folder.Path()));
  MakeBackend();
  Sdk::Instance().Load(answers.Record());
  engine::Engine::Get().RunFrame();
  ASSERT_EQ(answers.got.size(), 1u);
  EXPECT_FALSE(answers.got[0].first);
}

TEST_F(SdkTest, DesktopFailuresAreSaidInTheGamesLanguage) {
  // The save screens show the failure inside their own (Chinese) message.
  TempFolder folder;
  // The second argument looks up a message by key. Other keys give an empty text here, so a
  // failure reported under the wrong key would not match the expected message.
  GameServiceBridge::Install(std::make_unique<DesktopGameService>(
      folder.Path(), [](int key) { return key == DesktopGameService::kNoCloudSaveText ? "没有云端存档" : ""; }));
  MakeBackend();
  Sdk::Instance().Load(answers.Record());
  engine::Engine::Get().RunFrame();
  ASSERT_EQ(answers.got.size(), 1u);
  EXPECT_EQ(answers.got[0], std::make_pair(false, std::string("没有云端存档")));
}

TEST_F(SdkTest, AppleBackendSignsInThroughTheGameCentre) {
  struct Centre : GameServiceBridge {
    void Call(const std::string&, const std::vector<BridgeArg>&) override {}
    std::optional<GameCenterPlayer> AuthenticateLocalPlayer() override { return GameCenterPlayer{"Ann", "p1", false}; }
  };
  auto* apple = engine::CreateGameObject("Apple")->AddComponent<IOSSdk>();
  int checks = 0;
  apple->onSignedIn = [&] { ++checks; };
  // The recording bridge does not override AuthenticateLocalPlayer, so this login ends without the
  // sign-in callback. Passing no login callback is allowed; sign-in is reported through
  // onSignedIn.
  apple->Login(nullptr);
  EXPECT_EQ(checks, 0);  // no game centre installed
  GameServiceBridge::Install(std::make_unique<Centre>());
  apple->Login(nullptr);
  EXPECT_EQ(checks, 1);
  apple->SaveData("x", answers.Record());
  // Centre::Call ignores the save, so the answer has to be sent by hand, straight to this object
  // because Answer() looks for "CallBack". The second failure finds the callback already used.
  apple->gameObject()->SendMessage("IOSGameCenterSaveFail", "no");
  apple->gameObject()->SendMessage("IOSGameCenterSaveFail", "no");
  EXPECT_EQ(answers.got, (std::vector<std::pair<bool, std::string>>{{false, "no"}}));
  EXPECT_EQ(apple->Channel(), "IOS");
}

}  // namespace
