// The battle's drama layer on a real demo battle, through the program's host in the hooks: the
// opening script plays through the interpreter and starts the first turn, a script that cannot be
// read reports its opening as ended with no triggers, a scan's end checks the turn only on an open
// HUD, and a jump that tears down the battle (its own stage) leaves the frame clean.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/BattleHud.h"
#include "drama/DramaComponents.h"
#include "drama/interpreter/BattleMap.h"
#include "drama/interpreter/DramaLogicalTest.h"
#include "drama/interpreter/DramaMessageControl.h"
#include "drama/interpreter/GameDramaLayer.h"
#include "drama/interpreter/GameDramaLayerHost.h"
#include "drama/script/DramaScriptReader.h"
#include "drama/script/InstructType.h"
#include "foundation/data/DramaScriptParser.h"
#include "tests/battle/BattleSceneFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

DramasData Record(int instructType) {
  DramasData record;
  record.instructType = instructType;
  return record;
}

// The program's reader, with the dramas of the battle script replaced by the test's; the battle's
// set-up stays the file's. Without dramas set the script reads as broken.
class FixedParser : public DramaScriptParser {
 public:
  std::shared_ptr<SDramaData> script;
  std::shared_ptr<RDramaData> ParseRDrama(const engine::Json& json, std::string* error) override {
    return reader.ParseRDrama(json, error);
  }
  std::shared_ptr<SDramaData> ParseSDrama(const engine::Json& json, std::string* error) override {
    if (!script) return nullptr;
    auto read = reader.ParseSDrama(json, error);
    if (!read) return nullptr;
    read->story = script->story;
    read->trigger = script->trigger;
    read->lastSetting = script->lastSetting;
    return read;
  }

 private:
  DramaScriptReader reader;
};

// The default HUD, open or not, counting its end-of-turn checks.
class CountingHud : public DefaultBattleHud {
 public:
  bool open = false;
  int checks = 0;
  bool IsOpen() const override { return open; }
  void CheckTurnOver() override { ++checks; }
};

class BattleDramaLayerTest : public BattleSceneFixture {
 protected:
  void SetUp() override {
    BattleSceneFixture::SetUp();
    RegisterDramaComponents();
    GameHooks::Current().battleScriptHost = &host;
    GameHooks::Current().dramaParser = &parser;
    GameHooks::Current().battleHud = &hud;
  }
  void UseStory(std::vector<DramasData> story, std::vector<TriggerData> triggers = {}) {
    parser.script = std::make_shared<SDramaData>();
    StoryData entry;
    entry.dramas = std::move(story);
    parser.script->story = {entry};
    parser.script->trigger = std::move(triggers);
    parser.script->lastSetting.dramas = {Record(kInstructTypeDramaOver)};
  }

  GameDramaLayerHost host;
  FixedParser parser;
  CountingHud hud;
};

TEST_F(BattleDramaLayerTest, TheOpeningScriptPlaysThroughTheInterpreterAndStartsTheFirstTurn) {
  UseStory({Record(kInstructTypeDramaBegin), Record(kInstructTypeDramaOver)});
  ASSERT_TRUE(StartBattle(0));
  GameDramaLayer* layer = host.RunningLayer();
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->gameObject()->name(), "gameDramaLayer");
  EXPECT_EQ(host.DmcStoryState(), kDMCStateWait);
  ASSERT_NE(layer->dmcStory.Get(), nullptr);
  EXPECT_TRUE(layer->dmcStory->actions.empty());  // nothing is built before the opening starts
  EXPECT_EQ(Map()->turns, 0);
  RunSeconds(1.1f);
  EXPECT_EQ(host.DmcStoryState(), kDMCStateEnd);
  EXPECT_EQ(Map()->turns, 1);
  EXPECT_FALSE(Map()->IsLockGameTouch());
}

TEST_F(BattleDramaLayerTest, ABattleWithoutAReadableScriptReportsItsOpeningEndedAndHasNoTriggers) {
  UseStory({Record(kInstructTypeDramaBegin), Record(kInstructTypeDramaOver)});
  ASSERT_TRUE(StartBattle(0));
  // A layer made while the script cannot be read.
  parser.script = nullptr;
  engine::GameObject* object = engine::CreateGameObject("gameDramaLayer");
  host.CreateOn(*object);
  GameDramaLayer* layer = host.RunningLayer();
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(host.DmcStoryState(), kDMCStateEnd);
  ASSERT_NE(layer->logicalTest.Get(), nullptr);
  EXPECT_TRUE(layer->logicalTest->testUnits.empty());
  Map()->isLogicalTesting = true;
  EXPECT_FALSE(host.BeginTestCondition(TestType::BeginTurn, 0));
  EXPECT_FALSE(Map()->isLogicalTesting);
}

TEST_F(BattleDramaLayerTest, TheEndOfAScanChecksTheTurnOnlyOnAnOpenHud) {
  UseStory({Record(kInstructTypeDramaBegin), Record(kInstructTypeDramaOver)});
  ASSERT_TRUE(StartBattle(0));
  RunSeconds(1.1f);
  GameLayer* map = Map();
  ASSERT_FALSE(map->playerUnits.empty());
  Unit* acting = map->playerUnits.front();
  hud.checks = 0;
  map->unitATK = acting;
  EXPECT_FALSE(map->TestCondition(TestType::UnitEnd, 0));
  EXPECT_EQ(map->unitATK.Get(), nullptr);
  EXPECT_EQ(acting->logicalState, LogicalStateEnd);
  EXPECT_EQ(hud.checks, 0);
  hud.open = true;
  map->unitATK = acting;
  EXPECT_FALSE(map->TestCondition(TestType::UnitEnd, 0));
  EXPECT_EQ(hud.checks, 1);
}

TEST_F(BattleDramaLayerTest, AJumpThatTearsDownItsOwnBattleEndsTheFrameCleanly) {
  DramasData jump = Record(kInstructTypeSetDramaJump);
  jump.index = 4;
  jump.isRDrama = true;
  UseStory({Record(kInstructTypeDramaBegin), jump, Record(kInstructTypeWait), Record(kInstructTypeDramaOver)});
  ASSERT_TRUE(StartBattle(0));
  engine::Ref<DramaMessageControl> story(host.RunningLayer()->dmcStory.Get());
  RunSeconds(1.1f);
  EXPECT_EQ(GameScene::Instance()->gameLayer.Get(), nullptr);
  EXPECT_FALSE(story);
  EXPECT_EQ(host.RunningLayer(), nullptr);
  EXPECT_EQ(Data().currentRDrama, 4);
  RunFrames(5);
  EXPECT_EQ(host.DmcStoryState(), kDMCStateWait);
}

}  // namespace

#endif
