// The end of a battle's script on a real demo battle: EndScene hands the battle to its closing
// drama once, however often it is reached, and a story drama's EndScene leaves the battle alone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "drama/DramaComponents.h"
#include "drama/interpreter/DramaMessageControl.h"
#include "drama/interpreter/GameDramaLayer.h"
#include "drama/interpreter/GameDramaLayerHost.h"
#include "drama/script/DramaScriptReader.h"
#include "drama/script/InstructType.h"
#include "engine/Log.h"
#include "foundation/data/DramaScriptParser.h"
#include "tests/battle/BattleSceneFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

DramasData Record(int instructType, int seconds = 0) {
  DramasData record;
  record.instructType = instructType;
  record.seconds = seconds;
  return record;
}

// The program's reader with the battle's dramas replaced: an opening that ends at once and a
// closing drama that waits a second.
class ClosingDramaParser : public DramaScriptParser {
 public:
  std::shared_ptr<RDramaData> ParseRDrama(const engine::Json& json, std::string* error) override {
    return reader.ParseRDrama(json, error);
  }
  std::shared_ptr<SDramaData> ParseSDrama(const engine::Json& json, std::string* error) override {
    auto read = reader.ParseSDrama(json, error);
    if (!read) return nullptr;
    StoryData opening;
    opening.dramas = {Record(kInstructTypeDramaBegin), Record(kInstructTypeDramaOver)};
    read->story = {opening};
    read->trigger.clear();
    read->lastSetting.dramas = {Record(kInstructTypeWait, 10), Record(kInstructTypeDramaOver)};
    return read;
  }

 private:
  DramaScriptReader reader;
};

class StoryEndScene : public BattleSceneFixture {
 protected:
  void SetUp() override {
    BattleSceneFixture::SetUp();
    RegisterDramaComponents();
    GameHooks::Current().battleScriptHost = &host;
    GameHooks::Current().dramaParser = &parser;
  }
  // A drama of the given kind on an object of its own, as a trigger's drama is; EndScene built on
  // it `times` times and each step started.
  static void EndSceneFrom(kDramaType type, int times) {
    engine::GameObject* object = engine::CreateGameObject("DramaMessageControl");
    auto* drama = object->AddComponent<DramaMessageControl>();
    drama->dramaType = type;
    for (int i = 0; i < times; ++i) {
      drama->LoadInstructWithDictionary(Record(kInstructTypeEndScene));
      ActionUnionPtr step = drama->actions.back();
      EXPECT_TRUE(step->isDone);
      step->action();
    }
  }
  static int ClosingWaitsStarted(const engine::LogCapture& log) {
    int count = 0;
    for (const auto& line : log.Lines())
      count += line.text.find("AddWaitTime 1") != std::string::npos && line.text.find("Excute") != std::string::npos;
    return count;
  }

  GameDramaLayerHost host;
  ClosingDramaParser parser;
};

TEST_F(StoryEndScene, ABattleDramaStartsTheClosingDramaOnceEvenWhenReachedTwice) {
  ASSERT_TRUE(StartBattle(0));
  RunSeconds(1.1f);
  GameDramaLayer* layer = host.RunningLayer();
  ASSERT_NE(layer, nullptr);
  DramaMessageControl* closing = layer->dmcLastSetting.Get();
  ASSERT_NE(closing, nullptr);
  EXPECT_EQ(closing->dmcState, kDMCStateWait);

  engine::LogCapture log;
  EndSceneFrom(kDramaTypeS, 2);
  EXPECT_EQ(closing->dmcState, kDMCStateExcute);
  EXPECT_EQ(ClosingWaitsStarted(log), 1) << "a second EndScene must not start the current step again";
  RunSeconds(0.5f);
  EndSceneFrom(kDramaTypeS, 1);
  EXPECT_EQ(ClosingWaitsStarted(log), 1);
  EXPECT_EQ(closing->index, 0);
}

TEST_F(StoryEndScene, AStoryDramasEndSceneLeavesTheBattleAlone) {
  ASSERT_TRUE(StartBattle(0));
  RunSeconds(1.1f);
  GameDramaLayer* layer = host.RunningLayer();
  ASSERT_NE(layer, nullptr);
  EndSceneFrom(kDramaTypeR, 1);
  ASSERT_NE(layer->dmcLastSetting.Get(), nullptr);
  EXPECT_EQ(layer->dmcLastSetting->dmcState, kDMCStateWait);
}

}  // namespace

#endif
