// The outcome instructions in the opening script of a real demo battle, through the program's
// battle-script host, with stand-in pop-ups: the defeat ends the battle and its script at once and
// leaves the defeat screen alone, and the conditions and the victory write the battle's own map and
// scene.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "drama/DramaComponents.h"
#include "drama/DramaPanelInterfaces.h"
#include "drama/interpreter/GameDramaLayer.h"
#include "drama/interpreter/GameDramaLayerHost.h"
#include "drama/script/DramaScriptReader.h"
#include "drama/script/InstructType.h"
#include "foundation/data/DramaScriptParser.h"
#include "tests/battle/BattleSceneFixture.h"
#include "tests/drama/instructions/InstructionFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

// The program's reader with the test's opening script in place of the file's; the set-up stays.
class OpeningParser : public DramaScriptParser {
 public:
  // The script the next battle will read. It is copied into the result while the battle's file is
  // parsed, so it must be filled before StartBattle; a later change has no effect on a battle
  // already built.
  std::vector<DramasData> opening;
  std::shared_ptr<RDramaData> ParseRDrama(const engine::Json& json, std::string* error) override {
    return reader.ParseRDrama(json, error);
  }
  std::shared_ptr<SDramaData> ParseSDrama(const engine::Json& json, std::string* error) override {
    // The real file is read first, so everything but the scripts replaced below comes from the
    // demo battle. A failed read is passed on as null, with the reader's error text.
    auto read = reader.ParseSDrama(json, error);
    if (!read) return nullptr;
    StoryData entry;
    entry.dramas = opening;
    // The file's stories, triggers and closing script all go, leaving the test's opening as the
    // one story. Otherwise steps of the demo battle could open pop-ups or set variables that the
    // tests check.
    read->story = {entry};
    read->trigger.clear();
    read->lastSetting.dramas = {InstructionRecord(kInstructTypeDramaOver)};
    return read;
  }

 private:
  DramaScriptReader reader;
};

class StandInConditions : public StandInPanel, public BattleConditionsPanel {
 public:
  void DisplayWithWinMsg(const std::string&, const std::string&) override {}
};
class StandInRewards : public StandInPanel, public BattleRewardsPanel {
 public:
  // Static because the UI manager creates the panel and the test has no pointer to it. The list
  // lives on between tests, so SetUp clears it.
  static std::vector<WinRewardData>& Items() {
    static std::vector<WinRewardData> items;
    return items;
  }
  void SetMoney(int) override {}
  void SetItemWithPlace(const std::vector<WinRewardData>& datas) override { Items() = datas; }
};
class StandInDefeat : public StandInPanel {};

// Names the panel after the last part of its path: "a/b/Name" gives "Name". A path without a slash
// is kept whole, because rfind then returns npos and adding 1 wraps it to 0.
std::string PanelTemplate(const std::string& path) {
  return R"({"name": ")" + path.substr(path.rfind('/') + 1) + R"(", "rect": {}})";
}

// A marker in the script: the variable turns true once the script gets this far, so a test can
// tell which steps ran.
DramasData SetFlag(int index) {
  DramasData record = InstructionRecord(kInstructTypeVariableSet);
  record.variableIndex = index;
  record.value = 1;
  return record;
}

class BattleOutcomeOnBattle : public BattleSceneFixture {
 protected:
  void SetUp() override {
    BattleSceneFixture::SetUp();
    RegisterDramaComponents();
    // The hooks keep pointers to the fixture's own members. They are set before any test starts
    // its battle, since the script is parsed during that start.
    GameHooks::Current().battleScriptHost = &host;
    GameHooks::Current().dramaParser = &parser;
    StandInRewards::Items().clear();
    UIManager::RegisterUIClass<StandInConditions>("WinMessageUI");
    UIManager::RegisterUIClass<StandInRewards>("WinRewardUI");
    UIManager::RegisterUIClass<StandInDefeat>("BattleLoseUI");
    for (const char* path : {kWinMessageUIPath, kWinRewardUIPath, kBattleLoseUIPath})
      assets->Add(path, PanelTemplate(path));
  }
  // Builds the battle with this opening and plays it past its one-second start.
  bool PlayOpening(std::vector<DramasData> opening) {
    parser.opening = std::move(opening);
    if (!StartBattle(0)) return false;
    RunSeconds(1.2f);
    return true;
  }

  GameDramaLayerHost host;
  OpeningParser parser;
};

