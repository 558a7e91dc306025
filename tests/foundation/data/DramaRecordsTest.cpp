// The battle-script set-up readers: number and flag reading, the decision type's required target,
// dictionary order and the sorting of player slots.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "foundation/data/DramaRecords.h"

namespace {

using engine::Json;

// Text that does not parse marks the test as failed but does not stop it; the reader under test
// then gets a JSON null.
Json Parse(const std::string& text) {
  auto json = engine::ParseJson(text);
  EXPECT_TRUE(json) << text;
  return json ? *json : Json();
}

// `value` is raw JSON text pasted after a key, so a string case needs its own quotes inside the
// literal.
struct NumberCase {
  const char* value;
  int expected;
};

// Every number field of a placement reads the same way; "BFIndex" stands for them.
TEST(DramaRecordsTest, NumbersTruncateTowardZeroAndNonNumbersReadZero) {
  // Out-of-range numbers stop at the limits of int, and -0.5 becomes 0. A wrong kind of value is
  // not converted: true gives 0, not 1, and the string "3" gives 0, not 3. None of them makes the
  // reader refuse the record.
  const NumberCase cases[] = {
      {"7", 7},    {"2.9", 2},   {"-2.9", -2}, {"-0.5", 0}, {"1e12", INT_MAX}, {"-1e12", INT_MIN},
      {"true", 0}, {"false", 0}, {"\"3\"", 0}, {"null", 0}, {"[1]", 0},        {"{\"a\": 1}", 0},
  };
  for (const NumberCase& c : cases) {
    auto unit = ReadUnitData(Parse(std::string(R"({"BFIndex": )") + c.value + "}"));
    ASSERT_TRUE(unit) << c.value;
    EXPECT_EQ(unit->bfIndex, c.expected) << c.value;
    // The pre-setting reader has to follow the same rules as the placement reader.
    auto setting = ReadPreSettingData(Parse(std::string(R"({"MapIndex": )") + c.value + "}"));
    ASSERT_TRUE(setting) << c.value;
    EXPECT_EQ(setting->mapIndex, c.expected) << c.value;
  }
}

TEST(DramaRecordsTest, FlagsAreTrueOnlyForJsonTrue) {
  const std::pair<const char*, bool> cases[] = {{"true", true},      {"false", false}, {"1", false},
                                                {"\"true\"", false}, {"null", false},  {"{}", false}};
  for (const auto& [value, expected] : cases) {
    // Both flags get the same value in one record, so each case tests the two fields together. The
    // number 1 and the string "true" both count as false.
    auto unit = ReadUnitData(Parse(std::string(R"({"IsHidden": )") + value + R"(, "IsEnemyHelper": )" + value + "}"));
    ASSERT_TRUE(unit) << value;
    EXPECT_EQ(unit->isHidden, expected) << value;
    EXPECT_EQ(unit->isEnemyHelper, expected) << value;
  }
  auto absent = ReadUnitData(Json::object());
  ASSERT_TRUE(absent);
  EXPECT_FALSE(absent->isHidden);
  EXPECT_FALSE(absent->isEnemyHelper);
}

TEST(DramaRecordsTest, PlacementReadsEveryFieldByItsKey) {
  // The two coordinates differ, 10 and 7, and so do those of the target, 6 and 5, so a reader that
  // swapped them would fail.
  auto unit = ReadUnitData(Parse(R"({"BFIndex": 2, "CoordY": 10, "CoordX": 7, "Direction": 3, "IsHidden": true,
      "IsEnemyHelper": true, "LevelAdd": 8, "UnitNum": 14, "TeamLimit": 2, "coordX": 99, "Unknown": 5,
      "AIType": {"Type": 4, "Target": {"CoordY": 6, "CoordX": 5, "UnitID": 12}}})"));
  ASSERT_TRUE(unit);
  EXPECT_EQ(unit->bfIndex, 2);
  EXPECT_EQ(unit->coordY, 10);
  EXPECT_EQ(unit->coordX, 7);  // keys are case-sensitive: "coordX" is ignored
  EXPECT_EQ(unit->direction, 3);
  EXPECT_TRUE(unit->isHidden);
  EXPECT_TRUE(unit->isEnemyHelper);
  EXPECT_EQ(unit->levelAdd, 8);
  EXPECT_EQ(unit->unitNum, 14);
  EXPECT_EQ(unit->teamLimit, 2);
  ASSERT_TRUE(unit->aiType);
  EXPECT_EQ(unit->aiType->type, 4);
  EXPECT_EQ(unit->aiType->target.coordY, 6);
  EXPECT_EQ(unit->aiType->target.coordX, 5);
  EXPECT_EQ(unit->aiType->target.unitID, 12);

  auto plain = ReadUnitData(Json::object());
  ASSERT_TRUE(plain);
  EXPECT_FALSE(plain->aiType);  // no "AIType": no decision part
}

// `reason` is a piece the error text must contain, quotation marks included, so that the message
// names the key at fault.
struct MalformedCase {
  const char* name;
  const char* placement;
  const char* reason;
};

// Number and flag fields fall back to a default when their value is of the wrong kind, but a
// decision type does not: once the key "AIType" is present, it must be an object holding a
// "Target" object. Even null is refused, though leaving the key out is fine.
TEST(DramaRecordsTest, MalformedDecisionTypesAreRefusedWithAReason) {
  const MalformedCase cases[] = {
      {"no target", R"({"AIType": {"Type": 1}})", "\"Target\""},
      {"target not an object", R"({"AIType": {"Type": 1, "Target": [0, 0, 0]}})", "\"Target\""},
      {"target null", R"({"AIType": {"Type": 1, "Target": null}})", "\"Target\""},
      {"decision type not an object", R"({"AIType": 1})", "\"AIType\""},
      {"decision type null", R"({"AIType": null})", "\"AIType\""},
  };
  for (const MalformedCase& c : cases) {
    std::string error;
    EXPECT_FALSE(ReadUnitData(Parse(c.placement), &error)) << c.name;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    // The fault surfaces through the dictionary and the pre-setting that hold the placement.
    error.clear();
    std::string setting = std::string(R"({"InstructType": 48, "DataDic": {"0": )") + c.placement + "}}";
    EXPECT_FALSE(ReadPreSettingData(Parse(setting), &error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
}

std::vector<int> BfIndices(const std::vector<UnitData>& units) {
  std::vector<int> list;
  for (const UnitData& unit : units) list.push_back(unit.bfIndex);
  return list;
}

std::vector<int> UnitNums(const std::vector<UnitData>& units) {
  std::vector<int> list;
  for (const UnitData& unit : units) list.push_back(unit.unitNum);
  return list;
}

TEST(DramaRecordsTest, PlayerSlotsSortByBfIndexOtherKindsKeepFileOrder) {
  // File order, key order and slot order all differ: by file the slots are 3, 1, 2, 0, by key 1,
  // 0, 2, 3, and sorted 0, 1, 2, 3. Each expected list can thus come from only one of the orders.
  const char* dic = R"({"z": {"BFIndex": 3, "UnitNum": 30}, "a": {"BFIndex": 1, "UnitNum": 10},
                        "m": {"BFIndex": 2, "UnitNum": 20}, "b": {"BFIndex": 0, "UnitNum": 0}})";
  // Type 49 holds the player slots and is the one sorted here; the same dictionary under type 46
  // stays as written.
  auto players = ReadPreSettingData(Parse(std::string(R"({"InstructType": 49, "DataDic": )") + dic + "}"));
  ASSERT_TRUE(players && players->unitData);
  EXPECT_EQ(BfIndices(*players->unitData), (std::vector<int>{0, 1, 2, 3}));
  // UnitNum is ten times BFIndex, so this shows that whole records move and not just their slot
  // numbers.
  EXPECT_EQ(UnitNums(*players->unitData), (std::vector<int>{0, 10, 20, 30}));

  auto other = ReadPreSettingData(Parse(std::string(R"({"InstructType": 46, "DataDic": )") + dic + "}"));
  ASSERT_TRUE(other && other->unitData);
  EXPECT_EQ(BfIndices(*other->unitData), (std::vector<int>{3, 1, 2, 0}));

  // A story record's dictionary is read in file order too, never by key.
  auto story = ReadUnitDataDic(Parse(dic));
  ASSERT_TRUE(story);
  EXPECT_EQ(UnitNums(*story), (std::vector<int>{30, 10, 20, 0}));
}

TEST(DramaRecordsTest, PreSettingWithoutDictionaryHasNoListAndAnEmptyOneHasAnEmptyList) {
  auto none = ReadPreSettingData(Parse(R"({"InstructType": 6, "PlaceName": 1})"));
  ASSERT_TRUE(none);
  EXPECT_EQ(none->instructType, 6);
  EXPECT_EQ(none->placeName, 1);
  // The list is optional, and callers can tell "no dictionary" from "a dictionary with no
  // entries", which gives a list of size 0.
  EXPECT_FALSE(none->unitData);

  auto empty = ReadPreSettingData(Parse(R"({"InstructType": 49, "DataDic": {}})"));
  ASSERT_TRUE(empty && empty->unitData);
  EXPECT_TRUE(empty->unitData->empty());

  std::string error;
  // A list is refused even though its entry would be a valid placement; the records must sit in a
  // dictionary.
  EXPECT_FALSE(ReadPreSettingData(Parse(R"({"InstructType": 49, "DataDic": [{"BFIndex": 0}]})"), &error));
  EXPECT_NE(error.find("dictionary"), std::string::npos) << error;
  error.clear();
  // One entry that is not an object makes the whole pre-setting fail, rather than being skipped.
  EXPECT_FALSE(ReadPreSettingData(Parse(R"({"InstructType": 49, "DataDic": {"0": 5}})"), &error));
  EXPECT_FALSE(error.empty());
}

TEST(DramaRecordsTest, GlobalSetUpReadsItsFields) {
  auto global = ReadPreSettingData(
      Parse(R"({"InstructType": 46, "Weather": 4, "MaxTurns": 20.7, "MapIndex": 3, "Level": -2, "PlaceName": 9})"));
  ASSERT_TRUE(global);
  EXPECT_EQ(global->instructType, 46);
  EXPECT_EQ(global->weather, 4);
  EXPECT_EQ(global->maxTurns, 20);
  EXPECT_EQ(global->mapIndex, 3);
  EXPECT_EQ(global->level, -2);
  EXPECT_EQ(global->placeName, 9);
}

TEST(DramaRecordsTest, ScriptPreSettingsInFileOrder) {
  // The three entries are of different types and only the last has a dictionary; other keys of the
  // script, such as "LastSetting", do not disturb the reading.
  auto settings = ReadPreSettings(Parse(R"({"PreSetting": [{"InstructType": 6, "PlaceName": 1},
      {"InstructType": 46, "MapIndex": 1}, {"InstructType": 49, "DataDic": {}}], "LastSetting": {"Dramas": []}})"));
  ASSERT_TRUE(settings);
  ASSERT_EQ(settings->size(), 3u);
  EXPECT_EQ((*settings)[0].instructType, 6);
  EXPECT_EQ((*settings)[1].instructType, 46);
  EXPECT_EQ((*settings)[2].instructType, 49);

  // `count` matters only when `ok` is true; a refused script is checked for an error text instead.
  struct ScriptCase {
    const char* script;
    bool ok;
    size_t count;
  };
  // A missing "PreSetting" counts as an empty list, but one of the wrong kind is refused, and so
  // are an entry that is no object and a script that is itself a list.
  const ScriptCase cases[] = {
      {R"({"LastSetting": {"Dramas": []}})", true, 0},  // absent: an empty list
      {R"({"PreSetting": []})", true, 0},
      {R"({"PreSetting": {}})", false, 0},
      {R"({"PreSetting": [1]})", false, 0},
      {R"([])", false, 0},
  };
  for (const ScriptCase& c : cases) {
    std::string error;
    auto read = ReadPreSettings(Parse(c.script), &error);
    EXPECT_EQ(read.has_value(), c.ok) << c.script;
    if (read) {
      EXPECT_EQ(read->size(), c.count) << c.script;
    } else {
      EXPECT_FALSE(error.empty()) << c.script;
    }
  }
}

}  // namespace
