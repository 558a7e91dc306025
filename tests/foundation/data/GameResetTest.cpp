// The one test reset: every singleton, static and hook back to a fresh run, in its fixed order.
#include "foundation/data/GameReset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/data/Bag.h"
#include "foundation/data/EquipmentUnit.h"
#include "foundation/data/GameLayerSaver.h"
#include "foundation/kit/GameHooks.h"
#include "foundation/kit/Singleton.h"
#include "foundation/shell/AliyunOss.h"
#include "foundation/shell/DataKey.h"
#include "foundation/shell/GameLanch.h"
#include "foundation/shell/GameServiceBridge.h"
#include "foundation/shell/ResManager.h"
#include "foundation/ui/UIManager.h"
#include "tests/fixtures/TempFolder.h"
#include "tests/foundation/data/MemoryTexts.h"

namespace {

// Dirties the global state, calls `ResetGameForTests` and checks that defaults are back. Small
// singletons and a scene component write a line to the journal as they are destroyed, which makes
// the order visible: the scene goes first, then the singletons from newest to oldest. Reading
// OlderService during the teardown also shows whether the original instance is still alive. The
// last test follows one hook through a reset and on into a second save.
std::vector<std::string>& Journal() {
  // A plain static rather than a Singleton, so the lines written during a reset are still there to
  // read afterwards.
  static std::vector<std::string> lines;
  return lines;
}

// Singletons as a higher layer would add them: the newer one reaches the older one as it goes.
class OlderService : public Singleton<OlderService> {
 public:
  // Marks the instance: a test sets it to 4, and one created anew would report 0.
  int value = 0;
  ~OlderService() { Journal().push_back("older dropped"); }
};

class NewerService : public Singleton<NewerService> {
 public:
  // Reaching for the older service here means it is fully built before this constructor ends, even
  // when NewerService is asked for first.
  NewerService() { OlderService::Instance(); }
  ~NewerService() {
    Journal().push_back("newer dropped, older holds " + std::to_string(OlderService::Instance().value));
  }
};

// Brings another singleton back while it is dropped.
class Reviving : public Singleton<Reviving> {
 public:
  // Creates OlderService in the middle of the drop, so a single pass over the singletons known at
  // the start would leave it behind with value 9.
  ~Reviving() { OlderService::Instance().value = 9; }
};

// Reaches a singleton when the scene tears it down.
class Watcher : public engine::Component {
 public:
  void OnDestroy() override {
    Journal().push_back("scene torn down, older holds " + std::to_string(OlderService::Instance().value));
  }
};

struct FakeSaver : GameLayerSaver {
  // Returns an empty object rather than no value, so a battle save has something to write.
  std::optional<engine::Json> GameLayerDictionary() override { return engine::Json::object(); }
};

class NullBridge : public GameServiceBridge {
 public:
  void Call(const std::string&, const std::vector<BridgeArg>&) override {}
};

class GameResetTest : public DataHubTest {
 protected:
  void SetUp() override {
    DataHubTest::SetUp();
    // The journal lives as long as the process, so lines from earlier tests would spoil the
    // comparison.
    Journal().clear();
  }
};

}  // namespace

TEST_F(GameResetTest, SingletonsOfEveryLayerAreDroppedNewestFirstAfterTheScene) {
  NewerService::Instance();
  OlderService::Instance().value = 4;
  engine::CreateGameObject("watched")->AddComponent<Watcher>();
  ResetGameForTests();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"scene torn down, older holds 4", "newer dropped, older holds 4",
                                                 "older dropped"}));
  // Count before touching the service again, as `Instance()` on the next line creates a new one.
  EXPECT_EQ(Singletons::Count(), 0u);
  EXPECT_EQ(OlderService::Instance().value, 0);
}

TEST_F(GameResetTest, SingletonBroughtBackWhileDroppingIsDroppedToo) {
  Reviving::Instance();
  ResetGameForTests();
  EXPECT_EQ(Singletons::Count(), 0u);
  EXPECT_EQ(OlderService::Instance().value, 0);
}

TEST_F(GameResetTest, MakerOfTheNextInstanceServesOnceAndIsForgotten) {
  OlderService::MakeNextWith([] {
    auto made = std::make_unique<OlderService>();
    made->value = 7;
    return made;
  });
  EXPECT_EQ(OlderService::Instance().value, 7);
  ResetGameForTests();
  // The maker would give 7 again if it were kept; 0 shows that the default constructor is back in
  // use.
  EXPECT_EQ(OlderService::Instance().value, 0);
}

TEST_F(GameResetTest, EveryServiceAndStaticStartsFresh) {
  // Each value set here differs from the one expected after the reset, otherwise the check below
  // would prove nothing.
  Hub().difficultLevel = 2;
  Bag::GetInstance().money = 123;
  UIManager::Instance();
  GameLanch::camLerp = false;
  GameLanch::fixDialog = true;
  GameLanch::tileNum = false;
  GameLanch::stopReason = "stopped";
  SetDataKeyOverride("another-key-1234");
  ResManager::isLoadAssetBundle = false;
  AliyunOss::bucketName = "elsewhere";
  GameServiceBridge::Install(std::make_unique<NullBridge>());
  EquipmentUnit::SetNextNumWithValue(41);
  engine::Log::SetEnabled(false);
  engine::CreateGameObject("left over");

  ResetGameForTests();

  EXPECT_EQ(Singletons::Count(), 0u);
  EXPECT_EQ(engine::CurrentScene().Find("left over"), nullptr);
  EXPECT_TRUE(GameLanch::camLerp);
  EXPECT_FALSE(GameLanch::fixDialog);
  EXPECT_TRUE(GameLanch::tileNum);
  EXPECT_TRUE(GameLanch::stopReason.empty());
  // Checks only that the override is gone, without fixing what the default key is.
  EXPECT_NE(DataKey(), "another-key-1234");
  EXPECT_TRUE(ResManager::isLoadAssetBundle);
  EXPECT_EQ(AliyunOss::bucketName, "support");
  EXPECT_EQ(GameServiceBridge::instance(), nullptr);
  EXPECT_EQ(EquipmentUnit::NextNum(), 0);
  EXPECT_TRUE(engine::Log::IsEnabled());
  EXPECT_EQ(Bag::GetInstance().money, 0);
}

// A hook set by one test (the battle map's saver) must not outlive the reset: the next test's
// battle save would reach a fake that is gone.
TEST_F(GameResetTest, HooksAreClearedSoNoFakeOutlivesItsTest) {
  TempFolder folder;
  {
    // The inner block ends the saver's life right after the reset, so the pointer must be cleared
    // before then.
    FakeSaver saver;
    GameHooks::Current().gameLayerSaver = &saver;
    engine::Engine::Get().folders().persistent = folder.Path();
    // Succeeds while the saver is set, which ties the failure further down to the cleared hook.
    EXPECT_TRUE(Hub().SaveBattleGameDatasWithFileName("SaveData11"));
    ResetGameForTests();
  }
  EXPECT_EQ(GameHooks::Current().gameLayerSaver, nullptr);
  // The reset dropped the hub, so the next one is built from the same texts. The folder is set
  // again too, so that the save fails for want of a saver and not of a place to write.
  DataCache::BuildNextWith(texts->Loader());
  engine::Engine::Get().folders().persistent = folder.Path();
  engine::LogCapture log;
  EXPECT_FALSE(DataCache::GetInstance().SaveBattleGameDatasWithFileName("SaveData12"));
  EXPECT_TRUE(log.Contains("without a battle map")) << log.All();
}
