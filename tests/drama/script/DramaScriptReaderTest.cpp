// The script reader on small scripts: how each kind of field reads, the dictionaries' order, the
// sorted player slots, and the scripts it refuses whole with the key path of the fault.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "drama/script/DramaRecordLoaders.h"
#include "drama/script/DramaScriptReader.h"

namespace {

using engine::Json;

// Reduces the records to their values in order, so one comparison covers both how many were read
// and how each one was converted.
std::vector<int> Values(const std::vector<DramasData>& records) {
  std::vector<int> values;
  for (const DramasData& record : records) values.push_back(record.value);
  return values;
}

// Dereferences unitData without asking whether it is set, so it may only be given a pre-setting
// that has a unit dictionary. The pre-setting without one is tested through has_value() instead.
std::vector<int> SlotOrder(const PreSettingData& setting) {
  std::vector<int> order;
  for (const UnitData& unit : *setting.unitData) order.push_back(unit.bfIndex);
  return order;
}

// The closing drama's records of a battle script holding only them.
std::string Closing(const std::string& records) { return R"({"LastSetting": {"Dramas": )" + records + "}}"; }

// A row is either an acceptance or a refusal, and check decides which. With a check the script
// must yield a record, which is then handed to it; with nullptr the reader must return no record
// and an error equal to refusal. Accepting rows can leave refusal out, as it is not compared for
// them.
struct ReadCase {
  const char* what;
  std::string script;                            // a battle script
  std::function<void(const SDramaData&)> check;  // empty: the script is refused
  const char* refusal = "";                      // the key path and the reason
};

TEST(DramaScriptReader, ReadsEachKindOfFieldAndRefusesBrokenScripts) {
  const std::vector<ReadCase> cases = {
      {"an empty instruction is a wait with nothing set", Closing("[{}]"),
       [](const SDramaData& s) {
         // at() throws when the list is too short, so a dropped record fails the test instead of
         // being read past the end of the list.
         const DramasData& record = s.lastSetting.dramas.at(0);
         EXPECT_EQ(record.instructType, 0);
         EXPECT_EQ(record.value, 0);
         EXPECT_TRUE(record.information.empty());
         EXPECT_TRUE(record.subDrama1.empty());
         EXPECT_TRUE(record.condition.empty());
         // An absent Data stays JSON null, which differs from an empty object; code that looks
         // members up in it has to expect null.
         EXPECT_TRUE(record.data.is_null());
         EXPECT_FALSE(record.isEnd);
       }},
      {"an instruction's Value takes flags as 1 and 0 and truncates numbers",
       Closing(R"([{"Value": true}, {"Value": false}, {"Value": 2.9}, {"Value": -2.9}, {"Value": "3"}])"),
       [](const SDramaData& s) {
         // Truncation goes towards zero: 2.9 gives 2 and -2.9 gives -2, where rounding down would
         // give -3. The text "3" is not parsed as a number and reads 0.
         EXPECT_EQ(Values(s.lastSetting.dramas), (std::vector<int>{1, 0, 2, -2, 0}));
       }},
      {"a condition's Value reads a flag as 0",
       R"({"LastSetting": {"Dramas": []}, "Trigger": [{"Dramas": [],
           "Condition": [{"Value": true, "TestType": 7}, {"Value": 7.5}]}]})",
       [](const SDramaData& s) {
         const auto& conditions = s.trigger.at(0).condition;
         // Inside a lambda an ASSERT leaves the lambda and not the test, which is enough to keep
         // the indexing below in range.
         ASSERT_EQ(conditions.size(), 2u);
         // The same true that gives 1 in an instruction's Value gives 0 here, so the two Value
         // fields cannot share one conversion.
         EXPECT_EQ(conditions[0].value, 0);
         EXPECT_EQ(conditions[0].testType, 7);
         EXPECT_TRUE(conditions[0].trueVariables.empty());
         EXPECT_TRUE(conditions[0].falseVariables.empty());
         EXPECT_EQ(conditions[1].value, 7);
       }},
      {"a flag is true only for true", Closing(R"([{"IsEnd": 1, "IsLoop": "true"}, {"IsEnd": true}])"),
       [](const SDramaData& s) {
         // Neither the number 1 nor the text "true" is converted: a flag of another JSON type
         // reads false, and the script is still accepted.
         EXPECT_FALSE(s.lastSetting.dramas.at(0).isEnd);
         EXPECT_FALSE(s.lastSetting.dramas.at(0).isLoop);
         EXPECT_TRUE(s.lastSetting.dramas.at(1).isEnd);
       }},
      {"numbers past the int range saturate, flags in numbers read 0",
       Closing(R"([{"Seconds": 1e12, "Nums": -1e12, "Index": 4294967296, "Money": true}])"),
       [](const SDramaData& s) {
         const DramasData& record = s.lastSetting.dramas.at(0);
         EXPECT_EQ(record.seconds, 2147483647);
         EXPECT_EQ(record.nums, INT_MIN);
         // 4294967296 is 2 to the power of 32, so keeping its low 32 bits would give 0. INT_MAX
         // shows that the value is clamped and not wrapped.
         EXPECT_EQ(record.index, INT_MAX);
         // Money follows the plain number rule, where true is 0; the conversion of true to 1
         // belongs to the instruction's Value.
         EXPECT_EQ(record.money, 0);
       }},
      {"player slots are sorted by BFIndex, other pre-settings keep the file order",
       R"({"LastSetting": {"Dramas": []}, "PreSetting": [
           {"InstructType": 49, "DataDic": {"x": {"BFIndex": 3}, "y": {"BFIndex": 1}, "z": {"BFIndex": 2}}},
           {"InstructType": 6, "DataDic": {"x": {"BFIndex": 3}, "y": {"BFIndex": 1}, "z": {"BFIndex": 2}}},
           {"InstructType": 46}]})",
       [](const SDramaData& s) {
         ASSERT_EQ(s.preSetting.size(), 3u);
         // InstructType 49 is the sorted kind: the file lists BFIndex 3, 1, 2 and the record holds
         // 1, 2, 3.
         EXPECT_EQ(SlotOrder(s.preSetting[0]), (std::vector<int>{1, 2, 3}));
         // The same dictionary under type 6 stays 3, 1, 2, so the sort hangs on InstructType and
         // not on the contents of DataDic.
         EXPECT_EQ(SlotOrder(s.preSetting[1]), (std::vector<int>{3, 1, 2}));
         // Without DataDic the optional is left unset, which is not the same as an empty list, so
         // a user has to test it before dereferencing.
         EXPECT_FALSE(s.preSetting[2].unitData.has_value());
       }},
      {"an instruction's placements keep the file order",
       Closing(R"([{"InstructType": 48, "UnitDataDic": {"9": {"BFIndex": 2, "UnitNum": 9},
                                                          "4": {"BFIndex": 1, "UnitNum": 4}}}])"),
       [](const SDramaData& s) {
         const auto& units = s.lastSetting.dramas.at(0).unitDatas;
         ASSERT_EQ(units.size(), 2u);
         // The key "9" stands before "4" in the file. A JSON object that sorts its keys would swap
         // them, so this rests on the parser keeping insertion order. BFIndex runs 2, 1 here, so
         // placements are not sorted by it either.
         EXPECT_EQ(units[0].unitNum, 9);
         EXPECT_EQ(units[1].unitNum, 4);
       }},
      {"equipment entries keep the file order, take their key and no direction",
       Closing(R"([{"InstructType": 45, "DataDic": {
           "10": {"WeaponID": 3, "WeaponLv": 4, "ArmorLv": 5, "Direction": 3, "AssistID": -2},
           "2": {"IsHidden": true}}}])"),
       [](const SDramaData& s) {
         const auto& entries = s.lastSetting.dramas.at(0).dataDics;
         ASSERT_EQ(entries.size(), 2u);
         // The key is kept as text, and "10" coming before "2" shows that entries are not put into
         // numeric order.
         EXPECT_EQ(entries[0].unit, "10");
         EXPECT_EQ(entries[0].weaponID, 3);
         EXPECT_EQ(entries[0].weaponLv, 4);
         EXPECT_EQ(entries[0].armorLv, 5);
         // The script says 3, yet the field stays 0: Direction is not taken over for equipment
         // entries, while the negative AssistID beside it is kept as it is.
         EXPECT_EQ(entries[0].direction, 0);
         EXPECT_EQ(entries[0].assistID, -2);
         EXPECT_EQ(entries[1].unit, "2");
         EXPECT_TRUE(entries[1].isHidden);
       }},
      {"an item entry without a type has the empty type and its key as name",
       Closing(R"([{"InstructType": 43, "ItemDic": {"spear": {"Num": 3, "Level": 2}, "tea": {"Type": "Sundry"}}}])"),
       [](const SDramaData& s) {
         const auto& items = s.lastSetting.dramas.at(0).itemDics;
         ASSERT_EQ(items.size(), 2u);
         // The name comes from the dictionary key, since the entry itself holds no name.
         EXPECT_EQ(items[0].name, "spear");
         EXPECT_EQ(items[0].type, "");
         EXPECT_EQ(items[0].num, 3);
         EXPECT_EQ(items[0].level, 2);
         EXPECT_EQ(items[1].type, "Sundry");
       }},
      {"the delay key is spelt ISLastdelay", Closing(R"([{"IsLastdelay": true}, {"ISLastdelay": true}])"),
       [](const SDramaData& s) {
         // Keys are matched by exact case. The other spelling is passed over like an unknown key,
         // so the flag stays false and no error is reported.
         EXPECT_FALSE(s.lastSetting.dramas.at(0).isLastdelay);
         EXPECT_TRUE(s.lastSetting.dramas.at(1).isLastdelay);
       }},
      {"a trigger's index is its place; without conditions it has none",
       R"({"LastSetting": {"Dramas": []}, "Trigger": [
           {"Dramas": [], "Condition": [{"TestType": 5}]}, {"Information": "late", "Dramas": [{"InstructType": 8}]}]})",
       [](const SDramaData& s) {
         ASSERT_EQ(s.trigger.size(), 2u);
         // The script gives no index; the reader numbers the triggers from 0 by their position in
         // the list.
         EXPECT_EQ(s.trigger[0].index, 0);
         EXPECT_EQ(s.trigger[1].index, 1);
         EXPECT_EQ(s.trigger[1].information, "late");
         // A missing Condition is accepted and leaves the list empty, whereas a missing Dramas
         // gets the whole script refused, as a refusal row below shows.
         EXPECT_TRUE(s.trigger[1].condition.empty());
         EXPECT_EQ(s.trigger[1].dramas.at(0).instructType, 8);
       }},
      {"absent lists read empty", Closing("[]"),
       [](const SDramaData& s) {
         // Trigger, PreSetting and Story may be left out, but LastSetting may not: its absence is
         // the first refusal in the table.
         EXPECT_TRUE(s.trigger.empty());
         EXPECT_TRUE(s.preSetting.empty());
         EXPECT_TRUE(s.story.empty());
       }},
      {"branches nest, lists of numbers and the Data object are kept",
       Closing(R"([{"InstructType": 5, "TrueVariables": [3, 2.5, "x"], "SubDrama2": [
           {"InstructType": 16, "SubDrama1": [{"InstructType": 55, "States": [1, 4], "Data": {"Kind": [1]}}]}]}])"),
       [](const SDramaData& s) {
         const DramasData& test = s.lastSetting.dramas.at(0);
         // [3, 2.5, "x"] becomes 3, 2, 0. An element that is no number turns into 0 and is not
         // dropped, so later elements would keep their positions.
         EXPECT_EQ(test.trueVariables, (std::vector<int>{3, 2, 0}));
         // Follows the nesting down: the type 5 record's SubDrama2 holds the type 16 record, whose
         // SubDrama1 holds the type 55 record. Branches are read by the same rules at each depth.
         const DramasData& inner = test.subDrama2.at(0).subDrama1.at(0);
         EXPECT_EQ(inner.instructType, 55);
         EXPECT_EQ(inner.states, (std::vector<int>{1, 4}));
         // Data is stored as JSON and not converted to fields, so its inner list is still there to
         // compare.
         EXPECT_EQ(inner.data, Json::parse(R"({"Kind": [1]})"));
       }},
      {"no closing drama", R"({"Story": []})", nullptr, "LastSetting: is missing"},
      {"a closing drama that is a list", R"({"LastSetting": []})", nullptr, "LastSetting: is not an object"},
      {"a trigger without its dramas", R"({"LastSetting": {"Dramas": []}, "Trigger": [{"Dramas": []}, {}]})", nullptr,
       "Trigger[1].Dramas: is missing"},
      {"a decision type without its target",
       R"({"LastSetting": {"Dramas": []}, "Story": [{"Dramas": [{"InstructType": 48, "UnitDataDic": {
           "7": {"UnitNum": 7, "AIType": {"Type": 1}}}}]}]})",
       nullptr, "Story[0].Dramas[0].UnitDataDic.7: \"AIType\" has no \"Target\" object"},
      {"a branch that is not a list", Closing(R"([{}, {"SubDrama1": [{"SubDrama3": {}}]}])"), nullptr,
       "LastSetting.Dramas[1].SubDrama1[0].SubDrama3: is not an array"},
      {"an equipment entry that is not an object", Closing(R"([{"DataDic": {"3": 3}}])"), nullptr,
       "LastSetting.Dramas[0].DataDic.3: is not an object"},
      {"a condition list that is an object",
       R"({"LastSetting": {"Dramas": []}, "Trigger": [{"Dramas": [], "Condition": {}}]})", nullptr,
       "Trigger[0].Condition: is not an array"},
      {"a flag list that is a number", Closing(R"([{"FalseVariables": 4}])"), nullptr,
       "LastSetting.Dramas[0].FalseVariables: is not an array"},
      {"a pre-setting that is a number", R"({"LastSetting": {"Dramas": []}, "PreSetting": [{}, 3]})", nullptr,
       "PreSetting[1]: a pre-setting is not an object"},
      {"a script that is a list", "[]", nullptr, "is not an object"},
  };
  // One reader serves the whole table, so anything a refused script left behind in it could show
  // up in a later row.
  DramaScriptReader reader;
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto script = engine::ParseJson(c.script);
    // Text that is not valid JSON is a mistake in the table and not a case for the reader, so it
    // ends the test here.
    ASSERT_TRUE(script);
    // A new string for each row, so a message from an earlier row cannot pass for this one's.
    std::string error;
    std::shared_ptr<SDramaData> record = reader.ParseSDrama(*script, &error);
    // A row's nullptr makes an empty std::function, which converts to false and selects the
    // refusal branch.
    if (c.check) {
      ASSERT_NE(record, nullptr) << error;
      c.check(*record);
    } else {
      EXPECT_EQ(record, nullptr);
      // The text must match exactly. The path joins keys with dots and puts list positions in
      // brackets, as in LastSetting.Dramas[1].SubDrama1[0].SubDrama3. A fault in the script's own
      // root has no path, so the message is then just the reason.
      EXPECT_EQ(error, c.refusal);
    }
  }
}

