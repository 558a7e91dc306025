// A slot file read into a save row.
#include <gtest/gtest.h>

#include "screens/system/SaveSlotRules.h"

namespace {

using Kind = SlotRow::Kind;

// Runs a table of file states through ReadSlotRow and compares only the kind, then reads three of
// the same cases again for their fields.
TEST(SaveSlotRulesTest, ASlotFileBecomesARow) {
  struct Case {
    const char* what;
    bool exists;
    // Apart from exists, because no text and empty text differ: a file that exists but gives
    // nullopt is Damaged, while one that gives "" is Empty, like a missing file.
    std::optional<std::string> text;
    Kind kind;
  } cases[] = {
      {"missing", false, std::nullopt, Kind::Empty},
      {"cannot be deciphered", true, std::nullopt, Kind::Damaged},
      {"empty", true, "", Kind::Empty},
      {"not JSON", true, "{\"Level\": 3", Kind::Damaged},
      {"a JSON list", true, "[1, 2]", Kind::Damaged},
      {"a JSON text", true, "\"SaveData3\"", Kind::Damaged},
      {"a story save", true, R"({"Level": 3, "EventName": "E", "PlaceName": "P", "Time": "01/02 03:04"})", Kind::Story},
      {"a battle save", true, R"({"Level": 3, "PlaceName": "P", "GameLayerDic": {"Turns": 6}})", Kind::Battle},
      {"a battle save with a broken map part", true, R"({"GameLayerDic": null})", Kind::Battle},
  };
  for (const Case& test : cases)
    EXPECT_EQ(SaveSlotRules::ReadSlotRow(test.exists, test.text).kind, test.kind) << test.what;

  // The cases are picked by position: 6 is the story save, 7 the battle save, 8 the broken map
  // part. A case added above them shifts these numbers.
  SlotRow story = SaveSlotRules::ReadSlotRow(true, cases[6].text);
  EXPECT_EQ(story.level, 3);
  EXPECT_EQ(story.eventName, "E");
  EXPECT_EQ(story.placeName, "P");
  EXPECT_EQ(story.time, "01/02 03:04");
  SlotRow battle = SaveSlotRules::ReadSlotRow(true, cases[7].text);
  // Turns comes from inside GameLayerDic, here 6, while the level and the names come from the top
  // of the save.
  EXPECT_EQ(battle.turns, 6);
  EXPECT_EQ(battle.eventName, "");
  // The key GameLayerDic alone makes a battle row, even when it holds null; there is then no Turns
  // to read, so the count stays 0.
  EXPECT_EQ(SaveSlotRules::ReadSlotRow(true, cases[8].text).turns, 0);
}

TEST(SaveSlotRulesTest, SlotsAndTheirTexts) {
  std::vector<int> slots = SaveSlotRules::ListedSlots();
  // Slots 1 and 2 plus 10 to 27 make 2 + 18 = 20. The numbers are not continuous, so position 2
  // holds slot 10 and a position must not be used as a slot number.
  ASSERT_EQ(slots.size(), 20u);
  EXPECT_EQ(slots.front(), 1);
  EXPECT_EQ(slots[2], 10);
  EXPECT_EQ(slots.back(), 27);
  EXPECT_EQ(SaveSlotRules::FileName(12), "SaveData12");
  // Slots 1 and 2 form one group, and 10 and 27 are the ends of the other. Only in the first group
  // does the empty text depend on the screen: 156 when saving, 75 when loading.
  struct Case {
    int slot;
    int saveEmpty, loadEmpty, battleType, storyType;
  } cases[] = {{1, 156, 75, 151, 153}, {2, 156, 75, 151, 153}, {10, 75, 75, 152, 154}, {27, 75, 75, 152, 154}};
  for (const Case& test : cases) {
    // The flag means the save screen for EmptyText, but a battle save for TypeText below.
    EXPECT_EQ(SaveSlotRules::EmptyText(test.slot, true), test.saveEmpty) << test.slot;
    EXPECT_EQ(SaveSlotRules::EmptyText(test.slot, false), test.loadEmpty) << test.slot;
    EXPECT_EQ(SaveSlotRules::TypeText(test.slot, true), test.battleType) << test.slot;
    EXPECT_EQ(SaveSlotRules::TypeText(test.slot, false), test.storyType) << test.slot;
  }
}

}  // namespace

