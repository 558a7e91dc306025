// Closing or replacing a battle: nothing of the old map runs afterwards, not its pending start nor
// the tween completions of the kill-all, which see the map as closing.
#include <gtest/gtest.h>

#include "battle/BattleScriptHost.h"
#include "battle/GameCamera.h"
#include "tests/battle/SetUpScripts.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

class RecordingHost : public BattleScriptHost {
 public:
  void CreateOn(engine::GameObject&) override { ++created; }
  void ExcuteDrama() override { ++excuted; }
  void StopDrama() override { ++stopped; }
  kDMCState DmcStoryState() const override { return kDMCStateWait; }
  void TouchEnd(float, float) override {}
  bool BeginTestCondition(TestType, int) override { return false; }
  int created = 0, excuted = 0, stopped = 0;
};

class SetUpTearDownTest : public ScriptedBattleTest {
 protected:
  void SetUp() override {
    ScriptedBattleTest::SetUp();
    GameHooks::Current().battleScriptHost = &host;
    UseScript(kScript, FirstBattle());
  }
  // A tween on the camera that outlives any battle; at the kill-all it notes whether the map it
  // was started for was closing by then.
  void NoteClosingAtKillAll(GameLayer* map) {
    engine::Ref<GameLayer> ref = map;
    auto sequence = engine::NewSequence(engine::MainCamera()->gameObject());
    sequence->AppendInterval(100).AppendCallback([this, ref] { closingSeen.push_back(ref ? ref->isClosing : -1); });
  }
  RecordingHost host;
  std::vector<int> closingSeen;
};

TEST_F(SetUpTearDownTest, TheBattleStartsOneSecondAfterItIsBuilt) {
  ASSERT_TRUE(StartBattle(kScript, {1}));
  EXPECT_EQ(host.created, 1);
  EXPECT_EQ(GameScene::Instance()->gameDramaLayer, &host);
  RunSeconds(0.95f);
  EXPECT_EQ(host.excuted, 0);
  RunSeconds(0.1f);
  EXPECT_EQ(host.excuted, 1);
  EXPECT_EQ(host.stopped, 0);
  RunSeconds(2);
  EXPECT_EQ(host.excuted, 1);
}

TEST_F(SetUpTearDownTest, ABattleClosedWithinTheSecondNeverStarts) {
  ASSERT_TRUE(StartBattle(kScript, {1}));
  GameLayer* map = Map();
  GameCamera* camera = map->cam;
  NoteClosingAtKillAll(map);
  RunSeconds(0.5f);
  GameScene::Instance()->Close();
  EXPECT_EQ(closingSeen, std::vector<int>{1});
  EXPECT_EQ(Map(), nullptr);
  EXPECT_EQ(GameScene::Instance()->gameDramaLayer, nullptr);
  EXPECT_EQ(GameScene::Instance()->transform().childCount(), 0);
  EXPECT_FALSE(camera->enabled());
  RunSeconds(2);
  EXPECT_EQ(host.excuted, 0);
}

TEST_F(SetUpTearDownTest, ABattleReplacedWithinTheSecondNeverStarts) {
  ASSERT_TRUE(StartBattle(kScript, {1}));
  NoteClosingAtKillAll(Map());
  RunSeconds(0.5f);
  ASSERT_TRUE(BuildBattle());
  EXPECT_EQ(closingSeen, std::vector<int>{1});
  EXPECT_EQ(GameScene::Instance()->transform().childCount(), 2);  // the new map and host only
  RunSeconds(0.7f);
  EXPECT_EQ(host.excuted, 0);
  RunSeconds(0.4f);
  EXPECT_EQ(host.excuted, 1);
}

}  // namespace

#endif
