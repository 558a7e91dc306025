// Configuration table and construction of the data hub.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "tests/foundation/data/MemoryTexts.h"

namespace {

// Checks how the hub turns its configuration table and saved settings into fields while it is
// being built. Each test places its texts or settings first and calls Hub() afterwards, since the
// values are read during construction. Log captures are also opened before that call so that they
// catch the messages of the build. Bad input is expected to cost one value, not the whole hub.
class ConfigTest : public DataHubTest {};

TEST_F(ConfigTest, BuiltInDefaultsWithoutConfigurationEntries) {
  texts->Set("Data/ConfigData", "[]");
  DataCache& hub = Hub();
  EXPECT_EQ(hub.endSDID, 65);
  EXPECT_EQ(hub.endRDID, 66);
  EXPECT_EQ(hub.endTeamID, 38);
  EXPECT_EQ(hub.maxLevel, 99);
  EXPECT_EQ(hub.teamLev1, 25);
  EXPECT_EQ(hub.teamLev2, 50);
  EXPECT_EQ(hub.normalSAnim, 128);
  EXPECT_EQ(hub.difficultVar, 302);
  EXPECT_EQ(hub.eqLev1, 20);
  EXPECT_EQ(hub.eqLev2, 40);
  EXPECT_EQ(hub.heroEqLev, 5);
  // These lists are optional, so an absent entry can be told apart from one that is present but
  // empty.
  EXPECT_FALSE(hub.rInstructsIgnored);
  EXPECT_FALSE(hub.weathers);
  EXPECT_FALSE(hub.randomMagics);
  EXPECT_FALSE(hub.playerLose);
}

TEST_F(ConfigTest, KeysAreExactAndTheLaterEntryWins) {
  // MaxLevel appears twice and ends at 90, and the spaces around -4 are accepted. Refused are a
  // missing value, the fraction 2.5, 99999999999, which exceeds 32 bits, and 30 written as a JSON
  // number instead of a string.
  texts->Set("Data/ConfigData", R"([
    {"key": "MaxLevel", "value": "80"},
    {"key": "EndRDID", "value": "7"},
    {"key": "endRDID", "value": "12"},
    {"key": "maxlevel", "value": "5"},
    {"key": "Unknown", "value": "3"},
    {"key": "MaxLevel", "value": "90"},
    {"key": "EndSDID", "value": " -4 "},
    {"key": "DifficultVar"},
    {"value": "9"},
    {"key": "EqLev1", "value": "2.5"},
    {"key": "EqLev2", "value": "99999999999"},
    {"key": "TeamLev1", "value": 30}
  ])");
  engine::LogCapture log;
  DataCache& hub = Hub();
  EXPECT_EQ(hub.maxLevel, 90);
  EXPECT_EQ(hub.endRDID, 12);
  EXPECT_EQ(hub.endSDID, -4);
  // Values that are not decimal 32-bit whole numbers leave the built-in value and say so.
  EXPECT_EQ(hub.difficultVar, 302);
  EXPECT_EQ(hub.eqLev1, 20);
  EXPECT_EQ(hub.eqLev2, 40);
  EXPECT_EQ(hub.teamLev1, 25);
  EXPECT_TRUE(log.Contains("EqLev1"));
  EXPECT_TRUE(log.Contains("EqLev2"));
}

TEST_F(ConfigTest, ListValuesAreJsonTextsInsideTheValue) {
  texts->Set("Data/ConfigData", R"([
    {"key": "RInstructsIgnored", "value": "[]"},
    {"key": "WeatherData", "value": "[[0,0,1,0,1],[1,0,2,1,4],[3]]"},
    {"key": "RandomMagics", "value": "[1, 3, 5]"},
    {"key": "PlayerLose", "value": "[2]"}
  ])");
  DataCache& hub = Hub();
  ASSERT_TRUE(hub.rInstructsIgnored);
  EXPECT_TRUE(hub.rInstructsIgnored->empty());
  ASSERT_TRUE(hub.weathers);
  // Rows may differ in length: the one-element row [3] is kept as it stands.
  EXPECT_EQ(*hub.weathers, (std::vector<std::vector<int>>{{0, 0, 1, 0, 1}, {1, 0, 2, 1, 4}, {3}}));
  EXPECT_EQ(hub.randomMagics, (std::vector<int>{1, 3, 5}));
  EXPECT_EQ(hub.playerLose, (std::vector<int>{2}));
}

TEST_F(ConfigTest, MalformedListValuesAreSkippedWithAnError) {
  // The second RandomMagics text is cut short and must not disturb the [1, 2] already stored, so a
  // list replaces the old one only once it has parsed. WeatherData needs a list of lists, so a
  // flat one is refused.
  texts->Set("Data/ConfigData", R"([
    {"key": "RandomMagics", "value": "[1, 2]"},
    {"key": "RandomMagics", "value": "[1, 2"},
    {"key": "WeatherData", "value": "[1, 2]"},
    {"key": "PlayerLose", "value": "[\"a\"]"}
  ])");
  engine::LogCapture log;
  DataCache& hub = Hub();
  EXPECT_EQ(hub.randomMagics, (std::vector<int>{1, 2}));
  EXPECT_FALSE(hub.weathers);
  EXPECT_FALSE(hub.playerLose);
  EXPECT_TRUE(log.Contains("RandomMagics"));
  EXPECT_TRUE(log.Contains("WeatherData"));
  EXPECT_TRUE(log.Contains("PlayerLose"));
}

TEST_F(ConfigTest, UnreadableConfigurationKeepsTheDefaults) {
  texts->Set("Data/ConfigData", "{not json");
  engine::LogCapture log;
  DataCache& hub = Hub();
  EXPECT_EQ(hub.maxLevel, 99);
  EXPECT_TRUE(log.Contains("Data/ConfigData"));
}

TEST_F(ConfigTest, ConstructionReadsSupportReplyAndCollectionSets) {
  auto& settings = engine::Engine::Get().settings();
  settings.SetString("sinfo", "a reply");
  settings.SetString("weapon_gem", "[3, 1, 3, 2.7]");
  settings.SetString("armor_gem", "[4, oops");
  settings.SetString("assist_gem", "{\"a\": 1}");
  engine::LogCapture log;
  DataCache& hub = Hub();
  EXPECT_EQ(hub.sinfo, "a reply");
  // 2.7 is cut to 2 and the repeated 3 is dropped, with the order of first appearance kept. Text
  // that does not parse, or that is an object instead of a list, gives an empty set and a log line
  // naming the setting.
  EXPECT_EQ(hub.weaponGemIds, (std::vector<int>{3, 1, 2}));
  EXPECT_TRUE(hub.armorGemIds.empty());
  EXPECT_TRUE(hub.assistGemIds.empty());
  EXPECT_TRUE(log.Contains("armor_gem"));
  EXPECT_TRUE(log.Contains("assist_gem"));
}

}  // namespace