TEST_F(BattleOutcomeOnBattle, ADefeatInTheMiddleOfTheScriptEndsItThereAndLeavesTheDefeatScreenAlone) {
  parser.opening = {InstructionRecord(kInstructTypeDramaBegin),
                    SetFlag(20),
                    InstructionRecord(kInstructTypeBattleDisplayLose),
                    SetFlag(21),
                    InstructionRecord(kInstructTypeWait),
                    InstructionRecord(kInstructTypeDramaOver)};
  // The battle is started here without PlayOpening, because a pop-up has to be opened before the
  // script gets to run.
  ASSERT_TRUE(StartBattle(0));
  // This pop-up is open when the defeat comes. The defeat must close it and leave its own screen
  // as the single entry in the history, which the last checks confirm.
  ASSERT_NE(UIManager::Instance().OpenPopUI(kWinMessageUIPath), nullptr);
  RunSeconds(1.2f);
  EXPECT_TRUE(Data().VarValueWith(20));
  EXPECT_EQ(GameScene::Instance()->gameLayer.Get(), nullptr);
  EXPECT_EQ(host.RunningLayer(), nullptr);
  // Another second gives the rest of the script time to run if it were still alive; without it,
  // variable 21 might be false only because its turn had not come.
  RunSeconds(1.0f);
  EXPECT_FALSE(Data().VarValueWith(21)) << "nothing after the defeat runs";
  std::vector<UIBase*> history = UIManager::Instance().History();
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(history[0]->path, kBattleLoseUIPath);
  EXPECT_EQ(UIManager::Instance().GetUI(kWinMessageUIPath), nullptr);
}

TEST_F(BattleOutcomeOnBattle, TheConditionsAndTheVictoryWriteTheBattlesMapAndScene) {
  DramasData conditions = InstructionRecord(kInstructTypeBattleDisplayCondition);
  conditions.winMsg = 7001;
  conditions.loseMsg = 7002;
  ASSERT_TRUE(
      PlayOpening({InstructionRecord(kInstructTypeDramaBegin), conditions,
                   InstructionRecord(kInstructTypeBattleDisplayWin), InstructionRecord(kInstructTypeDramaOver)}));
  GameLayer* map = Map();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->winMessage, "7001");
  EXPECT_EQ(map->loseMessage, "7002");
  // The script now stands at the open conditions pop-up, with the victory still ahead. Targets and
  // picked-up items set in this pause are therefore what the victory step finds when it starts.
  map->taskTargetCoords = {engine::Vec2{2, 3}};
  map->taskTargetUnits = {5};
  map->getItems = {{1, 1, 2}};
  EXPECT_FALSE(GameScene::Instance()->isGameWin);
  // Closing the pop-up ends the conditions step, and a few frames later the script has moved on to
  // the victory.
  UIManager::Instance().GetUI(kWinMessageUIPath)->Close();
  RunFrames(3);
  ASSERT_NE(UIManager::Instance().GetUI(kWinRewardUIPath), nullptr);
  EXPECT_TRUE(GameScene::Instance()->isGameWin);
  ASSERT_EQ(StandInRewards::Items().size(), 1u);
  EXPECT_EQ(StandInRewards::Items()[0].num, 1);
  EXPECT_EQ(StandInRewards::Items()[0].level, 2);
  EXPECT_EQ(map->taskTargetCoords.size(), 1u) << "only the conditions step empties the targets";
}

TEST_F(BattleOutcomeOnBattle, ConditionsShownAgainEmptyTheBattlesTaskTargets) {
  DramasData conditions = InstructionRecord(kInstructTypeBattleDisplayCondition);
  // The variable between the two identical records proves that the script went past the first one,
  // so the emptied lists below are the work of the second.
  ASSERT_TRUE(PlayOpening({InstructionRecord(kInstructTypeDramaBegin), conditions, SetFlag(22), conditions,
                           InstructionRecord(kInstructTypeDramaOver)}));
  GameLayer* map = Map();
  ASSERT_NE(map, nullptr);
  map->taskTargetCoords = {engine::Vec2{2, 3}};
  map->taskTargetUnits = {5};
  UIManager::Instance().GetUI(kWinMessageUIPath)->Close();
  RunFrames(3);
  EXPECT_TRUE(Data().VarValueWith(22));
  EXPECT_TRUE(map->taskTargetCoords.empty());
  EXPECT_TRUE(map->taskTargetUnits.empty());
}

}  // namespace

#endif