TEST(DramaScriptReader, StoryScriptsReadTheirThreeLists) {
  DramaScriptReader reader;
  std::string error;
  // An empty object is a valid story script, as none of its three lists is required; the same
  // object as a battle script would be refused for its missing LastSetting.
  auto empty = reader.ParseRDrama(Json::object(), &error);
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(empty->story.empty() && empty->council.empty() && empty->specialStory.empty());

  auto script = engine::ParseJson(R"({"Story": [{"Dramas": [{"InstructType": 19}]}],
      "Council": [{"HeroID": 12.7, "Information": "camp", "Dramas": [{}]}],
      "SpecialStory": [{"Dramas": []}, {"Dramas": [{"InstructType": 76}]}]})");
  auto story = reader.ParseRDrama(*script, &error);
  ASSERT_NE(story, nullptr) << error;
  EXPECT_EQ(story->story.at(0).dramas.at(0).instructType, 19);
  // HeroID goes through the same truncation as other numbers: 12.7 reads as 12.
  EXPECT_EQ(story->council.at(0).heroID, 12);
  EXPECT_EQ(story->council.at(0).information, "camp");
  // The first special scene has an empty Dramas list. It is accepted and keeps its place, so the
  // type 76 instruction is found at position 1.
  EXPECT_EQ(story->specialStory.at(1).dramas.at(0).instructType, 76);

  auto broken = engine::ParseJson(R"({"Council": [{"HeroID": 1}]})");
  // Council itself may be absent, but an entry in it must have Dramas. One faulty entry refuses
  // the whole script.
  EXPECT_EQ(reader.ParseRDrama(*broken, &error), nullptr);
  EXPECT_EQ(error, "Council[0].Dramas: is missing");
}

