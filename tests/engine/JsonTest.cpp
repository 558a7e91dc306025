/*
 * Checks the lenient JSON readers: numbers are cut and clamped to int, null or absent fields read
 * as zero or empty, and text that itself holds JSON parses again.
 */
#include <gtest/gtest.h>

#include "engine/Json.h"

using engine::Json;

TEST(JsonReading, NumbersTruncateTowardZeroAndSaturate) {
  struct Case {
    const char* text;
    int expected;
  } cases[] = {
      {R"({"v": 2.9})", 2},
      {R"({"v": -2.9})", -2},
      {R"({"v": 1e12})", 2147483647},
      {R"({"v": -1e12})", -2147483647 - 1},
      {R"({"v": 9999999999})", 2147483647},
      {R"({"v": "7"})", 0},
      {R"({"v": null})", 0},
      {R"({})", 0},
      {R"({"v": true})", 1},
  };
  for (const auto& c : cases) {
    auto parsed = engine::ParseJson(c.text);
    ASSERT_TRUE(parsed) << c.text;
    EXPECT_EQ(engine::ReadInt(*parsed, "v"), c.expected) << c.text;
  }
}

TEST(JsonReading, MissingTextAndListsReadEmpty) {
  Json row = Json::parse(R"({"name": null, "list": "x"})");
  EXPECT_EQ(engine::ReadText(row, "name"), "");
  EXPECT_EQ(engine::ReadText(row, "absent"), "");
  EXPECT_TRUE(engine::ReadIntList(row, "list").empty());
  EXPECT_TRUE(engine::ReadIntList(row, "absent").empty());
  // A value that is no object at all, here an array, reads as if the key were absent.
  EXPECT_EQ(engine::ReadInt(Json::array(), "v"), 0);
}

TEST(JsonReading, NestedTextParsesAgainAndKeepsOrder) {
  Json row = Json::parse(R"({"inner": "{\"b\":1,\"a\":2}"})");
  auto inner = engine::ParseNested(row["inner"]);
  ASSERT_TRUE(inner);
  // With b still ahead of a, keys keep the order of the text instead of being sorted.
  EXPECT_EQ(engine::Dump(*inner), R"({"b":1,"a":2})");
  EXPECT_FALSE(engine::ParseNested(Json("{broken")));
  EXPECT_FALSE(engine::ParseJson("{"));
}
