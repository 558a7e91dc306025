// The save row skim against the plain reading: the whole text parsed by the JSON library.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Json.h"
#include "screens/system/SaveRowSkim.h"
#include "screens/system/SaveSlotRules.h"

namespace {

// What a row shows, read the plain way: the whole text parsed.
SlotRow PlainRow(const std::string& text) {
  if (text.empty()) return SlotRow();
  std::optional<engine::Json> save = engine::ParseJson(text);
  return SaveSlotRules::RowOfSave(save ? *save : engine::Json());
}

void ExpectSameRow(const std::string& text, const std::string& what) {
  SlotRow plain = PlainRow(text);
  SlotRow row = SaveSlotRules::ReadSlotRow(true, text);
  EXPECT_EQ(row.kind, plain.kind) << what;
  EXPECT_EQ(row.level, plain.level) << what;
  EXPECT_EQ(row.turns, plain.turns) << what;
  EXPECT_EQ(row.eventName, plain.eventName) << what;
  EXPECT_EQ(row.placeName, plain.placeName) << what;
  EXPECT_EQ(row.time, plain.time) << what;
  // The skim vouches only for texts the library reads.
  if (SaveRowSkim::RowFields(text)) {
    EXPECT_TRUE(engine::ParseJson(text).has_value()) << what;
  }
}

// A save as the game writes it, in small: units with nested records, texts in Chinese and with
// escapes, fractions and exponents, the row's fields spread among them.
const std::string kSave =
    "{\"Units\":[{\"Name\":\"\xE5\xBC\xA0\xE9\xA3\x9E\",\"Level\":12,\"Pos\":[3,-4],\"Rate\":0.25,"
    "\"Tiny\":1e-05,\"Note\":\"a\\\"b\\\\c\\n\\u00e9\\/\",\"Info\":{\"Turns\":9,\"Flags\":[true,false,null]}}],"
    "\"Level\":7,\"VarData\":[0,0,1,-0,2.5E+3,[],{}],\"EventName\":\"\xE8\xB5\xA4\xE5\xA3\x81\","
    "\"PlaceName\":\"\xE6\xB1\x9F\xE4\xB8\x9C\",\"Store\":{\"Gold\":100,\"Items\":[{\"Id\":3}]},"
    "\"GameLayerDic\":{\"Map\":{\"Turns\":2},\"Turns\":6,\"Units\":[{\"Turns\":1}]},"
    "\"Time\":\"12/29 21:30\",\"Digest\":\"00ff\"}";

TEST(SaveRowSkimTest, AnOrdinarySaveIsSkimmedToItsRowFields) {
  std::optional<std::string> fields = SaveRowSkim::RowFields(kSave);
  ASSERT_TRUE(fields.has_value());
  EXPECT_EQ(*fields,
            "{\"Level\":7,\"EventName\":\"\xE8\xB5\xA4\xE5\xA3\x81\",\"PlaceName\":\"\xE6\xB1\x9F\xE4\xB8\x9C\","
            "\"GameLayerDic\":{\"Turns\":6},\"Time\":\"12/29 21:30\"}");
  EXPECT_EQ(*SaveRowSkim::RowFields(" {\"Level\":1,\"Level\":2, \"GameLayerDic\" : 3}\n"),
            "{\"Level\":1,\"Level\":2,\"GameLayerDic\":3}");
  EXPECT_EQ(*SaveRowSkim::RowFields("{\"GameLayerDic\":{\"Turns\":1,\"Turns\":[2]}}"),
            "{\"GameLayerDic\":{\"Turns\":1,\"Turns\":[2]}}");
  ExpectSameRow(kSave, "the ordinary save");
}

// Every answer agrees with the plain reading, whether the skim vouches or leaves the text to the
// library: odd but valid texts, broken ones, and the save cut short or with one byte changed
// anywhere.
TEST(SaveRowSkimTest, EveryTextGivesThePlainReadingsRow) {
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"escaped key naming a field", R"({"Lev\u0065l": 7, "Even\u0074Name": "E"})"},
      {"escaped key deeper down", R"({"Units": {"a\"b": 1}, "Level": 2})"},
      {"surrogate pair", R"({"EventName": "\ud83d\ude00", "Level": 1})"},
      {"lone surrogate", R"({"EventName": "\ud800", "Level": 1})"},
      {"overflowing exponent", R"({"Level": 2, "Units": [1e400]})"},
      {"underflowing exponent", R"({"Level": 2, "Units": [1e-400]})"},
      {"huge integer", R"({"Level": 2, "Units": [)" + std::string(400, '9') + "]}"},
      {"long fraction", R"({"Level": 2, "Units": [0.)" + std::string(400, '1') + "]}"},
      {"big level", R"({"Level": 99999999999999999999, "EventName": "E"})"},
      {"leading zero", R"({"Level": 2, "Units": [01]})"},
      {"bare minus", R"({"Level": 2, "Units": [-]})"},
      {"fraction without digits", R"({"Level": 2, "Units": [1.]})"},
      {"byte order mark", "\xEF\xBB\xBF{\"Level\": 3}"},
      {"form feed as space", "{\"Level\":\f3}"},
      {"control byte in a text", "{\"Level\": 3, \"Units\": [\"a\x01\"]}"},
      {"delete byte in a text", "{\"Level\": 3, \"Units\": [\"a\x7f\"]}"},
      {"overlong form", "{\"Level\": 3, \"Units\": [\"\xC0\x80\"]}"},
      {"overlong three bytes", "{\"Level\": 3, \"Units\": [\"\xE0\x80\x80\"]}"},
      {"surrogate in UTF-8", "{\"Level\": 3, \"Units\": [\"\xED\xA0\x80\"]}"},
      {"beyond U+10FFFF", "{\"Level\": 3, \"Units\": [\"\xF4\x90\x80\x80\"]}"},
      {"four-byte character", "{\"Level\": 3, \"EventName\": \"\xF0\x9F\x98\x80\"}"},
      {"cut-off character", "{\"Level\": 3, \"EventName\": \"\xE6\xB1\"}"},
      {"bad escape", R"({"Level": 3, "Units": ["\x"]})"},
      {"trailing comma", R"({"Level": 3, "Units": [1,]})"},
      {"missing colon", R"({"Level" 3})"},
      {"second value", R"({"Level": 3} {})"},
      {"empty object", "{}"},
      {"list", "[1]"},
      {"nested 256 deep", "{\"Level\": 1, \"Units\": " + std::string(255, '[') + std::string(255, ']') + "}"},
      {"nested 257 deep", "{\"Level\": 1, \"Units\": " + std::string(256, '[') + std::string(256, ']') + "}"},
      {"map part nested 257 deep",
       "{\"GameLayerDic\": {\"Turns\": " + std::string(255, '[') + std::string(255, ']') + "}}"},
  };
  for (const auto& [what, text] : cases) ExpectSameRow(text, what);

  for (size_t length = 0; length < kSave.size(); ++length)
    ExpectSameRow(kSave.substr(0, length), "cut at " + std::to_string(length));
  for (size_t at = 0; at < kSave.size(); ++at)
    for (char byte : {'"', '\\', '{', '}', '[', ']', ',', ':', ' ', '0', 'e', '.', '-', '\x01', '\xff', '\xbf'}) {
      std::string changed = kSave;
      changed[at] = byte;
      ExpectSameRow(changed, "byte " + std::to_string(at) + " changed");
    }
}

}  // namespace