// The record loaders also read single objects and dictionaries on their own.
TEST(DramaRecordLoaders, ReadSingleRecordsAndDictionaries) {
  std::string error;
  auto unitDic = LoadUnitDicData(Json::parse(R"({"UnitID": 515, "OriginX": 1, "DstX": -1, "Owner": 2})"), &error);
  ASSERT_TRUE(unitDic);
  EXPECT_EQ(unitDic->unitID, 515);
  EXPECT_EQ(unitDic->dstX, -1);
  EXPECT_EQ(unitDic->owner, 2);
  auto target = LoadTargetDicData(Json::parse(R"({"UnitID": 4, "CoordX": 3, "CoordY": 2})"), &error);
  ASSERT_TRUE(target);
  EXPECT_EQ(target->coordY, 2);
  // The caller supplies the index, because a single trigger object does not tell its place in a
  // list; 6 comes back unchanged.
  auto trigger = LoadTrigger(Json::parse(R"({"Dramas": []})"), 6, &error);
  ASSERT_TRUE(trigger);
  EXPECT_EQ(trigger->index, 6);
  auto items = LoadItemDicData(Json::parse(R"({"b": {"Num": 1}, "a": {"Num": 2}})"), &error);
  ASSERT_TRUE(items);
  // "b" is first in the file and stays first, where sorted keys would put "a" in front.
  EXPECT_EQ(items->at(0).name, "b");
  EXPECT_FALSE(LoadDataDicData(Json::array(), &error));
  // The fault lies in the value handed in, so there is no path before the reason.
  EXPECT_EQ(error, "is not an object");
  EXPECT_FALSE(LoadDramasData(Json::parse(R"([{"Condition": [1]}])"), &error));
  // Paths are relative to what the loader was given. Called on a bare list it starts at [0]; read
  // as part of a whole script, the keys leading to that list stand in front.
  EXPECT_EQ(error, "[0].Condition[0]: is not an object");
}

}  // namespace
