// A slot file read into a save row.
#include <gtest/gtest.h>

#include "screens/system/SaveSlotRules.h"

namespace {

using Kind = SlotRow::Kind;

TEST(SaveSlotRulesTest, ASlotFileBecomesARow) {
  struct Case {
    const char* what;
    bool exists;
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

  SlotRow story = SaveSlotRules::ReadSlotRow(true, cases[6].text);
  EXPECT_EQ(story.level, 3);
  EXPECT_EQ(story.eventName, "E");
  EXPECT_EQ(story.placeName, "P");
  EXPECT_EQ(story.time, "01/02 03:04");
  SlotRow battle = SaveSlotRules::ReadSlotRow(true, cases[7].text);
  EXPECT_EQ(battle.turns, 6);
  EXPECT_EQ(battle.eventName, "");
  EXPECT_EQ(SaveSlotRules::ReadSlotRow(true, cases[8].text).turns, 0);
}

TEST(SaveSlotRulesTest, SlotsAndTheirTexts) {
  std::vector<int> slots = SaveSlotRules::ListedSlots();
  ASSERT_EQ(slots.size(), 20u);
  EXPECT_EQ(slots.front(), 1);
  EXPECT_EQ(slots[2], 10);
  EXPECT_EQ(slots.back(), 27);
  EXPECT_EQ(SaveSlotRules::FileName(12), "SaveData12");
  struct Case {
    int slot;
    int saveEmpty, loadEmpty, battleType, storyType;
  } cases[] = {{1, 156, 75, 151, 153}, {2, 156, 75, 151, 153}, {10, 75, 75, 152, 154}, {27, 75, 75, 152, 154}};
  for (const Case& test : cases) {
    EXPECT_EQ(SaveSlotRules::EmptyText(test.slot, true), test.saveEmpty) << test.slot;
    EXPECT_EQ(SaveSlotRules::EmptyText(test.slot, false), test.loadEmpty) << test.slot;
    EXPECT_EQ(SaveSlotRules::TypeText(test.slot, true), test.battleType) << test.slot;
    EXPECT_EQ(SaveSlotRules::TypeText(test.slot, false), test.storyType) << test.slot;
  }
}

}  // namespace
