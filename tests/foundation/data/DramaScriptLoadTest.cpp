// Drama scripts are read by the hub and handed to the drama engine's registered parser.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "foundation/data/DramaRecords.h"
#include "foundation/data/DramaScriptParser.h"
#include "foundation/kit/GameHooks.h"
#include "tests/foundation/data/MemoryTexts.h"

namespace {

// Feeds script text to the hub and watches what reaches the registered parser. Each test stores a
// text under its `Data/Dramas/` path, sets the parser hook where it needs one, and only then asks
// the hub for a script by number. RecordingParser keeps the JSON it is given and returns an empty
// result, so the tests can tell a script that was never handed over from one that was.
struct RecordingParser : DramaScriptParser {
  std::vector<engine::Json> stories, battles;
  std::shared_ptr<RDramaData> ParseRDrama(const engine::Json& script, std::string*) override {
    stories.push_back(script);
    return std::make_shared<RDramaData>();
  }
  std::shared_ptr<SDramaData> ParseSDrama(const engine::Json& script, std::string*) override {
    battles.push_back(script);
    return std::make_shared<SDramaData>();
  }
};

class DramaScriptLoadTest : public DataHubTest {};

TEST_F(DramaScriptLoadTest, ScriptsGoThroughTheParserAndAreKept) {
  texts->Set("Data/Dramas/RDrama4", R"({"Story": [1], "Council": [], "SpecialStory": []})", "txt");
  texts->Set("Data/Dramas/SDrama2", R"({"Trigger": [], "PreSetting": [], "LastSetting": [], "Story": []})", "txt");
  RecordingParser parser;
  DataCache& hub = Hub();
  GameHooks::Current().dramaParser = &parser;

  auto story = hub.LoadRDramaData(4);
  ASSERT_NE(story, nullptr);
  // The hub keeps the very object it returns, so both pointers match.
  EXPECT_EQ(story, hub.rDdata);
  ASSERT_EQ(parser.stories.size(), 1u);
  EXPECT_EQ(parser.stories[0]["Story"], engine::Json::array({1}));
  auto battle = hub.LoadSDramaData(2);
  ASSERT_NE(battle, nullptr);
  EXPECT_EQ(battle, hub.sDdata);
  EXPECT_EQ(parser.battles.size(), 1u);
}

TEST_F(DramaScriptLoadTest, MissingOrBrokenScriptGivesNoneWithAnError) {
  // The text breaks off inside the array, so it cannot be parsed as JSON. Number 9 below has no
  // text at all. Both end as null, name their path in the log and never reach the parser.
  texts->Set("Data/Dramas/RDrama5", "{\"Story\": [", "txt");
  RecordingParser parser;
  DataCache& hub = Hub();
  GameHooks::Current().dramaParser = &parser;
  engine::LogCapture log;
  EXPECT_EQ(hub.LoadRDramaData(5), nullptr);
  EXPECT_EQ(hub.LoadSDramaData(9), nullptr);
  EXPECT_TRUE(log.Contains("Data/Dramas/RDrama5"));
  EXPECT_TRUE(log.Contains("Data/Dramas/SDrama9"));
  EXPECT_TRUE(parser.stories.empty());
  EXPECT_TRUE(parser.battles.empty());
}

// Needs the hook to be null at the start, so a parser set by an earlier test must be gone by now.
TEST_F(DramaScriptLoadTest, WithoutAParserNothingIsLoaded) {
  texts->Set("Data/Dramas/RDrama1", "{}", "txt");
  engine::LogCapture log;
  EXPECT_EQ(Hub().LoadRDramaData(1), nullptr);
  EXPECT_TRUE(log.Contains("parser"));
}

}  // namespace