// A row reads only its fields from a whole save; what it shows is what the whole save says, with
// the game's other data (lists, nested records, look-alike keys deeper down) around it.
TEST(SaveSlotRulesTest, AWholeSaveGivesTheSameRowAsItsFields) {
  // Look-alike values that must not reach the row: 96 to 99 and "deep" appear nowhere among the
  // expected results, so a wrong pick shows at once. The text ends in a comma, so another member
  // has to follow it.
  const std::string around =
      R"("Units": [{"Level": 99, "Turns": 98, "Info": {"PlaceName": "deep", "GameLayerDic": {"Turns": 97}}}],)"
      R"("Store": {"Time": "deep", "Turns": 96, "Rows": [[1, 2, {"EventName": "deep"}]]}, "VarData": "x",)";
  struct Case {
    const char* what;
    std::string text;
    Kind kind;
    // Turns counts only as a direct member of the last GameLayerDic: of 1, 6 and 2 in the battle
    // save the row takes 6, and a second GameLayerDic without Turns brings 6 back to 0.
    int level, turns;
    // A battle row leaves the event name empty even when the save has one, as in the battle save
    // case with "E".
    const char* eventName;
    const char* placeName;
    const char* time;
  } cases[] = {
      {"story save", "{" + around + R"("Level": 7, "EventName": "E", "PlaceName": "P", "Time": "12/29 21:30"})",
       Kind::Story, 7, 0, "E", "P", "12/29 21:30"},
      {"fields first", R"({"Level": 7, "EventName": "E", )" + around + R"("PlaceName": "P", "Time": "T"})", Kind::Story,
       7, 0, "E", "P", "T"},
      {"battle save",
       "{" + around + R"("GameLayerDic": {"Units": [{"Turns": 1}], "Turns": 6, "Map": {"Turns": 2}},)" +
           R"("Level": 3, "PlaceName": "P", "EventName": "E"})",
       Kind::Battle, 3, 6, "", "P", ""},
      {"battle save without turns", "{" + around + R"("GameLayerDic": {"Map": {"Turns": 2}}})", Kind::Battle, 0, 0, "",
       "", ""},
      {"a later key wins", R"({"Level": 1, "Level": 4, "EventName": "E"})", Kind::Story, 4, 0, "E", "", ""},
      {"broken after the fields", R"({"Level": 7, "EventName": "E", "Units": [1, )", Kind::Damaged, 0, 0, "", "", ""},
      {"nested too deep", R"({"Level": 7, "Units": )" + std::string(600, '[') + std::string(600, ']') + "}",
       Kind::Damaged, 0, 0, "", "", ""},
      {"fields holding lists and objects",
       R"({"Level": [5], "Time": {"Level": 1}, "PlaceName": "P", "GameLayerDic": {"Turns": {"Turns": 2}}})",
       Kind::Battle, 0, 0, "", "P", ""},
      {"plain values of other kinds", R"({"Level": 7.9, "EventName": 5, "PlaceName": null, "Time": true})", Kind::Story,
       7, 0, "", "", ""},
      {"a later map part wins", R"({"GameLayerDic": {"Turns": 6}, "GameLayerDic": {"Map": {"Turns": 2}}})",
       Kind::Battle, 0, 0, "", "", ""},
      {"a map part replaced by a value", R"({"GameLayerDic": {"Turns": 6}, "GameLayerDic": 3, "Level": 2})",
       Kind::Battle, 2, 0, "", "", ""},
      {"a map part that is a list", R"({"GameLayerDic": [{"Turns": 6}], "Level": 2})", Kind::Battle, 2, 0, "", "", ""},
      {"text after the save", R"({"Level": 7, "EventName": "E"} x)", Kind::Damaged, 0, 0, "", "", ""},
      {"a bad byte in a text the row skips", "{\"Level\": 7, \"Units\": [\"\xff\"]}", Kind::Damaged, 0, 0, "", "", ""},
      {"a list under a field broken later", R"({"Level": [5], "Units": [1, )", Kind::Damaged, 0, 0, "", "", ""},
  };
  for (const Case& test : cases) {
    // Damage anywhere in the text empties the whole row: in "broken after the fields" Level 7
    // stands before the break, yet the level expected is 0. That is why all fields are compared
    // for each case.
    SlotRow row = SaveSlotRules::ReadSlotRow(true, test.text);
    EXPECT_EQ(row.kind, test.kind) << test.what;
    EXPECT_EQ(row.level, test.level) << test.what;
    EXPECT_EQ(row.turns, test.turns) << test.what;
    EXPECT_EQ(row.eventName, test.eventName) << test.what;
    EXPECT_EQ(row.placeName, test.placeName) << test.what;
    EXPECT_EQ(row.time, test.time) << test.what;
  }
}
