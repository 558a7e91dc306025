// Language tables read straight from their text give what a parsed document read member by
// member gives, on the demo tables and on damaged ones; the hub keeps its texts when a table is
// unusable.
#include "foundation/data/LanguageTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Json.h"
#include "engine/Log.h"
#include "tests/foundation/data/MemoryTexts.h"

#include "tests/fixtures/SourceRoot.h"

namespace {

// The plain way: a document first, then every member's text.
LanguageTable ReadThroughDocument(const std::string& text) {
  LanguageTable table;
  auto json = engine::ParseJson(text);
  // Any valid JSON counts here, a list or a bare number included, while isObject is narrower. The
  // texts stay empty unless the top is an object.
  table.isJson = json.has_value();
  table.isObject = json && json->is_object();
  if (table.isObject)
    for (const auto& [number, value] : json->items()) table.texts[number] = engine::ToText(value);
  return table;
}

// Compares both flags as well as the texts, so a reader that finds the right texts but misjudges
// the document still fails. The label names the case in the message.
void ExpectSameAsDocument(const std::string& text, const std::string& label) {
  LanguageTable expected = ReadThroughDocument(text);
  LanguageTable read = ReadLanguageTable(text);
  EXPECT_EQ(read.isJson, expected.isJson) << label;
  EXPECT_EQ(read.isObject, expected.isObject) << label;
  EXPECT_EQ(read.texts, expected.texts) << label;
}

// Nested(2) is "[[]]": lists inside lists, as many levels as asked for.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(LanguageTableReading, DemoTablesMatchTheDocument) {
  const auto lang = SourceRoot() / "content" / "lang";
  int tables = 0;
  for (const auto& entry : std::filesystem::directory_iterator(lang)) {
    // Binary mode hands the bytes over unchanged, without line-end conversion on Windows.
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    LanguageTable read = ReadLanguageTable(text.str());
    EXPECT_TRUE(read.isObject) << entry.path();
    // Two empty results would also be equal, so the table must hold a real number of texts before
    // the comparison means anything.
    EXPECT_GT(read.texts.size(), 100u) << entry.path();
    ExpectSameAsDocument(text.str(), entry.path().string());
    ++tables;
  }
  // Without this the test would pass on a folder with no tables in it.
  EXPECT_GE(tables, 2);
}

TEST(LanguageTableReading, DamagedAndUnusualTablesMatchTheDocument) {
  // The depth cases sit on both sides of the limit of 256 levels. The outer object counts as one,
  // so Nested(255) inside it is just allowed and Nested(256) is not. Brackets inside a text add no
  // depth, however many there are. The repeated keys check that a later value replaces the earlier
  // one even when it is no text.
  const std::pair<const char*, std::string> cases[] = {
      {"empty object", "{}"},
      {"texts with escapes", R"({"1": "a\nb", "2": "\u4e2d\u6587", "3": "tab\there", "4": "a\\nb"})"},
      {"a key used twice", R"({"1": "first", "2": "x", "1": "second"})"},
      {"a text replaced by a number", R"({"1": "text", "1": 5})"},
      {"values that are no text", R"({"1": 5, "2": null, "3": true, "4": 2.5, "5": -1, "6": 18446744073709551615})"},
      {"nested values", R"({"1": {"2": "inner"}, "3": ["x", {"4": "y"}], "5": "after"})"},
      {"a nested key like a top one", R"({"1": {"1": "inner"}, "2": "two"})"},
      {"a list at the top", R"(["1", "2"])"},
      {"a list of objects at the top", R"([{"1": "a"}])"},
      {"a text at the top", R"("1")"},
      {"a number at the top", "7"},
      {"null at the top", "null"},
      {"cut short", R"({"1": "a", "2":)"},
      {"trailing text", R"({"1": "a"} x)"},
      {"two documents", R"({"1": "a"}{"2": "b"})"},
      {"nothing", ""},
      {"blanks", "  \n "},
      {"a number too large", R"({"1": 1e999})"},
      {"a bad escape", R"({"1": "\q"})"},
      {"deep but allowed", R"({"1": )" + Nested(255) + "}"},
      {"too deep", R"({"1": )" + Nested(256) + "}"},
      {"too deep at the top", Nested(257)},
      {"brackets inside texts", R"({"1": ")" + Nested(300) + R"("})"},
  };
  for (const auto& [label, text] : cases) ExpectSameAsDocument(text, label);
}

class HubLanguageTableTest : public DataHubTest {};

TEST_F(HubLanguageTableTest, UnusableTableKeepsTheShownTexts) {
  const std::pair<const char*, const char*> cases[] = {{"not JSON", R"({"1": )"}, {"a list", R"(["x"])"}};
  for (const auto& [label, text] : cases) {
    SCOPED_TRACE(label);
    // Each case needs a new hub, since the one from the previous round already has its language
    // loaded. The system language makes it start with Language_zh.
    ResetGameForTests().systemLanguage = engine::SystemLanguage::ChineseSimplified;
    // Works on a copy, so the fixture's own texts stay as SetUp left them.
    auto memory = std::make_shared<MemoryTexts>(*texts);
    memory->Set("Data/Language_zh", R"({"1": "shown", "2": 7})");
    memory->Set("Data/Language_zhtw", text);
    DataCache::BuildNextWith(memory->Loader());
    DataCache& hub = DataCache::GetInstance();
    // A value that is no text, such as the 7, is kept as an empty text.
    EXPECT_EQ(hub.languageDic, (std::unordered_map<std::string, std::string>{{"1", "shown"}, {"2", ""}}));
    // Started after the hub is built, so it holds only what the switch to the unusable table logs.
    engine::LogCapture log;
    hub.SetLanguage(DataCache::zhtw);
    EXPECT_EQ(hub.LanguageText(1), "shown");
    EXPECT_TRUE(log.Contains("Data/Language_zhtw")) << log.All();
  }
}

TEST_F(HubLanguageTableTest, MalformedTableIsListedForTheStartUp) {
  texts->Set("Data/Language_zh", R"({"1": "a",)");
  // The language is chosen while the hub is being built, so it must be set before Hub(), and the
  // log capture must be running by then too.
  engine::Engine::Get().systemLanguage = engine::SystemLanguage::ChineseSimplified;
  engine::LogCapture log;
  DataCache& hub = Hub();
  EXPECT_EQ(hub.unreadableTexts, std::vector<std::string>{"Data/Language_zh"});
  EXPECT_TRUE(log.Contains("data table Data/Language_zh is not valid JSON")) << log.All();
}

}  // namespace
